/*
 * Runs the launcher before the game. Launcher loads the start settings, opens a window sized to
 * the launch picture, starts the configured audio driver and then loops, turning the pointer's
 * position into a focus code that a left click hands to Act_On_Focus. A click on the driver
 * control runs Pick_Driver's own loop over the driver list. A click on the launch area sets
 * TLauncher::launch, which ends the loop and calls Launch to save the settings, close the launcher
 * window, open the game window and switch the audio driver. The read, parse and write functions
 * keep oqx.cfg as key=value lines.
 */
#include "frontend/launcher.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "core/fatal.h"
#include "core/program_state.h"
#include "core/system.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "resources/tw_framework.h"
#include "sound/startup_sounds.h"

namespace {

// Keys are found anywhere in a line and matched case-sensitively; Launch_Config_Text writes them
// in this order after the heading.
constexpr const char* KEY_RENDERER = "renderer=";
constexpr const char* KEY_COLOR_DEPTH = "colordepth=";
constexpr const char* KEY_AUDIO_DRIVER = "audiodriver=";
constexpr const char* KEY_SCREEN_MODE = "screenmode=";
constexpr const char* KEY_REFRESH_RATE = "refreshrate=";

constexpr const char* LAUNCHER_TITLE = "Orvelian: Quendrith Launch Menu";
constexpr const char* GAME_TITLE = "Orvelian: Quendrith by Tarnwick Games";
constexpr int32_t GAME_WIDTH = 1024;
constexpr int32_t GAME_HEIGHT = 768;
// Below this rate the game window opens at the fallback rate.
constexpr int32_t LOWEST_REFRESH = 59;
// Used for the launcher window and for the game window when the configured rate is under
// LOWEST_REFRESH.
constexpr int32_t FALLBACK_REFRESH = 60;
constexpr int32_t FRAME_PAUSE_MS = 5;
// How long the glowing launch button stays on screen before the launcher window closes; left shift
// held at its end skips the intro.
constexpr int32_t LAUNCH_PAUSE_MS = 300;
// Where the glow picture is drawn over the launch button, in launcher-window pixels.
constexpr float GLOW_X = 93;
constexpr float GLOW_Y = 401;
constexpr int32_t LAUNCHER_FONT_SIZE = 14;
// The widest a driver name may be drawn in the launcher's driver column before it is cut with
// "...".
constexpr int32_t DRIVER_NAME_LIMIT = 150;

// Focus codes, numbered 0 to 5 as the header gives them for Launcher_Focus; 0 means no control is
// under the pointer.
enum : int32_t {
    LAUNCH_FOCUS_NONE,
    LAUNCH_FOCUS_RENDERER,
    LAUNCH_FOCUS_DEPTH,
    LAUNCH_FOCUS_DRIVER,
    LAUNCH_FOCUS_MODE,
    LAUNCH_FOCUS_LAUNCH
};

// A control's code and its inclusive rectangle in launcher-window pixels. The rectangles do not
// overlap, so the order of CONTROL_AREAS never decides the result.
struct TControlArea {
    int32_t code, x1, x2, y1, y2;
};
constexpr TControlArea CONTROL_AREAS[] = {
    {LAUNCH_FOCUS_RENDERER, 70, 206, 289, 314}, {LAUNCH_FOCUS_DEPTH, 228, 430, 289, 314},
    {LAUNCH_FOCUS_DRIVER, 228, 430, 356, 382},  {LAUNCH_FOCUS_MODE, 70, 206, 356, 382},
    {LAUNCH_FOCUS_LAUNCH, 105, 395, 414, 449},
};

// The driver list: its top edge, where entries are counted from, and the row height.
constexpr int32_t LIST_TOP = 150;
// Hit rows start 3 pixels below the drawn rows: entry i is drawn from 150 + 20i but counted from
// 153 + 20i (see Driver_Entry_Under).
constexpr int32_t LIST_ROW_ORIGIN = 153;
constexpr int32_t LIST_ROW = 20;
constexpr const char* LIST_HEADING[] = {
    "All available sound drivers found on your computer are", "listed below.",
    "An asterisk(*) signifies the recommended sound driver",  "for your configuration.  Select a different driver only",
    "if you are experiencing problems with the recommened",   "driver.  Select \"Null\" to disable all sound. ",
};
// The y of each heading line, paired by index with LIST_HEADING.
constexpr float LIST_HEADING_Y[] = {10, 28, 60, 78, 96, 114};
// Marked with an asterisk in the driver list.
constexpr const char* RECOMMENDED_DRIVER = "FreeAudio";
// The launch click's sound plays unless this driver is in force.
constexpr const char* SILENT_DRIVER = "Null";

// Indexed by renderer number. Only the OpenGL entry is ever drawn, because the start settings
// force it and the renderer control only clicks.
constexpr const char* RENDERER_NAMES[] = {"DirectX 7", "DirectX 9", "OpenGL"};

// A whole number as the launcher reads it: blanks skipped, a sign, digits; 0 without digits.
// Wraps as 32-bit arithmetic past its range.
int32_t Leading_Integer(const std::string& text) {
    // For "  -12x" the blanks are skipped, the sign is read and the digits stop at x, giving -12;
    // "x12" gives 0.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    uint32_t value = 0;
    // Unsigned arithmetic lets a long run of digits wrap instead of overflowing a signed value.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10u + uint32_t(text[i] - '0');
    return int32_t(negative ? 0u - value : value);
}

// The line with every occurrence of the key taken out; false when the key is not in it.
bool Take_Key(const std::string& line, const std::string& key, std::string& value) {
    size_t at = line.find(key);
    if (at == std::string::npos) return false;
    value.clear();
    size_t from = 0;
    // Each search resumes past the previous match, so "colordepth=colordepth=16" leaves "16". Text
    // between matches is kept, so "a colordepth=16" leaves "a 16", which Leading_Integer reads as
    // 0.
    for (; at != std::string::npos; at = line.find(key, from)) {
        value.append(line, from, at - from);
        from = at + key.size();
    }
    value.append(line, from, std::string::npos);
    return true;
}

// Each key is tested on the whole line independently, so one line can set several settings, each
// from the line minus only its own key. For example, "renderer=1 colordepth=16" sets Renderer to 1
// but ColorDepth to 0, because that value starts with "renderer=1".
void Apply_Launch_Line(TLaunchConfig& config, const std::string& line) {
    std::string value;
    if (Take_Key(line, KEY_RENDERER, value)) config.Renderer = Leading_Integer(value);
    if (Take_Key(line, KEY_COLOR_DEPTH, value)) config.ColorDepth = Leading_Integer(value);
    // The driver name keeps everything else on the line, blanks included.
    if (Take_Key(line, KEY_AUDIO_DRIVER, value)) config.AudioDriver = value;
    if (Take_Key(line, KEY_SCREEN_MODE, value)) config.ScreenMode = Leading_Integer(value);
    if (Take_Key(line, KEY_REFRESH_RATE, value)) config.RefreshRate = Leading_Integer(value);
}

const char* Renderer_Name(int32_t renderer) {
    // Numbers outside 0 to RENDERER_OPENGL show the OpenGL name.
    return renderer >= 0 && renderer <= RENDERER_OPENGL ? RENDERER_NAMES[renderer] : RENDERER_NAMES[RENDERER_OPENGL];
}

// x such that a text is centred on the column centre, the half width's fraction dropped.
float Centred_On(int32_t centre, const std::string& text) {
    // Half the width is cut by integer division: a 75-pixel text on centre 142 starts at 142 - 37
    // = 105.
    return float(centre - plat::TextWidth(text) / 2);
}

// What the launcher shows and keeps while it runs.
struct TLauncher {
    TLaunchConfig config;
    std::vector<std::string> drivers;
    // Index into drivers of the selected driver; Chosen_Name gives "" when it is out of range, as
    // with an empty list.
    int32_t chosen = 0;
    // One of the LAUNCH_FOCUS codes, recomputed from the pointer in each frame of the main loop.
    int32_t focus = LAUNCH_FOCUS_NONE;
    // Nonzero once the launch area is clicked; this ends the launcher's loop.
    int32_t launch = 0;
    std::shared_ptr<plat::Image> picture, glow;
    std::shared_ptr<plat::Sound> stone, click, launch_sound;
    // Kept so that Launch can stop the launch sound before the game window opens.
    std::shared_ptr<plat::Channel> launch_channel;
    // The launcher picture's size, which sets the window size and the width of the driver list's
    // lines.
    int32_t width = 0;
    int32_t height = 0;

