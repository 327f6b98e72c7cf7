/*
 * Ranks a score by testing it against the thresholds from the lowest up, and turns the resulting
 * level into text, with the side's name in front unless it is a draw.
 */
#include "src/Rules/VictoryLevel.h"

#include "src/Units/ItemText.h"

// With thresholds -20, -10, 10 and 20, a score of -10 is still a minor defeat and 10 already a
// minor victory.
int LevelOfScore(int score, const int thresholds[4]) {
    if (score <= thresholds[0]) {
        return VictoryLevel::MajorDefeat;
    }
    if (score <= thresholds[1]) {
        return VictoryLevel::MinorDefeat;
    }
    if (score < thresholds[2]) {
        return VictoryLevel::Draw;
    }
    if (score < thresholds[3]) {
        return VictoryLevel::MinorVictory;
    }
    return VictoryLevel::MajorVictory;
}

const char* LevelName(int level) {
    static const char* const names[] = {"Major Defeat", "Minor Defeat", "Draw", "Minor Victory",
                                        "Major Victory"};
    return level >= 0 && level <= 4 ? names[level] : "Unknown";
}

CharString VictoryLevelText(int side, int level) {
    if (level == VictoryLevel::Draw) {
        return LevelName(level);
    }
    return ConcatStrings(SideName(side), " ") + LevelName(level);
}
