#pragma once
// Reading one index of a dotted order-of-battle path such as "2.1.3".
#include <string_view>

// Reads a decimal index at the start of `text` (leading blanks and a sign
// allowed, as stream extraction reads it); `rest` gets the text after it.
// -1 when no number can be read or it does not fit an int.
int ReadPathIndex(std::string_view text, std::string_view& rest);
