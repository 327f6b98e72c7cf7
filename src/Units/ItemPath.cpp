/*
 * Splits the leading number off a path, so that "2.1.3" gives 2 and leaves ".1.3", dot included.
 */
#include "src/Units/ItemPath.h"

#include <cctype>
#include <charconv>

int ReadPathIndex(std::string_view text, std::string_view& rest) {
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    // from_chars accepts neither blanks nor a plus sign, so both are skipped by hand; a minus sign
    // it reads itself.
    if (start < text.size() && text[start] == '+') {
        ++start;
    }
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first) {
        rest = {};
        return -1;
    }
    rest = text.substr(static_cast<size_t>(end - text.data()));
    return value;
}
