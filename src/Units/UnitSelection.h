#pragma once
// The units chosen in one hex: the hex and the 1-based stack positions of at
// most 128 of its units. The shell builds one from the hex information panel
// and every unit command takes one; messages from other machines rebuild
// them, so a count or position from outside is never trusted as it stands.
#include "src/Base/Hex.h"

struct UnitSelection {
    static constexpr int Capacity = 128;

    Hex hex;
    int positions[Capacity] = {};
    int count = 0;

    UnitSelection() = default;
    explicit UnitSelection(const Hex& at) : hex(at) {}

    // The number of usable entries: the count held within 0..Capacity.
    int Size() const {
        if (count < 0) {
            return 0;
        }
        return count > Capacity ? Capacity : count;
    }

    // Appends a position; false (and nothing changes) when the selection is
    // full or the position is below 1.
    bool Add(int position) {
        if (position < 1 || Size() >= Capacity) {
            return false;
        }
        const int at = Size();
        positions[at] = position;
        count = at + 1;
        return true;
    }

    bool Contains(int position) const {
        for (int i = 0; i < Size(); ++i) {
            if (positions[i] == position) {
                return true;
            }
        }
        return false;
    }

    void Clear() { count = 0; }
};
