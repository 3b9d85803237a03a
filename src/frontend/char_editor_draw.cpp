#include "creatures/experience.h"
#include "frontend/char_editor.h"

#include "frontend/char_editor_internal.h"

#include <cstdio>
#include <string>

#include "core/config_file.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "frontend/front_music.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/draw.h"
#include "render/game_images.h"
#include "resources/tw_framework.h"
#include "save/player_file.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "ui/window_drawing.h"

using namespace chared;

// ---- Draw
// --------------------------------------------------------------------------------

int32_t TCharEd::Draw() {
    // Start untinted, since the previous frame may have left any colour in force.
    plat::SetColor(255, 255, 255);
    if (slideoff == 0) {
        plat::DrawImage(char_ed, 0, 0);
    } else {
        plat::DrawImage(char_ed, float(ceX - CHARED_ORIGIN_X), 0);
        plat::DrawImage(rules_standin, float(ceX - CHARED_ORIGIN_X - SLIDE_FULL), 0);
    }
    Draw_Top();
    // Rebuilt every Draw so they follow the slide, e.g. ceX 112 gives columns 125, 230, 337 and
    // 441. The choice star bursts read these values, so they use the last drawn frame's positions.
    Col_0 = ceX + 13;
    Col_1 = ceX + 118;
    Col_2 = ceX + 225;
    Col_3 = ceX + 329;
    scrollx_1 = ceX + 215;
    scrolly_1 = ceY + 281;
    scrollx_2 = ceX + 489;
    scrolly_2 = ceY + 419;
    Draw_Choices();
    Draw_Points();
    Draw_Portrait_Attributes();
    Draw_Name_Titles();
    Draw_Skill_Lists();
    Draw_Help();
    // Reset, because the steps above leave their own colours; the top layer covers everything but
    // the focus outline.
    plat::SetColor(255, 255, 255);
    plat::DrawImage(char_ed_top, float(ceX + TOP_LAYER_X), float(ceY + TOP_LAYER_Y));
    Draw_Outline();
    return 0;
}

void TCharEd::Draw_Top() {
    // A new character shows the three help layers at their fade alphas: HelpMsg frame 1 on the
    // lower line, frame 0 on the upper. Alpha goes back to 1 so nothing later is faded.
    if (NewCharacter != 0) {
        plat::SetAlpha(helpfade1);
        plat::DrawImage(HelpMsg, HELP_MSG_X, HELP_MSG_LOWER_Y, 1);
        plat::SetAlpha(helpfade2);
        plat::DrawImage(HelpMsg, HELP_MSG_X, HELP_MSG_UPPER_Y, 0);
        plat::SetAlpha(helpfade3);
        plat::DrawImage(HelpOverlay, 0, 0);
        plat::SetAlpha(1.0f);
        return;
    }
    // Without a Player the heading reads "Level 0 - ".
    const std::string text =
        "Level " + std::to_string(Player ? Player->Current_Level : 0) + " - " + (Player ? Level_Title(*Player) : "");
    plat::SetImageFont(Title_Font);
    // Centred on x 512, TitleDrop pixels above its resting line.
    plat::DrawText(text, float(512 - plat::TextWidth(text) / 2), LEVEL_HEADING_Y - TitleDrop);
    // Each Draw multiplies the drop by TITLE_DROP_FACTOR, so the heading eases down;
    // multiplication alone never makes it exactly 0.
    if (TitleDrop > 0.0f) TitleDrop *= TITLE_DROP_FACTOR;
}

