// The character editor's drawing, read off the recorded draw calls of one Draw: the first stage
// (background, header, highlight, choice marks), the points, thumbs, portrait, attributes, name
// and titles, both skill lists with their hover bar and new-skill effect, the help text and the
// focus outlines; and the help line's layout at its edges.
#include "creatures/experience.h"
#include "frontend/char_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "char_editor_fixture.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "world/screen_effects.h"

namespace {

using Calls = std::vector<plat::DrawCall>;
using Kind = plat::DrawCall::Kind;

// The calls of one Draw, kept until the next recording.
const Calls& Record_Draw() {
    static Calls last;
    plat::StartDrawRecording();
    CharEd->Draw();
    last = plat::StopDrawRecording();
    return last;
}

std::vector<const plat::DrawCall*> Texts(const Calls& calls, const std::string& text) {
    std::vector<const plat::DrawCall*> out;
    for (const auto& c : calls)
        if (c.kind == Kind::Text && c.text == text) out.push_back(&c);
    return out;
}
std::vector<const plat::DrawCall*> Images(const Calls& calls, const std::shared_ptr<plat::Image>& image) {
    std::vector<const plat::DrawCall*> out;
    for (const auto& c : calls)
        if (c.kind == Kind::Image && image && c.image == image) out.push_back(&c);
    return out;
}
std::vector<const plat::DrawCall*> Of_Kind(const Calls& calls, Kind kind) {
    std::vector<const plat::DrawCall*> out;
    for (const auto& c : calls)
        if (c.kind == kind) out.push_back(&c);
    return out;
}
std::vector<int> Rgb(const plat::DrawCall& c) {
    return {c.state.red, c.state.green, c.state.blue};
}
// The width of a text in one of the editor's fonts.
int Width(const std::shared_ptr<plat::Font>& font, const std::string& text) {
    plat::SetImageFont(font);
    return plat::TextWidth(text);
}

const std::vector<int> kWhite{255, 255, 255};
const std::vector<int> kGrey{160, 160, 160};
const std::vector<int> kShadow{5, 5, 5};

class CharEditorDraw : public CharEditor {
protected:
    // A level-1 hero of level 2's experience, for the level-up editor.
    static void Open_Level_Up() {
        Player = std::make_shared<TEntity>();
        Player->Sex = 1;
        Player->Origin = 2;
        Player->Axiom = 3;
        Player->Class = 4;
        Player->Name = "Aldric";
        Player->Current_XP = 1200;
        Player->Current_Level = 1;
        TCharEd::NewCharEd(0);
    }
    // Working attributes 50 to 57 and no bonuses, so that no value shown reads like another
    // number of the test.
    static void Set_Attributes() {
        for (int a = 1; a <= 8; ++a) CharEd->Working_Attribute(a) = 49 + a;
    }
};

TEST_F(CharEditorDraw, TheFirstStageMarksChoicesHighlightsAndSlides) {
    Open_Rolled();
    TCharEd& ed = *CharEd;
    // Nothing chosen: only the highlight, frame 0, on the cell under the pointer (origin 2).
    ed.ceFocus = 4;
    auto bars = Images(Record_Draw(), ed.gembars);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->frame, 0);
    EXPECT_EQ(bars[0]->x, 230);
    EXPECT_EQ(bars[0]->y, 193);
    // Every choice made, a sex of 3 none: the highlight first, then each column's own frame over it.
    Player->Sex = 3;
    Player->Origin = 2;
    Player->Axiom = 5;
    Player->Class = 1;
    bars = Images(Record_Draw(), ed.gembars);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ((std::vector<float>{bars[1]->x, bars[1]->y, float(bars[1]->frame)}), (std::vector<float>{230, 193, 2}));
    EXPECT_EQ((std::vector<float>{bars[2]->x, bars[2]->y, float(bars[2]->frame)}), (std::vector<float>{337, 253, 3}));
    EXPECT_EQ((std::vector<float>{bars[3]->x, bars[3]->y, float(bars[3]->frame)}), (std::vector<float>{441, 173, 4}));

