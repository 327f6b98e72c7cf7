/*
 * Checks the battle clock: whose turn it is, which phase is running and when the battle ends. A
 * Phase is a Date with side, phase, turn and last turn added, and AdvancePhase moves all of them
 * one step or returns false at the end. Which phases are visited depends on two flags, so the
 * tests record complete battles and compare them with lists of steps. Text form, reading and
 * assignment carry the nine numbers of the record but not the three session flags.
 */
#include "src/Base/Phase.h"

#include "common/addons/lib/CharString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// turn, side, phase
struct Step {
    int turn, side, phase;
    bool operator==(const Step&) const = default;
};

Step Now(const Phase& p) {
    return {p.turn, p.side, p.phase};
}

std::string Text(const Phase& p) {
    std::ostringstream out;
    p.Write(out);
    return out.str();
}

constexpr int kTurnMinutes = 20;

// Advances until the battle ends, recording where each advance lands.
std::vector<Step> Cycle(Phase p, int firstSide, bool phaseMode, bool meleeRule) {
    // The phase is taken by value, so the caller's stays put. The start is recorded before any
    // advance, which makes the list one longer than the number of advances.
    std::vector<Step> steps{Now(p)};
    while (p.AdvancePhase(firstSide, kTurnMinutes, phaseMode, meleeRule)) {
        steps.push_back(Now(p));
        // Stops a run whose AdvancePhase never returns false, so that it fails instead of hanging.
        if (steps.size() > 100) {
            ADD_FAILURE() << "the battle never ends";
            break;
        }
    }
    return steps;
}

Phase Start(int firstSide, int lastTurn) {
    // Ten minutes before midnight, so the first new turn of 20 minutes has to roll over the date
    // as well.
    Phase p(firstSide, 0, Date(1815, 6, 18, 23, 50));
    p.lastTurn = lastTurn;
    return p;
}

TEST(PhaseTest, NewPhaseStartsOnTurnOneOfOneUnderLocalControl) {
    Phase p;
    // The order is year, month, day, hour, minute, side, phase, turn, last turn.
    EXPECT_EQ(Text(p), "1792 1 1 12 0 0 0 1 1");
    EXPECT_TRUE(p.localControl);
    EXPECT_FALSE(p.replayRunning);
    EXPECT_FALSE(p.aiRunning);
    EXPECT_EQ(Text(Phase(1, 2, Date(1815, 6, 18, 9, 0))), "1815 6 18 9 0 1 2 1 1");
}

TEST(PhaseTest, PhaseModeCyclesFourPhasesPerPlayerTurn) {
    // In phase 1 the side switches to the opponent for defensive fire and then returns to the
    // player whose turn it is. Two turns of two player turns with four phases each make 16 steps.
    const std::vector<Step> expected = {
        {1, 0, 0}, {1, 1, 1}, {1, 0, 2}, {1, 0, 3}, {1, 1, 0}, {1, 0, 1}, {1, 1, 2}, {1, 1, 3},
        {2, 0, 0}, {2, 1, 1}, {2, 0, 2}, {2, 0, 3}, {2, 1, 0}, {2, 0, 1}, {2, 1, 2}, {2, 1, 3},
    };
    EXPECT_EQ(Cycle(Start(0, 2), 0, true, false), expected);
    // The melee rule changes nothing when every phase is played.
    EXPECT_EQ(Cycle(Start(0, 2), 0, true, true), expected);
}

TEST(PhaseTest, SecondSideMovingFirstSwapsTheRoles) {
    // The turn number rises only after both sides have moved, so with side 1 first the battle ends
    // on side 0's last phase.
    const std::vector<Step> expected = {
        {1, 1, 0}, {1, 0, 1}, {1, 1, 2}, {1, 1, 3}, {1, 0, 0}, {1, 1, 1}, {1, 0, 2}, {1, 0, 3},
    };
    EXPECT_EQ(Cycle(Start(1, 1), 1, true, false), expected);
}

