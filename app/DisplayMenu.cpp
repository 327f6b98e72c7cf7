/*
 * Hands the start arguments on to MeleeMenu and adds no work itself.
 */
#include "app/DisplayMenu.h"

DisplayMenu::DisplayMenu(const StartArguments& args) : MeleeMenu(args) {}

DisplayMenu::~DisplayMenu() = default;
