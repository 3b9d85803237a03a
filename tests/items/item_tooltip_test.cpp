// The item tooltip: its lines by category, hint, bonus amounts, weight, value and price; the box's
// size and place beside the pointer; the coloured characters, the charge bar and the cases that
// draw nothing.
#include "items/item_tooltip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/skill_names.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "support/font_screen.h"
#include "support/game_state.h"
#include "ui/pointer.h"

namespace {

class Tooltip : public FontScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FontScreen::SetUp());
        Init_Skill_Names();
        TPointer::Create();
        Test_Player("Aldis", 5050, 20);
        // Enough Lore to know every item of level 1, as every item shown becomes once known.
        Player->NET_SKILL[SKILL_LORE] = 1;
        // Skill enough for the magic sword below: no requirement line.
        Player->NET_SKILL[SKILL_WEAPON_SWORD] = 6;
        Pointer->X = 100;
        Pointer->Y = 100;
    }
    static std::vector<plat::DrawCall> Drawn(const std::shared_ptr<TItem>& item, int32_t mode) {
        plat::StartDrawRecording();
        EXPECT_EQ(Item_Tooltip(item, mode), 0);
        return plat::StopDrawRecording();
    }
};

std::shared_ptr<TItem> Tooltip_Item(const std::string& name, int32_t category, int32_t skill = 0) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Skill_Req = skill;
    item->Quantity = 1;
    return item;
}

// A magic sword: +3 fire damage, -2 to-hit.
std::shared_ptr<TItem> Magic_Sword() {
    auto s = Tooltip_Item("Emberfang", IC_WEAPON, SKILL_WEAPON_SWORD);
    s->Weight = 4.0f;
    s->Value = 900;
    s->Base_Damage = 12;
    s->Bonus = {49, 36, 0};
    s->BonusVal = {3, -2, 0};
    return s;
}

TEST_F(Tooltip, CategoryLinesHintsAndCharges) {
    struct Case {
        std::shared_ptr<TItem> item;
        const char* category;
        const char* hint;
        const char* charge;
    };
    auto scripted = [](std::shared_ptr<TItem> i) {
        i->Script = "heal 5";
        return i;
    };
    auto charged = [](std::shared_ptr<TItem> i, int32_t now, int32_t full) {
        i->CondCurrent = now;
        i->CondMax = full;
        return i;
    };
    const Case cases[] = {
        {Tooltip_Item("Short Sword", IC_WEAPON, SKILL_WEAPON_SWORD), "*Category: $Swords", "", ""},
        {Tooltip_Item("Leather Jerkin", IC_TORSO, SKILL_ARMOR_LIGHT), "*Category: $Light Armor", "", ""},
        {Tooltip_Item("Cudgel", IC_WEAPON), "*Category: $n/a", "", ""},
        {Tooltip_Item("Hunting Bow", IC_WEAPON, SKILL_WEAPON_BOW), "*Category: $Bow Weapons", "", ""},
        // A skill id the names do not hold reads as none.
        {Tooltip_Item("Odd Blade", IC_WEAPON, 200), "*Category: $n/a", "", ""},
        {Tooltip_Item("Arrow", IC_QUIVER, SKILL_WEAPON_BOW), "*Category: $Arrow", "", ""},
        {Tooltip_Item("Spark", IC_SCROLL), "*Category: $n/a", "$Right-click to &READ", ""},
        {Tooltip_Item("Old Note", IC_NOTE, SKILL_LORE), "*Category: $Lore", "$Right-click to &READ", ""},
        {Tooltip_Item("Healing Elixir I", IC_POTION), "*Category: $Potion", "Right-click to &DRINK", ""},
        {Tooltip_Item("Recipe: Salve", IC_RECIPE), "*Category: $Recipe", "$Right-click to &READ", ""},
        {Tooltip_Item("Nightshade", IC_REAGENT), "*Category: $Reagent", "Right-click to &MIX", ""},
        {Tooltip_Item("Herbal", IC_BOOK), "*Category: $Book", "$Right-click to &READ", ""},
        {Tooltip_Item("Apple", IC_FOOD), "*Category: $Consumable", "Right-click to &CONSUME", ""},
        {charged(Tooltip_Item("Waterskin", IC_WATERSKIN), 0, 9), "*Category: $Consumable", "Right-click to &DRINK",
         "^- empty -"},
        {charged(Tooltip_Item("Wand of Sparks", IC_WAND), 0, 20), "*Category: $Wand", "", "*Charges: $0"},
        {Tooltip_Item("Whetstone", IC_MISC), "*Category: $Miscellaneous", "", ""},
        {scripted(Tooltip_Item("Whetstone", IC_MISC)), "*Category: $Miscellaneous", "$Right-click to &USE", ""},
        {Tooltip_Item("Idol", IC_QUEST), "*Category: &Special", "", ""},
        {scripted(Tooltip_Item("Idol", IC_QUEST)), "*Category: &Special", "$Right-click to &USE", ""},
        {Tooltip_Item("Powder Keg", IC_POWDERKEG), "*Category: $Explosive", "$Right-click to &DROP", ""},
        {Tooltip_Item("Lock Pick", IC_LOCKPICK), "*Category: $Lockpick", "", ""},
        {Tooltip_Item("Garnet", IC_GEM), "*Category: $Gem", "", ""},
        {Tooltip_Item("Cellar Key", IC_KEY), "*Category: $Key", "", ""},
        {Tooltip_Item("5 Gold Pieces", IC_GOLD), "*Category: $Gold", "", ""},
        {Tooltip_Item("Plain Band", IC_RING), "*Category: $Ring", "", ""},
        {Tooltip_Item("Torch", IC_TORCH), "*Category: $n/a", "", ""},
        // The Lantern by its exact name, whatever its category; its hint stays.
        {scripted(Tooltip_Item("Lantern", IC_MISC)), "*Category: $Lantern", "$Right-click to &USE", "^- empty -"},
        {Tooltip_Item("lantern", IC_MISC), "*Category: $Miscellaneous", "", ""},
        {Tooltip_Item("Lantern of Dusk", IC_MISC), "*Category: $Miscellaneous", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->Description + " " + std::to_string(c.item->Item_Category));
        const TTooltipLines l = Tooltip_Lines(*c.item, TOOLTIP_PLAIN);
        EXPECT_EQ(l[0], c.item->Description);
        EXPECT_EQ(l[1], c.category);
        EXPECT_EQ(l[12], c.hint);
        EXPECT_EQ(l[8], c.charge);
        EXPECT_EQ(l[11], "");
        EXPECT_EQ(l[13], "");
    }
}