TEST(PhaseTest, MeleeRuleAddsAMeleePhaseAfterMovement) {
    // Phases 1 and 2 are passed over: each player goes from 0 straight to 3, and the side does not
    // change in between.
    const std::vector<Step> expected = {
        {1, 0, 0}, {1, 0, 3}, {1, 1, 0}, {1, 1, 3}, {2, 0, 0}, {2, 0, 3}, {2, 1, 0}, {2, 1, 3},
    };
    EXPECT_EQ(Cycle(Start(0, 2), 0, false, true), expected);
}

TEST(PhaseTest, WithoutPhasesEachPlayerTurnIsOneStep) {
    const std::vector<Step> expected = {{1, 0, 0}, {1, 1, 0}, {2, 0, 0},
                                        {2, 1, 0}, {3, 0, 0}, {3, 1, 0}};
    EXPECT_EQ(Cycle(Start(0, 3), 0, false, false), expected);
}

TEST(PhaseTest, ClockStepsOnlyWhenANewGameTurnBegins) {
    for (bool phaseMode : {false, true}) {
        for (bool meleeRule : {false, true}) {
            SCOPED_TRACE(testing::Message() << "phases " << phaseMode << " melee " << meleeRule);
            Phase p = Start(0, 3);
            int turn = p.turn;
            // Copies just the Date part, which is then stepped by hand as the expected clock.
            Date clock = p;
            while (p.AdvancePhase(0, kTurnMinutes, phaseMode, meleeRule)) {
                if (p.turn != turn) {
                    EXPECT_EQ(p.turn, turn + 1);
                    clock.AddMinutes(kTurnMinutes);
                    turn = p.turn;
                }
                // Checked after every advance, so a step to another phase or side that moved the
                // clock would be caught too.
                EXPECT_EQ(static_cast<const Date&>(p), clock);
            }
            EXPECT_EQ(p.turn, 3);
            // Three turns have two turn changes: 23:50 plus 40 minutes is 00:30 on the next day.
            EXPECT_EQ(static_cast<const Date&>(p), Date(1815, 6, 19, 0, 30));
        }
    }
}

TEST(PhaseTest, AdvanceAtTheEndOfTheBattleChangesNothing) {
    struct Case {
        bool phaseMode, meleeRule;
        int phase;
    };
    // The phase is the last one of a player turn in each mode, 3 where a melee phase is played and
    // 0 where not. With side 0 moving first, side 1 on the last turn has nothing left to do.
    const Case cases[] = {{true, false, 3}, {false, true, 3}, {false, false, 0}};
    for (const Case& c : cases) {
        Phase p(1, c.phase, Date(1815, 6, 18, 20, 0));
        p.turn = p.lastTurn = 4;
        const std::string before = Text(p);
        EXPECT_FALSE(p.AdvancePhase(0, kTurnMinutes, c.phaseMode, c.meleeRule));
        EXPECT_EQ(Text(p), before);
    }
}

TEST(PhaseTest, ResetAndAssignLeaveTheSessionFlags) {
    Phase p(1, 3, Date(1815, 6, 18, 9, 0));
    p.turn = 5;
    p.lastTurn = 9;
    p.localControl = false;
    p.replayRunning = true;
    p.aiRunning = true;

    Phase q;
    // Assign copies the date and the four numbers. The flags describe the running session and not
    // the battle, so q keeps its own, just as Reset below leaves those of p.
    q.Assign(p);
    EXPECT_EQ(Text(q), "1815 6 18 9 0 1 3 5 9");
    EXPECT_TRUE(q.localControl);
    EXPECT_FALSE(q.replayRunning);
    EXPECT_FALSE(q.aiRunning);

    p.Reset();
    EXPECT_EQ(Text(p), Text(Phase()));
    EXPECT_FALSE(p.localControl);
    EXPECT_TRUE(p.replayRunning);
    EXPECT_TRUE(p.aiRunning);
}

TEST(PhaseTest, ReadBackWhatWasWrittenAndClampANegativeTurn) {
    Phase p(1, 2, Date(1815, 6, 18, 9, 0));
    p.turn = 3;
    p.lastTurn = 12;
    // Two records stand in one stream, so the first read must stop after exactly nine numbers. The
    // second has turn -4, which becomes 0 without failing the read.
    std::istringstream in(Text(p) + " 1815 6 18 9 0 0 1 -4 12");
    Phase a, b;
    a.Read(in);
    b.Read(in);
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(Text(a), Text(p));
    EXPECT_EQ(Text(b), "1815 6 18 9 0 0 1 0 12");
}

