/*
 * Passes the start arguments on to the UnitsMenu layer and registers no commands.
 */
#include "app/MeleeMenu.h"

MeleeMenu::MeleeMenu(const StartArguments& args) : UnitsMenu(args) {}

MeleeMenu::~MeleeMenu() = default;
