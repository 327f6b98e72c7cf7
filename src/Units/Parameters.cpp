/*
 * Turns the loaded scenario numbers into the answers the rules ask for: movement allowances,
 * casualties, weather effects, ratio results, distances and leader thresholds. Reset puts the
 * shared public members back to their defaults, and the section readers then fill them, so a
 * lookup sees whatever was loaded last. Weather lookups share one bounds check that yields null,
 * and each accessor picks its own fallback for that. Casualty and ratio draws come in two forms:
 * the short one passes the process-wide generator to the one that takes a generator, which does
 * the work.
 */
#include "src/Units/Parameters.h"

#include "common/addons/lib/ProcessState.h"
#include "common/addons/lib/Random.h"
#include "src/Units/Item.h"

#include <algorithm>
#include <cstdint>

namespace {

// Army comes first, so an Army gets 20 and a Brigade 5. DefaultTable reads as many entries as the
// echelon count it is given, so array and count must stay tied together.
const int kCommandDefaults[Parameters::kCommandEchelons] = {20, 16, 12, 8, 5};
const int kLeaderDefaults[Parameters::kLeaderEchelons] = {24, 20, 16, 10};

NumberedRows DefaultTable(const int* perEchelon, int echelons) {
    NumberedRows table(echelons, kParameterForces, 0);
    for (int e = 0; e < echelons; ++e) {
        for (int f = 0; f < kParameterForces; ++f) {
            table.Set(e, f, perEchelon[e]);
        }
    }
    return table;
}

// Scales n by per-thousand bounds in 64 bits, so that a large n cannot overflow before the
// division, and truncates each bound. With n = 500 and the default fire values 20 and 60 the
// bounds are 10 and 30, and the expected result is 20. With n = 30 they shrink to 0 and 1.
int Casualties(int n, int low, int high, bool expected, Random& random) {
    const auto lo = static_cast<int>(int64_t{n} * low / 1000);
    const auto hi = static_cast<int>(int64_t{n} * high / 1000);
    if (expected) {
        return static_cast<int>((int64_t{lo} + hi) / 2);
    }
    // Equal or reversed bounds return the lower one without a draw, so the generator does not move
    // on here, nor in the expected case.
    if (hi <= lo) {
        return lo;
    }
    // The added 1 makes the upper bound reachable: bounds 10 and 30 give a span of 21. The min
    // below holds the result at the upper bound should next() return 1.0.
    const double span = static_cast<double>(hi) - lo + 1.0;
    const auto draw = static_cast<int64_t>(random.next() * span);
    return static_cast<int>(std::min<int64_t>(hi, lo + draw));
}

// This generator is shared by the whole process, so a draw through it shifts the numbers that
// later users of it get.
Random& GlobalMtw() {
    return GetProcessState().randomMTW;
}

// A table entry by row and force; forces past the last column take it.
int TableValue(const NumberedRows& table, int row, int force) {
    // Without the column test the min below would ask for column -1 of an empty table. The row is
    // passed to At as it stands.
    if (force < 0 || table.Columns() == 0) {
        return 0;
    }
    return table.At(row, std::min(force, table.Columns() - 1));
}

} // namespace

Parameters::Parameters() {
    Reset(1);
}

void Parameters::Reset(int nations) {
    nationCount_ = nations;
    // Goes back to 0 before a new read, because ReadWeatherSection hands it to each record.
    version = 0;
    values = ParameterValues();
    weapons.Reset();
    weather.clear();
    ratioTable.Clear();
    commandDistances = DefaultTable(kCommandDefaults, kCommandEchelons);
    leaderDistances = DefaultTable(kLeaderDefaults, kLeaderEchelons);
}

int Parameters::ForceValue(const ForceValues& values, int force) {
    // Differs from TableValue: a force past the end reads force 0 here, not the last entry, and a
    // negative one does the same instead of giving 0.
    return force >= 0 && force < kParameterForces ? values[static_cast<size_t>(force)] : values[0];
}

