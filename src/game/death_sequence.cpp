#include "game/death_sequence.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "frontend/title.h"
#include "game/clear_game.h"
#include "game/stats_window_open.h"
#include "game/stop_sound.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "sound/sound_engine.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"
#include "world/zone_files.h"

int32_t (*Death_Title)() = Main_Menu;

void Reset_Death_Title() {
    Death_Title = Main_Menu;
}

namespace {

constexpr const char* kStarfield = "starfield.png";
constexpr const char* kDeathMusic = "death.wav";
constexpr const char* kPrompt = "Press any key to continue.";
// The hero's last cry by sex (1 male).
constexpr const char* kMaleCry = "sfx_hurt3";
constexpr const char* kOtherCry = "sfx_hurt6";
// The screen: the veil covers all of it; the death text is centred on (512, 378), the prompt on
// x 512 at y 740.
constexpr float kScreenW = 1024.0f, kScreenH = 768.0f;
constexpr int32_t kTextCentreX = 512, kTextCentreY = 378;
constexpr int32_t kPromptCentreX = 512;
constexpr float kPromptY = 740.0f;
constexpr const char* kDeathTexts[] = {
    "", "deathtext1.png", "deathtext2.png", "deathtext3.png", "deathtext4.png", "deathtext5.png", "deathtext6.png"};
constexpr int32_t kDeathTextCount = 6;

int32_t Tick() {
    return Sys._60hz ? Sys._60hz->Ticks() : 0;
}

void Wait_Tick() {
    if (Sys._60hz) Sys._60hz->Wait();
}

// A picture the screen shows: a missing one is named on standard error and left out.
std::shared_ptr<plat::Image> Load_Picture(const std::string& name) {
    auto image = plat::LoadImage(GFXpath + name);
    if (!image)
        std::fprintf(stderr, "death screen: %s%s cannot be loaded; shown without it\n", GFXpath.c_str(), name.c_str());
    return image;
}

void Close_Open_Windows() {
    if (GUI_Container) TContainer::Close();
    if (GUI_Spell) TSpell_Selector::Close();
    if (GUI_Mixer) TMixer::Close();
    if (GUI_Stats) Close_Stats_Window();
    if (PInv && GUI_Inventory.gui != 0) Close(GUI_Inventory);
    if (GUI_Paperdoll) TPaperdoll::Close();
}

// No heartbeat, no random map sound during the screen (the frame present's sound upkeep plays
// them only from the zone's two names), no music, combat music or loops.
void Silence_World() {
    if (Sound.Heartbeat_Channel) Sound.Heartbeat_Channel->Pause();
    Map_RandSound1.clear();
    Map_RandSound2.clear();
    Stop_Engine_Sound();
}

// The veil and the starfield over the game view: the picture twice, one below the other, both
// rising.
void Draw_Veil(TDeathScreen& s) {
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(s.Veil);
    plat::DrawRect(0, 0, kScreenW, kScreenH);
    plat::SetColor(255, 255, 255);
    if (s.Starfield) {
        plat::DrawImage(s.Starfield, 0, s.Offset);
        plat::DrawImage(s.Starfield, 0, s.Offset + float(plat::ImageHeight(s.Starfield)));
    }
    s.Offset -= DEATH_STAR_RISE;
}

void Advance_Fades(TDeathScreen& s) {
    if (s.Elapsed > DEATH_TEXT_AFTER && s.Elapsed < DEATH_TEXT_BEFORE) {
        s.Text_Alpha += DEATH_TEXT_STEP;
        if (s.Text_Alpha > 1.0f) s.Text_Alpha = 1.0f;
    }
    if (s.Elapsed > DEATH_PROMPT_AFTER) s.Prompt_Alpha += DEATH_PROMPT_STEP;
}

void Draw_Text_And_Prompt(const TDeathScreen& s) {
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(s.Text_Alpha);
    if (s.Death_Text) {
        const int32_t x = kTextCentreX - plat::ImageWidth(s.Death_Text) / 2;
        const int32_t y = kTextCentreY - plat::ImageHeight(s.Death_Text) / 2;
        plat::DrawImage(s.Death_Text, float(x), float(y));
    }
    plat::SetAlpha(s.Prompt_Alpha);
    if (GameFont) {
        plat::SetImageFont(GameFont);
        plat::DrawText(kPrompt, float(kPromptCentreX - plat::TextWidth(kPrompt) / 2), kPromptY);
    }
    plat::SetAlpha(1.0f);
}

// A typed character waiting, or either mouse button pressed or held, ends the screen; only after
// the first ticks, so that a click or key meant for the game does not skip it. The character
// must come from a fresh press: Space held to pass turns when the hero died goes on typing by
// auto-repeat, and would skip the screen unseen.
void Read_Input(TDeathScreen& s) {
    if (s.Elapsed <= DEATH_INPUT_AFTER || !Pointer) return;
    Pointer->UpdatePointer();
    if (plat::PeekPressedChar() != 0 || Pointer->M1 != 0 || Pointer->M2 != 0) s.Done = 1;
}

}  // namespace

const char* Death_Text_Picture(int32_t axiom) {
    return axiom >= 1 && axiom <= kDeathTextCount ? kDeathTexts[axiom] : "";
}

TDeathScreen Begin_Death_Screen() {
    TDeathScreen s;
    s.Start_Tick = Tick();
    s.Starfield = Load_Picture(kStarfield);
    const std::string text = Death_Text_Picture(Player ? Player->Axiom : 0);
    if (!text.empty()) s.Death_Text = Load_Picture(text);
    if (Pointer) Pointer->ClearMouse();
    plat::FlushKeys();
    // Loaded afresh each time, not through the sound cache, on a channel of its own at the
    // channel's own volume: the music volume does not apply.
    s.Music = Load_Music(MUSpath + kDeathMusic, false);
    if (s.Music) s.Music_Channel = plat::PlaySound(s.Music);
    if (Player) Player->Frame = DEATH_PLAYER_FRAME;
    Wait_Tick();
    return s;
}

int32_t Death_Screen_Frame(TDeathScreen& s) {
    Wait_Tick();
    s.Elapsed = Tick() - s.Start_Tick;
    plat::Cls();
    if (s.Veil < 1.0f) s.Veil += DEATH_VEIL_STEP;
    if (Player) Draw_Game_Screen();
    Draw_Veil(s);
    Advance_Fades(s);
    Draw_Text_And_Prompt(s);
    Read_Input(s);
    Sys.Xflip();
    return 0;
}

int32_t Run_Death_Screen(TDeathScreen& screen) {
    while (screen.Done != 1) Death_Screen_Frame(screen);
    return 0;
}

void End_Death_Screen(TDeathScreen& screen) {
    if (screen.Music_Channel) screen.Music_Channel->Stop();
    screen.Music_Channel.reset();
    screen.Music.reset();
    screen.Starfield.reset();
    screen.Death_Text.reset();
}

int32_t Death_Sequence() {
    SFX(Player && Player->Sex == 1 ? kMaleCry : kOtherCry);
    Close_Open_Windows();
    Silence_World();
    TDeathScreen screen = Begin_Death_Screen();
    Run_Death_Screen(screen);
    Clear_Game();
    End_Death_Screen(screen);
    Death_Title();
    return 0;
}