TEST_F(Tooltip, HintOnlyInThePlayersWindows) {
    const auto reagent = Tooltip_Item("Nightshade", IC_REAGENT);
    EXPECT_EQ(Tooltip_Lines(*reagent, TOOLTIP_PLAIN)[12], "Right-click to &MIX");
    for (int32_t mode : {TOOLTIP_MERCHANT_PRICE, TOOLTIP_REPAIR_COST, TOOLTIP_TRADE})
        EXPECT_EQ(Tooltip_Lines(*reagent, mode)[12], "") << mode;
    Pointer->Focus = FOCUS_CONTAINER;
    EXPECT_EQ(Tooltip_Lines(*reagent, TOOLTIP_PLAIN)[12], "");
}

TEST_F(Tooltip, BaseLinesAndBonusAmounts) {
    const TTooltipLines l = Tooltip_Lines(*Magic_Sword(), TOOLTIP_PLAIN);
    EXPECT_EQ(l[2], "*Base Damage: $12");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], "&+3 Fire Damage");
    EXPECT_EQ(l[5], "%-2 ToHit");
    EXPECT_EQ(l[6], "");

    auto shield = Tooltip_Item("Buckler", IC_SHIELD, SKILL_ARMOR_SHIELDS);
    shield->Base_AR = 4;
    shield->Bonus = {45, 0, 54};
    shield->BonusVal = {0, 0, 7};
    const TTooltipLines s = Tooltip_Lines(*shield, TOOLTIP_PLAIN);
    EXPECT_EQ(s[2], "");
    EXPECT_EQ(s[3], "*Base Armor Rating: $4");
    EXPECT_EQ(s[4], " Hit Points");  // an amount of 0: the bonus name alone
    EXPECT_EQ(s[6], "&+7");

    // No first bonus: no bonus lines at all.
    shield->Bonus = {0, 45, 0};
    shield->BonusVal = {0, 5, 0};
    const TTooltipLines none = Tooltip_Lines(*shield, TOOLTIP_PLAIN);
    EXPECT_EQ(none[4] + none[5] + none[6], "");
}

