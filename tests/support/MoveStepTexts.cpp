/*
 * Compares a message with a fixed list of openings and stops at the first match.
 */
#include "tests/support/MoveStepTexts.h"

namespace testing_support {

bool IsMoveStepText(const std::string& message) {
    static const char* const kOpenings[] = {
        "Placing reinforcements",
        "Deploying skirmishers",
        "Recalling skirmishers",
        "Removing units from map",
        "Moving leader",
        "Moving units",
        "Changing formation of units",
        "Changing into square",
        "Changing out of square",
        "Unlimbering artillery",
        "Changing extended line of units",
        "Unit moves to front",
        "Unit moves to back",
        "Units stopped construction",
        "Changing facing of units",
        "Movement at unknown location",
    };
    for (const char* opening : kOpenings) {
        // Searching backwards from position 0 can match only at the very start, so "Moving units"
        // further on does not count. Case matters, and an empty message matches none.
        if (message.rfind(opening, 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace testing_support
