// The alchemy mixer: opening and closing (a full pack keeps it open), its slots, the recipe
// page's width, dragging, MIX's refusals, the vessel kinds and every potion at its tier edges.
#include "magic/mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/recipes.h"
#include "core/system.h"
#include "magic/potion_recipes.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/window.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/mixer_scene.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

// Builds a bare item with only its description, category and quantity set. Slot and vessel rules
// are then decided by just those fields: a quantity of 2 is refused as a stack, and a name such as
// "Powder Keg" picks the vessel kind.
std::shared_ptr<TItem> Thing(const std::string& name, int32_t category = IC_MISC, int32_t quantity = 1) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Quantity = quantity;
    return item;
}

// The reagent's code goes in BonusVal[REAGENT_CODE_ENTRY], and MIX picks a recipe from the sum of
// the two reagents' codes. For example, Willow Bark 256 plus Sulfur 2 gives 258.
std::shared_ptr<TItem> Reagent(const std::string& name, int32_t code) {
    auto item = Thing(name, IC_REAGENT);
    item->BonusVal[REAGENT_CODE_ENTRY] = code;
    return item;
}

class Mixer : public MixerScene {
protected:
    Mixer() : MixerScene(20) {}
    void Before_Opening() override {
        // Every message box is recorded in order and answered with its first button. The assertion
        // on the second button makes any two-button box fail the test.
        Set_MSGBox_Answer([this](const std::string& text, const std::string&, const std::string& button2) {
            boxes.push_back(text);
            EXPECT_EQ(button2, MSGBOX_ONE_BUTTON);
            return 1;
        });
    }

    static void Press_Slot(int32_t n) {
        // Pointer positions of the slot centres, indexed by the slot constant passed in.
        static constexpr int32_t cx[] = {0, 90, 53, 125}, cy[] = {0, 63, 124, 124};
        Press(cx[n], cy[n]);
    }

    // The texts of all boxes shown so far, oldest first. Tests read back() for the newest one, or
    // check that none appeared.
    std::vector<std::string> boxes;
};

TEST_F(Mixer, OpensOnceWhereItAlwaysOpens) {
    const TMixer& m = *GUI_Mixer;
    EXPECT_EQ(m.x, 320);
    EXPECT_EQ(m.y, 160);
    EXPECT_EQ(m.width, 219);
    EXPECT_EQ(m.height, 220);
    EXPECT_EQ(Last_Line_Green(), 90);
    const TMixer* first = GUI_Mixer.get();
    TMixer::Create();
    EXPECT_EQ(GUI_Mixer.get(), first);

    // The recipe book toggles the page. It widens the window by 400, from 219 to 619, and a second
    // press narrows it again.
    Press(200, 100);  // the recipe book
    EXPECT_EQ(GUI_Mixer->width, 619);
    EXPECT_EQ(GUI_Mixer->recipe_open, 1);
    Press(200, 100);
    EXPECT_EQ(GUI_Mixer->width, 219);

    // A press on the handle sets Bite. The release at (100,50) moves the window to (88,38), 12
    // left of and 12 above the pointer, and clears Bite.
    Press(10, 10);  // the handle
    EXPECT_EQ(GUI_Mixer->Bite, 1);
    Pointer->X = 100;
    Pointer->Y = 50;
    Pointer->M1 = BUTTON_UP;
    GUI_Mixer->Do_Functions();
    EXPECT_EQ(GUI_Mixer->x, 88);
    EXPECT_EQ(GUI_Mixer->y, 38);
    EXPECT_EQ(GUI_Mixer->Bite, 0);
}

TEST_F(Mixer, ClosingWithAFullPackKeepsTheWindowAndWhatDidNotFit) {
    // Fills slots 1 to INVENTORY_SLOTS-1, so the flask in the vessel slot has nowhere to go.
    // Closing is then refused with a message, and both the window and the flask stay.
    for (int32_t s = 1; s < INVENTORY_SLOTS; ++s) PInv->Item[size_t(s)] = Thing("Rock " + std::to_string(s));
    Slot(MIXER_VESSEL) = Thing("Empty Flask");
    Press(170, 10);  // the close button
    ASSERT_TRUE(GUI_Mixer);
    EXPECT_TRUE(Slot(MIXER_VESSEL));
    EXPECT_EQ(Last_Line(),
              "Unable to return all mixer items to inventory because it is full. You must manually return or drop "
              "mixer items before closing the mixer window.");

    // A default-constructed item counts as room. The second close puts the flask in slot 5,
    // destroys the window and leaves the button up.
    PInv->Item[5] = std::make_shared<TItem>();
    Press(170, 10);
    EXPECT_FALSE(GUI_Mixer);
    EXPECT_EQ(PInv->Item[5]->Description, "Empty Flask");
    EXPECT_EQ(Pointer->M1, BUTTON_UP);
}

