// Every file and every name that the sample zones and dialogues refer to exists in the built
// sample world: the zones a path leads to, backdrops and special images, the creatures' sheets,
// sounds and dialogue files, the items of containers, keys and scripts, and the quests the
// conversations gate on or start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/item.h"
#include "resources/tw_framework.h"
#include "script/dialogue_file.h"
#include "support/sample_files.h"
#include "support/table_cells.h"
#include "support/temp_folder.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

struct Sample {
    std::set<std::string> items;  // the item table's names
    std::set<int> quests;         // "quests.txt" numbers
    struct Kind {
        std::string name, sprite;
        std::vector<std::string> sounds;
    };
    std::map<int, Kind> kinds;  // "entities.csv" by id
    std::vector<std::string> zones;

    Sample() {
        std::istringstream items_csv(ReadFileBytes(kFiles / "data" / "general_items.csv"));
        for (std::string line; std::getline(items_csv, line);)
            if (const auto c = Table_Cells(line); c.size() > 2) items.insert(c[2]);
        std::istringstream quest_txt(ReadFileBytes(kFiles / "data" / "quests.txt"));
        for (std::string line; std::getline(quest_txt, line);)
            if (line.starts_with("quest_num = ")) quests.insert(std::stoi(line.substr(12)));
        std::istringstream entities(ReadFileBytes(kFiles / "data" / "entities.csv"));
        std::string line;
        std::getline(entities, line);  // the header
        while (std::getline(entities, line)) {
            const auto c = Table_Cells(line);
            if (c.size() < 38) continue;
            Kind k{c[0], c[8], {}};
            for (size_t i = 33; i <= 37; ++i)
                if (c[i] != "*" && !c[i].empty()) k.sounds.push_back(c[i]);
            kinds[std::stoi(c[1])] = k;
        }
        for (const auto& e : fs::directory_iterator(kFiles / "maps"))
            if (e.path().extension() == ".map") zones.push_back(e.path().stem().string());
    }
};

bool Sound_Exists(const std::string& name) {
    return fs::is_regular_file(kFiles / "sound" / (name + ".wav")) ||
           fs::is_regular_file(kFiles / "sound" / (name + ".ogg"));
}

// Lucky, who plays dice at his table in the cellars and talks to no one.
constexpr int32_t kLucky = 136;

// The item names a script hands to the item keywords, e.g. "drop_item (Chest Key) 100".
std::vector<std::string> Script_Items(const std::string& script) {
    static const std::regex item(R"((drop_item|give_item|cond_item|cond_not_item|remove_item)\s*\(([^,)]*))");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), item); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[2].str());
    return names;
}

// The quest numbers a script starts, steps or tests.
std::vector<int> Script_Quests(const std::string& script) {
    static const std::regex quest(R"((^|\s)(quest|cond_quest|cond_not_quest|quest_step)\s+(\d+))");
    std::vector<int> numbers;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), quest); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoi((*it)[3].str()));
    return numbers;
}

void Expect_Script_Names(const Sample& s, const std::string& script) {
    for (const std::string& name : Script_Items(script)) {
        EXPECT_TRUE(s.items.count(name)) << name << " in " << script;
    }
    // The journal's quests are 1 to 99; the numbers from 100 are the story's own flags, which the
    // quest file does not describe.
    constexpr int kLastJournalQuest = 99;
    for (const int n : Script_Quests(script)) {
        if (n <= kLastJournalQuest) {
            EXPECT_TRUE(s.quests.count(n)) << n << " in " << script;
        }
    }
    static const std::regex port(R"(map_port\s+(\S+))");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), port); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(fs::is_regular_file(kFiles / "maps" / ((*it)[1].str() + ".map"))) << script;
    }
}