WeaponRange Parameters::WeaponMaxRange(char code, int& cache) const {
    // A positive cache is returned without looking at the code, so the caller must keep one per
    // weapon and zero it when the weapon or the table changes. A weapon with no fire value leaves
    // 0 and is searched again on the next call.
    if (cache <= 0) {
        cache = 0;
        for (int range = Weapons::kRanges; range >= 1; --range) {
            if (weapons.Value(code, range) != 0.0) {
                cache = range;
                break;
            }
        }
    }
    // Integer division: a longest range of 7 gives a half of 4, and 0 gives 1.
    return {cache, cache / 2 + 1};
}

int Parameters::CavalryAllowance(const Item& record) const {
    const int allowance = values.cavalryAllow;
    // The fifth is truncated: 12 becomes 14, while an allowance below 5, such as the default 1,
    // gains nothing.
    return record.IsLightCavalry() ? allowance + allowance / 5 : allowance;
}

int Parameters::MoveAllowance(const Item& record, unsigned flags, int movementSpent,
                              bool halfSpeed) const {
    // Stays 0 for a kind or unit type that no case below names.
    int allowance = 0;
    switch (record.Kind()) {
    case kLeaderKind:
        allowance = values.horseAllow + values.horseAllow / 5;
        break;
    case kUnitKind:
        switch (record.UnitType()) {
        case kInfantry:
            // Disorder leaves a square's 1 point alone, as it needs more than 1, but halfSpeed
            // still cuts it, to 0 at the default fraction.
            allowance = (flags & AllowanceFlags::kSquare) != 0 ? 1 : values.infantryAllow;
            break;
        case kArtillery:
            allowance = values.artilleryAllow;
            break;
        case kCavalry:
            if ((flags & AllowanceFlags::kMounted) == 0) {
                allowance = values.infantryAllow;
                break;
            }
            allowance = CavalryAllowance(record);
            // The bonus counts only once the points spent exceed the normal allowance: with 12 and
            // a bonus of 4, 13 spent gives 16, but 12 spent still gives 12. The direct return also
            // skips the halving below.
            if ((flags & AllowanceFlags::kCharging) != 0 && allowance < movementSpent) {
                return allowance + values.chargeBonus;
            }
            break;
        case kHorseArtillery:
            allowance = values.horseAllow;
            break;
        default:
            break;
        }
        break;
    case kSupplyKind:
        allowance = values.wagonAllow;
        break;
    case kShipKind:
        allowance = kShipAllowance;
        break;
    default:
        break;
    }
    const bool disordered =
        record.Kind() == kUnitKind && (flags & AllowanceFlags::kDisordered) != 0 && allowance > 1;
    // Half speed and disorder together reduce the allowance once, not twice. Multiplying first
    // keeps the precision: 5 at 1/2 gives 2. The denominator must not be 0.
    if (halfSpeed || disordered) {
        allowance = static_cast<int>(int64_t{allowance} * values.halfSpeedNumerator /
                                     values.halfSpeedDenominator);
    }
    return allowance;
}

int Parameters::AttackCasualties(int n, bool expected) const {
    return AttackCasualties(n, expected, GlobalMtw());
}

int Parameters::DefenseCasualties(int n, bool expected) const {
    return DefenseCasualties(n, expected, GlobalMtw());
}

int Parameters::FireCasualties(int n, bool expected) const {
    return FireCasualties(n, expected, GlobalMtw());
}

int Parameters::AttackCasualties(int n, bool expected, Random& random) const {
    return Casualties(n, values.attackLow, values.attackHigh, expected, random);
}

int Parameters::DefenseCasualties(int n, bool expected, Random& random) const {
    return Casualties(n, values.defenseLow, values.defenseHigh, expected, random);
}

int Parameters::FireCasualties(int n, bool expected, Random& random) const {
    return Casualties(n, values.fireLow, values.fireHigh, expected, random);
}

// The pointer leads into the weather vector, so it holds only until Reset or ReadWeatherSection
// changes the list.
const WeatherRecord* Parameters::Weather(int n) const {
    if (n < 1 || n > static_cast<int>(weather.size())) {
        return nullptr;
    }
    return &weather[static_cast<size_t>(n - 1)];
}

Date Parameters::WeatherStart(int n) const {
    const WeatherRecord* w = Weather(n);
    return w != nullptr ? w->start : Date();
}