TEST_F(Mixer, SlotsTakeSingleItemsAndTheFirstReagentSlotOnlyReagents) {
    Held_Item = Thing("Short Sword", IC_WEAPON);
    // A weapon is refused by the first reagent slot with a message. The second slot takes it, and
    // that same press does not hand it back.
    Press_Slot(MIXER_REAGENT_1);
    EXPECT_EQ(Last_Line(), "You can only put Reagents in this slot.");
    EXPECT_FALSE(Slot(MIXER_REAGENT_1));
    Press_Slot(MIXER_REAGENT_2);
    ASSERT_TRUE(Slot(MIXER_REAGENT_2));
    EXPECT_FALSE(Held_Item);  // dropped, not picked up again by the same press

    // A stack of two is refused even by the second slot, which keeps the sword it already holds.
    Held_Item = Thing("Sulfur", IC_REAGENT, 2);
    Press_Slot(MIXER_REAGENT_2);
    EXPECT_EQ(Last_Line(),
              "You can only place one item into each mixer slot. Right-click on this stack of items in the inventory "
              "window to pick up just one.");
    EXPECT_EQ(Slot(MIXER_REAGENT_2)->Description, "Short Sword");

    Held_Item = Reagent("Sulfur", 2);
    Press_Slot(MIXER_REAGENT_1);
    EXPECT_EQ(Slot(MIXER_REAGENT_1)->Description, "Sulfur");
    // Pressing an occupied slot while holding an item swaps the two. The reagent-only rule does
    // not apply then, so the sword goes in and the Sulfur comes back to the hand.
    Held_Item = Thing("Short Sword", IC_WEAPON);  // an exchange takes anything
    Press_Slot(MIXER_REAGENT_1);
    EXPECT_EQ(Slot(MIXER_REAGENT_1)->Description, "Short Sword");
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Description, "Sulfur");

    Held_Item.reset();
    // An empty slot with nothing held does nothing. An occupied slot with nothing held gives its
    // item to the hand and empties the slot.
    Press_Slot(MIXER_VESSEL);  // empty, nothing held: nothing
    EXPECT_FALSE(Held_Item);
    Press_Slot(MIXER_REAGENT_2);
    ASSERT_TRUE(Held_Item);
    EXPECT_FALSE(Slot(MIXER_REAGENT_2));
}

TEST_F(Mixer, MixRefusesAnEmptyOrUnfitVesselAndAMissingReagent) {
    // The refusals come in order. An empty vessel is refused first. With a flask in place, a
    // missing reagent is refused next, and the reagent already placed stays.
    Press_Mix();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "You must place an item (such as an empty flask) in the Vessel slot before you can attempt to "
              "&MIX components.");
    Slot(MIXER_VESSEL) = Thing("Empty Flask");
    Slot(MIXER_REAGENT_2) = Reagent("Sulfur", 2);
    Press_Mix();
    EXPECT_EQ(boxes.back(), "You must use 2 reagents in a mixure before a potion can be created.");
    EXPECT_EQ(Slot(MIXER_REAGENT_2)->Description, "Sulfur");

    Slot(MIXER_REAGENT_1) = Reagent("Willow Bark", 256);
    // These three names are refused as vessels whatever their category, and the reagent stays in
    // its slot. The weapon at the end, whose name only resembles one of them, still fits, so the
    // refusal goes by name and not by category.
    for (const char* unfit : {"Demon Blade", "Demon Oil I", "Ring of Stars"}) {
        Slot(MIXER_VESSEL) = Thing(unfit, std::string(unfit) == "Demon Blade" ? IC_WEAPON : IC_MISC);
        Press_Mix();
        EXPECT_EQ(boxes.back(), "You cannot add imbuments to this item or use this item as an alchemy vessel.")
            << unfit;
        EXPECT_TRUE(Slot(MIXER_REAGENT_1));
    }
    EXPECT_TRUE(Mixer_Vessel_Fit(*Thing("Blade of the demon", IC_WEAPON)));
}

