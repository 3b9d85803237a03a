// Every sound the game plays by name is in the built sample world: the names that the sources
// pass to the sound requests (directly, through a variable or parameter named for a sound, from a
// function that picks a sound, or from a table whose rows end in a sound), the creature table's
// sound columns and script column, and the zones' random sounds and scripts ("sound" and "asfx").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sound/sound_cache.h"
#include "sound/startup_sounds.h"
#include "support/source_scan.h"
#include "support/temp_folder.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

// Lowers ASCII letters only and leaves every other byte as it is, so played names and folder file
// names can be compared without regard to case.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The text with comments blanked out (line comments and block comments; string literals kept).
std::string Code_Only(const std::string& text) {
    // Comment characters become spaces while newlines stay, so the result is as long as the input
    // and every offset still points at the same code.
    std::string out = text;
    bool in_string = false;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (in_string) {
            // A backslash skips the next character, so an escaped quote inside a string does not
            // end it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
            continue;
        }
        // A quote right after an apostrophe is the character literal '"' and opens no string;
        // otherwise the rest of the file would be read as string text.
        if (c == '"' && (i == 0 || out[i - 1] != '\'')) {
            in_string = true;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            while (i + 1 < out.size() && !(out[i] == '*' && out[i + 1] == '/'))
                if (out[i] != '\n')
                    out[i++] = ' ';
                else
                    ++i;
            if (i + 1 < out.size()) out[i] = out[i + 1] = ' ';
        }
    }
    return out;
}

// The text from an opening bracket at `open` to its matching closing one (both included).
std::string Balanced(const std::string& text, size_t open) {
    // The closing bracket follows from the opening one, and any opener other than "(" or "{" is
    // paired with "]". Depth counts only that one kind of bracket, and quoted text is skipped, so
    // "f(\")\")" is returned whole from its "(". If the bracket never closes, the rest of the text
    // is returned.
    const char o = text[open], c = o == '(' ? ')' : o == '{' ? '}' : ']';
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            continue;
        }
        if (text[i] == o) ++depth;
        if (text[i] == c && --depth == 0) return text.substr(open, i - open + 1);
    }
    return text.substr(open);
}

std::vector<std::string> Literals(const std::string& text) {
    // Captures the contents of each quoted run that holds no quote or backslash, in order of
    // appearance.
    static const std::regex literal("\"([^\"\\\\]*)\"");
    std::vector<std::string> out;
    for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) out.push_back((*m)[1].str());
    return out;
}

// A name played, with where it was found.
struct TPlayed {
    std::string name;
    // The file and the pattern that found the name, shown when the sound is missing.
    std::string where;
};

void Add(std::vector<TPlayed>& out, const std::string& name, const std::string& where) {
    // An empty name and the no-sound mark "*" open no file, so they are not recorded.
    if (name.empty() || name == "*") return;
    out.push_back({name, where});
}

// The text after each match of `head` (which ends at an opening bracket), balanced.
std::vector<std::string> Bracketed_After(const std::string& code, const std::regex& head) {
    std::vector<std::string> out;
    for (std::sregex_iterator m(code.begin(), code.end(), head), end; m != end; ++m)
        out.push_back(Balanced(code, size_t(m->position() + m->length() - 1)));
    return out;
}

// The row types whose last field is the sound, from every source.
std::vector<std::string> Sound_Row_Types(const std::vector<std::string>& codes) {
    // Matches a struct whose body has no nested braces and declares a "const char* sound" field.
    static const std::regex row_type("struct\\s+(\\w+)\\s*\\{[^}]*const char\\*\\s+sound;[^}]*\\}");
    std::vector<std::string> types;
    for (const std::string& code : codes)
        for (std::sregex_iterator m(code.begin(), code.end(), row_type), end; m != end; ++m) {
            const std::string body = m->str();
            // find("sound;") + 5 is the offset of that field's semicolon, and it must be the last
            // one in the body. In "struct Row { int id; const char* sound; }" it is, so Row is
            // kept; a field declared after sound would reject the type.
            if (body.find("sound;") + 5 == body.find_last_of(';')) types.push_back((*m)[1].str());
        }
    return types;
}