void TCharEd::Draw_Choices() {
    const int32_t cols[4] = {Col_0, Col_1, Col_2, Col_3};
    const int32_t rows[5] = {Row_0, Row_1, Row_2, Row_3, Row_4};
    // Focus 1 and 2 are the sex buttons in column 0; 3 to 17 run five to a column. E.g. focus 9: c
    // = 6/5+1 = 2, r = 6%5 = 1, the axiom column's second button. Frame 0 is the pointer
    // highlight.
    if (ceFocus >= 1 && ceFocus <= 17) {
        const int32_t c = ceFocus <= 2 ? 0 : (ceFocus - 3) / 5 + 1;
        const int32_t r = ceFocus <= 2 ? ceFocus - 1 : (ceFocus - 3) % 5;
        plat::DrawImage(gembars, float(cols[c]), float(rows[r]), 0);
    }
    if (!Player) return;
    const int32_t values[4] = {Player->Sex, Player->Origin, Player->Axiom, Player->Class};
    // Each column marks its chosen value: frame c+1 for a new character, the highlight frame 0 in
    // a level-up. A value outside 1 to 2 (sex) or 1 to 5, such as 0 before any choice, draws no
    // mark.
    for (int32_t c = 0; c < 4; ++c) {
        const int32_t last = c == 0 ? 2 : 5;
        if (values[c] < 1 || values[c] > last) continue;
        plat::DrawImage(gembars, float(cols[c]), float(rows[values[c] - 1]), NewCharacter != 0 ? c + 1 : 0);
    }
}

namespace {

void Set_Color(const int32_t (&rgb)[3]) {
    plat::SetColor(rgb[0], rgb[1], rgb[2]);
}

// A count of points left: red below 1, else the colour pulsing with Sys.PulseAlpha.
void Set_Points_Color(int32_t points) {
    if (points < 1) {
        Set_Color(POINTS_SPENT_RGB);
        return;
    }
    // Each channel is PULSE_FROM + PULSE_SPAN × PulseAlpha, truncated to an integer.
    const float p = Sys.PulseAlpha;
    plat::SetColor(int32_t(PULSE_FROM[0] + PULSE_SPAN[0] * p), int32_t(PULSE_FROM[1] + PULSE_SPAN[1] * p),
                   int32_t(PULSE_FROM[2] + PULSE_SPAN[2] * p));
}

}  // namespace

// The points left to spend and the two scroll thumbs. The attribute points
// take the alpha in force (a level-up's fade); an overdrawn skill count pulses.
void TCharEd::Draw_Points() {
    plat::SetImageFont(Title_Font);
    if (Player) {
        const TEntity& hero = *Player;
        Set_Points_Color(hero.Available_Attribute_Points);
        plat::DrawTextCentred(std::to_string(hero.Available_Attribute_Points), ceX + ATTRIBUTE_POINTS_X,
                              ceY + ATTRIBUTE_POINTS_Y);
        Set_Points_Color(hero.Available_Skill_Points);
        // This alpha stays in force until the scroll thumbs set their own just below.
        if (hero.Available_Skill_Points < 0) plat::SetAlpha(Sys.PulseAlpha);
        plat::DrawTextCentred(std::to_string(hero.Available_Skill_Points), ceX + SKILL_POINTS_X, ceY + SKILL_POINTS_Y);
    }
    plat::SetImageFont(Big_Font);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(SCROLL_THUMB_ALPHA);
    // The thumbs' tops and heights come from Update; their x positions were set in Draw this
    // frame.
    plat::DrawRect(float(scrollx_1), aSkill_Scroll_Y, SCROLL_THUMB_W, aSkill_Scroll_H);
    plat::DrawRect(float(scrollx_2), kSkill_Scroll_Y, SCROLL_THUMB_W, kSkill_Scroll_H);
    plat::SetAlpha(1.0f);
}

