/*
 * Checks the rules and lookup tables of Parameters without going through a whole parameter file.
 * Sections are read from short strings by their own readers, or values are set by hand, and the
 * lookups are then asked for results at and beyond the edges of the tables. Casualties and die
 * rolls take a FixedDraw in place of chance, so that their results can be worked out exactly.
 * Weather numbers and ratio columns count from 1, while echelons, forces and the rows and columns
 * of NumberedRows count from 0.
 */
#include "src/Units/Parameters.h"
#include "src/Units/Leader.h"
#include "src/Units/Ship.h"
#include "src/Units/SupplyType.h"
#include "src/Units/UnitItem.h"
#include "tests/support/FixedDraw.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using testing_support::FixedDraw;

bool ReadWeapons(Parameters& p, const std::string& text) {
    std::istringstream in(text);
    return p.WeaponTable(in);
}

TEST(WeaponTableTest, RangesTakeTheEarlierValueAndFlagsComeAfterTheLetter) {
    Parameters p;
    // After the letter and its flags come pairs of range and value, ended by -1, and the $ ends
    // the section. A value holds until the next pair: b has 2.5 at ranges 1 and 2 and 1.5 at 3.
    // Past its last pair a weapon has 0, not the last value.
    ASSERT_TRUE(ReadWeapons(p, "b+^ 1 2.5 3 1.5 -1\nM 2 1.0 -1 $"));
    EXPECT_EQ(p.WeaponValue('b', 1), 2.5);
    EXPECT_EQ(p.WeaponValue('b', 2), 2.5);
    EXPECT_EQ(p.WeaponValue('b', 3), 1.5);
    EXPECT_EQ(p.WeaponValue('b', 4), 0.0);
    EXPECT_EQ(p.WeaponValue('b', 100), 0.0);
    EXPECT_TRUE(p.CanFireIndirect('b'));
    EXPECT_TRUE(p.CanFireMounted('b'));
    EXPECT_TRUE(p.HasBayonet('b'));
    EXPECT_EQ(p.WeaponValue('M', 1), 0.0) << "ranges before the first pair are 0";
    EXPECT_EQ(p.WeaponValue('M', 2), 1.0);
    // The caller's cache starts at 0 and comes back holding the longest range, 3.
    int cache = 0;
    const WeaponRange range = p.WeaponMaxRange('b', cache);
    EXPECT_EQ(range.longest, 3);
    EXPECT_EQ(range.half, 2);
    EXPECT_EQ(cache, 3);
    int none = 0;
    // A weapon without a record has a longest range of 0.
    EXPECT_EQ(p.WeaponMaxRange('z', none).longest, 0);
}

TEST(WeaponTableTest, OutOfTableQueriesGiveNothing) {
    Parameters p;
    // The minus sign after the letter takes the bayonet away. Range 100 is the last one the table
    // holds, so the record is accepted and 101 is already outside.
    ASSERT_TRUE(ReadWeapons(p, "A- 1 1 100 2 -1 $"));
    EXPECT_EQ(p.WeaponValue('A', 100), 2.0);
    EXPECT_EQ(p.WeaponValue('A', 0), 0.0);
    EXPECT_EQ(p.WeaponValue('A', 101), 0.0);
    EXPECT_EQ(p.WeaponValue('1', 1), 0.0);
    EXPECT_FALSE(p.HasBayonet('A'));
    EXPECT_FALSE(p.HasBayonet('#')) << "a non-letter has no flags";
    EXPECT_TRUE(p.HasBayonet('Q')) << "a weapon without a record keeps its bayonet";
    // A new section starts from the defaults.
    ASSERT_TRUE(ReadWeapons(p, "$"));
    EXPECT_TRUE(p.HasBayonet('A'));
    EXPECT_EQ(p.WeaponValue('A', 1), 0.0);
}

