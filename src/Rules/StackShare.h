#pragma once
// What one unit of a stack contributes to the hex's density (percent of a
// full hex) and to its fire (the multiplier; -1 for units that never fire).
struct StackShare {
    int density = 0;
    double multiplier = 0.0;
};