    // Sliding off at ceX -400: the background and stand-in move, the help strip stays.
    ed.slideoff = 1;
    ed.ceX = -400;
    ed.helpfade1 = 0.5f;
    const Calls calls = Record_Draw();
    EXPECT_EQ(Images(calls, ed.char_ed)[0]->x, -512);
    EXPECT_EQ(Images(calls, ed.rules_standin)[0]->x, 512);
    EXPECT_EQ(ed.Col_0, -387);
    EXPECT_EQ(ed.Row_0, 173);
    const auto strip = Images(calls, ed.HelpMsg);
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_EQ((std::vector<float>{strip[0]->x, strip[0]->y, strip[0]->state.alpha}),
              (std::vector<float>{112, 705, 0.5f}));
    EXPECT_EQ(strip[1]->y, 25);
}

TEST_F(CharEditorDraw, ALevelUpHeaderDropsInAndMarksUseTheHighlightFrame) {
    Open_Level_Up();
    TCharEd& ed = *CharEd;
    const std::string header = "Level 2 - " + Level_Title(*Player);
    const float x = float(512 - Width(ed.Title_Font, header) / 2);
    float expected = 60.0f;
    for (int frame = 0; frame < 3; ++frame) {
        const auto heads = Texts(Record_Draw(), header);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0]->x, x);
        EXPECT_FLOAT_EQ(heads[0]->y, 28.0f - expected);
        expected *= 0.95f;
    }
    EXPECT_FLOAT_EQ(ed.TitleDrop, expected);
    Player->Sex = 2;
    const auto bars = Images(Record_Draw(), ed.gembars);
    ASSERT_EQ(bars.size(), 4u);
    for (const auto* b : bars) EXPECT_EQ(b->frame, 0);
    EXPECT_EQ(bars[0]->y, 193);
}

TEST_F(CharEditorDraw, PointsLeftAreRedWhenSpentAndAnOverdraftFades) {
    Open_Rolled();
    TCharEd& ed = *CharEd;
    Sys.PulseAlpha = 0.5f;
    Player->Available_Attribute_Points = 0;
    Player->Available_Skill_Points = 5;
    Calls calls = Record_Draw();
    auto attr = Texts(calls, "0");
    ASSERT_FALSE(attr.empty());
    EXPECT_EQ(attr[0]->x, 840 - Width(ed.Title_Font, "0") / 2);
    EXPECT_EQ(attr[0]->y, 416);
    EXPECT_EQ(Rgb(*attr[0]), (std::vector<int>{255, 50, 50}));
    auto skill = Texts(calls, "5");
    ASSERT_FALSE(skill.empty());
    EXPECT_EQ(skill[0]->x, 380 - Width(ed.Title_Font, "5") / 2);
    EXPECT_EQ(skill[0]->y, 367);
    EXPECT_EQ(Rgb(*skill[0]), (std::vector<int>{197, 207, 252}));
    EXPECT_EQ(skill[0]->state.alpha, 1.0f);

    Player->Available_Skill_Points = -2;
    calls = Record_Draw();
    skill = Texts(calls, "-2");
    ASSERT_EQ(skill.size(), 1u);
    EXPECT_EQ(Rgb(*skill[0]), (std::vector<int>{255, 50, 50}));
    EXPECT_EQ(skill[0]->state.alpha, 0.5f);
    // The thumbs at 0.4 whatever came before, from the track's top while at the head.
    const auto thumbs = Of_Kind(calls, Kind::Rect);
    ASSERT_GE(thumbs.size(), 2u);
    EXPECT_EQ((std::vector<float>{thumbs[0]->x, thumbs[0]->y, thumbs[0]->w, thumbs[0]->state.alpha}),
              (std::vector<float>{327, 378, 12, 0.4f}));
    EXPECT_EQ((std::vector<float>{thumbs[1]->x, thumbs[1]->h}), (std::vector<float>{601, 124}));
}

