// Text that the story and dialogue layouts show as it is: the player's typed name put into a
// line that carries tags. The layouts read "<" as the start of a tag and "[" as the start of a
// script, so a name holding them would otherwise turn into markup. The name goes in between two
// control characters that no typed name or text file holds; the layouts place what lies between
// them as plain characters and draw neither mark.
#pragma once

#include <string>

inline constexpr char LITERAL_OPEN = '\x01';
inline constexpr char LITERAL_CLOSE = '\x02';

// `text` between the two marks, any mark inside it dropped.
inline std::string Literal_Text(const std::string& text) {
    std::string out(1, LITERAL_OPEN);
    for (const char c : text)
        if (c != LITERAL_OPEN && c != LITERAL_CLOSE) out += c;
    out += LITERAL_CLOSE;
    return out;
}
