#include "src/Ai/AIMove.h"

AIMove::AIMove() = default;

AIMove::~AIMove() = default;
