// The equipment window read back from its drawing calls: the outline, the glide beside the
// inventory window, the frames of the slots that take the held item, warning frames, condition
// bars, the shield slot's veil and the layout buttons.
#include "items/paperdoll.h"
#include "items/inventory_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "ui/pointer.h"

namespace {

using Calls = std::vector<plat::DrawCall>;

// Each test starts with a headless 1024×768 screen, a fresh game state, the sample world paths, a
// test player and inventory, and a new pointer. Every helper reads the global GUI_Paperdoll, so
// TPaperdoll::Create must run before them.
class Paperdoll : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT_TRUE inside SetUp stops the test before any drawing when no headless screen
        // opens, and prints the graphics error.
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Test_Player("Aldis", 5050, 20);
        Test_Inventory();
        // Tests set the pointer's Focus to choose which layout button, if any, lights up.
        Pointer = std::make_shared<TPointer>();
    }
    // The game state is reset here as well as in SetUp, so no global carries into the next test.
    // The screen is closed last.
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
        plat::CloseGraphics();
    }

    // Records the calls of exactly one Draw_Window. Drawing is also what advances the window's
    // opening and its glide, so each call to Frame moves them one step.
    static Calls Frame() {
        plat::StartDrawRecording();
        GUI_Paperdoll->Draw_Window();
        return plat::StopDrawRecording();
    }
    // Opens the window and draws its ten outline frames.
    static void Open() {
        TPaperdoll::Create();
        for (int k = 0; k < 10; ++k) Frame();
    }
    // Where the picture was drawn in a frame; (-1, -1) when it was not.
    static std::pair<float, float> Picture(const Calls& calls) {
        // The picture is found by matching the GFX pointer, and the first match wins.
        for (const auto& c : calls)
            if (c.kind == plat::DrawCall::Kind::Image && c.image == GUI_Paperdoll->GFX) return {c.x, c.y};
        return {-1, -1};
    }
    // Keeps, in drawing order, the line calls whose colour is exactly r, g, b. For line calls the
    // tests read w and h as the end x and end y, not as sizes.
    static std::vector<plat::DrawCall> Lines(const Calls& calls, int r, int g, int b) {
        std::vector<plat::DrawCall> out;
        for (const auto& c : calls)
            if (c.kind == plat::DrawCall::Kind::Line && c.state.red == r && c.state.green == g && c.state.blue == b)
                out.push_back(c);
        return out;
    }

    std::unique_ptr<TSampleWorldPaths> paths_;
};

// Only the name, category and a quantity of 1 are set. Rarity, Skill_Req and the other fields keep
// TItem's defaults.
std::shared_ptr<TItem> Worn(const std::string& name, int32_t category) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Quantity = 1;
    return item;
}

TEST_F(Paperdoll, PictureAndOutline) {
    TPaperdoll::Create();
    ASSERT_TRUE(GUI_Paperdoll);
    ASSERT_TRUE(GUI_Paperdoll->GFX);
    ASSERT_TRUE(GUI_Paperdoll->Warn);
    // WIDE is one less than the picture's width in pixels.
    EXPECT_EQ(GUI_Paperdoll->WIDE, float(plat::ImageWidth(GUI_Paperdoll->GFX) - 1));
    EXPECT_EQ(GUI_Paperdoll->x, 15);
    EXPECT_EQ(GUI_Paperdoll->y, 20);
    // During the ten opening frames only the outline is drawn: exactly four white lines, without
    // the picture.
    for (int k = 0; k < 10; ++k) {
        const auto calls = Frame();
        ASSERT_EQ(calls.size(), 4u) << k;
        EXPECT_EQ(Lines(calls, 255, 255, 255).size(), 4u);
    }
    // The eleventh frame is the first to draw the picture, at the window's resting (15, 20).
    EXPECT_EQ(Picture(Frame()), std::make_pair(15.0f, 20.0f));
    TPaperdoll::Close();
    EXPECT_EQ(GUI_Paperdoll, nullptr);
}

