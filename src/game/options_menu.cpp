/*
 * Runs the in-game options menu and its game options page as modal loops drawn over the game
 * frame. Options_Menu refuses while the player acts or holds an item, then loops while the
 * GUI_MODE_GAME_MENU bit of Sys.GUI_Mode stays set: hovering lights buttons gradually, and a click
 * saves, loads, asks about exiting, withdraws the request or opens the page. Game_Options_Page
 * loops until Back is clicked, changing Sys.GameOption values, applying render ranges each frame
 * and rating recent frame times. Both share one TOptionsMenuState, whose button levels and frame
 * samples persist between the two.
 */
#include "game/options_menu.h"

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "frontend/title.h"
#include "game/clear_game.h"
#include "game/load_game.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/save_game.h"
#include "sound/sound_engine.h"
#include "sound/startup_sounds.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/pointer_sounds.h"

namespace {

void Play_Click() {
    if (MouseClick) plat::PlaySound(MouseClick);
}

// The actions during which the menu waits, in the order they are tested.
bool Player_Busy() {
    // Returning false here lets the menu open; a busy player makes Options_Menu return without
    // withdrawing the request.
    if (!Player) return false;
    for (int32_t action : {ACTION_MELEE, ACTION_WALK, ACTION_RANGED, ACTION_BOW, ACTION_HIT, ACTION_CAST})
        if (Player->Action == action) return true;
    return false;
}

bool Requested() {
    return CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) != 0;
}

void Withdraw_Request() {
    ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
}

// One highlight level a step toward lit (hovered) or unlit.
void Step_Level(float& level, bool hovered) {
    // The level moves one OPTIONS_HIGHLIGHT_STEP per drawn frame, so a button fades in and out
    // over several frames rather than switching.
    if (hovered && level < 1.0f) level += OPTIONS_HIGHLIGHT_STEP;
    if (!hovered && level > 0.0f) level -= OPTIONS_HIGHLIGHT_STEP;
}

int32_t Button_Top(const TOptionsLayout& l, int32_t k) {
    return l.y0 + OPTIONS_FIRST_BUTTON_TOP + OPTIONS_BUTTON_H * (k - 1);
}

// Frames 0 to 4 plain, then each button's lit frame over it at its level.
void Draw_Menu(TOptionsMenuState& m, int32_t hovered) {
    const TOptionsLayout& l = m.Layout;
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    plat::DrawImage(m.Window, float(l.x0), float(l.y0));
    // The plain frame of each button goes down at full alpha first; the lit frame, OPTIONS_BUTTONS
    // further along the strip, is blended over it at that button's level.
    for (int32_t k = 1; k <= OPTIONS_BUTTONS; ++k)
        plat::DrawImage(m.Strip, float(l.bx), float(Button_Top(l, k)), k - 1);
    for (int32_t k = 1; k <= OPTIONS_BUTTONS; ++k) {
        Step_Level(m.Level[size_t(k)], k == hovered);
        plat::SetAlpha(m.Level[size_t(k)]);
        plat::DrawImage(m.Strip, float(l.bx), float(Button_Top(l, k)), k - 1 + OPTIONS_BUTTONS);
    }
    plat::SetAlpha(1.0f);
}

// The main menu after the exit question: the game is silenced and cleared, and the front end
// runs until a new or loaded game is running.
void Exit_To_Main_Menu() {
    Withdraw_Request();
    Sound.Stop_Sound();
    Clear_Game();
    Main_Menu();
    // Cleared again once the front end returns, so the check at the end of the menu loop ends it
    // instead of keeping it open over the new game.
    Withdraw_Request();
}

enum class TMenuStep { Go_On, Return };

// The click on a hovered button; Return when the menu ends at once (a save or a load).
TMenuStep Click(TOptionsMenuState& m, int32_t hovered) {
    if (hovered == OPTIONS_BUTTON_PAGE) {
        // Levels restart at 0 so no button stays half lit when the page returns to the menu.
        for (int32_t k = 1; k < OPTIONS_BUTTONS; ++k) m.Level[size_t(k)] = 0.0f;
        Play_Click();
        Pointer->ClearMouse();
        Pointer->Style = POINTER_STYLE_NORMAL;
        Game_Options_Page(m);
        // After the page the switch falls to its default, so the menu goes on; the second click
        // sound below plays on the way back.
        hovered = 0;
    }
    Play_Click();
    switch (hovered) {
    case OPTIONS_BUTTON_SAVE:
        Save_Game(0);
        FlushAll();
        // Returning at once skips the menu's closing key flush and pointer clear; FlushAll runs
        // instead.
        return TMenuStep::Return;
    case OPTIONS_BUTTON_LOAD:
        Load_Game();
        FlushAll();
        return TMenuStep::Return;
    case OPTIONS_BUTTON_EXIT:
        // A fresh game frame is drawn first so the question box sits over the game rather than
        // over the menu.
        Draw_Game_Screen();
        if (MSGBox(OPTIONS_EXIT_QUESTION, "Exit", "Stay") == 1) Exit_To_Main_Menu();
        break;
    case OPTIONS_BUTTON_RETURN: Withdraw_Request(); break;
    default: break;
    }
    return TMenuStep::Go_On;
}

}  // namespace

