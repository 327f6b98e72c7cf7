#pragma once
// Losses of a battle and the victory points they give, per kind and side
// (kinds: infantry, cavalry, artillery, supply), and the lost leaders.
struct LossSummary {
    enum Kind { Infantry = 0, Cavalry = 1, Artillery = 2, Supply = 3 };

    int losses[4][2] = {};
    int points[4][2] = {};
    int leaderCount[2] = {};
    int leaderPoints[2] = {};
};
