// The declared melee: its defending hex, the forces recomputed from the
// marked attackers, readiness and the prediction.
#include "src/Rules/Melee.h"

#include <string>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

namespace {

constexpr int kMeleePhase = 3;

} // namespace

Melee::Melee() = default;

Melee::~Melee() = default;

// The three "all" flags start true because they hold until a unit is found that breaks them. The
// defending hex and the fatigue multipliers are left alone, which lets RecomputeForces call this
// in the middle of a declared melee.
void Melee::ClearForces() {
    effectiveDefence = actualDefence = 0;
    effectiveAttack = actualAttack = 0;
    allMountedCavalry = allSkirmishers = allDefendersMounted = true;
    attackStackPoints = attackCounterWeight = defenceCounterWeight = 0;
    meleeForce = -1;
    attackerSeed = defenderSeed = 0;
}

void Melee::Reset() {
    // The marks go first: AttackingHexes works from defendingHex, so once that is cleared the
    // marked units could no longer be found.
    if (InBounds(defendingHex.x, defendingHex.y)) {
        for (const Hex& h : AttackingHexes()) {
            for (UnitState& unit : stacks(h.x, h.y)) {
                unit.flags &= ~UnitFlag::DeclaredMelee;
            }
        }
    }
    defendingHex = Hex();
    ClearForces();
    defenderFatigueMultiplier = attackerFatigueMultiplier = false;
}

Melee::DeclaredMelee Melee::SaveDeclaredMelee() {
    DeclaredMelee saved{static_cast<const MeleeDeclaration&>(*this), {}};
    if (InBounds(defendingHex.x, defendingHex.y)) {
        for (const Hex& h : AttackingHexes()) {
            for (UnitState& unit : stacks(h.x, h.y)) {
                if (unit.Has(UnitFlag::DeclaredMelee)) {
                    // Pointers into the stacks are kept, not copies, so the saved melee is valid
                    // only while those unit objects stay in place.
                    saved.marked.push_back(&unit);
                }
            }
        }
    }
    return saved;
}

// The units must still stand where they stood when the melee was saved.
void Melee::RestoreDeclaredMelee(const DeclaredMelee& saved) {
    // Clears the marks of whatever melee is declared now, and must do so before the saved
    // declaration is copied in.
    Reset();
    static_cast<MeleeDeclaration&>(*this) = saved.declaration;
    for (UnitState* unit : saved.marked) {
        unit->flags |= UnitFlag::DeclaredMelee;
    }
}

std::vector<Hex> Melee::AttackingHexes() const {
    std::vector<Hex> hexes;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        // Neighbours off the map are left out, so a defending hex at the map edge yields fewer
        // than six.
        if (Neighbour(d, defendingHex.x, defendingHex.y, n)) {
            hexes.push_back(n);
        }
    }
    return hexes;
}

std::vector<UnitState*> Melee::MarkedUnits(const Hex& h, bool leaders) {
    std::vector<UnitState*> units;
    for (UnitState& unit : stacks(h.x, h.y)) {
        if (unit.Has(UnitFlag::DeclaredMelee) && (leaders ? IsLeader(unit) : IsCombatUnit(unit))) {
            units.push_back(&unit);
        }
    }
    return units;
}

bool Melee::ShowsUnits(const Hex& hex) const {
    return HexHasUnits(hex.x, hex.y) || IsHexFullySpotted(hex.x, hex.y);
}

// The bridge itself is the target when the hex shows no units and has not been meleed this phase.
// Once it has been, the hex counts as emptied rather than as a bridge to attack.
bool Melee::IsBridgeMelee() const {
    return InBounds(defendingHex.x, defendingHex.y) && !ShowsUnits(defendingHex) &&
           !IsHexMeleed(defendingHex.x, defendingHex.y) &&
           HexHasBridge(defendingHex.x, defendingHex.y);
}

bool Melee::AllDefendersMeleed(const Hex& hex) const {
    // An empty stack is refused here because the loop below would otherwise find no unit without
    // the flag and return true.
    if (!ShowsUnits(hex) || IsHexMeleed(hex.x, hex.y) || ListCount(stacks(hex.x, hex.y)) == 0) {
        return false;
    }
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (!unit.Has(UnitFlag::Meleed)) {
            return false;
        }
    }
    return true;
}

bool Melee::BeginMelee(const Hex& hex, bool phaseCheck) {
    // With neither option in force, a melee may be declared in any phase even when the check is
    // asked for.
    const bool byPhases = (rules & (OptionalRule::Phases | OptionalRule::SeparateMelee)) != 0;
    if (phaseCheck && byPhases && phase != kMeleePhase) {
        return Refuse("Can only initiate melee in Melee Phase");
    }
    if (!InBounds(hex.x, hex.y)) {
        return Refuse("No units in target hex");
    }
    // Any one of four things makes a target: units, full spotting, a melee already fought there,
    // or a bridge.
    if (!HexHasUnits(hex.x, hex.y) && !IsHexFullySpotted(hex.x, hex.y) &&
        !IsHexMeleed(hex.x, hex.y) && !HexHasBridge(hex.x, hex.y)) {
        return Refuse("No units in target hex");
    }
    if (SideOfHex(hex.x, hex.y) == side) {
        return Refuse("Cannot melee against own units");
    }
    // Comes after the last refusal, so a refused hex leaves an earlier declaration and its marks
    // standing.
    Reset();
    defendingHex = hex;
    CollectDeclaredDefenders();
    return true;
}

