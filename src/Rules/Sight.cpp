#include "src/Rules/Sight.h"

Sight::Sight() = default;

Sight::~Sight() = default;
