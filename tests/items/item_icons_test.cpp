// The item icon and the inventory window, read back from their drawing calls: backdrops, tints,
// stack marks, flames, magic glows, the pop, the outline frames and the window's contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/inventory_window.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "support/font_screen.h"
#include "support/game_state.h"

namespace {

// Builds a white image of count frames, each w by h, handled at its centre. The tests identify
// drawings by image pointer and frame, so only the shape of the strip matters.
std::shared_ptr<plat::Image> Strip(int w, int h, int count) {
    plat::Pixmap pixmap(w * count, h);
    pixmap.Fill(0xFFFFFFFFu);
    auto image = plat::LoadAnimImage(pixmap, w, h, 0, count);
    plat::MidHandleImage(image);
    return image;
}

using Calls = std::vector<plat::DrawCall>;

// Replaces the game's image globals with fresh strips, so that each recorded drawing can be traced
// to the part that made it; it then sets up the player and inventory.
class ItemIcons : public FontScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FontScreen::SetUp());
        weapons_sheet = Strip(50, 50, 100);
        armor_sheet = Strip(50, 50, 100);
        magic_sheet = Strip(50, 50, 100);
        misc_sheet = Strip(50, 50, 100);
        weapon_icon_blank = Strip(50, 50, 1);
        armor_icon_blank = Strip(50, 50, 1);
        icon_frame = Strip(50, 50, 1);
        combcorn = Strip(8, 8, 1);
        fireproof_flame = Strip(12, 16, 1);
        MagFrame = Strip(50, 50, 4);
        MagFrame2 = Strip(50, 50, 4);
        MagFrame3 = Strip(50, 50, 4);
        Test_Player("Aldis", 5050, 20);
        Test_Inventory();
    }

    // Records the calls of one DrawIcon at 100, 200, the point every offset below is measured
    // from.
    static Calls Icon(const std::shared_ptr<TItem>& item, int32_t x = 100, int32_t y = 200) {
        plat::StartDrawRecording();
        DrawIcon(item, x, y);
        return plat::StopDrawRecording();
    }
    static std::vector<plat::DrawCall> Of(const Calls& calls, const std::shared_ptr<plat::Image>& image) {
        std::vector<plat::DrawCall> out;
        for (const auto& c : calls)
            if (c.kind == plat::DrawCall::Kind::Image && c.image == image) out.push_back(c);
        return out;
    }
    static std::vector<plat::DrawCall> Texts(const Calls& calls) {
        std::vector<plat::DrawCall> out;
        for (const auto& c : calls)
            if (c.kind == plat::DrawCall::Kind::Text) out.push_back(c);
        return out;
    }
};

// Uses frame 3 of the sheet unless another is given, with quantity 1.
std::shared_ptr<TItem> Made(const std::string& name, int32_t category, int32_t icon = 3) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Icon = icon;
    item->Quantity = 1;
    return item;
}

// Every part is drawn at the same point because each strip is handled at its centre. The picture's
// frame is the item's Icon, 7 here.
TEST_F(ItemIcons, WeaponsAndArmourGetBackdropPictureAndFrameInThatOrder) {
    const auto calls = Icon(Made("Long Sword", IC_WEAPON, 7));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].image, weapon_icon_blank);
    EXPECT_EQ(calls[1].image, weapons_sheet);
    EXPECT_EQ(calls[1].frame, 7);
    EXPECT_EQ(calls[2].image, icon_frame);
    for (const auto& c : calls) {
        EXPECT_EQ(c.x, 100);
        EXPECT_EQ(c.y, 200);
    }
    const auto armour = Icon(Made("Helm", IC_HELM));
    ASSERT_EQ(armour.size(), 3u);
    EXPECT_EQ(armour[0].image, armor_icon_blank);
    EXPECT_EQ(armour[1].image, armor_sheet);
    // Potions and the other magic and misc items come without backdrop or frame.
    const auto potion = Icon(Made("Potion", IC_POTION));
    ASSERT_EQ(potion.size(), 1u);
    EXPECT_EQ(potion[0].image, magic_sheet);
}

