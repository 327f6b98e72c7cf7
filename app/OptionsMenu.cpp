#include "app/OptionsMenu.h"

OptionsMenu::OptionsMenu(const StartArguments& args) : ApplWindow(args) {}

OptionsMenu::~OptionsMenu() = default;
