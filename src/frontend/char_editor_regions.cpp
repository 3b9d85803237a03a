#include "frontend/char_editor.h"

#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "frontend/char_editor_internal.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

using namespace chared;

namespace {

// The refusal of a sixth level in one opening of the editor.
constexpr const char* MSG_RISE_LIMIT = "You cannot raise any Skill more than 5 points per character level.";
// The last scroll position of the available list: its ten rows then show skills 17 to 26.
constexpr int32_t AVAIL_LAST_OFFSET = SKILL_COUNT - SKILL_ROWS_SHOWN;

// The hover of a selected skill in one list: the wheel scrolls the list (down while the offset
// is below `last`), the focus becomes the skill's, and a press on a skill at its limit gets the
// notice. The selection was made before the wheel moved the list.
void Hover_Skill(TCharEd& ed, int32_t skill, int32_t& offset, int32_t last) {
    const int32_t wheel = Pointer ? Pointer->Wheel : 0;
    if (wheel == -1 && offset < last) ++offset;
    if (wheel == 1 && offset > 0) --offset;
    ed.ceFocus = CEFOCUS_SKILL + skill;
    const bool pressed = Pointer && Pointer->M1 == 1;
    if (pressed && Player && ed.Known_Skill[size_t(skill)] == Player->SKILL[size_t(skill)] + SKILL_RISE_LIMIT) {
        Play_Notice();
        // The box takes the press: no click step of this frame sees it.
        MSGBox(MSG_RISE_LIMIT, "OK", MSGBOX_ONE_BUTTON);
    }
}

}  // namespace

namespace chared {

int32_t Avail_List_Entry(int32_t position) {
    return position >= 1 && position <= SKILL_COUNT ? position : 0;
}

int32_t Known_List_Entry(const TCharEd& ed, int32_t position) {
    if (position < 1 || position > SKILL_COUNT || size_t(position) >= ed.kSkill_List.size()) return 0;
    const int32_t skill = ed.kSkill_List[size_t(position)];
    return skill >= 1 && skill <= SKILL_COUNT ? skill : 0;
}

TSkillRow Skill_Row_Under_Pointer(const TCharEd& ed, int32_t x, int32_t y) {
    TSkillRow hit;
    const int32_t top = ed.ceY + SKILL_ROWS_TOP;
    if (!(top < y && y < top + SKILL_ROW_H * SKILL_ROWS_SHOWN)) return hit;
    const int32_t row = (y - top) / SKILL_ROW_H;
    if (ed.ceX + AVAIL_LIST_LEFT < x && x < ed.ceX + AVAIL_LIST_RIGHT) {
        hit.List = SKILL_LIST_AVAILABLE;
        hit.Skill = Avail_List_Entry(ed.Avail_Skills_Hnd + row + 1);
        hit.Bar_X = ed.ceX + AVAIL_LIST_LEFT;
    } else if (ed.ceX + KNOWN_LIST_LEFT < x && x < ed.ceX + KNOWN_LIST_RIGHT) {
        hit.List = SKILL_LIST_KNOWN;
        hit.Skill = Known_List_Entry(ed, ed.Known_Skills_Hnd + row + 1);
        hit.Bar_X = ed.ceX + KNOWN_LIST_LEFT;
    } else {
        return hit;
    }
    hit.Row = row;
    hit.Bar_Y = top + SKILL_ROW_H * row;
    return hit;
}

}  // namespace chared

// The remaining hit tests (scroll arrows, portrait, counters, title line, dice,
// finish) and the skill-list hover.
void TCharEd::Region_Tests() {
    const int32_t x = Pointer ? Pointer->X : 0;
    const int32_t y = Pointer ? Pointer->Y : 0;
    Control_Tests(x, y);
    Skill_Rows_Test(x, y);
}

