// One owner per constant: every named value of the program is defined in one file under src/,
// beside the record it describes, and every other file includes that owner instead of keeping a
// copy of its own (two copies drift apart, and a reader cannot tell which one the rules obey).
//
// What counts as a definition of a constant, read from the text with comments and string and
// character literals blanked out:
// - a macro: `#define NAME ...`;
// - a variable at namespace scope (the file's own scope, a named namespace or an anonymous one)
//   declared `const` or `constexpr` and given a value there: `constexpr int32_t SLOT_WEAPON = 86;`,
//   `inline constexpr T TABLE[] = {...};`, `const Guard GUARD_FIRE{...};`. A const object with no
//   value written (`const std::string kNoText;`) names no value and is not counted, nor is an
//   `extern` declaration or a changeable pointer to constant text (`const char* p = "...";`, while
//   `const char* const P = "...";` counts);
// - an enumerator of an unscoped enum at namespace scope (an `enum class` keeps its names inside
//   its type).
// Names inside a function, a class or an initialiser are not constants of the program: the local
// `const int32_t tile` of two functions, a class's static member and a lambda's locals are left
// alone. A name in a named namespace counts with that namespace (`plat::X` and `X` differ); an
// anonymous namespace adds nothing, so a file-local copy of a shared name is caught.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TDefinition {
    std::string name;  // qualified by its named namespaces, "plat::X"
    int line;          // 1-based
};

bool Ident_Char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The start of the identifier or number that ends just before position i.
size_t Word_Start(const std::string& text, size_t i) {
    size_t k = i;
    while (k > 0 && (Ident_Char(text[k - 1]) || text[k - 1] == '\'')) --k;
    return k;
}

// True when the quote at i separates the digits of a number (60'000).
bool In_Number(const std::string& text, size_t i) {
    const size_t start = Word_Start(text, i);
    return start < i && std::isdigit(static_cast<unsigned char>(text[start]));
}

// True when the '"' at i opens a raw string: R, u8R, uR, UR or LR written right before it.
bool Raw_String_Prefix(const std::string& text, size_t i) {
    size_t start = i;
    while (start > 0 && Ident_Char(text[start - 1])) --start;
    const std::string prefix = text.substr(start, i - start);
    return prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
}

// The text with every comment, string literal and character literal replaced by blanks; line
// breaks stay where they were so that line numbers still hold.
std::string Code_Only(const std::string& text) {
    std::string out = text;
    const size_t n = text.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            size_t end = text.find('\n', i);
            if (end == std::string::npos) end = n;
            blank(i, end);
            i = end;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            end = end == std::string::npos ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == '"' && Raw_String_Prefix(text, i)) {
            // A raw string R"delim( ... )delim".
            const size_t open = text.find('(', i);
            if (open == std::string::npos) return out;
            // ")delim\"", built piece by piece (")" + a string trips g++ 12's -Wrestrict).
            std::string close(1, ')');
            close.append(text, i + 1, open - i - 1).push_back('"');
            size_t end = text.find(close, open);
            end = end == std::string::npos ? n : end + close.size();
            blank(i, end);
            i = end;
        } else if (c == '"' || (c == '\'' && !In_Number(text, i))) {
            // A string or character literal.
            size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            const size_t end = k < n ? k + 1 : n;
            blank(i, end);
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

// The identifiers and single punctuation characters of a statement, in order.
std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (Ident_Char(s[i])) {
            size_t k = i;
            while (k < s.size() && Ident_Char(s[k])) ++k;
            out.push_back(s.substr(i, k - i));
            i = k;
        } else {
            out.push_back(std::string(1, s[i]));
            ++i;
        }
    }
    return out;
}

bool Has(const std::vector<std::string>& tokens, const char* word) {
    for (const auto& t : tokens)
        if (t == word) return true;
    return false;
}