TEST_F(Tooltip, WeightValueAndPrices) {
    auto sword = Tooltip_Item("Short Sword", IC_WEAPON, SKILL_WEAPON_SWORD);
    sword->Weight = 12.35f;
    sword->Value = 100;
    sword->CondMax = 100;
    sword->CondCurrent = 100;
    Player->NET_SKILL[SKILL_MERCANTILE] = 10;
    TTooltipLines l = Tooltip_Lines(*sword, TOOLTIP_PLAIN);
    EXPECT_EQ(l[7], "*Weight: $12.4 lbs");
    EXPECT_EQ(l[9], "*Value: $100");
    EXPECT_EQ(l[10], "");
    EXPECT_EQ(Tooltip_Lines(*sword, TOOLTIP_MERCHANT_PRICE)[10], "^Merchant's Cost: $164");
    EXPECT_EQ(Tooltip_Lines(*sword, TOOLTIP_REPAIR_COST)[10], "");  // whole: nothing to repair
    EXPECT_EQ(Tooltip_Lines(*sword, TOOLTIP_TRADE)[10], "");

    sword->CondCurrent = 50;
    EXPECT_EQ(Tooltip_Lines(*sword, TOOLTIP_PLAIN)[9], "*Value: $50");
    EXPECT_EQ(Tooltip_Lines(*sword, TOOLTIP_REPAIR_COST)[10], "%Cost of Repair: $33");
    EXPECT_EQ(Tooltip_Lines(*sword, TOOLTIP_MERCHANT_PRICE)[10], "^Merchant's Cost: $82");

    auto feather = Tooltip_Item("Feather", IC_MISC);
    feather->Weight = 0.04f;
    EXPECT_EQ(Tooltip_Lines(*feather, TOOLTIP_PLAIN)[7], "*Weight: $0.0 lbs");
}

TEST_F(Tooltip, NothingForNullEmptyOrHeld) {
    EXPECT_TRUE(Drawn(nullptr, TOOLTIP_PLAIN).empty());
    EXPECT_TRUE(Drawn(std::make_shared<TItem>(), TOOLTIP_PLAIN).empty());
    Held_Item = Tooltip_Item("Apple", IC_FOOD);
    EXPECT_TRUE(Drawn(Magic_Sword(), TOOLTIP_PLAIN).empty());
    Held_Item = nullptr;
    EXPECT_FALSE(Drawn(Magic_Sword(), TOOLTIP_PLAIN).empty());
}

// The width of a text in a font, as the box measures it.
int32_t Width(const std::shared_ptr<plat::Font>& font, const std::string& text) {
    plat::SetImageFont(font);
    return plat::TextWidth(text);
}

TEST_F(Tooltip, BoxSizeAndPlace) {
    const auto sword = Magic_Sword();
    // Shown: name, category, damage, two bonus lines, weight, value.
    const TTooltipLines l = Tooltip_Lines(*sword, TOOLTIP_PLAIN);
    const int32_t w = std::max({145, Width(TooltipFont, l[1]), Width(LabelFont, l[0])}) + 20;
    const TTooltipBox box = Tooltip_Box(l, 100, 100);
    EXPECT_EQ(box.w, w);
    EXPECT_EQ(box.h, 14 + 15 * 7);
    EXPECT_EQ(box.x, 107);
    EXPECT_EQ(box.y, 114);

    // Right edge: one pixel short of 1024 - w still opens right; from there on it opens left.
    EXPECT_EQ(Tooltip_Box(l, 1024 - w - 1, 100).x, 1024 - w + 6);
    EXPECT_EQ(Tooltip_Box(l, 1024 - w, 100).x, 1024 - w - w + 7);
    // Bottom edge likewise, above the pointer with its bottom 2 pixels above it.
    EXPECT_EQ(Tooltip_Box(l, 100, 768 - box.h - 7).y, 768 - box.h - 7 + 14);
    EXPECT_EQ(Tooltip_Box(l, 100, 768 - box.h - 6).y, 768 - box.h - 6 - (box.h + 2));

    // A long name widens the box by its width in the label font.
    TTooltipLines named{};
    named[0] = std::string(60, 'W');
    EXPECT_EQ(Tooltip_Box(named, 0, 0).w, Width(LabelFont, named[0]) + 20);
    EXPECT_EQ(Tooltip_Box(named, 0, 0).h, 29);
}

