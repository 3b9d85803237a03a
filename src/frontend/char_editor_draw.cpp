#include "frontend/char_editor.h"

#include "frontend/char_editor_internal.h"

#include <cstdio>
#include <string>

#include "core/config_file.h"
#include "core/game_images.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "frontend/front_music.h"
#include "items/inventory.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "resources/tw_framework.h"
#include "save/player_file.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"

using namespace chared;

// ---- Draw
// --------------------------------------------------------------------------------

int32_t TCharEd::Draw() {
  plat::SetColor(255, 255, 255);
  if (slideoff == 0) {
    plat::DrawImage(char_ed, 0, 0);
  } else {
    plat::DrawImage(char_ed, float(ceX - CHARED_ORIGIN_X), 0);
    plat::DrawImage(rules_standin, float(ceX - CHARED_ORIGIN_X - SLIDE_FULL),
                    0);
  }
  Draw_Top();
  Col_0 = ceX + 13;
  Col_1 = ceX + 118;
  Col_2 = ceX + 225;
  Col_3 = ceX + 329;
  scrollx_1 = ceX + 215;
  scrolly_1 = ceY + 281;
  scrollx_2 = ceX + 489;
  scrolly_2 = ceY + 419;
  Draw_Choices();
  Draw_Help();
  plat::SetColor(255, 255, 255);
  plat::DrawImage(char_ed_top, float(ceX + 35), float(ceY + 94));
  return 0;
}

void TCharEd::Draw_Top() {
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
  const std::string text = "Level " +
                           std::to_string(Player ? Player->Current_Level : 0) +
                           " - " + (Player ? Player->Level_Title() : "");
  plat::SetImageFont(Title_Font);
  plat::DrawText(text, float(512 - plat::TextWidth(text) / 2),
                 LEVEL_HEADING_Y - TitleDrop);
  if (TitleDrop > 0.0f)
    TitleDrop *= TITLE_DROP_FACTOR;
}

void TCharEd::Draw_Choices() {
  const int32_t cols[4] = {Col_0, Col_1, Col_2, Col_3};
  const int32_t rows[5] = {Row_0, Row_1, Row_2, Row_3, Row_4};
  if (ceFocus >= 1 && ceFocus <= 17) {
    const int32_t c = ceFocus <= 2 ? 0 : (ceFocus - 3) / 5 + 1;
    const int32_t r = ceFocus <= 2 ? ceFocus - 1 : (ceFocus - 3) % 5;
    plat::DrawImage(gembars, float(cols[c]), float(rows[r]), 0);
  }
  if (!Player)
    return;
  const int32_t values[4] = {Player->Sex, Player->Origin, Player->Axiom,
                             Player->Class};
  for (int32_t c = 0; c < 4; ++c) {
    const int32_t last = c == 0 ? 2 : 5;
    if (values[c] < 1 || values[c] > last)
      continue;
    plat::DrawImage(gembars, float(cols[c]), float(rows[values[c] - 1]),
                    NewCharacter != 0 ? c + 1 : 0);
  }
}

void TCharEd::Draw_Help() {
  if (ceFocus < 1 || ceFocus > HELP_LINES || size_t(ceFocus) > TextBlock.size())
    return;
  const std::string &line = TextBlock[size_t(ceFocus - 1)];
  if (line.empty())
    return;
  plat::SetImageFont(Window_Font);
  plat::SetAlpha(1.0f);
  for (const THelpWord &w :
       Layout_Help_Line(line, ceX + 35, ceY + 465, plat::TextWidth)) {
    plat::SetColor(w.R, w.G, w.B);
    plat::DrawText(w.Text, float(w.X), float(w.Y));
  }
}

// ---- Help texts
// --------------------------------------------------------------------------

namespace {

struct THelpTag {
  const char *Tag;
  int32_t R, G, B;
};
constexpr THelpTag HELP_COLOURS[] = {
    {"<white>", 255, 255, 255}, {"<red>", 255, 100, 100},
    {"<orange>", 255, 200, 10}, {"<green>", 10, 255, 80},
    {"<blue>", 140, 180, 255},  {"<violet>", 255, 180, 255},
    {"</>", 255, 255, 255},
};
constexpr const char *HELP_BREAK = "<cr>";

} // namespace

std::vector<THelpWord>
Layout_Help_Line(const std::string &line, int32_t left, int32_t top,
                 const std::function<int32_t(const std::string &)> &width) {
  std::vector<THelpWord> words;
  THelpWord colour;
  std::string row_text, word, tag;
  int32_t row = 0;
  bool in_tag = false;
  auto place = [&]() {
    if (word.empty())
      return;
    if (width(row_text + word) > HELP_ROW_WIDTH) {
      ++row;
      row_text.clear();
    }
    THelpWord w = colour;
    w.Text = word;
    w.X = left + width(row_text);
    w.Y = top + HELP_ROW_STEP * row;
    words.push_back(w);
    row_text += word;
    word.clear();
  };
  auto apply = [&]() {
    for (const THelpTag &t : HELP_COLOURS)
      if (tag == t.Tag) {
        colour.R = t.R;
        colour.G = t.G;
        colour.B = t.B;
      }
    if (tag == HELP_BREAK) {
      row += 2;
      row_text.clear();
    }
    tag.clear();
  };
  for (char c : line) {
    if (c == '<') {
      place();
      in_tag = true;
    }
    if (in_tag) {
      tag += c;
      if (c == '>') {
        in_tag = false;
        apply();
      }
      continue;
    }
    word += c;
    if (c == ' ')
      place();
  }
  place();
  return words;
}
