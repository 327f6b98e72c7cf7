/*
 * Answers false from every unit-level move and test here, without reading an argument or changing
 * the selection, the goal or the list of hexes. A caller takes false as no move made and goes on
 * to its next choice, as the wagon's move does after WithdrawalMove and PathMove; the list then
 * holds no route from them.
 */
#include "src/Ai/AIMove.h"

bool AIMove::PathMove(const Hex&, Hex&, UnitSelection&, int, bool, List<Hex>&) {
    return false;
}

bool AIMove::WithdrawalMove(UnitSelection&, int, bool, List<Hex>&) {
    return false;
}

bool AIMove::LeaderMove(const Hex&, int, List<Hex>&) {
    return false;
}

bool AIMove::LeaderPathMove(const Hex&, int, const Hex&, List<Hex>&) {
    return false;
}

bool AIMove::RoutMove(const Hex&, int, List<Hex>&) {
    return false;
}

bool AIMove::ArtillerySupportMove(const Hex&, int, List<Hex>&) {
    return false;
}

bool AIMove::ArtilleryMoveTest(const Hex&, int, List<Hex>&) {
    return false;
}

bool AIMove::SupplyWagonMove(const Hex&, int, List<Hex>&) {
    return false;
}

bool AIMove::SquareOrExtendedLineTest(const Hex&, List<Hex>&) {
    return false;
}

bool AIMove::FormationChangeTest(const Hex&, List<Hex>&) {
    return false;
}

bool AIMove::UnlimberTest(const Hex&, List<Hex>&) {
    return false;
}

bool AIMove::ArtilleryToBackTest(const Hex&, List<Hex>&) {
    return false;
}

bool AIMove::SkirmishersToFrontTest(const Hex&, List<Hex>&) {
    return false;
}

bool AIMove::LeaderMovesTest(const Hex&, List<Hex>&) {
    return false;
}
