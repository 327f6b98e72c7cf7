#include "src/Units/AIScript.h"

#include <istream>
#include <ostream>
#include <string>

#include "src/Units/BattleText.h"
#include "src/Units/OrderOfBattle.h"

CharString AIScriptName(int index) {
    return CharString(("A/I Script #" + std::to_string(index)).c_str());
}

namespace {

// The rest of the order's line after its path.
bool ReadOrder(std::istream& in, AIScriptOrder& order) {
    if (!order.date.Read(in) || !order.target.Read(in) || !(in >> order.value)) {
        return false;
    }
    if (order.value < AIScriptOrder::FirstKind || order.value > AIScriptOrder::LastKind) {
        in.setstate(std::ios::failbit);
        return false;
    }
    return true;
}

// A sequence number written after the kind, on the same line; the line's end
// is left for the reader that follows. False on anything else there.
bool AtLineEnd(std::istream& in) {
    while (in.peek() == ' ' || in.peek() == '\t') {
        in.get();
    }
    const int next = in.peek();
    return next == std::char_traits<char>::eof() || next == '\n' || next == '\r';
}

bool ReadKeptSequence(std::istream& in, int& sequence) {
    sequence = 0;
    if (AtLineEnd(in)) {
        return true;
    }
    if (!(in >> sequence) || sequence < 1 || !AtLineEnd(in)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    return true;
}

} // namespace

bool AIScript::Read(std::istream& in, const OrderOfBattle& oob, bool withName, int index) {
    ListClear(orders);
    int count = 0;
    if (!(in >> count) || count < 0) {
        return false;
    }
    CharString text;
    if (withName) {
        if (in.peek() == ' ') {
            in.get();
        }
        text.ReadLine(in, '\n');
        text.StripAllTrailing('\r'); // every one, so a resave keeps the name
        if (in.fail()) {
            // A last script without orders may end the text right after its count.
            if (!in.eof() || count > 0) {
                return false;
            }
            in.clear(std::ios::eofbit);
        }
    } else {
        SkipLine(in);
    }
    name = WithoutRecordMarks(text.View());
    if (name.Length() == 0) {
        name = AIScriptName(index);
    }
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        AIScriptOrder order;
        order.item = ReadItemPath(in, oob);
        if (!in) {
            return false;
        }
        if (order.item == nullptr) {
            SkipLine(in);
            continue;
        }
        int written = 0;
        if (!ReadOrder(in, order) || !ReadKeptSequence(in, written)) {
            return false;
        }
        ++kept;
        order.sequence = written != 0 ? written : kept;
        ListAppend(orders, order);
    }
    return true;
}

void AIScriptText(const AIScript& script, std::ostream& out, const OrderOfBattle& oob) {
    out << ListCount(script.orders) << ' ' << WithoutRecordMarks(script.name.View()) << '\n';
    int position = 0;
    for (const AIScriptOrder& order : script.orders) {
        out << oob.ItemPath(order.item) << ' ';
        order.date.Write(out);
        out << ' ' << order.target.x << ' ' << order.target.y << ' ' << order.value;
        // Orders used up or dropped before this one would renumber it on
        // reading: its number is written when it is not its position.
        if (order.sequence != ++position && order.sequence > 0) {
            out << ' ' << order.sequence;
        }
        out << '\n';
    }
}
