/*
 * Passes the start arguments on to the StatusMenu layer and registers no commands.
 */
#include "app/PhaseMenu.h"

PhaseMenu::PhaseMenu(const StartArguments& args) : StatusMenu(args) {}

PhaseMenu::~PhaseMenu() = default;
