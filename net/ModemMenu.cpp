/*
 * Hands the start arguments on to OptionsMenu; the new-key operation does nothing here.
 */
#include "net/ModemMenu.h"

ModemMenu::ModemMenu(const StartArguments& args) : OptionsMenu(args) {}

ModemMenu::~ModemMenu() = default;

void ModemMenu::OnNewKey() {}
