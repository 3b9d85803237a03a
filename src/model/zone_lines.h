// One text line of a stored record, as the zone files, the item records in them and the saved
// games store it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {
class Stream;
}

// The longest text line a zone file may hold; a longer one refuses the file as too large.
inline constexpr size_t ZONE_LINE_MAX = 64 * 1024;

// Reads one text line as the zone files store it (bytes up to LF, a zero byte or the end; CR
// dropped). Returns 0, 1 when nothing was left to read, 2 when the line is longer than `max`.
int32_t Read_Zone_Line(plat::Stream& s, std::string& out, size_t max = ZONE_LINE_MAX);