CharString Melee::BeginMeleeResult(const Hex& hex, bool phaseCheck) {
    return Wrapped(BeginMelee(hex, phaseCheck));
}

// A hex emptied by this phase's fighting has no defenders; one that shows
// no units defends with its bridge.
void Melee::CollectDeclaredDefenders() {
    const Hex& d = defendingHex;
    if (IsHexMeleed(d.x, d.y)) {
        allDefendersMounted = false;
    } else if (ShowsUnits(d)) {
        CollectDefenders(d);
    } else {
        effectiveDefence = actualDefence = BridgeAt(d.x, d.y).strength;
        allDefendersMounted = false;
    }
}

CharString Melee::AddAttackersResult(const Hex& hex, UnitSelection& selection) {
    if (!InBounds(defendingHex.x, defendingHex.y)) {
        return "No defending hex has been specified";
    }
    if (!InBounds(hex.x, hex.y) || SideOfHex(hex.x, hex.y) != side) {
        return "Cannot attack with units from other side";
    }
    selection.hex = hex;
    // The hex is set first, then selected units no longer found are dropped, so the emptiness test
    // below sees what is really left to commit.
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return "No attacking units have been selected";
    }
    if (HexDistance(hex, defendingHex) != 1) {
        return "Cannot attack from non-adjacent hex";
    }
    std::vector<UnitState*> committed;
    for (UnitState* unit : SelectedUnits(selection)) {
        // The selection joins as a whole or not at all. If the third of three units is refused,
        // the first two lose their marks again and the sums are rebuilt without them; units
        // committed by earlier successful calls keep theirs.
        if (!CommitAttacker(*unit, hex)) {
            for (UnitState* taken : committed) {
                taken->flags &= ~UnitFlag::DeclaredMelee;
            }
            RecomputeForces();
            return LastMessage();
        }
        committed.push_back(unit);
    }
    RecomputeForces();
    return "";
}

// Starts from zero and derives the sums from the defenders and the marks, so calling it twice does
// not count anyone twice. The defenders are collected before the attackers are added.
void Melee::RecomputeForces() {
    ClearForces();
    if (!InBounds(defendingHex.x, defendingHex.y)) {
        return;
    }
    CollectDeclaredDefenders();
    for (const Hex& h : AttackingHexes()) {
        // Found for the whole stack beforehand, so a marked leader counts for each combat unit of
        // the hex wherever he stands in the stack.
        const bool leader = HexHasMarkedLeader(h);
        int position = 0;
        for (UnitState& unit : stacks(h.x, h.y)) {
            // Counts unmarked units too, so the position passed to ActionSeed is the unit's place
            // in the full stack and not its rank among the attackers.
            ++position;
            if (!unit.Has(UnitFlag::DeclaredMelee)) {
                continue;
            }
            // The first marked, crewed unit with an item, in direction and then stack order, gives
            // the force; later ones do not change it.
            if (meleeForce < 0 && !unit.Has(UnitFlag::Uncrewed) && unit.item != nullptr) {
                meleeForce = unit.item->force;
            }
            if (IsCombatUnit(unit)) {
                AddAttackValue(unit, h, leader);
            }
            // Marked units that are not combat units add to the seed as well, though they bring no
            // attack value.
            attackerSeed += ActionSeed(unit, h.x, h.y, turn, phase, position);
        }
    }
}

bool Melee::HexHasMarkedLeader(const Hex& hex) const {
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (IsLeader(unit) && unit.Has(UnitFlag::DeclaredMelee)) {
            return true;
        }
    }
    return false;
}

int Melee::MarkedNonLeaders(const Hex& hex) const {
    int n = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        n += !IsLeader(unit) && unit.Has(UnitFlag::DeclaredMelee) ? 1 : 0;
    }
    return n;
}

// Leaders are ignored, and the answer is also true when no combat unit is marked or no melee is
// declared, so true does not prove that cavalry is present.
bool Melee::AllMarkedMountedCavalry() const {
    if (!InBounds(defendingHex.x, defendingHex.y)) {
        return true;
    }
    for (const Hex& h : AttackingHexes()) {
        for (const UnitState& unit : stacks(h.x, h.y)) {
            if (unit.Has(UnitFlag::DeclaredMelee) && IsCombatUnit(unit) &&
                !IsMountedCavalry(unit)) {
                return false;
            }
        }
    }
    return true;
}

