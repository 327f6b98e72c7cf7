// The works of a player turn's start: breastworks finished, bridges repaired
// or damaged at random, and guns without crew taken over by nearby infantry.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/addons/lib/RandomSource.h"
#include "src/Rules/ProcedureReport.h"
#include "src/Rules/RedrawHexes.h"
#include "src/Rules/Scenario.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

namespace {

constexpr int kWholeBridge = 200;
// The breastworks test draws once per man up to this many men, beyond any
// real unit, so the draws of the shared stream stay those of a draw per man.
constexpr int kExactBreastworksDraws = 10000;
constexpr double kDrawSteps = 2147483648.0;

} // namespace

bool Scenario::BreastworksDone(const UnitState& unit) const {
    const double chance = parameters.values.breastworksChance / 100.0;
    const int draws = std::min(unit.strength, kExactBreastworksDraws);
    for (int draw = 0; draw < draws; ++draw) {
        if (RandomUniform(false) <= chance) {
            return true;
        }
    }
    if (draws >= unit.strength) {
        return false;
    }
    // The draws past the cap (only a hostile strength gets there) as one
    // draw with the chance that one of them would succeed. A draw is a step
    // of 1 / 2^31, so `<= chance` takes floor(chance * 2^31) + 1 of them.
    const double perDraw =
        std::clamp((std::floor(chance * kDrawSteps) + 1.0) / kDrawSteps, 0.0, 1.0);
    const double rest = static_cast<double>(unit.strength - draws);
    return RandomUniform(false) < -std::expm1(rest * std::log1p(-perDraw));
}

CharString Scenario::BuildBreastworks(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    UnitReportList lines = UnitReportList::Indented();
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (!unit.Has(UnitFlag::MakingBreastworks) || !BreastworksDone(unit)) {
                continue;
            }
            const Direction facing = unit.facing;
            AddBreastworks(hex.x, hex.y, DirectionSet(facing.Value()));
            for (UnitState& other : stacks(hex.x, hex.y)) {
                if (other.Has(UnitFlag::MakingBreastworks) && other.facing == facing) {
                    other.flags &= ~UnitFlag::MakingBreastworks;
                }
                AdjustForMoveFatigue(other, IsNight(), false);
            }
            lines.Add(unit, hex.x, hex.y);
            redraw.Add(hex);
            break;
        }
    });
    return lines.Text("**** Units constructed breastworks ****\n");
}

Hex Scenario::RepairTarget(const UnitState& unit, const Hex& hex) const {
    // The hex the unit faces first; a formed unit also reaches the next front
    // hex clockwise (as the repair order allows), a skirmisher any neighbour.
    auto damaged = [&](Direction d, Hex& out) {
        return Neighbour(d, hex.x, hex.y, out) && bridges(out.x, out.y).direction.IsValid() &&
               bridges(out.x, out.y).strength < kWholeBridge;
    };
    Hex target;
    if (damaged(unit.facing, target)) {
        return target;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        if ((UnitRole::IsSkirmisher(unit) || unit.facing.IsSameOrNextClockwise(d)) &&
            damaged(d, target)) {
            return target;
        }
    }
    return Hex();
}

void Scenario::StopRepairing(UnitState& unit, const Hex& hex, RedrawHexes& redraw) {
    unit.flags &= ~UnitFlag::RepairingBridge;
    AdjustForMoveFatigue(unit, IsNight(), false);
    redraw.Add(hex);
}

bool Scenario::RepairsBridge(UnitState& unit, const Hex& hex, RedrawHexes& redraw) {
    const Hex target = RepairTarget(unit, hex);
    if (target == Hex()) {
        StopRepairing(unit, hex, redraw);
        return false;
    }
    if (!UnitRole::IsInGoodOrder(unit) || SideOfHex(target.x, target.y) == OtherSide(side)) {
        return false;
    }
    BridgeRecord& bridge = bridges(target.x, target.y);
    bridge.strength += std::max(1, unit.strength / 25);
    if (bridge.strength >= kWholeBridge) {
        bridge.strength = kWholeBridge;
        StopRepairing(unit, hex, redraw);
    }
    redraw.Add(target);
    return true;
}

CharString Scenario::RepairBridges(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    UnitReportList lines = UnitReportList::Indented();
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (unit.Has(UnitFlag::RepairingBridge) && RepairsBridge(unit, hex, redraw)) {
                lines.Add(unit, hex.x, hex.y);
            }
        }
    });
    // A bridge made whole late in the scan stops the units that worked on it
    // earlier.
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (unit.Has(UnitFlag::RepairingBridge) && RepairTarget(unit, hex) == Hex()) {
                StopRepairing(unit, hex, redraw);
            }
        }
    });
    return lines.Text("**** Units repaired bridges ****\n");
}

CharString Scenario::RandomBridgeDamage(List<Hex>& hexes) {
    const int most = parameters.values.bridgeDamageValue;
    if (most == 0 || RandomUniform(false) >= 0.5) {
        return CharString();
    }
    RandomSource pick;
    Hex chosen;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if (bridges(x, y).strength >= 1 && pick.Pick()) {
                chosen = Hex(x, y);
            }
        }
    }
    if (chosen == Hex()) {
        return CharString();
    }
    BridgeRecord& bridge = bridges(chosen.x, chosen.y);
    const int before = bridge.strength;
    const int damage = std::min(before, static_cast<int>(RandomUniform(false) * most) + 1);
    if (damage <= 0) {
        return CharString();
    }
    if (damage == before) {
        EliminateHex(chosen.x, chosen.y);
    }
    bridge.strength = before - damage;
    RedrawHexes(hexes, Width(), Height()).Add(chosen);
    return "Random bridge damage" + LocationText(chosen.x, chosen.y) +
           CharString(std::string_view(" - " + std::to_string(damage) + " Points\n"));
}

bool Scenario::RecrewedHere(const Hex& hex) const {
    if (HexHasInfantry(hex.x, hex.y)) {
        return true;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, hex.x, hex.y, n) && !stacks(n.x, n.y).IsEmpty() &&
            SideOfHex(n.x, n.y) == side && HexHasInfantry(n.x, n.y)) {
            return true;
        }
    }
    return false;
}

CharString Scenario::RecrewBatteries(List<Hex>& hexes) {
    RedrawHexes redraw(hexes, Width(), Height());
    int checked = 0;
    int recrewed = 0;
    ForEachSideHex(side, [&](const Hex& hex) {
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (!unit.Has(UnitFlag::Uncrewed) || UnitRole::SideOf(unit) != side) {
                continue;
            }
            ++checked;
            if (RecrewedHere(hex)) {
                RecrewBattery(unit);
                ++recrewed;
                redraw.Add(hex);
            }
        }
    });
    return BatteriesParagraph(recrewed, checked);
}