TEST_F(Tooltip, DrawsTheBoxAndColouredCharacters) {
    const auto sword = Magic_Sword();
    const TTooltipBox box = Tooltip_Box(Tooltip_Lines(*sword, TOOLTIP_PLAIN), 100, 100);
    const auto calls = Drawn(sword, TOOLTIP_PLAIN);
    // It ends in white at alpha 1 with the tooltip font selected.
    int r = 0, g = 0, b = 0;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 765);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    EXPECT_EQ(plat::GetImageFont(), TooltipFont);
    ASSERT_FALSE(calls.empty());
    // The dark box first, at alpha 0.9.
    EXPECT_EQ(calls[0].kind, plat::DrawCall::Kind::Rect);
    EXPECT_EQ(calls[0].x, float(box.x));
    EXPECT_EQ(calls[0].y, float(box.y));
    EXPECT_EQ(calls[0].w, float(box.w));
    EXPECT_EQ(calls[0].h, float(box.h));
    EXPECT_EQ(calls[0].state.red, 30);
    EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.9f);

    std::vector<plat::DrawCall> text;
    for (const auto& c : calls)
        if (c.kind == plat::DrawCall::Kind::Text) text.push_back(c);
    std::string shown;
    for (const auto& c : text) shown += c.text;
    // No marker is drawn.
    EXPECT_EQ(shown, "EmberfangCategory: SwordsBase Damage: 12+3 Fire Damage-2 ToHitWeight: 4.0 lbsValue: 900");
    // The name white in the label font at the top; the category label blue, 4 pixels further
    // down than the 15-pixel step, its value white.
    EXPECT_EQ(text[0].state.font, LabelFont);
    EXPECT_EQ(text[0].state.red + text[0].state.green + text[0].state.blue, 765);
    EXPECT_EQ(text[0].y, float(box.y + 5));
    const auto& label = text[9];  // "C" of "Category:"
    EXPECT_EQ(label.text, "C");
    EXPECT_EQ(label.state.font, TooltipFont);
    EXPECT_EQ(label.y, float(box.y + 9 + 15));
    EXPECT_EQ(label.state.red, 150);
    EXPECT_EQ(label.state.blue, 255);
    for (const auto& c : text) {
        if (c.text == "+") {
            EXPECT_EQ(c.state.green, 255) << "a gain is green";
        }
        if (c.text == "-" && c.y == float(box.y + 9 + 15 * 4)) {
            EXPECT_EQ(c.state.green, 120) << "a loss is red";
        }
    }
    // The name is centred on its box.
    const int32_t cx = box.x + box.w / 2;
    EXPECT_EQ(text[0].x, float(cx - Width(LabelFont, "Emberfang") / 2));
}

// A marker inside a name is not drawn; the rest of the name takes its colour, centred on what
// shows.
TEST_F(Tooltip, MarkerInANameSwitchesItsColour) {
    const auto odd = Tooltip_Item("Odd*Name", IC_MISC);
    const TTooltipBox box = Tooltip_Box(Tooltip_Lines(*odd, TOOLTIP_PLAIN), 100, 100);
    std::vector<plat::DrawCall> text;
    for (const auto& c : Drawn(odd, TOOLTIP_PLAIN))
        if (c.kind == plat::DrawCall::Kind::Text) text.push_back(c);
    ASSERT_GE(text.size(), 7u);
    std::string name;
    for (size_t i = 0; i < 7; ++i) name += text[i].text;
    EXPECT_EQ(name, "OddName");
    EXPECT_EQ(text[2].state.red, 255);  // "d" still white
    EXPECT_EQ(text[3].state.red, 150);  // "N" blue
    EXPECT_EQ(text[3].state.blue, 255);
    EXPECT_EQ(text[0].x, float(box.x + box.w / 2 - Width(LabelFont, "OddName") / 2));
}

TEST_F(Tooltip, ChargeBarCoversTheEmptyWords) {
    auto skin = Tooltip_Item("Waterskin", IC_WATERSKIN);
    skin->CondMax = 10;
    auto bars = [&](int32_t charge) {
        skin->CondCurrent = charge;
        std::vector<plat::DrawCall> rects;
        for (const auto& c : Drawn(skin, TOOLTIP_PLAIN))
            if (c.kind == plat::DrawCall::Kind::Rect) rects.push_back(c);
        return rects;
    };
    // Empty: the gold words show, no bar.
    EXPECT_EQ(bars(0).size(), 1u);
    // Half full: a black frame 100 wide, then a fill 48 wide.
    const auto half = bars(5);
    ASSERT_EQ(half.size(), 3u);
    EXPECT_EQ(half[1].w, 100.0f);
    EXPECT_EQ(half[1].state.red + half[1].state.green + half[1].state.blue, 0);
    EXPECT_EQ(half[2].w, 48.0f);
    EXPECT_EQ(half[2].state.blue, 255);
    EXPECT_EQ(bars(10)[2].w, 98.0f);
    // More than full fills the bar and no more.
    EXPECT_EQ(bars(30)[2].w, 98.0f);
}

}  // namespace