TEST_F(CharEditorDraw, AttributesShowBonusesAndTheHoveredRowWhite) {
    Open_Rolled();
    TCharEd& ed = *CharEd;
    Set_Attributes();
    ed.TMP_STR = 10;
    ed.STR_GEN_BONUS = 1;
    ed.TMP_WIS = 30;
    ed.WIS_ORIG_BONUS = 3;
    ed.portrait = ed.attr_hl;  // any picture
    for (const int32_t focus : {28, 22}) {
        SCOPED_TRACE(focus);
        ed.ceFocus = focus;
        const Calls calls = Record_Draw();
        const auto strength = Texts(calls, "11");
        ASSERT_EQ(strength.size(), 1u);
        EXPECT_EQ(strength[0]->x, 849 - Width(ed.Big_Font, "11") / 2);
        EXPECT_EQ(strength[0]->y, 184);
        EXPECT_EQ(Rgb(*strength[0]), (std::vector<int>{100, 255, 120}));
        const auto wisdom = Texts(calls, "33");
        ASSERT_EQ(wisdom.size(), 1u);
        EXPECT_EQ(wisdom[0]->y, 314);
        EXPECT_EQ(Rgb(*wisdom[0]), focus == 28 ? kWhite : (std::vector<int>{100, 255, 120}));
        // The portrait (the same picture here) and, only for the hovered row, the highlight.
        const auto pictures = Images(calls, ed.attr_hl);
        ASSERT_EQ(pictures.size(), focus == 28 ? 2u : 1u);
        EXPECT_EQ((std::vector<float>{pictures[0]->x, pictures[0]->y}), (std::vector<float>{582, 194}));
        if (focus == 28) {
            EXPECT_EQ((std::vector<float>{pictures[1]->x, pictures[1]->y}), (std::vector<float>{670, 312}));
        }
    }
}

TEST_F(CharEditorDraw, NameQuillAndTitlesOfANewCharacterAndOfALevelUp) {
    Open_Rolled();
    Player->Name = "Mira";
    Player->Sex = 1;
    Player->Axiom = 1;
    Player->Class = 1;
    CharEd->TITLE_SKILL = 25;
    const std::string title = Class_Title(*Player);
    ASSERT_FALSE(title.empty());
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        if (mode == 0) {
            Open_Level_Up();
            CharEd->TITLE_SKILL = 25;
        }
        TCharEd& ed = *CharEd;
        const std::string& name = Player->Name;
        const std::string& klass = Class_Title(*Player);
        // The quill shows for 4 ticks of the 10 Hz timer out of 8, after the name.
        for (int step = 0; step < 2; ++step) {
            const bool shown = mode == 1 && Sys._10hz->Ticks() % 8 < 4;
            const Calls calls = Record_Draw();
            const auto quill = Images(calls, ed.Cursor);
            ASSERT_EQ(quill.size(), shown ? 1u : 0u);
            if (shown) {
                EXPECT_EQ((std::vector<float>{quill[0]->x, quill[0]->y}),
                          (std::vector<float>{float(207 + Width(ed.Big_Font, name)), 66}));
            }
            const auto names = Texts(calls, name);
            ASSERT_EQ(names.size(), 1u);
            EXPECT_EQ((std::vector<float>{names[0]->x, names[0]->y}), (std::vector<float>{207, 104}));
            EXPECT_EQ(Rgb(*names[0]), mode ? kWhite : kGrey);
            // Title and title-granted skill: a shadow a pixel right and down, then the text once.
            for (const auto& [text, x] : {std::pair{klass, 182.0f}, std::pair{std::string("Swords"), 385.0f}}) {
                const auto copies = Texts(calls, text);
                ASSERT_EQ(copies.size(), 2u) << text;
                EXPECT_EQ((std::vector<float>{copies[0]->x, copies[0]->y}), (std::vector<float>{x + 1, 301}));
                EXPECT_EQ(Rgb(*copies[0]), kShadow);
                EXPECT_EQ((std::vector<float>{copies[1]->x, copies[1]->y}), (std::vector<float>{x, 300}));
                EXPECT_EQ(Rgb(*copies[1]), mode ? kWhite : kGrey);
                EXPECT_EQ(copies[1]->state.font, ed.Window_Font);
            }
            plat::Delay(400);
        }
    }
}

