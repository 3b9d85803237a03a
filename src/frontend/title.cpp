/*
 * Runs the title screen as one TTitleScreen per call of Main_Menu. Enter loads the pictures,
 * starts the looping sound and pre-steps the volcano; Run then calls Frame and presents each frame
 * until leave_ is set or a game is loaded. Each Frame draws the picture, the info line and the
 * entries, finds the element under the pointer, acts on clicks, runs the character editor once the
 * New Game fade reaches MENU_EDITOR, and may spawn a particle. New Game moves the state from
 * MENU_CHOOSING to MENU_LEAVING (stepped by Menu_Leaving_Step) to MENU_EDITOR. The editor then
 * either sets leave_ or puts the menu back to choosing.
 */
#include "frontend/title.h"

#include <array>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/fatal.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "frontend/char_editor.h"
#include "frontend/game_rules.h"
#include "frontend/prologue.h"
#include "frontend/volcano.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "ui/pointer.h"

namespace {

// Filled by Set_Front_End_Hooks. While both pointers are null, Load Game does nothing and starting
// a new game is fatal in Run.
TFrontEndHooks g_front_end_hooks;

// The music's volume as the intro leaves it, and its steps when it fades out after a load.

// The leaving fade of a new game.
constexpr float LEAVE_BLACK_STEP = 0.005f;
constexpr float LEAVE_SCALE_STEP = 0.0005f;
constexpr float LEAVE_MUSIC_TOP = 0.9f;
// The overlay rises 0.005 a frame, so the label starts fading after about 141 frames (0.705 >
// 0.7). At 0.013 a frame it reaches 0 about 77 frames later. The music, 0.9 minus the overlay,
// reaches 0 around frame 180.
constexpr float LEAVE_LABEL_FADE_FROM = 0.7f;
constexpr float LEAVE_LABEL_STEP = 0.013f;

// The menu's bands: X strictly between 50 and 500; each entry's Y strictly inside its band.
constexpr int32_t BAND_LEFT = 50;
constexpr int32_t BAND_RIGHT = 500;
struct TMenuBand {
    int32_t code, top, bottom;
};
// Tested with strict comparisons, so band edges and the gaps between bands hover nothing: (100,
// 380) is New Game, while (100, 403) and (100, 405) are none.
constexpr TMenuBand MENU_BANDS[] = {
    {MENU_NEW_GAME, 355, 402}, {MENU_LOAD_GAME, 405, 452}, {MENU_CREDITS, 455, 502}, {MENU_QUIT, 505, 552}};
// Strict as well, so the info line hovers for Y 721 to 739 at any X.
constexpr int32_t INFO_TOP = 720;
constexpr int32_t INFO_BOTTOM = 740;

// The menu entries' pictures: label and highlight cells of "mainmenu.png", and their centres.
constexpr int32_t MENU_CELL_W = 384;
constexpr int32_t MENU_CELL_H = 48;
constexpr int32_t MENU_CELLS = 10;
constexpr float MENU_CENTRE_X = 300;
struct TMenuEntry {
    int32_t code, label_cell, highlight_cell;
    float y;
};
// Each entry's code also indexes highlight_, whose five slots cover codes 0 to 4. Each highlight
// cell is five cells after its label.
constexpr TMenuEntry MENU_ENTRIES[] = {
    {MENU_NEW_GAME, 0, 5, 380}, {MENU_LOAD_GAME, 1, 6, 430}, {MENU_CREDITS, 3, 8, 480}, {MENU_QUIT, 4, 9, 530}};
// At 0.2 a frame, a highlight takes five frames to fade fully in or out.
constexpr double HIGHLIGHT_STEP = 0.2;

// The credits page and its backdrop.
constexpr int32_t CREDITS_W = 512;
constexpr int32_t CREDITS_H = 554;
constexpr int32_t CREDITS_CELLS = 2;
constexpr float CREDITS_X = 256;
constexpr float CREDITS_Y = 101;
// The credits fade in or out over 20 frames at this step.
constexpr float CREDITS_STEP = 0.05f;

// The picture: where each part stands.
constexpr float CRATER_X = 606;
constexpr float CRATER_Y = 419;
constexpr float HERO_X = 613;
constexpr float HERO_Y = 167;
constexpr float LOGO_X = 30;
constexpr float LOGO_Y = 30;
constexpr float CLOUD_DRIFT = 0.1f;
constexpr float FLARE_START = 0.8f;
// The glow starts at 0.8 and sinks 0.005 a frame down to 0.3; each fire spawned in a frame adds
// 0.05. With no fire it reaches the floor after 100 frames.
constexpr float FLARE_FLOOR = 0.3f;
constexpr float FLARE_SINK = 0.005f;
constexpr float FLARE_FIRE_BOOST = 0.05f;
constexpr float INFO_Y = 720;

// The volcano: a particle one frame in twelve, fire or smoke by a coin.
constexpr int32_t SPAWN_CHANCE = 12;
// At one chance in twelve, the 1000 pre-fill steps spawn about 83 particles on average.
constexpr int32_t PREFILL_STEPS = 1000;

TTitlePictures Load_Title_Pictures() {
    TTitlePictures p;
    p.background = Load_Core_Image("menu_screen.png", 0, 0, 0);
    p.fire = Load_Core_Image("title_fire.png", 0, 0, 0);
    p.smoke = Load_Core_Image("title_smoke.png", 0, 0, 0);
    p.flare = Load_Core_Image("title_flare.png", 0, 0, 0);
    p.hero = Load_Core_Image("title_hero.png", 0, 0, 0);
    p.logo = Load_Core_Image("title_logo.png", 0, 0, 0);
    p.clouds = Load_Core_Image("title_clouds.png", 0, 0, 0);
    p.range = Load_Core_Image("title_range.png", 0, 0, 0);
    // Only the menu and the credits are cut into cells.
    p.menu = Load_Core_Image("mainmenu.png", MENU_CELL_W, MENU_CELL_H, MENU_CELLS);
    p.credits = Load_Core_Image("title_credits.png", CREDITS_W, CREDITS_H, CREDITS_CELLS);
    p.credit_fade = Load_Core_Image("credit_fade.png", 0, 0, 0);
    // Centred handles make CRATER_X/Y and MENU_CENTRE_X the centres of these pictures.
    plat::MidHandleImage(p.fire);
    plat::MidHandleImage(p.smoke);
    plat::MidHandleImage(p.flare);
    plat::MidHandleImage(p.menu);
    return p;
}

}  // namespace

