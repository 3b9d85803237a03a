/*
 * Reads one stored text line into out, byte by byte, up to the caller's length cap.
 */
#include "model/zone_lines.h"

#include "platform/stream.h"

int32_t Read_Zone_Line(plat::Stream& s, std::string& out, size_t max) {
    out.clear();
    if (s.Eof()) return 1;
    while (!s.Eof()) {
        const uint8_t b = s.ReadByte();
        if (b == '\n' || b == 0) return 0;
        if (b == '\r') continue;
        // A line of exactly max bytes passes; one more byte returns 2.
        if (out.size() >= max) return 2;
        out.push_back(static_cast<char>(b));
    }
    return 0;  // a last line without LF
}
