/*
 * Passes the start arguments on to the AIMenu layer and registers no commands.
 */
#include "app/ReinfMenu.h"

ReinfMenu::ReinfMenu(const StartArguments& args) : AIMenu(args) {}

ReinfMenu::~ReinfMenu() = default;
