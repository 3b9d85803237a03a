// The new-game set-up on the sample world: the rules' food and seed, the challenges, the wiped
// progress, the starting pose, the welcome lines, the artifact, the starting chest's kit by title,
// the spell-book page and the Virtuous spell; and the sample hero's route into it.
#include "game/new_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "frontend/title.h"
#include "game/clear_game.h"
#include "game/interface_wiring.h"
#include "game/sample_hero.h"
#include "items/forging.h"
#include "magic/mixer.h"
#include "magic/potion_recipes.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "model/spell.h"
#include "render/player_figure.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/player_file.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"

namespace {

class NewGame : public testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        Reset_Game_State();
        folders_.Restore();
    }
    // A program with no game run yet, the item table read.
    void Fresh() {
        Reset_Game_State();
        folders_.Use(work_.path());
        Load_Master_Items();
    }
    // A hero as the editor hands it over, with an empty inventory.
    static void Hero(int32_t sex, int32_t axiom, int32_t cls, const std::string& name = "abc") {
        Player = std::make_shared<TEntity>();
        Player->Name = name;
        Player->Sex = sex;
        Player->Axiom = axiom;
        Player->Class = cls;
        for (int a = 1; a <= 8; ++a) Player->ATTRIBUTE[size_t(a)] = 10;
        Player->ATTRIBUTE[5] = 12;
        Test_Inventory();
    }
    static std::shared_ptr<TTInfo> Chest() { return TTInfo::Get(STARTING_CHEST_TILE); }

    TempFolder work_{"new_game"};
    SampleWorldFolders folders_;
};

TEST(NewGameSeed, SumsTheNamesUtf16UnitsTimesStrengthTimesIntelligence) {
    EXPECT_EQ(New_Game_Seed("abc", 10, 12), 35280);
    // Each letter counts its UTF-16 code unit: é 233, € 8364, and U+1F600 its surrogate pair.
    EXPECT_EQ(New_Game_Seed("\xC3\xA9", 1, 1), 233);
    EXPECT_EQ(New_Game_Seed("a\xE2\x82\xAC", 1, 1), 97 + 8364);
    EXPECT_EQ(New_Game_Seed("\xF0\x9F\x98\x80", 1, 1), 0xD83D + 0xDE00);
    EXPECT_EQ(New_Game_Seed("", 10, 12), 0);
    // The product wraps in 32 bits.
    EXPECT_EQ(New_Game_Seed("a", 100000000, 100), -662608896);
}

TEST(NewGameTitles, TheNumberAndEveryKitRow) {
    const int32_t numbers[][3] = {{1, 1, 1}, {1, 5, 5}, {3, 3, 13}, {5, 5, 25},
                                  {0, 3, 3}, {6, 2, 2}, {2, 0, 5},  {2, 9, 5}};
    for (const auto& n : numbers) EXPECT_EQ(Title_Number(n[0], n[1]), n[2]) << n[0] << " " << n[1];

    Reset_Game_State();
    SampleWorldFolders folders;
    TempFolder work{"new_game_kit"};
    folders.Use(work.path());
    Load_Master_Items();
    for (int32_t title = 1; title <= TITLE_COUNT; ++title) {
        SCOPED_TRACE(title);
        const auto item = Forge_Specific(STARTING_KIT[title].Item, 0, 0);
        EXPECT_NE(item->Description.find(STARTING_KIT[title].Item), std::string::npos);
        EXPECT_EQ(item->Description.find("Widget"), std::string::npos);
        EXPECT_EQ(STARTING_KIT[title].Arrows, title == 5 || title == 10 || title == 12 || title == 25);
    }
    EXPECT_EQ(Forge_Specific(STARTING_ARTIFACT, 0, 0)->Description, "Crux of Fire");
    Reset_Game_State();
    folders.Restore();
}

