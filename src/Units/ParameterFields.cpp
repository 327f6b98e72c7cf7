/*
 * Builds one table that ties each value name of the parameter file to its count, its limits and an
 * accessor into ParameterValues. BuildFields fills it in writing order through the small helpers,
 * ParameterFields keeps the single copy, and FindParameterField searches it by name. The limits
 * stored here bound one number at a time; CheckParameterValues covers the rules that link several
 * values and is meant for a completely filled set.
 */
#include "src/Units/ParameterFields.h"

#include <vector>

namespace {

using F = ParameterField;
constexpr int kMax = F::kLimit;

// These lambdas capture nothing, so they convert to the plain function pointers a field stores.
// Each yields the address of the first int, which lets a single value and an array be handled
// alike as a span of Count() ints. The array forms need contiguous storage at least as long as the
// field's count.
#define INTS(member) [](ParameterValues& v) { return &v.member; }
#define ARRAY(member) [](ParameterValues& v) { return v.member.data(); }
#define COSTS(cls, part) [](ParameterValues& v) { return &v.moveCosts[cls].part; }
#define COST_ARRAY(cls, part) [](ParameterValues& v) { return v.moveCosts[cls].part.data(); }

// The smallest allowed value has no default here, so each single value must state whether zero or
// negatives are allowed.
F One(const char* name, int* (*at)(ParameterValues&), int minimum, int maximum = kMax) {
    return {name, F::kInts, 1, minimum, maximum, at, nullptr};
}

// Without limits the range is -1000000 to 1000000, which suits signed modifiers; costs and heights
// pass 0 to shut out negatives.
F Many(const char* name, int count, int* (*at)(ParameterValues&), int minimum = -kMax,
       int maximum = kMax) {
    return {name, F::kInts, count, minimum, maximum, at, nullptr};
}

// The count is the number held in memory, one for each force; the file may give fewer, and the
// reader repeats the last one.
F PerForce(const char* name, int* (*at)(ParameterValues&), int minimum, int maximum = kMax) {
    return {name, F::kForceInts, kParameterForces, minimum, maximum, at, nullptr};
}

// Adds the three cost fields of one movement class side by side. The accessors must all name the
// same class as the texts do: a mix-up would still compile, and two names would then write to the
// same costs.
void AddClass(std::vector<F>& fields, const char* terrain, const char* hexsides,
              const char* elevation, int* (*t)(ParameterValues&), int* (*h)(ParameterValues&),
              int* (*e)(ParameterValues&)) {
    fields.push_back(Many(terrain, kTerrainCount, t, 0));
    fields.push_back(Many(hexsides, kHexsideFeatureCount, h, 0));
    fields.push_back(One(elevation, e, 0));
}

// The order of these calls is the order of lines in a written file. Names must stay unique, since
// a lookup returns the first match and a second field of that name could never be read. Changing a
// name makes files that use the old one fail as an unknown value.
std::vector<F> BuildFields() {
    std::vector<F> f;
    // Turns, daylight and sight.
    f.push_back(One("First Side", INTS(firstSide), 0, 1));
    f.push_back(One("Day Turn", INTS(dayTurn), 1));
    f.push_back(One("Night Turn", INTS(nightTurn), 1));
    // Hours stop at 23 and minutes at 59, so 24 is refused and midnight is hour 0.
    f.push_back(One("Dawn Hour", INTS(dawnHour), 0, 23));
    f.push_back(One("Dawn Minute", INTS(dawnMinute), 0, 59));
    f.push_back(One("Dusk Hour", INTS(duskHour), 0, 23));
    f.push_back(One("Dusk Minute", INTS(duskMinute), 0, 59));
    f.push_back(One("Hours of Twilight", INTS(twilightHours), 0, 12));
    f.push_back(One("Twilight Visibility", INTS(twilightVisibility), 0));
    f.push_back(Many("Terrain Heights", kTerrainCount, ARRAY(terrainHeight), 0));
    f.push_back(One("Man Height", INTS(manHeight), 0));
    // Movement.
    f.push_back(One("Infantry Allow", INTS(infantryAllow), 1));
    f.push_back(One("Horse Allow", INTS(horseAllow), 1));
    f.push_back(One("Artillery Allow", INTS(artilleryAllow), 1));
    f.push_back(One("Wagon Allow", INTS(wagonAllow), 1));
    f.push_back(One("Cavalry Allow", INTS(cavalryAllow), 1));
    f.push_back(One("Charge Bonus", INTS(chargeBonus), 0));
    f.push_back(One("Half Speed Numerator", INTS(halfSpeedNumerator), 0));
    // Starts at 1 where the numerator starts at 0, so a zero denominator cannot come from a file.
    f.push_back(One("Half Speed Denominator", INTS(halfSpeedDenominator), 1));
    AddClass(f, "Line Infantry Terrain", "Line Infantry Hexsides", "Line Infantry Elevation",
             COST_ARRAY(kLineInfantryClass, terrain), COST_ARRAY(kLineInfantryClass, hexside),
             COSTS(kLineInfantryClass, elevation));
    AddClass(f, "Column Infantry Terrain", "Column Infantry Hexsides", "Column Infantry Elevation",
             COST_ARRAY(kColumnInfantryClass, terrain), COST_ARRAY(kColumnInfantryClass, hexside),
             COSTS(kColumnInfantryClass, elevation));
    AddClass(f, "Cavalry Terrain", "Cavalry Hexsides", "Cavalry Elevation",
             COST_ARRAY(kCavalryClass, terrain), COST_ARRAY(kCavalryClass, hexside),
             COSTS(kCavalryClass, elevation));
    AddClass(f, "Artillery Terrain", "Artillery Hexsides", "Artillery Elevation",
             COST_ARRAY(kArtilleryClass, terrain), COST_ARRAY(kArtilleryClass, hexside),
             COSTS(kArtilleryClass, elevation));
    AddClass(f, "Supply Wagon Terrain", "Supply Wagon Hexsides", "Supply Wagon Elevation",
             COST_ARRAY(kSupplyWagonClass, terrain), COST_ARRAY(kSupplyWagonClass, hexside),
             COSTS(kSupplyWagonClass, elevation));
    f.push_back(One("Bridge Movement Cost", INTS(bridgeMovementCost), 0));
    f.push_back(One("Rear Move", INTS(rearMove), 0));
    f.push_back(Many("Change Facing Costs", kFacingArmCount, ARRAY(changeFacingCost), 0));
    f.push_back(Many("About Face Costs", kFacingArmCount, ARRAY(aboutFaceCost), 0));
    f.push_back(One("Abatis Movement", INTS(abatisMovement), 0));
    f.push_back(One("Trench Movement", INTS(trenchMovement), 0));
    f.push_back(One("Breastwork Movement", INTS(breastworkMovement), 0));
    // Stacking and formations.
    f.push_back(One("Max Stacking", INTS(maxStacking), 2));
    f.push_back(One("Max Counters", INTS(maxCounters), 1));
    f.push_back(One("Men Per Gun", INTS(menPerGun), 1));
    f.push_back(One("Artillery Counter Divisor", INTS(artilleryCounterDivisor), 1));
    f.push_back(One("Cavalry Men Factor", INTS(cavalryMenFactor), 1));
    f.push_back(One("Cavalry Counter Divisor", INTS(cavalryCounterDivisor), 1));
    f.push_back(One("Attack Stack Limit", INTS(attackStackLimit), 1));
    // The limit of 1 is only the first hurdle: every Column Fire Modifier is at least 1, so
    // CheckParameterValues in fact asks for 2 or more here and in the 3-Line value.
    f.push_back(One("2-Line Infantry", INTS(twoLineInfantry), 1));
    f.push_back(One("3-Line Infantry", INTS(threeLineInfantry), 1));
    f.push_back(One("Extended Line Artillery", INTS(extendedLineArtillery), 1));
    f.push_back(PerForce("Column Fire Modifier", ARRAY(columnFireModifier), 1));
    f.push_back(One("Skirmisher Fraction", INTS(skirmisherFraction), 1));
    f.push_back(One("Squadron Fraction", INTS(squadronFraction), 1));
    f.push_back(One("Squadron Threshold", INTS(squadronThreshold), 0));
    f.push_back(One("Strength Point", INTS(strengthPoint), 1));
    // Fire.
    f.push_back(One("Fire Low", INTS(fireLow), 0));
    // Low may be 0 but high may not, so a pair of 0 and 0 fails on this limit even though the
    // cross-check accepts equal values.
    f.push_back(One("Fire High", INTS(fireHigh), 1));
    // Modifiers may lower as well as raise, hence the negative minimum.
    f.push_back(One("Mounted Cavalry Modifier", INTS(mountedCavalryModifier), -kMax));
    f.push_back(One("Flank Modifier", INTS(flankModifier), -kMax));
    // Relies on the default limits of Many, so negative entries are accepted for each terrain.
    f.push_back(Many("Terrain Modifiers", kTerrainCount, ARRAY(terrainModifier)));
    f.push_back(Many("Hexside Modifiers", kHexsideFeatureCount, ARRAY(hexsideModifier)));
    f.push_back(One("Breastwork Modifier", INTS(breastworkModifier), -kMax));
    f.push_back(One("Abatis Modifier", INTS(abatisModifier), -kMax));
    f.push_back(One("Trench Modifier", INTS(trenchModifier), -kMax));
    f.push_back(One("Elevation Modifier", INTS(elevationModifier), -kMax));
    f.push_back(One("Ammo Die", INTS(ammoDie), 1));
    f.push_back(PerForce("Ammo Loss", ARRAY(ammoLoss), 0));
    f.push_back(PerForce("Artillery Resupply Values", ARRAY(artilleryResupply), 0));
    // Melee and leaders.
    f.push_back(One("Attack Low", INTS(attackLow), 0));
    f.push_back(One("Attack High", INTS(attackHigh), 1));
    f.push_back(One("Defense Low", INTS(defenseLow), 0));
    f.push_back(One("Defense High", INTS(defenseHigh), 1));
    f.push_back(One("Cavalry Charge Factor", INTS(cavalryChargeFactor), 0));
    f.push_back(One("Cavalry Charge Multiple", INTS(cavalryChargeMultiple), 0));
    f.push_back(One("Gun Defence", INTS(gunDefence), 0));
    f.push_back(One("Leader Loss Die", INTS(leaderLossDie), 1));
    f.push_back(PerForce("Fire Wound", ARRAY(fireWound), 0));
    f.push_back(PerForce("Fire Kill", ARRAY(fireKill), 0));
    f.push_back(PerForce("Melee Wound", ARRAY(meleeWound), 0));
    f.push_back(PerForce("Melee Kill", ARRAY(meleeKill), 0));
    f.push_back(PerForce("Melee Capture", ARRAY(meleeCapture), 0));
    // Morale, fatigue and command.
    f.push_back(One("Fanatical Bonus", INTS(fanaticalBonus), 0));
    // Unlike the other per-force values, these may be negative.
    f.push_back(PerForce("Line Disorder Values", ARRAY(lineDisorder), -kMax));
    f.push_back(One("Day Recovery", INTS(dayRecovery), 0));
    f.push_back(One("Night Recovery", INTS(nightRecovery), 0));
    f.push_back(One("Fatigue Maximum", INTS(fatigueMaximum), 0));
    // The one real value, written out because the helpers make int fields only. Its int accessor
    // is null, just as the real accessor is null in the int fields, so callers must look at the
    // kind before calling Ints or Real.
    f.push_back({"Fatigue Factor", F::kReal, 1, 0, 100, nullptr,
                 [](ParameterValues& v) { return &v.fatigueFactor; }});
    f.push_back(One("Breastworks Chance", INTS(breastworksChance), 0, 100));
    f.push_back(One("Bridge Damage Value", INTS(bridgeDamageValue), 0));
    return f;
}

#undef INTS
#undef ARRAY
#undef COSTS
#undef COST_ARRAY

} // namespace

