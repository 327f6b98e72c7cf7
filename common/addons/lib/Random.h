#pragma once
// The interface of every random generator: one draw in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};
