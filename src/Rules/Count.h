#pragma once
// The engine layer of movement costs, stacking, zones of control and daylight.
// It holds no data: every answer is read from the battle state and the
// scenario parameters. Movement points of 0 mean impossible.
#include <vector>

#include "src/Base/Hex.h"
#include "src/Rules/StackShare.h"
#include "src/Units/Fatigue.h"
#include "src/Units/UnitSelection.h"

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
    // Either line is too strong to stand at its full width, or a battery
    // has more guns than the "Artillery" line value: long enough to go
    // into extended line.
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

    // Step costs. The unit steps from `hex` in direction d; `movers` is the
    // number of moving non-leaders, `load` the bridge load of the movers.
    int MoveCost(const UnitState& unit, const Hex& hex, Direction d, int movers, bool boatBorne,
                 int load) const;
    int LineInfantryCost(const UnitState& unit, const Hex& hex, Direction d) const;
    int ColumnInfantryCost(const Hex& hex, Direction d, int movers, int load) const;
    int CavalryCost(const Hex& hex, Direction d, int movers, int load, bool charging,
                    bool chargeExcess) const;
    int ArtilleryCost(const Hex& hex, Direction d, int movers, int load) const;
    int HorseArtilleryCost(const Hex& hex, Direction d, int movers, int load) const;
    int SupplyWagonCost(const Hex& hex, Direction d, int movers, int load) const;
    // Hexside, works and elevation cost of the step from a to its neighbour b
    // in direction d; -1 when the hexside cannot be crossed.
    int HexsideCost(const Hex& a, const Hex& b, Direction d, const HexsideValues& table,
                    int rate) const;
    // The cost under the current weather's move cost percentage.
    int WeatherScaled(int cost) const;
    // Movement spent beyond the cavalry allowance by charging mounted cavalry
    // (the charge bonus it moves on); 0 for any other unit.
    int ChargeExcessMovement(const UnitState& unit) const;
    // Every selected non-leader is boat-borne (and there is one).
    bool IsBoatBorne(const UnitSelection& selection) const;

    // Crossings and bridges.
    // The hexside of `hex` in direction d carries the feature, on this side
    // or on the neighbour's opposite side.
    bool HexsideCarries(const Hex& hex, Direction d, int feature) const;
    // Every feature the hexside carries as HexsideCarries tells it, bit k for
    // feature k: one neighbour look-up for a test of several features.
    unsigned HexsideFeatures(const Hex& hex, Direction d) const;
    static bool CarriesFeature(unsigned features, int k) { return (features >> k & 1u) != 0; }
    bool IsBlockedHexside(const Hex& hex, Direction d) const;
    bool RoadCrossesCreek(const Hex& hex, Direction d) const;
    bool RoadCrossesStream(const Hex& hex, Direction d) const;
    // a and b adjacent.
    bool IsBridgedHexside(const Hex& a, const Hex& b, int load) const;
    bool IsFordMove(const Hex& a, const Hex& b) const;
    bool IsRoadMove(const Hex& a, const Hex& b, int movers, int load, bool enemyAllowed) const;
    // The first neighbour with a bridge of strength below 200; (-1, -1) when none.
    Hex FindDamagedBridge(const Hex& hex) const;
    static int UnitBridgeLoad(const UnitState& unit);
    // The heaviest selected unit, at least 1.
    int BridgeLoad(const UnitSelection& selection) const;

    // Facing costs and allowances.
    int FacingChangeCost(const UnitState& unit) const;
    int AboutFaceCost(const UnitState& unit) const;
    int MovementAllowanceOnInfantryScale(const UnitState& unit) const;
    // The allowance on the infantry scale is at least half of it plus the
    // movement spent, cavalry's spent movement rescaled to that scale.
    bool HasHalfMovementLeft(const UnitState& unit) const;
    // That half, scaled by the weather, and that rescaled movement.
    int HalfMovement(const UnitState& unit) const;
    int SpentOnInfantryScale(const UnitState& unit) const;
    int ThreeQuarterAllowance(const UnitState& unit) const;

    // Threat and morale. The threat tables: the second one (for a unit in
    // square) counts only cavalry, and adjacent cavalry eightfold.
    int ThreatValue(const UnitState& enemy, const Hex& from, const Hex& target, bool secondTable);
    // Side -1 is the side to move; the other side's units threaten.
    int ThreatAgainstHex(const Hex& hex, int side, bool secondTable = false);
    static int ThreatPercent(int morale, int threat);
    int ThreatCheckChance(const UnitState& unit, const Hex& hex, int side);
    // `bonus` adds the scenario's fanatical bonus to a fanatical unit.
    int MoraleValue(const UnitState& unit, const Hex& hex, bool bonus) const;
    bool HasCoveredFlanks(const UnitState& unit, const Hex& hex) const;
    // The unit, formed infantry or cavalry, shares the hex (or would, when it
    // stands elsewhere) with such a unit of another brigade (its formation).
    bool HasMixedCommandInHex(const Hex& hex, const UnitState& unit) const;

    // Stacking: stack points (men), counter weights and density.
    int UnitStackPoints(const UnitState& unit) const;
    int HexStackPoints(const Hex& hex) const;
    int HexStackPointsSelected(const Hex& hex, const UnitSelection& selection) const;
    int CounterWeight(const UnitState& unit) const;
    int SelectedCounterWeight(const UnitSelection& selection) const;
    // One share per unit of the hex, in stack order.
    std::vector<StackShare> StackDensity(const Hex& hex) const;
    // A unit other than an infantry square, in a hex that holds one.
    bool IsShelteredBySquare(const UnitState& unit, const Hex& hex) const;
    // The unit (1-based position) at which the densities of the units facing
    // the target reach 67; 0 when they never do.
    int FiringUnitPosition(const Hex& target, const Hex& hex) const;
    // That unit counted among the non-leaders; all of them when none.
    int FiringUnitNumber(const Hex& target, const Hex& hex) const;
    bool CanFireTowards(const UnitState& unit, const Hex& target, const Hex& hex) const;
    int FireGroups(const UnitState& unit) const;
    // The force's ammunition per deployed battery exceeds the turns left.
    bool HasAmmunitionToSpare(int force) const;
    // The longest range of the unit's weapon; 0 without one.
    int WeaponMaxRange(const UnitState& unit) const;

    // Zones of control and neighbours. Side -1 is the side to move.
    bool ExertsZOCToward(const UnitState& unit, const Hex& from, const Hex& into) const;
    bool IsInEnemyZOC(const Hex& hex, int side) const;
    bool IsInSeenEnemyZOC(const Hex& hex, int side) const;
    // A neighbour holds units of the side (as engine slot 3 knows them).
    bool IsAdjacentToSide(const Hex& hex, int side) const;
    bool IsNextToEnemy(const Hex& hex, int side) const;
    // Both neighbours of the unit's front lie on the map in open terrain.
    bool HasOpenTerrainInFront(const UnitState& unit, const Hex& hex) const;
    // The same for a facing (the path search's mover has no unit).
    bool HasOpenTerrainInFront(const Hex& hex, Direction facing) const;
    // Charging mounted cavalry, and `to` is an enemy-held neighbour in its front.
    bool IsChargingInto(const UnitState& unit, const Hex& from, const Hex& to) const;

    // Strength sums of a hex or a selection.
    using Forces::CountNonLeaders;
    // Men of the combat units, or with `guns` the guns of the artillery.
    int HexStrength(const Hex& hex, bool guns) const;
    // For display: men rounded per unit, or with `guns` the guns of the
    // unlimbered artillery; `limbered` tells whether any guns are limbered.
    int RoundedHexStrength(const Hex& hex, bool& limbered, bool guns) const;
    int HexManStrength(const Hex& hex) const;
    int FootStrength(const Hex& hex) const;
    int ArtilleryStrength(const Hex& hex) const;
    int MountedCavalryStrength(const Hex& hex, bool withDisordered) const;
    int FreshMountedCavalryStrength(const Hex& hex, Direction bearing) const;
    int SkirmisherStrength(const Hex& hex) const;
    int SelectedCombatStrength(const UnitSelection& selection) const;
    int SelectedArtilleryStrength(const UnitSelection& selection) const;
    int FiredStrength(const Hex& hex, bool withSkirmishers) const;
    int CountNonLeaders(const UnitSelection& selection) const;
    int CountNonLeadersInHex(const Hex& hex) const;
    int CountFormedUnits(const Hex& hex) const;

    // Detachments far from their parent unit cannot recover.
    bool DetachmentInReach(const UnitState& unit, const Hex& hex) const;
    bool CanRally(const UnitState& unit, const Hex& hex) const;
    // What a routed unit's rally die must come below: its quality less 1,
    // plus 1 for each steady leader of its side in its hex or a neighbour
    // held by its side (2 at most); at night halved, the remainder kept;
    // never below 1.
    int RallyValue(const UnitState& unit, const Hex& hex) const;
    int DistanceToItem(const UnitState& unit, const Hex& hex) const;

    // Further hex and unit queries.
    int EntryCost(const Hex& hex) const;
    bool HasRoad(const Hex& hex) const;
    bool HexCannotFire(const Hex& hex) const;
    // A unit that acted, of the formation or commander given (any when null).
    bool HasActiveUnitOf(const Hex& hex, const Item* item) const;
    static bool IsDeployedInfantryOrCavalry(const UnitState& unit, bool notInSquare);
    static bool IsFormedInfantryColumn(const UnitState& unit);
    static bool IsMountedCavalry(const UnitState& unit);

    static constexpr int kFrozenSeason = 2;
    static constexpr int kDamagedBridge = 200;

protected:
    // The unit at the selection's i-th (0-based) entry; null when the
    // position holds none.
    const UnitState* SelectedUnit(const UnitSelection& selection, int i) const;

private:
    struct ClassTables;
    static ClassTables OwnTables(const MoveClassCosts& costs);
    bool EnemyZOC(const Hex& hex, int side, bool seenOnly) const;
    int ClassCost(const Hex& hex, Direction d, int movers, int load, const ClassTables& tables,
                  bool roadAllowed) const;
    int TerrainCost(const Hex& a, const Hex& b, Direction d, const ClassTables& tables) const;
    int RoadCost(const Hex& a, const Hex& b, Direction d, const ClassTables& tables) const;
};
