#include "frontend/char_editor.h"

#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "frontend/char_editor_internal.h"
#include "platform/draw.h"
#include "ui/pointer.h"

using namespace chared;

// The remaining hit tests (scroll arrows, portrait, counters, title line, dice,
// finish, skill rows) and the skill-list hover.
void TCharEd::Region_Tests() {
  const int32_t x = Pointer ? Pointer->X : 0;
  const int32_t y = Pointer ? Pointer->Y : 0;
  Control_Tests(x, y);
  Skill_Rows_Test(x, y);
}

// The scroll arrows, the portrait and its custom button, the two counters, the
// title line, the dice and the finish control; all bounds excluded.
void TCharEd::Control_Tests(int32_t x, int32_t y) {
  auto in = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    return x0 < x && x < x1 && y0 < y && y < y1;
  };
  const int32_t bars[2][3] = {
      {scrollx_1, CEFOCUS_ASKILL_UP, CEFOCUS_ASKILL_DOWN},
      {scrollx_2, CEFOCUS_KSKILL_UP, CEFOCUS_KSKILL_DOWN}};
  for (const auto &bar : bars) {
    if (!(bar[0] - 1 < x && x < bar[0] + 13))
      continue;
    if (scrolly_1 < y && y < scrolly_1 + 12)
      ceFocus = bar[1];
    if (scrolly_2 < y && y < scrolly_2 + 12)
      ceFocus = bar[2];
  }
  if (in(ceX + 465, ceX + 540, ceY + 190, ceY + 215))
    ceFocus = CEFOCUS_CUSTOM_PORTRAIT;
  if (in(ceX + 469, ceX + 535, ceY + 110, ceY + 175))
    ceFocus = NewCharacter == 0 ? CEFOCUS_LEVEL_UP_PORTRAIT : CEFOCUS_PORTRAIT;
  if (in(ceX + 624, ceX + 746, ceY + 323, ceY + 373))
    ceFocus = CEFOCUS_ATTRIBUTE_POINTS;
  if (in(ceX + 240, ceX + 304, ceY + 291, ceY + 362))
    ceFocus = CEFOCUS_SKILL_POINTS;
  if (in(ceX + 15, ceX + 437, ceY + 214, ceY + 238))
    ceFocus = CEFOCUS_TITLE_LINE;
  if (in(ceX + 579, ceX + 651, ceY + 20, ceY + 67)) {
    if (NewCharacter == 0) {
      ceFocus = CEFOCUS_LEVEL_UP_DICE;
    } else {
      ceFocus = CEFOCUS_DICE;
      plat::SetBlend(plat::LIGHTBLEND);
      plat::DrawImage(glw_dice, float(ceX + 576), float(ceY + 2));
      plat::SetBlend(plat::ALPHABLEND);
    }
  }
  if (x > ceX + 554 && ceY + 392 < y && y < ceY + 447)
    ceFocus = CEFOCUS_FINISH;
}

// The rows of the two skill lists, 15 pixels each: the available list shows
// every skill from its scroll offset, the known list the known skills from its
// own.
void TCharEd::Skill_Rows_Test(int32_t x, int32_t y) {
  if (!(ceY + SKILL_ROWS_TOP < y &&
        y < ceY + SKILL_ROWS_TOP + SKILL_ROW_H * SKILL_ROWS_SHOWN))
    return;
  const int32_t row = (y - (ceY + SKILL_ROWS_TOP + 1)) / SKILL_ROW_H;
  if (ceX + 38 < x && x < ceX + 210) {
    const int32_t id = row + Avail_Skills_Hnd + 1;
    if (id >= 1 && id <= SKILL_COUNT)
      ceFocus = CEFOCUS_SKILL + id;
  }
  if (ceX + 312 < x && x < ceX + 484) {
    const int32_t entry = row + Known_Skills_Hnd + 1;
    if (entry >= 1 && entry <= SKILL_COUNT && kSkill_List[size_t(entry)] != 0)
      ceFocus = CEFOCUS_SKILL + kSkill_List[size_t(entry)];
  }
}

// The dice button and the scroll arrows of a left press.
void TCharEd::Click_Dice_And_Arrows() {
  if (ceFocus == CEFOCUS_DICE)
    ReRoll = 1;
  if (ceFocus == CEFOCUS_ASKILL_UP && Avail_Skills_Hnd > 0)
    --Avail_Skills_Hnd;
  if (ceFocus == CEFOCUS_KSKILL_UP && Known_Skills_Hnd > 0)
    --Known_Skills_Hnd;
  if (ceFocus == CEFOCUS_ASKILL_DOWN &&
      Avail_Skills_Hnd < SKILL_COUNT - SKILL_ROWS_SHOWN)
    ++Avail_Skills_Hnd;
  if (ceFocus == CEFOCUS_KSKILL_DOWN &&
      Known_Skills_Hnd < kSkill_Sum - SKILL_ROWS_SHOWN)
    ++Known_Skills_Hnd;
}

// The skill rows, attribute rows, portrait, custom-portrait button and exit
// button of a left press.
void TCharEd::Click_Points_Portrait_Exit() {
  if (ceFocus >= CEFOCUS_ATTRIBUTE && ceFocus < CEFOCUS_ATTRIBUTE + 8) {
    if (Player->Available_Attribute_Points >= 1) {
      ++Working_Attribute(ceFocus - CEFOCUS_ATTRIBUTE + 1);
      --Player->Available_Attribute_Points;
    } else {
      Play(SFX_Notice);
    }
  }
}