TEST_F(CharEditorDraw, TheHoverBarMarksOneRowAndStaysInsideTheLists) {
    Open_Rolled();
    TCharEd& ed = *CharEd;
    for (int s : {3, 9, 20}) ed.Known_Skill[size_t(s)] = 1;
    Frame();
    struct Case {
        int x, y;
        float bar_x, bar_y;  // bar_x 0: no bar
    };
    const Case cases[] = {
        {160, 365, 0, 0}, {160, 366, 150, 365}, {160, 379, 150, 365}, {160, 380, 150, 380}, {160, 514, 150, 500},
        {160, 515, 0, 0}, {150, 400, 0, 0},     {151, 400, 150, 395}, {321, 400, 150, 395}, {322, 400, 0, 0},
        {400, 400, 0, 0}, {424, 366, 0, 0},     {425, 366, 424, 365}, {595, 395, 424, 395}, {596, 395, 0, 0},
        {500, 410, 0, 0},  // the fourth known row holds no skill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        plat::FeedMouseMove(c.x, c.y);
        Frame();
        const auto bars = Of_Kind(Record_Draw(), Kind::Rect);
        ASSERT_EQ(bars.size(), c.bar_x ? 3u : 2u);  // the two thumbs come first
        if (!c.bar_x) continue;
        EXPECT_EQ((std::vector<float>{bars[2]->x, bars[2]->y, bars[2]->w, bars[2]->h}),
                  (std::vector<float>{c.bar_x, c.bar_y, 172, 15}));
        EXPECT_EQ(Rgb(*bars[2]), (std::vector<int>{0, 50, 160}));
    }
    // Scroll positions out of their range select and show nothing outside skills 1 to 26.
    ed.Avail_Skills_Hnd = 20;
    ed.Known_Skills_Hnd = 40;
    plat::FeedMouseMove(160, 510);
    Frame();
    Calls calls = Record_Draw();
    EXPECT_EQ(Of_Kind(calls, Kind::Rect).size(), 2u);
    EXPECT_TRUE(Images(calls, ed.chicklet).empty());
    ed.Known_Skills_Hnd = -30;
    plat::FeedMouseMove(500, 400);
    Frame();
    calls = Record_Draw();
    EXPECT_EQ(Of_Kind(calls, Kind::Rect).size(), 2u);
}

TEST_F(CharEditorDraw, TheListsShowTheirRowsAndCentreTheValues) {
    Open_Rolled();
    TCharEd& ed = *CharEd;
    Set_Attributes();
    ed.Known_Skill[4] = 7;
    ed.Known_Skill[12] = 12;
    ed.Known_Skill[26] = 1;
    ed.Avail_Skills_Hnd = 16;
    Frame();
    const Calls calls = Record_Draw();
    // The available list at its end: skills 17 to 26, in their list form.
    for (int i = 1; i <= 10; ++i) {
        const auto row = Texts(calls, Skill_TechName[size_t(16 + i)]);
        ASSERT_FALSE(row.empty()) << i;
        EXPECT_EQ((std::vector<float>{row[0]->x, row[0]->y}), (std::vector<float>{160, float(348 + 15 * i)}));
    }
    EXPECT_TRUE(Texts(calls, Skill_TechName[16]).empty());
    // Three known rows: badge, the value over its shadow centred on 433, the name.
    const auto badges = Images(calls, ed.chicklet);
    ASSERT_EQ(badges.size(), 3u);
    EXPECT_EQ((std::vector<float>{badges[2]->x, badges[2]->y}), (std::vector<float>{424, 395}));
    for (const auto& [value, j] : {std::pair{std::string("7"), 1}, std::pair{std::string("12"), 2}}) {
        const auto v = Texts(calls, value);
        ASSERT_EQ(v.size(), 2u) << value;
        const float w = float(Width(ed.Stats_Font, value) / 2);
        EXPECT_EQ((std::vector<float>{v[0]->x, v[0]->y}), (std::vector<float>{434 - w, float(349 + 15 * j)}));
        EXPECT_EQ(Rgb(*v[0]), kShadow);
        EXPECT_EQ((std::vector<float>{v[1]->x, v[1]->y}), (std::vector<float>{433 - w, float(349 + 15 * j)}));
        EXPECT_EQ(Rgb(*v[1]), kWhite);
    }
    const auto known = Texts(calls, Skill_TechName[12]);
    ASSERT_EQ(known.size(), 1u);
    EXPECT_EQ((std::vector<float>{known[0]->x, known[0]->y}), (std::vector<float>{446, 378}));
}

