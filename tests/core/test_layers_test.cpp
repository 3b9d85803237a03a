// Each test program links the layer it tests and no higher: the program of tests/<folder>/, for a
// folder of src/, links no layer above <folder> (the build links the top layer its tests and
// fixtures include, cmake/Quendrith.cmake, and writes what it linked to test_layers.txt in the
// build folder). A test that exercises a higher layer stands in that layer's folder. The programs
// below are the exceptions, each with its reason; one that no longer needs its exception fails
// too, so that the list stays true.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/build_layers.h"

namespace fs = std::filesystem;

namespace {

// The programs that link above their folder, or whose folder is no folder of src/, and why.
const std::map<std::string, std::string> kExceptions = {
    {"integration", "runs the whole program on the sample world through scripted runs"},
    {"tools", "reads the sample world the tools make, its zones, dialogues and premade heroes' saves"},
    {"frontend", "the title and the launcher start and load games through the game (game/load_game.h)"},
    {"render", "its scenes draw zones the game loads (game/zone_loading.h) and the game's own layer"},
    {"save", "saving and loading clear and start games through the game (game/clear_game.h, game/load_game.h)"},
    {"script", "the sample scripts run in zones the game loads, through the interpreter's hooks it wires"},
    {"turn", "the walk runs through the game's walk hooks (game/interface_wiring.h)"},
    {"ui", "the modal windows present their frames, and the pointer learns the windows' focus, through the game"},
};

// The rank of a linked library (q<folder>) among the layers, bottom first; -1 for none ("-").
int Rank_Of_Library(const std::vector<std::string>& layers, const std::string& library) {
    if (library == "-" || library.size() < 2) return -1;
    const auto it = std::find(layers.begin(), layers.end(), library.substr(1));
    return it == layers.end() ? -1 : int(it - layers.begin());
}

// One line per program that links above its folder without an exception, per program of a folder
// that is no folder of src/ without one, and per exception that no program needs. `programs` maps
// a test folder to the library it links ("-" for none); `layers` are the folders of src/, bottom
// first (src/resources/ builds with src/core/, as qcore).
std::vector<std::string> Layer_Breaches(const std::map<std::string, std::string>& programs,
                                        const std::vector<std::string>& layers,
                                        const std::map<std::string, std::string>& exceptions) {
    std::vector<std::string> out;
    std::vector<std::string> needed;
    for (const auto& [folder, library] : programs) {
        const auto own = std::find(layers.begin(), layers.end(), folder);
        const int linked = Rank_Of_Library(layers, library);
        if (own == layers.end()) {
            needed.push_back(folder);
            if (!exceptions.count(folder))
                out.push_back("tests/" + folder + "/: links " + library + " and is no folder of src/");
            continue;
        }
        int own_rank = int(own - layers.begin());
        if (folder == "resources") own_rank = Rank_Of_Library(layers, "qcore");
        if (linked <= own_rank) continue;
        needed.push_back(folder);
        if (!exceptions.count(folder))
            out.push_back("tests/" + folder + "/: links " + library + ", above " + folder + "/");
    }
    for (const auto& [folder, reason] : exceptions)
        if (std::find(needed.begin(), needed.end(), folder) == needed.end())
            out.push_back("tests/" + folder + "/: listed as an exception (" + reason + ") but needs none");
    return out;
}

TEST(TestLayers, CheckerFindsProgramsLinkingAboveTheirFolder) {
    const std::vector<std::string> layers = {"platform", "resources", "core", "model", "world", "game"};
    const std::map<std::string, std::string> programs = {
        {"platform", "qplatform"},  // its own layer
        {"resources", "qcore"},     // builds with the core: its own library
        {"core", "qcore"},          // its own
        {"model", "qworld"},        // above model/, not listed
        {"world", "qmodel"},        // below its own: fine
        {"game", "qgame"},          // its own
        {"integration", "qgame"},   // no folder of src/, listed
        {"samples", "-"},           // no folder of src/, not listed
        {"tools", "qworld"},        // listed, needed
    };
    const std::map<std::string, std::string> exceptions = {
        {"integration", "runs the program"},
        {"tools", "reads the tools' output"},
        {"world", "once needed the game"},  // no longer needed
    };
    EXPECT_EQ(Layer_Breaches(programs, layers, exceptions),
              (std::vector<std::string>{
                  "tests/model/: links qworld, above model/",
                  "tests/samples/: links - and is no folder of src/",
                  "tests/world/: listed as an exception (once needed the game) but needs none",
              }));
}

TEST(TestLayers, EachProgramLinksTheLayerItTests) {
    const fs::path file = fs::path(QUENDRITH_BINARY_DIR) / "test_layers.txt";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file << " (written when the build is configured)";
    std::map<std::string, std::string> programs;
    std::string folder, library;
    while (in >> folder >> library) programs[folder] = library;
    // The file is this build's: this very program is in it, linking the core.
    ASSERT_EQ(programs.count("core"), 1u);
    EXPECT_EQ(programs.at("core"), "qcore");

    const std::vector<std::string> layers = Build_Layers();
    ASSERT_FALSE(layers.empty()) << "QUENDRITH_LAYERS in cmake/Quendrith.cmake";
    std::string report;
    for (const auto& line : Layer_Breaches(programs, layers, kExceptions)) report += line + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
