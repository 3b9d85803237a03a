// The alchemy mixer's recipes played through its window: a known recipe fills the mixer from the
// pack, MIX brews, imbues, refills, fuses, fizzles or blasts, and nothing put into the mixer is
// ever lost, a full pack included.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/recipes.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "magic/mix_results.h"
#include "magic/mixer.h"
#include "magic/potion_recipes.h"
#include "magic/recipe_fill.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/mixer_scene.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

const char* const kMissing =
    "One or more ingredients needed to make this mixture were not found. Please check your inventory.";
const char* const kOccupied =
    "The mixer window already contains one or more items. It must be empty before you can use the recipe window to "
    "mix items.";
const char* const kAddVessel =
    "Ingredients have been added to mixer. You must add the 'vessel' item needed to complete the action.";

std::vector<std::string> sounds;
int32_t Heard(const std::string& name) {
    sounds.push_back(name);
    return 0;
}

class AlchemyRecipes : public MixerScene {
protected:
    AlchemyRecipes() : MixerScene(40) {}
    void Before_Opening() override {
        Init_Recipe_Descriptions();
        Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
        TSoundRequestPlayers players;
        players.sfx = Heard;
        Set_Sound_Request_Players(players);
        sounds.clear();
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MixerScene::SetUp());
        Message_List.Clear();
    }
    void TearDown() override {
        Set_Sound_Request_Players({});
        MixerScene::TearDown();
    }

    // A new item of the master table's entry `name`, under that very name (no material word).
    static std::shared_ptr<TItem> Made(const std::string& name) {
        auto item = Forge_Specific(name, 0, 0);
        EXPECT_EQ(item->Description.find("Widget"), std::string::npos) << name;
        item->Description = name;
        return item;
    }
    // Each name one unit into the pack, stacking where it combines.
    static void Pack(const std::vector<std::string>& names) {
        for (const std::string& name : names) ASSERT_EQ(AddToInventory(*PInv, Made(name)), 1) << name;
    }
    // The units of `name` in the inventory.
    static int32_t Units(const std::string& name) {
        int32_t n = 0;
        for (const auto& item : PInv->Item)
            if (item && item->Description == name) n += item->Quantity > 0 ? item->Quantity : 1;
        return n;
    }
    static std::string Slot_Name(int32_t n) { return GUI_Mixer && Slot(n) ? Slot(n)->Description : ""; }

    // A press on the recipe page's row of recipe n, as the page's last drawing found it.
    static void Press_Recipe(int32_t n) {
        if (GUI_Mixer->recipe_open == 0) Press(200, 100);
        GUI_Mixer->selected_recipe = n;
        Press(400, 30);
    }
};

// One recipe through the window: the pack before, the fill, a vessel put in by hand, MIX.
struct TRecipeCase {
    int32_t recipe;
    int32_t skill;
    std::vector<std::string> pack;
    std::array<const char*, 3> after_fill;  // vessel, first and second reagent ("" empty)
    const char* fill_line;                  // the newest line after the fill ("" none at all)
    const char* by_hand;                    // the vessel the player then puts in ("" none)
    const char* vessel_after;               // after MIX; "" when the mixer closed
    const char* mix_line;                   // a line of MIX ("" none at all)
    const char* sound;                      // a sound of MIX ("" none)
    std::map<std::string, int32_t> pack_after;
};

// A recipe whose fill moves its two reagents and asks for the vessel, which the player then puts
// in by hand.
TRecipeCase By_Hand(int32_t recipe, int32_t skill, std::vector<std::string> pack, const char* reagent_1,
                    const char* reagent_2, const char* vessel, const char* vessel_after, const char* mix_line,
                    const char* sound, std::map<std::string, int32_t> pack_after) {
    return {recipe,       skill,    std::move(pack), {"", reagent_1, reagent_2}, kAddVessel, vessel,
            vessel_after, mix_line, sound,           std::move(pack_after)};
}