TEST_F(CharEditorDraw, TheNewSkillEffectWaitsForItsRowAndFiresOnce) {
    Open_Rolled();
    TCharEd& ed = *CharEd;
    for (int s = 1; s <= 12; ++s) ed.Known_Skill[size_t(s)] = 1;
    std::vector<std::vector<int32_t>> effects;
    Set_Screen_FX_Recorder([&effects](int32_t kind, int32_t x, int32_t y, int32_t value) {
        effects.push_back({kind, x, y, value});
    });
    ed.NewSkillFX = 2;
    ed.Known_Skills_Hnd = 2;  // skill 2's row is scrolled out of view
    Frame();
    Frame();
    EXPECT_EQ(ed.NewSkillFX, 2);
    EXPECT_TRUE(effects.empty());
    // In view on the second row: one star on its badge, and no more on the next frames.
    ed.Known_Skills_Hnd = 0;
    Frame();
    Frame();
    EXPECT_EQ(ed.NewSkillFX, 0);
    EXPECT_EQ(effects, (std::vector<std::vector<int32_t>>{{6, 434, 387, 0}}));
    Set_Screen_FX_Recorder(nullptr);
    // A skill sold back before its row was shown keeps its number pending.
    ed.Known_Skill[5] = 0;
    Frame();  // the update takes it out of the known list
    ed.NewSkillFX = 5;
    Frame();
    Frame();
    EXPECT_EQ(ed.NewSkillFX, 5);
}

TEST_F(CharEditorDraw, HelpFollowsTheFocusAndOutlinesMarkThreeElements) {
    Open_Rolled();
    TCharEd& ed = *CharEd;
    ed.TextBlock.assign(70, "");
    for (int n = 1; n <= 70; ++n) ed.TextBlock[size_t(n - 1)] = "help" + std::to_string(n);
    struct Case {
        int32_t focus;
        bool help;
        std::vector<float> corners;  // empty: no outline
    };
    const Case cases[] = {
        {0, false, {}},
        {22, true, {582, 194, 646, 258}},
        {31, true, {578, 275, 651, 298}},
        {39, true, {666, 476, 911, 531}},
        {33, true, {}},
        {66, true, {}},
        {67, false, {}},
        {70, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        ed.ceFocus = c.focus;
        const Calls calls = Record_Draw();
        const auto help = Texts(calls, "help" + std::to_string(c.focus));
        ASSERT_EQ(help.size(), c.help ? 1u : 0u);
        if (c.help) {
            EXPECT_EQ((std::vector<float>{help[0]->x, help[0]->y}), (std::vector<float>{147, 549}));
        }
        const auto lines = Of_Kind(calls, Kind::Line);
        ASSERT_EQ(lines.size(), c.corners.empty() ? 0u : 4u);
        // The top layer is the last picture, under the outline.
        size_t top = 0;
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == Kind::Image) top = i;
        EXPECT_EQ(calls[top].image, ed.char_ed_top);
        EXPECT_EQ((std::vector<float>{calls[top].x, calls[top].y}), (std::vector<float>{147, 178}));
        if (c.corners.empty()) continue;
        EXPECT_GT(lines[0] - &calls[0], std::ptrdiff_t(top));
        float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
        for (const auto* l : lines) {
            EXPECT_EQ(Rgb(*l), (std::vector<int>{100, 255, 100}));
            EXPECT_TRUE(l->last_pixel);
            x1 = std::min({x1, l->x, l->w});
            y1 = std::min({y1, l->y, l->h});
            x2 = std::max({x2, l->x, l->w});
            y2 = std::max({y2, l->y, l->h});
        }
        EXPECT_EQ((std::vector<float>{x1, y1, x2, y2}), c.corners);
    }
}

