/*
 * Low-level stream helpers for the text readers: finding a line number, limiting input size,
 * reading a closing text field and fixing the number format.
 */
#include "src/Units/TextInput.h"

#include "common/addons/lib/CharString.h"

#include <istream>
#include <sstream>
#include <string>

int LineNumberAt(std::istream& in, long long at) {
    // tellg reports -1 on a failed stream, so the error state has to go first.
    in.clear();
    const std::streamoff reached = in.tellg();
    if (reached < 0) {
        return 0;
    }
    const std::streamoff position = at >= 0 ? static_cast<std::streamoff>(at) : reached;
    in.seekg(0);
    int line = 1;
    for (std::streamoff i = 0; i < position; ++i) {
        const auto c = in.get();
        if (c == std::char_traits<char>::eof()) {
            break;
        }
        if (c == '\n') {
            ++line;
        }
    }
    in.clear();
    in.seekg(reached);
    return line;
}

bool ReadWithinCap(std::istream& in, std::size_t cap, bool& tooLarge,
                   const std::function<bool(std::istream&)>& read) {
    tooLarge = false;
    const std::streampos start = in.tellg();
    if (start != std::streampos(-1) && in.seekg(0, std::ios::end)) {
        const std::streampos end = in.tellg();
        in.seekg(start);
        if (end != std::streampos(-1) && in) {
            // Measured from the current position, not from the beginning of the stream.
            tooLarge = static_cast<std::size_t>(end - start) > cap;
            return !tooLarge && read(in);
        }
    }
    // A failed seek leaves the stream in error, and reading the copy would then yield nothing.
    in.clear();
    std::string copy;
    tooLarge = !ReadBounded(in, copy, cap);
    if (tooLarge) {
        return false;
    }
    std::istringstream text(copy);
    return read(text);
}

bool ReadBounded(std::istream& in, std::string& content, std::size_t cap) {
    char buffer[65536];
    // The last, partly filled block makes read() fail yet still delivers bytes, which gcount()
    // reveals.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after appending, so on failure `content` may exceed the cap by up to one buffer.
        if (content.size() > cap) {
            return false;
        }
    }
    return true;
}

bool ReadLineRest(std::istream& in, CharString& text) {
    if (in.fail()) {
        return false;
    }
    const auto next = in.peek();
    if (next == std::char_traits<char>::eof()) {
        text = "";
        return true;
    }
    // One blank goes; further ones belong to the text.
    if (next == ' ' || next == '\t') {
        in.get();
    }
    text.ReadLine(in, '\n');
    // Every CR, not one: a name saved and read again stays the same.
    text.StripAllTrailing('\r');
    // Reading no character at all sets the fail bit, but an empty name at the end of the input is
    // valid, so the end-of-file bit alone is kept.
    if (in.fail() && in.eof() && text.Length() == 0) {
        // The input ended right after the separator.
        in.clear(std::ios::eofbit);
    }
    return !in.fail();
}

// imbue returns the locale it replaces, which the destructor puts back; the stream must therefore
// outlive this object.
ClassicLocale::ClassicLocale(std::ios& stream)
    : stream_(stream), saved_(stream.imbue(std::locale::classic())) {}

ClassicLocale::~ClassicLocale() {
    stream_.imbue(saved_);
}
