// The game's drawing surface: the window (or a headless frame in memory), clearing, presenting
// and grabbing the frame.
//
// One surface at a time. Opening a window or a headless frame first closes whatever was open.
// Images and fonts outlive it: they keep their pixels and make new textures for the next one.
//
// Headless frames:
// - "software" (the default): SDL's software renderer drawing into a picture in memory. Needs no
//   display and no video driver at all; tests and scripted runs use it.
// - "opengl": a hidden window of SDL's "offscreen" video driver (EGL, no X server) with the
//   OpenGL renderer; about twice as fast, for benchmarks. When the video subsystem is already
//   running with another driver, that driver's hidden window is used.
//
// Call from the game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat {

class Pixmap;

// Starts SDL's video subsystem once; later calls only report whether it is running. Input
// shares it. False (with GraphicsError() set) when no video driver can start.
bool InitSDLVideo();

// Opens the game window of w x h game pixels. Full screen covers the display and shows the
// w x h picture scaled to it (letterboxed), and the pointer is then reported in game pixels.
// depth (16, 24 or 32) and hz are the colour depth and refresh rate asked for; hz drives the
// pacing of Flip(true) (see Flip). False, with GraphicsError() set, when it cannot open. With no
// display (the video system does not start, or SDL falls back on its own to a driver that shows
// nothing, such as "offscreen" or "dummy"; one named in SDL_VIDEODRIVER is used) it fails at
// once, GraphicsError() beginning "no display: " and naming QUENDRITH_SCRIPT. A scripted run
// without QUENDRITH_WINDOW=1 opens a headless frame instead.
bool OpenGraphics(int w, int h, bool fullscreen, int depth, int hz, const std::string& title);
// Opens a headless frame of w x h pixels (renderer "software" or "opengl", see above).
bool OpenHeadless(int w, int h, const std::string& renderer = "software");
// Closes the window or headless frame; images keep their pixels. Nothing when none is open.
void CloseGraphics();

bool GraphicsOpen();
bool IsHeadless();
// Size of the frame in game pixels; 0 when nothing is open.
int GraphicsWidth();
int GraphicsHeight();
// The colour depth and refresh rate the window was opened with (the values asked for; a depth
// outside 16, 24, 32 is reported as 32, a refresh rate of 0 or less as the display's own, 60
// when that is unknown). Headless: 32 and 60. 0 when nothing is open.
int GraphicsDepth();
int GraphicsHz();
// The display's own refresh rate under the window (0 when unknown or headless).
int DisplayHz();
// Name of the SDL renderer in use ("software", "opengl", ...); empty when nothing is open.
std::string GraphicsRenderer();
// Why the last OpenGraphics, OpenHeadless or InitSDLVideo failed.
const std::string& GraphicsError();

// The colour Cls clears to (0-255 each, clamped); black unless set.
void SetClsColor(int r, int g, int b);
void GetClsColor(int& r, int& g, int& b);
// Clears the frame to the cls colour: the whole frame, or only the viewport when one smaller
// than the frame is set (the viewport clips the clearing as it clips drawing).
void Cls();
// Presents the frame, then tells the clock (OnFramePresented). sync true is the default pacing:
// no more frames a second than the window's refresh rate (GraphicsHz), by the display's
// vertical sync when the display runs at that rate or slower, else by waiting. sync false
// presents at once. Headless frames are never paced. Nothing happens when nothing is open.
void Flip(bool sync = true);

// While one lives, Flip leaves the process's memory alone: it gives none of the C heap's freed
// memory back to the system (as it does now and then), and not before two of its checks after (see
// TrimHeapStep), and it does not warm the picture pool's margin. For a zone's load, which frees the
// textures of the zone left and makes the next zone's in its own frames and at the first draws
// after it (memory given back in between is fresh again when taken, a page fault for every 4 KB),
// and whose frames should not pay for the margin of the load after it. Main thread only.
class MemoryUpkeepHold {
public:
    MemoryUpkeepHold();
    ~MemoryUpkeepHold();
    MemoryUpkeepHold(const MemoryUpkeepHold&) = delete;
    MemoryUpkeepHold& operator=(const MemoryUpkeepHold&) = delete;
};

// Watchers of the present, for benchmarks: `before` runs as Flip begins (the frame is built),
// `after` as it ends (the next frame's work begins). Empty functions watch nothing. Nothing is
// watched unless set.
void SetPresentWatch(std::function<void()> before, std::function<void()> after);
// Whether either watcher is set.
bool PresentWatchSet();

// The renderer of a scripted run's headless frame: "software" (the default; tests read its
// pixels) or "opengl" (benchmarks). A name OpenHeadless does not know makes the opening fail.
void SetScriptedRenderer(const std::string& renderer);
const std::string& ScriptedRenderer();

// The pixels of a rectangle of the frame being drawn (before it is presented), in game pixels,
// with alpha 255. Parts of the rectangle outside the frame read 0 (transparent black). nullptr
// when nothing is open or the size is not positive.
std::shared_ptr<Pixmap> GrabPixmap(int x, int y, int w, int h);

// Converts a position in window coordinates to game pixels (they differ only in a scaled full
// screen). SDL's mouse events already arrive in game pixels; this is for positions read
// otherwise. False when no window is open (the position is then returned unchanged).
bool WindowToGame(int window_x, int window_y, int& game_x, int& game_y);

}  // namespace plat
