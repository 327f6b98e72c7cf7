#pragma once
// Helpers shared by the readers of our text files.
#include <iosfwd>
#include <locale>

class CharString;

// 1-based number of the line holding a stream position (for error texts),
// by default the position the stream has reached; 0 when the stream cannot
// tell its position. Clears the stream's state.
int LineNumberAt(std::istream& in, long long position = -1);

// Reads the text field that ends a record line: one separating blank (or
// tab) is dropped, then the rest of the line up to its end (every trailing CR
// dropped). A line that ends before any text, or the end of the input, gives
// the empty text. False when the stream fails (a line over 10239 characters).
bool ReadLineRest(std::istream& in, CharString& text);

// Switches a stream to the classic "C" number form for its lifetime and
// back again afterwards.
class ClassicLocale {
public:
    explicit ClassicLocale(std::ios& stream);
    ~ClassicLocale();
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    std::ios& stream_;
    std::locale saved_;
};
