/*
 * Builds a character substitution from random draws and applies it to text one character at a
 * time. Setup fills the positions, notches and wirings; Translate steps the rotors, then sends the
 * character through them, the reflector and back in reverse order. A seed repeats its setup only
 * while the order of the draws stays the same.
 */
#include "src/Units/RotorMachine.h"

#include "common/addons/lib/RandomSC.h"
#include "common/addons/lib/RandomSource.h"

#include <numeric>

namespace {

using Taken = std::array<bool, Rotor::kSize>;

// One uniform pick among the untaken indices: the scan keeps the last index
// whose draw passed the 1/n test, n counting the untaken indices seen.
int PickUntaken(RandomSource& source, const Taken& taken) {
    // Restarted for each pick, so that n begins at 1 with the first untaken index.
    source.SetCounter(1);
    int pick = -1;
    for (int j = 0; j < Rotor::kSize; ++j) {
        if (!taken[j] && source.Pick())
            pick = j;
    }
    return pick;
}

int DrawCharacter(RandomSource& source) {
    return Rotor::kFirst + static_cast<int>(Rotor::kSize * source.next());
}

} // namespace

Rotor::Rotor() {
    std::iota(forward_.begin(), forward_.end(), kFirst);
    inverse_ = forward_;
}

void Rotor::Step() {
    position_ = position_ == kLast ? kFirst : position_ + 1;
}

void Rotor::SetPair(int index, int value) {
    forward_[index] = value;
    inverse_[value - kFirst] = kFirst + index;
}

int Rotor::ShiftIn(int c) const {
    // 64 is kFirst twice, for the character and for the position: 33 at position 34 gives 3 + 32 =
    // 35, and ShiftOut turns 35 back into 33.
    return (c + position_ - 64) % kSize + kFirst;
}

int Rotor::ShiftOut(int c) const {
    return (c - position_ + kSize) % kSize + kFirst;
}

int Rotor::ForwardPass(int c) const {
    c = ShiftIn(c);
    // A character below 32 can leave ShiftIn under the range, as 10 does at position 32; the test
    // keeps it from indexing before the array.
    if (c >= kFirst && c <= kLast)
        c = forward_[c - kFirst];
    return ShiftOut(c);
}

int Rotor::BackwardPass(int c) const {
    c = ShiftIn(c);
    if (c >= kFirst && c <= kLast)
        c = inverse_[c - kFirst];
    return ShiftOut(c);
}

void RotorMachine::Setup(RandomSource& source) {
    for (Rotor& rotor : rotors_) {
        rotor.SetPosition(DrawCharacter(source));
        rotor.SetNotch(DrawCharacter(source));
        Taken taken{};
        for (int i = 0; i < Rotor::kSize; ++i) {
            const int pick = PickUntaken(source, taken);
            taken[pick] = true;
            rotor.SetPair(i, Rotor::kFirst + pick);
        }
    }
    // A fresh rotor stands at position 32, where both shifts leave characters 32..126 as they are.
    reflector_ = Rotor();
    Taken taken{};
    for (int a = 0; a < Rotor::kSize; ++a) {
        if (taken[a])
            continue;
        const int b = PickUntaken(source, taken); // a itself may be its own partner
        taken[a] = taken[b] = true;
        // Set both ways so that the reflector undoes itself; as 95 is odd, at least one character
        // is its own partner.
        reflector_.SetPair(a, Rotor::kFirst + b);
        reflector_.SetPair(b, Rotor::kFirst + a);
    }
}

void RotorMachine::Setup(std::uint32_t seed) {
    RandomSC generator(seed);
    RandomSource source(&generator);
    Setup(source);
}

void RotorMachine::Setup(std::string_view text) {
    Setup(static_cast<std::uint32_t>(SignedCharSum(std::string(text).c_str())));
}

void RotorMachine::Step() {
    for (int i = 0; i < kRotors; ++i) {
        rotors_[i].Step();
        // The next rotor moves only when this one lands on its notch, once in 95 steps.
        if (rotors_[i].Position() != rotors_[i].Notch())
            break;
    }
}

char RotorMachine::Translate(char c) {
    Step();
    int v = static_cast<unsigned char>(c);
    for (const Rotor& rotor : rotors_)
        v = rotor.ForwardPass(v);
    v = reflector_.ForwardPass(v);
    for (int i = kRotors - 1; i >= 0; --i)
        v = rotors_[i].BackwardPass(v);
    return static_cast<char>(v);
}

const std::string& RotorMachine::TranslateText(std::string_view text) {
    // Only the text is reset: rotor positions carry over between calls, so the other end must
    // translate the same texts in the same order.
    text_.clear();
    for (char c : text)
        text_.push_back(Translate(c));
    return text_;
}