TEST_F(Paperdoll, GlidesBesideTheInventoryWindowAndBack) {
    Open();
    EXPECT_EQ(Picture(Frame()), std::make_pair(15.0f, 20.0f));
    // Opening the inventory window (gui = 1) sends the paperdoll toward (440, 35). It is first
    // drawn at (439, 34) on frame 17. After 200 more frames x is still below 440, so the drawn
    // position truncates a float that never quite arrives.
    GUI_Inventory.gui = 1;
    std::pair<float, float> at;
    for (int k = 1; k <= 17; ++k) {
        at = Picture(Frame());
        // On frame 16 the picture is still left of 439.
        if (k == 16) {
            EXPECT_LT(at.first, 439.0f);
        }
    }
    EXPECT_EQ(at, std::make_pair(439.0f, 34.0f));
    for (int k = 0; k < 200; ++k) at = Picture(Frame());
    EXPECT_EQ(at, std::make_pair(439.0f, 34.0f));  // at rest a fraction short of (440, 35)
    EXPECT_LT(GUI_Paperdoll->x, 440.0f);
    // Closing the inventory window brings it all the way back to (15, 20).
    GUI_Inventory.gui = 0;
    for (int k = 0; k < 200; ++k) at = Picture(Frame());
    EXPECT_EQ(at, std::make_pair(15.0f, 20.0f));

    // Opened beside the open inventory window, it stands there at once.
    GUI_Inventory.gui = 1;
    // Reopening while the inventory window is already open puts x at 440 at once, and the picture
    // is drawn at (440, 35) with no glide.
    Open();
    EXPECT_EQ(GUI_Paperdoll->x, 440.0f);
    EXPECT_EQ(Picture(Frame()), std::make_pair(440.0f, 35.0f));
}

TEST_F(Paperdoll, DuringATradeItIsHeldOneStepFromItsOpeningPlace) {
    SetBit(Sys.GUI_Mode, GUI_MODE_TRADE);
    Pointer->Focus = FOCUS_LAYOUT_1;
    // In trade mode the window opens with x at 100. The next frame moves it once, to (74.5, 65.5),
    // drawn truncated at (74, 65), and it stays there for the following frames.
    Open();
    EXPECT_EQ(GUI_Paperdoll->x, 100.0f);
    for (int k = 0; k < 5; ++k) {
        const auto calls = Frame();
        EXPECT_EQ(Picture(calls), std::make_pair(74.0f, 65.0f));
        EXPECT_TRUE(Lines(calls, 0, 255, 0).empty());  // no layout button lit during a trade
    }
    EXPECT_EQ(GUI_Paperdoll->x, 74.5f);
    EXPECT_EQ(GUI_Paperdoll->y, 65.5f);
    GUI_Inventory.gui = 1;
    // With the inventory window open during a trade, the very next frame draws the picture at
    // (202, 70).
    EXPECT_EQ(Picture(Frame()), std::make_pair(202.0f, 70.0f));
}

TEST_F(Paperdoll, LayoutButtonsLightUnderThePointer) {
    Open();
    // FOCUS_LAYOUT_2 lights the second layout button with four green lines. With the window at
    // (15, 20) they frame (189, 465) to (272, 508).
    Pointer->Focus = FOCUS_LAYOUT_2;
    auto green = Lines(Frame(), 0, 255, 0);
    ASSERT_EQ(green.size(), 4u);
    EXPECT_EQ(green[0].x, 15 + 174);
    EXPECT_EQ(green[0].y, 20 + 445);
    EXPECT_EQ(green[0].w, 15 + 257);
    EXPECT_EQ(green[1].h, 20 + 488);
    Pointer->Focus = FOCUS_EQUIPMENT;
    EXPECT_TRUE(Lines(Frame(), 0, 255, 0).empty());
}

// The corners of the boxes framed in a colour, as (x, y) of each frame's first line.
std::vector<std::pair<float, float>> Framed(const std::vector<plat::DrawCall>& lines) {
    std::vector<std::pair<float, float>> out;
    // k + 3 < size keeps only whole groups of four, so a trailing partial group is dropped instead
    // of being read past the end.
    for (size_t k = 0; k + 3 < lines.size(); k += 4) out.emplace_back(lines[k].x, lines[k].y);
    return out;
}

