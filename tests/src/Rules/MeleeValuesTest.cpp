// The attack and defence values of a melee, worked by hand for one
// attacker in H against one defender in D, the odds levels at their
// thresholds, and the prediction's texts.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitItem.h"
#include "tests/support/MeleeBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// On cavalry this flag means mounted, on infantry a column formation, so the same bit selects
// quite different modifiers in the cases below.
constexpr std::uint32_t Column = UnitFlag::Column;

// One row of a value table. The setup gets a fresh battle and its engine, and must finish its
// changes to rules and parameters before the caller declares the melee, since the values are
// worked out then.
struct ValueCase {
    const char* what;
    int expected;
    // Places the attackers in H and the defender in D.
    std::function<void(MeleeBattle&, FogControl&)> setup;
};

// Facing each other in the open, Coldstream (700) and every attacker below
// can fire, so the defensive-fire penalty is 20 and cancels the base 20.
void Facing(MeleeBattle& m, const char* attacker, std::uint32_t set = 0) {
    m.Defender("3.2");
    m.Attacker(attacker, set);
}

TEST(MeleeValues, AttackValuesByHand) {
    const std::vector<ValueCase> cases = {
        {"line infantry", 600, [](MeleeBattle& m, FogControl&) { Facing(m, "1.2"); }},
        {"rifles without bayonet: a third", 200,
         [](MeleeBattle& m, FogControl&) { Facing(m, "1.3"); }},
        {"dismounted hussars: three quarters", 300,
         [](MeleeBattle& m, FogControl&) {
             Facing(m, "1.4");
             // Clearing the flag dismounts the hussars, and 400 men at three quarters give 300. It
             // is done after placing because Facing returns no reference to the unit.
             m.Unit(m.H, 1).flags &= ~Column;
         }},
        // 400 + 40, and -20 for a mounted unit that cannot fire.
        {"mounted dragoons", 352, [](MeleeBattle& m, FogControl&) { Facing(m, "1.5", Column); }},
        // 400 + 100, less 20 percent.
        {"mounted cuirassiers", 400, [](MeleeBattle& m, FogControl&) { Facing(m, "1.8", Column); }},
        {"mounted light cavalry gains nothing", 320,
         [](MeleeBattle& m, FogControl&) { Facing(m, "1.4", Column); }},
        {"a French column: a quarter more", 750,
         [](MeleeBattle& m, FogControl&) { Facing(m, "1.2", Column); }},
        // 440 x 2, less 20 percent.
        {"a charge", 704,
         [](MeleeBattle& m, FogControl&) {
             Facing(m, "1.5", Column | UnitFlag::Charging);
             // The factor of 2 applies just to a unit that has already spent movement; the next
             // case leaves this at its initial value and stays at 352.
             m.Unit(m.H, 1).value20 = 2;
         }},
        {"a charge before moving is none", 352,
         [](MeleeBattle& m, FogControl&) { Facing(m, "1.5", Column | UnitFlag::Charging); }},
        {"a charge against a square is none", 352,
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2", UnitFlag::Square);
             // The square cancels the doubling but not the dragoons' bonus for being mounted: 440
             // less 20 percent is 352.
             m.Attacker("1.5", Column | UnitFlag::Charging).value20 = 2;
         }},
        {"cossacks charge no formed line", 320,
         [](MeleeBattle& m, FogControl&) {
             Facing(m, "1.9", Column | UnitFlag::Charging);
             m.Unit(m.H, 1).value20 = 2;
         }},
        {"cossacks charge skirmishers", 640,
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2", UnitFlag::Skirmisher);
             // Against skirmishers the doubling applies: 400 x 2 less 20 percent is 640, twice the
             // value against the formed line above.
             m.Attacker("1.9", Column | UnitFlag::Charging).value20 = 2;
         }},
        // 40 for the flank and no defensive fire: 160 percent.
        {"a flank attack", 960,
         [](MeleeBattle& m, FogControl&) {
             // The defender turns its back to H, so it cannot fire: 600 x (100 + 20 + 40) / 100 =
             // 960.
             m.Defender("3.2").facing = Direction::Up;
             m.Attacker("1.2");
         }},
        {"defensive fire of 10", 660,
         [](MeleeBattle& m, FogControl&) {
             // With 400 defenders the fire takes 10 of the base 20, and 600 at 110 percent is 660.
             m.Defender("3.2").strength = 400;
             m.Attacker("1.2");
         }},
        {"no defensive fire", 720,
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2").strength = 200;
             m.Attacker("1.2");
         }},
        // A third at a disadvantage in a building, then half for the Chateau.
        {"into a Chateau", 100,
         [](MeleeBattle& m, FogControl& e) {
             // The fractions multiply: 600 / 3 = 200 for the disadvantage, and 200 / 2 = 100 for
             // the Chateau.
             SetTerrain(e, m.D.x, m.D.y, kChateau);
             Facing(m, "1.2");
         }},
        {"a disordered attacker", 200,
         [](MeleeBattle& m, FogControl&) { Facing(m, "1.2", UnitFlag::Disordered); }},
        // A column keeps its order in the wood: 750 at -32 percent.
        {"melee terrain: the terrain's value", 510,
         [](MeleeBattle& m, FogControl& e) {
             e.rules = OptionalRule::MeleeTerrain;
             // The quarter for the column is added first: 600 x 1.25 = 750, then 750 x 68 / 100 =
             // 510.
             e.parameters.values.terrainModifier[kForest] = -32;
             SetTerrain(e, m.D.x, m.D.y, kForest);
             Facing(m, "1.2", Column);
         }},
        {"weather", 480,
         [](MeleeBattle& m, FogControl& e) {
             WeatherRecord rain;
             rain.attackModifier = -20;
             e.parameters.weather.push_back(rain);
             // The weather number counts from 1, so the size after push_back selects the record
             // just added: 600 less 20 percent is 480.
             e.weather = static_cast<int>(e.parameters.weather.size());
             Facing(m, "1.2");
         }},
        {"quality 2", 480, [](MeleeBattle& m, FogControl&) { Facing(m, "1.7"); }},
        {"quality 6", 720,
         [](MeleeBattle& m, FogControl&) {
             // Quality belongs to the item record and not to the unit on the map, so this affects
             // every unit built on that record. It stays within this case because each case has
             // its own battle.
             static_cast<UnitItem*>(Record(*m.engine, "1.2"))->quality = 6;
             Facing(m, "1.2");
         }},
        {"fatigue level 1", 540,
         [](MeleeBattle& m, FogControl&) {
             Facing(m, "1.2");
             // Level 1 takes 10 percent: 600 becomes 540.
             m.Unit(m.H, 1).value16 = 300;
         }},
        {"fatigue level 2", 480,
         [](MeleeBattle& m, FogControl& e) {
             e.parameters.values.fatigueMaximum = 900;
             Facing(m, "1.2");
             m.Unit(m.H, 1).value16 = 600;
         }},
        {"fatigue at the maximum", 360,
         [](MeleeBattle& m, FogControl& e) {
             // With the maximum at 900, the 600 of the case above is level 2 and costs 20 percent,
             // while reaching 900 itself costs 40 percent: 600 becomes 360.
             e.parameters.values.fatigueMaximum = 900;
             Facing(m, "1.2");
             m.Unit(m.H, 1).value16 = 900;
         }},
        {"a leader in the attack", 720,
         [](MeleeBattle& m, FogControl&) {
             Facing(m, "1.2");
             // The leader adds 20 percent and no men: 600 becomes 720. He is placed second, so the
             // infantry remains unit 1 of H.
             m.Attacker("1.1");
         }},
        // 750, at -10 for the wall and -5 for each of two levels.
        {"uphill behind a wall", 600,
         [](MeleeBattle& m, FogControl& e) {
             e.parameters.values.hexsideModifier[kWall] = -10;
             e.parameters.values.elevationModifier = -5;
             SetHexside(e, m.D.x, m.D.y, Direction::Down, kWall);
             // The last argument raises D by two levels above H. The penalties add up before they
             // are applied: 750 x (100 - 10 - 10) / 100 = 600.
             SetTerrain(e, m.D.x, m.D.y, kClear, 2);
             Facing(m, "1.2", Column);
         }},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new battle for each row, because the setups change shared records, parameters, weather
        // and terrain that would otherwise spoil the rows after them.
        MeleeBattle m;
        c.setup(m, *m.engine);
        ASSERT_EQ(m.Declare(), "");
        EXPECT_EQ(m.engine->CheckDeclaredMelee(), "");
        EXPECT_EQ(m.engine->effectiveAttack, c.expected);
    }
}

