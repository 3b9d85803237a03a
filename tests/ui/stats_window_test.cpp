// The statistics window: where it stands and how it glides there, its opening outline, the known
// skills' list with its clamp, thumb and scrolling, and the colours of its numbers, read back from
// the recorded drawing calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/skill_names.h"
#include "creatures/experience.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "support/font_screen.h"
#include "support/game_state.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"

namespace {

class StatsWindow : public FontScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FontScreen::SetUp());
        Init_Skill_Names();
        TEntity& hero = Test_Player("Aldis", 5050, 20);
        hero.Sex = 1;
        hero.Axiom = 3;
        hero.Class = 1;
        hero.Current_Level = 1;
        hero.Portrait = 2;
        Pointer = std::make_shared<TPointer>();
        w.PopUpLoop = STATS_POP_UP_FRAMES;
        w.x = 15;
        w.y = 20;
    }
    std::vector<plat::DrawCall> Frame(TStatsPlace target = {15, 20}) {
        plat::StartDrawRecording();
        EXPECT_EQ(w.Draw_Window(target), 0);
        return plat::StopDrawRecording();
    }
    // The text call drawing `text`, if any.
    static std::optional<plat::DrawCall> Text(const std::vector<plat::DrawCall>& calls, const std::string& text) {
        for (const auto& c : calls)
            if (c.kind == plat::DrawCall::Kind::Text && c.text == text) return c;
        return std::nullopt;
    }
    // Gives the hero `n` known skills, from skill 1 on, each at 3 over a base of 3.
    static void Know(int32_t n) {
        for (int32_t s = 1; s <= SKILL_COUNT; ++s) {
            Player->SKILL[size_t(s)] = s <= n ? 3 : 0;
            Player->NET_SKILL[size_t(s)] = s <= n ? 3 : 0;
        }
    }
    TStats w;
};

TEST_F(StatsWindow, PlaceByTheWindowsBesideIt) {
    EXPECT_EQ(Stats_Window_Place(false, false).x, 15);
    EXPECT_EQ(Stats_Window_Place(true, false).x, 450);
    EXPECT_EQ(Stats_Window_Place(false, true).x, 330);
    EXPECT_EQ(Stats_Window_Place(true, true).x, 730);
    EXPECT_EQ(Stats_Window_Place(true, true).y, 40);
    EXPECT_EQ(Stats_Window_Place(true, false).y, 20);
}

TEST_F(StatsWindow, GlidesFourTenthsOfTheWayTruncated) {
    int frames = 0;
    for (int last = -1; w.x != last; ++frames) {
        last = w.x;
        Frame({450, 40});
    }
    // From the left it rests two pixels short after 11 frames; from above 38.
    EXPECT_EQ(w.x, 448);
    EXPECT_EQ(frames - 1, 11);
    EXPECT_EQ(w.y, 38);
    // From the right it lands on its place.
    w.x = 730;
    for (int i = 0; i < 30; ++i) Frame({450, 40});
    EXPECT_EQ(w.x, 450);
    for (int i = 0; i < 30; ++i) Frame({15, 20});
    EXPECT_EQ(w.x, 15);
}

TEST_F(StatsWindow, OpensWithTenFramesOfOutline) {
    TStats opening;
    opening.Open({15, 20});  // no graphics folder here: no picture, the outline a point
    EXPECT_EQ(opening.PopUpLoop, 0);
    for (int i = 0; i < STATS_POP_UP_FRAMES; ++i) {
        plat::StartDrawRecording();
        opening.Draw_Window({15, 20});
        const auto calls = plat::StopDrawRecording();
        ASSERT_EQ(calls.size(), 4u) << i;
        for (const auto& c : calls) EXPECT_EQ(c.kind, plat::DrawCall::Kind::Line);
    }
    plat::StartDrawRecording();
    opening.Draw_Window({15, 20});
    EXPECT_TRUE(Text(plat::StopDrawRecording(), "Male Virtuous Fighter"));
}

