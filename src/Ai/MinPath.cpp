#include "src/Ai/MinPath.h"

MinPath::MinPath() = default;

MinPath::~MinPath() = default;