    std::string Chosen_Name() const {
        return chosen >= 0 && chosen < int32_t(drivers.size()) ? drivers[size_t(chosen)] : "";
    }
};

// The value of one control in its column, orange while the pointer is over it.
void Draw_Value(const std::string& text, int32_t centre, float top, bool over) {
    if (over)
        plat::SetColor(255, 60, 0);
    else
        plat::SetColor(255, 255, 255);
    plat::DrawText(text, Centred_On(centre, text), top);
}

// Redraws the whole launcher each frame: the picture, then the four values in two columns centred
// on x 142 and 327, in rows at y 290 and 360. The launch area has no value drawn.
void Draw_Launcher(const TLauncher& l) {
    plat::Cls();
    plat::SetColor(255, 255, 255);
    plat::DrawImage(l.picture, 0, 0);
    Draw_Value(Renderer_Name(l.config.Renderer), 142, 290, l.focus == LAUNCH_FOCUS_RENDERER);
    Draw_Value(Color_Depth_Name(l.config.ColorDepth), 327, 290, l.focus == LAUNCH_FOCUS_DEPTH);
    Draw_Value(Shorten_Driver_Name(l.Chosen_Name(), DRIVER_NAME_LIMIT), 327, 360, l.focus == LAUNCH_FOCUS_DRIVER);
    Draw_Value(Screen_Mode_Name(l.config.ScreenMode), 142, 360, l.focus == LAUNCH_FOCUS_MODE);
}

void Draw_Driver_List(const TLauncher& l, const std::string& remembered, int32_t under) {
    plat::Cls();
    plat::SetColor(255, 255, 255);
    for (size_t i = 0; i < std::size(LIST_HEADING); ++i) plat::DrawText(LIST_HEADING[i], 15, LIST_HEADING_Y[i]);
    plat::SetColor(128, 128, 128);
    plat::DrawLine(0, LIST_TOP, float(l.width), LIST_TOP);
    for (size_t i = 0; i < l.drivers.size(); ++i) {
        const std::string& name = l.drivers[i];
        // Colour precedence: the entry under the pointer first, then the driver that was selected
        // when the list opened, then white.
        if (int32_t(i) == under)
            plat::SetColor(255, 160, 0);
        else if (name == remembered)
            plat::SetColor(100, 160, 255);
        else
            plat::SetColor(255, 255, 255);
        const float top = float(LIST_TOP + LIST_ROW * int32_t(i));
        if (name == RECOMMENDED_DRIVER) plat::DrawText("*", 10, top);
        // Names may use the window width less 60 pixels, starting at x 20, right of the asterisk
        // column at x 10.
        plat::DrawText(Shorten_Driver_Name(name, l.width - 60), 20, top);
    }
    plat::SetColor(128, 128, 128);
    // The closing line sits one row past the last entry; with no drivers it falls on the top line.
    const float bottom = float(LIST_TOP + LIST_ROW * int32_t(l.drivers.size()));
    plat::DrawLine(0, bottom, float(l.width), bottom);
}

// The sound-driver list until an entry is picked.
void Pick_Driver(TLauncher& l) {
    // Captured once, so the highlight stays on the entry selected before the list opened while the
    // pointer moves.
    const std::string remembered = l.Chosen_Name();
    for (;;) {
        const int32_t under = Driver_Entry_Under(plat::MouseY(), int32_t(l.drivers.size()));
        Draw_Driver_List(l, remembered, under);
        // The list runs its own loop, so a close request must be checked here as well as in
        // Launcher's loop.
        if (plat::AppTerminate()) End_Program();
        plat::Flip(false);
        if (plat::MouseDown(1) && under >= 0) {
            // Cleared before returning so that the same press is not taken as a click on the
            // launcher's controls.
            plat::FlushMouse();
            plat::PlayIfLoaded(l.click);
            l.chosen = under;
            return;
        }
    }
}

void Act_On_Focus(TLauncher& l) {
    switch (l.focus) {
    // The renderer is fixed to OpenGL, so its control only answers with the click sound.
    case LAUNCH_FOCUS_RENDERER: plat::PlayIfLoaded(l.click); break;
    case LAUNCH_FOCUS_DEPTH:
        l.config.ColorDepth = Toggle_Color_Depth(l.config.ColorDepth);
        plat::PlayIfLoaded(l.click);
        break;
    case LAUNCH_FOCUS_DRIVER:
        plat::PlayIfLoaded(l.click);
        Pick_Driver(l);
        break;
    case LAUNCH_FOCUS_MODE:
        // Any mode other than full screen becomes full screen; full screen becomes windowed.
        l.config.ScreenMode = l.config.ScreenMode == SCREEN_MODE_FULL ? SCREEN_MODE_WINDOWED : SCREEN_MODE_FULL;
        plat::PlayIfLoaded(l.click);
        break;
    case LAUNCH_FOCUS_LAUNCH:
        // Ends the main loop once this frame has been drawn.
        l.launch = 1;
        if (plat::AudioDriver() != SILENT_DRIVER) plat::PlayIfLoaded(l.stone);
        break;
    default: break;
    }
}

void Open_Launcher_Window(TLauncher& l) {
    l.width = plat::ImageWidth(l.picture);
    l.height = plat::ImageHeight(l.picture);
    // Windowed, 32-bit and at the fallback rate, whatever the settings say; the settings apply
    // only to the game window.
    if (!plat::OpenGraphics(l.width, l.height, false, 32, FALLBACK_REFRESH, LAUNCHER_TITLE))
        Fatal("The launcher window cannot open: " + plat::GraphicsError());
    SetCornerIcon();
    // Set once here so that the later draws blend by their alpha.
    plat::SetBlend(plat::ALPHABLEND);
}

// The configured driver; "Null" when it cannot start, said once on standard error. A scripted
// run keeps its silent driver.
void Start_Configured_Driver(const TLaunchConfig& config) {
    if (plat::ScriptedRun()) return;
    plat::StartAudioDriver(config.AudioDriver);
}

void Choose_Driver_In_Force(TLauncher& l) {
    const std::string in_force = plat::AudioDriver();
    // Starts at the first entry and takes the last entry whose name equals the driver in force. A
    // configured driver that failed to start therefore leaves the selection on the driver that
    // actually runs.
    l.chosen = 0;
    for (size_t i = 0; i < l.drivers.size(); ++i)
        if (l.drivers[i] == in_force) l.chosen = int32_t(i);
}

void Write_Config(const std::string& path, const TLaunchConfig& config) {
    std::string why;
    // A failed write is only reported; the launch goes on with the settings held in memory.
    if (!plat::WriteFileWhole(path, Launch_Config_Text(config), &why))
        std::fprintf(stderr, "The launcher settings could not be written to %s: %s\n", path.c_str(), why.c_str());
}

void Open_Game_Window(const TLaunchConfig& config) {
    // For example, a configured 0 opens at 60, 59 at 59 and 75 at 75.
    const int32_t rate = Game_Window_Rate(config.RefreshRate);
    const bool full = config.ScreenMode == SCREEN_MODE_FULL;
    // Windowed is only ever set here, never cleared; full screen leaves it as it was.
    if (!full) Windowed = 1;
    const int32_t depth = config.ColorDepth == 16 ? 16 : 32;
    if (!plat::OpenGraphics(GAME_WIDTH, GAME_HEIGHT, full, depth, rate, GAME_TITLE))
        Fatal("Cannot open the game window: " + plat::GraphicsError());
    // The global takes the rate that the opened window reports rather than the one requested.
    RefreshRate = plat::GraphicsHz();
    SetCornerIcon();
}

void Launch(TLauncher& l, const std::string& config_path) {
    Draw_Launcher(l);
    // The glow is drawn over a fresh launcher frame and stays on screen for LAUNCH_PAUSE_MS.
    plat::SetColor(255, 255, 255);
    plat::DrawImage(l.glow, GLOW_X, GLOW_Y);
    plat::Flip(true);
    plat::Delay(LAUNCH_PAUSE_MS);
    // Read after the pause, so it is the state of left shift at that moment.
    if (plat::KeyDown(plat::KEY_LEFT_SHIFT) || plat::ScriptedRunSkipsIntro()) SkipIntro = 1;
    plat::CloseGraphics();
    // The chosen list entry becomes the saved driver, or "" when the list is empty.
    l.config.AudioDriver = l.Chosen_Name();
    // Written before the game window opens, so a fatal failure there still leaves the choices
    // saved.
    Write_Config(config_path, l.config);
    if (l.launch_channel) l.launch_channel->Stop();
    Open_Game_Window(l.config);
    const std::string chosen = l.Chosen_Name();
    // The driver is restarted only when the choice differs from the one already in force.
    if (!plat::ScriptedRun() && plat::AudioDriver() != chosen) plat::StartAudioDriver(chosen);
}

}  // namespace

