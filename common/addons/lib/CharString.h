#pragma once
// The system's own text value: an owned, NUL-terminated run of 8-bit bytes
// (no encoding assumed). A value never lacks a buffer: empty is "".
#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>

class CharString {
public:
    CharString() = default;
    // Null gives the empty value.
    CharString(const char* text);
    // Up to the first NUL, like every other source of text.
    explicit CharString(std::string_view text);
    // The stream's whole text.
    explicit CharString(const std::ostringstream& stream);
    CharString(const CharString&) = default;
    CharString(CharString&&) noexcept = default;
    ~CharString() = default;

    CharString& operator=(const CharString&) = default;
    CharString& operator=(CharString&&) noexcept = default;
    // Null gives the empty value; the value's own text (or a part of it) is safe.
    CharString& operator=(const char* text);

    // Appending null changes nothing.
    CharString& operator+=(const CharString& other);
    CharString& operator+=(const char* text);

    int Length() const { return static_cast<int>(text_.size()); }
    const char* c_str() const { return text_.c_str(); }
    std::string_view View() const { return text_; }

    // One line up to the delimiter, at most 10239 characters (a longer line
    // sets the fail state and keeps its start); one trailing CR is dropped.
    void ReadLine(std::istream& in, char delimiter);
    // One blank-delimited word of at most 1023 characters; the rest of a
    // longer word stays in the stream.
    std::istream& Read(std::istream& in);
    std::ostream& Write(std::ostream& out) const;
    std::ostream& WriteLine(std::ostream& out, char end) const;

    // Empty, or only white space.
    bool IsBlank() const;
    // Removes the last character when it is the given one.
    void StripTrailing(char c);
    // Removes every copy of the character at the end.
    void StripAllTrailing(char c);

private:
    std::string text_; // never holds a NUL
};

// Builds a value from two texts, either of which may be null (then empty).
CharString ConcatStrings(const char* left, const char* right);

CharString operator+(const CharString& left, const CharString& right);
CharString operator+(const CharString& left, const char* right);
CharString operator+(const char* left, const CharString& right);

// Byte-wise comparison as unsigned bytes; a null text on the right counts as empty.
bool operator==(const CharString& left, const CharString& right);
bool operator!=(const CharString& left, const CharString& right);
bool operator<(const CharString& left, const CharString& right);
bool operator<=(const CharString& left, const CharString& right);
bool operator>(const CharString& left, const CharString& right);
bool operator>=(const CharString& left, const CharString& right);
bool operator==(const CharString& left, const char* right);
bool operator!=(const CharString& left, const char* right);
bool operator<(const CharString& left, const char* right);
bool operator<=(const CharString& left, const char* right);
bool operator>(const CharString& left, const char* right);
bool operator>=(const CharString& left, const char* right);

std::ostream& operator<<(std::ostream& out, const CharString& text);
