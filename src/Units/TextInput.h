#pragma once
// Helpers shared by the readers of our text files.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <locale>
#include <string>

class CharString;

// 1-based number of the line holding a stream position (for error texts),
// by default the position the stream has reached; 0 when the stream cannot
// tell its position. Clears the stream's state.
int LineNumberAt(std::istream& in, long long position = -1);

// The largest map, battle, scenario, order-of-battle or parameter file read:
// far above the largest real one, small enough to read whole.
inline constexpr std::size_t kMaxGameFileSize = 16u << 20;

// Runs `read` on what is left of the stream when it fits `cap` bytes: on the
// stream itself when it can seek (measured without reading), else on a copy
// read up to the cap. A larger input is not read: false, with `tooLarge` set.
// Otherwise what `read` returns.
bool ReadWithinCap(std::istream& in, std::size_t cap, bool& tooLarge,
                   const std::function<bool(std::istream&)>& read);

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