TLaunchConfig Launch_Config_Absent() {
    // Every setting a file does not mention stays 0 or "": Launcher_Start_Config turns depth 0
    // into 32, Game_Window_Rate turns rate 0 into 60, and mode 0 is full screen.
    TLaunchConfig config;
    config.Renderer = 0;
    config.ColorDepth = 0;
    config.AudioDriver.clear();
    config.ScreenMode = 0;
    config.RefreshRate = 0;
    return config;
}

TLaunchConfig Parse_Launch_Config(const std::string& bytes) {
    TLaunchConfig config = Launch_Config_Absent();
    std::string line;
    // i runs one past the end with a virtual LF, so a last line without an LF is still applied;
    // empty input applies one empty line and returns the absent values.
    for (size_t i = 0; i <= bytes.size(); ++i) {
        const char c = i < bytes.size() ? bytes[i] : '\n';
        // CR is dropped wherever it stands, so CR LF files and bare LF files read alike.
        if (c == '\r') continue;
        if (c == '\n' || c == '\0') {
            Apply_Launch_Line(config, line);
            line.clear();
            // When the real last byte is LF the loop stops, since the virtual end would only apply
            // an empty line.
            if (i + 1 == bytes.size() && c == '\n') break;
            continue;
        }
        line += c;
    }
    return config;
}

