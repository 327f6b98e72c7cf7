#pragma once
// The single numbers of the scenario parameters, each at its default. Their
// names in the parameter file, meanings and limits are listed in
// ParameterFields.cpp and docs/parameter-format.md; a new value goes into all
// three (and into data/Data/standard.par).
#include "src/Base/MapCell.h"

#include <array>

inline constexpr int kParameterForces = 6;
// kTerrainCount (Blocked .. Field) comes with the map cell.
inline constexpr int kHexsideFeatureCount = kFeatureCount; // Path .. Fort

using ForceValues = std::array<int, kParameterForces>;
using TerrainValues = std::array<int, kTerrainCount>;
using HexsideValues = std::array<int, kHexsideFeatureCount>;

// The five movement classes of the movement costs.
enum MoveClass : int {
    kLineInfantryClass,
    kColumnInfantryClass,
    kCavalryClass,
    kArtilleryClass,
    kSupplyWagonClass,
    kMoveClassCount
};

struct MoveClassCosts {
    TerrainValues terrain{}; // by terrain code; 0 = cannot enter
    HexsideValues hexside{}; // by hexside feature; 0 = cannot cross
    int elevation = 0;       // per level climbed
};

// Arms of the facing costs.
enum FacingArm : int { kInfantryArm, kCavalryArm, kArtilleryArm, kFacingArmCount };

struct ParameterValues {
    ParameterValues();

    // Turns, daylight and sight.
    int firstSide = 0;
    int dayTurn = 20;   // minutes
    int nightTurn = 60; // minutes
    int dawnHour = 5, dawnMinute = 0;
    int duskHour = 20, duskMinute = 0;
    int twilightHours = 1;
    int twilightVisibility = 12;   // hexes
    TerrainValues terrainHeight{}; // metres
    int manHeight = 0;

    // Movement allowances (movement points).
    int infantryAllow = 1;
    int horseAllow = 1; // leaders (plus a fifth) and horse artillery
    int artilleryAllow = 1;
    int wagonAllow = 1;
    int cavalryAllow = 1;
    int chargeBonus = 4;
    int halfSpeedNumerator = 1;
    int halfSpeedDenominator = 2;

    // Movement costs.
    std::array<MoveClassCosts, kMoveClassCount> moveCosts;
    int bridgeMovementCost = 2;
    int rearMove = 2;
    std::array<int, kFacingArmCount> changeFacingCost{1, 1, 2};
    std::array<int, kFacingArmCount> aboutFaceCost{2, 2, 4};
    int abatisMovement = 4;
    int trenchMovement = 3;
    int breastworkMovement = 2;

    // Stacking and formations.
    int maxStacking = 1500; // stack points (men) of a hex
    int maxCounters = 6;
    int menPerGun = 20;
    int artilleryCounterDivisor = 1; // counter weight of artillery
    int cavalryMenFactor = 2;        // stack points per cavalryman
    int cavalryCounterDivisor = 1;   // counter weight of cavalry
    int attackStackLimit = 6;
    int twoLineInfantry = 400;     // men
    int threeLineInfantry = 600;   // men
    int extendedLineArtillery = 6; // guns
    ForceValues columnFireModifier{10, 10, 10, 10, 10, 10};
    int skirmisherFraction = 4;
    int squadronFraction = 4;
    int squadronThreshold = 1200; // stack points
    int strengthPoint = 25;       // men

    // Fire.
    int fireLow = 20, fireHigh = 60; // per thousand
    int mountedCavalryModifier = 20; // percent
    int flankModifier = 25;
    TerrainValues terrainModifier{0, 0, 0, -30, -15, -10, -40, -50, -30, -20, -5};
    HexsideValues hexsideModifier{0, 0, 0, 0, 0, -10, -15, -30, -20, 0, -10, -50};
    int breastworkModifier = -30;
    int abatisModifier = -15;
    int trenchModifier = -40;
    int elevationModifier = -10;
    int ammoDie = 100;
    ForceValues ammoLoss{4, 4, 4, 4, 4, 4};
    ForceValues artilleryResupply{8, 8, 8, 8, 8, 8};

    // Melee and leaders.
    int attackLow = 40, attackHigh = 120; // per thousand
    int defenseLow = 30, defenseHigh = 90;
    int cavalryChargeFactor = 2;
    int cavalryChargeMultiple = 2;
    int gunDefence = 10;
    int leaderLossDie = 100;
    // As the file gives them: the wound value, then each further outcome as
    // its step above the one before (see the thresholds in Parameters).
    ForceValues fireWound{3, 3, 3, 3, 3, 3};
    ForceValues fireKill{1, 1, 1, 1, 1, 1};
    ForceValues meleeWound{4, 4, 4, 4, 4, 4};
    ForceValues meleeKill{2, 2, 2, 2, 2, 2};
    ForceValues meleeCapture{3, 3, 3, 3, 3, 3};

    // Morale, fatigue and command.
    int fanaticalBonus = 1;
    ForceValues lineDisorder{0, 0, 0, 0, 0, 0}; // percent
    int dayRecovery = 15;
    int nightRecovery = 40;
    int fatigueMaximum = 0;
    double fatigueFactor = 3.0;
    int breastworksChance = 1; // percent
    int bridgeDamageValue = 0; // 0 = no random bridge damage
};
