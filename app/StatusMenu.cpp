/*
 * Passes the start arguments on to ReinfMenu and adds nothing else.
 */
#include "app/StatusMenu.h"

StatusMenu::StatusMenu(const StartArguments& args) : ReinfMenu(args) {}

StatusMenu::~StatusMenu() = default;
