#include "src/Rules/Melee.h"

Melee::Melee() = default;

Melee::~Melee() = default;
