#pragma once
// Helpers shared by the readers of our text files.
#include <cstddef>
#include <iosfwd>
#include <locale>
#include <string>

class CharString;

// 1-based number of the line holding a stream position (for error texts),
// by default the position the stream has reached; 0 when the stream cannot
// tell its position. Clears the stream's state.
int LineNumberAt(std::istream& in, long long position = -1);

// The largest map, battle or scenario file read: far above the largest
// real one, small enough to read whole.
inline constexpr std::size_t kMaxGameFileSize = 16u << 20;

// True when what is left of the stream fits `cap` bytes. A stream that can
// seek is measured without reading; another is read into `copy` (then true
// only when it ended within the cap, and the caller reads `copy`).
bool FitsSizeCap(std::istream& in, std::size_t cap, std::string& copy, bool& copied);

// The whole rest of the stream into `content`; false once it passes `cap`.
bool ReadBounded(std::istream& in, std::string& content, std::size_t cap);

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
