#include "src/Rules/Supply.h"

Supply::Supply() = default;

Supply::~Supply() = default;
