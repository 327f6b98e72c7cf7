#include "src/Rules/Count.h"

Count::Count() = default;

Count::~Count() = default;