int Parameters::WeatherChance(int n) const {
    const WeatherRecord* w = Weather(n);
    if (w == nullptr) {
        return n == 0 ? 100 : 0;
    }
    return w->chance;
}

int Parameters::WeatherVisibility(int n) const {
    const WeatherRecord* w = Weather(n);
    return w != nullptr ? w->visibility : 0;
}

int Parameters::WeatherMoveCost(int n) const {
    const WeatherRecord* w = Weather(n);
    return w != nullptr ? w->moveCost : 100;
}

int Parameters::WeatherArtilleryFire(int n) const {
    const WeatherRecord* w = Weather(n);
    return w != nullptr ? w->artilleryFire : 100;
}

int Parameters::WeatherFire(int n) const {
    const WeatherRecord* w = Weather(n);
    return w != nullptr ? w->otherFire : 100;
}

int Parameters::WeatherAttackMod(int n) const {
    const WeatherRecord* w = Weather(n);
    return w != nullptr ? w->attackModifier : 0;
}

bool Parameters::WeatherHasFlag(int n, int bits) const {
    const WeatherRecord* w = Weather(n);
    // One matching bit is enough when several are asked for.
    return w != nullptr && (w->flags & bits) != 0;
}

CharString Parameters::WeatherName(int n) const {
    const WeatherRecord* w = Weather(n);
    return w != nullptr ? w->name : CharString();
}

RatioTable::Pair Parameters::RatioResults(int a, int b, int modifier) const {
    return RatioResults(a, b, modifier, GlobalMtw());
}

RatioTable::Pair Parameters::RatioResults(int a, int b, int modifier, Random& random) const {
    const int columns = ratioTable.Columns();
    // Returns before the draw, so an empty table leaves the generator where it was.
    if (columns == 0) {
        return {0, 0};
    }
    // With 6 columns, next() = 0.5 rolls a 4. A modifier of 3 makes that 7, held to 6, and one of
    // -5 makes it -1, raised to 1.
    const int die = static_cast<int>(random.next() * columns + 1.0);
    const int column = std::min(columns, std::max(1, modifier + die));
    return ratioTable.At(RatioRow(a, b), column);
}

// Takes the column as given; the clamping in RatioResults is not applied here.
int Parameters::RatioFirst(int a, int b, int column) const {
    return ratioTable.At(RatioRow(a, b), column).first;
}

int Parameters::RatioSecond(int a, int b, int column) const {
    return ratioTable.At(RatioRow(a, b), column).second;
}

int Parameters::CommandDistance(int echelon, int force) const {
    return TableValue(commandDistances, echelon, force);
}

int Parameters::LeaderDistance(int echelon, int force) const {
    return TableValue(leaderDistances, echelon, force);
}

int Parameters::FireWoundThreshold(int force) const {
    return ForceValue(values.fireWound, force);
}

int Parameters::FireKillThreshold(int force) const {
    return FireWoundThreshold(force) + ForceValue(values.fireKill, force);
}

int Parameters::MeleeWoundThreshold(int force) const {
    return ForceValue(values.meleeWound, force);
}

int Parameters::MeleeKillThreshold(int force) const {
    return MeleeWoundThreshold(force) + ForceValue(values.meleeKill, force);
}

// The steps add up: the default melee values 4, 2 and 3 give thresholds of 4, 6 and 9, so raising
// the wound value moves the later two along with it.
int Parameters::MeleeCaptureThreshold(int force) const {
    return MeleeKillThreshold(force) + ForceValue(values.meleeCapture, force);
}

// The version must already be set, since the layout of a record depends on it.
bool Parameters::ReadWeatherSection(std::istream& in) {
    weather.clear();
    for (;;) {
        int marker = 0;
        in >> marker;
        // The list has to end with an int other than 1, which is consumed; running out of input
        // instead is a failure. Records read before a failure stay in the list.
        if (in.fail()) {
            return false;
        }
        if (marker != 1) {
            return true;
        }
        WeatherRecord record;
        if (!record.Read(in, version)) {
            return false;
        }
        weather.push_back(std::move(record));
    }
}