// Spot checks across the category numbers: 16 and 29 use the misc sheet and 17 the magic one, and
// each case must draw exactly once from its sheet.
TEST_F(ItemIcons, SheetByCategory) {
    struct Case {
        int32_t category;
        const std::shared_ptr<plat::Image>* sheet;
    };
    const Case cases[] = {{IC_QUIVER, &weapons_sheet}, {IC_BOOTS, &armor_sheet}, {IC_AMULET, &magic_sheet},
                          {16, &misc_sheet},           {17, &magic_sheet},       {29, &misc_sheet}};
    for (const Case& c : cases) {
        const auto calls = Icon(Made("Thing", c.category));
        EXPECT_EQ(Of(calls, *c.sheet).size(), 1u) << c.category;
    }
    // No picture outside 1 to 29, yet the stack mark still shows.
    for (int32_t category : {0, 30}) {
        auto item = Made("Thing", category);
        item->Combinable = 1;
        const auto calls = Icon(item);
        // The single call is the stack mark, drawn even though no picture is.
        ASSERT_EQ(calls.size(), 1u) << category;
        EXPECT_EQ(calls[0].image, combcorn);
    }
}

// The tint applies to the picture alone; the frame drawn after it stays white. Copper Mithril
// Sword takes Mithril's tint, the later word. Dragon and Fireproof names add the flame at x + 15,
// y + 6 from the icon's 100, 200, and Dragon Skin also tints the picture.
TEST_F(ItemIcons, MaterialTintsOnlyThePictureAndTheLastWordWins) {
    struct Case {
        const char* name;
        int red, green, blue;
        bool flame;
    };
    const Case cases[] = {
        {"Copper Sword", 255, 200, 160, false},   {"Bronze Sword", 255, 160, 110, false},
        {"Mithril Sword", 220, 230, 255, false},  {"Copper Mithril Sword", 220, 230, 255, false},
        {"Dragon Sword", 255, 255, 255, true},    {"Dragon Skin Vest", 190, 255, 210, true},
        {"Fireproof Cloak", 255, 255, 255, true},
    };
    for (const Case& c : cases) {
        const auto calls = Icon(Made(c.name, IC_WEAPON));
        const auto picture = Of(calls, weapons_sheet);
        ASSERT_EQ(picture.size(), 1u) << c.name;
        EXPECT_EQ(picture[0].state.red, c.red) << c.name;
        EXPECT_EQ(picture[0].state.green, c.green) << c.name;
        EXPECT_EQ(picture[0].state.blue, c.blue) << c.name;
        const auto frame = Of(calls, icon_frame);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0].state.green, 255);
        EXPECT_EQ(frame[0].state.blue, 255);
        const auto flame = Of(calls, fireproof_flame);
        ASSERT_EQ(flame.size(), c.flame ? 1u : 0u) << c.name;
        if (c.flame) {
            EXPECT_EQ(flame[0].x, 115);
            EXPECT_EQ(flame[0].y, 206);
        }
    }
}

// The mark sits at x + 19, y - 25, here 119, 175. No quantity is written for 1; from 2 on it
// appears at x - 20, y + 10 in the small font.
TEST_F(ItemIcons, StackMarkAndQuantity) {
    auto arrows = Made("Arrows", IC_QUIVER);
    arrows->Combinable = 1;
    auto calls = Icon(arrows);
    auto mark = Of(calls, combcorn);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].x, 119);
    EXPECT_EQ(mark[0].y, 175);
    EXPECT_TRUE(Texts(calls).empty());

    arrows->Quantity = 2;
    calls = Icon(arrows);
    const auto texts = Texts(calls);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "2");
    EXPECT_EQ(texts[0].x, 80);
    EXPECT_EQ(texts[0].y, 210);
    EXPECT_EQ(texts[0].state.font, SmallFont);

    // A single item shows no quantity, whatever it holds.
    auto sword = Made("Sword", IC_WEAPON);
    sword->Quantity = 5;
    EXPECT_TRUE(Texts(Icon(sword)).empty());
    EXPECT_TRUE(Of(Icon(sword), combcorn).empty());
}