// The portrait and the eight attribute values (working value and both
// bonuses), the row under the pointer white with its highlight.
void TCharEd::Draw_Portrait_Attributes() {
    if (portrait) {
        plat::SetColor(255, 255, 255);
        plat::DrawImage(portrait, float(ceX + PORTRAIT_X), float(ceY + PORTRAIT_Y));
    }
    // Shown value = working value + gender bonus + origin bonus, e.g. strength 10 for a man (+1)
    // with an origin bonus of 2 shows 13.
    const int32_t shown[8] = {TMP_STR + STR_GEN_BONUS + STR_ORIG_BONUS, TMP_DEX + DEX_GEN_BONUS + DEX_ORIG_BONUS,
                              TMP_END + END_GEN_BONUS + END_ORIG_BONUS, TMP_SPD + SPD_GEN_BONUS + SPD_ORIG_BONUS,
                              TMP_INT + INT_GEN_BONUS + INT_ORIG_BONUS, TMP_WIS + WIS_GEN_BONUS + WIS_ORIG_BONUS,
                              TMP_PER + PER_GEN_BONUS + PER_ORIG_BONUS, TMP_CON + CON_GEN_BONUS + CON_ORIG_BONUS};
    const int32_t rows[8] = {aR_0, aR_1, aR_2, aR_3, aR_4, aR_5, aR_6, aR_7};
    int32_t hovered = -1;
    // Focus 23 to 30 picks row 0 to 7. The highlight goes on after the loop so it lies over the
    // values; -1 means no row is hovered.
    for (int32_t k = 0; k < 8; ++k) {
        if (ceFocus == CEFOCUS_ATTRIBUTE + k) {
            plat::SetColor(255, 255, 255);
            hovered = rows[k];
        } else {
            Set_Color(ATTRIBUTE_GREEN);
        }
        plat::DrawTextCentred(std::to_string(shown[k]), ceX + ATTRIBUTE_VALUE_X, rows[k]);
    }
    if (hovered >= 0) {
        plat::SetColor(255, 255, 255);
        plat::DrawImage(attr_hl, float(ceX + ATTRIBUTE_HL_X), float(hovered - ATTRIBUTE_HL_RISE));
    }
}

// The name (with the blinking quill after it while a new character is made),
// the class title over its shadow and the title-granted skill's shadow; its
// top copy belongs to the skill lists' stage.
void TCharEd::Draw_Name_Titles() {
    // No hero: no name, title or skill shadow.
    if (!Player) return;
    const TEntity& hero = *Player;
    if (NewCharacter != 0) {
        plat::SetColor(255, 255, 255);
        // The quill blinks on the 10 Hz tick count; without that timer the count reads as 0.
        const int32_t ticks = Sys._10hz ? Sys._10hz->Ticks() : 0;
        if (ticks % QUILL_CYCLE < QUILL_SHOWN)
            plat::DrawImage(Cursor, float(ceX + NAME_X + plat::TextWidth(hero.Name)), float(ceY + QUILL_Y));
    } else {
        plat::SetColor(LEVEL_UP_GREY, LEVEL_UP_GREY, LEVEL_UP_GREY);
    }
    // The name uses Big_Font, the font Draw_Points leaves in force, so moving that step changes
    // the name's font.
    plat::DrawText(hero.Name, float(ceX + NAME_X), float(ceY + NAME_Y));
    plat::SetImageFont(Window_Font);
    plat::SetColor(SHADOW_GREY, SHADOW_GREY, SHADOW_GREY);
    // The grey shadow sits one pixel right and down; the title is then drawn over it.
    plat::DrawText(Class_Title(hero), float(ceX + CLASS_TITLE_X + 1), float(ceY + TITLE_LINE_Y + 1));
    Set_Title_Line_Color();
    plat::DrawText(Class_Title(hero), float(ceX + CLASS_TITLE_X), float(ceY + TITLE_LINE_Y));
    plat::SetColor(SHADOW_GREY, SHADOW_GREY, SHADOW_GREY);
    plat::DrawText(Skill_Name_Of(TITLE_SKILL), float(ceX + TITLE_SKILL_X + 1), float(ceY + TITLE_LINE_Y + 1));
}

void TCharEd::Set_Title_Line_Color() const {
    if (NewCharacter != 0)
        plat::SetColor(255, 255, 255);
    else
        plat::SetColor(LEVEL_UP_GREY, LEVEL_UP_GREY, LEVEL_UP_GREY);
}