TEST(PhaseTest, BadOrTruncatedRecordFailsAndKeepsSideAndPhase) {
    // Side and phase index per-side tables: out of range they must fail the read.
    const char* texts[] = {
        "1815 6 18 9 0 1 2 3",    // ends after the turn
        "1815 6 18 9 0 2 2 3 12", // no such side
        "1815 6 18 9 0 -1 2 3 12",
        "1815 6 18 9 0 1 4 3 12", // no such phase
        "1815 6 18 9 0 1 -1 3 12",
        "1815 13 18 9 0 1 2 3 12", // bad date
        // A last turn behind the turn, or none at all, would never end the battle.
        "1815 6 18 9 0 1 2 5 4",
        "1815 6 18 9 0 1 2 0 0",
        "1815 6 18 9 0 1 2 -3 -1",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Phase, turn and last turn differ from those in the texts, so a field stored before the
        // whole record was checked would show.
        Phase p(1, 3, Date(1800, 1, 2, 3, 4));
        p.turn = 7;
        p.lastTurn = 8;
        std::istringstream in(text);
        p.Read(in);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(p.side, 1);
        EXPECT_EQ(p.phase, 3);
        EXPECT_EQ(p.turn, 7);
        EXPECT_EQ(p.lastTurn, 8);
    }
}

TEST(PhaseTest, CaptionNamesThePhaseOrTheTurn) {
    Phase p;
    p.turn = 3;
    p.lastTurn = 10;
    p.phase = 3;
    // The first flag selects the phase name and wins over the second, which only adds "(Melee)" to
    // the turn word, and only in phase 3.
    EXPECT_STREQ(p.TurnCaption(true, false).c_str(), "Melee Phase, Turn 3 of 10");
    EXPECT_STREQ(p.TurnCaption(false, true).c_str(), "Turn (Melee), Turn 3 of 10");
    EXPECT_STREQ(p.TurnCaption(false, false).c_str(), "Turn, Turn 3 of 10");
    p.phase = 1;
    EXPECT_STREQ(p.TurnCaption(true, true).c_str(), "Defensive Fire Phase, Turn 3 of 10");
    EXPECT_STREQ(p.TurnCaption(false, true).c_str(), "Turn, Turn 3 of 10");
}

TEST(PhaseTest, PhaseNamesAndTurnWords) {
    EXPECT_STREQ(PhaseName(0), "Movement Phase");
    EXPECT_STREQ(PhaseName(1), "Defensive Fire Phase");
    EXPECT_STREQ(PhaseName(2), "Offensive Fire Phase");
    EXPECT_STREQ(PhaseName(3), "Melee Phase");
    // Numbers outside 0 to 3 get a fallback name, so a caller need not check the range first.
    EXPECT_STREQ(PhaseName(4), "Unknown");
    EXPECT_STREQ(PhaseName(-1), "Unknown");
    EXPECT_STREQ(TurnWord(3, true), "Turn (Melee)");
    EXPECT_STREQ(TurnWord(3, false), "Turn");
    EXPECT_STREQ(TurnWord(0, true), "Turn");
}

TEST(SideTest, OtherSideAndSideOfForce) {
    EXPECT_EQ(OtherSide(0), 1);
    EXPECT_EQ(OtherSide(1), 0);
    // A plain 1 - side would give 2 for -1 and -1 for 2; anything but 0 or 1 must come back as -1.
    EXPECT_EQ(OtherSide(-1), -1);
    EXPECT_EQ(OtherSide(2), -1);
    EXPECT_EQ(SideOfForce(-1), -1);
    // Forces and sides are numbered differently: force 1 is side 0, while 0 and 5 both give side
    // 1. A force must therefore be converted before it is used as a side.
    EXPECT_EQ(SideOfForce(1), 0);
    EXPECT_EQ(SideOfForce(0), 1);
    EXPECT_EQ(SideOfForce(5), 1);
}

} // namespace
