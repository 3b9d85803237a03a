// A header declares only what its own folder defines: a function declared in a header of one
// folder of src/ and defined in a source file of another is an upward link the include test cannot
// see (the lower header is included, the upper folder answers). Such a function moves to the
// folder that defines it, or becomes a hook the upper layer sets.
//
// The scan is textual: comments, string literals and preprocessor lines are dropped; a header's
// declarations at namespace scope and inside class bodies (as Class::name) are gathered, with the
// enclosing named namespaces; a source file's definitions at namespace scope, outside unnamed
// namespaces and static ones, are matched to them by qualified name. Constructors, destructors,
// operators, templates and defaulted or deleted members are left out.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// Comments, string and character literals and preprocessor lines blanked out; line breaks kept.
std::string Code_Without_Directives(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    bool line_start = true;
    while (i < text.size()) {
        const char c = text[i];
        if (line_start && (c == ' ' || c == '\t')) {
            out += c;
            ++i;
            continue;
        }
        if (line_start && c == '#') {
            // A directive runs to the end of the line, continued lines too.
            while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
            continue;
        }
        line_start = false;
        if (c == '\n') {
            out += c;
            line_start = true;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (; i < stop; ++i)
                if (text[i] == '\n') out += '\n';
        } else if (c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])) &&
                   i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
            out += c;  // a digit separator (2'000'000), not a character literal
            ++i;
        } else if (c == '"' || c == '\'') {
            // A raw string is not expected in src/ outside tests; a quote ends at its match.
            ++i;
            while (i < text.size() && text[i] != c) i += text[i] == '\\' ? 2 : 1;
            ++i;
            out += ' ';
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

bool Word_Char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether `word` stands as a whole word in s.
bool Has_Word(const std::string& s, const std::string& word) {
    for (size_t p = s.find(word); p != std::string::npos; p = s.find(word, p + 1)) {
        const bool left = p == 0 || !Word_Char(s[p - 1]);
        const bool right = p + word.size() >= s.size() || !Word_Char(s[p + word.size()]);
        if (left && right) return true;
    }
    return false;
}

bool Starts_With_Word(const std::string& s, const std::string& word) {
    return s.compare(0, word.size(), word) == 0 && (s.size() == word.size() || !Word_Char(s[word.size()]));
}

// The function a statement declares or a definition's head names (qualified as written, e.g.
// "TSystem::Xflip"), or "" when it names none: no parameter list, no return type before the
// name (constructors, function pointers, macros), an initialiser before the list, a defaulted,
// deleted or pure member, an operator, a template or a static function outside a class.
std::string Function_Named(std::string s, bool in_class) {
    s = Trim(s);
    // Access specifiers before a member.
    for (const char* access : {"public:", "protected:", "private:"}) {
        while (s.compare(0, std::string(access).size(), access) == 0) s = Trim(s.substr(std::string(access).size()));
    }
    for (const char* skip : {"using", "typedef", "template", "friend", "static_assert", "return"}) {
        if (Starts_With_Word(s, skip)) return "";
    }
    // A static function at namespace scope is the file's own; a static member is the class's.
    if (Starts_With_Word(s, "static")) {
        if (!in_class) return "";
        s = Trim(s.substr(6));
    }
    if (Has_Word(s, "operator")) return "";
    const size_t open = s.find('(');
    if (open == std::string::npos) return "";
    const std::string head = s.substr(0, open);
    if (head.find('=') != std::string::npos || head.find('{') != std::string::npos) return "";
    // The parameter list's end; after it only qualifiers, a trailing return type or a body.
    int depth = 0;
    size_t close = open;
    for (; close < s.size(); ++close) {
        if (s[close] == '(') ++depth;
        if (s[close] == ')' && --depth == 0) break;
    }
    if (close >= s.size() || s.find('=', close) != std::string::npos) return "";
    // The name: the last qualified identifier of the head.
    size_t end = head.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(head[end - 1]))) --end;
    size_t begin = end;
    while (begin > 0 && (Word_Char(head[begin - 1]) || head[begin - 1] == ':' || head[begin - 1] == '~')) --begin;
    std::string name = head.substr(begin, end - begin);
    while (name.compare(0, 2, "::") == 0) name = name.substr(2);
    if (name.empty() || name.find('~') != std::string::npos || Trim(head.substr(0, begin)).empty()) return "";
    if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_') return "";
    for (const char* keyword : {"if", "for", "while", "switch", "sizeof", "decltype", "alignof", "alignas"}) {
        if (name == keyword) return "";
    }
    // A constructor defined out of line: Name::Name.
    const size_t colons = name.rfind("::");
    if (colons != std::string::npos && colons >= 1) {
        const std::string last = name.substr(colons + 2);
        const size_t before = name.rfind("::", colons - 1);
        const std::string owner = name.substr(before == std::string::npos ? 0 : before + 2,
                                              colons - (before == std::string::npos ? 0 : before + 2));
        if (last == owner) return "";
    }
    return name;
}