// The names in the tables of those row types: the last field of each row.
void Scan_Sound_Tables(const std::string& file, const std::string& code, const std::vector<std::string>& types,
                       std::vector<TPlayed>& out) {
    for (const std::string& type : types) {
        // A file that never names the type cannot hold its table, so the per-type regex is not
        // built for it.
        if (code.find(type) == std::string::npos) continue;
        // Nothing but semicolons or parentheses may lie between the type and "= {", so
        // declarations such as "constexpr Row kRows[] = {" match while calls and statements do
        // not.
        const std::regex table("\\b" + type + "\\b[^;(]*=\\s*\\{");
        for (const std::string& rows : Bracketed_After(code, table)) {
            static const std::regex row("\\{[^{}]*\\}");
            for (std::sregex_iterator r(rows.begin(), rows.end(), row), e; r != e; ++r) {
                const std::string text = r->str();
                const auto names = Literals(text);
                // A row counts only if a quote follows its last comma, meaning its last field is a
                // string. {1, "row_a"} gives row_a; {2, ""} gives the empty name, which Add drops.
                const size_t last_comma = text.find_last_of(',');
                if (!names.empty() && last_comma != std::string::npos &&
                    text.find('"', last_comma) != std::string::npos)
                    Add(out, names.back(), file + ": sound table");
            }
        }
    }
}

// The names one source file plays.
void Scan_Source(const std::string& file, const std::string& code, std::vector<TPlayed>& out) {
    // A plain substring test decides whether a file is worth running each regex over.
    const auto has = [&code](const char* word) { return code.find(word) != std::string::npos; };
    // Direct requests: every literal of the arguments (a choice between names gives each).
    static const std::regex request("\\b(SFX|ADVANCED_SFX|PREPSFX)\\s*\\(");
    // "SFX" is also a substring of ADVANCED_SFX and PREPSFX, so one test covers all three
    // requests.
    if (has("SFX"))
        for (const std::string& args : Bracketed_After(code, request))
            for (const std::string& name : Literals(args)) Add(out, name, file + ": request");
    // A variable named for a sound given a name.
    static const std::regex assigned("\\b\\w*[sS]ound\\w*\\s*=\\s*\"([^\"]*)\"");
    // "ound" covers both "Sound" and "sound" in variable names.
    if (has("ound"))
        for (std::sregex_iterator m(code.begin(), code.end(), assigned), end; m != end; ++m)
            Add(out, (*m)[1].str(), file + ": sound variable");
    // A function that picks a sound: every literal of its body.
    static const std::regex picker("(std::string|const char\\*)\\s+\\w+_Sound\\s*\\([^;{)]*\\)\\s*\\{");
    if (has("_Sound"))
        for (const std::string& body : Bracketed_After(code, picker))
            for (const std::string& name : Literals(body)) Add(out, name, file + ": sound picker");
    // A function whose last parameter is the sound: the last literal of each call.
    static const std::regex taker("\\b(\\w+)\\s*\\([^;{)]*\\b(const char\\*|const std::string&)\\s+sound\\)\\s*\\{");
    if (has(" sound)"))
        for (std::sregex_iterator m(code.begin(), code.end(), taker), end; m != end; ++m) {
            // The call pattern also matches the definition's own parameter list. That list is
            // skipped below because it contains "sound)".
            const std::regex call("\\b" + (*m)[1].str() + "\\s*\\(");
            for (const std::string& args : Bracketed_After(code, call)) {
                const auto names = Literals(args);
                // In Glow(3, "a message", "argument_a") only the last literal, argument_a, is
                // taken; the message is not.
                if (!names.empty() && args.find("sound)") == std::string::npos)
                    Add(out, names.back(), file + ": sound argument");
            }
        }
    // An effect shown by a sound rather than particles.
    static const std::regex shown("\\{\\s*\"([^\"]*)\"\\s*,\\s*kNoParticle\\s*\\}");
    if (has("kNoParticle"))
        for (std::sregex_iterator m(code.begin(), code.end(), shown), end; m != end; ++m)
            Add(out, (*m)[1].str(), file + ": shown by a sound");
    // Start-up sounds loaded from the sound folder.
    static const std::regex startup("(SNDpath,\\s*|SNDpath\\s*\\+\\s*)\"([^\"]*)\"");
    if (has("SNDpath"))
        for (std::sregex_iterator m(code.begin(), code.end(), startup), end; m != end; ++m)
            Add(out, (*m)[2].str(), file + ": start-up sound");
}

