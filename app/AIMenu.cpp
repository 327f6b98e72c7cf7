/*
 * Hands the start arguments to ModemMenu and adds no behaviour itself.
 */
#include "app/AIMenu.h"

AIMenu::AIMenu(const StartArguments& args) : ModemMenu(args) {}

AIMenu::~AIMenu() = default;
