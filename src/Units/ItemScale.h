#pragma once
// Strengths of old order-of-battle files (version below 2) are stored divided.

inline constexpr int kSupplyScale = 50;
inline constexpr int kManScale = 25; // infantry and cavalry; guns are not scaled

// Multiplies a strength read from a file by its scale. False when the
// strength is negative or the product does not fit an int.
bool ScaleStrength(int& strength, int scale);
