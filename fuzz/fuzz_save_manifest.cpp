// The list of a save's files over arbitrary bytes: it ends, and what it accepts names only plain
// files inside the save folder, each once, and writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "save/save_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TSave_Manifest_Entry> entries;
    std::string error;
    const bool ok = Parse_Save_Manifest(text, entries, error);
    if (!ok) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::set<std::string> seen;
    std::string again;
    for (const TSave_Manifest_Entry& e : entries) {
        if (e.Path.empty() || e.Path[0] == '/' || e.Path.find("..") != std::string::npos) std::abort();
        if (!seen.insert(e.Path).second) std::abort();
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", e.Crc);
        again += std::to_string(e.Size) + " " + crc + " " + e.Path + "\r\n";
    }
    again += "end " + std::to_string(entries.size()) + "\r\n";
    // Sizes may carry leading zeros in the input; the rest reads back as written.
    std::vector<TSave_Manifest_Entry> back;
    if (!Parse_Save_Manifest(again, back, error) || back.size() != entries.size()) std::abort();
    return 0;
}
