#include "src/Ai/AIFire.h"

AIFire::AIFire() = default;

AIFire::~AIFire() = default;