// A first bonus of 1 to 57 gives the first glow, while 58 and 60 give none. Bonuses 3, 4, 0 give
// the second glow, and 9 in the third place gives the third, even beside 60. The glow is drawn
// last in light blending, and alpha blending is back afterwards.
TEST_F(ItemIcons, MagicGlowByBonusTier) {
    struct Case {
        std::array<int32_t, 3> bonus;
        const std::shared_ptr<plat::Image>* glow;
    };
    const Case cases[] = {
        {{0, 0, 0}, nullptr},  {{1, 0, 0}, &MagFrame},  {{57, 0, 0}, &MagFrame}, {{58, 0, 0}, nullptr},
        {{60, 0, 0}, nullptr}, {{3, 4, 0}, &MagFrame2}, {{0, 0, 9}, &MagFrame3}, {{60, 0, 9}, &MagFrame3},
    };
    for (const Case& c : cases) {
        auto ring = Made("Ring", IC_RING);
        ring->Bonus = c.bonus;
        const auto calls = Icon(ring);
        const size_t glows = Of(calls, MagFrame).size() + Of(calls, MagFrame2).size() + Of(calls, MagFrame3).size();
        if (!c.glow) {
            EXPECT_EQ(glows, 0u) << c.bonus[0] << " " << c.bonus[1] << " " << c.bonus[2];
            continue;
        }
        const auto glow = Of(calls, *c.glow);
        ASSERT_EQ(glow.size(), 1u);
        EXPECT_EQ(glows, 1u);
        EXPECT_EQ(glow[0].state.blend, plat::LIGHTBLEND);
        EXPECT_EQ(calls.back().image, *c.glow);  // over everything else
    }
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
}

// Starting GFXEffect at 1 makes each drawing advance it until it returns to 0 after twenty
// drawings; the cap of 100 stops a runaway count. Every part of one drawing shares a single scale.
TEST_F(ItemIcons, PopRunsTwentyDrawingsWithOneScaleForEveryPart) {
    auto sword = Made("Fireproof Sword", IC_WEAPON);
    sword->GFXEffect = 1;
    float smallest = 1;
    int drawings = 0;
    while (sword->GFXEffect != 0 && drawings < 100) {
        const int32_t before = sword->GFXEffect;
        const auto calls = Icon(sword);
        ++drawings;
        ASSERT_FALSE(calls.empty());
        const float s = calls[0].state.scale_x;
        for (const auto& c : calls) {
            EXPECT_EQ(c.state.scale_x, s);
            EXPECT_EQ(c.state.scale_y, s);
        }
        if (before == 91) {
            EXPECT_NEAR(s, 0.5f + 0.5f * 0.0174524f, 1e-5f);  // 0.5 + |0.5 cos 91 degrees|
        }
        smallest = std::min(smallest, s);
    }
    EXPECT_EQ(drawings, 20);
    // The smallest scale is the one worked out for 91 degrees: 0.5 + 0.5 × 0.0174524 ≈ 0.50873.
    EXPECT_NEAR(smallest, 0.5087f, 1e-4f);
    // The next drawing is at full size, and the scale is put back.
    EXPECT_EQ(Icon(sword)[0].state.scale_x, 1.0f);
    float sx = 0, sy = 0;
    plat::GetScale(sx, sy);
    EXPECT_EQ(sx, 1.0f);
}

TEST_F(ItemIcons, NullItemDrawsNothing) {
    EXPECT_TRUE(Icon(nullptr).empty());
}

// ---- The inventory window ----

class InventoryWindow : public ItemIcons {
protected:
    // Builds on the icon fixture, so the window's item drawings match the same sheets. The sample
    // world paths object lives for the whole test and is released before the base tear-down.
    void SetUp() override {
        ItemIcons::SetUp();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Test_Inventory();
    }
    void TearDown() override {
        paths_.reset();
        ItemIcons::TearDown();
    }
    // Records one drawing of the inventory window over the player's inventory.
    static Calls Window() {
        plat::StartDrawRecording();
        Draw_Window(GUI_Inventory, *PInv);
        return plat::StopDrawRecording();
    }
    std::unique_ptr<TSampleWorldPaths> paths_;
};