// The scroll arrows, the portrait and its custom button, the two counters, the
// title line, the dice and the finish control; all bounds excluded, a later
// match replacing an earlier one.
void TCharEd::Control_Tests(int32_t x, int32_t y) {
    auto in = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) { return x0 < x && x < x1 && y0 < y && y < y1; };
    const int32_t bars[2][3] = {{scrollx_1, CEFOCUS_ASKILL_UP, CEFOCUS_ASKILL_DOWN},
                                {scrollx_2, CEFOCUS_KSKILL_UP, CEFOCUS_KSKILL_DOWN}};
    for (const auto& bar : bars) {
        if (!(bar[0] - 1 < x && x < bar[0] + 13)) continue;
        if (scrolly_1 < y && y < scrolly_1 + 12) ceFocus = bar[1];
        if (scrolly_2 < y && y < scrolly_2 + 12) ceFocus = bar[2];
    }
    if (in(ceX + 465, ceX + 540, ceY + 190, ceY + 215)) ceFocus = CEFOCUS_CUSTOM_PORTRAIT;
    if (in(ceX + 469, ceX + 535, ceY + 110, ceY + 175))
        ceFocus = NewCharacter == 0 ? CEFOCUS_LEVEL_UP_PORTRAIT : CEFOCUS_PORTRAIT;
    if (in(ceX + 624, ceX + 746, ceY + 323, ceY + 373)) ceFocus = CEFOCUS_ATTRIBUTE_POINTS;
    if (in(ceX + 240, ceX + 304, ceY + 291, ceY + 362)) ceFocus = CEFOCUS_SKILL_POINTS;
    if (in(ceX + 15, ceX + 437, ceY + 214, ceY + 238)) ceFocus = CEFOCUS_TITLE_LINE;
    if (in(ceX + 579, ceX + 651, ceY + 20, ceY + 67)) {
        if (NewCharacter == 0) {
            ceFocus = CEFOCUS_LEVEL_UP_DICE;
        } else {
            // The dice glow lies over the frame the drawing made.
            ceFocus = CEFOCUS_DICE;
            plat::SetColor(255, 255, 255);
            plat::SetAlpha(1.0f);
            plat::SetBlend(plat::LIGHTBLEND);
            plat::DrawImage(glw_dice, float(ceX + 576), float(ceY + 2));
            plat::SetBlend(plat::ALPHABLEND);
        }
    }
    // The finish's band has no right edge.
    if (x > ceX + 554 && ceY + 392 < y && y < ceY + 447) ceFocus = CEFOCUS_FINISH;
}

// The skill rows of the two lists: the skill under the pointer in each, the
// wheel, its focus code and the notice of a skill at its limit.
void TCharEd::Skill_Rows_Test(int32_t x, int32_t y) {
    Selected_aSkill = 0;
    Selected_kSkill = 0;
    const TSkillRow hit = Skill_Row_Under_Pointer(*this, x, y);
    if (hit.List == SKILL_LIST_AVAILABLE) Selected_aSkill = hit.Skill;
    if (hit.List == SKILL_LIST_KNOWN) Selected_kSkill = hit.Skill;
    if (Selected_aSkill != 0) Hover_Skill(*this, Selected_aSkill, Avail_Skills_Hnd, AVAIL_LAST_OFFSET);
    if (Selected_kSkill != 0) Hover_Skill(*this, Selected_kSkill, Known_Skills_Hnd, kSkill_Sum - SKILL_ROWS_SHOWN);
}

// The dice button and the scroll arrows of a left press: each press moves a
// list one row, within the bounds the wheel obeys.
void TCharEd::Click_Dice_And_Arrows() {
    if (ceFocus == CEFOCUS_DICE) ReRoll = 1;
    if (ceFocus == CEFOCUS_ASKILL_UP && Avail_Skills_Hnd > 0) --Avail_Skills_Hnd;
    if (ceFocus == CEFOCUS_ASKILL_DOWN && Avail_Skills_Hnd < AVAIL_LAST_OFFSET) ++Avail_Skills_Hnd;
    if (ceFocus == CEFOCUS_KSKILL_UP && Known_Skills_Hnd > 0) --Known_Skills_Hnd;
    if (ceFocus == CEFOCUS_KSKILL_DOWN && Known_Skills_Hnd < kSkill_Sum - SKILL_ROWS_SHOWN) ++Known_Skills_Hnd;
}