TEST_F(StatsWindow, KnownSkillsScrollAndThumb) {
    // Nine or fewer: the thumb fills the track; no scrolling.
    Know(9);
    auto calls = Frame();
    EXPECT_EQ(w.Total_Known_Skills, 9);
    ASSERT_TRUE(Text(calls, "Alchemy"));
    EXPECT_EQ(Text(calls, "Alchemy")->y, float(20 + 344));
    EXPECT_TRUE(Text(calls, "Foraging"));  // skill 9, the last row
    const auto thumb = [&](const std::vector<plat::DrawCall>& c) {
        for (const auto& d : c)
            if (d.kind == plat::DrawCall::Kind::Rect && d.x == float(15 + 200)) return d;
        return plat::DrawCall{};
    };
    EXPECT_EQ(thumb(calls).h, 125.0f);
    EXPECT_EQ(thumb(calls).y, float(20 + 359));
    Pointer->Focus = FOCUS_STATS_DOWN;
    Pointer->M1 = BUTTON_PRESSED;
    Frame();
    EXPECT_EQ(w.Skills_Scroll, 0);

    // Ten: the thumb is 62.5 high and the list goes one row down, then no further.
    Know(10);
    Frame();
    EXPECT_EQ(w.Skills_Scroll, 1);
    calls = Frame();
    EXPECT_EQ(w.Skills_Scroll, 1);
    EXPECT_FALSE(Text(calls, "Alchemy"));
    EXPECT_TRUE(Text(calls, "Hide in Shadows"));
    EXPECT_EQ(thumb(calls).h, 62.5f);
    EXPECT_EQ(thumb(calls).y, float(20 + 359) + 62.5f);
    // The wheel over the list: up one row; held buttons do not repeat.
    Pointer->M1 = BUTTON_HELD;
    Pointer->Focus = FOCUS_SKILL_LIST;
    Pointer->Wheel = 1;
    Frame();
    EXPECT_EQ(w.Skills_Scroll, 0);

    // All 26: scroll 0 to 17; a list that shrinks under the scroll is clamped on the next frame.
    Know(26);
    Pointer->Wheel = -1;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(w.Skills_Scroll, 17);
    EXPECT_FLOAT_EQ(thumb(Frame()).h, 125.0f / 18.0f);
    Pointer->Wheel = 0;
    Know(12);
    Frame();
    EXPECT_EQ(w.Skills_Scroll, 3);
    Player->NET_SKILL[12] = 0;  // 11 known now
    Frame();
    EXPECT_EQ(w.Skills_Scroll, 2);

    // A skill is listed by its net value alone, its number in the skill blue over its base.
    Know(0);
    Player->NET_SKILL[SKILL_LORE] = 1;
    Player->SKILL[SKILL_ALCHEMY] = 2;
    calls = Frame();
    EXPECT_EQ(w.Total_Known_Skills, 1);
    ASSERT_TRUE(Text(calls, "Lore"));
    EXPECT_FALSE(Text(calls, "Alchemy"));
    EXPECT_EQ(Text(calls, "1")->state.red, 140);
}

// Every skill name ends inside its box, before the number's box at x + 175: a name too wide in
// the game font ("Bludgeoning Weapons") is drawn in the smaller tooltip font.
TEST_F(StatsWindow, SkillNamesEndBeforeTheirNumbers) {
    for (int32_t first = 0; first < SKILL_COUNT; first += STATS_SKILL_ROWS) {
        Know(SKILL_COUNT);
        w.Skills_Scroll = std::min(first, SKILL_COUNT - STATS_SKILL_ROWS);
        const auto calls = Frame();
        for (int32_t s = 1; s <= SKILL_COUNT; ++s) {
            const auto name = Text(calls, Skill_Name[size_t(s)]);
            if (!name) continue;
            plat::SetImageFont(name->state.font);
            EXPECT_LE(name->x + float(plat::TextWidth(name->text)), float(w.x + 173)) << name->text;
        }
    }
    Know(SKILL_WEAPON_BLUDGEONING);
    w.Skills_Scroll = SKILL_WEAPON_BLUDGEONING - STATS_SKILL_ROWS;
    const auto calls = Frame();
    EXPECT_EQ(Text(calls, "Bludgeoning Weapons")->state.font, TooltipFont);
    EXPECT_EQ(Text(calls, "Alchemy"), std::nullopt);
    EXPECT_EQ(Text(calls, "Unarmed Combat")->state.font, GameFont);
    // The numbers keep the game font, those below "Bludgeoning Weapons" too.
    Know(SKILL_COUNT);
    w.Skills_Scroll = SKILL_COUNT - STATS_SKILL_ROWS;
    for (const auto& c : Frame()) {
        if (c.kind != plat::DrawCall::Kind::Text || c.text != "3") continue;
        EXPECT_EQ(c.state.font, GameFont);
    }
}