TOptionsLayout Options_Layout(int32_t w, int32_t h) {
    TOptionsLayout l;
    l.w = w;
    l.h = h;
    // Centres the window on the point 512, 384: for a window 401 wide, x0 = 512 - 200 = 312.
    l.x0 = 512 - (w - 1) / 2;
    l.y0 = 384 - (h - 1) / 2;
    l.bx = l.x0 + w / 2 - OPTIONS_BUTTON_W / 2;
    return l;
}

int32_t Options_Hovered_Button(const TOptionsLayout& l, int32_t x, int32_t y) {
    // Both tests are strict, so a point on the window's edge or on a button's top or bottom row
    // hovers nothing; the first button whose band holds y wins.
    if (!(l.x0 < x && x < l.x0 + l.w - 1)) return 0;
    for (int32_t k = 1; k <= OPTIONS_BUTTONS; ++k) {
        const int32_t top = Button_Top(l, k);
        if (top < y && y < top + OPTIONS_BUTTON_H) return k;
    }
    return 0;
}

int32_t Options_Menu() {
    if (Player_Busy()) return 0;
    if (Held_Item) {
        Add_Message(OPTIONS_HELD_ITEM_REFUSAL, 1);
        Play_Notice();
        plat::FlushKeys();
        if (Pointer) Pointer->ClearMouse();
        Withdraw_Request();
        return 0;
    }
    // The pointer is created here when missing, since the loop below reads it each frame.
    if (!Pointer) TPointer::Create();
    TOptionsMenuState m;
    m.Window = Load_Core_Image(OPTIONS_MENU_PICTURE, 0, 0, 0);
    m.Strip = Load_Core_Image(OPTIONS_BUTTON_STRIP, OPTIONS_BUTTON_W, OPTIONS_BUTTON_H, OPTIONS_BUTTON_FRAMES);
    m.Layout = Options_Layout(plat::ImageWidth(m.Window), plat::ImageHeight(m.Window));
    Pointer->ClearMouse();
    Play_Click();
    plat::FlushKeys();

    for (;;) {
        Pointer->UpdatePointer();
        Draw_Game_Screen();
        const int32_t hovered = Options_Hovered_Button(m.Layout, Pointer->X, Pointer->Y);
        Draw_Menu(m, hovered);
        Pointer->Style = POINTER_STYLE_NORMAL;
        // Escape only withdraws the request; a click in the same frame is still handled before the
        // loop checks the bit.
        if (plat::KeyDown(plat::KEY_ESCAPE)) Withdraw_Request();
        if (plat::KeyDown(OPTIONS_KEY_SAVE)) {
            Save_Game(0);
            FlushAll();
            return 0;
        }
        // Only the frame the left button went down counts, so holding it does not repeat the
        // action.
        if (Pointer->M1 == BUTTON_PRESSED && hovered != 0 && Click(m, hovered) == TMenuStep::Return) return 0;
        if (!Requested()) break;
        Sys.Xflip();
    }
    plat::FlushKeys();
    Pointer->ClearMouse();
    return 0;
}

// ---- The game options page ------------------------------------------------------------------

