// The spell book and the alchemy mixer drawn over the start zone with the sample world's own
// pictures. Set QUENDRITH_KEEP_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "creatures/spell_resolver.h"
#include "game/player_actions.h"
#include "game/zone_loading.h"
#include "items/forging.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "model/spell.h"
#include "platform/embedded_fonts.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "resources/qx_consts.h"
#include "support/sample_scene.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace {

class MagicWindowsScene : public SampleScene {
protected:
    MagicWindowsScene() : SampleScene("magic_windows_scene", "weeping_mountain") {}
    void Load_Tables() override {
        SampleScene::Load_Tables();
        TSpell::Initialize();
    }
};

TEST_F(MagicWindowsScene, SpellBookGrowsThenShowsItsPage) {
    for (int32_t i : {1, 3, 8, 11, 23, 25, 27}) Sys.Spell[size_t(i)] = 1;
    Player->Readied_Spell[1] = "Spark";
    Player->Readied_Spell_Level[1] = 2;
    TSpell_Selector::Create();
    GUI_Spell->Selected_Spell = 1;
    GUI_Spell->Selected_Level = 2;
    Pointer->X = GUI_Spell->x + 50;
    Pointer->Y = GUI_Spell->y + 120;
    Pointer->Focus = FOCUS_SPELL_BOOK;
    GUI_Spell->Do_Functions();
    Draw_Game_Screen();
    EXPECT_EQ(GUI_Spell->PopUpLoop, 1);
    for (int k = 0; k < 10; ++k) Draw_Game_Screen();
    const auto frame = Shot("spell_book.png");
    ASSERT_TRUE(frame);
    // The ready strip's green along the bottom of the tablet.
    EXPECT_GT(Green(frame->ReadPixel(GUI_Spell->x + 20, GUI_Spell->y + 330)), 100);
}

TEST_F(MagicWindowsScene, MixerWithItsSlotsAndRecipePage) {
    TMixer::Create();
    GUI_Mixer->Mixer_Slot[MIXER_VESSEL] = Forge_Specific("Empty Flask", 0, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1] = Forge_Specific("Willow Bark", 0, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2] = Forge_Specific("Sulfur", 0, 0);
    Pointer->X = GUI_Mixer->x + 200;
    Pointer->Y = GUI_Mixer->y + 100;
    Pointer->Focus = FOCUS_MIXER;
    Pointer->M1 = BUTTON_PRESSED;
    GUI_Mixer->Do_Functions();  // the recipe book opens the page
    Pointer->M1 = BUTTON_UP;
    Pointer->X = GUI_Mixer->x + 90;
    Pointer->Y = GUI_Mixer->y + 63;
    GUI_Mixer->Do_Functions();
    EXPECT_EQ(GUI_Mixer->HL_Mixer_Item, MIXER_VESSEL);
    const auto frame = Shot("mixer.png");
    ASSERT_TRUE(frame);
    // The MIX button's green.
    EXPECT_GT(Green(frame->ReadPixel(GUI_Mixer->x + 30, GUI_Mixer->y + 190)), 100);

    // MIX: the flask becomes the elixir of the player's tier; the reagents are used up.
    Player->NET_SKILL[SKILL_ALCHEMY] = 6;
    Pointer->X = GUI_Mixer->x + 80;
    Pointer->Y = GUI_Mixer->y + 185;
    Pointer->M1 = BUTTON_PRESSED;
    GUI_Mixer->Do_Functions();
    ASSERT_TRUE(GUI_Mixer->Mixer_Slot[MIXER_VESSEL]);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_VESSEL]->Description, "Healing Elixir II");
    EXPECT_FALSE(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1]);
    EXPECT_FALSE(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2]);
    Pointer->M1 = BUTTON_UP;
    ASSERT_TRUE(Shot("mixer_after_mix.png"));
}

// Spark chosen in the book, readied, cast at a wolf with a right-click's casting, and resolved at
// the strike of the cast action.
TEST_F(MagicWindowsScene, SparkReadiedAndCastAtAWolf) {
    // Two steps away in the first direction the player can see along.
    int32_t t = 0;
    for (int32_t dir = 1; dir <= 8 && t == 0; ++dir) {
        const int32_t there = Adjacent_Tile(Adjacent_Tile(Player->Tile, dir), dir);
        if (Map_Tile[size_t(there)].Barrier == BARRIER_OPEN && LineOfSight(Player->Tile, there, LOS_SIGHT) == 0)
            t = there;
    }
    ASSERT_NE(t, 0);
    auto wolf = Generate_Entity(3, t);
    ASSERT_TRUE(wolf);
    Entity_List.AddLast(wolf);
    Sys.Spell[1] = 1;  // Spark
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 5;
    Player->Current_MP = 20;
    Player->Action = ACTION_IDLE;

    TSpell_Selector::Create();
    const auto click = [](int32_t rx, int32_t ry) {
        const std::shared_ptr<TSpell_Selector> book = GUI_Spell;
        Pointer->X = book->x + rx;
        Pointer->Y = book->y + ry;
        Pointer->Focus = FOCUS_SPELL_BOOK;
        Pointer->M1 = BUTTON_PRESSED;
        book->Do_Functions();
    };
    click(50, 105);   // Spark
    click(20, 290);   // level 1
    click(150, 330);  // ready
    ASSERT_FALSE(GUI_Spell);
    EXPECT_EQ(Player->Readied_Spell[0], "Spark");

    Pointer->Focus = FOCUS_WORLD;
    HL_Entity = wolf;
    HL_Tile = 0;
    Player_Cast(Player->Readied_Spell[0], Player->Readied_Spell_Level[0], 0);
    ASSERT_EQ(Player->Action, ACTION_CAST) << Last_Line();
    SeedRnd(9);
    Resolve_Spell(*Player, 0);
    const std::vector<std::string> lines = Log_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "Spark, Level 1 has been readied. Right-click to cast.");
    EXPECT_EQ(lines[lines.size() - 2], "Casting Spark, Level 1...");
    EXPECT_EQ(lines.back().rfind("Wolf suffers ", 0), 0u) << lines.back();
    EXPECT_LT(wolf->Current_HP, wolf->MAX_HP);
    EXPECT_EQ(Player->Current_MP, 20 - 2);
    Shot("spark_at_wolf.png");
    wolf->Target_Entity.reset();
}

}  // namespace
