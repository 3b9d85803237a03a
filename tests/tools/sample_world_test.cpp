// Checks the sample world that the build made in the files folder, and the generator itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/pixmap.h"
#include "platform/sound_decode.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFiles = QUENDRITH_FILES_DIR;
const fs::path kSampleData = fs::path(QUENDRITH_SOURCE_DIR) / "sample" / "data";

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

uint32_t LE(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b.at(at + size_t(i)));
    return v;
}

// Every regular file under a folder, as paths relative to it (hidden files skipped).
std::vector<fs::path> FilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().filename().string().starts_with(".")) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SampleWorld, HasTheFiveFolders) {
    for (const char* folder : {"gfx", "sound", "music", "data", "maps"})
        EXPECT_TRUE(fs::is_directory(kFiles / folder)) << folder;
}

TEST(SampleWorld, MouseMapMarksTheFourCornersAndTheDiamond) {
    std::string error;
    auto map = plat::LoadPixmapPNG((kFiles / "gfx" / "iso_mousemap.png").string(), &error);
    ASSERT_NE(map, nullptr) << error;
    ASSERT_EQ(map->Width(), 64);
    ASSERT_EQ(map->Height(), 32);
    auto red = [&](int x, int y) { return int(map->ReadPixel(x, y) >> 16 & 0xFF); };
    EXPECT_EQ(red(0, 0), 50);
    EXPECT_EQ(red(63, 0), 100);
    EXPECT_EQ(red(63, 31), 150);
    EXPECT_EQ(red(0, 31), 200);
    EXPECT_EQ(red(32, 16), 0);
    EXPECT_EQ(red(31, 15), 0);
    // Neighbouring diamonds tile the plane, so the diamond covers exactly half the box, and the
    // four triangles the other half in equal parts.
    int counts[256] = {};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) ++counts[red(x, y)];
    EXPECT_EQ(counts[0], 64 * 32 / 2);
    for (int code : {50, 100, 150, 200}) EXPECT_EQ(counts[code], 64 * 32 / 8) << code;
}

TEST(SampleWorld, FloorStripHoldsEveryFloorAsADiamond) {
    std::string error;
    auto strip = plat::LoadPixmapPNG((kFiles / "gfx" / "iso_base.png").string(), &error);
    ASSERT_NE(strip, nullptr) << error;
    EXPECT_EQ(strip->Width(), 1024);
    EXPECT_EQ(strip->Height(), 256);
    const int per_row = strip->Width() / 64;
    ASSERT_GE(per_row * (strip->Height() / 32), 128);
    for (int cell = 0; cell < 128; ++cell) {
        const int x = cell % per_row * 64, y = cell / per_row * 32;
        EXPECT_EQ(strip->ReadPixel(x + 32, y + 16) >> 24, 255u) << "cell " << cell;
        EXPECT_EQ(strip->ReadPixel(x, y) >> 24, 0u) << "cell " << cell;
        EXPECT_EQ(strip->ReadPixel(x + 63, y + 31) >> 24, 0u) << "cell " << cell;
    }
}

TEST(SampleWorld, ClickIsA16BitMonoPcmWav) {
    const std::string b = ReadBytes(kFiles / "sound" / "mouseclick.wav");
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(LE(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    EXPECT_EQ(b.substr(12, 4), "fmt ");
    EXPECT_EQ(LE(b, 16, 4), 16u);
    EXPECT_EQ(LE(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(LE(b, 22, 2), 1u);  // mono
    const uint32_t rate = LE(b, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    EXPECT_EQ(LE(b, 28, 4), rate * 2);
    EXPECT_EQ(LE(b, 32, 2), 2u);
    EXPECT_EQ(LE(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(LE(b, 40, 4), b.size() - 44);
    EXPECT_GT(b.size() - 44, rate / 100 * 2) << "shorter than 10 ms";

    // And the game's own reader takes it.
    plat::Pcm pcm;
    std::string error;
    ASSERT_TRUE(plat::DecodeWav(b, pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.bits, 16);
}

TEST(SampleWorld, TitleMusicIsOggVorbis) {
    const std::string b = ReadBytes(kFiles / "music" / "quendrith_title_bs.ogg");
    ASSERT_GE(b.size(), 64u);
    EXPECT_EQ(b.substr(0, 4), "OggS");
    EXPECT_EQ(b.substr(29, 6), "vorbis");  // the first packet of the first page

    // The game's own decoder plays it to the end: a loop of a few seconds.
    plat::Pcm pcm;
    std::string error;
    ASSERT_TRUE(plat::DecodeOgg(std::make_shared<const std::string>(b), pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_GT(pcm.Seconds(), 2.0);
    EXPECT_LT(pcm.Seconds(), 10.0);
}

TEST(SampleWorld, DataIsACopyOfTheSampleData) {
    const auto sources = FilesUnder(kSampleData);
    EXPECT_NE(std::find(sources.begin(), sources.end(), fs::path("general_items.csv")), sources.end());
    for (const fs::path& rel : sources) {
        ASSERT_TRUE(fs::is_regular_file(kFiles / "data" / rel)) << rel;
        EXPECT_EQ(ReadBytes(kFiles / "data" / rel), ReadBytes(kSampleData / rel)) << rel;
    }
}

// The master item table's lines: 20 or 21 cells split at commas outside parentheses, a category,
// a name and a weight.
TEST(SampleWorld, ItemTableLinesHaveTheTableShape) {
    std::istringstream lines(ReadBytes(kSampleData / "general_items.csv"));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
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
        SCOPED_TRACE(line);
        ASSERT_TRUE(cells.size() == 20 || cells.size() == 21) << cells.size();
        EXPECT_TRUE(cells[0].starts_with("IC_") || std::atoi(cells[0].c_str()) > 0);
        EXPECT_FALSE(cells[2].empty());
        EXPECT_GT(std::atof(cells[3].c_str()), 0.0);
    }
    EXPECT_GE(count, 5);
}

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quote(const fs::path& p) {
    std::string quoted = "'";
    quoted += p.string();
    quoted += '\'';
    return quoted;
}

// Running the generator again gives the same bytes; a folder it cannot make fails with a message.
TEST(SampleWorld, GeneratorIsRepeatableAndReportsFailure) {
    const fs::path tool = fs::path(QUENDRITH_BINARY_DIR) / "tools" / "make_sample_world";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const fs::path dir = fs::path(::testing::TempDir()) / ("sample_world_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path source = fs::path(QUENDRITH_SOURCE_DIR) / "sample";

    ASSERT_EQ(RunCommand(Quote(tool) + " " + Quote(dir / "Files") + " " + Quote(source)), 0);
    for (const char* folder : {"gfx", "sound", "music", "data"}) {
        const auto made = FilesUnder(dir / "Files" / folder);
        EXPECT_EQ(made, FilesUnder(kFiles / folder)) << folder;
        for (const fs::path& rel : made)
            EXPECT_EQ(ReadBytes(dir / "Files" / folder / rel), ReadBytes(kFiles / folder / rel)) << rel;
    }

    // A plain file where the files folder should be.
    std::ofstream(dir / "blocker") << "x";
    const fs::path err = dir / "stderr.txt";
    EXPECT_EQ(RunCommand(Quote(tool) + " " + Quote(dir / "blocker") + " " + Quote(source) + " 2>" + Quote(err)), 1);
    EXPECT_NE(ReadBytes(err).find("blocker"), std::string::npos) << ReadBytes(err);
    fs::remove_all(dir);
}

}  // namespace
