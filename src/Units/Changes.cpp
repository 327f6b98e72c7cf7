#include "src/Units/Changes.h"

Changes::Changes() = default;

Changes::~Changes() = default;
