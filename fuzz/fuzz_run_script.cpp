// Scripted-run files: any input parses or is refused without a fault, and every accepted script
// formats back into lines that parse to the same events.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/run_script.h"

namespace {

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "round trip broken: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<plat::RunEvent> events;
    std::string error;
    if (!plat::ParseRunScript(text, events, error)) {
        if (error.rfind("line ", 0) != 0) Fail("error without its line", error);
        return 0;
    }
    if (!error.empty()) Fail("error set on success", error);

    for (const plat::RunEvent& e : events) {
        const std::string line = plat::FormatRunEvent(e);
        std::vector<plat::RunEvent> back;
        if (!plat::ParseRunScript(line, back, error)) Fail(error.c_str(), line);
        if (back.size() != 1 || !plat::SameRunEvent(back[0], e)) Fail("event changed", line);
    }

    const std::string script = plat::FormatRunScript(events);
    std::vector<plat::RunEvent> back;
    if (!plat::ParseRunScript(script, back, error)) Fail(error.c_str(), script);
    if (back.size() != events.size()) Fail("event count changed", script);
    for (size_t i = 0; i < events.size(); ++i) {
        if (!plat::SameRunEvent(back[i], events[i])) Fail("event changed", script);
    }
    // Formatting is canonical: a formatted script formats to itself.
    if (plat::FormatRunScript(back) != script) Fail("formatting not stable", script);
    return 0;
}
