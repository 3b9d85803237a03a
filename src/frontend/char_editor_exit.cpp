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

// The exit checks of a finish request. False once the editor has closed in this
// update.
bool TCharEd::Exit_Checks() {
  // Until the checks are built, a level-up closes unspent.
  if (NewCharacter == 0)
    slideoff = 1;
  EscEnd = 0;
  return true;
}

void TCharEd::Premade_Keys() {
  for (int32_t k = 0; k < 5; ++k)
    if (plat::KeyDown(CHARED_PREMADE_KEY + k) && QuickLoad != QUICKLOAD_DONE)
      QuickLoad = DATpath + PREMADE_FILES[k];
  if (QuickLoad == QUICKLOAD_NONE || QuickLoad == QUICKLOAD_DONE ||
      NewCharacter != 1)
    return;
  // A premade that cannot be read keeps the editor open with the character as
  // it was.
  if (AccessPlayer(QuickLoad, 1) != 0) {
    QuickLoad = QUICKLOAD_NONE;
    Play(SFX_Notice);
    return;
  }
  SFX("2_chared_slide");
  Sys.TotalSecs = 0;
  Sys.ClickStart = Sys._60hz ? Sys._60hz->Ticks() : 0;
  slideoff = 1;
  QuickLoad = QUICKLOAD_DONE;
}

bool TCharEd::Leave_And_Fade() {
  if (slideoff == 1) {
    if (NewCharacter == 0) {
      Stop_Front_Music();
      Destroy();
      return false;
    }
    if (Pointer)
      Pointer->Style = 0;
    for (float *fade : {&helpfade1, &helpfade2, &helpfade3})
      if (*fade > 0.0f)
        *fade -= HELP_FADE_STEP;
    slidebump += ceX - CHARED_ORIGIN_X > SLIDE_HALF ? 1 : -1;
    ceX -= slidebump;
    if (ceX - CHARED_ORIGIN_X <= SLIDE_FULL) {
      Destroy();
      return false;
    }
    return true;
  }
  if (NewCharacter != 1)
    return true;
  if (helpfade1 < 1.0f)
    helpfade1 += HELP_FADE_STEP;
  if (HelpMode == 0) {
    if (helpfade2 < 1.0f)
      helpfade2 += HELP_FADE_STEP;
    if (helpfade3 > 0.0f)
      helpfade3 -= HELP_FADE_STEP;
  } else {
    if (helpfade2 > 0.0f)
      helpfade2 -= HELP_FADE_STEP;
    if (helpfade3 < 1.0f)
      helpfade3 += HELP_FADE_STEP;
  }
  return true;
}

// A right press on an attribute gives back a point spent in this editor, never
// below the roll.
void TCharEd::Right_Press() {
  if (!Pointer || Pointer->M2 != 1 || slideoff != 0)
    return;
  if (ceFocus < CEFOCUS_ATTRIBUTE || ceFocus >= CEFOCUS_ATTRIBUTE + 8)
    return;
  const int32_t a = ceFocus - CEFOCUS_ATTRIBUTE + 1;
  if (Working_Attribute(a) > Player->ATTRIBUTE[size_t(a)]) {
    --Working_Attribute(a);
    ++Player->Available_Attribute_Points;
    Play(SFX_Mouse_Hover);
  } else {
    Play(SFX_Notice);
  }
}

bool TCharEd::Escape_Key() {
  Typed = plat::GetChar();
  if (Typed == KEY_CODE_ESCAPE) {
    if (NewCharacter == 0) {
      EscEnd = 1;
    } else if (MSGBox("Abort character and return to main menu?", "Yes",
                      "No") == 1) {
      Stop_Front_Music();
      Player.reset();
      Destroy();
      return false;
    }
  }
  return true;
}

// The typed name of a new character.
void TCharEd::Name_Entry() {
  if (NewCharacter != 1 || !Player)
    return;
  const int32_t c = Typed;
  std::string &name = Player->Name;
  if (c >= CHAR_SPACE && c <= CHAR_LAST_NAME) {
    if (name.size() < HERO_NAME_MAX) {
      name += char(c);
      Play(Rand(1, 2) == 1 ? SFX_Scribble1 : SFX_Scribble2);
    } else {
      Play(SFX_Notice);
    }
  } else if (c == CHAR_BACKSPACE && !name.empty()) {
    name.pop_back();
    SFX("SFX_Pickup");
  }
}

void TCharEd::Help_Key() {
  if (!plat::KeyDown(CHARED_HELP_KEY))
    return;
  HelpMode = HelpMode == 1 ? 0 : 1;
  plat::FlushKeys();
}