TEST(WeaponTableTest, BadSectionsFail) {
    // A failure may come from a bad range, a bad value or an early end. Under "no end mark" the
    // record itself is complete, so the end of the input does not stand in for the $. In the case
    // with 7, a good record comes first, which shows that later records are checked too.
    const std::pair<const char*, const char*> cases[] = {
        {"range beyond the table", "A 1 1.0 101 0.5 -1 $"},
        {"range 0 would write before the table", "A 0 1.0 -1 $"},
        {"negative range other than the end mark", "A -2 1.0 -1 $"},
        {"record letter that is no letter", "A 1 1 -1 7 1 1 -1 $"},
        {"negative fire value", "A 1 -1.0 -1 $"},
        {"fire value too large", "A 1 5000 -1 $"},
        {"record cut short", "A 1 1.0"},
        {"no end mark", "A 1 1.0 -1"},
        {"value that is no number", "A 1 x -1 $"},
    };
    for (const auto& [fault, text] : cases) {
        Parameters p;
        EXPECT_FALSE(ReadWeapons(p, text)) << fault;
    }
}

TEST(WeatherTest, RecordsReadWhileTheNextIntIsOne) {
    Parameters p;
    // The version has to be set before the section is read, because it decides how many fields a
    // row has.
    p.version = 12;
    // After the leading 1 a row holds year, month, day, hour, minute, chance, visibility, move
    // cost, artillery fire, other fire, attack modifier and flags, and then the name up to the end
    // of the line. The name may contain spaces, and a carriage return at its end is dropped. A
    // leading 0 ends the list.
    std::istringstream in("1 1815 6 18 6 0 100 0 100 100 90 0 0 Fair\n"
                          "1 1815 6 18 14 30 40 8 125 80 60 -20 1 Heavy Rain\r\n"
                          "0\n");
    ASSERT_TRUE(p.ReadWeatherSection(in));
    ASSERT_EQ(p.weather.size(), 2u);
    // Weather 1 is the first record in the vector, since 0 stands for no weather.
    EXPECT_EQ(p.WeatherName(1), "Fair");
    EXPECT_EQ(p.WeatherName(2), "Heavy Rain");
    EXPECT_EQ(p.WeatherFire(1), 90);
    EXPECT_EQ(p.WeatherStart(2), Date(1815, 6, 18, 14, 30));
    EXPECT_EQ(p.WeatherChance(2), 40);
    EXPECT_EQ(p.WeatherVisibility(2), 8);
    EXPECT_EQ(p.WeatherMoveCost(2), 125);
    EXPECT_EQ(p.WeatherArtilleryFire(2), 80);
    EXPECT_EQ(p.WeatherFire(2), 60);
    EXPECT_EQ(p.WeatherAttackMod(2), -20);
    EXPECT_TRUE(p.WeatherHasFlag(2, WeatherRecord::kNoCharges));
    EXPECT_FALSE(p.WeatherHasFlag(1, WeatherRecord::kNoCharges));
}

TEST(WeatherTest, OldFilesHaveNoOtherFireField) {
    Parameters p;
    p.version = 10;
    // One number fewer than in version 12: after artillery fire 80 comes the attack modifier -5 at
    // once. Read with the newer layout, -5 would land in the other fire field, where negative
    // numbers are refused.
    std::istringstream in("1 1815 6 18 6 0 100 0 100 80 -5 0 Mist\n0\n");
    ASSERT_TRUE(p.ReadWeatherSection(in));
    ASSERT_EQ(p.weather.size(), 1u);
    EXPECT_EQ(p.WeatherArtilleryFire(1), 80);
    EXPECT_EQ(p.WeatherFire(1), 100) << "other fire keeps its default";
    EXPECT_EQ(p.WeatherAttackMod(1), -5);
    EXPECT_EQ(p.WeatherName(1), "Mist");
}

