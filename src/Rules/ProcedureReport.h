#pragma once
// The report forms that the start-of-turn procedures share: the one-line
// paragraph of a procedure that counts the units it checked and changed, and
// the lists of units that follow some of them.
#include "common/addons/lib/CharString.h"

class UnitState;

// What a counting paragraph says was done to the changed units.
namespace ReportVerb {
inline constexpr const char* Disordered = " units disordered out of ";
inline constexpr const char* Undisordered = " units undisordered out of ";
inline constexpr const char* Rallied = " units rallied out of ";
inline constexpr const char* Recovered = " units recovered all fatigue out of ";
inline constexpr const char* Routed = " units routed out of ";
inline constexpr const char* Resupplied = " units resupplied out of ";
} // namespace ReportVerb

// The running counts of one procedure.
class ProcedureTally {
public:
    void Check() { ++checked_; }
    void Change() { ++changed_; }
    // The count after the latest Check: the running n of a unit's die seed.
    int Checked() const { return checked_; }
    int Changed() const { return changed_; }

    // "***** N" + verb + "M units checked *****\n"; "" when nothing was checked.
    CharString Paragraph(const char* verb) const;

private:
    int checked_ = 0;
    int changed_ = 0;
};

// "***** N batteries recrewed out of M units checked *****\n"; "" when none was.
CharString BatteriesParagraph(int recrewed, int checked);

// The lines of a report list, one per unit: its name text, the hex's location
// text and a suffix. A capped list (routed and isolated units) names at most
// eight units and then adds "and others..." once; a headed list of work done
// (breastworks, bridges) indents every line and has no cap.
class UnitReportList {
public:
    static constexpr int MaxNamed = 8;

    static UnitReportList Capped();
    static UnitReportList Indented();

    void Add(const UnitState& unit, int x, int y, const char* suffix = "");
    // Units added, named or not.
    int Count() const { return count_; }
    // The lines; with a heading the heading first. "" when no unit was added.
    CharString Text(const char* heading = nullptr) const;

private:
    UnitReportList(int cap, const char* indent) : cap_(cap), indent_(indent) {}

    int cap_;
    const char* indent_;
    int count_ = 0;
    CharString lines_;
};
