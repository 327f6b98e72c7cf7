#include "src/Rules/TripFire.h"

TripFire::TripFire() = default;

TripFire::~TripFire() = default;
