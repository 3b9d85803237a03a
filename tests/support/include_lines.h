// Reading #include lines, for the structure tests that check which headers the source tree uses.
#pragma once

#include <string>

// The header named by an #include line, or "" when the line is no #include.
inline std::string Included_Header(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos) return "";
    const char close = line[i] == '<' ? '>' : line[i] == '"' ? '"' : 0;
    if (!close) return line.substr(i);  // a macro (#include FT_FREETYPE_H): kept as written
    const size_t end = line.find(close, i + 1);
    if (end == std::string::npos) return "";
    std::string header = line.substr(i + 1, end - i - 1);
    // "../core/x.h" and "./x.h" name the same folders as "core/x.h".
    while (header.rfind("../", 0) == 0 || header.rfind("./", 0) == 0) header.erase(0, header[1] == '.' ? 3 : 2);
    return header;
}
