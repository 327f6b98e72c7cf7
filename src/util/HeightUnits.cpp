/*
 * Keeps the height unit in the process state and derives the factor from it on each call.
 */
#include "src/util/HeightUnits.h"

#include "common/addons/lib/ProcessState.h"

HeightUnit CurrentHeightUnit() {
    return GetProcessState().heightUnit;
}

void SetHeightUnit(HeightUnit unit) {
    GetProcessState().heightUnit = unit;
}

double HeightFactor() {
    return CurrentHeightUnit() == HeightUnit::Metres ? 3.28 : 1.0;
}
