#pragma once
// The map layers' character scrambler: two stepping rotors and a reflector
// over the printable characters 32..126. Translating is its own inverse when
// both ends start from the same setup and pass the same characters.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class RandomSource;

class Rotor {
public:
    static constexpr int kFirst = 32;
    static constexpr int kLast = 126;
    static constexpr int kSize = kLast - kFirst + 1;

    Rotor();

    int Position() const { return position_; }
    int Notch() const { return notch_; }
    void SetPosition(int position) { position_ = position; }
    void SetNotch(int notch) { notch_ = notch; }
    // Advances the position by one, 126 wrapping to 32.
    void Step();

    // Index is the character minus 32; both values are characters 32..126.
    int Forward(int index) const { return forward_[index]; }
    int Inverse(int index) const { return inverse_[index]; }
    void SetPair(int index, int value);

    int ForwardPass(int c) const;
    int BackwardPass(int c) const;

private:
    int ShiftIn(int c) const;
    int ShiftOut(int c) const;

    std::array<int, kSize> forward_;
    std::array<int, kSize> inverse_;
    int position_ = kFirst;
    int notch_ = kFirst;
};

class RotorMachine {
public:
    static constexpr int kRotors = 2;

    void Setup(RandomSource& source);
    // A RandomSC seeded with the number.
    void Setup(std::uint32_t seed);
    // The sum of the text's characters as signed bytes, as the seed.
    void Setup(std::string_view text);

    // Steps the rotors, then passes the character through the machine.
    char Translate(char c);
    // The translated text, held until the next call.
    const std::string& TranslateText(std::string_view text);

    const Rotor& RotorAt(int i) const { return rotors_[i]; }
    Rotor& RotorAt(int i) { return rotors_[i]; }
    const Rotor& Reflector() const { return reflector_; }

private:
    void Step();

    std::array<Rotor, kRotors> rotors_;
    Rotor reflector_;
    std::string text_;
};
