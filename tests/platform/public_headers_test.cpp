// The platform's public headers (every src/platform/*.h but the internal "*_sdl.h" ones) name no
// type or function of the libraries behind them, so code that includes them stays free of SDL,
// OpenAL, libpng, FreeType and vorbis.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// A library name: SDL_..., png_..., FT_..., OggVorbis..., vorbis_..., and OpenAL's AL and ALC
// types (ALuint, ALCdevice, ...).
const std::regex kLibraryName(R"(\b(SDL_\w+|png_\w+|FT_\w+|OggVorbis\w*|vorbis_\w+|ALC?[a-z]\w*)\b)");

std::vector<std::string> Library_Names(const std::string& file, const std::string& text) {
    return Code_Matches(file, text, kLibraryName);
}

TEST(PlatformHeaders, CheckerFindsLibraryNamesInCodeOnly) {
    const std::string fixture =
        "union SDL_Event;\n"
        "// SDL's events: SDL_Event is fine in a comment\n"
        "void Hook(std::function<void(const SDL_Event&)> f);  // SDL_Event again\n"
        "ALuint Source();\n"
        "void Open(ALCdevice* d, png_structp p, FT_Face f, OggVorbis_File* v);\n"
        "bool InitSDLVideo();\n"
        "int32_t ALPHA_LEVEL = 0;\n";
    EXPECT_EQ(Library_Names("x.h", fixture),
              (std::vector<std::string>{"x.h:1: SDL_Event", "x.h:3: SDL_Event", "x.h:4: ALuint", "x.h:5: ALCdevice",
                                        "x.h:5: png_structp", "x.h:5: FT_Face", "x.h:5: OggVorbis_File"}));
}

TEST(PlatformHeaders, PublicHeadersNameNoLibraryType) {
    const fs::path folder = fs::path(QUENDRITH_SOURCE_DIR) / "src" / "platform";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int headers = 0;
    const auto found = Scan_Sources(
        folder, [](const std::string& name) { return name.ends_with(".h") && !name.ends_with("_sdl.h"); }, kLibraryName,
        headers);
    EXPECT_GT(headers, 10);
    for (const std::string& f : found) ADD_FAILURE() << f;
}

}  // namespace