// The identity line, centred on x + 171, stays clear of the portrait's frame (to x + 77) and of the
// window's rim (from x + 276) for every sex, axiom and class: a line too wide in the game font
// ("Female Atheistic Magick User") is drawn in the smaller tooltip font.
TEST_F(StatsWindow, IdentityLineClearsThePortraitAndTheRim) {
    const char* const sexes[] = {"", "Male", "Female"};
    const char* const axioms[] = {"", "Atheistic", "Druidic", "Virtuous", "Nefarious", "Agnostic"};
    const char* const classes[] = {"", "Fighter", "Rogue", "Magick User", "Healer", "Ranger"};
    for (int32_t sex = 1; sex <= 2; ++sex)
        for (int32_t axiom = 1; axiom <= 5; ++axiom)
            for (int32_t cls = 1; cls <= 5; ++cls) {
                Player->Sex = sex;
                Player->Axiom = axiom;
                Player->Class = cls;
                const std::string identity = std::string(sexes[sex]) + " " + axioms[axiom] + " " + classes[cls];
                const auto line = Text(Frame(), identity);
                ASSERT_TRUE(line) << identity;
                plat::SetImageFont(line->state.font);
                EXPECT_GE(line->x, float(w.x + 77)) << identity;
                EXPECT_LE(line->x + float(plat::TextWidth(identity)), float(w.x + 276)) << identity;
            }
    Player->Sex = 1;
    Player->Axiom = 3;
    Player->Class = 1;
    EXPECT_EQ(Text(Frame(), "Male Virtuous Fighter")->state.font, GameFont);
}

TEST_F(StatsWindow, NumbersColouredByBaseBonusAndWear) {
    Player->ATTRIBUTE = {0, 10, 10, 10, 10, 10, 10, 10, 10};
    Player->NET_ATT = {0, 11, 9, 10, 10, 10, 10, 10, 10};
    Player->FLAG_BONUS_R2 = 1;
    Player->NET_TOX_RESIST = 33;
    Player->NET_DAMAGE = 77;
    Player->NET_AR = 44;
    Player->DamageRed = 55;
    Player->Mean_Armor_Wear = 0.49f;
    struct Case {
        float wear;
        int green;
    };
    for (const Case c : {Case{0.8f, 255}, Case{0.79f, 180}, Case{0.5f, 180}, Case{0.49f, 0}}) {
        Player->Mean_Weapon_Wear = c.wear;
        const auto calls = Frame();
        EXPECT_EQ(Text(calls, "77")->state.green, c.green) << c.wear;
    }
    const auto calls = Frame();
    EXPECT_EQ(Text(calls, "11")->state.red, 120);        // above its base: the attribute blue
    EXPECT_EQ(Text(calls, "9")->state.green, 120);       // below: red
    EXPECT_EQ(Text(calls, "33")->state.red, 120);        // a resistance with a bonus
    EXPECT_EQ(Text(calls, "44")->state.red, 250);        // the armour badly worn
    EXPECT_EQ(Text(calls, "55")->state.red, 250);        // the damage reduction with it
    EXPECT_EQ(Text(calls, "11")->state.font, GameFont);  // the plain face
    EXPECT_EQ(Text(calls, "11")->y, float(20 + 70));
    // The identity and level lines in the game font, centred.
    const auto level = Text(calls, "Level 1 (" + Level_Title(*Player) + ")");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->state.font, GameFont);
    EXPECT_EQ(level->y, float(20 + 45));
}

}  // namespace
