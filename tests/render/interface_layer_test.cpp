// The interface layer over the world view, read back from the drawing calls of whole frames:
// the bar's label plaque and flares, the vital bars and their numbers, the warning plaques, the
// status icons and the message log's rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "game/interface_layer.h"
#include "items/inventory_window.h"
#include "platform/embedded_fonts.h"
#include "resources/qx_consts.h"
#include "support/temp_folder.h"
#include "support/world_view.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"
#include "world/effects.h"
#include "world/zone_files.h"

namespace {

// Fixture for the interface layer. It builds on WorldView, loads the embedded English fonts, and
// replaces each interface image with an opaque strip of known cell size and count, so tests can
// compare frames and positions. It starts the player at 40 of 40 hit points.
class InterfaceLayer : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        // The counts matter: menu_bar has 15 button cells, Color_Bar has 8 bar frames and
        // StatusIcons has 64 icon frames.
        menu_bar = Opaque_Strip(45, 45, 15);
        menu_bar_hilite = Opaque_Strip(45, 45, 1);
        menu_active = Opaque_Strip(45, 45, 1);
        menu_combatmode = Opaque_Strip(45, 45, 4);
        Color_Bar = Opaque_Strip(100, 15, 8);
        StatusIcons = Opaque_Strip(32, 32, 64);
        FX_Bitmap[8] = Opaque_Strip(16, 16, 1);
        FX_Bitmap[9] = Opaque_Strip(16, 16, 1);
        // 40 of 40 keeps the health bar out of its flashing range, so other tests see it at full
        // alpha.
        Player->MAX_HP = 40;
        Player->Current_HP = 40;
    }

    // Returns the text draw calls whose string matches exactly, in drawing order, so a shadow
    // drawn before its text comes first.
    static std::vector<plat::DrawCall> Texts(const std::vector<plat::DrawCall>& calls, const std::string& text) {
        std::vector<plat::DrawCall> out;
        for (const auto& c : calls) {
            if (c.kind == plat::DrawCall::Kind::Text && c.text == text) out.push_back(c);
        }
        return out;
    }
    // The frames of Color_Bar drawn with their left edge at (x, y), in order.
    static std::vector<int> Bar_Frames(const std::vector<plat::DrawCall>& calls, float x, float y) {
        std::vector<int> out;
        for (const auto& c : Draws_Of(calls, Color_Bar)) {
            if (c.x == x && c.y == y) out.push_back(c.frame);
        }
        return out;
    }
    // Returns the first Color_Bar call at exactly (x, y), or nullptr; several callers dereference
    // the result without checking.
    static const plat::DrawCall* Bar(const std::vector<plat::DrawCall>& calls, float x, float y) {
        for (const auto& c : calls) {
            if (c.kind == plat::DrawCall::Kind::Image && c.image == Color_Bar && c.x == x && c.y == y) return &c;
        }
        return nullptr;
    }
};

TEST_F(InterfaceLayer, FlareIsDrawnIn250FramesWithItsStarsTurningApart) {
    // A positive value on button 3 starts its flare. The test expects 250 drawn frames, after
    // which the value has gone negative.
    MenuFlare[3] = 1.0f;
    int drawn = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const auto calls = Frame();
        const auto white = Draws_Of(calls, FX_Bitmap[9]);
        const auto blue = Draws_Of(calls, FX_Bitmap[8]);
        ASSERT_EQ(white.size(), blue.size());
        if (white.empty()) continue;
        ++drawn;
        EXPECT_EQ(white[0].x, 174);
        EXPECT_EQ(white[0].y, 582);
        EXPECT_EQ(white[0].state.blend, plat::LIGHTBLEND);
        // The white star's rotation equals the frame index and the blue star's is its negative, so
        // the two turn one unit per frame in opposite directions; MenuRot1 and MenuRot2 end at
        // -250 and 250.
        EXPECT_EQ(white[0].state.rotation, float(frame));
        EXPECT_EQ(blue[0].state.rotation, -float(frame));
        EXPECT_EQ(white[0].state.scale_x, blue[0].state.scale_x);
    }
    EXPECT_EQ(drawn, 250);
    EXPECT_LT(MenuFlare[3], 0.0f);
    EXPECT_EQ(MenuRot1, -250.0f);
    EXPECT_EQ(MenuRot2, 250.0f);
    // The state after the stage is the standing one.
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    EXPECT_EQ(plat::GetRotation(), 0.0f);
}

