#pragma once
// Reads a battle file into the engine state: the header with its version
// gates, the map and order of battle it names, the numbered sections in any
// order, and the A/I-script block. Every value that later indexes a table or
// a grid is checked here; anything out of range fails the read.
#include <iosfwd>
#include <string>
#include <unordered_map>

#include "common/addons/lib/List.h"

class Forces;
class Hex;
class Item;
class UnitState;

class BattleFileReader {
public:
    BattleFileReader(Forces& forces, std::istream& in);

    // Reads the whole battle; on failure the engine is left reset and Error()
    // tells why.
    bool Read(bool currentFormat);
    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& reason);
    bool Header();
    bool FileNames();
    bool HeaderValues();
    bool Sections();
    bool Section(int code);
    bool Scripts();
    void MarkDetachmentParents();
    template <typename Visit> void ForEachUnit(Visit visit);

    // The section records, after their code.
    bool UnitLine();
    bool ReinforcementLine();
    bool LostLeaderLine();
    bool ReleaseLine();
    bool ArrivedLine();
    bool HexWordLine();
    bool ObjectiveLine();
    bool SpottedLine();
    bool CasualtiesLine();
    bool BreastworksLine();
    bool BridgeLine();
    bool UnitListLine(int code);
    bool KeptUnitLine();
    bool FortificationLine();
    bool SupplySourceLine();
    bool WithdrawalLine();

    // Reads x and y; false (with the reason set) unless the hex is on the map.
    bool ReadHex(int code, Hex& hex);
    bool OnMap(const Hex& hex) const;
    // A force index of the order of battle, or -1.
    bool IsForceOrNone(int force) const;
    bool SectionFailed(int code, const char* what);

    Forces& f_;
    std::istream& in_;
    int version_ = 0;
    std::string error_;
    // The entry of each record in the kept-unit list, so a later one replaces
    // it without a search.
    std::unordered_map<const Item*, ListNode<UnitState>*> keptUnits_;
};
