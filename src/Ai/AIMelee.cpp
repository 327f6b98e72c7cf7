#include "src/Ai/AIMelee.h"

AIMelee::AIMelee() = default;

AIMelee::~AIMelee() = default;
