// The layered resets cover every global: each header under src/ (the platform layer aside) that
// declares a game global (an `extern` variable or a static data member of a class) declares a
// reset for it, a free function named Reset_... or Clear_..., and the reset of the header's own
// layer (src/<folder>/<folder>_reset.cpp; src/core/core_reset.cpp for src/resources/) calls one of
// that header's resets. Each layer's reset calls the reset of the layer just below it, so that the
// top one, Reset_Game, reaches every layer, and a test program's reset every layer it links.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/build_layers.h"

namespace fs = std::filesystem;

namespace {

// The line without its "//" comment and surrounding blanks.
std::string Code_Of(const std::string& line) {
    std::string code = line.substr(0, line.find("//"));
    const size_t first = code.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return code.substr(first, code.find_last_not_of(" \t\r") - first + 1);
}

// The name a variable declaration declares: the name inside "(*" for a function pointer, else
// the last identifier before its array bounds, initialiser or ";".
std::string Declared_Name(const std::string& code) {
    std::string head = code;
    const size_t pointer = code.find("(*");
    if (pointer != std::string::npos)
        head = code.substr(pointer + 2);
    else
        head = code.substr(0, code.find_first_of("[={;"));
    static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    std::string name;
    for (std::sregex_iterator it(head.begin(), head.end(), identifier), end; it != end; ++it) {
        name = it->str();
        if (pointer != std::string::npos) break;  // the first after "(*"
    }
    return name;
}

// Whether a declaration names a constant rather than state: "extern const T x" (a pointer to
// constant data, "const T* x", is still state) or a constant static member.
bool Constant(const std::string& code) {
    if (code.find("constexpr") != std::string::npos) return true;
    const size_t after = code.find(' ') + 1;  // past "extern" or "static"
    if (code.compare(after, 6, "const ") != 0) return false;
    const size_t star = code.find('*');
    return star == std::string::npos || code.find("const", star) != std::string::npos;
}

struct THeader {
    std::vector<std::string> Globals;  // names of the globals it declares
    std::vector<std::string> Resets;   // names of the resets it declares
};

// The globals and resets one header declares.
THeader Read_Header(std::istream& in) {
    static const std::regex reset_declaration("^[^ \t#/].*\\b((Reset|Clear)_[A-Za-z0-9_]*)\\s*\\(");
    THeader h;
    std::string line;
    while (std::getline(in, line)) {
        const std::string code = Code_Of(line);
        const bool external = code.starts_with("extern ") && !code.starts_with("extern \"");
        const bool member =
            code.starts_with("static ") && code.find('(') == std::string::npos && !code.empty() && code.back() == ';';
        if ((external || member) && !Constant(code)) h.Globals.push_back(Declared_Name(code));
        std::smatch m;
        const std::string text = line.substr(0, line.find("//"));
        if (std::regex_search(text, m, reset_declaration)) h.Resets.push_back(m[1].str());
    }
    return h;
}

// Every name that the reset's source calls (an identifier followed by "(").
std::set<std::string> Called_Names(std::istream& in) {
    static const std::regex call("([A-Za-z_][A-Za-z0-9_]*)\\s*\\(");
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        const std::string code = Code_Of(line);
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The layer whose reset covers a folder of src/: the core's for src/resources/, else its own.
std::string Layer_Of(const std::string& folder) {
    return folder == "resources" ? "core" : folder;
}

// The reset source of a layer, src/<layer>/<layer>_reset.cpp.
std::string Reset_Source_Path(const std::string& layer) {
    return "src/" + layer + "/" + layer + "_reset.cpp";
}

// One line per header whose globals the reset of its own layer does not cover; `headers` maps a
// path relative to src/ to the header's text, `resets` a layer to its reset's source.
std::vector<std::string> Coverage_Gaps(const std::map<std::string, std::string>& headers,
                                       const std::map<std::string, std::string>& resets) {
    std::vector<std::string> out;
    for (const auto& [path, text] : headers) {
        std::istringstream in(text);
        const THeader h = Read_Header(in);
        if (h.Globals.empty()) continue;
        const std::string layer = Layer_Of(path.substr(0, path.find('/')));
        const auto reset = resets.find(layer);
        std::istringstream reset_in(reset == resets.end() ? "" : reset->second);
        const std::set<std::string> called = Called_Names(reset_in);
        bool covered = false;
        for (const auto& r : h.Resets) covered = covered || called.count(r) > 0;
        if (covered) continue;
        out.push_back("src/" + path + ": declares " + Joined(h.Globals) +
                      (h.Resets.empty() ? " and no reset"
                                        : "; none of its resets (" + Joined(h.Resets) + ") is called by " +
                                              Reset_Source_Path(layer)));
    }
    return out;
}

// Whether `name` is the reset of `layer`: Reset_<Layer>_Layer, the layer's name in any case.
bool Is_Layer_Reset(const std::string& name, const std::string& layer) {
    static const std::regex pattern("Reset_([A-Za-z]+)_Layer");
    std::smatch m;
    if (!std::regex_match(name, m, pattern)) return false;
    std::string named = m[1].str();
    for (char& c : named) c = char(std::tolower(static_cast<unsigned char>(c)));
    return named == layer;
}

// One line per break in the chain of layer resets: a layer (of `layers`, bottom first, the core
// the first) with no reset source in `resets`, or whose reset does not call the reset of the layer
// just below it.
std::vector<std::string> Chain_Gaps(const std::vector<std::string>& layers,
                                    const std::map<std::string, std::string>& resets) {
    std::vector<std::string> out;
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto reset = resets.find(layers[i]);
        if (reset == resets.end()) {
            out.push_back(Reset_Source_Path(layers[i]) + ": missing");
            continue;
        }
        if (i == 0) continue;
        std::istringstream in(reset->second);
        bool calls_below = false;
        for (const std::string& name : Called_Names(in))
            calls_below = calls_below || Is_Layer_Reset(name, layers[i - 1]);
        if (!calls_below)
            out.push_back(Reset_Source_Path(layers[i]) + ": does not call the reset of " + layers[i - 1] + "/");
    }
    return out;
}

TEST(ResetCoverage, CheckerFindsUncoveredGlobals) {
    const std::map<std::string, std::string> headers = {
        // A global whose reset its layer's reset calls: clean.
        {"world/covered.h",
         "#pragma once\n"
         "extern int32_t Map_Flags;  // the zone's flags\n"
         "extern std::array<float, 3> Shake;\n"
         "// Back to 0.\n"
         "void Reset_Covered();\n"},
        // One called reset among several is enough, and Clear_ counts as a reset.
        {"core/table.h",
         "extern std::shared_ptr<TItem> Master_Item[450];\n"
         "void Reset_Table_Part();\n"
         "void Clear_Table();\n"},
        // Globals without any reset.
        {"render/screen.h",
         "class TEntity;\n"
         "extern std::shared_ptr<TEntity> HL_Entity;\n"
         "extern int32_t (*Probe)(int32_t tile, int32_t power);\n"
         "class TScreenFX {\n"
         "public:\n"
         "    static TList<TScreenFX> List;\n"
         "    static int32_t Draw();\n"
         "    void Reset_Member();\n"
         "};\n"},
        // A header of src/resources/ is covered by the core's reset.
        {"resources/consts.h",
         "extern int32_t Symbol_Count;\n"
         "void Reset_Consts();\n"},
        // A reset that its own layer's reset never calls.
        {"ui/log.h",
         "extern TList<TTextLine> Message_List;\n"
         "void Reset_Log();\n"},
        // Constants, functions and comments are no globals.
        {"core/consts.h",
         "extern const float WearRate[31];\n"
         "extern const char* const Names[4];\n"
         "inline constexpr int32_t SLOTS = 450;\n"
         "// extern int32_t Commented_Out;\n"
         "int32_t Blast(int32_t tile, int32_t power);\n"
         "class T {\n"
         "    static constexpr int32_t N = 20;\n"
         "    static const int32_t M;\n"
         "};\n"},
        // A mutable pointer to constant data is state.
        {"core/names.h", "extern const char* Current_Name;\n"},
    };
    const std::map<std::string, std::string> resets = {
        {"core",
         "void Reset_Core_Layer(TResetScope scope) {\n"
         "    Clear_Table ();\n"
         "    if (scope != TResetScope::Program) return;\n"
         "    Reset_Consts();\n"
         "}\n"},
        {"world",
         "void Reset_World_Layer(TResetScope scope) {\n"
         "    Reset_Covered();\n"
         "    Reset_Core_Layer(scope);\n"
         "}\n"},
        // The reset of the log's layer names it only in a comment; the game's calls it, which does
        // not cover it for a program that links the layers up to ui/ only.
        {"ui",
         "void Reset_UI_Layer(TResetScope scope) {\n"
         "    // Reset_Log();\n"
         "    Reset_World_Layer(scope);\n"
         "}\n"},
        {"game",
         "void Reset_Game(TResetScope scope) {\n"
         "    Reset_Log();\n"
         "    Reset_UI_Layer(scope);\n"
         "}\n"},
    };
    const auto gaps = Coverage_Gaps(headers, resets);
    ASSERT_EQ(gaps.size(), 3u);
    EXPECT_EQ(gaps[0], "src/core/names.h: declares Current_Name and no reset");
    EXPECT_EQ(gaps[1], "src/render/screen.h: declares HL_Entity, Probe, List and no reset");
    EXPECT_EQ(gaps[2],
              "src/ui/log.h: declares Message_List; none of its resets (Reset_Log) is called by "
              "src/ui/ui_reset.cpp");
}

TEST(ResetCoverage, CheckerFindsBreaksInTheChainOfLayerResets) {
    const std::map<std::string, std::string> whole = {
        {"core", "void Reset_Core_Layer(TResetScope scope) {}\n"},
        {"world", "void Reset_World_Layer(TResetScope scope) { Reset_Core_Layer(scope); }\n"},
        {"ui", "void Reset_UI_Layer(TResetScope scope) { Reset_World_Layer(scope); }\n"},
        {"game", "void Reset_Game(TResetScope scope) { Reset_UI_Layer(scope); }\n"},
    };
    const std::vector<std::string> layers = {"core", "world", "ui", "game"};
    EXPECT_TRUE(Chain_Gaps(layers, whole).empty());

    auto broken = whole;
    broken["ui"] = "void Reset_UI_Layer(TResetScope scope) {\n    // Reset_World_Layer(scope);\n}\n";
    broken["game"] = "void Reset_Game(TResetScope scope) { Reset_World_Layer(scope); }\n";  // skips ui/
    broken.erase("world");
    EXPECT_EQ(Chain_Gaps(layers, broken), (std::vector<std::string>{
                                              "src/world/world_reset.cpp: missing",
                                              "src/ui/ui_reset.cpp: does not call the reset of world/",
                                              "src/game/game_reset.cpp: does not call the reset of ui/",
                                          }));
}

// The headers under src/ outside the platform layer, by path relative to src/.
std::map<std::string, std::string> Game_Headers(const fs::path& src) {
    std::map<std::string, std::string> headers;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string rel = entry.path().lexically_relative(src).generic_string();
        if (rel.starts_with("platform/")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        headers[rel] = text.str();
    }
    return headers;
}

TEST(ResetCoverage, LayerResetsCoverEveryHeadersGlobals) {
    const fs::path root = QUENDRITH_SOURCE_DIR;
    const fs::path src = root / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    // The layers with a reset: the core (with src/resources/) and every folder above it.
    std::vector<std::string> layers;
    for (const std::string& folder : Build_Layers())
        if (folder != "platform" && folder != "resources") layers.push_back(folder);
    ASSERT_FALSE(layers.empty()) << "QUENDRITH_LAYERS in cmake/Quendrith.cmake";
    ASSERT_EQ(layers.front(), "core");
    ASSERT_EQ(layers.back(), "game");
    std::map<std::string, std::string> resets;
    for (const std::string& layer : layers) {
        std::ifstream in(root / Reset_Source_Path(layer), std::ios::binary);
        if (!in) continue;  // reported by the chain's check
        std::ostringstream text;
        text << in.rdbuf();
        resets[layer] = text.str();
    }

    const auto headers = Game_Headers(src);
    // The scan reads the tree it means to: the system record's header and its global are there.
    ASSERT_TRUE(headers.count("core/system.h"));
    std::istringstream system_h(headers.at("core/system.h"));
    const THeader system = Read_Header(system_h);
    EXPECT_EQ(system.Globals, (std::vector<std::string>{"Sys", "InGame", "SkipIntro", "Windowed", "RefreshRate"}));

    std::string report;
    for (const auto& g : Chain_Gaps(layers, resets)) report += g + "\n";
    for (const auto& g : Coverage_Gaps(headers, resets)) report += g + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