bool Is_Name(const std::string& t) {
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

// The name a namespace-scope statement defines as a constant, or "" when it defines none. The
// statement runs up to its ';' or to the '{' that opens its braced initialiser (`braced`).
std::string Constant_Declared(const std::string& statement, bool braced) {
    const std::vector<std::string> t = Tokens(statement);
    if (t.empty() || !(Has(t, "const") || Has(t, "constexpr"))) return "";
    // `const char* p` is a variable pointing at constant text; `const char* const P` is constant.
    if (!Has(t, "constexpr")) {
        size_t last_const = 0, last_star = 0;
        for (size_t k = 0; k < t.size() && t[k] != "="; ++k) {
            if (t[k] == "const") last_const = k + 1;
            if (t[k] == "*") last_star = k + 1;
        }
        if (last_star > last_const) return "";
    }
    for (const char* word : {"extern", "using", "typedef", "template", "static_assert", "friend", "operator", "class",
                             "struct", "union", "enum"}) {
        if (Has(t, word)) return "";
    }
    // The declarator ends at the initialiser: '=' or the braces; without either there is no value.
    size_t end = t.size();
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k] == "=") {
            end = k;
            break;
        }
    }
    if (end == t.size() && !braced) return "";
    // Array bounds after the name: NAME[N][M].
    size_t k = end;
    while (k > 0 && t[k - 1] == "]") {
        int depth = 0;
        do {
            --k;
            if (t[k] == "]") ++depth;
            if (t[k] == "[") --depth;
        } while (k > 0 && depth > 0);
    }
    if (k == 0) return "";
    for (size_t j = 0; j < k; ++j)
        if (t[j] == "(") return "";  // a function, or a declaration this checker does not read
    const std::string& name = t[k - 1];
    if (!Is_Name(name) || name == "const" || name == "constexpr") return "";
    return name;
}

// Every constant defined in one file's text, in the order of the text.
std::vector<TDefinition> Constant_Definitions(const std::string& text) {
    const std::string code = Code_Only(text);
    enum class Scope { Namespace, Enum, Other };
    struct Open {
        Scope scope;
        std::string name;  // the namespace's name, "" for an anonymous one
    };
    std::vector<Open> stack;
    std::vector<TDefinition> out;
    std::string statement;
    int line = 1;
    int statement_line = 1;

    auto at_namespace_scope = [&] {
        for (const Open& o : stack)
            if (o.scope != Scope::Namespace) return false;
        return true;
    };
    auto qualified = [&](const std::string& name) {
        std::string q;
        for (const Open& o : stack)
            if (o.scope == Scope::Namespace && !o.name.empty()) q += o.name + "::";
        return q + name;
    };
    bool statement_started = false;  // the statement holds more than blanks
    auto start_statement = [&] {
        statement.clear();
        statement_line = line;
        statement_started = false;
    };

    bool line_start = true;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
            line_start = true;
            statement += c;
            continue;
        }
        if (line_start && c == '#') {
            // A preprocessor line, with its continuations.
            const int directive_line = line;
            size_t end = i;
            while (end < code.size() && code[end] != '\n') {
                if (code[end] == '\\' && end + 1 < code.size() && code[end + 1] == '\n') {
                    ++end;
                    ++line;
                }
                ++end;
            }
            const std::vector<std::string> t = Tokens(code.substr(i + 1, end - i - 1));
            if (t.size() >= 2 && t[0] == "define" && Is_Name(t[1])) out.push_back({t[1], directive_line});
            i = end - 1;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) line_start = false;
        if (!std::isspace(static_cast<unsigned char>(c)) && !statement_started) {
            statement_started = true;
            statement_line = line;
        }

        if (c == '{') {
            const std::vector<std::string> t = Tokens(statement);
            Open open{Scope::Other, ""};
            if (!t.empty() && (t[0] == "namespace" || (t[0] == "inline" && t.size() > 1 && t[1] == "namespace"))) {
                open.scope = Scope::Namespace;
                const size_t first = t[0] == "namespace" ? 1 : 2;
                for (size_t k = first; k < t.size(); ++k) open.name += t[k];
            } else if (t.size() == 1 && t[0] == "extern") {
                open.scope = Scope::Namespace;  // extern "C" { ... }
            } else if (at_namespace_scope() && Has(t, "enum") && !Has(t, "class") && !Has(t, "struct")) {
                open.scope = Scope::Enum;
            } else if (at_namespace_scope()) {
                const std::string name = Constant_Declared(statement, true);
                if (!name.empty()) out.push_back({qualified(name), statement_line});
            }
            stack.push_back(open);
            start_statement();
        } else if (c == '}') {
            if (!stack.empty() && stack.back().scope == Scope::Enum) {
                // The enumerators: each piece between commas starts with its name.
                std::string piece;
                int piece_line = statement_line;
                int l = statement_line;
                auto take = [&] {
                    const std::vector<std::string> t = Tokens(piece);
                    if (!t.empty() && Is_Name(t[0])) {
                        stack.pop_back();
                        out.push_back({qualified(t[0]), piece_line});
                        stack.push_back({Scope::Enum, ""});
                    }
                    piece.clear();
                };
                for (const char e : statement) {
                    if (e == ',') {
                        take();
                        continue;
                    }
                    if (e == '\n') ++l;
                    if (piece.find_first_not_of(" \t\n") == std::string::npos) piece_line = l;
                    piece += e;
                }
                take();
            }
            if (!stack.empty()) stack.pop_back();
            start_statement();
        } else if (c == ';') {
            if (at_namespace_scope()) {
                const std::string name = Constant_Declared(statement, false);
                if (!name.empty()) out.push_back({qualified(name), statement_line});
            }
            start_statement();
        } else {
            statement += c;
        }
    }
    return out;
}

