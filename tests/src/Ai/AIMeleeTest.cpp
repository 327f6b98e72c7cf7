// The computer opponent's melee step on small battles built in code: what it
// declares, what it refuses (leaving no attacker marked), the messages, the
// directions a unit tries and the values it weighs.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "tests/support/MeleeBattle.h"
#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"

using namespace testing_support;

namespace {

// The melee battle with the French brigade's order and the checks of a step.
class MeleeStep : public MeleeBattle {
public:
    // The French brigade's order, over the whole map, made the current one.
    AIOrder& Order(int kind = AIOrder::kAttack) {
        // With no argument the order is an attack. The two Include calls name opposite corners,
        // which is enough for the area to cover the whole map.
        AIOrder order;
        order.organisation = Record(*engine, "1");
        order.kind = kind;
        order.area.Include(0, 0);
        order.area.Include(engine->Width() - 1, engine->Height() - 1);
        // Dropping side 0's orders first lets a test call this repeatedly, as the charge risk
        // table does, and still have a single French order in the book. Side 1 is left alone, so a
        // British order added earlier survives.
        engine->orderBook.ClearSide(0);
        engine->orderBook.current = engine->orderBook.Append(0, order);
        engine->StartScan();
        // The reference is to the book's own copy, not to the local order, so a caller can still
        // change the order in force. One that narrows the area must call StartScan again, because
        // the scan above began with the whole map.
        return engine->orderBook.current->value;
    }

    // Every declared-melee mark on the map.
    int Marks() const {
        // Counts units of both sides on the whole map, so a mark left on an unexpected unit shows
        // up as well.
        int marks = 0;
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                for (const UnitState& unit : engine->stacks(x, y)) {
                    marks += unit.Has(UnitFlag::DeclaredMelee) ? 1 : 0;
                }
            }
        }
        return marks;
    }

    // Turns the engine's string type into a std::string that tests can compare and search. The hex
    // is an out parameter and keeps its default value when nothing is declared.
    std::string Next(Hex& hex) { return engine->NextMelee(hex).c_str(); }

    // The case's battle stepped once: its message, or nothing declared.
    template <class Case> void Check(const Case& c) {
        // The units are placed before Order, so the scan starts on the finished position.
        c.setup(*this, *engine);
        Order(c.kind);
        Hex hex;
        EXPECT_EQ(Next(hex), c.message);
        // A refusal must leave no trace: no mark, no defending hex in the engine and no hex handed
        // back.
        if (*c.message == '\0') {
            EXPECT_EQ(Marks(), 0);
            EXPECT_EQ(engine->defendingHex, Hex());
            EXPECT_EQ(hex, Hex());
        } else {
            // Each case that expects a declaration has its defenders in D, so one fixed target
            // serves the whole table.
            EXPECT_EQ(hex, D);
            EXPECT_EQ(engine->defendingHex, D);
            // Each attacker named is marked, and no other unit.
            const std::string message = c.message;
            // Attackers are listed one to a line, indented by four spaces, while the line "against
            // defenders" has no indent. "Melee attack by\n    1er Ligne\nagainst defenders at (3,
            // 3)" therefore counts 1. Under fog the names are left out and this count would be 0
            // despite a mark, so this check suits battles without fog.
            int named = 0;
            for (std::size_t at = message.find("\n    "); at != std::string::npos;
                 at = message.find("\n    ", at + 1)) {
                ++named;
            }
            EXPECT_EQ(Marks(), named);
        }
    }
};

// The battle helpers live in a class that is not a gtest fixture, so a test can use its own battle
// directly or create fresh MeleeStep objects inside a loop.
class AIMeleeTest : public ::testing::Test, public MeleeStep {};

// Follows one melee through both calls. NextMelee marks the attacker and leaves the defending hex
// in the engine; ResolveMelee takes no target, reports the hex it fought over and clears the mark.
TEST_F(AIMeleeTest, AnUndefendedHexIsMeleedAndResolved) {
    Put("4", D, Direction::Down);
    Attacker("1.2");
    Order();
    Hex hex;
    EXPECT_EQ(Next(hex), "Melee attack by\n    1er Ligne\nagainst defenders at (3, 3)");
    EXPECT_EQ(hex, D);
    EXPECT_EQ(Marks(), 1);
    Hex resolved;
    const std::string report = engine->ResolveMelee(resolved).c_str();
    EXPECT_EQ(resolved, D);
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(Marks(), 0);
    Hex at;
    // The attacker may have left its hex in the melee, so it is looked up by its record. Positions
    // count from 1, and the assertion stops the test before Unit is called with a position that
    // was not found.
    const int position = engine->FindUnitOfItem(Record(*engine, "1.2"), false, at);
    ASSERT_GT(position, 0);
    EXPECT_TRUE(Unit(at, position).Has(UnitFlag::Meleed)) << report;
}

