#pragma once
// The objective of one hex: points for taking it (> 0), an exit hex (< 0) or
// none (0), the force holding it (-1 none) and a flag byte.
struct ObjectiveRecord {
    int value = 0;
    int owner = -1;
    unsigned char flag = 0;

    friend bool operator==(const ObjectiveRecord&, const ObjectiveRecord&) = default;
};
