#pragma once
// Who plays each side of a new battle, as the new-battle dialog chooses it:
// the control mode of each side and whether its A/I plays with fog of war.
struct SideControl {
    int modes[2] = {0, 0};
    bool fog[2] = {false, false};
};
