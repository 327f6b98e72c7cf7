#pragma once
// The order-of-battle file (in "OOBs"): the version line, then every
// top-level record introduced by its nation's word, formations holding their
// children between "Begin" and "End", one record per line:
//
//   2
//   French A Armee de la Vesne
//   	Begin
//   	L 5 4 5 Marshal Aubrec Delvaine
//   	U 620 4 I M 0 0 1er Bataillon
//   	End
#include <iosfwd>
#include <string>

class OrderOfBattle;

// Reads a whole file into an emptied order of battle. True only when every
// record was read whole; a file of a version below 2 has scaled strengths.
// On failure `error` (when given) gets a one-line reason with its line, and
// the caller clears the order of battle.
bool ReadOrderOfBattle(std::istream& in, OrderOfBattle& oob, std::string* error = nullptr);

// Writes the whole-file form (version 2), adding a "Supply Wagon" line for
// each force without a top-level supply record. Always true.
bool WriteOrderOfBattle(std::ostream& out, const OrderOfBattle& oob);
