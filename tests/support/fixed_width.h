// A text's width in a font whose every character is 10 pixels wide, for the tests of the line
// breaking that a font's widths steer.
#pragma once

#include <cstdint>
#include <string>

inline int32_t Tens(const std::string& s) {
    return int32_t(s.size()) * 10;
}