using TSourceFiles = std::vector<std::pair<std::string, std::string>>;  // (path, text)

// One line per constant defined in more than one file: "NAME: a.h:3, b.cpp:12". A name defined
// twice in one file is the compiler's business.
std::vector<std::string> Shared_Constants(const TSourceFiles& files) {
    std::map<std::string, std::vector<std::string>> places;  // name -> "path:line" per file
    for (const auto& [path, text] : files) {
        std::map<std::string, int> first;
        for (const TDefinition& d : Constant_Definitions(text))
            if (!first.count(d.name)) first[d.name] = d.line;
        for (const auto& [name, line] : first) places[name].push_back(path + ":" + std::to_string(line));
    }
    std::vector<std::string> out;
    for (const auto& [name, where] : places) {
        if (where.size() < 2) continue;
        std::string report = name + ":";
        for (size_t k = 0; k < where.size(); ++k) report += (k ? ", " : " ") + where[k];
        out.push_back(report);
    }
    return out;
}

std::vector<std::string> Names(const std::string& text) {
    std::vector<std::string> out;
    for (const TDefinition& d : Constant_Definitions(text)) out.push_back(d.name + "@" + std::to_string(d.line));
    return out;
}

TEST(ConstantOwner, CheckerReadsDefinitions) {
    const std::string text =
        "#pragma once\n"                                                                       // 1
        "#define MAX_THINGS 4\n"                                                               // 2
        "inline constexpr int32_t SLOT_WEAPON = 86;\n"                                         // 3
        "static const float RATE[3] = {1.0f, 2.0f, 3.0f};\n"                                   // 4
        "namespace {\n"                                                                        // 5
        "constexpr size_t kStep{4};\n"                                                         // 6
        "const Guard GUARD_FIRE{1, \"fire; { }\", false};\n"                                   // 7
        "const std::string kNoText;\n"                                                         // 8
        "enum Mode : int { MODE_A = 1,\n  MODE_B };\n"                                         // 9, 10
        "enum class Scoped { Inside = 1 };\n"                                                  // 11
        "}  // namespace\n"                                                                    // 12
        "namespace plat {\n"                                                                   // 13
        "constexpr int BLEND = 2;\n"                                                           // 14
        "extern const int DECLARED_ONLY;\n"                                                    // 15
        "constexpr int Twice(int v) { const int LOCAL = 2; return v * LOCAL; }\n"              // 16
        "struct TRecord { static constexpr int MEMBER = 3; };\n"                               // 17
        "}  // namespace plat\n"                                                               // 18
        "int32_t Count = 0;\n"                                                                 // 19
        "void Use() { constexpr int32_t SLOT_HELM = 82; Count = SLOT_WEAPON + SLOT_HELM; }\n"  // 20
        "auto lambda = [] { const int INSIDE_LAMBDA = 1; return INSIDE_LAMBDA; };\n"           // 21
        "const char* const KEG_TEXT = \"a; b\";\n"                                             // 22
        "const char* message = \"changes\";\n"                                                 // 23
        "constexpr int64_t BIG = 60'000'000;\n"                                                // 24
        "#define SQUARE(x) \\\n  ((x) * (x))\n";                                               // 25, 26
    const std::vector<std::string> expected = {"MAX_THINGS@2", "SLOT_WEAPON@3", "RATE@4",    "kStep@6",
                                               "GUARD_FIRE@7", "MODE_A@9",      "MODE_B@10", "plat::BLEND@14",
                                               "KEG_TEXT@22",  "BIG@24",        "SQUARE@25"};
    EXPECT_EQ(Names(text), expected);
}

