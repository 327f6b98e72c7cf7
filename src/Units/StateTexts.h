#pragma once
// The engine texts that the game-action messages carry between machines: the
// whole state of one hex, the lost-leader list and the side totals.
#include <iosfwd>

class Forces;
class Hex;

class StateTexts {
public:
    // Unit count and units, both spotted levels, objective owner, hex word,
    // casualties per force, breastworks, bridge direction and strength.
    static void WriteHexState(const Forces& f, std::ostream& out, const Hex& hex);
    // Replaces the hex's stack and stores each further value that reads and
    // lies in range; the spotted levels only with `applySpotting`. False when
    // the hex is off the map or the record is cut short or out of range.
    static bool ReadHexState(Forces& f, const Hex& hex, std::istream& in, bool applySpotting);

    static void WriteLostLeaders(const Forces& f, std::ostream& out);
    // Replaces the list, up to the first record that fails.
    static bool ReadLostLeaders(Forces& f, std::istream& in);

    // Ammunition of each force, then the eight loss counters.
    static void WriteSideTotals(const Forces& f, std::ostream& out);
    // Replaces them when the whole text reads.
    static bool ReadSideTotals(Forces& f, std::istream& in);

private:
    static bool ReadHexFields(Forces& f, const Hex& hex, std::istream& in, bool applySpotting);
};