// The British do not gain in column; a French line of 600 facing them
// fires back at 10 percent.
TEST_F(MeleeTest, ABritishColumnGainsNothing) {
    engine->side = 1;
    Defender("1.2");
    Attacker("3.2", Column);
    ASSERT_EQ(Declare(), "");
    // 700 x (100 + 20 - 10) / 100 = 770. With a quarter for the column it would be 962. The value
    // is already there after the declaration, without CheckDeclaredMelee.
    EXPECT_EQ(engine->effectiveAttack, 770);
}

TEST(MeleeValues, DefenceValuesByHand) {
    const std::vector<ValueCase> cases = {
        {"quality 5", 700, [](MeleeBattle& m, FogControl&) { m.Defender("3.2"); }},
        {"with a leader", 840,
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2");
             // A leader lifts the defence by 20 percent, as he does the attack: 700 becomes 840.
             m.Defender("3.1");
         }},
        {"disordered", 466,
         [](MeleeBattle& m, FogControl&) { m.Defender("3.2", UnitFlag::Disordered); }},
        {"routed", 233, [](MeleeBattle& m, FogControl&) { m.Defender("3.2", UnitFlag::Routed); }},
        {"routed and isolated", 0,
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2", UnitFlag::Routed | UnitFlag::Isolated);
         }},
        {"isolated", 350,
         [](MeleeBattle& m, FogControl&) { m.Defender("3.2", UnitFlag::Isolated); }},
        {"dismounted light dragoons", 300,
         [](MeleeBattle& m, FogControl&) { m.Defender("3.3").flags &= ~Column; }},
        {"line in a wood", 466,
         [](MeleeBattle& m, FogControl& e) {
             // A line in the wood counts like a disordered unit: two thirds of 700, cut to 466.
             SetTerrain(e, m.D.x, m.D.y, kForest);
             m.Defender("3.2");
         }},
        {"uncrewed guns take no part", 700,
         [](MeleeBattle& m, FogControl& e) {
             // The French units defend here, so the attacking side has to be the other one.
             e.side = 1;
             m.Defender("1.2").strength = 700;
             m.Defender("1.6", UnitFlag::Uncrewed);
         }},
        {"guns defend by the gun", 80,
         [](MeleeBattle& m, FogControl& e) {
             e.side = 1;
             m.Defender("1.6");
         }},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        MeleeBattle m;
        c.setup(m, *m.engine);
        // The defence is worked out as soon as the defending hex is named, so no attackers are
        // needed.
        ASSERT_EQ(m.engine->BeginMeleeResult(m.D, false), "");
        EXPECT_EQ(m.engine->effectiveDefence, c.expected);
    }
}

