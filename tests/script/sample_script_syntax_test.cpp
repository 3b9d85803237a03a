// Every script the sample world carries (the item table's, the zones' objects, creatures and
// entrances, the dialogues' branches)
// reads as keywords each followed by its own arguments: no word where a keyword belongs, and no
// keyword taken as another's argument (as "heal 15 ; to_flask" would: "heal" takes two numbers,
// so "to_flask" is read as the second and never runs), and every teacher's lesson names a skill.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "items/item.h"
#include "items/master_items.h"
#include "core/skill_names.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/dialogue_file.h"
#include "script/script_run.h"
#include "script/script_tokens.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "world/zone_files.h"

namespace {

// What is wrong with the script's reading, "" when nothing is.
std::string Misread(const std::string& script) {
    if (script.empty() || script == "*") return "";
    const std::vector<std::string> tokens = Script_Tokens(ConvertLine(script));
    const auto& table = Script_Keywords();
    const auto keyword = [&](const std::string& word) -> const TScriptKeyword* {
        for (const TScriptKeyword& k : table)
            if (word == k.Word) return &k;
        return nullptr;
    };
    for (size_t at = 1; at < tokens.size();) {
        const TScriptKeyword* k = keyword(tokens[at]);
        if (!k) return "\"" + tokens[at] + "\" is no keyword";
        for (int32_t a = 1; a <= k->Arguments && at + size_t(a) < tokens.size(); ++a)
            if (keyword(tokens[at + size_t(a)]))
                return "\"" + tokens[at + size_t(a)] + "\" is read as an argument of \"" + k->Word + "\"";
        if (k->Word == std::string("teach_skill") && at + 2 < tokens.size()) {
            const int32_t skill = TextToInt(tokens[at + 2]);
            if (skill < 1 || skill > SKILL_COUNT) return "\"teach_skill\" names no skill: " + tokens[at + 2];
        }
        at += 1 + size_t(k->Arguments);
    }
    return "";
}

TEST(SampleScriptSyntax, EveryItemAndZoneScriptReadsAsItsKeywords) {
    EXPECT_EQ(Misread("heal 15 ; to_flask"), "\"to_flask\" is read as an argument of \"heal\"");
    EXPECT_EQ(Misread("heal 15 0 ; to_flask"), "");
    EXPECT_EQ(Misread("msg (after) quest 7 9 frobnicate"), "\"frobnicate\" is no keyword");
    // The teacher's name first, then the skill: a price where the skill belongs teaches nothing.
    EXPECT_EQ(Misread("teach_skill 1 100"), "\"teach_skill\" names no skill: 100");
    EXPECT_EQ(Misread("teach_skill (Village Teacher) SKILL_ALCHEMY"), "");

    Reset_Game_State();
    TempFolder work("sample_script_syntax");
    SampleWorldFolders folders;
    folders.Use(work.path());
    Load_Master_Items();
    for (int32_t i = 1; i <= TOTAL_ITEMS; ++i) {
        if (!Master_Item[i]) continue;
        EXPECT_EQ(Misread(Master_Item[i]->Script), "") << Master_Item[i]->Description;
    }

    for (const auto& entry : std::filesystem::directory_iterator(MAPpath)) {
        if (entry.path().extension() != ".map") continue;
        TZone_Map zone;
        std::string error;
        ASSERT_TRUE(Read_Zone_Map_File(entry.path().string(), ZONE_FRESH, zone, error)) << error;
        const std::string name = entry.path().stem().string();
        for (const std::string& script : {zone.Header.Entrance_Script, zone.Header.Return_Script, zone.Header.Exit_Script}) {
            EXPECT_EQ(Misread(script), "") << name << ": " << script;
        }
        for (const auto& rec : zone.Ext_Tiles) {
            EXPECT_EQ(Misread(rec->Script), "") << name << " tile " << rec->Tile << ": " << rec->Script;
        }
        std::vector<TZone_Creature> creatures;
        const std::string ent = (entry.path().parent_path() / (name + ".ent")).string();
        ASSERT_TRUE(Read_Zone_Creature_File(ent, ZONE_FRESH, creatures, error)) << error;
        for (const TZone_Creature& c : creatures) {
            EXPECT_EQ(Misread(c.Script), "") << name << " creature " << c.ID << ": " << c.Script;
        }
    }
    for (const char* file : {"innkeeper.txt", "old_tobin.txt", "village_elder.txt", "village_healer.txt",
                             "village_merchant.txt", "village_teacher.txt"}) {
        std::string text;
        ASSERT_TRUE(Read_Dialogue_File(DATpath + file, text)) << file;
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        for (const TBranch& b : Dialogue_Branches(lines)) {
            EXPECT_EQ(Misread(b.Script), "") << file << " branch " << b.BRANCH_ID << ": " << b.Script;
        }
    }
    folders.Restore();
    Reset_Game_State();
}

}  // namespace