TEST(ConstantOwner, CheckerReportsOnlySharedDefinitions) {
    const std::string header = "// The owner.\ninline constexpr int32_t SLOT_WEAPON = 86;\n";
    const std::string copy =
        "#include \"items/inventory.h\"\n"
        "namespace {\n"
        "\n"
        "constexpr size_t SLOT_WEAPON = 86;  // a file-local copy\n"
        "}\n";
    const std::string user =
        "#include \"items/inventory.h\"\n"
        "// constexpr int SLOT_WEAPON = 86; said in a comment\n"
        "/* enum { SLOT_WEAPON };\n#define SLOT_WEAPON 86 */\n"
        "const char* const TEXT = \"constexpr int SLOT_WEAPON = 86;\";\n"
        "const char* const RAW = R\"x(\n#define SLOT_WEAPON 86\nenum { SLOT_WEAPON };\n)x\";\n"
        "int32_t Held() { const int32_t tile = 3; return PInv->Item[SLOT_WEAPON] ? tile : 0; }\n";
    const std::string other_user = "int32_t Weight() { const int32_t tile = 9; return tile; }\n";

    // Two files defining one name: reported with both places.
    const auto shared = Shared_Constants({{"items/inventory.h", header}, {"creatures/attack.cpp", copy}});
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0], "SLOT_WEAPON: items/inventory.h:2, creatures/attack.cpp:4");

    // One owner and files that only use the name, mention it in comments and strings, or keep
    // locals of one name: clean.
    EXPECT_TRUE(
        Shared_Constants({{"items/inventory.h", header}, {"creatures/user.cpp", user}, {"turn/other.cpp", other_user}})
            .empty());
    const std::vector<std::string> user_names = {"TEXT@5", "RAW@6"};
    EXPECT_EQ(Names(user), user_names);

    // Names in different named namespaces are different names.
    EXPECT_TRUE(Shared_Constants({{"a.cpp", "namespace a {\nconstexpr int X = 1;\n}\n"},
                                  {"b.cpp", "namespace b {\nconstexpr int X = 1;\n}\n"}})
                    .empty());
}

// Every .h and .cpp file under src/, by its path from the top of the tree ("src/...").
TSourceFiles Src_Files() {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    TSourceFiles files;
    if (!fs::is_directory(src)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace_back("src/" + entry.path().lexically_relative(src).generic_string(), text.str());
    }
    return files;
}

TEST(ConstantOwner, EveryConstantUnderSrcHasOneOwner) {
    const TSourceFiles files = Src_Files();
    ASSERT_GT(files.size(), 50u);
    size_t definitions = 0;
    for (const auto& f : files) definitions += Constant_Definitions(f.second).size();
    // The tree's owner headers define hundreds of constants: a reader that found few is broken.
    EXPECT_GT(definitions, 300u);
    const auto shared = Shared_Constants(files);
    std::string report;
    for (const auto& s : shared) report += s + "\n";
    EXPECT_TRUE(shared.empty()) << "constants defined in more than one file:\n" << report;
}

// ---- The codes of a field -----------------------------------------------------------------------
//
// A field whose values are codes has one set of names for them, in the owner of its record: a rule
// that tests or sets the field says the owner's name, never the bare number and never a name of its
// own for the same code (a second name hides that two rules read one code).

struct TCodedField {
    const char* field;   // the field's name, as rules write it after "." or "->"
    const char* owner;   // the file under src/ that names its codes
    const char* prefix;  // the names of its codes begin with it
};

const TCodedField kCodedFields[] = {
    {"FleeCond", "src/model/entity.h", "FLEE_"},
};

// The value a field is compared with or given at token k (its name), or "" when it is neither or
// the value is read from elsewhere (a call, another record's field, an element of a table).
std::string Code_Value(const std::vector<std::string>& t, size_t k) {
    auto plain = [&](size_t v) -> std::string {
        if (v >= t.size()) return "";
        if (t[v] == "-" && v + 1 < t.size() && !Is_Name(t[v + 1])) return "-" + t[v + 1];  // -1
        if (!Is_Name(t[v])) return t[v];
        if (v + 1 < t.size() &&
            (t[v + 1] == "(" || t[v + 1] == "." || t[v + 1] == "-" || t[v + 1] == "[" || t[v + 1] == ":"))
            return "";
        return t[v];
    };
    // field == V, field != V, field = V
    if (k + 2 < t.size() && (t[k + 1] == "=" || t[k + 1] == "!") && t[k + 2] == "=") return plain(k + 3);
    if (k + 1 < t.size() && t[k + 1] == "=") return plain(k + 2);
    // V == object.field, V != object->field
    size_t j = k;
    if (j >= 2 && t[j - 1] == ".") {
        j -= 2;
    } else if (j >= 3 && t[j - 1] == ">" && t[j - 2] == "-") {
        j -= 3;
    } else {
        return "";
    }
    if (j >= 3 && t[j - 1] == "=" && (t[j - 2] == "=" || t[j - 2] == "!")) {
        const std::string v = t[j - 3];
        if (j >= 4 && t[j - 4] == "-" && !Is_Name(v)) return "-" + v;
        return v;
    }
    return "";
}