TEST(SampleWorldNames, ZonesNameOnlyFilesAndItemsThatExist) {
    const Sample s;
    ASSERT_GE(s.zones.size(), 5u);
    ASSERT_FALSE(s.items.empty());
    for (const std::string& name : s.zones) {
        SCOPED_TRACE(name);
        const ReadZone z = Load_Sample_Zone(name);
        const TZone_Header& h = z.map.Header;
        if (h.Parallax_Map_Name != "EMPTY") {
            EXPECT_TRUE(fs::is_regular_file(kFiles / "gfx" / h.Parallax_Map_Name));
        }
        Expect_Script_Names(s, h.Entrance_Script + " " + h.Exit_Script);
        for (const auto& rec : z.map.Ext_Tiles) {
            SCOPED_TRACE(rec->Description + " on " + std::to_string(rec->Tile));
            Expect_Script_Names(s, rec->Script);
            const int32_t code = z.map.Tiles[size_t(rec->Tile)].Tile_Code;
            if (code == TC_SPECIAL_IMAGE) {
                EXPECT_TRUE(fs::is_regular_file(kFiles / "gfx" / rec->Description2));
            }
            // The key of a lock; other codes keep texts there.
            if ((code == TC_CONTAINER || code == TC_DOOR) && rec->Lock > 0 && !rec->Description2.empty()) {
                EXPECT_TRUE(s.items.count(rec->Description2)) << rec->Description2;
            }
            for (const auto& item : rec->Item) {
                if (item && !item->Description.empty() && item->Description != NAME_RANDOM &&
                    item->Description != NAME_EMPTY) {
                    EXPECT_TRUE(s.items.count(item->Description)) << item->Description;
                }
            }
        }
        for (const TZone_Creature& c : z.creatures) {
            const auto kind = s.kinds.find(c.ID);
            ASSERT_NE(kind, s.kinds.end()) << "creature " << c.ID;
            EXPECT_TRUE(fs::is_regular_file(kFiles / "gfx" / (kind->second.sprite + ".png"))) << kind->second.sprite;
            for (const std::string& sound : kind->second.sounds) {
                EXPECT_TRUE(Sound_Exists(sound)) << sound;
            }
            Expect_Script_Names(s, c.Script);
            // The townsfolk talk: their dialogue file is there by name (Lucky only plays dice).
            if (c.ID >= 100 && c.ID != kLucky) {
                EXPECT_TRUE(fs::is_regular_file(kFiles / "data" / Dialogue_File_Name(kind->second.name)))
                    << kind->second.name;
            }
        }
    }
}

TEST(SampleWorldNames, DialoguesGateOnAndGiveOnlyItemsAndQuestsThatExist) {
    const Sample s;
    int dialogues = 0;
    // The people (ids from 100) talk; the idol a spell raises (149) speaks to no one, Lucky (136)
    // only plays dice at his table, and Erubor's troops in the final battle only fight.
    constexpr int32_t kGravenIdol = 149;
    const std::set<int32_t> kEruborTroops = {113, 137, 139, 140};
    for (const auto& [id, kind] : s.kinds) {
        if (id < 100 || id == kGravenIdol || id == kLucky || kEruborTroops.count(id)) continue;
        SCOPED_TRACE(kind.name);
        const std::string text = ReadFileBytes(kFiles / "data" / Dialogue_File_Name(kind.name));
        ASSERT_FALSE(text.empty());
        ++dialogues;
        for (const TBranch& b : Dialogue_Branches(TextBlockToLines(text))) {
            SCOPED_TRACE(b.BRANCH_ID);
            if (!b.Item_Req.empty() && !b.Item_Req.starts_with("gold")) {
                EXPECT_TRUE(s.items.count(b.Item_Req)) << b.Item_Req;
            }
            if (b.QuestNum_Req > 0) {
                EXPECT_TRUE(s.quests.count(b.QuestNum_Req));
            }
            if (b.QuestNum_Deny > 0) {
                EXPECT_TRUE(s.quests.count(b.QuestNum_Deny));
            }
            Expect_Script_Names(s, b.Script);
        }
    }
    EXPECT_GE(dialogues, 6);
}

}  // namespace