TEST(WeatherTest, NoWeatherAndWeatherPastTheListGiveTheirDefaults) {
    Parameters p;
    // The added record keeps its built-in values, which differ from the answers given without a
    // record: visibility and attack modifier are 100 here, not 0.
    p.weather.resize(1);
    // No weather, number 0, has a chance of 100, while a negative number or one past the list has
    // a chance of 0. The percentages fall back to 100 and the attack modifier to 0, so that a
    // missing record changes nothing.
    struct Case {
        int n;
        int chance, visibility, moveCost, artillery, fire, attack;
    } cases[] = {{0, 100, 0, 100, 100, 100, 0},
                 {2, 0, 0, 100, 100, 100, 0},
                 {-1, 0, 0, 100, 100, 100, 0},
                 {1, 0, 100, 100, 100, 100, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(p.WeatherChance(c.n), c.chance) << c.n;
        EXPECT_EQ(p.WeatherVisibility(c.n), c.visibility) << c.n;
        EXPECT_EQ(p.WeatherMoveCost(c.n), c.moveCost) << c.n;
        EXPECT_EQ(p.WeatherArtilleryFire(c.n), c.artillery) << c.n;
        EXPECT_EQ(p.WeatherFire(c.n), c.fire) << c.n;
        EXPECT_EQ(p.WeatherAttackMod(c.n), c.attack) << c.n;
    }
    EXPECT_EQ(p.WeatherStart(5), Date());
    EXPECT_EQ(p.WeatherName(0), "");
    EXPECT_FALSE(p.WeatherHasFlag(0, 1));
}

TEST(WeatherTest, BadRecordsFailTheSection) {
    // The empty text fails as well: a section without records still needs its closing 0.
    for (const char* text : {"1 1815 13 1 0 0 100 0 100 100 100 0 0 Bad month\n0\n",
                             "1 1815 6 18 6 0 100 0 100\n", "", "1 1815 6 18 6 0 x"}) {
        Parameters p;
        p.version = 12;
        std::istringstream in(text);
        EXPECT_FALSE(p.ReadWeatherSection(in)) << text;
    }
}

TEST(WeatherTest, NumbersOutOfBoundFailTheSection) {
    // A negative move cost percentage would turn every step cost negative.
    struct Case {
        const char* fault;
        const char* record;
    } cases[] = {
        {"negative chance", "1 1815 6 18 6 0 -1 0 100 100 100 0 0 W\n0\n"},
        {"negative visibility", "1 1815 6 18 6 0 50 -3 100 100 100 0 0 W\n0\n"},
        {"negative move cost", "1 1815 6 18 6 0 50 0 -100 100 100 0 0 W\n0\n"},
        {"negative artillery fire", "1 1815 6 18 6 0 50 0 100 -1 100 0 0 W\n0\n"},
        {"negative other fire", "1 1815 6 18 6 0 50 0 100 100 -1 0 0 W\n0\n"},
        {"huge attack modifier", "1 1815 6 18 6 0 50 0 100 100 100 -1000001 0 W\n0\n"},
        {"negative flags", "1 1815 6 18 6 0 50 0 100 100 100 0 -1 W\n0\n"},
    };
    for (const auto& c : cases) {
        Parameters p;
        p.version = 12;
        std::istringstream in(c.record);
        EXPECT_FALSE(p.ReadWeatherSection(in)) << c.fault;
    }
    Parameters p;
    p.version = 12;
    std::istringstream in("1 1815 6 18 6 0 0 0 0 0 0 -40 1 Storm\n0\n");
    EXPECT_TRUE(p.ReadWeatherSection(in)) << "zero percentages and a negative modifier are fine";
    EXPECT_EQ(p.WeatherAttackMod(1), -40);
}

// The type code decides which movement rule applies to the unit, so nothing else is set.
std::unique_ptr<UnitItem> UnitOf(char code) {
    auto unit = std::make_unique<UnitItem>(0, 1, nullptr, false);
    unit->SetTypeCode(code);
    return unit;
}

TEST(AllowanceTest, AllowanceByRecordKindAndFlags) {
    Parameters p;
    p.values.infantryAllow = 12;
    p.values.horseAllow = 20;
    p.values.artilleryAllow = 10;
    p.values.wagonAllow = 8;
    p.values.cavalryAllow = 20;
    namespace F = AllowanceFlags;
    Leader leader(0, 1, nullptr, false);
    SupplyType wagons(0, 1, nullptr, false);
    Ship ship(0, 1, nullptr, false);
    // The flags give the state of the record, spent is the movement already used, and half asks
    // for half speed.
    struct Case {
        const char* what;
        const Item* record;
        unsigned flags;
        int spent;
        bool half;
        int expected;
    };
    // The cases below hold plain pointers into these units, so the owners must stay alive until
    // the loop is done.
    auto infantry = UnitOf('I');
    auto artillery = UnitOf('A');
    auto heavy = UnitOf('H');
    auto light = UnitOf('L');
    auto horseGuns = UnitOf('C');
    // Leaders and light cavalry get a fifth on top: 20 + 20 / 5 = 24. Disorder and half speed each
    // turn 12 into 6, but a square stays at 1. Dismounted cavalry moves as infantry, with 12. A
    // charge that has spent 21 of its 20 gets the extra fifth, 24, even with half speed set; at 20
    // spent it is still within its allowance and stays at 20. Disorder halves units but not
    // wagons, which keep their 8.
    const Case cases[] = {
        {"leader: horse and a fifth", &leader, 0, 0, false, 24},
        {"infantry", infantry.get(), 0, 0, false, 12},
        {"infantry in square", infantry.get(), F::kSquare, 0, false, 1},
        {"disordered infantry", infantry.get(), F::kDisordered, 0, false, 6},
        {"disordered square keeps its 1", infantry.get(), F::kSquare | F::kDisordered, 0, false, 1},
        {"infantry at half speed", infantry.get(), 0, 0, true, 6},
        {"foot artillery", artillery.get(), F::kMounted, 0, false, 10},
        {"mounted cavalry", heavy.get(), F::kMounted, 0, false, 20},
        {"mounted light cavalry", light.get(), F::kMounted, 0, false, 24},
        {"dismounted cavalry", heavy.get(), 0, 0, false, 12},
        {"charging past its allowance", heavy.get(), F::kMounted | F::kCharging, 21, true, 24},
        {"charging within its allowance", heavy.get(), F::kMounted | F::kCharging, 20, false, 20},
        {"horse artillery", horseGuns.get(), F::kMounted, 0, false, 20},
        {"supply wagons", &wagons, 0, 0, false, 8},
        {"disordered wagons are no unit", &wagons, F::kDisordered, 0, false, 8},
        {"ship", &ship, 0, 0, false, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.MoveAllowance(*c.record, c.flags, c.spent, c.half), c.expected) << c.what;
    }
    // The temporary unit lives until the end of the full expression, so the reference passed to
    // the call stays valid.
    EXPECT_EQ(p.CavalryAllowance(*UnitOf('K')), 24) << "cossacks count as light cavalry";
}

TEST(CasualtyTest, DrawsLieBetweenTheMultipliersAndExpectedIsTheirMiddle) {
    Parameters p;
    p.values.fireLow = 20;
    p.values.fireHigh = 60;
    p.values.attackLow = 100;
    p.values.attackHigh = 100;
    // A draw of 0 picks the low multiplier and one just under 1 picks the high one.
    FixedDraw lowest(0.0);
    FixedDraw highest(0.999999);
    // The result is the strength times the multiplier over 1000: 1000 x 20 / 1000 = 20. Passing
    // true doubles it, as the 40 below shows.
    EXPECT_EQ(p.FireCasualties(1000, false, lowest), 20);
    EXPECT_EQ(p.FireCasualties(1000, false, highest), 60);
    EXPECT_EQ(p.FireCasualties(1000, true, lowest), 40);
    // 49 x 60 = 2940, and dividing by 1000 drops the rest and leaves 2.
    EXPECT_EQ(p.FireCasualties(49, false, highest), 2) << "n x high / 1000 in integers";
    EXPECT_EQ(p.FireCasualties(0, false, highest), 0);
    // With both multipliers at 100 the draw makes no difference: 500 x 100 / 1000 = 50.
    EXPECT_EQ(p.AttackCasualties(500, false, highest), 50);
    EXPECT_EQ(p.DefenseCasualties(1000, true, lowest), 60) << "defaults 30 and 90";
    // Without a draw argument the result is left to chance, so just its bounds can be checked.
    const int global = p.FireCasualties(1000, false);
    EXPECT_GE(global, 20);
    EXPECT_LE(global, 60);
}

TEST(RatioTableTest, RowsClampToTheTable) {
    Parameters p;
    // Row r passes a : b when a x numerator >= b x denominator: at 1:2, 1:1 and 2:1.
    std::istringstream in("3 2\n2 1  1 10 1 11\n1 1  2 20 2 21\n1 2  3 30 3 31\n");
    // The first line gives rows and columns; each row then has its numerator and denominator,
    // followed by one pair of results for each column.
    ASSERT_TRUE(p.ReadPairTable(in));
    struct Case {
        int a, b, row;
    } cases[] = {{1, 3, 0}, {1, 2, 0}, {2, 3, 0}, {1, 1, 1}, {3, 2, 1},
                 {2, 1, 2}, {9, 1, 2}, {0, 0, 2}, {-1, 1, 0}};
    // The last row that passes is taken. For 3:2, row 1 passes with 3 >= 2 and row 2 fails with 3
    // >= 4, so the row is 1. 1:3 passes none and is clamped to row 0, while 0:0 passes each of
    // them as 0 >= 0 and ends in row 2.
    for (const auto& c : cases) {
        EXPECT_EQ(p.RatioRow(c.a, c.b), c.row) << c.a << ":" << c.b;
    }
    EXPECT_EQ(p.RatioFirst(1, 1, 2), 2);
    // Row 1 and column 2 hold the pair 2 21, the first number of which is checked above.
    EXPECT_EQ(p.RatioSecond(1, 1, 2), 21);
    EXPECT_EQ(p.RatioFirst(1, 1, 3), 0) << "a column past the table";
    FixedDraw lowDie(0.0);   // the die shows 1
    FixedDraw highDie(0.99); // the die shows 2
    // The die has as many sides as the table has columns, and the third argument is added to it.
    // With 5 added, a 1 becomes 6 and is cut to column 2; with -5, a 2 becomes -3 and is raised to
    // column 1.
    EXPECT_EQ(p.RatioResults(2, 1, 0, lowDie), (RatioTable::Pair{3, 30}));
    EXPECT_EQ(p.RatioResults(2, 1, 0, highDie), (RatioTable::Pair{3, 31}));
    EXPECT_EQ(p.RatioResults(2, 1, 5, lowDie), (RatioTable::Pair{3, 31})) << "capped at c";
    EXPECT_EQ(p.RatioResults(2, 1, -5, highDie), (RatioTable::Pair{3, 30})) << "at least 1";
    Parameters empty;
    // A table without rows has nothing to clamp to, so the result is a pair of zeros.
    EXPECT_EQ(empty.RatioResults(1, 1, 0, lowDie), (RatioTable::Pair{0, 0}));
}

TEST(RatioTableTest, BadSizesFail) {
    // The sizes must be at least 1, and 101 rows are too many. In the fourth text the size is
    // fine, but the row ends in the middle of its pair.
    for (const char* text : {"0 2\n", "2 0\n", "101 1\n", "1 1\n1 1 2\n", "x"}) {
        RatioTable table;
        std::istringstream in(text);
        EXPECT_FALSE(table.Read(in)) << text;
    }
}

TEST(NumberedRowsTest, AGivenRowFillsTheRowsSkippedBeforeIt) {
    NumberedRows table;
    // The text has five rows of two columns and numbers its rows from 1. The line for row 2 fills
    // rows 1 and 2, and the line for row 5 fills rows 3 to 5.
    std::istringstream in("5 2\n2 7 8\n5 1 2\n");
    ASSERT_TRUE(Parameters::ReadNumberedRows(in, table));
    const int expected[5][2] = {{7, 8}, {7, 8}, {1, 2}, {1, 2}, {1, 2}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(table.At(r, c), expected[r][c]) << r << "," << c;
        }
    }
    EXPECT_EQ(table.At(5, 0), 0);
    EXPECT_EQ(table.At(0, 2), 0);
}