TLaunchConfig Read_Launch_Config(const std::string& path) {
    // A missing file gives the member defaults, not the absent values.
    if (plat::FileType(path) == plat::FILETYPE_NONE) return TLaunchConfig{};
    std::string bytes, why;
    if (!plat::LoadBytes(path, bytes, plat::DataKind::Config, &why)) {
        std::fprintf(stderr, "The launcher settings %s could not be read (%s); the defaults are used.\n", path.c_str(),
                     why.c_str());
        return TLaunchConfig{};
    }
    return Parse_Launch_Config(bytes);
}

std::string Launch_Config_Text(const TLaunchConfig& config) {
    const std::string end = "\r\n";
    // The heading line contains none of the keys, so reading this text back applies only the five
    // setting lines.
    return std::string(LAUNCH_CONFIG_HEADING) + end + KEY_RENDERER + std::to_string(config.Renderer) + end +
           KEY_COLOR_DEPTH + std::to_string(config.ColorDepth) + end + KEY_AUDIO_DRIVER + config.AudioDriver + end +
           KEY_SCREEN_MODE + std::to_string(config.ScreenMode) + end + KEY_REFRESH_RATE +
           std::to_string(config.RefreshRate) + end;
}

TLaunchConfig Launcher_Start_Config(const std::string& path) {
    TLaunchConfig config = Read_Launch_Config(path);
    // A depth of 0 is what a missing or non-numeric colordepth leaves.
    if (config.ColorDepth == 0) config.ColorDepth = 32;
    // Whatever the file says, the game draws through OpenGL.
    config.Renderer = RENDERER_OPENGL;
    return config;
}