CharString Melee::CheckDeclaredMelee() {
    if (!InBounds(defendingHex.x, defendingHex.y)) {
        return "No defending hex has been specified";
    }
    // The test below relies on fresh sums: units may have changed since the last attacker was
    // added.
    RecomputeForces();
    if (actualAttack == 0) {
        return "No attacking units have been selected";
    }
    const Hex& d = defendingHex;
    if (HexFlag200(d.x, d.y) && !IsHexMeleed(d.x, d.y)) {
        // A bridge attacked this phase: only charging cavalry with its charge
        // movement to spare may strike again, from every side at once.
        for (const Hex& h : AttackingHexes()) {
            bool any = false;
            for (const UnitState& unit : stacks(h.x, h.y)) {
                if (IsLeader(unit) || !unit.Has(UnitFlag::DeclaredMelee)) {
                    continue;
                }
                any = true;
                if (!unit.Has(UnitFlag::Charging) || ChargeExcessMovement(unit) <= 0) {
                    return "All units in defending hex have already meleed";
                }
            }
            // A neighbour on the map without a marked unit other than a leader refuses the whole
            // attack, even if the other neighbours qualify.
            if (!any) {
                return "All units in defending hex have already meleed";
            }
        }
    }
    return "";
}

// The odds compare what each side is expected to inflict: the defending
// force at the defence rates against the attacking force at the attack
// rates. With no attacking force left the defender holds every advantage.
int Melee::OddsLevel() const {
    const ParameterValues& v = parameters.values;
    // Low plus high is twice the mean rate; the same factor stands on both sides of the ratio and
    // cancels out.
    const double against = static_cast<double>(effectiveAttack) * (v.attackLow + v.attackHigh);
    if (against <= 0.0) {
        return -3;
    }
    // With equal rates, a defence of 300 against an attack of 200 gives r = 1.5, which passes the
    // 2.0 and 1.6 tests and returns -1 at 1.2. A defence of 0 gives r = 0 and returns 3.
    const double r =
        static_cast<double>(effectiveDefence) * (v.defenseLow + v.defenseHigh) / against;
    // The tests run from the outermost limits inward, so their order matters: r = 2.5 would also
    // satisfy the 1.6 and 1.2 tests. Each lower limit is the reciprocal of its upper one, so
    // exchanging the two forces flips the sign. The comparisons are strict: exactly 2.0 is still
    // -2, exactly 1.2 is 0.
    if (r > 2.0) {
        return -3;
    }
    if (r < 0.5) {
        return 3;
    }
    if (r > 1.6) {
        return -2;
    }
    if (r < 0.625) {
        return 2;
    }
    if (r > 1.2) {
        return -1;
    }
    if (r < 0.8333333333333334) {
        return 1;
    }
    return 0;
}

namespace {

std::string AdvantageText(int level, bool graded) {
    if (level == 0) {
        return "No prediction";
    }
    std::string text = "Advantage";
    if (graded) {
        const int size = level < 0 ? -level : level;
        // Size 2 gets no adjective. Level -3 reads "Advantage (strong) defender", level 2 reads
        // "Advantage attacker".
        text += size == 1 ? " (slight)" : size == 3 ? " (strong)" : "";
    }
    return text + (level > 0 ? " attacker" : " defender");
}

} // namespace

CharString Melee::Predict(int& odds) {
    const CharString refusal = CheckDeclaredMelee();
    if (refusal.Length() > 0) {
        odds = -4;
        return refusal;
    }
    // Stands for the three early returns that follow, none of which is decided by the odds.
    odds = 4;
    if (IsBridgeMelee()) {
        return "Bridge Melee initiated";
    }
    // Must precede OddsLevel, which would rate an absent defence as an ordinary strong advantage
    // of 3.
    if (effectiveDefence == 0) {
        return "Automatic victory";
    }
    // An attack made wholly by mounted cavalry cannot be evaded, so the skirmisher test is skipped
    // for it.
    if (!allMountedCavalry && SkirmishersCanEvade(effectiveAttack, defendingHex)) {
        return "Skirmishers will evade melee";
    }
    odds = OddsLevel();
    const Hex& d = defendingHex;
    // Fog of war for either index leaves out the grade and the force figures, so the text gives
    // away no more than who is ahead; odds still holds the full level.
    if (IsAIFogOfWar(0) || IsAIFogOfWar(1)) {
        return CharString(AdvantageText(odds, false));
    }
    std::string text;
    if ((allMountedCavalry && HexFormedUnitsInSquare(d.x, d.y)) ||
        TerrainAt(d.x, d.y) == kChateau) {
        // Cavalry against formed squares, and any attack on a chateau, get no forecast: level 0
        // makes the text open with "No prediction", while both forces are still listed below it.
        odds = 0;
    }
    text = AdvantageText(odds, true) + "\n\n";
    text += "Effective attacking force of " + std::to_string(effectiveAttack) + " (actual " +
            std::to_string(actualAttack) + ")\n";
    text += "Effective defending force of " + std::to_string(effectiveDefence) + " (actual " +
            std::to_string(actualDefence) + ")\n";
    return CharString(text);
}
