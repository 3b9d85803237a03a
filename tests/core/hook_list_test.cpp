// The hooks the game connects are the hooks the architecture page lists: every setter that
// `Connect_Interface` (game/interface_wiring.cpp) calls, itself or through the connect function of
// a lower layer it calls, has its row in the table of docs/ARCHITECTURE.md ("How a rule reaches
// up"), and every row names a setter that it calls, declared in the header the row gives. A hook
// added, removed or replaced by a request changes the table with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

using TFiles = std::map<std::string, std::string>;  // path under src/ -> text

// The body of the function `void name()` defined in some file's code, braces included; "" when
// no file defines it.
std::string Body_Of(const TFiles& files, const std::string& name) {
    const std::string head = "void " + name + "() {";
    for (const auto& [path, text] : files) {
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".cpp") != 0) continue;
        const std::string code = "\n" + Code_Of(text);
        const size_t at = code.find("\n" + head);
        if (at == std::string::npos) continue;
        const size_t open = at + 1 + head.size() - 1;
        int depth = 0;
        for (size_t k = open; k < code.size(); ++k) {
            if (code[k] == '{') ++depth;
            if (code[k] == '}' && --depth == 0) return code.substr(open, k - open + 1);
        }
    }
    return "";
}

// The setters (Set_...) that `void function()` calls, itself or through the Connect_... functions
// it calls, which are followed the same way.
std::set<std::string> Setters_Called(const TFiles& files, const std::string& function) {
    std::set<std::string> setters;
    std::set<std::string> seen = {function};
    std::vector<std::string> todo = {function};
    static const std::regex call(R"(\b((Set|Connect)_\w+)\s*\()");
    while (!todo.empty()) {
        const std::string body = Body_Of(files, todo.back());
        todo.pop_back();
        for (std::sregex_iterator m(body.begin(), body.end(), call), end; m != end; ++m) {
            const std::string name = (*m)[1];
            if ((*m)[2] == "Set") {
                setters.insert(name);
            } else if (seen.insert(name).second) {
                todo.push_back(name);
            }
        }
    }
    return setters;
}

// The rows of the page's hook table: setter -> the header named beside it.
std::map<std::string, std::string> Listed_Setters(const std::string& page) {
    std::map<std::string, std::string> rows;
    const size_t start = page.find("## How a rule reaches up");
    if (start == std::string::npos) return rows;
    const size_t end = page.find("\n## ", start + 1);
    std::istringstream in(page.substr(start, end == std::string::npos ? std::string::npos : end - start));
    static const std::regex row(R"(^\s*\|\s*`(Set_\w+)`\s*\|\s*([^|\s]+)\s*\|)");
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, row)) rows[m[1]] = m[2];
    return rows;
}

// What the page and the wiring disagree on, one line each.
std::vector<std::string> Hook_List_Faults(const TFiles& files, const std::string& page) {
    std::vector<std::string> out;
    const std::set<std::string> called = Setters_Called(files, "Connect_Interface");
    if (called.empty()) out.push_back("Connect_Interface calls no setter: is it still where this test reads it?");
    const std::map<std::string, std::string> listed = Listed_Setters(page);
    for (const std::string& s : called)
        if (!listed.count(s)) out.push_back(s + ": set by Connect_Interface, missing from the page's table");
    for (const auto& [s, header] : listed) {
        if (!called.count(s)) out.push_back(s + ": in the page's table, not set by Connect_Interface");
        const auto file = files.find(header);
        if (file == files.end() || Code_Of(file->second).find(" " + s + "(") == std::string::npos)
            out.push_back(s + ": not declared in " + header);
    }
    return out;
}

TEST(HookList, CheckerComparesTheWiringWithThePage) {
    const TFiles files = {
        {"game/interface_wiring.cpp",
         "void Connect_Interface() {\n"
         "    Set_Blast_Rule(&Blast_At);\n"
         "    // Set_Old_Hook(&Gone); a comment\n"
         "    Connect_Sound_Cache();\n"
         "    Set_Trap_Rule(&Spring_Trap);\n"
         "}\n"
         "void Set_Pointer() { Set_Not_Reached(); }\n"},
        {"sound/sound_cache.cpp", "void Connect_Sound_Cache() {\n    Set_Sound_Request_Players(players);\n}\n"},
        {"world/blast.h", "void Set_Blast_Rule(TBlastRule rule);\n"},
        {"world/traps.h", "void Set_Trap_Rule(TTrapRule rule);\n"},
        {"core/sound_requests.h", "void Set_Sound_Request_Players(const TSoundRequestPlayers& p);\n"},
    };
    const std::string page =
        "## How a rule reaches up\n\n"
        "| setter | declared in | what it connects |\n|---|---|---|\n"
        "| `Set_Blast_Rule` | world/blast.h | blasts |\n"
        "| `Set_Sound_Request_Players` | core/sound_requests.h | sounds |\n"
        "| `Set_Walk_Hooks` | turn/walk_function.h | the step |\n"
        "| `Set_Trap_Rule` | world/blast.h | traps |\n"
        "\n## One owner\n\n| `Set_Message_Font` | core/message_log.h | not this section's |\n";
    const std::vector<std::string> expected = {
        "Set_Trap_Rule: not declared in world/blast.h",
        "Set_Walk_Hooks: in the page's table, not set by Connect_Interface",
        "Set_Walk_Hooks: not declared in turn/walk_function.h",
    };
    EXPECT_EQ(Hook_List_Faults(files, page), expected);

    // A setter the wiring calls that has no row.
    const std::string short_page =
        "## How a rule reaches up\n"
        "| `Set_Blast_Rule` | world/blast.h | blasts |\n| `Set_Trap_Rule` | world/traps.h | traps |\n";
    const std::vector<std::string> missing = {
        "Set_Sound_Request_Players: set by Connect_Interface, missing from the page's table"};
    EXPECT_EQ(Hook_List_Faults(files, short_page), missing);
}

TEST(HookList, ThePageListsEveryHookConnectInterfaceSets) {
    const fs::path root(QUENDRITH_SOURCE_DIR);
    const TFiles files = Source_Files(root / "src");
    std::ifstream in(root / "docs" / "ARCHITECTURE.md", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream page;
    page << in.rdbuf();
    ASSERT_GT(Setters_Called(files, "Connect_Interface").size(), 20u);
    const std::vector<std::string> faults = Hook_List_Faults(files, page.str());
    std::string report;
    for (const std::string& f : faults) report += f + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

}  // namespace
