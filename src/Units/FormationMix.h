#pragma once
// The formation classes present in a group of units (foot, mounted, line,
// column, square), and whether two formations in one hex would clash: foot
// beside mounted troops, or units in line, column and square side by side.
#include "common/addons/lib/List.h"
#include "src/Units/UnitState.h"

class FormationMix {
public:
    // With a stacking limit above 0, skirmishers count (all together) as foot
    // once their summed strength exceeds a eighth of it; otherwise never.
    explicit FormationMix(int stackingLimit = 0) : stackingLimit_(stackingLimit) {}

    void Add(const UnitState& unit);
    void AddAll(const List<UnitState>& units);

    bool Foot() const { return foot_ || SkirmishersCountAsFoot(); }
    bool Mounted() const { return mounted_; }
    bool Line() const { return line_; }
    bool Column() const { return column_; }
    bool Square() const { return square_; }

    // Foot with mounted, square with line or column, or line with column.
    bool IsMixed() const;
    // This group joining the other: foot meets mounted, or each holds a
    // different one of line, column and square.
    bool ClashesWith(const FormationMix& other) const;

private:
    bool SkirmishersCountAsFoot() const;

    int stackingLimit_;
    int skirmisherStrength_ = 0;
    bool foot_ = false;
    bool mounted_ = false;
    bool line_ = false;
    bool column_ = false;
    bool square_ = false;
};
