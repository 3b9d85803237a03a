// The play-through's route source: relative waits become absolute frames, the shorthands their
// commands, a line not understood is refused with its number; and the checked-in route.txt is
// exactly what route.src makes, for each play-through (so a route is never edited by hand).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "playthrough/route_source.h"

namespace {

// Make_Route must succeed here. The fixed header is cut off, so each test compares only the lines
// the source made.
std::string Made(const std::string& source) {
    std::string script, error;
    EXPECT_TRUE(playthrough::Make_Route(source, script, error)) << error;
    return script.substr(std::string(playthrough::kRouteHeader).size());
}

// Each wait counts from the last frame written, expansions included. The key at 2+40 = 42 is held
// 125 frames, so it is released at 167. The click comes at 167+40 = 207 as a move, then buttondown
// at 212 and buttonup at 214. The checkpoint comes at 214+23 = 237 and writes a dump and a shot,
// plus a seed when pinned. The comment line is kept and the blank line is dropped.
TEST(PlayThroughRoute, WaitsAddUpAndShorthandsExpand) {
    EXPECT_EQ(Made("# start\n"
                   "+0 move 250 430\n"
                   "\n"
                   "+2 buttondown 1\n"
                   "+40 key 100 125\n"
                   "+40 click 320 279\n"
                   "+23 checkpoint 03_chest\n"
                   "+1 type g\\s\n"
                   "+5 checkpoint 04_taken 1234567\n"),
              "# start\n"
              "0 move 250 430\n"
              "2 buttondown 1\n"
              "42 keydown 100\n"
              "167 keyup 100\n"
              "207 move 320 279\n"
              "212 buttondown 1\n"
              "214 buttonup 1\n"
              "237 dump 03_chest.txt\n"
              "237 shot 03_chest.png\n"
              "238 type g\\s\n"
              "243 dump 04_taken.txt\n"
              "243 shot 04_taken.png\n"
              "243 seed 1234567\n");
}

TEST(PlayThroughRoute, LinesNotUnderstoodAreRefusedWithTheirNumber) {
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"+0 move 1 2\n5 quit\n", "line 2: a line starts with +<frames to wait>"},
        {"+-3 quit\n", "line 1: a line starts with +<frames to wait>"},
        {"+x quit\n", "line 1: a line starts with +<frames to wait>"},
        {"+4\n", "line 1: a wait with no command"},
        {"+0 key 100\n", "line 1: key wants a key code and the frames it is held"},
        {"+0 click 10 y\n", "line 1: click wants the pointer's x and y"},
        {"+0 checkpoint\n", "line 1: checkpoint wants a name and, if pinned, the generator's state"},
        {"+0 checkpoint 06_wolf 0\n", "line 1: checkpoint wants a name and, if pinned, the generator's state"},
        {"+0 checkpoint 06_wolf 12 13\n", "line 1: checkpoint wants a name and, if pinned, the generator's state"},
        {"+999999999 quit\n+2 quit\n", "line 2: frame 1000000001 is past the last frame a script may name"},
    };
    for (const auto& c : cases) {
        std::string script, error;
        EXPECT_FALSE(playthrough::Make_Route(c.source, script, error)) << c.source;
        EXPECT_EQ(error, c.error) << c.source;
    }
}

TEST(PlayThroughRoute, TheCheckedInRoutesAreMadeFromTheirSources) {
    // The file is read in binary, so line endings are compared exactly.
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    for (const char* name : {"playthrough", "playthrough_premade"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = std::filesystem::path(QUENDRITH_SOURCE_DIR) / "tests" / name;
        std::string script, error;
        ASSERT_TRUE(playthrough::Make_Route(read(folder / "route.src"), script, error)) << error;
        // A mismatch means route.txt was not remade from route.src.
        EXPECT_EQ(script, read(folder / "route.txt")) << "route.txt is made by tools/playthrough/remake.sh";
    }
}

}  // namespace
