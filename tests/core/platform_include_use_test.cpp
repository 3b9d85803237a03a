// A file of src/ outside the platform layer includes a platform header only when it uses it: it
// names at least one thing of it (`plat::...`; code outside src/platform/ never opens the plat
// namespace). An include kept after its last use hides what a file really reaches (a rule that
// includes platform/audio.h and plays nothing looks like a rule that plays sounds) and keeps a
// rebuild of the whole file behind a change of a header it does not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/include_lines.h"
#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

using TFiles = std::map<std::string, std::string>;  // path under src/ -> text

// The platform headers a text includes by quoted name, in order.
std::vector<std::string> Platform_Includes(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string header = Included_Header(line);
        if (line.find('"') != std::string::npos && Folder_Of(header) == "platform") out.push_back(header);
    }
    return out;
}

// Every identifier of a platform header's code and of the platform headers it includes (so that an
// include of graphics.h, which gathers draw.h, image.h and window.h, is used by a use of any).
const std::set<std::string>& Header_Names(const TFiles& files, const std::string& header,
                                          std::map<std::string, std::set<std::string>>& cache) {
    if (const auto found = cache.find(header); found != cache.end()) return found->second;
    std::set<std::string>& names = cache[header];
    const auto file = files.find(header);
    if (file == files.end()) return names;
    const std::string code = Code_Of(file->second);
    static const std::regex word(R"([A-Za-z_]\w*)");
    for (std::sregex_iterator m(code.begin(), code.end(), word), end; m != end; ++m) names.insert(m->str());
    for (const std::string& inner : Platform_Includes(file->second)) {
        if (inner == header) continue;
        const std::set<std::string>& more = Header_Names(files, inner, cache);
        names.insert(more.begin(), more.end());
    }
    return names;
}

// "file: platform/x.h" for every platform header a file outside src/platform/ includes without
// naming anything of it.
std::vector<std::string> Unused_Platform_Includes(const TFiles& files) {
    std::vector<std::string> out;
    std::map<std::string, std::set<std::string>> cache;
    static const std::regex qualified(R"(\bplat::(\w+))");
    for (const auto& [path, text] : files) {
        if (Folder_Of(path) == "platform") continue;
        const std::vector<std::string> headers = Platform_Includes(text);
        if (headers.empty()) continue;
        const std::string code = Code_Of(text);
        std::set<std::string> used;
        for (std::sregex_iterator m(code.begin(), code.end(), qualified), end; m != end; ++m) used.insert((*m)[1]);
        for (const std::string& header : headers) {
            const std::set<std::string>& names = Header_Names(files, header, cache);
            bool any = false;
            for (const std::string& u : used) any = any || names.count(u) > 0;
            if (!any) out.push_back(path + ": " + header);
        }
    }
    return out;
}

TEST(PlatformIncludeUse, CheckerFindsAnIncludeNothingUses) {
    const TFiles files = {
        {"platform/audio.h", "namespace plat {\nstruct Sound;\nvoid PlaySound(Sound& s);\n}\n"},
        {"platform/draw.h", "namespace plat {\nvoid Cls();\n}\n"},
        {"platform/graphics.h", "#include \"platform/draw.h\"\n"},
        {"items/placing.cpp",
         "#include \"platform/audio.h\"\n// plat::PlaySound in a comment\nvoid Place() { SFX(\"2_pos1\"); }\n"},
        {"sound/player.cpp", "#include \"platform/audio.h\"\nvoid Play(plat::Sound& s) { plat::PlaySound(s); }\n"},
        {"render/screen.cpp", "#include \"platform/graphics.h\"\nvoid Clear() { plat::Cls(); }\n"},
        {"platform/inside.cpp", "#include \"platform/audio.h\"\n"},  // the layer's own files are its business
    };
    const std::vector<std::string> expected = {"items/placing.cpp: platform/audio.h"};
    EXPECT_EQ(Unused_Platform_Includes(files), expected);
}

TEST(PlatformIncludeUse, EveryPlatformIncludeOfSrcIsUsed) {
    const TFiles files = Source_Files(fs::path(QUENDRITH_SOURCE_DIR) / "src");
    ASSERT_GT(files.size(), 100u);
    ASSERT_TRUE(files.count("platform/audio.h"));
    const std::vector<std::string> unused = Unused_Platform_Includes(files);
    std::string report;
    for (const std::string& u : unused) report += u + "\n";
    EXPECT_TRUE(unused.empty()) << "platform headers included and not used:\n" << report;
}

}  // namespace
