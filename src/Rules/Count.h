#pragma once
// The engine layer of movement costs, stacking, zones of control and daylight.
// It holds no data: every answer is read from the battle state and the
// scenario parameters.
#include "src/Base/Hex.h"
#include "src/Units/Fatigue.h"

class Count : public Fatigue {
public:
    Count();
    ~Count() override;

    // Two-rank line stronger than the "2-Line Infantry" value.
    bool IsShortenedTwoRankLine(const UnitState& unit) const override;

    // Line lengths (the ranks a line stands in), by the record's rank flag
    // and the line values; the formation is not looked at.
    bool IsShortenedThreeRankLine(const UnitState& unit) const;
    bool IsUnshortenedTwoRankLine(const UnitState& unit) const;
    // Either line is too strong to stand at its full width.
    bool IsShortenedLine(const UnitState& unit) const;

    // Daylight by the battle's clock and the dawn, dusk and twilight values.
    bool IsDawn() const;
    bool IsDay() const;
    bool IsDusk() const;
    bool IsFullDay() const;
    bool IsNight() const;

    // Clear or Field; Water too in a Frozen season.
    bool IsOpenTerrain(const Hex& hex) const;
    bool IsFrozen() const { return season == kFrozenSeason; }

    static constexpr int kFrozenSeason = 2;
};
