// The level a battle ends at: objective points and the losses of both sides
// against the scenario's thresholds, for the first side.
#include "src/Rules/Scenario.h"
#include "src/Units/LossSummary.h"
#include "src/util/Helpers.h"

namespace {

long long LossPoints(const LossSummary& totals, int side) {
    long long points = totals.leaderPoints[side];
    for (const auto& kind : totals.points) {
        points += kind[side];
    }
    return points;
}

} // namespace

VictoryLevel Scenario::Victory() const {
    VictoryLevel result;
    result.side = parameters.values.firstSide == 1 ? 1 : 0;
    LossSummary totals;
    LossTotals(totals);
    result.points = VictoryPoints();
    result.score = SaturatedInt(result.points + LossPoints(totals, OtherSide(result.side)) -
                                LossPoints(totals, result.side));
    result.level = LevelOfScore(result.score, victoryThresholds);
    result.campaignResult = result.side == 0 ? result.level : 4 - result.level;
    return result;
}
