// The alchemy mixer in the sample game, played through the main loop with the pointer: a recipe
// chosen on the recipe page fills the mixer from the pack and MIX brews it; a weapon put into the
// filled mixer by hand is imbued; a flask with the wrong reagents blows up. The shots stay in the
// test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/recipes.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "game/main_loop.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "magic/mixer.h"
#include "magic/potion_recipes.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "ui/pointer.h"

namespace {

class MixerRun : public SampleGame {
protected:
    MixerRun() : SampleGame("mixer_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        SeedRnd(20261216);
        Init_Recipe_Descriptions();
        for (int32_t k : {7, 9, 21, 26, 27}) Sys.Recipe[size_t(k)] = 1;
        Player->SKILL[SKILL_ALCHEMY] = 14;
        Update_Stats(*Player);
        for (const char* name : {"Willow Bark", "Sulfur", "Empty Flask", "Ambergris", "Auricflax"})
            ASSERT_EQ(AddToInventory(*PInv, Forge_Specific(name, Sys.Rules, 0)), 1) << name;
        Message_List.Clear();
    }

    static void Passes(int n) {
        for (int k = 0; k < n; ++k) Main_Loop_Pass();
    }
    // The script's line that moves the pointer to (rx, ry) of the mixer window.
    static std::string Move(int32_t rx, int32_t ry) {
        return "move " + std::to_string(GUI_Mixer->x + rx) + " " + std::to_string(GUI_Mixer->y + ry);
    }
    // The middle of recipe page row r.
    static int32_t Row_Y(int32_t r) { return 19 + 17 * r + 8; }
    static int32_t Units(const std::string& name) {
        int32_t n = 0;
        for (const auto& item : PInv->Item)
            if (item && item->Description == name) n += item->Quantity;
        return n;
    }
};

TEST_F(MixerRun, ARecipeFillsTheMixerAWeaponIsImbuedAndABadMixBlowsUp) {
    // The recipe page opened by its book, the first known recipe (the healing elixir) under the
    // pointer, a click on it, then MIX. The frames count from the next one presented; every shot
    // presents one frame.
    TMixer::Create();
    ASSERT_TRUE(GUI_Mixer);
    Script({{2, Move(200, 100)},
            {4, "buttondown 1"},
            {5, "buttonup 1"},
            {8, Move(400, Row_Y(0))},
            {20, "buttondown 1"},
            {21, "buttonup 1"},
            {30, Move(80, 185)},
            {40, "buttondown 1"},
            {41, "buttonup 1"}},
           work_.path());
    Passes(12);
    EXPECT_EQ(GUI_Mixer->recipe_open, 1);
    EXPECT_EQ(GUI_Mixer->selected_recipe, 7);
    Shot("mixer_recipe_page.png");  // frame 13
    Passes(10);
    ASSERT_TRUE(GUI_Mixer);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_VESSEL]->Description, "Empty Flask");
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1]->Description, "Sulfur");
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2]->Description, "Willow Bark");
    EXPECT_EQ(Units("Willow Bark") + Units("Sulfur") + Units("Empty Flask"), 0);
    Shot("mixer_filled.png");  // frame 24
    Passes(20);
    End_Script();
    ASSERT_TRUE(GUI_Mixer);
    const std::string potion = Match_Potion_Recipe(258, Player->NET_SKILL[SKILL_ALCHEMY]).product;
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_VESSEL]->Description, potion);
    EXPECT_FALSE(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1] || GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2]);
    Shot("mixer_potion.png");
    TMixer::Close();
    EXPECT_EQ(Units(potion), 1);

    // A fresh mixer: the damage imbuing's reagents from its row (the third known recipe), a sword
    // dropped by hand into the vessel slot, MIX.
    ASSERT_GE(Player->NET_SKILL[SKILL_ALCHEMY], 7);
    TMixer::Create();
    auto sword = Forge_Specific("Short Sword", Sys.Rules, 0);
    const std::string sword_name = sword->Description;
    Script({{2, Move(200, 100)},
            {4, "buttondown 1"},
            {5, "buttonup 1"},
            {8, Move(400, Row_Y(2))},
            {12, "buttondown 1"},
            {13, "buttonup 1"},
            {20, Move(90, 63)},
            {24, "buttondown 1"},
            {25, "buttonup 1"},
            {30, Move(80, 185)},
            {37, "buttondown 1"},
            {38, "buttonup 1"}},
           work_.path());
    Passes(16);
    ASSERT_TRUE(GUI_Mixer);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1]->Description, "Ambergris");
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2]->Description, "Auricflax");
    EXPECT_FALSE(GUI_Mixer->Mixer_Slot[MIXER_VESSEL]);
    EXPECT_NE(
        Log_Text().find(
            "Ingredients have been added to mixer. You must add the 'vessel' item needed to complete the action."),
        std::string::npos);
    Held_Item = sword;
    Passes(24);
    End_Script();
    ASSERT_TRUE(GUI_Mixer);
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(sword->Bonus[0], BONUS_EXTRA_DAMAGE);
    EXPECT_EQ(sword->Description, sword_name + " +" + std::to_string(sword->BonusVal[0]));
    EXPECT_TRUE(Log_Has_Line("This weapon has been imbued with additional damage!"));
    Shot("mixer_imbued.png");  // the stars still bursting from the vessel slot
    TMixer::Close();
    EXPECT_GT(PInv->Locate_Item(sword->Description), 0);

    // A flask with the imbuing's reagents makes nothing: smoke, a blast and a hurt hero.
    TMixer::Create();
    GUI_Mixer->Mixer_Slot[MIXER_VESSEL] = Forge_Specific("Empty Flask", Sys.Rules, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1] = Forge_Specific("Auricflax", Sys.Rules, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2] = Forge_Specific("Mercury", Sys.Rules, 0);
    const int32_t hp = Player->Current_HP;
    Script({{2, Move(80, 185)}, {4, "buttondown 1"}, {5, "buttonup 1"}}, work_.path());
    Passes(25);
    End_Script();
    EXPECT_FALSE(GUI_Mixer);
    EXPECT_LT(Player->Current_HP, hp);
    EXPECT_TRUE(Log_Has_Line("Be careful what you are mixing!"));
    EXPECT_EQ(Units("Empty Flask") + Units("Auricflax") + Units("Mercury"), 0);
    Shot("mixer_blast.png");
}

}  // namespace
