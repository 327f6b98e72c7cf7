#include "src/Ai/AIMove.h"

bool AIMove::UnitDecisionChain(const Hex&, int, List<Hex>&) {
    return false;
}

Hex AIMove::AdjustDestination(const Hex&, const Hex& goal, int) const {
    return goal;
}

void AIMove::WidenHex(const Hex&) {}

int AIMove::EngagementRange(const UnitState&) const {
    return 0;
}

int AIMove::ApproachReach(const UnitState&) const {
    return 0;
}

int AIMove::SafeDistance(const UnitState&) const {
    return 0;
}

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

bool AIMove::CavalryStepTest(const Hex&, const Hex&, const UnitSelection&, bool) {
    return false;
}

bool AIMove::FacingTest(const Hex&, Direction) const {
    return true;
}

Direction AIMove::ChooseFacing(const Hex&, Direction) const {
    return Direction(Direction::None);
}

bool AIMove::TurnToFacing(UnitSelection&, Direction, Direction) {
    return false;
}

bool AIMove::FacingChange(const Hex&, int, List<Hex>&) {
    return false;
}

bool AIMove::TurnToFaceEnemy(UnitSelection&, List<Hex>&) {
    return false;
}

bool AIMove::IsThreatenedByCavalry(const Hex&) {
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

Hex AIMove::NearestRelatedHex(const Hex&, const UnitState&, int) {
    return Hex();
}

bool AIMove::RecallSkirmishers(const Hex&, bool, List<Hex>&) {
    return false;
}

bool AIMove::ScreenMove(int, List<Hex>&) {
    return false;
}

bool AIMove::MustHold(const UnitState&, const Hex&) {
    return false;
}

bool AIMove::IsMarching(const AIOrder&) {
    return false;
}
