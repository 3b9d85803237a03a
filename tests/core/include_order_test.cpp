// The layers of src/: each folder includes only itself and the folders below it, so a rule never
// reaches up into what calls it. Where a rule must reach up it goes through a request in core/ or
// a hook that the upper layer sets. The one upward include that stands is listed; the list may
// only shrink: an unlisted upward include fails, and so does a listed one that no longer exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/build_layers.h"
#include "support/include_lines.h"
#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// The folders of src/, top first. main.cpp stands above them all.
const std::vector<std::string> kFolderOrder = {"game",  "frontend", "save",      "sound",   "magic",     "script",
                                               "items", "ui",       "render",    "turn",    "creatures", "world",
                                               "model", "core",     "resources", "platform"};

// An upward include that stands today: the file (relative to src/) and the folder above it that
// it includes.
struct TUpward {
    std::string file;
    std::string folder;
};

// Today's upward includes. Remove an entry when its include goes; never add one: a rule that
// must reach up does so through a request in core/ or a hook the upper layer sets.
const std::vector<TUpward> kAllowedUpward = {
    // resources -> core: the framework's random helpers draw from the one generator. The two
    // folders build as one library, so the linker sees no loop between layers.
    {"resources/tw_framework.cpp", "core"},
};

// The place of a folder in the order (0 the top), or -1 for a folder outside it.
int Rank(const std::vector<std::string>& order, const std::string& folder) {
    const auto it = std::find(order.begin(), order.end(), folder);
    return it == order.end() ? -1 : int(it - order.begin());
}

// Every breach of the order in `files` (path relative to src/ -> text), as "path:line: ..."
// lines: a file in a folder the order does not know, an upward include not on the allow-list,
// and an allow-list entry that no include uses any more.
std::vector<std::string> Order_Breaches(const std::map<std::string, std::string>& files,
                                        const std::vector<std::string>& order, const std::vector<TUpward>& allowed) {
    std::set<std::pair<std::string, std::string>> listed, seen;
    for (const TUpward& a : allowed) listed.insert({a.file, a.folder});
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        const std::string folder = Folder_Of(path);
        if (folder.empty()) continue;  // main.cpp, above every folder
        const int rank = Rank(order, folder);
        if (rank < 0) {
            out.push_back("src/" + path + ": folder " + folder + "/ has no place in the folder order");
            continue;
        }
        std::istringstream in(text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string header = Included_Header(line);
            const std::string target = Folder_Of(header);
            const int target_rank = Rank(order, target);
            if (target_rank < 0 || target_rank >= rank) continue;
            seen.insert({path, target});
            if (listed.count({path, target})) continue;
            out.push_back("src/" + path + ":" + std::to_string(number) + ": " + folder + "/ includes " + header +
                          " from " + target + "/ above it");
        }
    }
    for (const auto& entry : listed) {
        if (!seen.count(entry))
            out.push_back("allow-list: " + entry.first + " -> " + entry.second + " is gone; remove the entry");
    }
    return out;
}

TEST(IncludeOrder, CheckerCatchesUpwardIncludesAndStaleEntries) {
    const std::map<std::string, std::string> files = {
        {"main.cpp", "#include \"game/startup.h\"\n"},
        {"core/a.cpp",
         "#include \"core/a.h\"\n"
         "#include \"../resources/qx_consts.h\"\n"
         "#include \"platform/files.h\"\n"
         "  #  include \"world/map_cells.h\"\n"
         "// #include \"game/startup.h\"\n"
         "#include <gtest/gtest.h>\n"
         "#include \"local.h\"\n"},
        {"world/b.cpp",
         "#include \"creatures/entity.h\"\n"
         "#include \"creatures/attack.h\"\n"
         "#include \"core/system.h\"\n"},
        {"creatures/c.cpp", "#include \"creatures/entity.h\"\n#include \"game/startup.h\"\n"},
        {"extras/d.cpp", "#include \"core/system.h\"\n"},
    };
    const std::vector<TUpward> allowed = {
        {"world/b.cpp", "creatures"},  // in use: accepted, both includes
        {"turn/gone.cpp", "items"},    // no such include any more
        {"core/a.cpp", "game"},        // only a comment names game/: stale
    };
    const auto v = Order_Breaches(files, kFolderOrder, allowed);
    ASSERT_EQ(v.size(), 5u) << ::testing::PrintToString(v);
    EXPECT_EQ(v[0], "src/core/a.cpp:4: core/ includes world/map_cells.h from world/ above it");
    EXPECT_EQ(v[1], "src/creatures/c.cpp:2: creatures/ includes game/startup.h from game/ above it");
    EXPECT_EQ(v[2], "src/extras/d.cpp: folder extras/ has no place in the folder order");
    EXPECT_EQ(v[3], "allow-list: core/a.cpp -> game is gone; remove the entry");
    EXPECT_EQ(v[4], "allow-list: turn/gone.cpp -> items is gone; remove the entry");

    // Downward and same-folder includes need no entry.
    EXPECT_TRUE(Order_Breaches({{"game/e.cpp", "#include \"platform/files.h\"\n#include \"core/system.h\"\n"}},
                               kFolderOrder, {})
                    .empty());
}

TEST(IncludeOrder, SourceTreeIncludesOnlyDownward) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    // Every folder of the order stands in src/.
    for (const std::string& folder : kFolderOrder) EXPECT_TRUE(fs::is_directory(src / folder)) << folder;

    const std::map<std::string, std::string> files = Source_Files(src);
    EXPECT_GT(files.size(), 100u);
    std::string report;
    for (const auto& v : Order_Breaches(files, kFolderOrder, kAllowedUpward)) report += v + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// The build makes one library per layer, each linking only the one below it (cmake/Quendrith.cmake,
// QUENDRITH_LAYERS, bottom first): its order is the order above, so that the linker keeps it too.
TEST(IncludeOrder, BuildLayersFollowTheFolderOrder) {
    std::vector<std::string> layers = Build_Layers();
    ASSERT_FALSE(layers.empty()) << "QUENDRITH_LAYERS in cmake/Quendrith.cmake";
    std::reverse(layers.begin(), layers.end());
    EXPECT_EQ(layers, kFolderOrder);
}

// src/core/ holds the system record, the tables, random numbers, checks, the list template, the
// fatal error and the services every rule uses (the sound and script requests among them), and
// src/model/ the records every rule reads; they and the platform layer include nothing above them.
// The one entry the allow-list may keep ties resources/ to core/, which link as one library;
// every other layer is a library of its own, which an upward include would tie into a loop.
TEST(IncludeOrder, OnlyResourcesMayReachUpIntoCore) {
    EXPECT_LE(kAllowedUpward.size(), 1u);
    for (const TUpward& a : kAllowedUpward) {
        EXPECT_EQ(Folder_Of(a.file), "resources") << a.file;
        EXPECT_EQ(a.folder, "core") << a.file;
    }
}

}  // namespace