TEST_F(Mixer, VesselKindsTakeTheLaterTest) {
    struct Case {
        std::shared_ptr<TItem> item;
        int32_t kind;
    };
    auto armour = [](int32_t skill) {
        auto item = Thing("Leather Jerkin", IC_TORSO);
        item->Skill_Req = skill;
        return item;
    };
    // A Powder Keg counts as a keg even when it is a weapon, so its name decides over its
    // category. Armour of any of the three armour skills gives the armour kind.
    const Case cases[] = {
        {Thing("Empty Flask"), VESSEL_FLASK},
        {Thing("Short Sword", IC_WEAPON), VESSEL_WEAPON},
        {armour(SKILL_ARMOR_LIGHT), VESSEL_ARMOUR},
        {armour(SKILL_ARMOR_HEAVY), VESSEL_ARMOUR},
        {armour(SKILL_ARMOR_SHIELDS), VESSEL_ARMOUR},
        {Thing("Lantern"), VESSEL_LANTERN},
        {Thing("Powder Keg"), VESSEL_KEG},
        {Thing("Powder Keg", IC_WEAPON), VESSEL_KEG},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Mixer_Vessel_Fit(*c.item)) << c.item->Description;
        EXPECT_EQ(Mixer_Vessel_Kind(*c.item), c.kind) << c.item->Description;
    }
}

// Each recipe at the skill of each of its tiers and one below, through MIX.
TEST_F(Mixer, EveryPotionAtItsTierEdgesAndOneBelow) {
    for (const TPotionRecipe& recipe : Potion_Recipes) {
        // Splits the sum into its lowest set bit and the rest, so the two codes add back up to it.
        // For 258, 258 & -258 gives 2, which leaves 256; for 5, it gives 1 and 4.
        int32_t low = recipe.code_sum & -recipe.code_sum;
        const int32_t high = recipe.code_sum - low;
        // Walks the tiers until the end of the array or the first tier without a product.
        for (size_t t = 0; t < recipe.tiers.size() && recipe.tiers[t].product; ++t) {
            for (int32_t skill : {recipe.tiers[t].from_skill, recipe.tiers[t].from_skill - 1}) {
                Player->NET_SKILL[SKILL_ALCHEMY] = skill;
                // Create keeps a mixer that is already open and opens a new one after a fizzle has
                // closed it.
                TMixer::Create();  // a fizzle closes it
                Slot(MIXER_VESSEL) = Thing("Empty Flask");
                Slot(MIXER_REAGENT_1) = Reagent("one", high);  // swapped order: the same sum
                Slot(MIXER_REAGENT_2) = Reagent("two", low);
                Press_Mix();
                // One point below a higher tier gives the previous tier's product. For 258, tier 1
                // starts at 6, so skill 5 gives "Healing Elixir I". Only below tier 0 does the mix
                // fizzle.
                const bool below_minimum = t == 0 && skill < recipe.tiers[0].from_skill;
                const char* expected = below_minimum                        ? "Empty Flask"
                                       : skill < recipe.tiers[t].from_skill ? recipe.tiers[t - 1].product
                                                                            : recipe.tiers[t].product;
                // The fizzle returns the flask to the pack and closes the mixer. Init empties the
                // pack so later flasks cannot fill it.
                if (below_minimum) {  // the fizzle gave the flask back and closed the mixer
                    EXPECT_FALSE(GUI_Mixer) << recipe.code_sum << " at " << skill;
                    EXPECT_GT(PInv->Locate_Item(expected), 0) << recipe.code_sum << " at " << skill;
                    PInv->Init();
                    continue;
                }
                ASSERT_TRUE(Slot(MIXER_VESSEL));
                EXPECT_EQ(Slot(MIXER_VESSEL)->Description, expected) << recipe.code_sum << " at " << skill;
                // The product replaces the flask in the vessel slot with rarity 1, and the
                // reagents are used up.
                EXPECT_EQ(Slot(MIXER_VESSEL)->Rarity, 1);
                EXPECT_FALSE(Slot(MIXER_REAGENT_1)) << recipe.code_sum << " at " << skill;
            }
        }
    }
    // Across every recipe and skill, MIX never raised a message box.
    EXPECT_TRUE(boxes.empty());
}

}  // namespace

