#pragma once
// The picture of one toolbar command, drawn in a 40-unit square.
#include <QPainter>

// False for a command without a picture of its own (nothing is drawn).
bool DrawCommandIcon(QPainter& p, int command);
