#include "src/Rules/Target.h"

Target::Target() = default;

Target::~Target() = default;
