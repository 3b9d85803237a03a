// The one reset of the game: its game scope returns what a game in play changes and keeps what
// the start-up loaded; its program scope returns both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/config_file.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "frontend/launcher.h"
#include "frontend/title.h"
#include "game/game_reset.h"
#include "game/startup.h"
#include "model/item.h"
#include "model/spell.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "render/game_screen.h"
#include "sound/sound_cache.h"
#include "support/game_state.h"
#include "world/blast.h"
#include "world/geometry.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

int32_t Probe(int32_t, int32_t) {
    return 0;
}

class GameResetTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }

    // A game in play: two creatures that target each other, the player, the highlight and the
    // drawing marks, the inventory, a line in the log, a cached sound, the zone's name and view.
    void Play_A_Little() {
        Test_Player("Hero", 5050, 20);
        auto wolf = Test_Creature("Wolf", 5051, 10);
        auto rat = Test_Creature("Rat", 5052, 4);
        wolf->Target_Entity = rat;
        rat->Target_Entity = wolf;
        Player->Target_Entity = wolf;
        Entity_List.AddLast(wolf);
        Entity_List.AddLast(rat);
        wolf_ = wolf;
        rat_ = rat;
        HL_Entity = wolf;
        HL_Tile = 5051;
        MapSlideX = 4;
        MapSlideY = -2;
        Tile_Shake = {5051, 300};
        MenuFlare[3] = 1.0f;
        Entity_Sprite[7] = plat::LoadImage(plat::Pixmap(1, 1), 0);
        Test_Inventory();
        Held_Item = std::make_shared<TItem>();
        Add_Message("A wolf howls.", 0);
        SoundCacheMap["howl"] = nullptr;
        InGame = 1;
        Map_Name = "Weeping Mountain";
        Global_Map_HandleX = 120;
        Weather.EventType = 2;
    }

    // What the start-up sets: the system record, a loaded spell and name, the data folder, the
    // language, the launcher's rate, a test hook and the generator's seed.
    void Start_Up_A_Little() {
        Sys.SavePath = "/saves/";
        Master_Spell[1] = std::make_shared<TSpell>();
        Skill_Name[1] = "Alchemy";
        GFXpath = "/files/gfx/";
        Language = "english";
        RefreshRate = 60;
        Blast_Probe = Probe;
        SeedRnd(99);
    }

    std::weak_ptr<TEntity> wolf_, rat_;
};

void Expect_Game_At_Start() {
    EXPECT_EQ(Player, nullptr);
    EXPECT_TRUE(Entity_List.IsEmpty());
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_EQ(HL_Tile, 0);
    EXPECT_EQ(MapSlideX, 0);
    EXPECT_EQ(MapSlideY, 0);
    EXPECT_EQ(Tile_Shake[0], 0);
    EXPECT_EQ(Tile_Shake[1], 0);
    EXPECT_EQ(MenuFlare[3], 0.0f);
    EXPECT_EQ(Entity_Sprite[7], nullptr);
    EXPECT_EQ(PInv, nullptr);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_TRUE(Message_List.IsEmpty());
    EXPECT_TRUE(SoundCacheMap.empty());
    EXPECT_EQ(InGame, 0);
    EXPECT_EQ(Map_Name, "");
    EXPECT_EQ(Global_Map_HandleX, 0);
    EXPECT_EQ(Weather.EventType, 0);
}

// The start-up state the cases read: the saved-games folder, whether spell 1 is loaded, skill
// name 1, the graphics folder, the language, the refresh rate, whether the probe is set and the
// generator's state.
using TStartUp = std::tuple<std::string, bool, std::string, std::string, std::string, int32_t, bool, int32_t>;

TStartUp Start_Up_Now() {
    return {Sys.SavePath, Master_Spell[1] != nullptr, Skill_Name[1], GFXpath, Language,
            RefreshRate,  Blast_Probe != nullptr,     RndSeed()};
}

TEST_F(GameResetTest, EachScopeEndsTheGameAndKeepsOrReturnsTheStartUpState) {
    const struct {
        TResetScope Scope;
        TStartUp Expected;
    } cases[] = {
        // A running program starts or loads another game with what its start-up loaded.
        {TResetScope::Game, {"/saves/", true, "Alchemy", "/files/gfx/", "english", 60, true, 99}},
        // The program as before its start-up.
        {TResetScope::Program, {"", false, "", "gfx/", "", 0, false, RND_DEFAULT_SEED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scope == TResetScope::Game ? "game scope" : "program scope");
        Start_Up_A_Little();
        Play_A_Little();
        Reset_Game(c.Scope);

        Expect_Game_At_Start();
        // Creatures that targeted each other are released, not kept alive by each other.
        EXPECT_TRUE(wolf_.expired());
        EXPECT_TRUE(rat_.expired());
        EXPECT_EQ(Start_Up_Now(), c.Expected);
        Reset_Game_State();
    }
}

}  // namespace