TEST_F(InterfaceLayer, LabelPlaqueAboveTheButtonUnderThePointer) {
    Pointer->Focus = 16;  // "Quest Journal", centre 219
    const auto calls = Frame();
    plat::SetImageFont(SmallFont);
    const int tw = plat::TextWidth("Quest Journal");
    // Plaque geometry derives from half. For a text 37 wide, half is 23, so the border starts at
    // 219 - 24 = 195 and is 2 * 23 + 3 = 49 wide.
    const int half = Label_Plaque_Half(tw);
    std::vector<plat::DrawCall> rects, lines;
    for (const auto& c : calls) {
        // Only rectangles at y 543 and below belong to the plaque and its stem; rectangles
        // elsewhere in the frame are ignored.
        if (c.kind == plat::DrawCall::Kind::Rect && c.y >= 543) rects.push_back(c);
        if (c.kind == plat::DrawCall::Kind::Line) lines.push_back(c);
    }
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x, 219 - half - 1);
    EXPECT_EQ(rects[0].y, 543);
    EXPECT_EQ(rects[0].w, 2 * half + 3);
    EXPECT_EQ(rects[0].h, 17);
    EXPECT_EQ(rects[0].state.red, 1);
    // The stem in the last gradient colour.
    EXPECT_EQ(rects[1].x, 214);
    // The stem spans 214 to 224, centred on the button's 219, and hangs 30 pixels below the
    // plaque.
    EXPECT_EQ(rects[1].y, 559);
    EXPECT_EQ(rects[1].w, 10);
    EXPECT_EQ(rects[1].h, 30);
    EXPECT_EQ(rects[1].state.red, 130);
    EXPECT_EQ(rects[1].state.green, 95);
    EXPECT_EQ(rects[1].state.blue, 70);
    // The gradient is one line per row, from y 544 to 558, spanning the text area from 219 - half
    // to 219 + half.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0].x, 219 - half);
    EXPECT_EQ(lines[0].w, 219 + half);
    EXPECT_EQ(lines[0].y, 544);
    EXPECT_EQ(lines[14].y, 558);
    EXPECT_EQ(lines[0].state.red, 60);
    EXPECT_EQ(lines[0].state.green, 25);
    const auto texts = Texts(calls, "Quest Journal");
    // Two copies of the label are drawn. The second sits one pixel right of and one pixel above
    // the first and is drawn in red 255.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 219 - tw / 2);
    EXPECT_EQ(texts[0].y, 547);
    EXPECT_EQ(texts[1].x, 220 - tw / 2);
    EXPECT_EQ(texts[1].y, 546);
    EXPECT_EQ(texts[1].state.red, 255);
    // The highlight under the label's button only.
    const auto hl = Draws_Of(calls, menu_bar_hilite);
    ASSERT_EQ(hl.size(), 1u);
    EXPECT_EQ(hl[0].x, 197);

    // Off the bar: no plaque, no highlight.
    Pointer->Focus = 27;
    const auto off = Frame();
    for (const auto& c : off) EXPECT_FALSE(c.kind == plat::DrawCall::Kind::Rect && c.y >= 543);
    EXPECT_TRUE(Draws_Of(off, menu_bar_hilite).empty());
}

TEST(LabelPlaque, WidthFromTheTextWidth) {
    // A text 37 pixels wide gives w 47 and half 23 (the dark border from cx - 24, width 49).
    EXPECT_EQ(Label_Plaque_Half(37), 23);
    // One more pixel of text width raises half by one.
    EXPECT_EQ(Label_Plaque_Half(38), 24);
}

// The cases agree with flashing when hp is at most max / 2 (integer division) and at most 15. So
// 14 of 29 flashes, since 29 / 2 is 14, but 15 of 29 does not; with max 200 the cap of 15 decides;
// and 0 of 0 flashes.
TEST(HealthBar, FlashesAtHalfOrAtFifteen) {
    struct Case {
        int hp, max;
        bool flashes;
    };
    for (const Case& c : {Case{15, 30, true}, Case{16, 30, false}, Case{14, 29, true}, Case{15, 29, false},
                          Case{10, 20, true}, Case{15, 200, true}, Case{16, 200, false}, Case{0, 0, true}}) {
        EXPECT_EQ(Health_Bar_Flashes(c.hp, c.max), c.flashes) << c.hp << "/" << c.max;
    }
}

