#include "src/Rules/Retreat.h"

Retreat::Retreat() = default;

Retreat::~Retreat() = default;
