// The records of src/model/ hold data and the methods that stay inside it: what the player sees
// and hears of a change (sounds, the interface bar's flares, lines of the message log, notes on
// standard error) is the rules' above them, and a creature's position changes only through the
// record's setters, which keep it whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(QUENDRITH_SOURCE_DIR) / "src";

bool In_Model(const std::string& path) {
    return path.rfind("model/", 0) == 0;
}

std::string Report(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(ModelRecords, AskForNoSoundAndLightNoButton) {
    int files = 0;
    const std::regex pattern(R"(#\s*include\s*"core/(sound_requests|startup_assets)\.h"|\bMenuFlare\b|\bSFX\s*\()");
    const auto found = Scan_Sources(kSource, In_Model, pattern, files, {"include", "MenuFlare", "SFX"});
    EXPECT_GT(files, 5);
    EXPECT_TRUE(found.empty()) << Report(found);
}

// A line a record writes that stands until a rule's contract changes: the file, the call, and why.
struct TKeptLine {
    std::string file;
    std::string call;
    std::string reason;
};

// TItem::Wear_Weapon's own contract is to log a feat's exceptional strain on the weapon (every
// caller of it, and its direct tests, read that line from it); the log's record is core's, below.
const std::vector<TKeptLine> kKeptLines = {
    {"model/item.cpp", "Add_Message",
     "TItem::Wear_Weapon logs a feat's exceptional strain on the weapon, as its contract says"},
};

// "file:line: call" for every log line or standard-error note the files of `files` write.
std::vector<std::string> Written_Lines(const std::map<std::string, std::string>& files) {
    static const std::regex pattern(
        R"(\b(Add_Message|Report_Data_Fault\w*|fprintf|printf|puts|fputs)\s*\(|\bstd::(cerr|clog|cout)\b|\bstderr\b)");
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        const auto found = Code_Matches(path, text, pattern,
                                        {"Add_Message", "Report_Data_Fault", "printf", "puts", "std::c", "stderr"});
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// The lines of `written` that no kept line allows; a kept line that matches nothing is reported too.
std::vector<std::string> Lines_Not_Kept(const std::vector<std::string>& written) {
    std::vector<std::string> out;
    std::set<size_t> used;
    for (const std::string& w : written) {
        bool kept = false;
        for (size_t k = 0; k < kKeptLines.size(); ++k) {
            const TKeptLine& line = kKeptLines[k];
            if (w.rfind(line.file + ":", 0) == 0 && w.find(": " + line.call) != std::string::npos) {
                kept = true;
                used.insert(k);
            }
        }
        if (!kept) out.push_back(w);
    }
    for (size_t k = 0; k < kKeptLines.size(); ++k)
        if (!used.count(k)) out.push_back("kept line gone, drop it from the list: " + kKeptLines[k].file);
    return out;
}

TEST(ModelRecords, WriteNoLogLineAndNoStandardError) {
    std::map<std::string, std::string> model;
    for (const auto& [path, text] : Source_Files(kSource))
        if (In_Model(path)) model[path] = text;
    EXPECT_GT(model.size(), 5u);
    const auto found = Lines_Not_Kept(Written_Lines(model));
    EXPECT_TRUE(found.empty()) << Report(found);

    // The scan sees each way of writing, and passes comments by.
    const std::map<std::string, std::string> sample = {
        {"model/a.cpp",
         "void A() { std::fprintf(stderr, \"%s\", t); }\n"
         "void B() { Add_Message(\"x\", 1); }  // Report_Data_Fault(t) in a comment\n"
         "void C() { std::cerr << t; }\n"}};
    const std::vector<std::string> expected = {"model/a.cpp:1: fprintf(", "model/a.cpp:1: stderr",
                                               "model/a.cpp:2: Add_Message(", "model/a.cpp:3: std::cerr"};
    EXPECT_EQ(Written_Lines(sample), expected);
}

// "file:line: assignment" for every change of a creature's X, Y, Tile or IsYOdd written outside the
// record's setters. A creature is known by its declaration in the file (`TEntity& p`,
// `std::shared_ptr<TEntity> e`, `auto& p = *Player`, `for (auto& e : Entity_List)`) or as `Player`.
std::vector<std::string> Position_Writes(const std::map<std::string, std::string>& files) {
    static const std::regex declared(
        R"(\bTEntity\s*(?:const\s*)?[&*]\s*(\w+)|shared_ptr<\s*(?:const\s+)?TEntity\s*>\s*&?\s*(\w+)|\bTEntity\s+(\w+)\s*[;{(=]|\bauto\s*[&*]?\s*(\w+)\s*=\s*\*?\s*(?:Player|Entity_List)\b|\bauto\s*&?\s*(\w+)\s*:\s*Entity_List)");
    static const std::regex written(
        R"(\b(\w+)\s*(?:\.|->)\s*(?:X|Y|Tile|IsYOdd)\s*(?:=[^=]|\+=|-=|\+\+|--)|(?:\+\+|--)\s*(\w+)\s*(?:\.|->)\s*(?:X|Y|Tile|IsYOdd)\b)");
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        if (path.rfind("model/entity.", 0) == 0) continue;  // the setters themselves
        const std::string code = Code_Of(text);
        std::set<std::string> creatures = {"Player"};
        std::istringstream lines(code);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.find("TEntity") == std::string::npos && line.find("auto") == std::string::npos) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), declared), end; m != end; ++m)
                for (size_t g = 1; g < m->size(); ++g)
                    if ((*m)[g].matched) creatures.insert((*m)[g]);
        }
        std::istringstream again(code);
        for (int number = 1; std::getline(again, line); ++number) {
            if (line.find('X') == std::string::npos && line.find('Y') == std::string::npos &&
                line.find("Tile") == std::string::npos)
                continue;
            for (std::sregex_iterator m(line.begin(), line.end(), written), end; m != end; ++m) {
                const std::string who = (*m)[1].matched ? (*m)[1].str() : (*m)[2].str();
                if (creatures.count(who)) out.push_back(path + ":" + std::to_string(number) + ": " + m->str());
            }
        }
    }
    return out;
}

TEST(ModelRecords, CreaturesMoveOnlyThroughTheSetters) {
    const auto found = Position_Writes(Source_Files(kSource));
    EXPECT_TRUE(found.empty()) << Report(found);

    const std::map<std::string, std::string> sample = {
        {"save/a.cpp",
         "void Load(TEntity& p, const TFile& f) { p.X = f.X; p.Set_Position(f.X, f.Y); }\n"
         "void Step() { Player->Tile += 1; for (auto& e : Entity_List) { ++e->Y; } }\n"
         "void Other(TPointer& ptr) { ptr.X = 3; }\n"
         "void Same(TEntity* e) { if (e->X == 3) return; }\n"},
        {"model/entity.cpp", "int32_t TEntity::Set_Position(int32_t x, int32_t y) { X = x; this->Y = y; }\n"},
    };
    const std::vector<std::string> expected = {
        "save/a.cpp:1: p.X = ", "save/a.cpp:2: Player->Tile +=", "save/a.cpp:2: ++e->Y"};
    EXPECT_EQ(Position_Writes(sample), expected);
}

TEST(ModelRecords, PositionIsSetOnlyThroughTheSetters) {
    // The row's parity is derived from the row, and only the record's setters derive it.
    int files = 0;
    const std::regex pattern(R"(\bIsYOdd\s*=[^=])");
    const auto outside_record = [](const std::string& path) { return path.rfind("model/entity.", 0) != 0; };
    const auto found = Scan_Sources(kSource, outside_record, pattern, files, {"IsYOdd"});
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.empty()) << Report(found);
}

}  // namespace