void TTitleScreen::Enter() {
    FlushAll();
    SetBit(Sys.GUI_Mode, GUI_MODE_TITLE);
    InGame = 0;
    // Paused only when a heartbeat channel exists and is playing.
    if (Sound.Heartbeat_Channel && Sound.Heartbeat_Channel->Playing()) Sound.Heartbeat_Channel->Pause();
    pic_ = Load_Title_Pictures();
    particles_.clear();
    info_[0] = "Orvelian: Quendrith - Version " + VersionString + "  //  Language: " + Language;
    info_[1] = "Your games are being saved to:  " + Sys.SavePath;
    // TMenuLeaving defaults to MENU_LEAVING, so the state is set to choosing after the reset.
    leaving_ = TMenuLeaving{};
    leaving_.state = MENU_CHOOSING;
    loop_sound_ = plat::LoadSound(SNDpath + "quendrith_title_sound.wav", true);
    loop_channel_ = plat::AllocChannel();
    plat::CueSound(loop_sound_, loop_channel_);
    loop_channel_->Resume();
    plat::SetScale(1.0f, 1.0f);
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetAlpha(1.0f);
    plat::SetRotation(0.0f);
    plat::SetColor(255, 255, 255);
    highlight_.fill(0.0);
    // The pointer may not exist yet; every later use checks it.
    if (Pointer) {
        Pointer->ClearMouse();
        Pointer->Style = POINTER_STYLE_NORMAL;
    }
    // The first frame already shows fire and a column of smoke.
    for (int32_t i = 0; i < PREFILL_STEPS; ++i) {
        // Spawn(false) leaves the glow alone, and the empty picture pair makes Volcano_Pass step
        // the particles without drawing them.
        Spawn(false);
        Volcano_Pass(particles_, TVolcanoPictures{});
    }
    flare_ = FLARE_START;
}

