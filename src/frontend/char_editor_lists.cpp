// The character editor's two skill lists as drawn: the title-granted skill's
// name, the bar behind the row under the pointer, the available skills, and
// the known skills with their values and the effect on a skill just learned.
#include "frontend/char_editor.h"

#include "frontend/char_editor_internal.h"

#include <string>

#include "core/skill_names.h"
#include "platform/draw.h"
#include "ui/pointer.h"
#include "world/screen_effects.h"

using namespace chared;

// Drawn after the title line and before the help text, in both modes.
void TCharEd::Draw_Skill_Lists() {
    plat::SetImageFont(Window_Font);
    Set_Title_Line_Color();
    plat::DrawText(Skill_Name_Of(TITLE_SKILL), float(ceX + TITLE_SKILL_X), float(ceY + TITLE_LINE_Y));

    plat::SetColor(HOVER_BAR_RGB[0], HOVER_BAR_RGB[1], HOVER_BAR_RGB[2]);
    const TSkillRow hover = Skill_Row_Under_Pointer(*this, Pointer ? Pointer->X : 0, Pointer ? Pointer->Y : 0);
    if (hover.Skill != 0)
        plat::DrawRect(float(hover.Bar_X), float(hover.Bar_Y), float(SKILL_BAR_W), float(SKILL_ROW_H));
    Draw_Available_Skills();
    Draw_Known_Skills();
}

void TCharEd::Draw_Available_Skills() {
    plat::SetColor(255, 255, 255);
    plat::SetImageFont(Stats_Font);
    for (int32_t i = 1; i <= SKILL_ROWS_SHOWN; ++i)
        plat::DrawText(Skill_TechName_Of(Avail_Skills_Hnd + i), float(ceX + AVAIL_NAME_X),
                       float(ceY + SKILL_TEXT_TOP + SKILL_ROW_H * i));
}

// Rows stop after the last known skill. The first frame that shows the row of
// a skill just learned sets off its effect once.
void TCharEd::Draw_Known_Skills() {
    for (int32_t j = 1; j <= SKILL_ROWS_SHOWN; ++j) {
        const int32_t entry = Known_Skills_Hnd + j;
        if (entry > kSkill_Sum) break;
        if (entry < 1 || entry > SKILL_COUNT) continue;
        const int32_t skill = kSkill_List[size_t(entry)];
        const int32_t row_y = ceY + SKILL_ROW_H * j;
        if (NewSkillFX != 0 && NewSkillFX == skill) {
            TScreenFX::Create(SCREEN_FX_NEW_SKILL, ceX + NEW_SKILL_FX_X, row_y + NEW_SKILL_FX_TOP, 0);
            NewSkillFX = 0;
        }
        plat::DrawImage(chicklet, float(ceX + KNOWN_LIST_LEFT), float(row_y + SKILL_BADGE_TOP));
        const std::string value = std::to_string(skill >= 1 && skill <= SKILL_COUNT ? Known_Skill[size_t(skill)] : 0);
        const int32_t half = plat::TextWidth(value) / 2;
        plat::SetColor(SHADOW_GREY, SHADOW_GREY, SHADOW_GREY);
        plat::DrawText(value, float(ceX + SKILL_VALUE_X + 1 - half), float(row_y + SKILL_VALUE_TOP));
        plat::SetColor(255, 255, 255);
        plat::DrawText(value, float(ceX + SKILL_VALUE_X - half), float(row_y + SKILL_VALUE_TOP));
        plat::DrawText(Skill_TechName_Of(skill), float(ceX + KNOWN_NAME_X), float(row_y + SKILL_TEXT_TOP));
    }
}
