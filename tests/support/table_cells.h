// The cells of a line of the sample world's comma tables (items, creatures), as the tests that
// read those tables split them.
#pragma once

#include <string>
#include <vector>

// The cells of a table line split at commas outside parentheses; carriage returns dropped.
inline std::vector<std::string> Table_Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool inside = false;
    for (char c : line) {
        if (c == '(') inside = true;
        if (c == ')') inside = false;
        if (c == ',' && !inside)
            cells.emplace_back();
        else if (c != '\r')
            cells.back() += c;
    }
    return cells;
}