void TTitleScreen::Spawn(bool in_frame) {
    // Rand(1, 12) == 1, so a particle is added one call in twelve, and fire or smoke by a second
    // coin.
    if (Rand(1, SPAWN_CHANCE) != 1) return;
    volcano p;
    p.t = Rand(1, 2) == 1 ? VOLCANO_FIRE : VOLCANO_SMOKE;
    // Only spawns made during frames brighten the crater glow.
    if (in_frame && p.t == VOLCANO_FIRE) flare_ += FLARE_FIRE_BOOST;
    p.x = CRATER_X;
    p.y = CRATER_Y;
    p.xs = float(Rnd(0.1, 0.3));
    p.ys = float(Rnd(0.1, 0.3));
    p.rs = float(Rnd(-2.0, 2.0));
    p.s = 1.0f;
    particles_.push_back(p);
}

void TTitleScreen::Draw_Picture() {
    plat::Cls();
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    plat::DrawImage(pic_.background, 0, 0);
    // Two copies, the second one width to the left, keep the clouds joined while cloud_x_ runs
    // from 0 up to the width and wraps back to 0.
    const float clouds_w = float(plat::ImageWidth(pic_.clouds));
    plat::DrawImage(pic_.clouds, cloud_x_, 0);
    plat::DrawImage(pic_.clouds, cloud_x_ - clouds_w, 0);
    // The mountain range sits on the screen's bottom edge.
    plat::DrawImage(pic_.range, 0, float(SCREEN_H - plat::ImageHeight(pic_.range)));
    cloud_x_ += CLOUD_DRIFT;
    if (cloud_x_ >= clouds_w) cloud_x_ = 0.0f;

    // Particles go between the range and the hero. The pass leaves blend, rotation, scale and
    // alpha changed, hence the resets that follow.
    Volcano_Pass(particles_, TVolcanoPictures{pic_.fire, pic_.smoke});

    plat::SetBlend(plat::ALPHABLEND);
    plat::SetRotation(0.0f);
    plat::SetScale(1.0f, 1.0f);
    plat::SetAlpha(1.0f);
    plat::DrawImage(pic_.hero, HERO_X, HERO_Y);
    plat::DrawImage(pic_.logo, LOGO_X, LOGO_Y);

    // The glow is drawn lit at its current alpha, then sinks for the next frame.
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetAlpha(flare_);
    plat::DrawImage(pic_.flare, CRATER_X, CRATER_Y);
    flare_ = Title_Flare_Sink(flare_);
}

void TTitleScreen::Draw_Info_Line() {
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetAlpha(1.0f);
    plat::SetImageFont(GameFont);
    // The highlight follows the pointer of the previous frame.
    if (hover_ == MENU_INFO_LINE)
        plat::SetColor(255, 240, 180);
    else
        plat::SetColor(115, 125, 140);
    // info_choice_ is 0 or 1, flipped by clicking the info line.
    const std::string& text = info_[size_t(info_choice_)];
    plat::DrawText(text, float(SCREEN_W / 2 - plat::TextWidth(text) / 2), INFO_Y);
    plat::SetColor(255, 255, 255);
}

void TTitleScreen::Step_Highlight(int32_t index, int32_t code) {
    double& h = highlight_[size_t(index)];
    if (hover_ == code && h < 1.0) h += HIGHLIGHT_STEP;
    if (hover_ != code && h > 0.0) h -= HIGHLIGHT_STEP;
}

void TTitleScreen::Draw_Entries() {
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetRotation(0.0f);
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    // The New Game label disappears once the leaving starts; only its highlight remains.
    for (const TMenuEntry& e : MENU_ENTRIES)
        if (e.code != MENU_NEW_GAME || leaving_.state == MENU_CHOOSING)
            plat::DrawImage(pic_.menu, MENU_CENTRE_X, e.y, e.label_cell);
    // New Game is skipped here and drawn after the black overlay, so it stays bright while
    // everything else darkens.
    for (const TMenuEntry& e : MENU_ENTRIES) {
        if (e.code == MENU_NEW_GAME) continue;
        Step_Highlight(e.code, e.code);
        plat::SetAlpha(float(highlight_[size_t(e.code)]));
        plat::DrawImage(pic_.menu, MENU_CENTRE_X, e.y, e.highlight_cell);
    }
    plat::SetAlpha(1.0f);
    Draw_Credits();
    // The black overlay darkens everything drawn so far while a new game is chosen.
    plat::SetColor(0, 0, 0);
    // black_alpha stays 0 while choosing, so the rectangle shows nothing until New Game is
    // clicked.
    plat::SetAlpha(leaving_.black_alpha);
    plat::DrawRect(0, 0, float(SCREEN_W), float(SCREEN_H));
    plat::SetColor(255, 255, 255);
    Draw_New_Game_Highlight();
}