TEST_F(AlchemyRecipes, EachKindOfRecipeFromThePackToItsResult) {
    const std::vector<TRecipeCase> cases = {
        // A potion: its flask comes along, Sulfur (searched first) into the first reagent slot.
        {7,
         6,
         {"Willow Bark", "Willow Bark", "Sulfur", "Empty Flask"},
         {"Empty Flask", "Sulfur", "Willow Bark"},
         "",
         "",
         "Healing Elixir II",
         "",
         "SFX_Potion",
         {{"Willow Bark", 1}, {"Sulfur", 0}, {"Empty Flask", 0}}},
        // An imbuing: its vessel is the player's to add.
        By_Hand(23, 10, {"Ectoplasm", "Sulfur", "Sulfur"}, "Sulfur", "Ectoplasm", "Short Sword", "Short Sword",
                "This weapon has been imbued with fire damage!", "sfx_positive", {{"Sulfur", 1}, {"Ectoplasm", 0}}),
        By_Hand(21, 14, {"Ambergris", "Auricflax", "Empty Flask"}, "Ambergris", "Auricflax", "Short Sword",
                "Short Sword +2", "This weapon has been imbued with additional damage!", "sfx_positive",
                {{"Empty Flask", 1}}),
        By_Hand(22, 12, {"Ectoplasm", "Ambergris"}, "Ambergris", "Ectoplasm", "Cap", "Cap +2",
                "This armor has been imbued with additional protection!", "sfx_positive", {}),
        By_Hand(26, 0, {"Sulfur", "Cotton Wick", "Powder Keg"}, "Sulfur", "Cotton Wick", "Powder Keg",
                "Fused Powder Keg", "You have successfully created a fused keg.", "sfx_positive", {{"Powder Keg", 1}}),
        // The lantern's recipe names no second reagent the mixer knows: it never fills.
        {27,
         0,
         {"Cotton Wick", "Lamp Oil", "Lantern"},
         {"", "", ""},
         kMissing,
         "",
         "",
         "",
         "",
         {{"Cotton Wick", 1}, {"Lamp Oil", 1}, {"Lantern", 1}}},
        // A flask recipe without a flask moves nothing and says nothing.
        {3, 9, {"Corpse Ash", "Brimstone"}, {"", "", ""}, "", "", "", "", "", {{"Corpse Ash", 1}, {"Brimstone", 1}}},
        // Too little skill: the fizzle gives the vessel back and closes the mixer.
        By_Hand(20, 6, {"Mercury", "Auricflax"}, "Mercury", "Auricflax", "Short Sword", "",
                "...fizzle... You need an Alchemy Skill rating of 7 or higher to properly mix this potion.",
                "SFX_Poison", {{"Short Sword", 1}, {"Mercury", 0}, {"Auricflax", 0}}),
        // A flask under the reagents of an imbuing: the failed mixture uses up flask and reagents.
        By_Hand(25, 18, {"Black-spotted Shroom", "Noximander Venom"}, "Noximander Venom", "Black-spotted Shroom",
                "Empty Flask", "", "Be careful what you are mixing!", "SFX_Blast1", {{"Empty Flask", 0}}),
    };
    for (const TRecipeCase& c : cases) {
        SCOPED_TRACE("recipe " + std::to_string(c.recipe));
        TMixer::Create();
        PInv->Init();
        Pack(c.pack);
        Player->NET_SKILL[SKILL_ALCHEMY] = c.skill;
        Message_List.Clear();
        sounds.clear();
        Press_Recipe(c.recipe);
        for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s) EXPECT_EQ(Slot_Name(s), c.after_fill[size_t(s - 1)]);
        EXPECT_EQ(Last_Line(), c.fill_line);
        EXPECT_EQ(Message_List.Count() > 0, std::string(c.fill_line) != "");
        EXPECT_TRUE(sounds.empty());
        const bool by_hand = std::string(c.by_hand) != "";
        if (by_hand) Slot(MIXER_VESSEL) = Made(c.by_hand);
        if (by_hand || std::string(c.vessel_after) != "") {
            Message_List.Clear();
            Press_Mix();
            EXPECT_EQ(Slot_Name(MIXER_VESSEL), c.vessel_after);
            if (GUI_Mixer) {
                EXPECT_FALSE(Slot(MIXER_REAGENT_1) || Slot(MIXER_REAGENT_2));
            }
            if (std::string(c.mix_line).empty()) {
                EXPECT_EQ(Message_List.Count(), 0);
            } else {
                EXPECT_TRUE(Log_Has_Line(c.mix_line)) << Log_Text();
            }
            if (std::string(c.sound).empty()) {
                EXPECT_TRUE(sounds.empty());
            } else {
                EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end()) << c.sound;
            }
        }
        for (const auto& [name, units] : c.pack_after) EXPECT_EQ(Units(name), units) << name;
        if (GUI_Mixer) {
            for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s) Slot(s).reset();
            TMixer::Close();
        }
    }
}