int32_t Toggle_Color_Depth(int32_t depth) {
    // For example, 16 gives 32, and 32 or 24 gives 16.
    return depth == 16 ? 32 : 16;
}

int32_t Game_Window_Rate(int32_t configured) {
    return configured < LOWEST_REFRESH ? FALLBACK_REFRESH : configured;
}

int32_t Launcher_Focus(int32_t x, int32_t y) {
    for (const TControlArea& a : CONTROL_AREAS)
        if (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2) return a.code;
    return LAUNCH_FOCUS_NONE;
}

int32_t Driver_Entry_Under(int32_t y, int32_t count) {
    if (y < LIST_TOP) return -1;
    // Integer division cuts toward zero, so the rows just above the origin belong to entry 0.
    const int32_t entry = (y - LIST_ROW_ORIGIN) / LIST_ROW;
    // For example, y 150 gives (150 - 153) / 20 = 0 and y 173 gives 1. With count 0 every entry
    // exceeds -1, so an empty list never has an entry under the pointer.
    return entry > count - 1 ? -1 : entry;
}

std::string Shorten_Driver_Name(const std::string& name, int32_t limit) {
    if (plat::TextWidth(name) <= limit) return name;
    // Prefixes grow one byte at a time, with one width measure per byte up to the cut. The full
    // name is the last prefix and already exceeds the limit, so the loop returns from inside.
    for (size_t n = 1; n <= name.size(); ++n) {
        const std::string prefix = name.substr(0, n);
        if (plat::TextWidth(prefix) > limit) return prefix + "...";
    }
    return name + "...";
}