void TTitleScreen::Draw_New_Game_Highlight() {
    const TMenuEntry& e = MENU_ENTRIES[0];
    Step_Highlight(MENU_NEW_GAME, MENU_NEW_GAME);
    const float h = float(highlight_[MENU_NEW_GAME]);
    if (hover_ == MENU_NEW_GAME) {
        plat::SetScale(leaving_.entry_scale, leaving_.entry_scale);
        // Until the label starts fading (entry_alpha still 1), the hover highlight's alpha is
        // used. Then entry_alpha takes over, at a scale growing 0.0005 a frame.
        plat::SetAlpha(leaving_.entry_alpha == 1.0f ? h : leaving_.entry_alpha);
        plat::DrawImage(pic_.menu, MENU_CENTRE_X, e.y, e.highlight_cell);
        plat::SetScale(1.0f, 1.0f);
    } else {
        plat::SetAlpha(h);
        plat::DrawImage(pic_.menu, MENU_CENTRE_X, e.y, e.highlight_cell);
    }
}

void TTitleScreen::Draw_Credits_Page() {
    plat::SetAlpha(credits_alpha_);
    const float x = float(SCREEN_W / 2 - plat::ImageWidth(pic_.credit_fade) / 2);
    // The fade strip is drawn once per row, SCREEN_H + 1 times, building a darkened column behind
    // the page.
    for (int32_t y = 0; y <= SCREEN_H; ++y) plat::DrawImage(pic_.credit_fade, x, float(y));
    plat::DrawImage(pic_.credits, CREDITS_X, CREDITS_Y, 0);
}

void TTitleScreen::Draw_Credits() {
    if (credits_) {
        // Any typed character closes the credits; the page still draws this frame and then fades
        // out.
        if (plat::GetChar() != 0) credits_ = 0;
        Draw_Credits_Page();
        if (credits_alpha_ < 1.0f) credits_alpha_ += CREDITS_STEP;
    } else if (credits_alpha_ > 0.0f) {
        credits_alpha_ -= CREDITS_STEP;
        Draw_Credits_Page();
    }
    plat::SetAlpha(1.0f);
}

bool TTitleScreen::Handle_Clicks() {
    if (Pointer && Pointer->M1 == 1) {
        plat::FlushMouse();
        switch (hover_) {
        // A click on no element closes the credits.
        case MENU_NONE: credits_ = 0; break;
        case MENU_NEW_GAME:
            // Only the first click starts the leaving, with the chime and cursor style 0.
            if (leaving_.state == MENU_CHOOSING) {
                leaving_.state = MENU_LEAVING;
                SFX("SFX_Chimes");
                Pointer->Style = 0;
            }
            break;
        case MENU_LOAD_GAME:
            // Only a hook result of 1 leaves the menu; any other result keeps it choosing.
            if (g_front_end_hooks.load_game && g_front_end_hooks.load_game() == 1) return true;
            break;
        case MENU_CREDITS: credits_ = credits_ ? 0 : 1; break;
        case MENU_QUIT: plat::CloseGraphics(); End_Program();
        case MENU_INFO_LINE: info_choice_ = 1 - info_choice_; break;
        default: break;
        }
    }
    // A right click always closes the credits.
    if (Pointer && Pointer->M2 == 1) credits_ = 0;
    return false;
}

void TTitleScreen::Run_Editor() {
    if (loop_channel_) loop_channel_->Pause();
    // The editor is drawn and updated inside this frame until it clears CharEd.
    TCharEd::NewCharEd(1);
    while (CharEd) {
        // Held here: the editor's update may close it, releasing the global's hold.
        const std::shared_ptr<TCharEd> editor = CharEd;
        plat::Cls();
        editor->Draw();
        editor->Update();
        Sys.Xflip();
    }
    if (!Player) {
        // The new character was abandoned: the menu as it was before New Game.
        leaving_ = TMenuLeaving{};
        leaving_.state = MENU_CHOOSING;
        hover_ = MENU_NONE;
        if (loop_channel_) loop_channel_->Resume();
        return;
    }
    // With a hero made, the rules are set. leave_ = 1 ends Run's loop once this frame is
    // presented.
    SetGameRules();
    leave_ = 1;
}