TEST_F(AlchemyRecipes, TheFillRefusesWithALineForEachCause) {
    Pack({"Sulfur", "Empty Flask"});  // Willow Bark missing
    Slot(MIXER_VESSEL) = Made("Lantern");
    Slot(MIXER_REAGENT_1) = Made("Anise");
    Slot(MIXER_REAGENT_2) = Made("Wormleaf");
    Message_List.Clear();
    Press_Recipe(7);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{kMissing, kOccupied, kOccupied, kOccupied}));
    EXPECT_EQ(Units("Sulfur"), 1);
    EXPECT_EQ(Slot_Name(MIXER_REAGENT_1), "Anise");

    // The first reagent missing, the second found: still one line, and nothing moves.
    for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s) Slot(s).reset();
    Message_List.Clear();
    const TRecipeReagents found = Recipe_Reagents(7);
    EXPECT_EQ(found.slot[0], PInv->Locate_Item("Sulfur"));
    EXPECT_EQ(found.slot[1], 0);
    EXPECT_TRUE(found.failed);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{kMissing});

    // Found on the belt, a shortened name in the text ("Mandrake Rt."), a key of a reagent's name
    // on the key ring no reagent at all.
    PInv->Init();
    PInv->Item[SLOT_FIRST_BELT] = Made("Mandrake Root");
    PInv->Item[SLOT_FIRST_BELT + 1] = Made("Dwarvish Mellowleaf");
    EXPECT_EQ(Recipe_Reagents(13).slot, (std::array<int32_t, 2>{SLOT_FIRST_BELT, SLOT_FIRST_BELT + 1}));
    PInv->Keys[0] = "Sulfur";
    EXPECT_EQ(Recipe_Reagents(23).slot[0], 0);
}

// A recipe's weapon imbued again the same way, and a weapon without a free bonus entry.
TEST_F(AlchemyRecipes, ImbuingTwiceIsRefusedAndAFullWeaponExplodes) {
    Player->NET_SKILL[SKILL_ALCHEMY] = 22;
    auto sword = Made("Short Sword");
    const std::string name = sword->Description;
    const int32_t value = sword->Value;
    Slot(MIXER_VESSEL) = sword;
    Slot(MIXER_REAGENT_1) = Made("Mercury");
    Slot(MIXER_REAGENT_2) = Made("Auricflax");
    Press_Mix();
    EXPECT_EQ(sword->Bonus[0], BONUS_TO_HIT);
    EXPECT_EQ(sword->BonusVal[0], 3);
    EXPECT_EQ(sword->Value, value + 300);
    EXPECT_EQ(sword->Description, name);  // a to-hit imbuing keeps the name

    Slot(MIXER_REAGENT_1) = Made("Mercury");
    Slot(MIXER_REAGENT_2) = Made("Auricflax");
    Press_Mix();
    EXPECT_EQ(Last_Line(), "This item has already been imbued this way.");
    EXPECT_TRUE(Slot(MIXER_REAGENT_1) && Slot(MIXER_REAGENT_2));

    sword->Bonus = {BONUS_TO_HIT, BONUS_FIRE, BONUS_FREEZE};
    Message_List.Clear();
    Press_Mix();
    EXPECT_FALSE(GUI_Mixer);
    EXPECT_EQ(Last_Line(), "You have overcharged this item and it explodes in a shower of magickal dust!");
    const std::string hurt = Log_Lines().front();  // the blast's own line comes first
    const size_t at = hurt.find(" suffers ");
    ASSERT_NE(at, std::string::npos) << hurt;
    const int32_t damage = std::stoi(hurt.substr(at + 9));
    EXPECT_GE(damage, 11);
    EXPECT_LE(damage, 20);
    EXPECT_EQ(PInv->Locate_Item(name), 0);  // destroyed, not returned
}