// The accessors take a mutable ParameterValues, so the const is cast away to call them; the result
// goes out as a span of const int, and nothing is written through it.
std::span<const int> ParameterField::Ints(const ParameterValues& values) const {
    return {ints(const_cast<ParameterValues&>(values)), Count()};
}

// Casts for the same reason as Ints above, and returns a copy of the number instead of a
// reference.
double ParameterField::Real(const ParameterValues& values) const {
    return *real(const_cast<ParameterValues&>(values));
}

std::span<const ParameterField> ParameterFields() {
    // Built on the first call and never changed afterwards, so spans and field pointers handed out
    // stay valid for as long as the program runs normally.
    static const std::vector<ParameterField> fields = BuildFields();
    return fields;
}

// The match is exact, including case and inner blanks: "Day Turn" is found, "day turn" is not.
// Callers trim the name first.
const ParameterField* FindParameterField(std::string_view name) {
    for (const ParameterField& field : ParameterFields()) {
        if (name == field.name) {
            return &field;
        }
    }
    return nullptr;
}

// Stops at the first rule broken. The reasons are string literals, so the caller has nothing to
// free.
const char* CheckParameterValues(const ParameterValues& values) {
    if (values.fireHigh < values.fireLow) {
        return "Fire High is below Fire Low";
    }
    if (values.attackHigh < values.attackLow) {
        return "Attack High is below Attack Low";
    }
    if (values.defenseHigh < values.defenseLow) {
        return "Defense High is below Defense Low";
    }
    // Stack density splits a line into up to twice the Column Fire Modifier
    // portions and divides by the line value over that count.
    for (const int portions : values.columnFireModifier) {
        // With a modifier of 3 there may be 6 portions: a line value of 5 would give 5 / 6 = 0 in
        // whole numbers, which cannot be a divisor, while 6 gives 1. The largest modifier of any
        // force decides.
        if (values.twoLineInfantry < 2 * portions || values.threeLineInfantry < 2 * portions) {
            return "2-Line Infantry and 3-Line Infantry must be at least twice every Column Fire "
                   "Modifier";
        }
    }
    return nullptr;
}
