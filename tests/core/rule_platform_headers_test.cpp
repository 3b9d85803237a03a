// Rules never draw, present a frame, play a sound or read the keyboard or the pointer: no rule
// file (support/rule_files.h: every file of src/model/, src/world/, src/creatures/ and src/turn/,
// and the files of src/items/, src/magic/ and src/script/ but their windows) reaches a platform
// header that does, neither by its own #include nor through the headers of src/ it includes. They
// ask through the requests of core/ (sound, view and input requests) or hooks that the upper
// layers set.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/include_lines.h"
#include "support/rule_files.h"
#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// The platform headers that draw, present, play audio or read input, and what each does.
const std::map<std::string, std::string> kForbiddenHeaders = {
    {"platform/draw.h", "draws"},
    {"platform/window.h", "opens, clears and presents the frame"},
    {"platform/graphics.h", "draws and presents (window, images and drawing in one)"},
    {"platform/graphics_sdl.h", "is the drawing layer's inside"},
    {"platform/frame_pacing.h", "paces presented frames"},
    {"platform/font.h", "rasterises text for drawing"},
    {"platform/audio.h", "plays sounds"},
    {"platform/sound_decode.h", "decodes sounds for the audio layer"},
    {"platform/input.h", "reads the keyboard and the pointer"},
    {"platform/input_sdl.h", "reads the system's events"},
};

// Every quoted include of a text, in order.
std::vector<std::string> Includes(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t quote = line.find('"');
        const std::string header = Included_Header(line);
        if (!header.empty() && quote != std::string::npos && line.find('<') > quote) out.push_back(header);
    }
    return out;
}

// The forbidden headers a file reaches, each with the file of src/ that includes it (the file
// itself or a header on the way); the search stops at the platform layer.
std::map<std::string, std::string> Reached(const std::map<std::string, std::string>& files, const std::string& start) {
    std::map<std::string, std::string> found;
    std::set<std::string> seen = {start};
    std::vector<std::string> todo = {start};
    while (!todo.empty()) {
        const std::string file = todo.back();
        todo.pop_back();
        for (const std::string& header : Includes(files.at(file))) {
            if (kForbiddenHeaders.count(header)) found.emplace(header, file);
            if (Folder_Of(header) == "platform" || !files.count(header) || !seen.insert(header).second) continue;
            todo.push_back(header);
        }
    }
    return found;
}

// Every breach in `files` (path relative to src/ -> text) as "src/path: ..." lines: a rule file
// reaching a forbidden header.
std::vector<std::string> Breaches(const std::map<std::string, std::string>& files) {
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        if (!Rule_File(path)) continue;
        for (const auto& [header, via] : Reached(files, path)) {
            out.push_back("src/" + path + ": reaches " + header + ", which " + kForbiddenHeaders.at(header) +
                          (via == path ? "" : ", through " + via));
        }
    }
    return out;
}

TEST(RulePlatformHeaders, CheckerFollowsIncludesIntoTheHeadersOfSrc) {
    const std::map<std::string, std::string> files = {
        // Directly, and through a header of a lower folder.
        {"turn/a.cpp", "#include \"turn/a.h\"\n#include \"platform/audio.h\"\n#include \"core/c.h\"\n"},
        {"turn/a.h", "#pragma once\n#include <cstdint>\n"},
        {"core/c.h", "#include \"core/d.h\"\n"},
        {"core/d.h", "#include \"platform/window.h\"\n#include \"core/c.h\"\n"},  // a loop ends
        // Harmless platform headers, angle brackets, comments and upper folders are not breaches.
        {"world/b.cpp",
         "#include \"platform/pixmap.h\"\n#include \"platform/timers.h\"\n#include <platform/draw.h>\n"
         "// #include \"platform/input.h\"\n"},
        {"render/e.cpp", "#include \"platform/draw.h\"\n"},
        // The rule files of the mixed folders are held alike; their windows are not.
        {"magic/quick_spells.cpp", "#include \"platform/input.h\"\n"},
        {"items/trade_mode.cpp", "#include \"platform/input.h\"\n#include \"platform/draw.h\"\n"},
    };
    const auto v = Breaches(files);
    ASSERT_EQ(v.size(), 3u) << ::testing::PrintToString(v);
    EXPECT_EQ(v[0], "src/magic/quick_spells.cpp: reaches platform/input.h, which reads the keyboard and the pointer");
    EXPECT_EQ(v[1], "src/turn/a.cpp: reaches platform/audio.h, which plays sounds");
    EXPECT_EQ(v[2],
              "src/turn/a.cpp: reaches platform/window.h, which opens, clears and presents the frame, through "
              "core/d.h");
}

TEST(RulePlatformHeaders, RulesReachNoDrawingAudioOrInputHeader) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    for (const auto& [header, what] : kForbiddenHeaders) EXPECT_TRUE(fs::is_regular_file(src / header)) << header;
    for (const std::string& folder : kRuleFolders) EXPECT_TRUE(fs::is_directory(src / folder)) << folder;
    for (const std::string& folder : kMixedFolders) EXPECT_TRUE(fs::is_directory(src / folder)) << folder;
    std::string report;
    for (const auto& v : Breaches(Source_Files(src))) report += v + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
