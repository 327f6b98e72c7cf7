#pragma once
// Writes the engine state as a battle file: the header, the numbered sections
// in their fixed order, the end mark and the A/I-script block. The upper
// layers of the engine append their own tails after it.
#include <iosfwd>

#include "common/addons/lib/List.h"

class Forces;
class UnitState;

class BattleFileWriter {
public:
    BattleFileWriter(const Forces& forces, std::ostream& out);

    // True when the stream took everything.
    bool Write();

private:
    void Header();
    void HeaderValues();
    void Units();
    void Schedules();
    void PerHexWords();
    void Spotting();
    void Works();
    void UnitRecords(int code, const List<UnitState>& units);
    void SupplyAndFortifications();
    void Withdrawals();
    void Scripts();

    const Forces& f_;
    std::ostream& out_;
};
