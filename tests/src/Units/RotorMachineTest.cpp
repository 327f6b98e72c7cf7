/*
 * Checks a rotor cipher over the 95 printable characters 32 to 126: how a seed or key sets the
 * machine up, how the rotors step, and that translating twice restores a text. Translating moves
 * the rotors, so a machine can't undo its own output; the tests set up a second one equally for
 * the way back. The stepping tests overwrite positions and notches after Setup, so their results
 * don't depend on the seed.
 */
#include "src/Units/RotorMachine.h"

#include <gtest/gtest.h>

#include <string>

#include "common/addons/lib/RandomSC.h"

namespace {

// Holds all 95 characters in order, repeated, so each one meets many rotor positions.
std::string AllPrintable(int repeats) {
    std::string text;
    for (int r = 0; r < repeats; ++r)
        for (int c = Rotor::kFirst; c <= Rotor::kLast; ++c)
            text.push_back(static_cast<char>(c));
    return text;
}

// Guards the draw order of the setup: files written by one build must read in the next.
TEST(RotorMachineTest, SetupTakesPositionAndNotchFromTheFirstDraws) {
    RotorMachine machine;
    machine.Setup(1u);
    // Seeded like the machine and drawn in step with it. A draw lies from 0 up to but not
    // including 1, so 32 + int(95 * draw) runs from 32 to 126.
    RandomSC reference(1);
    const int position = 32 + static_cast<int>(95 * reference.next());
    const int notch = 32 + static_cast<int>(95 * reference.next());
    EXPECT_EQ(machine.RotorAt(0).Position(), position);
    EXPECT_EQ(machine.RotorAt(0).Notch(), notch);
    EXPECT_EQ(machine.Reflector().Position(), 32);
}

TEST(RotorMachineTest, SetupMakesPermutationsAndAnInvolutionReflector) {
    RotorMachine machine;
    machine.Setup(std::string_view("Garvessa"));
    for (int r = 0; r < RotorMachine::kRotors; ++r) {
        const Rotor& rotor = machine.RotorAt(r);
        std::array<bool, Rotor::kSize> seen{};
        for (int i = 0; i < Rotor::kSize; ++i) {
            // The maps take an index from 0 to 94 but return a character code from 32 to 126,
            // hence the 32 taken off before each use as an index. With 95 results in range and
            // none repeated, the map is a permutation.
            const int f = rotor.Forward(i);
            ASSERT_GE(f, 32);
            ASSERT_LE(f, 126);
            EXPECT_FALSE(seen[f - 32]) << "rotor " << r << " maps two indices to " << f;
            seen[f - 32] = true;
            EXPECT_EQ(rotor.Inverse(f - 32), 32 + i) << "inverse map disagrees at " << i;
        }
    }
    // The identity map would pass the involution check too, yet it would leave characters
    // unchanged at the reflector, so it is ruled out separately.
    bool identity = true;
    for (int i = 0; i < Rotor::kSize; ++i) {
        const int b = machine.Reflector().Forward(i);
        EXPECT_EQ(machine.Reflector().Forward(b - 32), 32 + i) << "reflector not an involution";
        identity = identity && b == 32 + i;
    }
    EXPECT_FALSE(identity);
}

TEST(RotorMachineTest, TranslatingTwiceFromEqualSetupsGivesTheTextBack) {
    // Long enough for the second rotor to be carried round more than once.
    const std::string plain = AllPrintable(200);
    // The list includes both ends of the 32-bit range.
    for (std::uint32_t seed : {0u, 1u, 987654321u, 0xFFFFFFFFu}) {
        RotorMachine a;
        a.Setup(seed);
        const std::string scrambled = a.TranslateText(plain);
        ASSERT_EQ(scrambled.size(), plain.size());
        EXPECT_NE(scrambled, plain);
        for (char c : scrambled) {
            // Where char is signed, a code above 127 turns negative and still fails this check.
            ASSERT_GE(c, 32) << "left the printable range";
            ASSERT_LE(c, 126);
        }
        // The machine a has moved on by now; decoding needs one that starts from the same
        // positions.
        RotorMachine b;
        b.Setup(seed);
        EXPECT_EQ(b.TranslateText(scrambled), plain) << "seed " << seed;
    }
}

TEST(RotorMachineTest, OtherSetupDoesNotDescramble) {
    const std::string plain = AllPrintable(2);
    RotorMachine a;
    a.Setup(std::string_view("one key"));
    const std::string scrambled = a.TranslateText(plain);
    RotorMachine b;
    b.Setup(std::string_view("another key"));
    EXPECT_NE(b.TranslateText(scrambled), plain);
}

TEST(RotorMachineTest, NotchCarriesIntoTheNextRotorInTheSameCharacter) {
    RotorMachine machine;
    machine.Setup(7u);
    Rotor& first = machine.RotorAt(0);
    Rotor& second = machine.RotorAt(1);
    struct Case {
        int position;
        int notch;
        bool carries;
    };
    // The carry is decided by the position after the step. From 49 the rotor reaches its notch at
    // 50 and takes the second from 100 to 101; from 50 it moves to 51 and carries nothing.
    const Case cases[] = {
        {49, 50, true},  // steps onto its notch
        {50, 50, false}, // steps off it
        {126, 32, true}, // wraps onto a notch at 32
        {126, 126, false},
    };
    for (const Case& c : cases) {
        first.SetPosition(c.position);
        first.SetNotch(c.notch);
        // Reset for each case, since an earlier carry would otherwise shift the expected value.
        second.SetPosition(100);
        machine.Translate('a');
        EXPECT_EQ(first.Position(), c.position == 126 ? 32 : c.position + 1);
        EXPECT_EQ(second.Position(), c.carries ? 101 : 100)
            << "from " << c.position << " with notch " << c.notch;
    }
}

TEST(RotorMachineTest, LastRotorWrapsWithoutCarryingFurther) {
    RotorMachine machine;
    machine.Setup(3u);
    // The first rotor steps from 40 onto its notch at 41 and carries. The second then wraps from
    // 126 to 32, which is its own notch, so a further carry would show as the reflector leaving
    // 32.
    machine.RotorAt(0).SetPosition(40);
    machine.RotorAt(0).SetNotch(41);
    machine.RotorAt(1).SetPosition(126);
    machine.RotorAt(1).SetNotch(32);
    machine.Translate('x');
    EXPECT_EQ(machine.RotorAt(1).Position(), 32);
    EXPECT_EQ(machine.Reflector().Position(), 32) << "the reflector never steps";
}

} // namespace