TEST(NumberedRowsTest, RowNumbersOutsideTheTableFail) {
    // Row numbers must rise and stay between 1 and the row count. Reading goes on until the last
    // row has been given, so a text that stops at row 1 of 3 is incomplete.
    const std::pair<const char*, const char*> cases[] = {
        {"row past the last would write past the table", "3 1\n2 5\n9 6\n"},
        {"row 0", "3 1\n0 5\n3 6\n"},
        {"negative row", "3 1\n-1 5\n3 6\n"},
        {"rows that do not rise", "3 1\n2 5\n2 6\n3 7\n"},
        {"no rows", "0 1\n"},
        {"no columns", "3 0\n3\n"},
        {"too many columns", "1 101\n"},
        {"input ends before the last row", "3 1\n1 5\n"},
    };
    for (const auto& [fault, text] : cases) {
        NumberedRows table;
        std::istringstream in(text);
        EXPECT_FALSE(table.Read(in)) << fault;
    }
}

TEST(ParametersTest, CommandDistancesAndLeaderThresholdsByForce) {
    Parameters p;
    // The echelon comes first and the force second. Command distances have five echelons and
    // leader distances four, and an echelon past the end gives 0.
    EXPECT_EQ(p.CommandDistance(0, 1), 20);
    EXPECT_EQ(p.CommandDistance(4, 5), 5);
    EXPECT_EQ(p.CommandDistance(5, 0), 0) << "no sixth echelon";
    EXPECT_EQ(p.LeaderDistance(3, 2), 10);
    EXPECT_EQ(p.LeaderDistance(4, 2), 0);
    p.commandDistances = NumberedRows(5, 2, 3);
    p.commandDistances.Set(4, 1, 9);
    // The table now has two columns, so force 5 uses column 1. A negative force is not clamped in
    // this way and gives 0.
    EXPECT_EQ(p.CommandDistance(4, 5), 9) << "forces past the last column take it";
    EXPECT_EQ(p.CommandDistance(4, -1), 0);

    p.values.meleeWound = {2, 4, 4, 4, 4, 4};
    p.values.meleeKill = {1, 1, 1, 1, 1, 1};
    p.values.meleeCapture = {3, 3, 3, 3, 3, 3};
    // The thresholds add up, so that one roll can be held against them in turn: wound 2, kill 2 +
    // 1 = 3, capture 3 + 3 = 6. Force 1 has 4 + 1 + 3 = 8.
    EXPECT_EQ(p.MeleeWoundThreshold(0), 2);
    EXPECT_EQ(p.MeleeKillThreshold(0), 3);
    EXPECT_EQ(p.MeleeCaptureThreshold(0), 6);
    EXPECT_EQ(p.MeleeCaptureThreshold(1), 8);
    EXPECT_EQ(p.FireKillThreshold(1), 4) << "defaults 3 and 1";
}