TEST_F(InterfaceLayer, HealthBarPulsesAndPoisonChangesItsFrame) {
    // PulseAlpha drives the health bar's alpha only while it flashes. At 15 of 30 the scale is 15
    // / 30 = 0.5 and the frame is 0.
    Sys.PulseAlpha = 0.25f;
    Player->MAX_HP = 30;
    Player->Current_HP = 15;
    auto calls = Frame();
    const plat::DrawCall* health = Bar(calls, 740, 449);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->state.alpha, 0.25f);
    EXPECT_EQ(health->state.scale_x, 0.5f);
    EXPECT_EQ(health->frame, 0);
    EXPECT_EQ(Bar(calls, 890, 449)->state.alpha, 1.0f);  // mana after it at full alpha

    Player->Current_HP = 16;
    // 16 of 30 no longer flashes, so alpha returns to 1, and poison switches the bar to frame 6.
    Player->Effect[EFFECT_POISONED] = 3;
    calls = Frame();
    EXPECT_EQ(Bar(calls, 740, 449)->state.alpha, 1.0f);
    EXPECT_EQ(Bar(calls, 740, 449)->frame, 6);

    // Negative hit points give a zero-width bar rather than a negative scale.
    Player->Current_HP = -5;  // dying: an empty bar
    EXPECT_EQ(Bar(Frame(), 740, 449)->state.scale_x, 0.0f);
}

TEST_F(InterfaceLayer, WeightBarFramesByLoad) {
    struct Case {
        float load;
        std::vector<int> frames;
        float scale;
    };
    // Cases by load out of 100: 50 draws frame 2, and 90 draws frame 3. At 99.5, two calls land on
    // the same spot, frame 3 and then frame 0, and Bar reads the first at scale 0.995. A load of
    // 150 gives frame 0 with its scale capped at 1.
    Player->Maximum_Weight = 100;
    for (const Case& c :
         {Case{50, {2}, 0.5f}, Case{90, {3}, 0.9f}, Case{99.5f, {3, 0}, 0.995f}, Case{150, {0}, 1.0f}}) {
        Player->Current_Weight = c.load;
        const auto calls = Frame();
        EXPECT_EQ(Bar_Frames(calls, 740, 520), c.frames) << c.load;
        EXPECT_FLOAT_EQ(Bar(calls, 740, 520)->state.scale_x, c.scale) << c.load;
    }
    // No maximum: a full weight bar, an empty health bar, "0/0".
    Player->Maximum_Weight = 0;
    Player->Current_Weight = 0;
    Player->MAX_HP = 0;
    Player->Current_HP = 0;
    const auto calls = Frame();
    EXPECT_EQ(Bar_Frames(calls, 740, 520), std::vector<int>{0});
    EXPECT_EQ(Bar(calls, 740, 449)->state.scale_x, 0.0f);
    EXPECT_EQ(Texts(calls, "0/0").size(), 6u);  // health, mana and experience, each with its shadow
}

TEST_F(InterfaceLayer, WeightNumberRoundsHalfUpAndExperienceShowsProgress) {
    // 12.35 is shown as 12.4, and the maximum always carries one decimal and " lbs".
    Player->Current_Weight = 12.35f;
    Player->Maximum_Weight = 150;
    Player->Current_XP = 1500;
    Player->Current_XP_Tier = 1000;
    Player->Next_XP_Tier = 2000;
    const auto calls = Frame();
    plat::SetImageFont(StatFont);
    const auto weight = Texts(calls, "12.4/150.0 lbs");
    ASSERT_EQ(weight.size(), 2u);
    const int ww = plat::TextWidth("12.4/150.0 lbs");
    EXPECT_EQ(weight[0].x, 789 - ww / 2);  // shadow
    EXPECT_EQ(weight[0].y, 544);
    EXPECT_EQ(weight[0].state.red, 5);
    // The weight text is centred on 787, with its shadow 2 pixels right and 1 pixel down.
    EXPECT_EQ(weight[1].x, 787 - ww / 2);
    EXPECT_EQ(weight[1].y, 543);
    // Experience shows current / next tier. The bar at (890, 520) uses frame 3 at scale (1500 -
    // 1000) / (2000 - 1000) = 0.5.
    const auto xp = Texts(calls, "1500/2000");
    ASSERT_EQ(xp.size(), 2u);
    EXPECT_EQ(xp[1].x, 938 - plat::TextWidth("1500/2000") / 2);
    const plat::DrawCall* bar = Bar(calls, 890, 520);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->frame, 3);
    EXPECT_EQ(bar->state.scale_x, 0.5f);  // 50 pixels of 100
    // The torch count, 0 included, centred on 54.
    plat::SetImageFont(SmallFont);
    const auto torches = Texts(calls, "0");
    ASSERT_EQ(torches.size(), 1u);
    EXPECT_EQ(torches[0].x, 54 - plat::TextWidth("0") / 2);
    EXPECT_EQ(torches[0].y, 591);
}

