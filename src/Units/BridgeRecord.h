#pragma once
// A bridge at one hexside of a hex (None when the hex has no bridge) and its strength.
#include "src/Base/Direction.h"

struct BridgeRecord {
    Direction direction = Direction::None;
    int strength = 0;

    friend bool operator==(const BridgeRecord&, const BridgeRecord&) = default;
};
