/*
 * Collects flags for the formations seen in a group, one unit at a time, and answers clash
 * questions from those flags alone. Units cannot be taken out again, so a changed group needs a
 * new object.
 */
#include "src/Units/FormationMix.h"

#include "src/Units/UnitRole.h"

void FormationMix::Add(const UnitState& unit) {
    using namespace UnitRole;
    if (IsSkirmisher(unit)) {
        skirmisherStrength_ += unit.strength;
        return;
    }
    if (IsInfantry(unit)) {
        foot_ = true;
        // Square is tested first, so a unit flagged both square and column counts as square.
        if (unit.Has(UnitFlag::Square)) {
            square_ = true;
        } else if (unit.Has(UnitFlag::Column)) {
            column_ = true;
        } else {
            line_ = true;
        }
    } else if (IsCavalry(unit)) {
        if (unit.Has(UnitFlag::Column)) {
            mounted_ = true;
        } else {
            // Cavalry out of column counts as foot in line, and so clashes with mounted troops.
            foot_ = true;
            line_ = true;
        }
    }
}

void FormationMix::AddAll(const List<UnitState>& units) {
    for (const UnitState& unit : units) {
        Add(unit);
    }
}

bool FormationMix::SkirmishersCountAsFoot() const {
    // The division drops the remainder: a limit of 1000 gives 125, and 126 skirmishers are the
    // first to count.
    return stackingLimit_ > 0 && skirmisherStrength_ > stackingLimit_ / 8;
}

bool FormationMix::IsMixed() const {
    return (Foot() && mounted_) || (square_ && (line_ || column_)) || (line_ && column_);
}

bool FormationMix::ClashesWith(const FormationMix& other) const {
    if ((Foot() && other.mounted_) || (mounted_ && other.Foot())) {
        return true;
    }
    const bool mine[3] = {line_, column_, square_};
    const bool theirs[3] = {other.line_, other.column_, other.square_};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if (a != b && mine[a] && theirs[b]) {
                return true;
            }
        }
    }
    return false;
}