TEST_F(Paperdoll, HeldItemFramesTheSlotsThatTakeIt) {
    Open();
    const auto box = [](int32_t row) {
        // Rows are 1-based: row 10 is EQUIPMENT_SLOTS[9]. The box corner is the slot offset plus
        // the window's (15, 20).
        const TEquipSlot& s = EQUIPMENT_SLOTS[size_t(row - 1)];
        return std::make_pair(float(15 + s.x), float(20 + s.y));
    };
    // A ring frames two slots, rows 10 then 11, with eight green lines. Each frame's lines end 49
    // pixels past the box corner.
    Held_Item = Worn("Silver Ring", IC_RING);
    auto lines = Lines(Frame(), 0, 255, 0);
    EXPECT_EQ(Framed(lines), (std::vector<std::pair<float, float>>{box(10), box(11)}));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].w, box(10).first + 49);  // the frame traces the box's edge
    EXPECT_EQ(lines[1].h, box(10).second + 49);

    Held_Item = Worn("Oak Wand", IC_WAND);
    EXPECT_EQ(Framed(Lines(Frame(), 0, 255, 0)), (std::vector<std::pair<float, float>>{box(6)}));
    // Category 21, given here as a bare number, frames row 12 only.
    Held_Item = Worn("Lantern", 21);
    EXPECT_EQ(Framed(Lines(Frame(), 0, 255, 0)), (std::vector<std::pair<float, float>>{box(12)}));
    // A potion fits no equipment slot, so no frame is drawn.
    Held_Item = Worn("Potion", IC_POTION);
    EXPECT_TRUE(Lines(Frame(), 0, 255, 0).empty());

    // An item the player cannot identify frames nothing.
    Held_Item = Worn("Silver Ring", IC_RING);
    // With Rarity 5 neither the green nor the amber frame appears, so identification is checked
    // before any skill test.
    Held_Item->Rarity = 5;
    EXPECT_TRUE(Lines(Frame(), 0, 255, 0).empty());
    EXPECT_TRUE(Lines(Frame(), 255, 200, 0).empty());
}

TEST_F(Paperdoll, AmberWhenThePlayerLacksTheSkill) {
    Open();
    Held_Item = Worn("Kite Shield", IC_SHIELD);
    Held_Item->Skill_Req = SKILL_ARMOR_SHIELDS;
    Held_Item->Base_AR = 4;
    // The frame turns amber (255, 200, 0) when NET_SKILL at Skill_Req is below Base_AR. Here 3
    // against 4 is amber and 4 against 4 is green, so equality meets the need.
    Player->NET_SKILL[size_t(SKILL_ARMOR_SHIELDS)] = 3;
    EXPECT_EQ(Lines(Frame(), 255, 200, 0).size(), 4u);
    Player->NET_SKILL[size_t(SKILL_ARMOR_SHIELDS)] = 4;
    EXPECT_EQ(Lines(Frame(), 0, 255, 0).size(), 4u);

    // No skill: entry 0, always 0; a skill id past the table reads 0 as well.
    Held_Item = Worn("Amulet", IC_AMULET);
    Held_Item->Base_AR = 1;
    EXPECT_EQ(Lines(Frame(), 255, 200, 0).size(), 4u);
    // All skills are raised to 50, so the amber below can only come from the out-of-range read,
    // not from a low skill.
    for (auto& s : Player->NET_SKILL) s = 50;
    Held_Item->Skill_Req = 200;
    EXPECT_EQ(Lines(Frame(), 255, 200, 0).size(), 4u);
    Held_Item->Skill_Req = -1;
    EXPECT_EQ(Lines(Frame(), 255, 200, 0).size(), 4u);
}

TEST_F(Paperdoll, WarningFrameUnderAWornItemThePlayerLacksTheSkillFor) {
    Open();
    auto shield = Worn("Kite Shield", IC_SHIELD);
    shield->Skill_Req = SKILL_ARMOR_SHIELDS;
    shield->Base_AR = 4;
    // Item[92] is drawn at the slot EQUIPMENT_SLOTS[11]. The Warn image sits 7 pixels up and left
    // of that slot's corner.
    PInv->Item[92] = shield;
    const TEquipSlot& s = EQUIPMENT_SLOTS[11];
    auto calls = Frame();
    bool warned = false;
    for (const auto& c : calls)
        if (c.kind == plat::DrawCall::Kind::Image && c.image == GUI_Paperdoll->Warn) {
            warned = true;
            EXPECT_EQ(c.x, 15 + s.x - 7);
            EXPECT_EQ(c.y, 20 + s.y - 7);
        }
    EXPECT_TRUE(warned);
    // Without a skill the requirement shows no warning frame.
    shield->Skill_Req = 0;
    for (const auto& c : Frame()) EXPECT_NE(c.image, GUI_Paperdoll->Warn);
}