TEST_F(InterfaceLayer, StatusIconPlacesRunFromEffectsIntoFlags) {
    // Effects 2 and 5 take icon frames 2 and 5, and FLAG bit 3 takes frame 34 after them. Places
    // run 32 pixels apart from x 738 at y 339.
    Player->Effect[2] = 4;
    Player->Effect[5] = 1;
    Player->FLAG = 1 << 3;
    // Focus 44 points at place 1 (x 770), so frame 63 is drawn over that icon as a fourth call.
    Pointer->Focus = 44;
    auto icons = Draws_Of(Frame(), StatusIcons);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0].frame, 2);
    EXPECT_EQ(icons[0].x, 738);
    EXPECT_EQ(icons[0].y, 339);
    EXPECT_EQ(icons[1].frame, 5);
    EXPECT_EQ(icons[1].x, 770);
    EXPECT_EQ(icons[2].frame, 63);  // place 1 under the pointer
    EXPECT_EQ(icons[2].x, 770);
    EXPECT_EQ(icons[3].frame, 34);
    EXPECT_EQ(icons[3].x, 802);
    EXPECT_EQ(icons[3].y, 339);
    // A focus past the last icon highlights nothing; the ninth icon opens the second row.
    Pointer->Focus = 46;
    EXPECT_EQ(Draws_Of(Frame(), StatusIcons).size(), 3u);
    Pointer->Focus = 1;
    // Together with effects 2 and 5 this gives 8 effect icons, a full row, so the flag icon wraps
    // to (738, 371), 32 pixels lower.
    for (int i = 6; i <= 11; ++i) Player->Effect[i] = 1;
    icons = Draws_Of(Frame(), StatusIcons);
    ASSERT_EQ(icons.size(), 9u);
    EXPECT_EQ(icons[8].frame, 34);
    EXPECT_EQ(icons[8].x, 738);
    EXPECT_EQ(icons[8].y, 371);
}

TEST_F(InterfaceLayer, MessageLogRowsAtRestScrolledAndEasing) {
    for (int i = 0; i < 10; ++i) Add_Message("line " + std::to_string(i), 5);
    Message_Scroller = 0;
    MSG_WINDOW_HANDLE = 0;
    // The newest line is j = 0 ("line 9").
    const auto y_of = [](const std::vector<plat::DrawCall>& calls, int j) {
        const auto t = Texts(calls, "line " + std::to_string(9 - j));
        return t.empty() ? -1.0f : t[0].y;
    };
    auto calls = Frame();
    for (int j = 0; j < 8; ++j) EXPECT_EQ(y_of(calls, j), 732 - 16 * j) << j;
    EXPECT_EQ(y_of(calls, 8), -1);
    EXPECT_EQ(Texts(calls, "line 9")[0].x, 15);
    EXPECT_EQ(Texts(calls, "line 9")[0].state.red, 222);

    // Scrolled back one line: lines 2 to 8 at 716 up to 620; the bottom row empty.
    Message_Scroller = 16;
    // 16 is one text row. The view and the scroller are both moved back by one line.
    MSG_WINDOW_HANDLE = 16;
    calls = Frame();
    EXPECT_EQ(y_of(calls, 0), -1);
    EXPECT_EQ(y_of(calls, 1), -1);
    for (int j = 2; j <= 8; ++j) EXPECT_EQ(y_of(calls, j), 716 - 16 * (j - 2)) << j;
    EXPECT_EQ(y_of(calls, 9), -1);

    // One new line at rest slides in over four frames.
    Message_Scroller = 0;
    MSG_WINDOW_HANDLE = 0;
    Add_Message("line 10", 5);
    EXPECT_EQ(Message_Scroller, 16);
    const float expected[4] = {728, 724, 720, 716};
    for (int f = 0; f < 4; ++f) {
        calls = Frame();
        const auto previous = Texts(calls, "line 9");
        ASSERT_EQ(previous.size(), 1u) << f;
        EXPECT_EQ(previous[0].y, expected[f]) << f;
        EXPECT_EQ(Texts(calls, "line 10").size(), f == 3 ? 1u : 0u) << f;
    }
    EXPECT_EQ(Message_Scroller, 0);
}

