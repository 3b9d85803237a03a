// Every script the sample world carries (the item table's, the zones' objects, creatures and
// entrances, the dialogues' branches)
// reads as keywords each followed by its own arguments: no word where a keyword belongs, and no
// keyword taken as another's argument (as "heal 15 ; to_flask" would: "heal" takes two numbers,
// so "to_flask" is read as the second and never runs), every teacher's lesson names a skill and
// every trade names a merchant of the merchants' table.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/skill_names.h"
#include "items/merchant.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/files.h"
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

// What is wrong with the script's reading, "" when nothing is. `merchants` is the merchants'
// table's text; empty, trades are not checked.
std::string Misread(const std::string& script, const std::string& merchants = "") {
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
        std::string line;
        if (k->Word == std::string("init_trade") && !merchants.empty() && at + 1 < tokens.size() &&
            !Find_Merchant_Line(merchants, tokens[at + 1], line))
            return "\"init_trade\" names no merchant: " + tokens[at + 1];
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
    // A trade opens only for a merchant the table has a line for.
    EXPECT_EQ(Misread("init_trade (Hilde)", "Hilde,600\n"), "");
    EXPECT_EQ(Misread("init_trade village_merchant", "Hilde,600\n"),
              "\"init_trade\" names no merchant: village_merchant");

    Reset_Game_State();
    TempFolder work("sample_script_syntax");
    SampleWorldFolders folders;
    folders.Use(work.path());
    Load_Master_Items();
    std::string merchants;
    ASSERT_TRUE(plat::LoadBytes(DATpath + MERCHANT_TABLE, merchants, plat::DataKind::Table));
    for (int32_t i = 1; i <= TOTAL_ITEMS; ++i) {
        if (!Master_Item[i]) continue;
        EXPECT_EQ(Misread(Master_Item[i]->Script, merchants), "") << Master_Item[i]->Description;
    }

    for (const auto& entry : std::filesystem::directory_iterator(MAPpath)) {
        if (entry.path().extension() != ".map") continue;
        TZone_Map zone;
        std::string error;
        ASSERT_TRUE(Read_Zone_Map_File(entry.path().string(), ZONE_FRESH, zone, error)) << error;
        const std::string name = entry.path().stem().string();
        for (const std::string& script :
             {zone.Header.Entrance_Script, zone.Header.Return_Script, zone.Header.Exit_Script}) {
            EXPECT_EQ(Misread(script, merchants), "") << name << ": " << script;
        }
        for (const auto& rec : zone.Ext_Tiles) {
            EXPECT_EQ(Misread(rec->Script, merchants), "") << name << " tile " << rec->Tile << ": " << rec->Script;
        }
        std::vector<TZone_Creature> creatures;
        const std::string ent = (entry.path().parent_path() / (name + ".ent")).string();
        ASSERT_TRUE(Read_Zone_Creature_File(ent, ZONE_FRESH, creatures, error)) << error;
        for (const TZone_Creature& c : creatures) {
            EXPECT_EQ(Misread(c.Script, merchants), "") << name << " creature " << c.ID << ": " << c.Script;
        }
    }
    for (const char* file : {"innkeeper.txt", "old_tobin.txt", "village_elder.txt", "village_healer.txt",
                             "village_merchant.txt", "village_teacher.txt"}) {
        std::string text;
        ASSERT_TRUE(Read_Dialogue_File(DATpath + file, text, "dialogue")) << file;
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        for (const TBranch& b : Dialogue_Branches(lines)) {
            EXPECT_EQ(Misread(b.Script, merchants), "") << file << " branch " << b.BRANCH_ID << ": " << b.Script;
        }
    }
    folders.Restore();
    Reset_Game_State();
}

}  // namespace