namespace {

void Flip(int32_t& value) {
    // Any value other than 0 becomes 0, so a stray value resets to off.
    value = value == 0 ? 1 : 0;
}

// The footstep preview: the first footstep on a new step channel at the footstep volume.
void Footstep_Preview() {
    Step_Channel = plat::CueSound(SFX_Step[0]);
    // Option values are percents: 60 gives volume 0.6.
    Step_Channel->SetVolume(float(Sys.GameOption[OPTION_FOOTSTEP_VOLUME]) * 0.01f);
    Step_Channel->Resume();
}

// The render ranges for the detail level; a value other than 0 or 1 leaves them.
void Set_Render_Ranges() {
    const int32_t detail = Sys.GameOption[OPTION_DETAIL];
    // Detail 0 shows as "High" on the page and gets the wider ranges; 1 ("Low") gets the narrower
    // ones.
    if (detail == 0) {
        Sys.RendXmin = -1;
        Sys.RendXmax = 16;
        Sys.RendYmin = -4;
        Sys.RendYmax = 44;
    } else if (detail == 1) {
        Sys.RendXmin = 2;
        Sys.RendXmax = 13;
        Sys.RendYmin = 2;
        Sys.RendYmax = 38;
    }
}

// The rows and their values; the hovered row in blue.
void Draw_Rows(const TOptionsLayout& l, int32_t hovered) {
    const int32_t n = Sys.NumberOfOptions;
    // Rows stop at NumberOfOptions or the end of GameOption, whichever comes first, so a count
    // larger than the table cannot read past it.
    for (int32_t i = 1; i <= n && i < int32_t(Sys.GameOption.size()); ++i) {
        if (i == hovered)
            plat::SetColor(100, 100, 255);
        else
            plat::SetColor(200, 200, 200);
        const float y = float(l.y0 + 40 + OPTIONS_ROW_PITCH * i);
        plat::DrawText(Sys.OptionText[size_t(i)], float(l.x0 + 45), y);
        const std::string value = Option_Value_Text(i, Sys.GameOption[size_t(i)]);
        // Values are right-aligned 45 pixels in from the window's right edge, labels left-aligned
        // 45 in.
        plat::DrawText(value, float(l.x0 + l.w - 45 - plat::TextWidth(value)), y);
    }
}

void Draw_Rating(const TOptionsLayout& l, int32_t rating) {
    if (rating > 14)
        plat::SetColor(255, 0, 0);
    else if (rating > 10)
        plat::SetColor(200, 150, 0);
    else
        plat::SetColor(180, 255, 180);
    const std::string text = "Performance rating: " + std::to_string(rating) + "  (Lower is better)";
    // Centred on a fixed sample text, so the line does not shift sideways as the rating's digits
    // change.
    const int32_t x = 512 - plat::TextWidth("Performance rating: 5 (Lower is better)") / 2;
    plat::DrawText(text, float(x), float(l.y0 + 35));
}

}  // namespace

int32_t Options_Page_Hovered(const TOptionsLayout& l, int32_t x, int32_t y) {
    if (!(l.x0 < x && x < l.x0 + l.w - 1)) return 0;
    int32_t hovered = 0;
    const int32_t band_top = l.y0 + OPTIONS_ROWS_TOP;
    if (band_top < y && y < band_top + OPTIONS_ROW_PITCH * Sys.NumberOfOptions)
        hovered = (y - (l.y0 + OPTIONS_ROWS_TOP - OPTIONS_ROW_PITCH)) / OPTIONS_ROW_PITCH;
    const int32_t back = l.y0 + OPTIONS_BACK_TOP;
    // The Back button's band is tested last and overrides any row.
    if (back < y && y < back + OPTIONS_BUTTON_H) hovered = OPTIONS_HOVER_BACK;
    return hovered;
}

std::string Option_Value_Text(int32_t option, int32_t value) {
    const auto yes_no = [](bool yes) { return std::string(yes ? "Yes" : "No"); };
    switch (option) {
    case 1:
    case 2:
    case 3:
    // Options 1 to 4 show as percents; option 10 shows five times its value, so 7 reads "35%".
    case 4: return std::to_string(value) + "%";
    case 5: return yes_no(value == 1);
    case 6: return value <= 0 ? "High" : "Low";
    case 10: return std::to_string(5 * value) + "%";
    default: return yes_no(value > 0);
    }
}

void Change_Option(int32_t option, bool up) {
    if (option < 1 || option >= int32_t(Sys.GameOption.size())) return;
    int32_t& v = Sys.GameOption[size_t(option)];
    // Options up to the footstep volume are volumes, stepped by OPTION_VOLUME_STEP between 0 and
    // OPTION_VOLUME_MAX.
    if (option <= OPTION_FOOTSTEP_VOLUME) {
        if (up && v < OPTION_VOLUME_MAX) v += OPTION_VOLUME_STEP;
        if (!up && v > 0) v -= OPTION_VOLUME_STEP;
        if (option == OPTION_MUSIC_VOLUME) Sound.Adjust_Music_Volume();
        if (option == OPTION_ATMOSPHERE_VOLUME) Sound.Adjust_Atmosphere_Volume();
        if (option == OPTION_FOOTSTEP_VOLUME) {
            Footstep_Preview();
            // The footstep preview takes the place of the click sound.
            return;
        }
    } else if (option == OPTION_BRIGHTNESS) {
        if (up && v < OPTION_BRIGHTNESS_MAX) ++v;
        if (!up && v > 0) --v;
    } else {
        // For a yes/no option the right and the left button both flip it.
        Flip(v);
    }
    Play_Click();
}

