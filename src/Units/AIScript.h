#pragma once
// A named list of A/I orders that a scenario offers; one is chosen per battle.
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Units/AIScriptOrder.h"

class OrderOfBattle;

struct AIScript {
    List<AIScriptOrder> orders;
    CharString name;

    // Reads one script of the battle file: the order count, the name when the
    // file carries names, then one order per line. An order whose path names
    // no record is dropped; an empty name becomes AIScriptName(index). An
    // order takes the sequence number written at its line's end, else its
    // position among the orders kept.
    bool Read(std::istream& in, const OrderOfBattle& oob, bool withName, int index);
};

// The default name of the script with the 0-based index: "A/I Script #<index>".
CharString AIScriptName(int index);

// The order count, a blank and the name; then path, date, x, y and kind of
// each order, one per line, with its sequence number when that is not its
// position in the list.
void AIScriptText(const AIScript& script, std::ostream& out, const OrderOfBattle& oob);
