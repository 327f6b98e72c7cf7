#include "src/Rules/Command.h"

Command::Command() = default;

Command::~Command() = default;