// Start data the game cannot go on without ends it with one fatal error naming the file, never a
// black world or an unseen hero: the start zone's map missing or damaged, the hero's sheet missing
// or damaged.
TEST_F(NewGame, BrokenStartDataIsFatalNamingTheFile) {
    const std::string sample_maps = MAPpath;
    const std::string sample_gfx = GFXpath;
    const std::filesystem::path maps = work_.path() / "maps";
    const std::filesystem::path gfx = work_.path() / "gfx";
    std::filesystem::create_directories(maps);
    std::filesystem::create_directories(gfx);
    std::ofstream(maps / "weeping_mountain.map", std::ios::binary) << "not a zone";
    std::ofstream(gfx / "player_female.png", std::ios::binary) << "\x89PNG\r\n\x1a\n cut";
    struct Case {
        const char* name;
        std::string maps, gfx;
        std::string said;
    };
    const Case cases[] = {
        {"map missing", work_.path().string() + "/none/", sample_gfx,
         "The start zone cannot be loaded: The zone \"weeping_mountain\" has no map file " + work_.path().string() +
             "/none/weeping_mountain.map"},
        {"map damaged", maps.string() + "/", sample_gfx,
         "The start zone cannot be loaded: Damaged zone file " + maps.string() + "/weeping_mountain.map"},
        {"sheet missing", sample_maps, work_.path().string() + "/none/",
         "Cannot load the hero's sprite sheet " + work_.path().string() + "/none/player_female.png"},
        {"sheet damaged", sample_maps, gfx.string() + "/",
         "Cannot load the hero's sprite sheet " + gfx.string() + "/player_female.png"},
    };
    for (const Case& c : cases) {
        Fresh();
        MAPpath = c.maps;
        GFXpath = c.gfx;
        Hero(2, 1, 5);
        std::string said = "(no fatal error)";
        try {
            INIT_NEW_GAME();
        } catch (const TFatalError& e) {
            said = e.what();
        }
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << c.name << ": " << said;
    }
}

TEST_F(NewGame, FoodRuleSeedChallengesProgressPoseAndWelcome) {
    Hero(2, 1, 5);
    SetBit(Sys.Rules, RULE_FOOD_REQUIRED);
    SetBit(Sys.Rules, RULE_NOT_RANDOM);
    Sys.Challenges = (1 << 0) | (1 << 10) | (1 << 11) | (1 << 13) | (1 << 20);
    Sys.Narrative_Exp[0] = 5;
    Sys.Quest[0] = 7;
    Sys.Quest[40] = 9;
    Sys.NPCHistory[0] = 1;
    Sys.Spell[25] = 1;
    PInv->Item[SLOT_FIRST_PACK] = Forge_Specific("Dagger", 0, 0);

    INIT_NEW_GAME();

    EXPECT_EQ(Player->Hunger, 620);
    EXPECT_EQ(Player->Thirst, 375);
    EXPECT_EQ(Sys.Seed, 35280);
    // Bits 1 to 9 and 12 set, 10, 11 and 13 clear; bits 0 and 20 untouched.
    EXPECT_EQ(Sys.Challenges, (1 << 0) | 0x13FE | (1 << 20));
    EXPECT_EQ(Sys.Narrative_Exp[0], 5);
    EXPECT_EQ(Sys.Quest[0], 7);
    EXPECT_EQ(Sys.Quest[40], 0);
    EXPECT_EQ(Sys.NPCHistory[0], 0);
    EXPECT_EQ(Sys.Spell[25], 0);
    EXPECT_EQ(Sys.Narrative_Exp[2], 1);  // the opening narrative was shown
    // The starting pose: standing, facing south-east, cell 92 of the sheet.
    EXPECT_EQ((Player->Facing - 1) * PLAYER_FACING_CELLS + Player->Frame, 92);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Player->Mobility, 1);
    EXPECT_TRUE(Player_GFX);
    EXPECT_EQ(Map_Filename, "weeping_mountain");
    EXPECT_EQ(Sys.TGTurns, 1);
    EXPECT_EQ(Sys.STAGE, 1);
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ((Weather.NextEvent - 1440) % 100, 0);
    EXPECT_GE(Weather.NextEvent, 1540);
    EXPECT_LE(Weather.NextEvent, 4440);
    EXPECT_EQ(PInv->Item[SLOT_FIRST_PACK]->Description, "Crux of Fire");

    // The log begins with the eight welcome lines; the zone's "Entering" line is gone.
    std::vector<std::shared_ptr<TTextLine>> lines;
    for (const auto& line : Message_List) lines.insert(lines.begin(), line);
    ASSERT_GE(lines.size(), 8u);
    const std::string texts[8] = {" ", " ", " ", Welcome_Line(), "", WELCOME_HINT, "", WELCOME_ARRIVAL};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->TextLine, texts[i]);
        EXPECT_EQ(lines[i]->mG, i < 7 ? 250 : 222);
    }
    EXPECT_NE(Welcome_Line().find("Quendrith"), std::string::npos);
    EXPECT_NE(Welcome_Line().find(VersionString), std::string::npos);
    EXPECT_NE(Welcome_Line().find("Tarnwick"), std::string::npos);
    for (const auto& line : lines) EXPECT_EQ(line->TextLine.find("Entering"), std::string::npos);
}

