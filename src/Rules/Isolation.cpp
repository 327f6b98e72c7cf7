#include "src/Rules/Isolation.h"

Isolation::Isolation() = default;

Isolation::~Isolation() = default;