// The names that the scripts in a text play: the tokens after "sound" and "asfx".
void Scan_Script(const std::string& script, const std::string& where, std::vector<TPlayed>& out) {
    // The keyword must start the text or follow whitespace or a parenthesis, so "resound" is not
    // matched. Its name is either a parenthesised group or the next run without spaces or
    // parentheses, and case is ignored, so "SOUND 2_pos1" counts.
    static const std::regex keyword("(^|[\\s()])(sound|asfx)\\s+(\\([^)]*\\)|[^\\s()]+)", std::regex::icase);
    for (std::sregex_iterator m(script.begin(), script.end(), keyword), end; m != end; ++m) {
        std::string name = (*m)[3].str();
        // "(lava_step)" loses its parentheses and becomes "lava_step".
        if (name.front() == '(') name = name.substr(1, name.size() - 2);
        Add(out, name, where + ": script");
    }
}

// Splits a table line at commas.
std::vector<std::string> Fields(const std::string& line) {
    // Quotes get no special handling, and std::getline yields no empty field after a trailing
    // comma.
    std::vector<std::string> f;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) f.push_back(field);
    return f;
}

// The header row decides the columns: each header starting with "SND_" is a sound column, and
// "Script" is the script column. The script index stays at head.size() when that header is absent,
// so no script is scanned.
void Scan_Creature_Table(const fs::path& table, std::vector<TPlayed>& out) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> head = Fields(line);
    // A trailing carriage return would stop an exact match on the last header, "Script".
    for (auto& h : head)
        if (!h.empty() && h.back() == '\r') h.pop_back();
    std::vector<size_t> sounds;
    size_t script = head.size();
    for (size_t i = 0; i < head.size(); ++i) {
        if (head[i].rfind("SND_", 0) == 0) sounds.push_back(i);
        if (head[i] == "Script") script = i;
    }
    // The table must have five sound columns; the assertion leaves this function when it fails.
    ASSERT_EQ(sounds.size(), 5u) << "the creature table's sound columns";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto f = Fields(line);
        // Rows with an empty first field, such as blank lines, have no creature name and are
        // skipped.
        if (f.empty() || f[0].empty()) continue;
        for (size_t i : sounds)
            if (i < f.size()) Add(out, f[i], "entities.csv " + f[0]);
        if (script < f.size()) Scan_Script(f[script], "entities.csv " + f[0], out);
    }
}

// Only ".map" files are read, and a map that cannot be read stops the scan. A beside-it ".ent"
// creature file is optional, and one that fails to read adds nothing.
void Scan_Zones(const fs::path& maps, std::vector<TPlayed>& out, int& zones) {
    zones = 0;
    for (const auto& entry : fs::directory_iterator(maps)) {
        if (entry.path().extension() != ".map") continue;
        TZone_Map map;
        std::string error;
        const std::string name = entry.path().filename().string();
        ASSERT_TRUE(Read_Zone_Map_File(entry.path().string(), ZONE_FRESH, map, error)) << name << ": " << error;
        ++zones;
        Add(out, map.Header.Map_RandSound1, name + ": random sound");
        Add(out, map.Header.Map_RandSound2, name + ": random sound");
        for (const std::string* s : {&map.Header.Entrance_Script, &map.Header.Return_Script, &map.Header.Exit_Script})
            Scan_Script(*s, name, out);
        // Extended tile records may be null; only the present ones hold a script.
        for (const auto& rec : map.Ext_Tiles)
            if (rec) Scan_Script(rec->Script, name, out);
        std::vector<TZone_Creature> creatures;
        fs::path ent = entry.path();
        ent.replace_extension(".ent");
        if (fs::exists(ent) && Read_Zone_Creature_File(ent.string(), ZONE_FRESH, creatures, error))
            for (const auto& c : creatures) Scan_Script(c.Script, name + " creature", out);
    }
}

// The names are lowered to match File_Of. The folder is read only at its top level.
std::set<std::string> Sound_Files() {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(QUENDRITH_FILES_DIR) / "sound"))
        files.insert(Lower(entry.path().filename().string()));
    return files;
}

// The file a played name opens: the key plus ".wav", or the name itself when it is a file name.
std::string File_Of(const std::string& name) {
    const std::string lower = Lower(name);
    // The length check sends ".wav" itself to SFX_Key, which returns the empty key, so it becomes
    // ".wav". "SFX_Portal" becomes "sfx_portal.wav", and "Loud.WAV" stays "loud.wav".
    if (lower.size() > 4 && (lower.ends_with(".wav") || lower.ends_with(".ogg"))) return lower;
    return SFX_Key(name) + ".wav";
}

}  // namespace