void TCharEd::Draw_Help() {
    // The focus must be 1 to 66 and have a loaded line (index focus-1); an unreadable help file
    // leaves TextBlock empty and nothing is drawn.
    if (ceFocus < 1 || ceFocus > HELP_LINES || size_t(ceFocus) > TextBlock.size()) return;
    const std::string& line = TextBlock[size_t(ceFocus - 1)];
    if (line.empty()) return;
    plat::SetImageFont(Window_Font);
    plat::SetAlpha(1.0f);
    // Words are measured with plat::TextWidth in Window_Font, the font just set.
    for (const THelpWord& w : Layout_Help_Line(line, ceX + HELP_TEXT_X, ceY + HELP_TEXT_Y, plat::TextWidth)) {
        plat::SetColor(w.R, w.G, w.B);
        plat::DrawText(w.Text, float(w.X), float(w.Y));
    }
}

void TCharEd::Draw_Outline() {
    // Every entry matching the focus is drawn, so duplicate entries all draw.
    for (const TFocusOutline& o : FOCUS_OUTLINES) {
        if (o.Focus != ceFocus) continue;
        Set_Color(OUTLINE_RGB);
        const float x1 = float(ceX + o.X1), y1 = float(ceY + o.Y1);
        const float x2 = float(ceX + o.X2), y2 = float(ceY + o.Y2);
        Draw_Box_Edges(x1, y1, x2, y2);
    }
}

// ---- Help texts
// --------------------------------------------------------------------------

namespace {

struct THelpTag {
    const char* Tag;
    int32_t R, G, B;
};
constexpr THelpTag HELP_COLOURS[] = {
    {"<white>", 255, 255, 255}, {"<red>", 255, 100, 100},    {"<orange>", 255, 200, 10}, {"<green>", 10, 255, 80},
    {"<blue>", 140, 180, 255},  {"<violet>", 255, 180, 255}, {"</>", 255, 255, 255},
};
constexpr const char* HELP_BREAK = "<cr>";

}  // namespace

std::vector<THelpWord> Layout_Help_Line(const std::string& line, int32_t left, int32_t top,
                                        const std::function<int32_t(const std::string&)>& width) {
    std::vector<THelpWord> words;
    // Carries the current colour into each placed word; it starts white.
    THelpWord colour;
    std::string row_text, word, tag;
    int32_t row = 0;
    bool in_tag = false;
    bool word_done = false;
    // A word that would take the row past its width starts the next row. Even
    // an empty word (a blank inside a tag) ends a row already too wide.
    auto place = [&]() {
        THelpWord w = colour;
        w.Text = word;
        // E.g. row text 40 px wide and a 45 px word total 85, within 727, so the word goes at left
        // + 40 on the same row.
        if (width(row_text + word) > HELP_ROW_WIDTH) {
            ++row;
            row_text = word;
            w.X = left;
        } else {
            w.X = left + width(row_text);
            row_text += word;
        }
        w.Y = top + HELP_ROW_STEP * row;
        // An empty word is never stored, but it can still move the layout to the next row.
        if (!word.empty()) words.push_back(w);
        word.clear();
    };
    auto apply = [&]() {
        for (const THelpTag& t : HELP_COLOURS)
            if (tag == t.Tag) {
                colour.R = t.R;
                colour.G = t.G;
                colour.B = t.B;
            }
        // A break moves two rows down and empties the row text, so the next word starts at the
        // left edge.
        if (tag == HELP_BREAK) {
            row += 2;
            row_text.clear();
        }
        tag.clear();
    };
    for (char c : line) {
        if (c == '<') {
            in_tag = true;
            // A word pending when a tag opens is placed in the old colour before the tag takes
            // effect; a tag inside a word splits it.
            word_done = word_done || !word.empty();
        }
        (in_tag ? tag : word) += c;
        if (c == '>') in_tag = false;
        // The blank stays on the word's text, which is why row widths include it.
        if (c == ' ') word_done = true;
        if (!in_tag && !tag.empty()) apply();
        if (word_done) {
            place();
            word_done = false;
        }
    }
    // Places a last word that no blank ended.
    place();
    return words;
}