TEST_F(InterfaceLayer, QuickSpellAndTitleLinesWithShadows) {
    Map_Name = "Mill";
    Sys.SelectQuickSpell = 2;
    Player->Readied_Spell[2] = "Spark";
    Player->Readied_Spell_Level[2] = 3;
    minispell = Opaque_Strip(16, 16, 1);
    const auto calls = Frame();
    // The text joins the readied spell's name with ", L" and its level. The main copy is at (26,
    // 5) and its shadow one pixel right and down.
    const auto spell = Texts(calls, "Spark, L3");
    ASSERT_EQ(spell.size(), 2u);
    EXPECT_EQ(spell[0].x, 27);
    EXPECT_EQ(spell[0].y, 6);
    EXPECT_EQ(spell[1].x, 26);
    EXPECT_EQ(spell[1].y, 5);
    ASSERT_EQ(Draws_Of(calls, minispell).size(), 1u);
    plat::SetImageFont(GameFont);
    const int half = plat::TextWidth("Mill") / 2;
    const auto title = Texts(calls, "Mill");
    ASSERT_EQ(title.size(), 2u);
    // The zone title is centred on 865 at y -1, with its shadow one pixel right and down.
    EXPECT_EQ(title[0].x, 866 - half);
    EXPECT_EQ(title[0].y, 0);
    EXPECT_EQ(title[1].x, 865 - half);
    EXPECT_EQ(title[1].y, -1);
    // No quick spell picked: neither text nor icon. No zone name: no title. The quick-travel
    // list: its heading in place of the name.
    Sys.SelectQuickSpell = 0;
    Map_Name.clear();
    auto none = Frame();
    EXPECT_TRUE(Texts(none, "Spark, L3").empty());
    EXPECT_TRUE(Draws_Of(none, minispell).empty());
    // Nothing drawn above y 1 shows that the title is gone.
    for (const auto& c : none) EXPECT_FALSE(c.kind == plat::DrawCall::Kind::Text && c.y < 1);
    // In the quick-travel mode the heading is drawn in place of the zone name, again with its
    // shadow.
    Sys.GUI_Mode = 1 << GUI_MODE_TRAVEL_LIST;
    EXPECT_EQ(Texts(Frame(), "Quick-Travel Locations").size(), 2u);
}

TEST_F(InterfaceLayer, WarningPlaqueLoadsOnFirstNeedAndAMissingOneIsTriedOnce) {
    TempFolder folder("plaques");
    GFXpath = folder.string() + "/";
    // A 20 x 10 white picture, saved only as the stunned plaque at first.
    plat::Pixmap plaque(20, 10);
    plaque.Fill(0xFFFFFFFFu);
    ASSERT_TRUE(plat::SavePixmapPNG(plaque, GFXpath + "warning_stunned.png"));
    Player->Effect[EFFECT_PARALYZED] = 2;
    Player->Effect[EFFECT_STUNNED] = 2;
    Frame();  // both loads tried, nothing drawn
    // A failed load leaves tried set with a null image, and a later frame does not look for that
    // file again.
    EXPECT_TRUE(Warning_Plaque.tried[PLAQUE_PARALYZED]);
    EXPECT_EQ(Warning_Plaque.image[PLAQUE_PARALYZED], nullptr);
    ASSERT_NE(Warning_Plaque.image[PLAQUE_STUNNED], nullptr);
    // The paralysed plaque appearing later is not looked for again.
    ASSERT_TRUE(plat::SavePixmapPNG(plaque, GFXpath + "warning_paralyzed.png"));
    const auto calls = Frame();
    EXPECT_EQ(Warning_Plaque.image[PLAQUE_PARALYZED], nullptr);
    const auto drawn = Draws_Of(calls, Warning_Plaque.image[PLAQUE_STUNNED]);
    ASSERT_EQ(drawn.size(), 1u);
    // Only the stunned plaque is drawn, at (100, 25).
    EXPECT_EQ(drawn[0].x, 100);
    EXPECT_EQ(drawn[0].y, 25);
}

}  // namespace

