// The melee step of the computer opponent: the walk over the orders, the
// resolution and the orders that follow the units afterwards.
#include "src/Ai/AIMelee.h"

#include "src/Units/UnitRole.h"

AIMelee::AIMelee() = default;

AIMelee::~AIMelee() = default;

CharString AIMelee::NextMelee(Hex& hex) {
    hex = Hex();
    if (!CountAction("AIMelee::NextMelee")) {
        return CharString();
    }
    while (orderBook.current != nullptr) {
        // A success leaves the cursor where it is: the hex's other units may
        // still melee after this one is resolved.
        if (cursor != Hex() && TryFromHex(orderBook.current->value.organisation, true)) {
            hex = meleeHex;
            return meleeMessage;
        }
        if (!NextScanHex()) {
            orderBook.current = orderBook.current->Next();
            StartScan();
        }
    }
    return CharString();
}

CharString AIMelee::ResolveMelee(Hex& hex) {
    hex = meleeHex;
    CharString report;
    if (!Resolve(report)) {
        // Nothing is left declared when the melee cannot be fought.
        Reset();
    }
    const AIHexView view = HexView(hex);
    for (const UnitState& unit : *view.units) {
        if (UnitRole::SideOf(unit) == SideToMove()) {
            orderBook.WidenToHex(unit, hex.x, hex.y);
        }
    }
    UpdateOrdersAroundHex(hex);
    return report;
}

void AIMelee::UpdateOrdersAroundHex(const Hex& hex) {
    if (!HexView(hex).onMap) {
        return;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n)) {
            continue;
        }
        const AIHexView view = HexView(n);
        if (view.side != OtherSide(SideToMove())) {
            continue;
        }
        for (const UnitState& unit : *view.units) {
            orderBook.WidenToHex(unit, n.x, n.y);
        }
    }
}

bool AIMelee::AttackOrdered() const {
    const AIOrder* order = CurrentOrder();
    return order != nullptr && order->IsAttack();
}

bool AIMelee::DefendOrdered() const {
    const AIOrder* order = CurrentOrder();
    return order != nullptr && order->IsDefend();
}

bool AIMelee::ShowsUnitNames() const {
    return !(IsAIRunning(SideToMove()) && IsAIFogOfWar(SideToMove()));
}

bool AIMelee::IsHeldByOtherSide(const Hex& hex) const {
    return HexView(hex).side == OtherSide(SideToMove());
}
