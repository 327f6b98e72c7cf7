#include "src/Rules/Column.h"

Column::Column() = default;

Column::~Column() = default;