// One line per place that names a code of a coded field outside its owner's names: a bare number
// given to or compared with the field, a name of the field's codes defined outside the owner, or a
// name compared with or given to the field that the owner does not define.
std::vector<std::string> Codes_Not_Owned(const TSourceFiles& files, const TCodedField& coded) {
    std::vector<std::string> out;
    std::map<std::string, bool> owned;  // the owner's names of the field's codes
    const std::string prefix = coded.prefix;
    for (const auto& [path, text] : files) {
        if (path != coded.owner) continue;
        for (const TDefinition& d : Constant_Definitions(text))
            if (d.name.rfind(prefix, 0) == 0) owned[d.name] = true;
    }
    if (owned.empty()) out.push_back(std::string(coded.owner) + ": names no code of " + coded.field);
    for (const auto& [path, text] : files) {
        if (path == coded.owner) continue;
        for (const TDefinition& d : Constant_Definitions(text))
            if (d.name.rfind(prefix, 0) == 0)
                out.push_back(path + ":" + std::to_string(d.line) + ": " + d.name + " names a code of " + coded.field +
                              " again");
        std::istringstream lines(Code_Only(text));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (line.find(coded.field) == std::string::npos) continue;
            const std::vector<std::string> t = Tokens(line);
            for (size_t k = 0; k < t.size(); ++k) {
                if (t[k] != coded.field) continue;
                const std::string v = Code_Value(t, k);
                if (v.empty() || owned.count(v)) continue;
                out.push_back(path + ":" + std::to_string(number) + ": " + coded.field + " with " + v);
            }
        }
    }
    return out;
}

TEST(ConstantOwner, CheckerFindsCodesOutsideTheirOwner) {
    const TCodedField flee = {"FleeCond", "model/entity.h", "FLEE_"};
    const std::string owner =
        "inline constexpr int32_t FLEE_WHEN_HURT = 0;\ninline constexpr int32_t FLEE_UNDEAD = 2;\n";
    const std::string user =
        "namespace {\n"
        "constexpr int32_t FLEE_NEVER_CHARMED = 2;\n"  // 2: a second name for an owned code
        "constexpr int32_t UNDEAD_KIND = 2;\n"
        "}\n"
        "void A(TEntity& e) { if (e.FleeCond == 0) e.FleeCond = 1; }\n"                          // 5: two bare codes
        "bool B(const TEntity* e) { return 2 != e->FleeCond || e->FleeCond == UNDEAD_KIND; }\n"  // 6
        "bool C(const TEntity& e) { return e.FleeCond == FLEE_UNDEAD; }\n"                       // the owner's name
        "void D(TEntity& e, const Row& r) { e.FleeCond = Field(r, 32); e.FleeCond = r.FleeCond; }\n"
        "int32_t E(const TEntity& e) { const int32_t f = e.FleeCond; return f; }\n"
        "// e.FleeCond == 3 in a comment\n";
    const std::vector<std::string> expected = {
        "user.cpp:2: FLEE_NEVER_CHARMED names a code of FleeCond again",
        "user.cpp:5: FleeCond with 0",
        "user.cpp:5: FleeCond with 1",
        "user.cpp:6: FleeCond with 2",
        "user.cpp:6: FleeCond with UNDEAD_KIND",
    };
    EXPECT_EQ(Codes_Not_Owned({{"model/entity.h", owner}, {"user.cpp", user}}, flee), expected);
    // An owner that names none of the codes is reported: the table above would be stale.
    EXPECT_EQ(Codes_Not_Owned({{"model/entity.h", "int32_t FleeCond = 0;\n"}}, flee).size(), 1u);
}

TEST(ConstantOwner, CodedFieldsSayTheirOwnersNames) {
    const TSourceFiles files = Src_Files();
    ASSERT_GT(files.size(), 50u);
    for (const TCodedField& coded : kCodedFields) {
        const auto found = Codes_Not_Owned(files, coded);
        std::string report;
        for (const auto& f : found) report += f + "\n";
        EXPECT_TRUE(found.empty()) << coded.field << ":\n" << report;
    }
}

}  // namespace