// The imbuing table's edges: tiers, the lowest free entry, and which refusal wins.
TEST_F(AlchemyRecipes, ImbuingRecipesChooseTierSlotAndRefusal) {
    struct Case {
        int32_t recipe, skill;
        std::array<int32_t, 3> bonus;
        int32_t result, tier, free_bonus;
    };
    const Case cases[] = {
        {20, 13, {0, 0, 0}, MIX_IMBUED_TO_HIT, 1, 0},
        {20, 14, {0, 12, 0}, MIX_IMBUED_TO_HIT, 2, 0},
        {21, 22, {12, 0, 0}, MIX_IMBUED_DAMAGE, 3, 1},
        {23, 17, {12, 15, 0}, MIX_IMBUED_FIRE, 2, 2},
        {22, 19, {0, 0, 0}, MIX_IMBUED_ARMOUR, 2, 0},
        {24, 18, {0, 0, 0}, MIX_IMBUED_FREEZE, 3, 0},
        {25, 9, {0, 0, 0}, MIX_IMBUED_POISON, 1, 0},
        {20, 6, {0, 0, 0}, MIX_FIZZLE, 0, 0},
        {20, 20, {36, 0, 0}, MIX_ALREADY_IMBUED, 0, 1},
        {21, 20, {36, 0, 0}, MIX_IMBUED_DAMAGE, 2, 1},
        {20, 20, {36, 1, 2}, MIX_OVERCHARGED, 0, MIX_NO_FREE_BONUS},
        {20, 4, {36, 1, 2}, MIX_FIZZLE, 0, MIX_NO_FREE_BONUS},
    };
    for (const Case& c : cases) {
        const TImbuingRecipe* recipe = nullptr;
        for (const TImbuingRecipe& r : Imbuing_Recipe_Table)
            if (r.recipe == c.recipe) recipe = &r;
        ASSERT_TRUE(recipe);
        auto vessel = std::make_shared<TItem>();
        vessel->Bonus = c.bonus;
        Slot(MIXER_VESSEL) = vessel;
        TMixWork work;
        work.vessel_kind = recipe->vessel_kind;
        work.code_sum = recipe->code_sum;
        work.skill = c.skill;
        Imbuing_Recipes(*GUI_Mixer, work);
        EXPECT_EQ(work.result, c.result) << c.recipe << " at " << c.skill;
        EXPECT_EQ(work.tier, c.tier) << c.recipe << " at " << c.skill;
        EXPECT_EQ(work.free_bonus, c.free_bonus) << c.recipe << " at " << c.skill;
        EXPECT_EQ(work.min_skill, recipe->tier_from[0]);
        // The armour recipe's reagents on a weapon, and a weapon's on armour: no recipe.
        work = TMixWork{};
        work.vessel_kind = recipe->vessel_kind == VESSEL_WEAPON ? VESSEL_ARMOUR : VESSEL_WEAPON;
        work.code_sum = recipe->code_sum;
        work.skill = c.skill;
        Imbuing_Recipes(*GUI_Mixer, work);
        EXPECT_EQ(work.result, MIX_FAILED);
    }
}

// Whatever goes into the mixer comes back or stays: closing with room, closing with a full pack,
// a fizzle with a full pack, and a lantern refill that never leaves a never-wearing lantern dry.
TEST_F(AlchemyRecipes, NothingPutIntoTheMixerIsLost) {
    Pack({"Willow Bark", "Willow Bark", "Sulfur", "Sulfur", "Empty Flask", "Empty Flask"});
    Press_Recipe(7);
    ASSERT_EQ(Slot_Name(MIXER_VESSEL), "Empty Flask");
    // The pack fills up, the last flask gone: the flask has nowhere to go, the reagents join their
    // stacks.
    PInv->Remove(PInv->Locate_Item("Empty Flask"));
    for (int32_t s = 1; s < INVENTORY_SLOTS; ++s)
        if (PInv->Item[size_t(s)]->Description.empty() && s != SLOT_GOLD_CELL &&
            (s <= SLOT_LAST_PACK || s >= SLOT_FIRST_BELT))
            PInv->Item[size_t(s)] = Made("Cap");
    Press(170, 10);  // the close button
    ASSERT_TRUE(GUI_Mixer);
    EXPECT_EQ(Slot_Name(MIXER_VESSEL), "Empty Flask");
    EXPECT_FALSE(Slot(MIXER_REAGENT_1) || Slot(MIXER_REAGENT_2));
    EXPECT_EQ(Units("Willow Bark"), 2);
    EXPECT_EQ(Units("Sulfur"), 2);

    // A fizzle with the pack still full: the reagents are used up, the flask stays in the mixer.
    Player->NET_SKILL[SKILL_ALCHEMY] = 0;
    Slot(MIXER_REAGENT_1) = Made("Willow Bark");
    Slot(MIXER_REAGENT_2) = Made("Sulfur");
    Press_Mix();
    ASSERT_TRUE(GUI_Mixer);
    EXPECT_EQ(Slot_Name(MIXER_VESSEL), "Empty Flask");

    // Room again: the close gives the flask back.
    PInv->Item[5] = std::make_shared<TItem>();
    Press(170, 10);
    EXPECT_FALSE(GUI_Mixer);
    EXPECT_EQ(PInv->Item[5]->Description, "Empty Flask");

    // A lantern made while equipment never wears holds its oil in CondCurrent alone.
    TMixer::Create();
    auto lantern = Made("Lantern");
    ASSERT_EQ(lantern->CondMax, 0);
    const int32_t full = lantern->CondCurrent;
    ASSERT_GT(full, 0);
    lantern->CondCurrent = 3;
    Slot(MIXER_VESSEL) = lantern;
    Slot(MIXER_REAGENT_1) = Made("Lamp Oil");
    Slot(MIXER_REAGENT_2) = Made("Cotton Wick");
    Press_Mix();
    EXPECT_EQ(lantern->CondCurrent, full);
    EXPECT_EQ(Last_Line(), "You have successfully refilled your lantern.");
}

}  // namespace
