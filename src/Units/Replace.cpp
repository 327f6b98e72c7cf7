#include "src/Units/Replace.h"

Replace::Replace() = default;

Replace::~Replace() = default;