// The declaration itself goes ahead under fog. Compared with the usual message, the indented line
// naming 1er Ligne is missing while the location stays.
TEST_F(AIMeleeTest, AFoggedSideNamesNoUnits) {
    Put("4", D, Direction::Down);
    Attacker("1.2");
    Order();
    engine->controlModes[0] = Control::kAutomatic;
    engine->fog = true;
    // The A/I's own fog hides nothing it has spotted.
    engine->spotted[0](D.x, D.y) = Unknown::Spotted;
    Hex hex;
    EXPECT_EQ(Next(hex), "Melee attack by\nagainst defenders at (3, 3)");
}

TEST_F(AIMeleeTest, WithoutOrdersOrPastTheCapNothingIsDeclared) {
    // Created before the engine does anything, since the error log read at the end lies under this
    // home.
    TestHome home;
    Put("4", D, Direction::Down);
    Attacker("1.2");
    Hex hex;
    // No order has been given yet, so there is nothing to scan for, although a train stands
    // undefended in front of the line.
    EXPECT_EQ(Next(hex), "");
    // That walk was the phase's one action.
    Order();
    // With the cap at 1 and one action already used, both calls below are refused even though
    // there is now an order and an easy target.
    engine->actionCap = 1;
    EXPECT_EQ(Next(hex), "");
    EXPECT_EQ(Next(hex), "");
    EXPECT_EQ(Marks(), 0);
    const std::string errors = home.Read("Logs/error.log");
    EXPECT_NE(errors.find("A/I action cap of 1 reached"), std::string::npos) << errors;
    // The first and last places of the text agree only if it occurs once, so two refused calls
    // must have logged a single message.
    EXPECT_EQ(errors.find("A/I action cap"), errors.rfind("A/I action cap"));
}

// The setup gets the battle and its engine as arguments instead of capturing them, so a table
// entry can run on a battle that does not exist yet when the table is built.
struct DeclareCase {
    const char* text;
    int kind;
    std::function<void(MeleeStep&, FogControl&)> setup;
    const char* message; // "" when nothing may be declared
};

// Cavalry needs the Column bit to count as mounted, so a charging unit carries both.
constexpr std::uint32_t Charging = UnitFlag::Column | UnitFlag::Charging;
const char* const kLineAttack = "Melee attack by\n    1er Ligne\nagainst defenders at (3, 3)";

// Mounted hussars charging toward D from (4, 3), with far more movement spent
// than their allowance: the charge's risk is certain.
void RiskyHussars(MeleeStep& t, FogControl& e) {
    UnitState& hussars = t.Put("1.4", Hex(4, 3), Direction::UpLeft, Charging);
    // The charge risk table adds 15 for each point above the allowance, so 10 points bring 150
    // before quality and the order are counted.
    hussars.value20 = e.parameters.CavalryAllowance(*hussars.item) + 10;
}

