#include "core/quest_texts.h"

#include <string_view>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/program_state.h"
#include "platform/files.h"
#include "resources/tw_framework.h"

std::array<std::string, SYS_QUEST_SIZE> Quest_NA;
std::array<std::string, SYS_QUEST_SIZE> Quest_TX;
std::array<int32_t, SYS_QUEST_SIZE> Quest_XP;

namespace {

constexpr std::string_view kNum = "quest_num = ";
constexpr std::string_view kExp = "quest_exp = ";
constexpr std::string_view kTxt = "quest_txt = ";
constexpr std::string_view kNam = "quest_nam = ";

// The line with every copy of the key removed, scanning left to right.
std::string Without(const std::string& line, std::string_view key) {
    std::string out;
    size_t from = 0;
    for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, from)) {
        out.append(line, from, at - from);
        from = at + key.size();
    }
    out.append(line, from, std::string::npos);
    return out;
}

bool Starts(const std::string& line, std::string_view key) {
    return line.compare(0, key.size(), key) == 0;
}

}  // namespace

void Reset_Quest_Texts() {
    Quest_NA.fill(std::string());
    Quest_TX.fill(std::string());
    Quest_XP.fill(0);
}

bool Parse_Quest_Texts(const std::string& text, std::string& error) {
    Reset_Quest_Texts();
    int32_t quest = 0;
    const std::vector<std::string> lines = TextBlockToLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string at = "line " + std::to_string(i + 1) + ": ";
        std::string why;
        if (Damaged_Text_At(line, &why) >= 0) {
            error = at + why;
            return false;
        }
        for (std::string_view key : {kNum, kExp})
            if (Starts(line, key) && !TextToInt_Fits(Without(line, key))) {
                error = at + "the number \"" + Without(line, key) + "\" is too large";
                return false;
            }
        if (Starts(line, kNum)) {
            const int32_t n = TextToInt(Without(line, kNum));
            if (n < 0 || n >= SYS_QUEST_SIZE) {
                error = "line " + std::to_string(i + 1) + ": quest number " + std::to_string(n) + " is outside 0 to " +
                        std::to_string(SYS_QUEST_SIZE - 1);
                return false;
            }
            quest = n;
        } else if (Starts(line, kExp)) {
            Quest_XP[size_t(quest)] = TextToInt(Without(line, kExp));
        } else if (Starts(line, kTxt)) {
            Quest_TX[size_t(quest)] = Without(line, kTxt);
        } else if (Starts(line, kNam)) {
            Quest_NA[size_t(quest)] = Without(line, kNam);
        }
    }
    return true;
}

void Load_Quest_Texts(const std::string& language, const std::string& app_folder) {
    std::string path;
    std::string text;
    bool read = false;
    // The language comes from the configuration file: a name that could leave the application
    // folder is refused and only the data folder's file is read. The empty language names the
    // application folder itself.
    if (language != "english" && (language.empty() || Safe_File_Name(language, "general.cfg"))) {
        path = app_folder + "/" + language + "/quests.txt";
        read = plat::LoadText(path, text, plat::DataKind::Text);
    }
    if (!read) {
        path = DATpath + "quests.txt";
        std::string why;
        if (!plat::LoadText(path, text, plat::DataKind::Text, &why))
            Fatal("Cannot read the quest texts \"" + path + "\": " + why + ".");
    }
    // An empty file, like a binary one, is no quest file: it would leave every quest nameless and
    // without its reward, unnoticed until play.
    std::string error = Text_File_Fault(text);
    if (error.empty()) Parse_Quest_Texts(text, error);  // false with `error` naming the line
    if (!error.empty()) Fatal("Damaged quest texts \"" + path + "\", " + error + ".");
}
