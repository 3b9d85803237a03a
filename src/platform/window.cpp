#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/audio.h"
#include "platform/frame_pacing.h"
#include "platform/graphics_sdl.h"
#include "platform/input.h"
#include "platform/pixel_pool.h"
#include "platform/pixmap.h"
#include "platform/scripted_run.h"
#include "platform/sdl_blocks.h"
#include "platform/timers.h"

namespace plat {

namespace {

constinit GraphicsContext g_context{};
std::string g_error;
// Software pacing of Flip(true), in performance-counter units.
FrameSchedule g_pacing;
// The present's watchers and the scripted run's renderer (SetPresentWatch, SetScriptedRenderer).
std::function<void()> g_present_before;
std::function<void()> g_present_after;
std::string g_scripted_renderer = "software";

bool Fail(const std::string& why) {
    g_error = why;
    return false;
}

// True when SDL found no display and fell back on its own to a video driver whose windows nobody
// can see. One named in SDL_VIDEODRIVER was asked for (tests and benchmarks draw in such windows).
bool FellBackToNothing(const char* driver) {
    if (!driver) return true;
    const bool shows_nothing = SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0 ||
                               SDL_strcasecmp(driver, "evdev") == 0;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return shows_nothing && !(asked && SDL_strcasestr(asked, driver));
}

std::string NoDisplay(const std::string& why) {
    return "no display: " + why +
           "; to run without one, give the program a script to play with QUENDRITH_SCRIPT=<file> "
           "and without QUENDRITH_WINDOW=1 (see the README, \"Scripted runs\")";
}

int RenderDriverIndex(const char* name) {
    const int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// Loads the OpenGL library once and keeps it for the whole run. SDL would otherwise unload it
// with each window and load it again for the next (the launcher's window, then the game's), and
// the driver's own allocations would then read as leaks.
void KeepOpenGLLoaded() {
    static bool loaded = false;
    if (!loaded) loaded = SDL_GL_LoadLibrary(nullptr) == 0;
}

// A renderer of a named driver would draw each call at once; nothing here talks to OpenGL behind
// SDL's back, so its calls may be gathered and drawn together.
SDL_Renderer* MakeRenderer(SDL_Window* window, int index) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return SDL_CreateRenderer(window, index, 0);
}

// Takes over a newly made renderer (with its window or surface) as the open frame.
void Adopt(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, bool headless, int w, int h, int depth,
           int hz, int display_hz) {
    GraphicsContext& g = g_context;
    // Before the renderer's first texture: its textures take their memory from the heap.
    KeepLargeBlocksInHeap();
    g.window = window;
    g.renderer = renderer;
    g.surface = surface;
    g.headless = headless;
    g.width = w;
    g.height = h;
    g.depth = depth;
    g.display_hz = display_hz;
    g.hz = hz > 0 ? hz : (display_hz > 0 ? display_hz : 60);
    g.vsync = false;
    ++g.generation;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        g.max_texture_w = info.max_texture_width;
        g.max_texture_h = info.max_texture_height;
    } else {
        g.max_texture_w = g.max_texture_h = 0;
    }
    g_pacing.Reset();
    g_error.clear();
    ApplyViewport();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

}  // namespace

GraphicsContext& Graphics() {
    return g_context;
}

bool InitSDLVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail(std::string("cannot start the video system: ") + SDL_GetError());
    return true;
}

bool OpenGraphics(int w, int h, bool fullscreen, int depth, int hz, const std::string& title) {
    CloseGraphics();
    if (w < 1 || h < 1) return Fail("window size is not positive");
    // A scripted run draws into memory instead, unless it asked to be shown.
    if (ScriptedHeadless()) return OpenHeadless(w, h, g_scripted_renderer);
    // Without a display SDL would fall back to a driver that shows nothing, and a game nobody
    // sees would run for ever: only a scripted run may go without one.
    if (!InitSDLVideo()) return Fail(NoDisplay(g_error));
    if (const char* driver = SDL_GetCurrentVideoDriver(); FellBackToNothing(driver))
        return Fail(NoDisplay(std::string("only the video driver \"") + (driver ? driver : "") +
                              "\" started, which shows nothing"));
    const int gl = RenderDriverIndex("opengl");
    if (gl >= 0) KeepOpenGLLoaded();
    Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          flags | (gl >= 0 ? SDL_WINDOW_OPENGL : 0));
    if (!window && gl >= 0) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    }
    if (!window) return Fail(std::string("cannot open the window: ") + SDL_GetError());
    SDL_Renderer* renderer = gl >= 0 ? MakeRenderer(window, gl) : nullptr;
    if (!renderer) renderer = MakeRenderer(window, -1);
    if (!renderer) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        return Fail("cannot draw in the window: " + why);
    }
    // The game draws in w x h pixels whatever the window's real size; SDL scales the picture
    // (and the mouse events) in a full screen of another size.
    SDL_RenderSetLogicalSize(renderer, w, h);
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    const int display_hz = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    if (depth != 16 && depth != 24 && depth != 32) depth = 32;
    Adopt(window, renderer, nullptr, false, w, h, depth, hz, display_hz);
    return true;
}

