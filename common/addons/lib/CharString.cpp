/*
 * Wraps std::string as an owned byte string with stream input and output, trimming, joining and
 * comparison. Outside text passes through OrEmpty or UpToNul, or is read back as a C string, so no
 * NUL gets into the stored text and its size agrees with what c_str() shows. The comparison
 * operators all go through Compare and the plus operators through ConcatStrings, so each family
 * has one rule for null.
 */
#include "common/addons/lib/CharString.h"

#include <cstring>
#include <iomanip>
#include <istream>
#include <ostream>

namespace {

// Both sizes count the closing NUL, so one character fewer fits.
constexpr std::streamsize kLineBuffer = 10240;
constexpr int kWordBuffer = 1024;

const char* OrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

// A view of "ab\0cd" becomes "ab"; without the cut, Length() would count bytes that strcmp never
// sees.
std::string_view UpToNul(std::string_view text) {
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

int Compare(const CharString& left, const char* right) {
    // strcmp orders by unsigned bytes, as the value's comparisons must.
    return std::strcmp(left.c_str(), OrEmpty(right));
}

} // namespace

CharString::CharString(const char* text) : text_(OrEmpty(text)) {}

CharString::CharString(std::string_view text) : text_(UpToNul(text)) {}

// The temporary from str() lives until the delegated constructor has copied it, so the view does
// not dangle.
CharString::CharString(const std::ostringstream& stream)
    : CharString(std::string_view(stream.str())) {}

CharString& CharString::operator=(const char* text) {
    // Copy before the old text goes: the argument may point into it.
    std::string copy(OrEmpty(text));
    text_ = std::move(copy);
    return *this;
}

CharString& CharString::operator+=(const CharString& other) {
    text_ += other.text_;
    return *this;
}

CharString& CharString::operator+=(const char* text) {
    if (text != nullptr) {
        // A separate copy, since the argument may point into text_, whose buffer can move as it
        // grows.
        std::string tail(text);
        text_ += tail;
    }
    return *this;
}

void CharString::ReadLine(std::istream& in, char delimiter) {
    // Not cleared first: getline always ends what it stores with a NUL, and
    // clearing 10 KB for every line made a file of short lines slow to read.
    char buffer[kLineBuffer];
    // The delimiter is taken from the stream but not stored. At the end of input the buffer holds
    // just a NUL, so the value becomes empty; only the stream's state tells this from an empty
    // line.
    in.getline(buffer, kLineBuffer, delimiter);
    std::string_view line(buffer); // up to the first NUL
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    text_.assign(line);
}

std::istream& CharString::Read(std::istream& in) {
    // Zeroed because an extraction that fails before it starts leaves the buffer untouched; the
    // value then becomes empty.
    char buffer[kWordBuffer] = {};
    in >> std::setw(kWordBuffer) >> buffer;
    text_.assign(UpToNul(std::string_view(buffer)));
    return in;
}

std::ostream& CharString::Write(std::ostream& out) const {
    return out << text_;
}

// A field width set on the stream pads the text and is reset before the end character.
std::ostream& CharString::WriteLine(std::ostream& out, char end) const {
    return out << text_ << end;
}

bool CharString::IsBlank() const {
    // The classic white-space set, whatever locale the process runs in.
    for (char c : text_) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') {
            return false;
        }
    }
    return true;
}

void CharString::StripTrailing(char c) {
    if (!text_.empty() && text_.back() == c) {
        text_.pop_back();
    }
}

void CharString::StripAllTrailing(char c) {
    // "a//" stripped of '/' gives "a", where StripTrailing gives "a/"; the empty test ends the
    // loop when every character matches.
    while (!text_.empty() && text_.back() == c) {
        text_.pop_back();
    }
}

CharString ConcatStrings(const char* left, const char* right) {
    CharString result(left);
    result += right;
    return result;
}

CharString operator+(const CharString& left, const CharString& right) {
    return ConcatStrings(left.c_str(), right.c_str());
}

CharString operator+(const CharString& left, const char* right) {
    return ConcatStrings(left.c_str(), right);
}

CharString operator+(const char* left, const CharString& right) {
    return ConcatStrings(left, right.c_str());
}

bool operator==(const CharString& l, const CharString& r) {
    return Compare(l, r.c_str()) == 0;
}
bool operator!=(const CharString& l, const CharString& r) {
    return Compare(l, r.c_str()) != 0;
}
bool operator<(const CharString& l, const CharString& r) {
    return Compare(l, r.c_str()) < 0;
}
bool operator<=(const CharString& l, const CharString& r) {
    return Compare(l, r.c_str()) <= 0;
}
bool operator>(const CharString& l, const CharString& r) {
    return Compare(l, r.c_str()) > 0;
}
bool operator>=(const CharString& l, const CharString& r) {
    return Compare(l, r.c_str()) >= 0;
}
bool operator==(const CharString& l, const char* r) {
    return Compare(l, r) == 0;
}
bool operator!=(const CharString& l, const char* r) {
    return Compare(l, r) != 0;
}
bool operator<(const CharString& l, const char* r) {
    return Compare(l, r) < 0;
}
bool operator<=(const CharString& l, const char* r) {
    return Compare(l, r) <= 0;
}
bool operator>(const CharString& l, const char* r) {
    return Compare(l, r) > 0;
}
bool operator>=(const CharString& l, const char* r) {
    return Compare(l, r) >= 0;
}

std::ostream& operator<<(std::ostream& out, const CharString& text) {
    return text.Write(out);
}