// The scope a brace opens, read from the statement before it.
struct TScope {
    enum Kind { NAMESPACE, UNNAMED_NAMESPACE, CLASS, OTHER } kind = OTHER;
    std::string name;
};

TScope Scope_Opened(const std::string& statement) {
    const std::string s = Trim(statement);
    if (Starts_With_Word(s, "namespace") || Starts_With_Word(s, "inline namespace")) {
        std::string name = Trim(s.substr(s.find("namespace") + 9));
        return {name.empty() ? TScope::UNNAMED_NAMESPACE : TScope::NAMESPACE, name};
    }
    if (Starts_With_Word(s, "extern")) return {TScope::NAMESPACE, ""};  // extern "C" block
    if (s.find('(') == std::string::npos && s.find('=') == std::string::npos) {
        std::string rest = s;
        if (Starts_With_Word(rest, "template")) {
            const size_t close = rest.rfind('>');
            rest = close == std::string::npos ? "" : Trim(rest.substr(close + 1));
        }
        for (const char* key : {"class", "struct", "union", "enum"}) {
            if (!Starts_With_Word(rest, key)) continue;
            rest = Trim(rest.substr(std::string(key).size()));
            if (Starts_With_Word(rest, "class") || Starts_With_Word(rest, "struct")) rest = Trim(rest.substr(6));
            size_t n = 0;
            while (n < rest.size() && Word_Char(rest[n])) ++n;
            return {TScope::CLASS, rest.substr(0, n)};
        }
    }
    return {TScope::OTHER, ""};
}

// What one file declares (header) or defines (source) under its qualified names.
std::set<std::string> Functions_Of(const std::string& text, bool header) {
    const std::string code = Code_Without_Directives(text);
    std::set<std::string> out;
    std::vector<TScope> scopes;
    std::string statement;
    // The qualification of the innermost scope, or nullopt-like "" flag `open` false inside a body
    // or an unnamed namespace's content (nothing there is reached from another file).
    auto qualification = [&scopes](bool& reachable, bool& in_class) {
        std::string q;
        reachable = true;
        in_class = false;
        for (const TScope& s : scopes) {
            if (s.kind == TScope::OTHER || s.kind == TScope::UNNAMED_NAMESPACE) reachable = false;
            if (s.kind == TScope::CLASS) in_class = true;
            if (!s.name.empty() && s.kind != TScope::OTHER) q += s.name + "::";
        }
        return q;
    };
    for (const char c : code) {
        if (c == '{') {
            bool reachable = false, in_class = false;
            const std::string q = qualification(reachable, in_class);
            TScope scope = Scope_Opened(statement);
            if (scope.kind == TScope::OTHER && reachable && (header ? in_class : !in_class)) {
                // A body: an inline member of a class in a header counts as defined there, so only
                // source files' definitions at namespace scope are gathered.
                const std::string name = Function_Named(statement, in_class);
                if (!name.empty() && !header) out.insert(q + name);
            }
            scopes.push_back(scope);
            statement.clear();
        } else if (c == '}') {
            if (!scopes.empty()) scopes.pop_back();
            statement.clear();
        } else if (c == ';') {
            bool reachable = false, in_class = false;
            const std::string q = qualification(reachable, in_class);
            if (header && reachable) {
                const std::string name = Function_Named(statement, in_class);
                if (!name.empty()) out.insert(q + name);
            }
            statement.clear();
        } else {
            statement += c == '\n' ? ' ' : c;
        }
    }
    return out;
}