bool OpenHeadless(int w, int h, const std::string& renderer_name) {
    CloseGraphics();
    if (w < 1 || h < 1) return Fail("frame size is not positive");
    if (renderer_name == "software") {
        KeepLargeSdlBlocks();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return Fail(std::string("cannot make the frame: ") + SDL_GetError());
        auto* row = static_cast<uint32_t*>(SDL_malloc(size_t(w) * sizeof(uint32_t)));
        if (!row) {
            SDL_FreeSurface(surface);
            return Fail("cannot make the frame: out of memory");
        }
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            const std::string why = SDL_GetError();
            SDL_free(row);
            SDL_FreeSurface(surface);
            return Fail("cannot draw in the frame: " + why);
        }
        Adopt(nullptr, renderer, surface, true, w, h, 32, 60, 0);
        g_context.surface_row = row;
        return true;
    }
    if (renderer_name == "opengl") {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            // Needs no display: the offscreen driver renders through EGL. The choice of driver
            // matters only while the video system starts.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            const bool started = InitSDLVideo();
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            if (!started) return false;
        }
        KeepOpenGLLoaded();
        SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                              SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window) return Fail(std::string("cannot make the hidden window: ") + SDL_GetError());
        const int gl = RenderDriverIndex("opengl");
        SDL_Renderer* renderer = gl >= 0 ? MakeRenderer(window, gl) : nullptr;
        if (!renderer) {
            const std::string why = gl >= 0 ? SDL_GetError() : "no OpenGL renderer";
            SDL_DestroyWindow(window);
            return Fail("cannot draw with OpenGL: " + why);
        }
        SDL_RenderSetLogicalSize(renderer, w, h);
        Adopt(window, renderer, nullptr, true, w, h, 32, 60, 0);
        return true;
    }
    return Fail("unknown renderer \"" + renderer_name + "\" (software or opengl)");
}

void CloseGraphics() {
    GraphicsContext& g = g_context;
    // Every texture of the renderer goes with it.
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.window) SDL_DestroyWindow(g.window);
    if (g.surface) SDL_FreeSurface(g.surface);
    SDL_free(g.surface_row);
    g.renderer = nullptr;
    g.window = nullptr;
    g.surface = nullptr;
    g.surface_row = nullptr;
    g.headless = false;
    g.vsync = false;
    g.width = g.height = g.depth = g.hz = g.display_hz = 0;
}

bool GraphicsOpen() {
    return g_context.renderer != nullptr;
}
bool IsHeadless() {
    return g_context.renderer && g_context.headless;
}
int GraphicsWidth() {
    return g_context.width;
}
int GraphicsHeight() {
    return g_context.height;
}
int GraphicsDepth() {
    return g_context.depth;
}
int GraphicsHz() {
    return g_context.hz;
}
int DisplayHz() {
    return g_context.display_hz;
}
const std::string& GraphicsError() {
    return g_error;
}

std::string GraphicsRenderer() {
    SDL_RendererInfo info;
    if (!g_context.renderer || SDL_GetRendererInfo(g_context.renderer, &info) != 0) return {};
    return info.name;
}

void SetPresentWatch(std::function<void()> before, std::function<void()> after) {
    g_present_before = std::move(before);
    g_present_after = std::move(after);
}

bool PresentWatchSet() {
    return g_present_before || g_present_after;
}

void SetScriptedRenderer(const std::string& renderer) {
    g_scripted_renderer = renderer;
}

const std::string& ScriptedRenderer() {
    return g_scripted_renderer;
}

MemoryUpkeepHold::MemoryUpkeepHold() {
    HoldMemoryUpkeep(true);
}
MemoryUpkeepHold::~MemoryUpkeepHold() {
    HoldMemoryUpkeep(false);
}