const char* Color_Depth_Name(int32_t depth) {
    return depth == 16 ? "16-bit (Thousands of colors)" : "32-bit (Millions of colors)";
}

const char* Screen_Mode_Name(int32_t mode) {
    return mode == SCREEN_MODE_FULL ? "Full Screen 1024x768" : "Windowed";
}

int32_t Launcher(const std::string& folder) {
    // The folder must end in a separator for this to name a file inside it.
    const std::string config_path = folder + LAUNCH_CONFIG_FILE;
    if (!plat::ScriptedRun()) plat::EnableOpenALAudio();
    TLauncher l;
    l.config = Launcher_Start_Config(config_path);
    l.picture = Load_Core_Image("launchscreen.png", 0, 0, 0);
    l.glow = Load_Core_Image("launchgame_glow.png", 0, 0, 0);
    l.stone = Load_Window_Sound(SNDpath, "stone_button.wav", false);
    // The window is sized from the picture loaded above, so the picture must be loaded first.
    Open_Launcher_Window(l);
    plat::FlushMouse();
    auto font = plat::LoadFont("incbin::resources/tw.ttf", LAUNCHER_FONT_SIZE, true);
    if (!font) Fatal("Cannot open the embedded font tw.ttf");
    // Drivers are listed before the configured one starts; the selection is then matched to
    // whichever driver ended up in force.
    l.drivers = plat::AudioDrivers();
    Start_Configured_Driver(l.config);
    Choose_Driver_In_Force(l);
    // The click is a core sound of the whole game: without it the start stops here, in one line,
    // rather than going on silently until the start-up's own load of it stops the game.
    l.click = Load_Core_Sound(SNDpath, "mouseclick.wav", false);
    l.launch_sound = Load_Window_Sound(SNDpath, "launch.wav", false);
    // The launch sound gets its own channel so that Launch can stop it.
    l.launch_channel = plat::AllocChannel();
    plat::CueSound(l.launch_sound, l.launch_channel);
    l.launch_channel->Resume();
    // Set before the first frame, since every value and the driver list are drawn as text.
    plat::SetImageFont(font);

    while (l.launch == 0) {
        l.focus = Launcher_Focus(plat::MouseX(), plat::MouseY());
        // Focus is taken before the click is handled, so a click acts on the control under the
        // pointer in this frame.
        if (plat::MouseDown(1)) {
            plat::FlushMouse();
            Act_On_Focus(l);
        }
        Draw_Launcher(l);
        plat::Flip(true);
        plat::Delay(FRAME_PAUSE_MS);
        if (plat::AppTerminate()) End_Program();
    }
    Launch(l, config_path);
    return 0;
}