TEST(ParametersTest, ResetEmptiesTheTablesAndRestoresDefaults) {
    Parameters p;
    ASSERT_TRUE(ReadWeapons(p, "A 1 1 -1 $"));
    p.weather.resize(2);
    p.values.maxStacking = 9;
    p.version = 12;
    std::istringstream in("1 1\n1 1 1 1\n");
    ASSERT_TRUE(p.ReadPairTable(in));
    // Everything set above has to go: weapons, weather, ratio table, changed values and the
    // version, which returns to 0. The nation count is taken from the argument.
    p.Reset(3);
    EXPECT_EQ(p.NationCount(), 3);
    EXPECT_EQ(p.WeaponValue('A', 1), 0.0);
    EXPECT_TRUE(p.weather.empty());
    EXPECT_EQ(p.ratioTable.Rows(), 0);
    EXPECT_EQ(p.values.maxStacking, ParameterValues().maxStacking);
    EXPECT_EQ(p.version, 0);
    EXPECT_EQ(Parameters().NationCount(), 1);
    // These defaults are written out as numbers, because a comparison with a new ParameterValues
    // would pass whatever the defaults were.
    EXPECT_EQ(p.values.infantryAllow, 1);
    EXPECT_EQ(p.values.chargeBonus, 4);
    EXPECT_EQ(p.values.fatigueMaximum, 0);
}

} // namespace
