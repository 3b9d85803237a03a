#include "script/script_tokens.h"

namespace {

// A value beyond every character: a byte that starts no well-formed UTF-8 sequence reads as this
// plus the byte, which no rule changes, so it is copied as it stands.
constexpr uint32_t NOT_A_CHARACTER = 0x110000;

// One character of UTF-8 text from `at`, which moves past it.
uint32_t Next_Char(std::string_view s, size_t& at) {
    const auto b = uint8_t(s[at]);
    size_t len = 0;
    uint32_t c = 0;
    if (b < 0x80)
        len = 1, c = b;
    else if ((b & 0xE0) == 0xC0)
        len = 2, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
        len = 3, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
        len = 4, c = b & 0x07;
    if (len == 0 || at + len > s.size()) {
        ++at;
        return NOT_A_CHARACTER + b;
    }
    for (size_t k = 1; k < len; ++k) {
        const auto t = uint8_t(s[at + k]);
        if ((t & 0xC0) != 0x80) {
            ++at;
            return NOT_A_CHARACTER + b;
        }
        c = (c << 6) | (t & 0x3F);
    }
    // An overlong form (a blank or parenthesis in disguise) or a value past the last character.
    static constexpr uint32_t SMALLEST[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < SMALLEST[len] || c >= NOT_A_CHARACTER) {
        ++at;
        return NOT_A_CHARACTER + b;
    }
    at += len;
    return c;
}

void Append_Utf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void Store(std::vector<std::string>& tokens, std::string& current) {
    if (current.empty()) return;
    tokens.push_back(std::move(current));
    current.clear();
}

}  // namespace

uint32_t Script_Lower(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;                    // Latin-1 capitals, the multiplication sign aside
    if (c >= 0x100 && c <= 0x137) return c == 0x130 ? 0x69 : c | 1;  // pairs, capital even
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;        // pairs, capital odd
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c == 0x179 || c == 0x17B || c == 0x17D) return c + 1;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek capitals
    if (c >= 0x400 && c <= 0x40F) return c + 80;                // Cyrillic capitals with marks
    if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic capitals
    return c;
}

std::vector<std::string> Script_Tokens(std::string_view text) {
    std::vector<std::string> tokens(1);  // slot 0 stays empty
    std::string current;
    bool literal = false;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const uint32_t c = Next_Char(text, at);
        if (c == '(' || c == ')') {
            literal = c == '(';
            Store(tokens, current);
        } else if (literal) {
            current.append(text.substr(start, at - start));
        } else if (c == ' ' || c == ';') {
            Store(tokens, current);
        } else {
            const uint32_t lower = Script_Lower(c);
            if (lower == c)
                current.append(text.substr(start, at - start));
            else
                Append_Utf8(current, lower);
        }
    }
    Store(tokens, current);
    return tokens;
}