TEST_F(AIMeleeTest, WhatIsDeclaredAndWhatIsRefused) {
    const std::vector<DeclareCase> cases = {
        {"an undefended hex", AIOrder::kNoOrder,
         [](MeleeStep& t, FogControl&) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
         },
         kLineAttack},
        {"strong defenders", AIOrder::kAttack,
         [](MeleeStep& t, FogControl&) {
             // Two units share D here. Under the same order, a later case has the line go at 3.2
             // when it stands there without 5.1.
             t.Defender("3.2");
             t.Defender("5.1");
             t.Attacker("1.2");
         },
         ""},
        {"a charge at odds of -1", AIOrder::kAttack,
         [](MeleeStep& t, FogControl&) {
             // This case and the next use the same hussars, flags and order and differ just in the
             // defender, so together they fix the limit: -1 is accepted and -2 refused.
             t.Defender("5.1");
             t.Attacker("1.4", Charging);
         },
         "Charge attack by\n    2e Hussards\nagainst defenders at (3, 3)"},
        {"a charge at odds of -2", AIOrder::kAttack,
         [](MeleeStep& t, FogControl&) {
             t.Defender("3.2");
             t.Attacker("1.4", Charging);
         },
         ""},
        {"attackers that have meleed", AIOrder::kAttack,
         [](MeleeStep& t, FogControl&) {
             // Supply adds nothing to a hex's defence, so strength cannot explain this refusal.
             // What differs from an attack that goes in is the Meleed flag.
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2", UnitFlag::Meleed);
         },
         ""},
        {"a risky charge alone", AIOrder::kAttack,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             RiskyHussars(t, e);
         },
         ""},
        {"a risky charge beside a line", AIOrder::kAttack,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
             // The hussars could reach D too, but the message names the line alone. Check then
             // requires exactly one mark, so the hussars must be left unmarked.
             RiskyHussars(t, e);
         },
         kLineAttack},
        {"a fort hexside without an attack order", AIOrder::kDefend,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
             // The fort is on the side of H that faces D. The next case changes nothing but the
             // order, which shows that an attack order lifts this refusal.
             SetHexside(e, t.H.x, t.H.y, Direction::Up, kFort);
         },
         ""},
        {"a fort hexside under an attack order", AIOrder::kAttack,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
             SetHexside(e, t.H.x, t.H.y, Direction::Up, kFort);
         },
         kLineAttack},
        {"breastworks toward the enemy", AIOrder::kAttackExtreme,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
             // Unlike the fort, breastworks on the side toward the enemy hold the unit back even
             // under the extreme attack order.
             SetBreastworks(e, t.H.x, t.H.y, DirectionSet(Direction::Up));
         },
         ""},
        {"a lone hex with a friend beside it", AIOrder::kNoOrder,
         [](MeleeStep& t, FogControl&) {
             // The same three units stand in the next case, where an attack order sends the line
             // in; without an order it stays.
             t.Defender("3.2");
             t.Attacker("1.2");
             t.Put("1.3", Hex(3, 5), Direction::Up);
         },
         ""},
        {"a lone hex with a friend beside it, attacking", AIOrder::kAttack,
         [](MeleeStep& t, FogControl&) {
             t.Defender("3.2");
             t.Attacker("1.2");
             t.Put("1.3", Hex(3, 5), Direction::Up);
         },
         kLineAttack},
        {"out of a chateau", AIOrder::kDefend,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
             SetTerrain(e, t.H.x, t.H.y, kChateau);
         },
         ""},
        {"off an objective without cavalry", AIOrder::kNoOrder,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
             // The objective is the hex the line would leave, not the one it would strike. The
             // next case has the same value there and attacks anyway.
             e.objectives(t.H.x, t.H.y).value = 10;
         },
         ""},
        {"off an objective, attacking", AIOrder::kAttack,
         [](MeleeStep& t, FogControl& e) {
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.2");
             e.objectives(t.H.x, t.H.y).value = 10;
         },
         kLineAttack},
        {"only skirmishers without an attack order", AIOrder::kDefend,
         [](MeleeStep& t, FogControl&) {
             // The target is as weak as in the cases above. Skirmishers do strike a train under an
             // attack order in the direction test below, so the order matters here.
             t.Put("4", t.D, Direction::Down);
             t.Attacker("1.3", UnitFlag::Skirmisher);
         },
         ""},
    };
    for (const DeclareCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new battle for each case keeps marks, orders and used actions from leaking into the
        // next one. The fixture's own battle is not touched.
        MeleeStep fresh;
        fresh.Check(c);
    }
}

TEST_F(AIMeleeTest, AUnitFacingUpTriesUpAndUpRightOnly) {
    // A small skirmisher detachment may strike any neighbour; the A/I still
    // tries only the two hexsides of its front.
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        SCOPED_TRACE(HexDirectionName(d));
        MeleeStep step;
        Hex train;
        // The neighbour must be on the map, or the train would have no hex and an empty message
        // would prove nothing.
        ASSERT_TRUE(step.engine->Neighbour(d, step.H.x, step.H.y, train));
        step.Put("4", train, Direction::Down);
        step.Attacker("1.3", UnitFlag::Skirmisher).strength = 100;
        step.Order(AIOrder::kAttack);
        Hex hex;
        const bool front = d == Direction(Direction::Up) || d == Direction(Direction::UpRight);
        // The target moves with each pass, so the location is built from the train's hex.
        // LocationText brings its own " at ", which is why none is written before it.
        EXPECT_EQ(step.Next(hex), front ? "Melee attack by\n    2e Leger\nagainst defenders" +
                                              std::string(LocationText(train.x, train.y).c_str())
                                        : "");
        EXPECT_EQ(hex, front ? train : Hex());
        EXPECT_EQ(step.Marks(), front ? 1 : 0);
    }
}

