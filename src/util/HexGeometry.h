#pragma once
// Free functions on the hex grid: distance, 60-degree diagonals and arcs, the
// direction toward another hex, and the straight line between hex centres.
//
// Column parity is x % 2 as C++ computes it (-1 for odd negative columns);
// even columns sit half a hex lower than odd ones.
#include "src/Base/Direction.h"
#include "src/Base/Hex.h"

// Centre of hex (x, y) in the unit hex frame (a hex is 1 high, Y grows downwards).
double HexCentreX(int x, int y);
double HexCentreY(int x, int y);

int HexDistance(int x1, int y1, int x2, int y2);
int HexDistance(const Hex& a, const Hex& b);

// Rows covered by the 60-degree line from column c1 across to column c2,
// going up and going down.
int UpperDiagonalRows(int c1, int c2);
int LowerDiagonalRows(int c1, int c2);

// Whether hex 2 lies in the arc from `direction`'s neighbour line clockwise to
// the next one, seen from hex 1; borders and hex 1 itself count. False for a
// direction that is not a hexside.
bool HexInArc(int x1, int y1, Direction direction, int x2, int y2);
bool HexInArc(const Hex& from, Direction direction, const Hex& to);

// The hexside in whose 60-degree sector hex 2 lies, in both outputs; on a
// sector border the two adjoining hexsides; None twice for the same hex.
void DirectionsToward(int x1, int y1, int x2, int y2, Direction& first, Direction& second);
void DirectionsToward(const Hex& from, const Hex& to, Direction& first, Direction& second);

// The line Y = slope * X + intercept through both hex centres. Hexes of one
// column have no such line: callers must not ask (false, outputs untouched).
bool LineThroughHexes(int x1, int y1, int x2, int y2, double& slope, double& intercept);

// Whether the line crosses the given hexside of hex (x, y); false for a
// direction that is not a hexside and for a line parallel to the side.
bool LineCrossesHexside(Direction direction, int x, int y, double slope, double intercept);

// v lies between a and b inclusive, in either order, compared in single precision.
bool IsBetween(double a, double v, double b);