TEST_F(NewGame, TheChestHoldsTheKitOfTheTitleAndTheRulesOfTheGame) {
    struct Case {
        int32_t axiom, cls;
        int32_t divination, elemental;
        const char* kit;
        bool arrows;
        int32_t spell25, realm;
    };
    const Case cases[] = {
        {1, 5, 0, 0, "Short Bow", true, 0, 1},     // Atheistic Ranger
        {3, 3, 0, 0, "Divine Heal", false, 1, 1},  // Virtuous Magick User
        {2, 4, 0, 3, "Dagger", false, 0, 2},       // any Healer opens on Divination
        {4, 1, 2, 0, "Machete", false, 0, 2},      // Divination without Elemental
        {5, 1, 2, 2, "Cudgel", false, 0, 1},       // both: the page stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kit);
        Fresh();
        Hero(1, c.axiom, c.cls);
        Player->SKILL[2] = c.divination;
        Player->SKILL[3] = c.elemental;
        Sys.Rules = 0;
        INIT_NEW_GAME();
        const auto chest = Chest();
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->Item[0]->Description, "Torch");
        EXPECT_NE(chest->Item[5]->Description.find(c.kit), std::string::npos) << chest->Item[5]->Description;
        if (c.arrows) {
            EXPECT_EQ(chest->Item[6]->Description, "Arrow");
            EXPECT_EQ(chest->Item[6]->Quantity, 40);
        } else {
            EXPECT_TRUE(chest->Item[6]->Description.empty());
        }
        EXPECT_EQ(Sys.Spell[25], c.spell25);
        EXPECT_EQ(SpellSelectorRealm, c.realm);
        // Without "Food Required": full, no True Ranger, no seed.
        EXPECT_EQ(Player->Hunger, 1000);
        EXPECT_EQ(Player->Thirst, 1000);
        EXPECT_EQ(CheckBit(Sys.Challenges, 4), 0);
        EXPECT_EQ(Sys.Seed, 0);
    }
}