TEST_F(AIMeleeTest, TheUnitsOfAHexShareTheDirectionsTried) {
    // Two units face the strong defenders of D; the charging hussars beside
    // D roll their risk once for each time D is weighed.
    Defender("3.2");
    Defender("5.1");
    Defender("3.3");
    // Small enough that the hussars may join them.
    Attacker("1.2").strength = 300;
    Attacker("1.3").strength = 300;
    UnitState& hussars = Put("1.4", Hex(2, 3), Direction::UpRight, Charging);
    // One point above the allowance, unlike the ten of RiskyHussars. The test counts the random
    // numbers drawn and does not look at how the roll came out.
    hussars.value20 = engine->parameters.CavalryAllowance(*hussars.item) + 1;
    AIOrder& order = Order(AIOrder::kAttack);
    // Narrowed to H so that the hussars' own hex is not scanned as an attacking hex, which could
    // weigh D again and upset the count.
    order.area.MakeEmpty();
    order.area.Include(H.x, H.y);
    engine->StartScan();
    // Gives the number that follows a certain count of draws from seed 99. It reseeds the shared
    // generator, so it must not be called between the step and the reading of its next number.
    auto drawAfter = [](int draws) {
        SetRandomSeed(99, false);
        for (int i = 0; i < draws; ++i) {
            RandomUniform(false);
        }
        return RandomUniform(false);
    };
    // If these two numbers were equal, the test could not tell one weighing of D from two.
    ASSERT_NE(drawAfter(1), drawAfter(2));
    // The assertion above used the generator, so it is seeded again just before the step.
    SetRandomSeed(99, false);
    Hex hex;
    EXPECT_EQ(Next(hex), "");
    // Read before drawAfter reseeds. One roll in the step leaves the generator at drawAfter(1); a
    // roll for each of the two units in H would leave it at drawAfter(2).
    const double next = RandomUniform(false);
    EXPECT_EQ(next, drawAfter(1)) << "D weighed once";
    EXPECT_EQ(Marks(), 0);
}

TEST_F(AIMeleeTest, ResolvingWidensTheOrdersAroundTheHex) {
    Put("4", D, Direction::Down);
    Attacker("1.2");
    // British around D: an order without an area yet, and its commander.
    AIOrder british;
    british.organisation = Record(*engine, "3");
    engine->orderBook.Append(1, british);
    Put("3.1", Hex(2, 2), Direction::Down);
    Put("3.2", Hex(4, 2), Direction::Down);
    Put("3.3", Hex(8 - 1, 7), Direction::Down); // far away: left alone
    AIOrder& french = Order(AIOrder::kAttack);
    // The French area starts as H alone, so if it contains D afterwards, the resolution must have
    // added it.
    french.area.MakeEmpty();
    french.area.Include(H.x, H.y);
    engine->StartScan();
    Hex hex;
    ASSERT_NE(Next(hex), "");
    Hex resolved;
    const std::string report = engine->ResolveMelee(resolved).c_str();
    EXPECT_EQ(resolved, D);
    const AIOrder& after = engine->orderBook.Find(Record(*engine, "1"))->value;
    // The dice decide who holds D, so the French area is checked only if they took it. Count comes
    // first because Unit(D, 1) needs a unit to read. The British checks below must hold whoever
    // wins.
    if (Count(D) > 0 && UnitRole::SideOf(Unit(D, 1)) == 0) {
        EXPECT_TRUE(after.area.Contains(D.x, D.y)) << report;
    }
    const AIOrder& theirs = engine->orderBook.Find(Record(*engine, "3"))->value;
    EXPECT_TRUE(theirs.area.Contains(2, 2));
    EXPECT_TRUE(theirs.area.Contains(4, 2));
    EXPECT_FALSE(theirs.area.Contains(7, 7));
    // The leader 3.1 stands there; the order had no commander hex set before.
    EXPECT_EQ(theirs.commanderHex, Hex(2, 2));
    EXPECT_EQ(Marks(), 0);
}

// The excess is what is added to the cavalry allowance to give value20, and the fatigue points go
// into value16.
struct ChargeRiskCase {
    int excess;
    int quality;
    int fatiguePoints;
    int kind;
    int risk;
};

