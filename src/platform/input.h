// The polled keyboard and mouse, the typed-character queue and the window's close and suspend
// state.
//
// Every input enters through one feed (the Feed* functions): PollSystem translates the system's
// events into it, scripted runs and tests call it directly, so all three take the same path and
// an observer set with SetInputObserver sees every event that reached the game.
//
// Key codes are the game's numbers, Windows virtual-key numbering, 1 to 255: 8 Backspace, 9 Tab,
// 13 Enter (both Enter keys), 27 Escape, 32 Space, 33 Page Up, 34 Page Down, 35 End, 36 Home,
// 37-40 Left, Up, Right, Down, 45 Insert, 46 Delete, 48-57 digits, 65-90 letters, 91/92 left and
// right system keys, 96-105 keypad 0-9 (whatever the Num Lock state), 106-111 keypad * + , - . /,
// 112-123 F1-F12, 160/161 Shift left/right, 162/163 Control, 164/165 Alt, 186-192 and 219-222
// punctuation (189 minus, 192 grave). The generic codes 16 Shift, 17 Control and 18 Alt read down
// while either key of their pair is held, and count a press when the first of the pair goes down.
//
// Latch model: a key or mouse button reads down only after a fresh press (a down event while it
// was up). Auto-repeat, or a second down event without a release between, is never a new press.
// A flush makes every held key (FlushKeys) or button (FlushMouse) read up until it is released and
// pressed again.
//
// Call from the game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace plat {

// ---- Keyboard -------------------------------------------------------------------------------

// The keys the game names, one name each. Backspace, Tab, Enter and Escape also queue their own
// codes as typed characters (below), so these names serve GetChar's answers too.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_PAGE_UP = 33;
inline constexpr int KEY_PAGE_DOWN = 34;
inline constexpr int KEY_LEFT = 37;
inline constexpr int KEY_UP = 38;
inline constexpr int KEY_RIGHT = 39;
inline constexpr int KEY_DOWN = 40;
inline constexpr int KEY_DELETE = 46;
inline constexpr int KEY_F1 = 112;
inline constexpr int KEY_F2 = 113;
inline constexpr int KEY_F3 = 114;
inline constexpr int KEY_F4 = 115;
inline constexpr int KEY_F5 = 116;
inline constexpr int KEY_F6 = 117;
inline constexpr int KEY_F7 = 118;
inline constexpr int KEY_F8 = 119;
inline constexpr int KEY_F9 = 120;
inline constexpr int KEY_F10 = 121;
inline constexpr int KEY_F11 = 122;
inline constexpr int KEY_F12 = 123;
inline constexpr int KEY_LEFT_SHIFT = 160;
inline constexpr int KEY_LEFT_CONTROL = 162;

// Whether the key is held and was freshly pressed since the last flush. False for codes outside
// 1 to 255.
bool KeyDown(int code);
// Whether the key went down and has not been released since, flushed or not.
bool KeyHeld(int code);
// Fresh presses of the key since the last KeyHit of that key or the last flush; reading clears.
int KeyHit(int code);
// Keys and typed characters: every held key reads up until pressed again, all hit counts become
// 0 and the typed-character queue is emptied.
void FlushKeys();
// The keys of FlushKeys alone: every held key reads up until pressed again and all hit counts
// become 0, while the typed characters stay queued.
void FlushKeyLatches();

// ---- Typed characters -----------------------------------------------------------------------
//
// A queue of at most kCharQueueSize Unicode code points, separate from the key codes: typing "p"
// queues 112 and Shift+"p" queues 80, while key 80 is the P key itself. Besides the typed text it
// receives 8, 9, 13 and 27 when Backspace, Tab, Enter and Escape go down (their auto-repeat adds
// them again, as typing does), but nothing while a system key or the left Alt key is held (those
// are shortcuts, not typing). A character arriving at a full queue is dropped.

constexpr int kCharQueueSize = 256;

// Whether the game's text fields take the typed character: the space to lower-case z. Braces, bar,
// tilde and everything past them are not taken.
inline constexpr bool FieldChar(int32_t c) {
    return c >= ' ' && c <= 'z';
}

// The oldest queued character, removed; 0 when the queue is empty.
int32_t GetChar();
// The oldest queued character, left in the queue; 0 when empty.
int32_t PeekChar();
void FlushChars();

// The same two reads for a screen that waits for a fresh press. A key held through a flush reads
// up, but the system's auto-repeat goes on typing its character; a character that a key so held
// types (a letter, a digit, blank, Backspace, Tab, Enter, Escape) counts as that repeat, and
// these read 0 for it (GetPressedChar still takes the character, PeekPressedChar leaves it).
// Every other character counts, typed text that came without keys included.
int32_t GetPressedChar();
int32_t PeekPressedChar();
// GetPressedChar for a screen that takes one step per press (a slideshow, the epilogue): the
// press that typed the character taken is answered, so its key, still held, then reads as held
// through a flush and its auto-repeat steps nothing more until the key is pressed again. Other
// keys keep their state, so characters typed ahead by them still step.
int32_t TakePressedChar();