TEST(CharEditorHelp, RowWidthTagsInWordsBreaksAndUnclosedTagsAtTheirEdges) {
    // Ten pixels a character but for "|" (7) and "!" (8): 72 characters and a "|" measure 727.
    const auto width = [](const std::string& text) {
        int32_t w = 0;
        for (char c : text) w += c == '|' ? 7 : c == '!' ? 8 : 10;
        return w;
    };
    auto words = Layout_Help_Line(std::string(71, 'a') + " |", 0, 0, width);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].Y, 0);  // exactly 727: it stays
    words = Layout_Help_Line(std::string(71, 'a') + " !", 0, 0, width);
    EXPECT_EQ(words[1].Y, 17);  // 728: the next row
    EXPECT_EQ(words[1].X, 0);

    // A tag inside a word: two pieces, the second in red right after the first; if it does not
    // fit, it alone moves down.
    words = Layout_Help_Line("Str<red>ength", 147, 549, width);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].Text, "Str");
    EXPECT_EQ(words[0].G, 255);
    EXPECT_EQ(words[1].Text, "ength");
    EXPECT_EQ((std::vector<int32_t>{words[1].X, words[1].G}), (std::vector<int32_t>{177, 100}));
    words = Layout_Help_Line(std::string(68, 'a') + " Str<red>ength", 0, 0, width);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ((std::vector<int32_t>{words[1].X, words[1].Y}), (std::vector<int32_t>{690, 0}));
    EXPECT_EQ((std::vector<int32_t>{words[2].X, words[2].Y}), (std::vector<int32_t>{0, 17}));

    // Tags leave the spacing as it is without them.
    const auto plain = Layout_Help_Line("Raise Strength now", 0, 0, width);
    const auto tagged = Layout_Help_Line("Raise <red>Strength</> now", 0, 0, width);
    ASSERT_EQ(tagged.size(), 4u);
    EXPECT_EQ(tagged[2].Text, " ");
    EXPECT_EQ(tagged[2].X, plain[1].X + 80);
    EXPECT_EQ(tagged[3].X, plain[2].X);

    // Two "<cr>" move four rows down; a space after one indents the paragraph.
    words = Layout_Help_Line("One.<cr><cr> Two", 0, 0, width);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ((std::vector<int32_t>{words[1].X, words[1].Y}), (std::vector<int32_t>{0, 68}));
    EXPECT_EQ((std::vector<int32_t>{words[2].X, words[2].Y}), (std::vector<int32_t>{10, 68}));

    // An unclosed "<" hides the rest; the word before it still shows. Unknown tags, another
    // letter case or a blank inside change nothing.
    words = Layout_Help_Line("shown<red hidden words", 0, 0, width);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Text, "shown");
    words = Layout_Help_Line("a<RED>b< red>c<pn>d", 0, 0, width);
    ASSERT_EQ(words.size(), 4u);
    for (const auto& w : words) EXPECT_EQ((std::vector<int32_t>{w.R, w.G, w.B}), (std::vector<int32_t>{255, 255, 255}));
    EXPECT_EQ(words[3].X, 30);
}

}  // namespace
