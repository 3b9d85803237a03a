// Probes the rules' sound and blast hooks are pointed at: what the rules asked for, in order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The sound effects asked for, by name.
inline std::vector<std::string> Heard;
// The blasts asked for, as (tile, power).
inline std::vector<std::pair<int32_t, int32_t>> Blasts;

inline int32_t Hear(const std::string& name) {
    Heard.push_back(name);
    return 0;
}
inline int32_t Hear_At(const std::string& name, int32_t) {
    Heard.push_back(name);
    return 0;
}
inline int32_t Record_Blast(int32_t tile, int32_t power) {
    Blasts.emplace_back(tile, power);
    return 0;
}
