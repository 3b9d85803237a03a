// The final score screen: its set-up, and every frame the backdrop, the score table, the
// challenges, the difficulty, the play record, the final score and the hero's lines under the
// overlay, until Escape is held at the end of a frame.
#include "frontend/rank.h"

#include <memory>
#include <string>

#include "core/game_stats.h"
#include "core/program_state.h"
#include "core/system.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "ui/slideshow.h"

namespace {

// The three faces of the screen: the final score and hero line, the level line, all the rest.
constexpr int32_t BIG_FONT_PX = 24;
constexpr int32_t LEVEL_FONT_PX = 19;
constexpr int32_t TEXT_FONT_PX = 14;
constexpr const char* SCORE_FONT = "incbin::resources/unifont.ttf";
constexpr const char* SCORE_FONT_AGAIN = "Incbin::resources/unifont.ttf";

// The layout's origin; the table's rows and the challenge block are placed from it.
constexpr int32_t ORIGIN_X = 161;
constexpr int32_t ORIGIN_Y = 31;
constexpr int32_t LABEL_RIGHT = ORIGIN_X + 380;
constexpr int32_t VALUE_X = ORIGIN_X + 390;
constexpr int32_t TABLE_Y = ORIGIN_Y + 184;
constexpr int32_t TABLE_PITCH = 22;
constexpr int32_t SCORE_CENTRE_X = 512;
constexpr int32_t SCREEN_RIGHT = 1024;
constexpr int32_t HEADING_Y = ORIGIN_Y + 342;
constexpr int32_t CHALLENGE_CENTRE_X = ORIGIN_X + 360;
constexpr int32_t CHALLENGE_Y = ORIGIN_Y + 365;
constexpr int32_t CHALLENGE_PITCH = 23;
constexpr int32_t DIFFICULTY_Y = ORIGIN_Y + 448;
constexpr int32_t FINAL_SCORE_Y = ORIGIN_Y + 480;
constexpr int32_t ESC_HINT_Y = 555;
// The play record's two columns and their rows.
constexpr int32_t RECORD_LEFT_X = 435;
constexpr int32_t RECORD_RIGHT_X = 764;
constexpr int32_t RECORD_Y = 613;
constexpr int32_t RECORD_PITCH = 24;
constexpr size_t RECORD_ROWS = PLAY_RECORD_TEXTS / 2;
// The hero's lines: centred a little right of the screen's centre, the dark copies further.
constexpr int32_t SCORE_HERO_X = 520, SCORE_HERO_Y = 92, SCORE_HERO_SHADOW_X = 522, SCORE_HERO_SHADOW_Y = 94;
constexpr int32_t SCORE_LEVEL_X = 521, SCORE_LEVEL_Y = 120, SCORE_LEVEL_SHADOW_X = 522, SCORE_LEVEL_SHADOW_Y = 122;

const std::array<const char*, SCORE_COMPONENTS> ROW_LABEL = {
    "Experience Score:",          "Loot Score:",         "Completed Quests Score:", "Superior Skills Bonus:",
    "Superior Attributes Bonus:", "Known Spells Bonus:", "Secrets Found Bonus:"};
constexpr const char* CHALLENGE_HEADING = "= CHALLENGES COMPLETED = ";

struct TRankScreen {
    TFinalScore score;
    std::shared_ptr<plat::Font> big, level, text;
    std::shared_ptr<plat::Image> backdrop, overlay;
    std::string esc_hint;
};

void Text(const std::string& text, int32_t x, int32_t y) {
    plat::DrawText(text, float(x), float(y));
}
void Shadow() {
    plat::SetColor(5, 5, 5);
}
void White() {
    plat::SetColor(255, 255, 255);
}

// The table, the heading and the difficulty line, dropped by `drop` pixels.
void Table_Pass(const TFinalScore& s, int32_t drop) {
    for (size_t row = 0; row < SCORE_COMPONENTS; ++row) {
        const std::string label = ROW_LABEL[row];
        Text(label, LABEL_RIGHT - plat::TextWidth(label), TABLE_Y + TABLE_PITCH * int32_t(row) + drop);
    }
    for (size_t row = 0; row < SCORE_COMPONENTS; ++row)
        Text(std::to_string(s.Component[row]), VALUE_X, TABLE_Y + TABLE_PITCH * int32_t(row) + drop);
    plat::DrawTextCentred(CHALLENGE_HEADING, SCORE_CENTRE_X, HEADING_Y + drop);
    plat::DrawTextCentred("DIFFICULTY MODIFIER: " + std::to_string(s.Difficulty) + "%", SCORE_CENTRE_X,
                          DIFFICULTY_Y + drop);
}

void Draw_Table_And_Challenges(const TRankScreen& r) {
    plat::Cls();
    White();
    plat::DrawImage(r.backdrop, 0, 0);
    plat::SetImageFont(r.text);
    Shadow();
    Table_Pass(r.score, 2);
    Table_Pass(r.score, 1);
    White();
    Table_Pass(r.score, 0);
    const auto lines = Score_Challenge_Lines(Sys.Challenges);
    for (size_t k = 0; k < SCORE_CHALLENGE_LINES_DRAWN; ++k) {
        if (lines[k].empty()) continue;
        const int32_t y = CHALLENGE_Y + CHALLENGE_PITCH * int32_t(k);
        Shadow();
        plat::DrawTextCentred(lines[k], CHALLENGE_CENTRE_X, y + 2);
        plat::DrawTextCentred(lines[k], CHALLENGE_CENTRE_X, y + 1);
        White();
        plat::DrawTextCentred(lines[k], CHALLENGE_CENTRE_X, y);
    }
}

void Draw_Record_And_Hero(const TRankScreen& r) {
    Text(VersionString, SCREEN_RIGHT - plat::TextWidth(VersionString), 0);
    plat::SetColor(255, 200, 60);
    plat::DrawTextCentred(r.esc_hint, SCORE_CENTRE_X, ESC_HINT_Y);
    White();
    const auto record = Play_Record_Texts(Play_Seconds(), r.score.Secrets);
    for (size_t k = 0; k < PLAY_RECORD_TEXTS; ++k)
        Text(record[k], k < RECORD_ROWS ? RECORD_LEFT_X : RECORD_RIGHT_X,
             RECORD_Y + RECORD_PITCH * int32_t(k % RECORD_ROWS));
    plat::SetImageFont(r.big);
    plat::DrawTextCentred("FINAL SCORE: " + std::to_string(r.score.Final), SCORE_CENTRE_X, FINAL_SCORE_Y);
    Shadow();
    plat::DrawTextCentred(r.score.Hero_Line, SCORE_HERO_SHADOW_X, SCORE_HERO_SHADOW_Y);
    plat::SetImageFont(r.level);
    plat::DrawTextCentred(r.score.Level_Line, SCORE_LEVEL_SHADOW_X, SCORE_LEVEL_SHADOW_Y);
    plat::SetColor(200, 200, 255);
    plat::SetImageFont(r.big);
    plat::DrawTextCentred(r.score.Hero_Line, SCORE_HERO_X, SCORE_HERO_Y);
    plat::SetImageFont(r.level);
    plat::DrawTextCentred(r.score.Level_Line, SCORE_LEVEL_X, SCORE_LEVEL_Y);
}

}  // namespace

int32_t Rank() {
    TRankScreen r;
    r.score = Final_Score();
    r.big = plat::LoadFont(SCORE_FONT, BIG_FONT_PX, true);
    r.level = plat::LoadFont(SCORE_FONT_AGAIN, LEVEL_FONT_PX, true);
    r.text = plat::LoadFont(SCORE_FONT_AGAIN, TEXT_FONT_PX, true);
    r.backdrop = Slide_Picture("final_score.png", "final score screen");
    r.overlay = Slide_Picture("tw_certified.png", "final score screen");
    FlushAll();
    r.esc_hint = Score_Esc_Hint(Sys.Key_ScreenCap);
    if (!Pointer) TPointer::Create();
    Pointer->Style = 0;
    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::ALPHABLEND);
    for (;;) {
        Draw_Table_And_Challenges(r);
        Draw_Record_And_Hero(r);
        Pointer->UpdatePointer();
        // The overlay takes the hero lines' tint.
        plat::DrawImage(r.overlay, 0, 0);
        Sys.Xflip();
        if (plat::KeyDown(plat::KEY_ESCAPE)) return 0;
    }
}