int32_t Performance_Rating(const std::array<float, OPTIONS_FRAME_SAMPLES>& samples) {
    int32_t sum = 0;
    // The running sum is truncated to a whole number after each sample, so fractions of a
    // millisecond are dropped as they are added.
    for (float s : samples) sum = int32_t(float(sum) + s);
    return int32_t(float(sum) * OPTIONS_RATING_FACTOR);
}

int32_t Game_Options_Page(TOptionsMenuState& m) {
    const TOptionsLayout& l = m.Layout;
    // Button levels start unlit, as when the menu resets them before calling here.
    for (int32_t k = 1; k < OPTIONS_BUTTONS; ++k) m.Level[size_t(k)] = 0.0f;
    Play_Click();
    Pointer->ClearMouse();
    Pointer->Style = POINTER_STYLE_NORMAL;
    bool leave = false;
    int32_t rating = 0;
    while (!leave) {
        // The frame's time is measured from here to the sample below, which covers drawing but not
        // the flip at the end.
        const int32_t start = plat::MilliSecs();
        Pointer->UpdatePointer();
        Draw_Game_Screen();
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1.0f);
        plat::DrawImage(m.Window, float(l.x0), float(l.y0));
        plat::SetColor(0, 0, 0);
        plat::SetAlpha(0.8f);
        // A dark panel at 0.8 alpha lies behind the rows so the text reads over the window
        // picture.
        plat::DrawRect(float(l.x0 + 30), float(l.y0 + OPTIONS_ROWS_TOP), float(l.w - 60),
                       float(OPTIONS_ROW_PITCH * Sys.NumberOfOptions));
        plat::SetAlpha(1.0f);
        plat::SetImageFont(GameFont);
        const int32_t hovered = Options_Page_Hovered(l, Pointer->X, Pointer->Y);
        Draw_Rows(l, hovered);
        // The right click first, then the left, each on the frame its button went down.
        for (bool up : {true, false}) {
            // Both buttons pressed in one frame give two changes, right first; a Back click ends
            // the loop only after this frame is finished.
            if ((up ? Pointer->M2 : Pointer->M1) != BUTTON_PRESSED) continue;
            if (hovered == OPTIONS_HOVER_BACK)
                leave = true;
            else if (hovered > 0)
                Change_Option(hovered, up);
        }
        // Applied every frame, so a detail change is seen behind the page at once.
        Set_Render_Ranges();
        plat::SetColor(255, 255, 255);
        plat::DrawImage(m.Strip, float(l.bx), float(l.y0 + OPTIONS_BACK_TOP), OPTIONS_BUTTON_RETURN - 1);
        Step_Level(m.Level[OPTIONS_BUTTON_RETURN], hovered == OPTIONS_HOVER_BACK);
        plat::SetAlpha(m.Level[OPTIONS_BUTTON_RETURN]);
        plat::DrawImage(m.Strip, float(l.bx), float(l.y0 + OPTIONS_BACK_TOP),
                        OPTIONS_BUTTON_RETURN - 1 + OPTIONS_BUTTONS);
        plat::SetAlpha(1.0f);
        plat::DrawText(OPTIONS_PAGE_HINT, float(l.x0 + l.w / 2 - plat::TextWidth(OPTIONS_PAGE_HINT) / 2),
                       float(l.y0 + 70 + OPTIONS_ROW_PITCH * Sys.NumberOfOptions));
        m.Samples[size_t(m.Sample_Index)] = float(plat::MilliSecs() - start);
        if (++m.Sample_Index == OPTIONS_FRAME_SAMPLES) m.Sample_Index = 0;
        // The samples form a ring; the rating is recomputed once per full pass, when the index
        // reaches its last slot, and reads 0 until then because it is local to this page while the
        // samples persist in m.
        if (m.Sample_Index == OPTIONS_FRAME_SAMPLES - 1) rating = Performance_Rating(m.Samples);
        Draw_Rating(l, rating);
        Sys.Xflip();
    }
    return 0;
}
