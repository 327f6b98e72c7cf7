#include "src/Rules/Spotted.h"

Spotted::Spotted() = default;

Spotted::~Spotted() = default;
