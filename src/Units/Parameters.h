#pragma once
// The rules data of a scenario: the weather list, the weapon table, the
// movement allowances, casualty multipliers, command distances and the single
// numbers the rules and the computer opponent read. The engine's Fatigue
// layer owns one, resets it for the battle's number of nations and fills it
// from the scenario's parameter file (ParameterFile.h); the parameter listing
// shows it.
#include "src/Units/NumberedRows.h"
#include "src/Units/ParameterValues.h"
#include "src/Units/RatioTable.h"
#include "src/Units/Weapons.h"
#include "src/Units/WeatherRecord.h"

#include <iosfwd>
#include <vector>

class Item;
class Random;

// Unit flag bits that the allowances look at (the unit state's flag word).
namespace AllowanceFlags {
inline constexpr unsigned kDisordered = 0x1000;
inline constexpr unsigned kSquare = 0x20000;
inline constexpr unsigned kMounted = 0x40000; // column, mounted or limbered
inline constexpr unsigned kCharging = 0x1000000;
} // namespace AllowanceFlags

// A weapon's reach: its longest range with a fire value, and half of that
// plus one.
struct WeaponRange {
    int longest = 0;
    int half = 1;
};

class Parameters {
public:
    static constexpr int kShipAllowance = 6;
    static constexpr int kCommandEchelons = 5; // Army .. Brigade
    static constexpr int kLeaderEchelons = 4;  // Army .. Division

    Parameters();

    // Frees the tables and puts every field back to its default for a
    // battle of `nations` forces.
    void Reset(int nations);
    int NationCount() const { return nationCount_; }

    int version = 0; // of the file read; gates the weather's other-fire field
    ParameterValues values;
    Weapons weapons;
    std::vector<WeatherRecord> weather; // weather n is weather[n - 1]
    RatioTable ratioTable;
    NumberedRows commandDistances; // rows: echelons Army .. Brigade; columns: forces
    NumberedRows leaderDistances;  // rows: superior's echelon Army .. Division

    // A per-force value; force indices outside 0..5 read force 0.
    static int ForceValue(const ForceValues& values, int force);

    // Weapons; a code that is not a letter gives 0 or false.
    double WeaponValue(char code, int range) const { return weapons.Value(code, range); }
    // Searched from range 100 down; `cache` keeps a found longest range for
    // the caller (0 = not yet found or none).
    WeaponRange WeaponMaxRange(char code, int& cache) const;
    bool HasBayonet(char code) const { return weapons.HasBayonet(code); }
    bool CanFireIndirect(char code) const { return weapons.CanFireIndirect(code); }
    bool CanFireMounted(char code) const { return weapons.CanFireMounted(code); }

    // The movement allowance of a unit with the given record, flag word
    // (AllowanceFlags) and movement spent; halved (by the half-speed fraction)
    // when asked, and for a disordered unit with an allowance above 1.
    int MoveAllowance(const Item& record, unsigned flags, int movementSpent, bool halfSpeed) const;
    // Cavalry allowance, a fifth more for light cavalry.
    int CavalryAllowance(const Item& record) const;

    // Casualties of a force of n: a draw between n x low / 1000 and
    // n x high / 1000 of the matching multipliers, or their midpoint when
    // `expected`. Without a generator the global RandomMTW draws.
    int AttackCasualties(int n, bool expected) const;
    int DefenseCasualties(int n, bool expected) const;
    int FireCasualties(int n, bool expected) const;
    int AttackCasualties(int n, bool expected, Random& random) const;
    int DefenseCasualties(int n, bool expected, Random& random) const;
    int FireCasualties(int n, bool expected, Random& random) const;

    // Weather by number n, 1-based; 0 is no weather.
    const WeatherRecord* Weather(int n) const;
    Date WeatherStart(int n) const;
    int WeatherChance(int n) const;        // 100 for 0, 0 past the list
    int WeatherVisibility(int n) const;    // 0 for 0 or past the list
    int WeatherMoveCost(int n) const;      // 100 for 0 or past the list
    int WeatherArtilleryFire(int n) const; // 100 for 0 or past the list
    int WeatherFire(int n) const;          // 100 for 0 or past the list
    int WeatherAttackMod(int n) const;     // 0 for 0 or past the list
    bool WeatherHasFlag(int n, int bits) const;
    CharString WeatherName(int n) const;

    // Ratio table.
    int RatioRow(int a, int b) const { return ratioTable.RatioRow(a, b); }
    // The pair at RatioRow(a, b) and column min(c, max(1, modifier + a die
    // of c)); the die from the global RandomMTW without a generator.
    RatioTable::Pair RatioResults(int a, int b, int modifier) const;
    RatioTable::Pair RatioResults(int a, int b, int modifier, Random& random) const;
    int RatioFirst(int a, int b, int column) const;
    int RatioSecond(int a, int b, int column) const;

    // Command radius of a commander of the given echelon (0 Army .. 4
    // Brigade) and force; leader distance by the superior's echelon (0 Army
    // .. 3 Division). 0 out of range; forces past the table's last column
    // take that column.
    int CommandDistance(int echelon, int force) const;
    int LeaderDistance(int echelon, int force) const;

    // Leader casualty thresholds of a force: a roll up to the threshold gives
    // the outcome (each not below the one before).
    int FireWoundThreshold(int force) const;
    int FireKillThreshold(int force) const;
    int MeleeWoundThreshold(int force) const;
    int MeleeKillThreshold(int force) const;
    int MeleeCaptureThreshold(int force) const;

    // Section readers of the parameter file; each false on a stream failure
    // or a value out of range (see Weapons, RatioTable, NumberedRows).
    bool WeaponTable(std::istream& in) { return weapons.Read(in); }
    // Empties the weather list; then while the next int is 1, one record.
    bool ReadWeatherSection(std::istream& in);
    bool ReadPairTable(std::istream& in) { return ratioTable.Read(in); }
    static bool ReadNumberedRows(std::istream& in, NumberedRows& table) { return table.Read(in); }

private:
    int nationCount_ = 1;
};
