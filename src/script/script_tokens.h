// Script text to tokens: words separated by blanks or ";" and lower-cased, and parenthesised
// literals kept exactly as written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The tokens of a script text, from slot 1 on; slot 0 is always the empty text, so the list holds
// one more entry than there are tokens. "(" starts a literal and ")" ends it, each also ending the
// token before it; outside a literal a blank or ";" ends a token and every other character is
// taken lower-cased; inside one every character but the parentheses is taken as written. Empty
// tokens are never stored. The list grows as far as the text goes.
std::vector<std::string> Script_Tokens(std::string_view text);

// The simple lower-case form of one character (a Unicode code point): A to Z, the capitals of the
// Latin-1, Latin Extended-A, Greek and Cyrillic ranges; every other character unchanged.
uint32_t Script_Lower(uint32_t c);
