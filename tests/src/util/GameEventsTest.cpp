/*
 * Drives the event bus through Subscribe, Post and Release. A subscription is identified by its
 * kind and listener id: Post calls the handlers of one kind in the order they subscribed, and
 * Release takes out the first match. The bus is reached through the global Bus(), and the ids
 * expected here start at 0, so those tests rely on a bus that has handed out none yet.
 */
#include "src/util/GameEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestHome.h"

namespace {

using namespace GameEvents;
using testing_support::MessageBoxRecorder;
using testing_support::TestHome;

// An engine address above 4 GiB, which an int argument would have truncated.
Control* const kEngine = reinterpret_cast<Control*>(std::uintptr_t{0x7f12345678f0});

// Subscribes a handler that appends name to seen. The handler holds a reference to seen, so the
// vector must outlive every post that reaches it, while name is copied. The id is fetched from the
// bus first, because Subscribe takes it from the caller.
std::unique_ptr<Subscription> Listen(int kind, std::vector<std::string>& seen, std::string name) {
    const int id = Bus().NextListenerId();
    return Subscribe(kind, {id, [&seen, name](Control* engine) {
                                EXPECT_EQ(engine, kEngine);
                                seen.push_back(name);
                            }});
}

TEST(GameEventsTest, PostCallsTheKindsHandlersInSubscriptionOrder) {
    TestHome home;
    std::vector<std::string> seen;
    auto a = Listen(NewScenario, seen, "a");
    auto b = Listen(NewScenario, seen, "b");
    auto c = Listen(NewPhase, seen, "c");
    EXPECT_EQ(a->ListenerId(), 0);
    // One counter serves all kinds: c is the third listener overall, though the first for
    // NewPhase.
    EXPECT_EQ(c->ListenerId(), 2);
    Bus().Post(NewScenario, kEngine);
    Bus().Post(NewReplay, kEngine);
    Bus().Post(Nudge, kEngine);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

    a->Release();
    seen.clear();
    Bus().Post(NewScenario, kEngine);
    Bus().Post(NewPhase, kEngine);
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "c"}));
}

TEST(GameEventsTest, ReleaseRemovesOnlyTheFirstListenerWithTheId) {
    TestHome home;
    std::vector<std::string> seen;
    auto first = Subscribe(NewPhase, {5, [&](Control*) { seen.push_back("first"); }});
    auto twin = Subscribe(NewPhase, {5, [&](Control*) { seen.push_back("twin"); }});
    // Neither pair matches a listener, since id 5 is subscribed only under NewPhase and id 99
    // nowhere.
    Subscription(NewScenario, 5).Release();
    Subscription(NewPhase, 99).Release();
    EXPECT_EQ(Bus().ListenerCount(NewPhase), 2u) << "a release removed a listener it did not hold";
    first->Release();
    Bus().Post(NewPhase, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"twin"}));
}

TEST(GameEventsTest, FailingHandlerIsLoggedAndTheNextStillRuns) {
    TestHome home;
    MessageBoxRecorder boxes;
    std::vector<std::string> seen;
    auto bad = Subscribe(NewReplay, {0, [](Control*) { throw std::runtime_error("boom"); }});
    // An empty handler is accepted here and fails only when Post calls it.
    auto empty = Subscribe(NewReplay, {1, Handler()});
    auto good = Listen(NewReplay, seen, "good");
    Bus().Post(NewReplay, kEngine);
    EXPECT_EQ(seen, (std::vector<std::string>{"good"}));
    const std::string log = home.Read("Logs/engine.log");
    const std::string line =
        "GameEvents::GameEventsBase::Post()) Error in event handler for NewReplay\n";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The search restarts one character past the first hit, so it succeeds only if the line was
    // logged twice, once for each failing handler.
    EXPECT_NE(log.find(line, log.find(line) + 1), std::string::npos)
        << "the empty handler was not logged";
    EXPECT_NE(log.find("[ERROR ID 0]"), std::string::npos);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST(GameEventsTest, KindOutOfRangeIsRefused) {
    TestHome home;
    // The two values lie just outside 0 to 3, one at each end, so a check of one bound alone would
    // not pass.
    for (int kind : {-1, 4}) {
        try {
            Bus().Post(kind, nullptr);
            FAIL() << "posted kind " << kind;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid array<T, N> subscript");
        }
        EXPECT_THROW(Subscribe(kind, {0, [](Control*) {}}), std::out_of_range);
    }
}

TEST(GameEventsTest, ReleaseCreatesTheBusWhenThereIsNone) {
    TestHome home;
    // This is the first call in the test to need the bus. It must create one and find nothing to
    // remove, without using up an id.
    Subscription(NewPhase, 0).Release();
    EXPECT_EQ(Bus().NextListenerId(), 0) << "the bus was not fresh after a reset";
}

} // namespace