TEST_F(AIMeleeTest, ChargeRiskTable) {
    UnitState& hussars = Attacker("1.4", UnitFlag::Column | UnitFlag::Charging);
    const int allowance = engine->parameters.CavalryAllowance(*hussars.item);
    const int quality = hussars.item->Quality();
    // The expected sums add 15 for each point of excess, 5 times the quality and 30 in each row.
    // Fatigue of 450 adds 10 and of 700 adds 20; both defend orders add 25. One point of excess
    // with fatigue 700 while defending gives 15 + 20 + 30 + 25 = 90, plus 5 times the quality.
    const std::vector<ChargeRiskCase> cases = {
        {0, quality, 0, AIOrder::kAttack, 5 * quality + 30},
        {2, quality, 0, AIOrder::kAttack, 30 + 5 * quality + 30},
        {1, quality, 450, AIOrder::kNoOrder, 15 + 5 * quality + 10 + 30},
        {1, quality, 700, AIOrder::kDefend, 15 + 5 * quality + 20 + 30 + 25},
        {3, quality, 0, AIOrder::kDefendExtreme, 45 + 5 * quality + 30 + 25},
    };
    for (const ChargeRiskCase& c : cases) {
        Order(c.kind);
        hussars.value20 = allowance + c.excess;
        hussars.value16 = c.fatiguePoints;
        EXPECT_EQ(engine->ChargeRisk(hussars), c.risk) << c.excess << " " << c.fatiguePoints;
    }
}

TEST_F(AIMeleeTest, DefenderStrengthCountsMenAndCrewedGuns) {
    Defender("3.2");                       // 700
    Defender("3.3", UnitFlag::Disordered); // 400 -> 266
    Defender("3.1");                       // a leader adds nothing
    Defender("4");                         // nor does supply
    // The disordered unit counts for two thirds, rounded down: 400 x 2 / 3 = 266, and 966 in all.
    EXPECT_EQ(engine->DefenderStrength(D), 700 + 266);
    const Hex battery(5, 5);
    UnitState& guns = Put("1.6", battery, Direction::Down); // 8 guns
    Put("1.2", battery, Direction::Down);
    EXPECT_EQ(engine->DefenderStrength(battery), 8 * engine->parameters.values.menPerGun + 600);
    // Without a crew the guns count for nothing, while the 600 infantry beside them still do.
    guns.flags |= UnitFlag::Uncrewed;
    EXPECT_EQ(engine->DefenderStrength(battery), 600);
    // Hexes off the map, below zero or past the edge, give 0, so a caller need not test the hex
    // first.
    EXPECT_EQ(engine->DefenderStrength(Hex(-1, -1)), 0);
    EXPECT_EQ(engine->DefenderStrength(Hex(99, 2)), 0);
}

} // namespace

namespace {

// The British move; the French around them are the enemy.
class AIMeleeBritishTest : public AIMeleeTest {
protected:
    // The base class has already built the battle, so this just hands the move to side 1 and
    // removes any French orders.
    AIMeleeBritishTest() {
        engine->side = 1;
        engine->orderBook.ClearSide(0);
    }

    // Unlike Order, this does not clear its side first, so a loop must call ClearSide(1) itself.
    // The area is the attacking hex alone.
    AIOrder& BritishOrder(int kind) {
        AIOrder order;
        order.organisation = Record(*engine, "3");
        order.kind = kind;
        order.area.Include(H.x, H.y);
        engine->orderBook.current = engine->orderBook.Append(1, order);
        engine->StartScan();
        return engine->orderBook.current->value;
    }