void TTitleScreen::Leave_For_Loaded_Game() {
    ClearBit(Sys.GUI_Mode, GUI_MODE_TITLE);
    // The title music is faded before the loop sound stops; InGame 1 marks a running game.
    Fade_Out_Title_Music();
    if (loop_channel_) loop_channel_->Stop();
    InGame = 1;
}

bool TTitleScreen::Frame() {
    // The pointer is updated only while choosing. During the fade its last position keeps deciding
    // the hover.
    if (leaving_.state == MENU_CHOOSING && Pointer) Pointer->UpdatePointer();
    if (leaving_.state == MENU_LEAVING) Menu_Leaving_Step(leaving_);
    Draw_Picture();
    Draw_Info_Line();
    // Worked out after the info line is drawn, so that line uses the previous frame's hover while
    // the entries use this one.
    hover_ = Pointer ? Menu_Hover(Pointer->X, Pointer->Y, credits_) : MENU_NONE;
    Draw_Entries();
    if (Handle_Clicks()) {
        Leave_For_Loaded_Game();
        return true;
    }
    // Reached on the frame after Menu_Leaving_Step sets MENU_EDITOR.
    if (leaving_.state == MENU_EDITOR) Run_Editor();
    Spawn(true);
    return false;
}

int32_t TTitleScreen::Run() {
    Enter();
    while (leave_ == 0) {
        if (Frame()) return 0;
        Sys.Xflip();
    }
    // A new game leaves the menu through here: loop sound stopped, title mode cleared, prologue,
    // then set-up.
    if (loop_channel_) loop_channel_->Stop();
    ClearBit(Sys.GUI_Mode, GUI_MODE_TITLE);
    Prologue();
    // A new game without a set-up hook is fatal rather than silent.
    if (!g_front_end_hooks.init_new_game) Fatal("The new game cannot start: its set-up is not wired");
    g_front_end_hooks.init_new_game();
    return 0;
}

void Set_Front_End_Hooks(const TFrontEndHooks& hooks) {
    g_front_end_hooks = hooks;
}

int32_t Menu_Hover(int32_t x, int32_t y, int32_t credits_shown) {
    int32_t code = MENU_NONE;
    // Entry bands need X inside them. The info line is tested afterwards and wins at any X; shown
    // credits override both.
    if (x > BAND_LEFT && x < BAND_RIGHT)
        for (const TMenuBand& b : MENU_BANDS)
            if (y > b.top && y < b.bottom) code = b.code;
    if (y > INFO_TOP && y < INFO_BOTTOM) code = MENU_INFO_LINE;
    if (credits_shown) code = MENU_NONE;
    return code;
}

void Menu_Leaving_Step(TMenuLeaving& leaving) {
    leaving.black_alpha += LEAVE_BLACK_STEP;
    leaving.entry_scale += LEAVE_SCALE_STEP;
    // The volume follows the overlay: 0.9 at the start, 0 once the overlay reaches 0.9.
    leaving.music_volume = LEAVE_MUSIC_TOP - leaving.black_alpha;
    if (leaving.black_alpha > LEAVE_LABEL_FADE_FROM) leaving.entry_alpha -= LEAVE_LABEL_STEP;
    if (Title_Channel) {
        if (Title_Channel->Playing()) Title_Channel->SetVolume(leaving.music_volume);
        if (leaving.music_volume <= 0.0f) {
            Title_Channel->Stop();
            // Released, so the music globals become null and later steps skip this block.
            Title_Channel.reset();
            Title_Track.reset();
        }
    }
    // The state changes only here, which makes the editor wait until the label has fully faded.
    if (leaving.entry_alpha <= 0.0f) leaving.state = MENU_EDITOR;
}

float Title_Flare_Sink(float alpha) {
    // For example, 0.305 becomes 0.3, and 0.3 stays 0.3.
    return alpha > FLARE_FLOOR ? alpha - FLARE_SINK : alpha;
}

int32_t Fade_Out_Title_Music() {
    if (!Title_Channel) return 0;
    // Lowered only while playing, but stopped in either case.
    if (Title_Channel->Playing()) Lower_Front_Music();
    return Stop_Front_Music();
}

int32_t Main_Menu() {
    TTitleScreen screen;
    return screen.Run();
}