bool Is_Header(const std::string& path) {
    return path.size() > 2 && path.compare(path.size() - 2, 2, ".h") == 0;
}

// Every function declared in a header of one folder and defined in a source file of another, as
// "src/<source>: defines <name>, declared in src/<header>" lines in path order.
std::vector<std::string> Misplaced_Definitions(const std::map<std::string, std::string>& files) {
    std::map<std::string, std::vector<std::string>> declared;  // name -> headers
    for (const auto& [path, text] : files) {
        if (!Is_Header(path)) continue;
        for (const std::string& name : Functions_Of(text, true)) declared[name].push_back(path);
    }
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        if (Is_Header(path) || path.size() < 4 || path.compare(path.size() - 4, 4, ".cpp") != 0) continue;
        for (const std::string& name : Functions_Of(text, false)) {
            const auto it = declared.find(name);
            if (it == declared.end()) continue;
            for (const std::string& header : it->second) {
                if (Folder_Of(header) != Folder_Of(path))
                    out.push_back("src/" + path + ": defines " + name + ", declared in src/" + header);
            }
        }
    }
    return out;
}

TEST(HeaderHome, CheckerFindsDefinitionsOutsideTheDeclaringFolder) {
    const std::map<std::string, std::string> files = {
        {"core/system.h",
         "#pragma once\n"
         "// int32_t Commented_Out();\n"
         "inline constexpr int32_t LIMIT = 2'000'000'000;\n"
         "class TSystem {\n"
         "public:\n"
         "    int32_t Xflip();\n"
         "    int32_t Kept() const;\n"
         "    TSystem() = default;\n"
         "    int32_t Inline_Body() { return 0; }\n"
         "    int32_t (*Hook)() = nullptr;\n"
         "};\n"
         "extern TSystem Sys;\n"
         "int32_t Free_Call(int32_t a = 3);\n"
         "inline constexpr int32_t WIDTH = Make(4);\n"
         "namespace plat {\n"
         "void SetColor(int r, int g,\n"
         "              int b);\n"
         "}\n"},
        {"core/system.cpp",
         "#include \"core/system.h\"\n"
         "int32_t TSystem::Kept() const {\n    return 0;\n}\n"
         "int32_t Free_Call(int32_t a) { return a; }\n"},
        {"game/frame.cpp",
         "#include \"core/system.h\"\n"
         "namespace {\nint32_t Free_Call(int32_t a) { return a; }\n}\n"
         "static int32_t Inline_Body() { return 1; }\n"
         "const char* k = \"int32_t TSystem::Kept() {\";\n"
         "int32_t TSystem::Xflip() {\n    if (true) { return 0; }\n    return 0;\n}\n"
         "namespace plat {\nvoid SetColor(int r, int g, int b) {}\n}\n"},
        {"world/blast.h", "#pragma once\nint32_t Blast(int32_t t);\n"},
        {"turn/blast.cpp", "#include \"world/blast.h\"\nint32_t Blast(int32_t t)\n{\n    return t;\n}\n"},
        {"world/map.h", "#pragma once\nstruct TTile {\n    int32_t Light = 0;\n};\nvoid Clear(TTile& t);\n"},
        {"world/map.cpp", "#include \"world/map.h\"\nvoid Clear(TTile& t) {\n    t = TTile{};\n}\n"},
    };
    const auto v = Misplaced_Definitions(files);
    ASSERT_EQ(v.size(), 3u) << ::testing::PrintToString(v);
    EXPECT_EQ(v[0], "src/game/frame.cpp: defines TSystem::Xflip, declared in src/core/system.h");
    EXPECT_EQ(v[1], "src/game/frame.cpp: defines plat::SetColor, declared in src/core/system.h");
    EXPECT_EQ(v[2], "src/turn/blast.cpp: defines Blast, declared in src/world/blast.h");
}

TEST(HeaderHome, SourceTreeDefinesWhatEachFolderDeclares) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    const std::map<std::string, std::string> files = Source_Files(src);
    EXPECT_GT(files.size(), 100u);
    std::string report;
    for (const auto& v : Misplaced_Definitions(files)) report += v + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
