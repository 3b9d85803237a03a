#include "script/dialogue_file.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/checks.h"
#include "core/config_file.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "model/entity.h"
#include "platform/files.h"
#include "resources/tw_framework.h"

namespace {

// The line, or the empty text past the last one.
const std::string& Line_At(const std::vector<std::string>& lines, size_t i) {
    static const std::string none;
    return i < lines.size() ? lines[i] : none;
}

// The record whose first line is `first`.
TBranch Branch_At(const std::vector<std::string>& lines, size_t first) {
    TBranch b;
    b.BRANCH_ID = TextToInt(Line_At(lines, first));
    b.NODE_ID = TextToInt(Line_At(lines, first + 1));
    b.Response = Line_At(lines, first + 2);
    b.Statement = Line_At(lines, first + 3);
    b.Child_Node = TextToInt(Line_At(lines, first + 4));
    b.QuestNum_Req = TextToInt(Line_At(lines, first + 5));
    b.QuestLev_Req = TextToInt(Line_At(lines, first + 6));
    b.QuestNum_Deny = TextToInt(Line_At(lines, first + 7));
    b.QuestLev_Deny = TextToInt(Line_At(lines, first + 8));
    b.Item_Req = Line_At(lines, first + 9);
    b.Script = Line_At(lines, first + 10);
    return b;
}

// Reads the file when its name is plain; false (missing) otherwise. `present` is set when
// something stands under the name, read or not.
bool Try_File(const std::string& folder, const std::string& file, std::string& text, bool* present) {
    if (!Safe_File_Name(file, "dialogue look-up")) return false;
    if (present && plat::FileType(plat::ResolvePath(folder + file)) != plat::FILETYPE_NONE) *present = true;
    return Read_Dialogue_File(folder + file, text, "dialogue");
}

}  // namespace

std::vector<TBranch> Dialogue_Branches(const std::vector<std::string>& lines) {
    std::vector<TBranch> list;
    size_t i = 0;
    do {
        list.push_back(Branch_At(lines, i));
        i += DIALOGUE_RECORD_LINES;
    } while (i < lines.size());
    return list;
}

bool Read_Dialogue_File(const std::string& path, std::string& text, const std::string& kind) {
    const std::string real = plat::ResolvePath(path);
    if (plat::FileType(real) != plat::FILETYPE_FILE) return false;
    std::string bytes, why;
    // The one limit of text files: what the README promises for every text file.
    // Told in the log too: the script error that follows says only "Script Error!" there.
    if (!plat::LoadBytes(real, bytes, plat::DataKind::Text, &why)) {
        Report_Data_Fault("Refused " + kind + " file " + path + ": " + why);
        return false;
    }
    std::string decoded = plat::DecodeText(bytes);
    // Random bytes or a binary file would otherwise reach the log and run as script keywords.
    const std::vector<std::string> lines = TextBlockToLines(decoded);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string why;
        if (Damaged_Text_At(lines[i], &why) >= 0) {
            Report_Data_Fault("Damaged " + kind + " file " + real + " (line " + std::to_string(i + 1) + ": " + why +
                              "): it is not read");
            return false;
        }
    }
    text = std::move(decoded);
    return true;
}

std::string Dialogue_File_Name(const std::string& name) {
    std::string base = name;
    for (char& c : base) {
        if (c == ' ')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return base + ".txt";
}

bool Find_Dialogue_File(const TEntity& npc, std::string& text, bool* present) {
    if (present) *present = false;
    const std::string file = Dialogue_File_Name(npc.Name);
    if (Language != "english" && Plain_File_Name(Language) &&
        Try_File(plat::AppDir() + Language + "/", file, text, present)) {
        return true;
    }
    if (Try_File(DATpath, file, text, present)) return true;
    return Try_File(DATpath, std::to_string(npc.ID) + ".txt", text, present);
}
