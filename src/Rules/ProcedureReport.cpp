/*
 * Builds the text that start-of-turn procedures report. A tally or a pair of counts becomes a
 * one-line paragraph, while a unit list collects its lines as units are added and joins them to a
 * heading when asked for its text. Nothing to report gives an empty string.
 */
#include "src/Rules/ProcedureReport.h"

#include <climits>
#include <string>

#include "src/Base/Hex.h"
#include "src/Units/UnitState.h"

namespace {

CharString Number(int n) {
    return CharString(std::to_string(n));
}

} // namespace

CharString ProcedureTally::Paragraph(const char* verb) const {
    if (checked_ == 0) {
        return CharString();
    }
    CharString text = "***** ";
    text += Number(changed_);
    text += verb;
    text += Number(checked_);
    text += " units checked *****\n";
    return text;
}

CharString BatteriesParagraph(int recrewed, int checked) {
    // Silent when nothing was recrewed, even if units were checked; ProcedureTally::Paragraph
    // still prints a count of 0 in that case.
    if (recrewed <= 0) {
        return CharString();
    }
    CharString text = "***** ";
    text += Number(recrewed);
    text += " batteries recrewed out of ";
    text += Number(checked);
    text += " units checked *****\n";
    return text;
}

UnitReportList UnitReportList::Capped() {
    return UnitReportList(MaxNamed, "");
}

UnitReportList UnitReportList::Indented() {
    return UnitReportList(INT_MAX, "    ");
}

void UnitReportList::Add(const UnitState& unit, int x, int y, const char* suffix) {
    ++count_;
    if (count_ <= cap_) {
        lines_ += indent_;
        lines_ += CommanderName(unit);
        lines_ += LocationText(x, y);
        lines_ += suffix;
        lines_ += "\n";
    } else if (count_ - 1 == cap_) {
        // With a cap of 8 this runs for the ninth unit alone. Subtracting from count_ avoids the
        // overflow that cap_ + 1 would cause with INT_MAX.
        lines_ += "and others...\n";
    }
}

CharString UnitReportList::Text(const char* heading) const {
    if (count_ == 0) {
        return CharString();
    }
    CharString text = heading != nullptr ? CharString(heading) : CharString();
    text += lines_;
    return text;
}
