#pragma once
// The unit the scenario parameters give heights in (terrain and man heights):
// one setting for the whole program. Map elevations are in feet, so a height
// is multiplied by the factor before it is compared with them.
enum class HeightUnit { Metres, Feet };

HeightUnit CurrentHeightUnit();
void SetHeightUnit(HeightUnit unit);
// Feet per height unit: 3.28 for metres, 1.0 for feet.
double HeightFactor();
