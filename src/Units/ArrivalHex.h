#pragma once
// An alternative arrival hex of a reinforcement and its chance in percent.
struct ArrivalHex {
    int x = 0;
    int y = 0;
    int percentage = 0;
};