// GFX stays empty until the first Open loads it; WIDE and HIGH are then one less than the
// picture's width and height.
TEST_F(InventoryWindow, LoadsItsPictureWhenFirstOpenedAndTakesItsSize) {
    EXPECT_FALSE(GUI_Inventory.GFX);
    Open(GUI_Inventory);
    ASSERT_TRUE(GUI_Inventory.GFX);
    EXPECT_EQ(GUI_Inventory.WIDE, plat::ImageWidth(GUI_Inventory.GFX) - 1);
    EXPECT_EQ(GUI_Inventory.HIGH, plat::ImageHeight(GUI_Inventory.GFX) - 1);
    // The pack area must end inside the eighth column (the pointer's inset is 14 on the right).
    EXPECT_LE(GUI_Inventory.WIDE - 14, 400);
    EXPECT_GE(GUI_Inventory.HIGH - 5, 500);
    // Opened again it keeps its picture; a reset closes it and lets the next opening load anew.
    const auto picture = GUI_Inventory.GFX;
    Close(GUI_Inventory);
    Open(GUI_Inventory);
    EXPECT_EQ(GUI_Inventory.GFX, picture);
    // Unlike Close, the reset clears both the open flag and the picture.
    Reset_Inventory_Window();
    EXPECT_EQ(GUI_Inventory.gui, 0);
    EXPECT_FALSE(GUI_Inventory.GFX);
}

// With the window placed at 20, 30, the first ten drawings after Open show only a four-line
// outline growing from its centre. Each frame widens the outline by one more XStep and YStep.
TEST_F(InventoryWindow, TenOutlineFramesThenThePicture) {
    Open(GUI_Inventory);
    EXPECT_EQ(GUI_Inventory.gui, 1);
    const float cx = float(20 + GUI_Inventory.WIDE / 2), cy = float(30 + GUI_Inventory.HIGH / 2);
    for (int frame = 0; frame < 10; ++frame) {
        const auto calls = Window();
        ASSERT_EQ(calls.size(), 4u) << frame;
        for (const auto& c : calls) EXPECT_EQ(c.kind, plat::DrawCall::Kind::Line);
        const float grow_x = float(frame) * GUI_Inventory.XStep, grow_y = float(frame) * GUI_Inventory.YStep;
        EXPECT_FLOAT_EQ(calls[0].x, cx - grow_x);
        EXPECT_FLOAT_EQ(calls[0].y, cy - grow_y);
        EXPECT_FLOAT_EQ(calls[0].w, cx + grow_x);
    }
    PInv->Item[1] = Made("Sword", IC_WEAPON);
    PInv->Item[79] = Made("Potion", IC_POTION);
    PInv->Gold = -25;
    const auto calls = Window();
    ASSERT_FALSE(calls.empty());
    // The picture sits 6 to the left of and above the window's 20, 30. The gold sum, negative
    // allowed, is centred on x 20 + 377 at y 30 + 488.
    EXPECT_EQ(calls[0].image, GUI_Inventory.GFX);
    EXPECT_EQ(calls[0].x, 14);
    EXPECT_EQ(calls[0].y, 24);
    const auto texts = Texts(calls);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "-25");
    EXPECT_EQ(texts[0].x, float(20 + 377 - plat::TextWidth("-25") / 2));
    EXPECT_EQ(texts[0].y, 30 + 488);
    // Seven upright and ten level grid lines in grey.
    int grey = 0;
    for (const auto& c : calls)
        if (c.kind == plat::DrawCall::Kind::Line && c.state.red == 65) ++grey;
    EXPECT_EQ(grey, 17);
    const auto sword = Of(calls, weapons_sheet);
    ASSERT_EQ(sword.size(), 1u);
    // Cells are 50 square in eight columns and icons are drawn at their centres. Slot s lies in
    // column (s - 1) % 8 and row (s - 1) / 8, so slot 1 is at 20 + 25, 30 + 25, and slot 79, in
    // column 6 and row 9, is at 20 + 300 + 25, 30 + 450 + 25.
    EXPECT_EQ(sword[0].x, 45);
    EXPECT_EQ(sword[0].y, 55);
    const auto potion = Of(calls, magic_sheet);
    ASSERT_EQ(potion.size(), 1u);
    EXPECT_EQ(potion[0].x, 20 + 300 + 25);
    EXPECT_EQ(potion[0].y, 30 + 450 + 25);

    // Closing counts the outline again from the start; opening an open window draws none.
    Open(GUI_Inventory);
    // Open on an already open window skips the outline, so the very next drawing starts with the
    // picture.
    EXPECT_EQ(Window()[0].image, GUI_Inventory.GFX);
    Close(GUI_Inventory);
    // Close clears the open flag and the outline count, so the next opening draws the outline
    // again.
    EXPECT_EQ(GUI_Inventory.gui, 0);
    EXPECT_EQ(GUI_Inventory.PopUpLoop, 0);
}

}  // namespace