void Flip(bool sync) {
    GraphicsContext& g = g_context;
    if (!g.renderer) return;
    WarmPixelPoolStep();
    TrimHeapStep();
    if (g_present_before) g_present_before();
    if (!g.headless) {
        // The display's vertical sync holds the window's rate when the display runs no faster;
        // otherwise frames are held back by waiting.
        const bool by_display = g.display_hz <= 0 || g.display_hz <= g.hz + 1;
        const bool want_vsync = sync && by_display;
        if (want_vsync != g.vsync) {
            if (SDL_RenderSetVSync(g.renderer, want_vsync ? 1 : 0) == 0 || !want_vsync) g.vsync = want_vsync;
        }
        // Presents are held apart by the clock too, more loosely while the display's sync paces
        // them: a driver may accept the sync and not wait for it.
        const uint64_t period = sync ? FramePeriod(SDL_GetPerformanceFrequency(), g.hz, g.vsync) : 0;
        if (period > 0) {
            uint64_t now = SDL_GetPerformanceCounter();
            if (const uint64_t due = g_pacing.Due(); due && now < due) {
                const uint64_t ms = (due - now) * 1000 / SDL_GetPerformanceFrequency();
                if (ms > 1) SDL_Delay(Uint32(ms - 1));
                while ((now = SDL_GetPerformanceCounter()) < due) {
                }
            }
            g_pacing.Presented(now, period);
        }
    }
    ScriptBeforePresent();
    SDL_RenderPresent(g.renderer);
    OnFramePresented();
    // The system's events are read once a frame; a scripted run takes its input from the
    // script and only the window's close box from the system.
    PollSystem(!ScriptedRun());
    ScriptAfterPresent();
    UpdateAudio();
    if (g_present_after) g_present_after();
}

std::shared_ptr<Pixmap> GrabPixmap(int x, int y, int w, int h) {
    GraphicsContext& g = g_context;
    if (!g.renderer || w < 1 || h < 1) return nullptr;
    auto pixmap = std::make_shared<Pixmap>(w, h);
    const SDL_Rect want{x, y, w, h};
    const SDL_Rect frame{0, 0, g.width, g.height};
    SDL_Rect part;
    if (!SDL_IntersectRect(&want, &frame, &part)) return pixmap;
    uint8_t* out = pixmap->Pixels() + (size_t(part.y - y) * size_t(w) + size_t(part.x - x)) * 4;
    const int pitch = w * 4;

    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(g.renderer, &out_w, &out_h);
    if (out_w == g.width && out_h == g.height) {
        if (SDL_RenderReadPixels(g.renderer, &part, SDL_PIXELFORMAT_RGBA32, out, pitch) != 0) return pixmap;
    } else {
        // A scaled full screen: read what is shown and take the pixel under each game pixel's
        // centre.
        std::vector<uint8_t> shown(size_t(out_w) * size_t(out_h) * 4);
        const SDL_Rect all{0, 0, out_w, out_h};
        if (SDL_RenderReadPixels(g.renderer, &all, SDL_PIXELFORMAT_RGBA32, shown.data(), out_w * 4) != 0) return pixmap;
        int win_w = out_w, win_h = out_h;
        if (g.window) SDL_GetWindowSize(g.window, &win_w, &win_h);
        // Where each game column and row lands in what is shown (the window may count in other
        // units than its pixels on a high-density display).
        auto shown_at = [&](double logical_x, double logical_y, int& sx, int& sy) {
            int wx = 0, wy = 0;
            SDL_RenderLogicalToWindow(g.renderer, float(logical_x), float(logical_y), &wx, &wy);
            sx = std::clamp(int(double(wx) * out_w / std::max(win_w, 1)), 0, out_w - 1);
            sy = std::clamp(int(double(wy) * out_h / std::max(win_h, 1)), 0, out_h - 1);
        };
        std::vector<int> cols(size_t(part.w)), rows(size_t(part.h));
        int unused = 0;
        for (int col = 0; col < part.w; ++col) shown_at(part.x + col + 0.5, 0.5, cols[size_t(col)], unused);
        for (int row = 0; row < part.h; ++row) shown_at(0.5, part.y + row + 0.5, unused, rows[size_t(row)]);
        for (int row = 0; row < part.h; ++row) {
            for (int col = 0; col < part.w; ++col) {
                std::memcpy(out + size_t(row) * size_t(pitch) + size_t(col) * 4,
                            &shown[(size_t(rows[size_t(row)]) * size_t(out_w) + size_t(cols[size_t(col)])) * 4], 4);
            }
        }
    }
    // The frame's own alpha means nothing (a window shows none): grabs are opaque.
    for (int row = 0; row < part.h; ++row) {
        uint8_t* p = out + size_t(row) * size_t(pitch);
        for (int col = 0; col < part.w; ++col) p[col * 4 + 3] = 255;
    }
    return pixmap;
}

bool WindowToGame(int window_x, int window_y, int& game_x, int& game_y) {
    game_x = window_x;
    game_y = window_y;
    if (!g_context.renderer || !g_context.window || g_context.headless) return false;
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(g_context.renderer, window_x, window_y, &lx, &ly);
    game_x = int(std::floor(lx));
    game_y = int(std::floor(ly));
    return true;
}

}  // namespace plat