namespace {

TEST_F(InterfaceLayer, WindowMarksJournalPulseCombatModeTorchAndGodStar) {
    Torch_Flame = Opaque_Strip(18, 32, 10);
    LevelUp = Opaque_Strip(32, 32, 1);
    FX_Bitmap[6] = Opaque_Strip(16, 16, 1);
    GUI_Inventory.gui = 1;
    GUI_Stats = std::make_shared<TStats>();
    // The journal and game-menu bits, along with open windows, each place a menu_active mark under
    // their buttons.
    Sys.GUI_Mode = 1 << GUI_MODE_JOURNAL | 1 << GUI_MODE_GAME_MENU;
    Sys.Quest[QUEST_JOURNAL_NEWS] = 1;
    Sys.PulseAlpha = 0.5f;
    Sys.CombatMode = COMBAT_PARRY;
    Sys.Level_Notify = 1;
    Sys.GodMode = 1;
    Player->Light = 1 << LIGHT_TORCH;
    const auto calls = Frame();
    std::vector<float> marks;
    for (const auto& c : Draws_Of(calls, menu_active)) marks.push_back(c.x);
    // Button i's left edge is at 17 + 45 i, so these marks sit under buttons 1, 3, 4 and 14.
    EXPECT_EQ(marks, (std::vector<float>{62, 152, 197, 647}));
    const auto pulse = Draws_Of(calls, menu_bar_hilite);
    ASSERT_EQ(pulse.size(), 1u);
    // Journal news pulses the highlight on the journal button (x 197) at PulseAlpha in light
    // blend.
    EXPECT_EQ(pulse[0].x, 197);
    EXPECT_EQ(pulse[0].state.alpha, 0.5f);
    EXPECT_EQ(pulse[0].state.blend, plat::LIGHTBLEND);
    const auto mode = Draws_Of(calls, menu_combatmode);
    ASSERT_EQ(mode.size(), 1u);
    // Parry mode selects menu_combatmode frame 3 at x 557.
    EXPECT_EQ(mode[0].frame, 3);
    EXPECT_EQ(mode[0].x, 557);
    const auto flame = Draws_Of(calls, Torch_Flame);
    ASSERT_EQ(flame.size(), 1u);
    // A torch in the player's light bits draws the flame at (51, 576), stretched 1.75 wide and 1.5
    // high.
    EXPECT_EQ(flame[0].x, 51);
    EXPECT_EQ(flame[0].y, 576);
    EXPECT_EQ(flame[0].state.scale_x, 1.75f);
    EXPECT_EQ(flame[0].state.scale_y, 1.5f);
    const auto level = Draws_Of(calls, LevelUp);
    ASSERT_EQ(level.size(), 1u);
    // A pending level-up pulses the LevelUp image at PulseAlpha.
    EXPECT_EQ(level[0].state.alpha, 0.5f);
    const auto star = Draws_Of(calls, FX_Bitmap[6]);
    ASSERT_EQ(star.size(), 1u);
    // God mode draws FX_Bitmap[6] at (790, 458) in light blend.
    EXPECT_EQ(star[0].x, 790);
    EXPECT_EQ(star[0].y, 458);
    EXPECT_EQ(star[0].state.blend, plat::LIGHTBLEND);
    // The buttons are drawn over the marks, one each, in order.
    const auto buttons = Draws_Of(calls, menu_bar);
    ASSERT_EQ(buttons.size(), 15u);
    // The last button is frame 14 at 17 + 45 * 14 = 647. The button at 197 has centre 197 + 22,
    // which is the label plaque's 219.
    EXPECT_EQ(buttons[14].frame, 14);
    EXPECT_EQ(buttons[14].x, 647);
    // After the layer, blend and alpha are back at their defaults for the next drawing.
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
}

}  // namespace

namespace {

TEST_F(InterfaceLayer, ArcheryViewTargetAtFullAlphaMarkPulsing) {
    target_image = Opaque_Strip(64, 64, 1);
    target_mark = Opaque_Strip(30, 30, 1);
    Sys.PulseAlpha = 0.75f;
    xpos = 850;
    ypos = 170;
    // Outside archery mode neither image is drawn.
    EXPECT_TRUE(Draws_Of(Frame(), target_image).empty());
    Sys.GUI_Mode = 1 << GUI_MODE_ARCHERY;
    const auto calls = Frame();
    const auto target = Draws_Of(calls, target_image);
    ASSERT_EQ(target.size(), 1u);
    // For xpos 850 and ypos 170, the target is drawn at (864, 162) at full alpha, while the mark
    // sits at (xpos, ypos) and pulses at PulseAlpha.
    EXPECT_EQ(target[0].x, 864);
    EXPECT_EQ(target[0].y, 162);
    EXPECT_EQ(target[0].state.alpha, 1.0f);
    const auto mark = Draws_Of(calls, target_mark);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].x, 850);
    EXPECT_EQ(mark[0].y, 170);
    EXPECT_EQ(mark[0].state.alpha, 0.75f);
}

}  // namespace
