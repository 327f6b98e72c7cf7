/*
 * Runs commands by id through Dispatch and asks for their menu state through Update, on routers
 * filled with small lambdas. The lambdas write to locals captured by reference, so the tests can
 * compare afterwards which handler ran and in what order. The two paths are linked: the enabled
 * flag an update handler sets also decides whether Dispatch runs the command.
 */
#include "xc/CommandRouter.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandRouter, TheHandlerAddedLastWinsAndUnhandledCommandsAreDisabled) {
    CommandRouter router;
    std::vector<std::string> seen;
    // As a base layer and then a derived one add theirs.
    router.OnRange(700, 730, [&](int id) { seen.push_back("base " + std::to_string(id)); });
    router.On(711, [&](int id) { seen.push_back("derived " + std::to_string(id)); });
    router.OnUpdate(711, [](int, CommandState& s) { s.checked = true; });

    EXPECT_TRUE(router.Dispatch(711));
    // 712 lies inside 700 to 730 and has no handler of its own, so the range takes it; 731 is one
    // past the end.
    EXPECT_TRUE(router.Dispatch(712));
    EXPECT_FALSE(router.Dispatch(731));
    EXPECT_EQ(seen, (std::vector<std::string>{"derived 711", "base 712"}));

    EXPECT_TRUE(router.Update(711).enabled);
    EXPECT_TRUE(router.Update(711).checked);
    EXPECT_FALSE(router.Update(712).checked);
    EXPECT_FALSE(router.Update(731).enabled);
}

TEST(CommandRouter, AnUpdateHandlerMayDisableAHandledCommand) {
    CommandRouter router;
    router.On(103, [](int) {});
    router.OnUpdate(103, [](int, CommandState& s) {
        s.enabled = false;
        s.text = "Save";
    });
    const CommandState state = router.Update(103);
    EXPECT_FALSE(state.enabled);
    EXPECT_EQ(state.text, "Save");
}

// An accelerator ran a command whose menu showed it disabled.
TEST(CommandRouter, ADisabledCommandDoesNotRun) {
    CommandRouter router;
    int runs = 0;
    bool enabled = false;
    router.On(104, [&](int) { ++runs; });
    // Reads the local at each call, so the second Dispatch runs just because the flag was flipped
    // in between.
    router.OnUpdate(104, [&](int, CommandState& s) { s.enabled = enabled; });
    EXPECT_FALSE(router.Dispatch(104));
    EXPECT_EQ(runs, 0);
    enabled = true;
    EXPECT_TRUE(router.Dispatch(104));
    EXPECT_EQ(runs, 1);
}

} // namespace