// ---- Mouse ----------------------------------------------------------------------------------
//
// Buttons: 1 left, 2 right, 3 middle, 4 and 5 the side buttons.
inline constexpr int MOUSE_LEFT = 1;
inline constexpr int MOUSE_RIGHT = 2;
inline constexpr int MOUSE_MIDDLE = 3;

bool MouseDown(int button);
// Whether the button went down and has not been released since, flushed or not.
bool MouseHeld(int button);
// Fresh presses since the last MouseHit of that button or the last flush; reading clears.
int MouseHit(int button);
// The pointer position in game pixels, kept inside the pointer bounds (0 to width - 1, 0 to
// height - 1).
int MouseX();
int MouseY();
// The accumulated wheel position: +1 per step away from the player (scrolling up), -1 per step
// towards. A flush sets it to 0.
int MouseZ();
// The change of MouseZ since the previous call (or since the last flush, which counts as a call
// at 0, so no step is reported that the player did not make).
int MouseZSpeed();
// Every held button reads up until pressed again, hit counts and the wheel become 0.
void FlushMouse();
// Places the pointer (clamped to the bounds) and, with a window, moves the system pointer there.
// Not an input event: the observer is not called.
void MoveMouse(int x, int y);
// The area of game pixels the pointer position is kept in; 1024 x 768 unless set.
void SetPointerBounds(int width, int height);

// FlushKeys and FlushMouse together.
void FlushInput();

// ---- Application ----------------------------------------------------------------------------

// Whether a close request (window closed, system quit) is pending. One-shot: reading clears it.
// Flushes leave it alone.
bool AppTerminate();
// Whether the application is in the background (its window minimised or without focus).
bool AppSuspended();

// Hides or shows the system pointer over the window; remembered when no window is open yet and
// applied once one is. Nothing happens headless.
void HidePointer();
void ShowPointer();

// ---- The feed -------------------------------------------------------------------------------

enum class InputKind : uint8_t {
    KeyDown,     // a = key code, b = 1 for auto-repeat
    KeyUp,       // a = key code
    Char,        // codepoint = the typed character
    Move,        // a = x, b = y (game pixels, as fed)
    ButtonDown,  // a = button
    ButtonUp,    // a = button
    Wheel,       // a = steps (+ away from the player)
    Close,       // a close request
    Suspend,     // a = 1 suspended, 0 active again
};

struct InputEvent {
    InputKind kind = InputKind::KeyDown;
    int32_t a = 0;
    int32_t b = 0;
    uint32_t codepoint = 0;
};

// A key went down (repeat: the system's auto-repeat) or up. Codes outside 1 to 255 are ignored.
void FeedKey(int code, bool down, bool repeat = false);
// A typed character. 0, surrogates and values above 0x10FFFF are ignored.
void FeedChar(uint32_t codepoint);
// Typed text in UTF-8: each character is fed as by FeedChar. A malformed sequence is skipped a
// byte at a time.
void FeedText(std::string_view utf8);
void FeedMouseMove(int x, int y);
// Buttons outside 1 to 5 are ignored.
void FeedButton(int button, bool down);
void FeedWheel(int steps);
void FeedCloseRequest();
void FeedSuspended(bool suspended);

// Called after each fed event has taken effect (an ignored event is not reported). Events a key
// brings with it (the generic Shift, Control and Alt codes, the characters of Enter and the like)
// are not reported apart: feeding the reported events again reproduces them. An empty function
// removes the observer.
void SetInputObserver(std::function<void(const InputEvent&)> observer);
bool InputObserverSet();

// ---- The system -----------------------------------------------------------------------------

// Pumps the system's events into the feed. Initialises SDL's event subsystem on first use (only
// that: no display is needed, and with no window there are simply no events) and starts text
// input. It must be the only reader of SDL's event queue, so that no event is lost to another.
// With take_input false (a scripted run shown in a window) keyboard, mouse and focus events are
// dropped and only close requests are fed. A button or key pressed and released within one poll
// reads down until the next poll, which feeds its release: a quick click or tap is never missed.
void PollSystem(bool take_input = true);
// (Inside the platform layer, input_sdl.h lets its own code see the SDL events PollSystem takes.)

// The game key code of an SDL key: from the scancode (the key's place on the keyboard) except
// that a letter or punctuation key follows the keyboard layout through its keycode, as the
// game's key numbering does. 0 for keys the game has no number for.
int GameKeyFromScancode(int sdl_scancode);
int GameKeyFromSdl(int sdl_scancode, int sdl_keycode);

// Returns every state above to the start: keys, buttons, queue, position, bounds, wheel, close
// and suspend state (the observer and hook stay). For tests and a fresh start.
void ResetInput();

}  // namespace plat
