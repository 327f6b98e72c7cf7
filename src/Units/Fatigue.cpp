/*
 * Keeps a unit's fatigue, held in value16, between 0 and the maximum from the parameters, and
 * loads those parameters after the map and order of battle. Combat and movement both pass through
 * ActivityFatigue, which charges the night cost once until ActiveLastTurn is cleared. Changes to
 * the value go through AddFatigue, which ignores uncrewed units.
 */
#include "src/Units/Fatigue.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>

#include "src/Units/Item.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/ParameterFile.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"

namespace {

// Night activity under the night rule costs this much, once per turn.
constexpr int NightPoints = 50;
constexpr int ChargePoints = 15;

bool TakesCombatFatigue(const UnitState& unit) {
    return unit.item != nullptr &&
           (unit.item->Kind() == kUnitKind || unit.item->Kind() == kShipKind);
}

} // namespace

Fatigue::Fatigue() = default;

Fatigue::~Fatigue() = default;

bool Fatigue::LoadMapAndOrderOfBattle() {
    // The base load comes first because Reset is given the number of nations. With no parameter
    // file named, the values left by Reset are used and that is no failure.
    const bool loaded = Replace::LoadMapAndOrderOfBattle();
    parameters.Reset(NationCount());
    if (parameterFileName.Length() == 0) {
        return loaded;
    }
    const std::optional<std::string> path =
        StoredGameFile(DataDirectoryName, parameterFileName.View());
    if (!path || !FileExists(*path)) {
        Failed(std::string(parameterFileName.c_str()) + ": no such parameter file", loaded);
        return false;
    }
    std::ifstream in(HomeFile(*path), std::ios::binary);
    if (!in.is_open()) {
        Failed(*path + ": cannot be opened", loaded);
        return false;
    }
    // Numbers in the file are then parsed the same way whatever locale the program runs in.
    in.imbue(std::locale::classic());
    std::string error;
    if (!ReadParameterFile(in, parameters, &error)) {
        Failed(*path + ": " + error, loaded);
        return false;
    }
    return loaded;
}

void Fatigue::Failed(const std::string& reason, bool loaded) {
    // A failure of the map or order of battle stays the reason given.
    if (loaded) {
        loadError = reason;
    }
}

int Fatigue::FatigueLevel(const UnitState& unit) {
    // The steps lie at 300 and 600: 299 gives 0, 300 and 599 give 1, 600 gives 2.
    if (unit.value16 < 300) {
        return 0;
    }
    return unit.value16 < 600 ? 1 : 2;
}

void Fatigue::AddFatigue(UnitState& unit, int amount, bool mark) {
    if (unit.Has(UnitFlag::Uncrewed)) {
        return;
    }
    const int maximum = parameters.values.fatigueMaximum;
    if (unit.value16 < maximum) {
        const long long points = static_cast<long long>(unit.value16) + amount;
        // With a maximum of 900, a unit at 890 given 15 stops at 900. MoraleCheck is set by the
        // next marked addition, not by this one.
        unit.value16 = static_cast<int>(std::clamp<long long>(points, 0, maximum));
    } else if (mark) {
        unit.flags |= UnitFlag::MoraleCheck;
    }
}

bool Fatigue::NightRule(bool night) const {
    return night && (rules & OptionalRule::NightMovementFatigue) != 0;
}

void Fatigue::ActivityFatigue(UnitState& unit, bool night) {
    const bool atNight = NightRule(night);
    // Breaking off work at night first takes 50 off, then the activity below may add 50: 120 goes
    // to 70 and back to 120, but 30 goes to 0 and then to 50.
    if (unit.Has(UnitFlag::RepairingBridge | UnitFlag::MakingBreastworks)) {
        unit.flags &= ~(UnitFlag::RepairingBridge | UnitFlag::MakingBreastworks);
        if (atNight) {
            AddFatigue(unit, -NightPoints, false);
        }
    }
    if (!unit.Has(UnitFlag::ActiveLastTurn)) {
        unit.flags |= UnitFlag::ActiveLastTurn;
        if (atNight) {
            AddFatigue(unit, NightPoints, false);
        }
    }
}

void Fatigue::CombatFatigue(UnitState& unit, int amount, bool night, bool check) {
    if (!TakesCombatFatigue(unit)) {
        return;
    }
    AddFatigue(unit, amount, true);
    unit.flags |= UnitFlag::Acted;
    if (check) {
        unit.flags |= UnitFlag::MoraleCheck;
    }
    ActivityFatigue(unit, night);
}

void Fatigue::AddCombatFatigue(UnitState& unit, int amount, bool night) {
    CombatFatigue(unit, amount, night, false);
}

void Fatigue::AddCombatFatigueWithCheck(UnitState& unit, int amount, bool night) {
    CombatFatigue(unit, amount, night, true);
}

void Fatigue::AddMovementFatigue(UnitState& unit, bool night) {
    if (!TakesCombatFatigue(unit)) {
        return;
    }
    ActivityFatigue(unit, night);
    if (unit.Has(UnitFlag::Charging)) {
        AddFatigue(unit, ChargePoints, false);
    }
}

void Fatigue::AdjustForMoveFatigue(UnitState& unit, bool night, bool add) {
    if (NightRule(night)) {
        AddFatigue(unit, add ? NightPoints : -NightPoints, false);
    }
}

int Fatigue::RandomFatigue(int a) {
    const double r = RandomUniform(false);
    const double f = parameters.values.fatigueFactor;
    // With a = 10, a factor of 6 and r = 0.5 this is trunc(20.5) + 20 = 40. A small factor makes
    // the drawn part negative: factor 0 and r = 0.9 give 3, which is then raised to a.
    const int drawn = static_cast<int>(std::trunc(r * ((f - 2.0) * a + 1.0))) + 2 * a;
    return std::max(a, drawn);
}
