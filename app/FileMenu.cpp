/*
 * DisplayMenu gets the arguments unchanged; only the kept copy gains the suffix.
 */
#include "app/FileMenu.h"

FileMenu::FileMenu(const StartArguments& args) : DisplayMenu(args), start_(args) {
    if (start_.campaign && !start_.fileName.empty())
        start_.fileName += ".btc";
}

FileMenu::~FileMenu() = default;