TEST_F(Paperdoll, ConditionBarWidths) {
    struct Case {
        int32_t current, maximum, width;
    };
    // Widths scale to a full bar of 49. For example, 7 of 10 gives 34 (34.3) and 5 of 10 gives 25
    // (24.5). A small share like 1 of 1000 gives 0, a current at or below 0 gives 0, and a current
    // above the maximum is held at 49.
    const Case cases[] = {{7, 10, 34}, {10, 10, 49}, {5, 10, 25}, {0, 10, 0}, {-3, 10, 0}, {1, 1000, 0}, {20, 10, 49}};
    for (const Case& c : cases) EXPECT_EQ(Condition_Bar_Width(c.current, c.maximum), c.width) << c.current;
}

TEST_F(Paperdoll, ConditionBarsUnderWornItems) {
    Open();
    auto sword = Worn("Long Sword", IC_WEAPON);
    sword->CondMax = 10;
    sword->CondCurrent = 7;
    // Item[86] draws at slot offset (26, 205), so the bar is placed from sx = 41, sy = 225.
    PInv->Item[86] = sword;
    const float sx = 15 + 26, sy = 20 + 205;
    EXPECT_TRUE(Lines(Frame(), 255, 0, 0).empty());  // the rule is off

    // With RULE_EQUIPMENT_DEGRADES set, the bar is two red lines at sy + 52 and sy + 53. They lie
    // over a black 52×4 rect starting one pixel left of and above them. 7 of 10 gives 34 pixels at
    // full alpha.
    SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    Sys.PulseAlpha = 0.25f;
    auto calls = Frame();
    auto red = Lines(calls, 255, 0, 0);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].x, sx);
    EXPECT_EQ(red[0].y, sy + 52);
    EXPECT_EQ(red[0].w, sx + 34);
    EXPECT_EQ(red[1].y, sy + 53);
    EXPECT_EQ(red[0].state.alpha, 1.0f);
    bool back = false;
    for (const auto& c : calls)
        if (c.kind == plat::DrawCall::Kind::Rect && c.state.red == 0 && c.state.green == 0 && c.x == sx - 1 &&
            c.y == sy + 51 && c.w == 52 && c.h == 4)
            back = true;
    EXPECT_TRUE(back);

    // 2 of 10 is below a quarter, so the red lines take Sys.PulseAlpha, set to 0.25 above, as
    // their alpha.
    sword->CondCurrent = 2;  // below a quarter: the bar blinks
    red = Lines(Frame(), 255, 0, 0);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].state.alpha, 0.25f);
    // A current of -40 gives width 0: both lines are still drawn, but they end where they start.
    sword->CondCurrent = -40;  // a broken item: an empty bar
    red = Lines(Frame(), 255, 0, 0);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].w, sx);

    sword->Item_Category = IC_WAND;  // a wand's charge shows no bar
    EXPECT_TRUE(Lines(Frame(), 255, 0, 0).empty());
}

TEST_F(Paperdoll, ShieldSlotVeiledByABowOrATorch) {
    Open();
    // Counts the red 50-wide rects and checks that each sits at alpha 0.4 over the shield slot at
    // offset (193, 336).
    const auto veils = [] {
        int n = 0;
        for (const auto& c : Frame())
            if (c.kind == plat::DrawCall::Kind::Rect && c.state.red == 255 && c.state.green == 0 && c.w == 50) {
                EXPECT_FLOAT_EQ(c.state.alpha, 0.4f);
                EXPECT_EQ(c.x, 15 + 193);
                EXPECT_EQ(c.y, 20 + 336);
                ++n;
            }
        return n;
    };
    EXPECT_EQ(veils(), 0);
    auto bow = Worn("Long Bow", IC_WEAPON);
    bow->Skill_Req = SKILL_WEAPON_BOW;
    // A weapon in Item[86] whose Skill_Req is SKILL_WEAPON_BOW veils the shield slot even though
    // nothing is worn there.
    PInv->Item[86] = bow;
    EXPECT_EQ(veils(), 1);  // over the empty slot too
    PInv->Item[86] = std::make_shared<TItem>();
    // With the weapon slot emptied, LIGHT_TORCH in Player->Light alone brings the veil back.
    SetBit(Player->Light, LIGHT_TORCH);
    EXPECT_EQ(veils(), 1);
}

}  // namespace
