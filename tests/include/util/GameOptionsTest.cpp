/*
 * Checks the game's options and the one registry that holds them: their order and defaults, the
 * trip to the profile and back, and the rules for guards and change callbacks. An option can be
 * changed on its own through Set, while LoadAll, SaveAll and ResetAll work on what AddAll has put
 * into the registry, so tests that use those add the options first. Options, registry and profile
 * are shared across the process, which is why each test begins with a TestHome and two of them
 * call ResetProcessState midway.
 */
#include "include/util/GameOptions.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/addons/lib/ProcessState.h"
#include "platform/profile/ProfileStore.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestHome.h"

namespace {

using namespace GameOptions;
using testing_support::MessageBoxRecorder;
using testing_support::TestHome;

// One run of a change callback. Both values are held as int so that bool, enum and int options can
// all be checked against the same kind of list.
struct Call {
    int previous;
    int value;
    bool first;
    bool operator==(const Call&) const = default;
};

// Logs each callback run of the option into `calls`. The lambda holds the vector by reference, so
// the vector must live for as long as the option can still call back.
template <typename T> void Record(TypedOption<T>& option, std::vector<Call>& calls) {
    option.SetOnChange([&calls](T previous, T value, bool first) {
        calls.push_back({static_cast<int>(previous), static_cast<int>(value), first});
    });
}

// The table fixes the slot of each option as well as its key and default, so moving an option
// within AddAll fails here even when its value is unchanged.
TEST(GameOptionsTest, TheThirtyEightOptionsInRegistrationOrder) {
    TestHome home;
    const std::pair<const char*, int> expected[] = {
        {"intro", 1},
        {"prompt", 1},
        {"beep", 1},
        {"blink", 1},
        {"smooth", 0},
        {"toolbartype", 4},
        {"toolbarcategory", 0},
        {"cursorsize", 1},
        {"outlines", 1},
        {"slopes", 1},
        {"contours", 0},
        {"sound", 1},
        {"music", 0},
        {"back", 1},
        {"save", 1},
        {"last", 0},
        {"initial", 1},
        {"auto", 1},
        {"encrypt", 0},
        {"info", 0},
        {"ask", 0},
        {"bases", 1},
        {"flags", 1},
        {"leaders", 1},
        {"carnage", 1},
        {"contourscolor", 0},
        {"contourswidth", 1},
        {"units", 0},
        {"altoutline", 0},
        {"highlight", 0},
        {"labels", 1},
        {"alt_labels", 0},
        {"nosave", 0},
        {"onmap", 1},
        {"colors", 0},
        {"wheel", 1},
        {"drawn", 0},
        {"rules", 0x0571798A},
    };
    Options().AddAll(TheRegistry());
    ASSERT_EQ(TheRegistry().Count(), 38);
    for (int i = 0; i < 38; ++i) {
        EXPECT_STREQ(TheRegistry().At(i)->Key(), expected[i].first) << "slot " << i;
        EXPECT_EQ(TheRegistry().At(i)->StoredValue(), expected[i].second) << expected[i].first;
    }
    // The registry has a fixed capacity: with 38 options in place, one more Add throws instead of
    // growing it.
    EXPECT_THROW(TheRegistry().Add(&Options().intro), std::length_error);
}

TEST(GameOptionsTest, LoadAllReadsTheProfileAndAppliesEachCallbackOnce) {
    TestHome home;
    // The stored values differ from the defaults (sound 1, toolbartype 4), so a load that skipped
    // the profile would show. Nothing is stored for music, which covers the missing key.
    platform::Profile().SetInt("Options", "sound", 0);
    platform::Profile().SetInt("Options", "toolbartype", 1);
    std::vector<Call> sound, toolbar, music;
    Record(Options().sound, sound);
    Record(Options().toolBarType, toolbar);
    Record(Options().music, music);
    // This guard refuses every change made through Set; LoadAll has to get past it.
    Options().sound.SetGuard([] { return false; });
    Options().AddAll(TheRegistry());
    TheRegistry().LoadAll();

    EXPECT_FALSE(Options().sound.Get()) << "the guard must not stop a load";
    EXPECT_EQ(sound, (std::vector<Call>{{1, 0, true}})) << "previous stays the default";
    EXPECT_EQ(Options().toolBarType.Get(), ToolBarTypeValue(1)) << "stored value is not normalised";
    EXPECT_EQ(toolbar, (std::vector<Call>{{4, 1, true}}));
    EXPECT_EQ(music, (std::vector<Call>{{0, 0, true}})) << "a missing key loads its default";
    EXPECT_TRUE(Options().music.Applied());
    EXPECT_FALSE(Options().intro.Applied()) << "an option without a callback was marked applied";
    // Registering by hand makes no difference either: without a callback there is nothing to
    // apply, so the flag stays false.
    Options().intro.Register();
    EXPECT_FALSE(Options().intro.Applied());
}

// A refused Set returns false and leaves value, previous value and callback alone. An accepted one
// calls back even when the value stays the same, and moves the old value into Previous.
TEST(GameOptionsTest, SetRespectsTheGuardAndAlwaysCallsBack) {
    TestHome home;
    auto& beep = Options().beep;
    std::vector<Call> calls;
    Record(beep, calls);
    bool allow = false;
    beep.SetGuard([&allow] { return allow; });

    EXPECT_FALSE(beep.Set(false));
    EXPECT_TRUE(beep.Get());
    EXPECT_TRUE(beep.Previous());
    EXPECT_TRUE(calls.empty()) << "a vetoed change ran the callback";

    allow = true;
    EXPECT_TRUE(beep.Set(false));
    // The second Set(false) changes nothing, yet it calls back with 0, 0 and makes Previous false
    // too, since the value it replaced was already false.
    EXPECT_TRUE(beep.Set(false));
    EXPECT_EQ(calls, (std::vector<Call>{{1, 0, true}, {0, 0, false}}))
        << "setting the current value must still call back, first only until applied";
    EXPECT_FALSE(beep.Previous());
}

TEST(GameOptionsTest, ThrowingCallbackIsLoggedAndTheOptionKeepsItsValue) {
    TestHome home;
    MessageBoxRecorder boxes;
    // Two standard exceptions and a plain int are thrown, so catching std::exception alone would
    // let the one from `units` escape from Set.
    Options().smooth.SetOnChange([](bool, bool, bool) { throw std::runtime_error("x"); });
    Options().units.SetOnChange([](Units2DValue, Units2DValue, bool) { throw 7; });
    Options().rules.SetOnChange([](int, int, bool) { throw std::logic_error("y"); });

    EXPECT_TRUE(Options().smooth.Set(true));
    EXPECT_TRUE(Options().units.Set(UnitsBlock));
    EXPECT_TRUE(Options().rules.Set(5));
    EXPECT_TRUE(Options().smooth.Get());
    EXPECT_EQ(Options().units.Get(), UnitsBlock);
    EXPECT_EQ(Options().rules.Get(), 5);
    EXPECT_TRUE(Options().smooth.Applied()) << "a throwing callback still applies the option";

    const std::string log = home.Read("Logs/engine.log");
    // The first fragment stops before the line number, so the check holds wherever in
    // GameOptions.cpp the error is logged.
    for (const char* line :
         {"[ERROR ID 0] (GameOptions.cpp, line ",
          "GameOptions::TypedOption<bool,1>::Register()) "
          "Error in callback for option smooth\n",
          "GameOptions::TypedOption<enum Units2DValue,1>::Register()) Error in callback for "
          "option units\n",
          "GameOptions::TypedOption<int,1>::Register()) Error in callback for option rules\n"})
        EXPECT_NE(log.find(line), std::string::npos) << "missing: " << line << "\nin:\n" << log;
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR");
}

// The new value must be stored before the callback runs, and a callback may call Set on its own
// option. Set(true) sets color to 2 and then calls Set(false), whose nested callback sets color to
// 0 and goes no deeper because its value is false.
TEST(GameOptionsTest, CallbackMaySetAndReadOptionsAgain) {
    TestHome home;
    auto& contours = Options().contours;
    auto& color = Options().contoursColor;
    contours.SetOnChange([&](bool, bool value, bool) {
        EXPECT_EQ(contours.Get(), value);
        color.Set(value ? 2 : 0);
        if (value)
            contours.Set(false);
    });
    contours.Set(true);
    EXPECT_FALSE(contours.Get());
    EXPECT_EQ(color.Get(), 0);
}

TEST(GameOptionsTest, SaveAllAndLoadAllRoundTripAndResetAllRestoresDefaults) {
    TestHome home;
    Options().AddAll(TheRegistry());
    Options().info.Set(HexInfoBottom);
    Options().rules.Set(0x12345);
    Options().wheel.Set(false);
    TheRegistry().SaveAll();

    // Drops the options held in memory, so the values checked below can only come from the file.
    // The profile has to be pointed at the same file again, and the new registry filled, before
    // LoadAll.
    ResetProcessState();
    platform::UseProfileFile(home.ProfileFile());
    Options().AddAll(TheRegistry());
    TheRegistry().LoadAll();
    EXPECT_EQ(Options().info.Get(), HexInfoBottom);
    EXPECT_EQ(Options().rules.Get(), 0x12345);
    EXPECT_FALSE(Options().wheel.Get());
    EXPECT_TRUE(Options().intro.Get());

    std::vector<Call> calls;
    Record(Options().wheel, calls);
    TheRegistry().ResetAll();
    EXPECT_EQ(Options().info.Get(), HexInfoLeft);
    EXPECT_EQ(Options().rules.Get(), 0x0571798A);
    // The callback was attached after LoadAll, so the option had not been applied yet and the
    // reset from 0 to 1 counts as the first call.
    EXPECT_EQ(calls, (std::vector<Call>{{0, 1, true}}));
}

TEST(GameOptionsTest, ASecondRegistryIsRefused) {
    TestHome home;
    // Caught by hand because the message is checked as well as the type.
    try {
        Registry second;
        FAIL() << "a second registry was built";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GameOptions is a singleton class");
    }
    ResetProcessState();
    EXPECT_EQ(TheRegistry().Count(), 0) << "a reset must be able to build the registry anew";
}

} // namespace