TEST_F(NewGame, TheSampleHeroStartsOnTheStartTileWithHisKit) {
    Start_Sample_Game();
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, SAMPLE_HERO_NAME);
    EXPECT_EQ(Player->Current_HP, SAMPLE_HERO_HP);
    EXPECT_EQ(Player->Tile, 11960);
    for (const TKitEntry& entry : SAMPLE_KIT) {
        SCOPED_TRACE(entry.Name);
        EXPECT_EQ(PInv->Item[size_t(entry.Slot)]->Description, entry.Name);
        EXPECT_EQ(PInv->Item[size_t(entry.Slot)]->Quantity, entry.Quantity);
    }
    EXPECT_EQ(PInv->Gold, SAMPLE_GOLD);
    // The premade "fighter" of the editor's F1 is the same hero with the same kit.
    const std::string fighter = DATpath + "fighter";
    TPlayer_File file;
    std::string error;
    ASSERT_TRUE(Read_Player_File_At(fighter, file, error)) << error;
    EXPECT_EQ(file.Name, SAMPLE_HERO_NAME);
    EXPECT_EQ(file.ATTRIBUTE, Player->ATTRIBUTE);
    EXPECT_EQ(file.SKILL, Player->SKILL);
    EXPECT_EQ(file.Current_HP, SAMPLE_HERO_HP);
    EXPECT_TRUE(file.Item[SLOT_FIRST_PACK]->Description.empty());
    for (const TKitEntry& entry : SAMPLE_KIT) {
        SCOPED_TRACE(entry.Name);
        EXPECT_EQ(file.Item[size_t(entry.Slot)]->Description, entry.Name);
        EXPECT_EQ(file.Item[size_t(entry.Slot)]->Quantity, entry.Quantity);
    }
}

// A real new game with a premade hero of the editor (F1 to F5) gives what the main road asks:
// the fighter knows the Virtuous spell and may cast it, and finds in the yard's barrel the flask
// and reagents of a healing elixir he has the alchemy to mix; the magick user learns "Spark" from
// the scroll she carries.
TEST_F(NewGame, PremadeHeroesCanCastAndMixOnTheMainRoad) {
    TSpell::Initialize();
    Connect_Interface();
    const auto start = [](const std::string& premade) {
        Player = std::make_shared<TEntity>();
        Test_Inventory();
        ASSERT_EQ(AccessPlayer(DATpath + premade, 1), 0) << premade;
        INIT_NEW_GAME();
        ASSERT_EQ(Map_Filename, "weeping_mountain");
    };
    start("fighter");
    EXPECT_EQ(Sys.Spell[VIRTUOUS_START_SPELL], 1);
    const auto bless = TSpell::Fetch_Spell(Master_Spell[VIRTUOUS_START_SPELL]->Name, 1);
    ASSERT_TRUE(bless);
    EXPECT_TRUE(Spell_Book_Skill_Test(*bless, 1)) << bless->Name;

    std::shared_ptr<TTInfo> barrel;
    for (const auto& rec : Ext_Tile_List)
        if (rec && rec->Description == "a barrel." && Distance(rec->Tile, Player->Tile) < 64 * 12) barrel = rec;
    ASSERT_TRUE(barrel);
    std::vector<std::string> names;
    for (const auto& item : barrel->Item)
        if (item && !item->Description.empty()) names.push_back(item->Description);
    for (const char* needed : {"Empty Flask", "Willow Bark", "Sulfur"})
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    const auto bark = Forge_Specific("Willow Bark", 0, 0);
    const auto sulfur = Forge_Specific("Sulfur", 0, 0);
    const TPotionMatch mix = Match_Potion_Recipe(
        bark->BonusVal[REAGENT_CODE_ENTRY] + sulfur->BonusVal[REAGENT_CODE_ENTRY], Player->NET_SKILL[SKILL_ALCHEMY]);
    EXPECT_EQ(mix.product, "Healing Elixir I");
    EXPECT_EQ(Mixer_Vessel_Kind(*Forge_Specific("Empty Flask", 0, 0)), VESSEL_FLASK);

    Clear_Game();
    start("magickuser");
    const auto scroll = PInv->Item[SLOT_FIRST_PACK + 1];
    ASSERT_TRUE(scroll);
    ASSERT_EQ(scroll->Item_Category, IC_SCROLL);
    Parse_Script(scroll->Script, Player->Tile, SLOT_FIRST_PACK + 1, 1);
    EXPECT_TRUE(Log_Has_Line("You have learned the spell 'Spark'"));
    EXPECT_EQ(Sys.Spell[1], 1);
}

}  // namespace