namespace {

TEST_F(Mixer, TheRecipeListScrollsWithinTheKnownRecipes) {
    // Twelve recipes are known and eleven rows fit, so list_handle ranges from 0 to 12 - 11 = 1.
    // Further presses on a button stop at either end.
    for (int32_t k = 1; k <= 12; ++k) Sys.Recipe[size_t(k)] = 1;
    Press(610, 200);  // the down button: tested by its place alone, page open or not
    EXPECT_EQ(GUI_Mixer->known_recipes, 12);
    EXPECT_EQ(GUI_Mixer->list_handle, 1);
    Press(610, 200);
    EXPECT_EQ(GUI_Mixer->list_handle, 1);  // 12 - 11
    Press(610, 20);
    EXPECT_EQ(GUI_Mixer->list_handle, 0);
    Press(610, 20);
    EXPECT_EQ(GUI_Mixer->list_handle, 0);

    Press(200, 100);  // the page opens: the wheel scrolls over the list
    // With the page open and the pointer over the list, a wheel step of -1 scrolls down by one and
    // gives the list focus. A step of +1 scrolls back up.
    Pointer->Wheel = -1;
    Press(400, 100, BUTTON_UP);
    EXPECT_EQ(GUI_Mixer->Focus, MIXER_FOCUS_LIST);
    EXPECT_EQ(GUI_Mixer->list_handle, 1);
    Pointer->Wheel = 1;
    Press(400, 100, BUTTON_UP);
    EXPECT_EQ(GUI_Mixer->list_handle, 0);
    Pointer->Wheel = 0;
    Press(400, 100);  // no row was drawn under the pointer: nothing to fill
    EXPECT_FALSE(Slot(MIXER_REAGENT_1));
    EXPECT_EQ(Last_Line_Green(), 90);  // the opening hint still last
}

// The open page lists the known recipes from the scrolled-away ones on, highlights and selects
// the row under the pointer, and shows a scroll bar past eleven.
TEST_F(Mixer, TheRecipePageListsTheKnownRecipes) {
    // Drawing the page needs the fonts and the recipe texts loaded first.
    plat::RegisterEmbeddedFonts();
    Load_Startup_Fonts("english");
    Init_Recipe_Descriptions();
    const std::shared_ptr<TMixer> m = GUI_Mixer;
    Press(200, 100);  // the page opens
    ASSERT_EQ(m->recipe_open, 1);
    // Records the draw calls of one Draw_Window and keeps only the text drawn.
    const auto texts = [&] {
        plat::StartDrawRecording();
        m->Draw_Window();
        std::vector<std::string> out;
        for (const auto& c : plat::StopDrawRecording())
            if (c.kind == plat::DrawCall::Kind::Text) out.push_back(c.text);
        return out;
    };
    Press(400, 100, BUTTON_UP);
    EXPECT_TRUE(texts().empty());  // nothing known: the picture alone
    EXPECT_EQ(m->selected_recipe, 0);

    // Recipes 3 to 14 are known, twelve in all. With list_handle 1, recipe 3 is scrolled away, and
    // rows show 4 to 14. The third row, at y 19 + 17 * 2, is recipe 6, and Draw_Window selects it.
    for (int32_t k = 3; k <= 14; ++k) Sys.Recipe[size_t(k)] = 1;
    Sys.Recipe[20] = 2;                  // only 1 counts as known
    Press(400, 19 + 17 * 2, BUTTON_UP);  // the third row
    m->list_handle = 1;
    const std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown.front(), Recipe_Description[4]);
    EXPECT_EQ(shown.back(), Recipe_Description[14]);
    EXPECT_EQ(m->selected_recipe, 6);
    plat::StartDrawRecording();
    m->Draw_Window();
    int32_t thumb = 0;
    for (const auto& c : plat::StopDrawRecording())
        if (c.kind == plat::DrawCall::Kind::Rect && c.state.red == 40) thumb = int32_t(c.h);
    EXPECT_EQ(thumb, 85);    // 170 / (12 - 10)
    // The selection follows the pointer on each draw. A pointer above the first row sets it back
    // to 0.
    Pointer->Y = m->y + 18;  // above the first row: none
    m->Draw_Window();
    EXPECT_EQ(m->selected_recipe, 0);
}

}  // namespace