TEST(SampleSoundsTest, EverySoundTheSourcesPlayIsInTheSampleWorld) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    std::vector<std::string> files, codes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string rel = entry.path().lexically_relative(src).generic_string();
        // Sources under platform/ are left out.
        if (!entry.is_regular_file() || rel.rfind("platform/", 0) == 0) continue;
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        files.push_back(rel);
        codes.push_back(Code_Only(ReadFileBytes(entry.path())));
    }
    // The low bounds catch a wrong source folder or patterns that quietly find nothing, either of
    // which would otherwise pass with no checks made.
    ASSERT_GT(files.size(), 100u) << "the sources were not found";
    std::vector<TPlayed> played;
    // Row types are gathered across every file first, since a table may be in a different file
    // from its struct.
    const auto types = Sound_Row_Types(codes);
    for (size_t i = 0; i < files.size(); ++i) {
        Scan_Source(files[i], codes[i], played);
        Scan_Sound_Tables(files[i], codes[i], types, played);
    }
    ASSERT_GT(played.size(), 100u) << "the sources' sound names were not found";

    const auto present = Sound_Files();
    for (const auto& p : played)
        EXPECT_TRUE(present.count(File_Of(p.name)))
            << "missing sample sound \"" << File_Of(p.name) << "\" for \"" << p.name << "\" (" << p.where << ")";
}

// Every sound column and script of the creature table, and every random sound and script of the
// sample zones, must name a file in the sound folder.
TEST(SampleSoundsTest, EverySoundTheTablesAndZonesPlayIsInTheSampleWorld) {
    std::vector<TPlayed> played;
    Scan_Creature_Table(fs::path(QUENDRITH_SOURCE_DIR) / "sample" / "data" / "entities.csv", played);
    ASSERT_GT(played.size(), 10u) << "the creature table's sounds were not found";
    int zones = 0;
    Scan_Zones(fs::path(QUENDRITH_FILES_DIR) / "maps", played, zones);
    ASSERT_GT(zones, 0) << "no sample zone found";
    const auto present = Sound_Files();
    for (const auto& p : played)
        EXPECT_TRUE(present.count(File_Of(p.name)))
            << "missing sample sound \"" << File_Of(p.name) << "\" for \"" << p.name << "\" (" << p.where << ")";
}

// Each pattern gets one case. "commented_out" is blanked with its comment, and the "Flare" row
// ends in a number, not kNoParticle. "a message" is not the call's last literal, and the empty row
// name is dropped.
TEST(SampleSoundsTest, SourceScanFindsEveryWayANameReachesARequest) {
    const std::string code = Code_Only(R"(
struct Row { int id; const char* sound; };
constexpr Row kRows[] = {{1, "row_a"}, {2, ""}};
std::string Hit_Sound(int type) { return type == 1 ? "pick_a" : "pick_b"; }
void Glow(int bit, const std::string& message, const char* sound) { SFX(sound); }
void Rules() {
    SFX(x ? "direct_a" : "direct_b");   // SFX("commented_out")
    ADVANCED_SFX("Direct_C", 5);
    const char* sound = "variable_a";
    Glow(3, "a message", "argument_a");
    Load_Core_Sound(SNDpath, "startup_a.wav", false);
    Show s[] = {{"shown_a", kNoParticle}, {"Flare", 2}};
}
)");
    std::vector<TPlayed> played;
    Scan_Source("x.cpp", code, played);
    Scan_Sound_Tables("x.cpp", code, Sound_Row_Types({code}), played);
    std::set<std::string> names;
    for (const auto& p : played) names.insert(p.name);
    EXPECT_EQ(names, (std::set<std::string>{"row_a", "pick_a", "pick_b", "direct_a", "direct_b", "Direct_C",
                                            "variable_a", "argument_a", "startup_a.wav", "shown_a"}));
}

TEST(SampleSoundsTest, ScriptScanFindsBothKeywordsInEveryForm) {
    std::vector<TPlayed> played;
    // Only the first token after each keyword is a name, so "705" is not, and "resound no" is not
    // a keyword at all.
    Scan_Script("msg (Hello.) sound sfx_portal asfx (lava_step) 705 SOUND 2_pos1 resound no", "test", played);
    std::vector<std::string> names;
    for (const auto& p : played) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"sfx_portal", "lava_step", "2_pos1"}));
}
