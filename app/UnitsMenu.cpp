/*
 * Hands the start arguments to PhaseMenu and adds nothing else.
 */
#include "app/UnitsMenu.h"

UnitsMenu::UnitsMenu(const StartArguments& args) : PhaseMenu(args) {}

UnitsMenu::~UnitsMenu() = default;
