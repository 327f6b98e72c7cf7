#include "src/Rules/Rout.h"

Rout::Rout() = default;

Rout::~Rout() = default;