    Hex Toward(Direction d) const {
        Hex n;
        // ASSERT macros return without a value and so cannot be used in a function that returns a
        // Hex; EXPECT reports the failure and carries on.
        EXPECT_TRUE(engine->Neighbour(d, H.x, H.y, n));
        return n;
    }
};

struct DirectionCase {
    const char* text;
    const char* front;  // what stands in the hex in front ("" nothing)
    const char* right;  // in the next hex clockwise
    const char* behind; // below the attacking hex, for the formed distance
    bool mounted;
    int primary;
    int secondary;
};

TEST_F(AIMeleeBritishTest, ADirectionPairFollowsTheFacing) {
    constexpr int Up = Direction::Up;
    constexpr int UpRight = Direction::UpRight;
    constexpr int None = Direction::None;
    // Guns draw the unit and a train puts it off: guns to the right swap the usual pair, and a
    // train in front moves Up to second place. With formed enemies close, unmounted attackers drop
    // the train's direction altogether, giving None, while mounted ones keep it.
    const std::vector<DirectionCase> cases = {
        {"nothing near", "", "", "", false, Up, UpRight},
        {"guns in front", "1.6", "", "", false, Up, UpRight},
        {"guns to the right", "", "1.6", "", false, UpRight, Up},
        {"train in front, formed enemy close", "2", "", "1.2", false, UpRight, None},
        {"train in front, formed enemy far", "2", "", "", false, UpRight, Up},
        {"train in front, mounted attackers", "2", "", "1.2", true, UpRight, Up},
        {"train to the right, formed enemy close", "", "2", "1.2", false, Up, None},
        {"train in front, guns to the right", "2", "1.6", "", false, UpRight, Up},
        {"guns in front, train to the right", "1.6", "2", "", false, Up, None},
        {"formed troops in front", "1.2", "", "", false, Up, UpRight},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.text);
        // These cases share the fixture's battle, so the whole map is emptied before each one.
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                ListClear(engine->stacks(x, y));
            }
        }
        UnitState& unit = Attacker("3.2");
        const Hex front = Toward(Direction::Up);
        const Hex right = Toward(Direction::UpRight);
        const Hex behind = Toward(Direction::Down);
        if (*c.front != '\0') {
            Put(c.front, front, Direction::Down);
        }
        if (*c.right != '\0') {
            Put(c.right, right, Direction::Down);
        }
        if (*c.behind != '\0') {
            Put(c.behind, behind, Direction::Up);
        }
        // Must follow the placing of the units, or the maps would still describe the previous
        // case.
        engine->RecomputeMaps();
        Direction primary;
        Direction secondary;
        engine->ChooseDirections(unit, H, c.mounted, primary, secondary);
        EXPECT_EQ(primary.Value(), c.primary);
        EXPECT_EQ(secondary.Value(), c.secondary);
    }
}

struct ThresholdCase {
    const char* text;
    int kind;
    std::uint32_t attacker; // flags of the Coldstream in the attacking hex
    const char* defender;
    std::uint32_t defenderFlags;
    int threshold;
};

TEST_F(AIMeleeBritishTest, TheOddsNeededTable) {
    constexpr std::uint32_t NoShot = UnitFlag::OutOfAmmunition;
    constexpr std::uint32_t Skirmisher = UnitFlag::Skirmisher;
    // The values add up. An attacker of skirmishers alone needs 2 more, and so does a defend order
    // against skirmishers, hence 4 when both apply. Guns as the target cancel the 2 for a square.
    // Lack of shot lowers the need to -1 if the unit has acted or faces unlimbered guns; limbered
    // guns leave it at 0.
    const std::vector<ThresholdCase> cases = {
        {"formed line that can fire", AIOrder::kAttack, 0, "1.2", 0, 0},
        {"cannot fire", AIOrder::kAttack, NoShot, "1.2", 0, 0},
        {"cannot fire, has acted", AIOrder::kAttack, NoShot | UnitFlag::Acted, "1.2", 0, -1},
        {"cannot fire, guns unlimbered", AIOrder::kAttack, NoShot, "1.6", 0, -1},
        {"cannot fire, guns limbered", AIOrder::kAttack, NoShot, "1.6", UnitFlag::Column, 0},
        {"only skirmishers", AIOrder::kAttack, Skirmisher, "1.2", 0, 2},
        {"in square", AIOrder::kAttack, UnitFlag::Square, "1.2", 0, 2},
        {"in square against guns", AIOrder::kAttack, UnitFlag::Square, "1.6", 0, 0},
        {"skirmishers without shot against guns", AIOrder::kAttack, Skirmisher | NoShot, "1.6", 0,
         -1},
        {"defending against skirmishers", AIOrder::kDefend, 0, "1.3", Skirmisher, 2},
        {"skirmishers defending against skirmishers", AIOrder::kDefendExtreme, Skirmisher, "1.3",
         Skirmisher, 4},
        {"attacking skirmishers", AIOrder::kAttack, 0, "1.3", Skirmisher, 0},
        {"no order against skirmishers", AIOrder::kNoOrder, 0, "1.3", Skirmisher, 0},
    };
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(c.text);
        ListClear(engine->stacks(H.x, H.y));
        ListClear(engine->stacks(D.x, D.y));
        // BritishOrder appends, so without this the orders of earlier cases would pile up in the
        // book.
        engine->orderBook.ClearSide(1);
        BritishOrder(c.kind);
        Attacker("3.2", c.attacker);
        Put(c.defender, D, Direction::Down, c.defenderFlags);
        EXPECT_EQ(engine->MeleeThreshold(H, D), c.threshold);
    }
}

} // namespace
