#pragma once
// How a battle stands for the side the victory thresholds are given for: its
// score from objectives and losses and the level that score reaches, from 0
// (major defeat) to 4 (major victory).
#include "common/addons/lib/CharString.h"

struct VictoryLevel {
    static constexpr int MajorDefeat = 0;
    static constexpr int MinorDefeat = 1;
    static constexpr int Draw = 2;
    static constexpr int MinorVictory = 3;
    static constexpr int MajorVictory = 4;

    int side = 0;   // the scoring side
    int points = 0; // from objectives
    int score = 0;  // points plus the other side's losses less the side's own
    int level = Draw;
    // The level read from the first side's view, as a campaign takes it.
    int campaignResult = Draw;
};

// The level of a score against the four ascending thresholds: at most the
// first is a major defeat, at most the second a minor one, below the third
// a draw, below the fourth a minor victory, else a major one.
int LevelOfScore(int score, const int thresholds[4]);

// "Major Defeat" .. "Major Victory"; "Unknown" out of range.
const char* LevelName(int level);

// The side's name, a blank and the level's name ("French Minor Victory");
// "Draw" alone for a draw.
CharString VictoryLevelText(int side, int level);
