#include "src/Units/TextInput.h"

#include "common/addons/lib/CharString.h"

#include <istream>

int LineNumberAt(std::istream& in, long long at) {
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

bool ReadLineRest(std::istream& in, CharString& text) {
    if (in.fail()) {
        return false;
    }
    const auto next = in.peek();
    if (next == std::char_traits<char>::eof()) {
        text = "";
        return true;
    }
    if (next == ' ' || next == '\t') {
        in.get();
    }
    text.ReadLine(in, '\n');
    // Every trailing CR goes, not only the line end's: a name written back
    // without them reads the same again.
    std::string_view rest = text.View();
    while (!rest.empty() && rest.back() == '\r') {
        rest.remove_suffix(1);
    }
    if (rest.size() != text.View().size()) {
        text = CharString(rest);
    }
    if (in.fail() && in.eof() && text.Length() == 0) {
        // The input ended right after the separator.
        in.clear(std::ios::eofbit);
    }
    return !in.fail();
}

ClassicLocale::ClassicLocale(std::ios& stream)
    : stream_(stream), saved_(stream.imbue(std::locale::classic())) {}

ClassicLocale::~ClassicLocale() {
    stream_.imbue(saved_);
}
