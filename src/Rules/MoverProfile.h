#pragma once
// What the path search knows of the units it routes: one value copied from
// a selection (or a single unit) before the search, so that the step tests
// need not look at the moving stack again.
#include "src/Base/Direction.h"
#include "src/Units/UnitState.h"

struct MoverProfile {
    bool hasUnit = false;
    UnitState unit;                     // a copy of the moving unit when hasUnit
    Direction facing = Direction::None; // None for a selection
    bool notLeader = false;             // some non-leader moves
    int nonLeaders = 0;
    int stackPoints = 0;
    int secondStacking = 0;
    int counterWeight = 0;
    int bridgeLoad = 1;
    bool column = false; // column or limbered
    int side = 0;
    int nation = 0;
    bool disorderedOrRouted = false;
    bool charging = false;
    bool chargeExcess = false;
    bool supply = false;
    bool notFormed = false; // skirmisher detachment, leader, artillery or supply
    int guns = 0;
    bool artillery = false;
    bool horseArtillery = false;
    bool mounted = false;
    bool boats = false;
    bool skirmishers = false;
    bool lineInfantry = false;
    bool finalHex = false; // the step ends the search
    int roadKind = 0;
    int allowance = 0;
    int thirdValue = 0;
    int halfAllowanceBonus = 0;
    int remaining = 0;
    bool formationBreak = false; // a step of the flood breaks its formation
    bool cacheReset = true;
    bool solverInUse = false;
};