TEST_F(MeleeTest, OddsLevelsAtTheirThresholds) {
    ParameterValues& values = engine->parameters.values;
    // Equal factors on both sides cancel out, so the level depends on the ratio of the two forces
    // alone.
    values.attackLow = values.defenseLow = 50;
    values.attackHigh = values.defenseHigh = 50;
    struct Case {
        int defence;
        int level;
    };
    // The steps lie at ratios of 1.2, 1.6 and 2, and a ratio exactly on a step keeps the milder
    // level: 200 against 100 is -2, 201 is -3. In the attacker's favour 100 / 84 = 1.19 gives 0
    // and 100 / 83 = 1.205 gives 1.
    const Case cases[] = {{201, -3}, {200, -2}, {161, -2}, {160, -1}, {121, -1}, {120, 0},
                          {84, 0},   {83, 1},   {63, 1},   {62, 2},   {50, 2},   {49, 3}};
    engine->effectiveAttack = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defence);
        engine->effectiveDefence = c.defence;
        EXPECT_EQ(engine->OddsLevel(), c.level);
    }
    // Zero is a separate case, since a ratio to the attacking force cannot be formed.
    engine->effectiveAttack = 0;
    EXPECT_EQ(engine->OddsLevel(), -3) << "no attacking force is the defender's strongest case";
}

TEST_F(MeleeTest, PredictionTextsAndLevels) {
    int odds = 0;
    EXPECT_EQ(engine->Predict(odds), "No defending hex has been specified");
    // -4 lies below the lowest level of a fought melee and marks that there is nothing to predict.
    EXPECT_EQ(odds, -4);
    Defender("3.2");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    // 700 x 120 against 600 x 160: r = 0.875.
    EXPECT_EQ(engine->Predict(odds), "No prediction\n\n"
                                     "Effective attacking force of 600 (actual 600)\n"
                                     "Effective defending force of 700 (actual 700)\n");
    EXPECT_EQ(odds, 0);
    Attacker("1.3");
    UnitSelection second(H);
    // Positions count from 1, and just the newcomer is selected because the first unit is already
    // declared. The first unit's value is worked out again all the same.
    second.Add(2);
    ASSERT_EQ(engine->AddAttackersResult(H, second), "");
    // Both now meet 10 percent of defensive fire: 660 and 220.
    EXPECT_EQ(engine->Predict(odds), "Advantage attacker\n\n"
                                     "Effective attacking force of 880 (actual 1200)\n"
                                     "Effective defending force of 700 (actual 700)\n");
    // 700 x 120 against 880 x 160 gives r = 0.597. Its inverse, 1.68, lies between 1.6 and 2,
    // hence level 2.
    EXPECT_EQ(odds, 2);
    engine->fog = true;
    // Under fog of war the two hexes in contact have spotted each other.
    engine->spotted[0](D.x, D.y) = 1;
    engine->spotted[1](H.x, H.y) = 1;
    // Under fog the text stops at the verdict and leaves out the strengths, even for spotted
    // hexes, but the odds value is unchanged.
    EXPECT_EQ(engine->Predict(odds), "Advantage attacker");
    EXPECT_EQ(odds, 2);
}

TEST_F(MeleeTest, PredictionWithoutDice) {
    int odds = 0;
    Defender("3.1");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    EXPECT_EQ(engine->Predict(odds), "Automatic victory");
    EXPECT_EQ(odds, 4);
    const Hex bridge(5, 3);
    const Hex below(5, 4);
    SetBridge(*engine, bridge.x, bridge.y, Direction::Down, 50);
    Put("1.3", below, Direction::Up);
    // Beginning at another hex replaces the melee declared against D, so the prediction that
    // follows concerns the bridge alone.
    ASSERT_EQ(engine->BeginMeleeResult(bridge, false), "");
    UnitSelection selection = All(below);
    ASSERT_EQ(engine->AddAttackersResult(below, selection), "");
    EXPECT_EQ(engine->Predict(odds), "Bridge Melee initiated");
    EXPECT_EQ(odds, 4);
}

} // namespace
