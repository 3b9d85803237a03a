// The platform boundary: only src/platform/ talks to SDL, OpenAL, libpng, zlib, FreeType and
// vorbis, and src/platform/ knows nothing of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/include_lines.h"

namespace fs = std::filesystem;

namespace {

// rfind with a start position of 0 can only match at the front, so this is a prefix test; an empty
// prefix always matches.
bool Starts_With(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool Library_Header(const std::string& h) {
    // Prefixes are matched against the header name as Included_Header returns it, so "SDL" covers
    // both SDL.h and SDL2/SDL.h, and "FT_" covers macro includes such as FT_FREETYPE_H, which the
    // test below counts as a violation.
    for (const char* p : {"SDL", "AL/", "png.h", "pngconf.h", "pnglibconf.h", "zlib.h", "zconf.h", "ft2build.h",
                          "freetype/", "FT_", "vorbis/", "ogg/"}) {
        if (Starts_With(h, p)) return true;
    }
    return false;
}

bool Game_Header(const std::string& h) {
    // Top-level game directories under src/; the test expects "../world/geometry.h" to be reported
    // as world/geometry.h, so the leading ../ is gone before this check.
    for (const char* p : {"core/", "world/", "creatures/", "turn/", "render/", "ui/", "items/", "script/", "magic/",
                          "sound/", "save/", "frontend/", "resources/", "game/"}) {
        if (Starts_With(h, p)) return true;
    }
    return false;
}

// Violations in one file, "path:line: text" each; path is relative to src/.
std::vector<std::string> Boundary_Violations(const std::string& path, std::istream& in) {
    // Each file is held to one rule only: platform files must not include game headers, and every
    // other file must not include library headers.
    const bool platform = Starts_With(path, "platform/");
    std::vector<std::string> out;
    std::string line;
    // Numbering counts every line read, so the reported number is the line in the source file.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string h = Included_Header(line);
        // An empty result means the line includes nothing, which covers the commented-out include
        // in the test.
        if (h.empty()) continue;
        if (platform ? Game_Header(h) : Library_Header(h)) {
            out.push_back("src/" + path + ":" + std::to_string(number) + ": " +
                          (platform ? "platform code includes game header " : "includes library header ") + h);
        }
    }
    return out;
}

std::vector<std::string> Violations_Of(const std::string& path, const std::string& text) {
    std::istringstream in(text);
    return Boundary_Violations(path, in);
}

TEST(Boundary, CheckerCatchesViolations) {
    const std::string game_side =
        "#include \"core/fatal.h\"\n"
        "#include <SDL2/SDL.h>\n"
        "  #  include <AL/al.h>\n"
        "#include <png.h>\n"
        "#include <zlib.h>\n"
        "#include <ft2build.h>\n"
        "#include FT_FREETYPE_H\n"
        "#include <vorbis/vorbisfile.h>\n"
        "#include <ogg/ogg.h>\n"
        "#include <freetype/freetype.h>\n"
        "#include \"SDL.h\"\n"
        "#include <string>\n"
        "// #include <SDL.h>\n";
    const auto v = Violations_Of("world/zone.cpp", game_side);
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[0], "src/world/zone.cpp:2: includes library header SDL2/SDL.h");
    EXPECT_EQ(v[1], "src/world/zone.cpp:3: includes library header AL/al.h");
    EXPECT_EQ(v[9], "src/world/zone.cpp:11: includes library header SDL.h");

    const std::string platform_side =
        "#include <SDL.h>\n"
        "#include \"platform/files.h\"\n"
        "#include \"core/fatal.h\"\n"
        "#include \"../world/geometry.h\"\n"
        "#include <resources/qx_consts.h>\n"
        "#include \"soundfile.h\"\n";
    const auto p = Violations_Of("platform/draw.cpp", platform_side);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], "src/platform/draw.cpp:3: platform code includes game header core/fatal.h");
    EXPECT_EQ(p[1], "src/platform/draw.cpp:4: platform code includes game header world/geometry.h");
    EXPECT_EQ(p[2], "src/platform/draw.cpp:5: platform code includes game header resources/qx_consts.h");

    // main.cpp lies outside platform/, so it may include platform headers.
    EXPECT_TRUE(Violations_Of("main.cpp", "#include \"platform/files.h\"\n#include <vector>\n").empty());
}

TEST(Boundary, SourceTreeKeepsTheBoundary) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::vector<std::string> violations;
    int files = 0;
    bool saw_platform = false;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        // generic_string gives forward slashes, so the "platform/" prefix matches on every OS.
        const std::string rel = entry.path().lexically_relative(src).generic_string();
        std::ifstream in(entry.path(), std::ios::binary);
        ASSERT_TRUE(in) << entry.path();
        const auto v = Boundary_Violations(rel, in);
        violations.insert(violations.end(), v.begin(), v.end());
        ++files;
        saw_platform = saw_platform || Starts_With(rel, "platform/");
    }
    // These two checks stop an empty or misplaced tree from passing with no violations.
    EXPECT_GT(files, 2);
    EXPECT_TRUE(saw_platform);
    std::string report;
    for (const auto& v : violations) report += v + "\n";
    // All violations are collected first, so one failure lists every offending line.
    EXPECT_TRUE(violations.empty()) << report;
}

}  // namespace
