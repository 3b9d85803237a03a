#include "platform/input.h"
#include "platform/input_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <utility>

namespace plat {
namespace {

constexpr int kKeyCount = 256;
constexpr int kButtonCount = 6;  // 1 to 5 used
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;

// One key or mouse button. `held` follows the events; `down` is what the game reads: set only by
// a fresh press, cleared by the release and by a flush.
struct Latch {
    bool held = false;
    bool down = false;
    int hits = 0;
};

// The generic modifier codes and the two keys that make each of them.
struct GenericKey {
    int code;
    int left;
    int right;
};
constexpr std::array<GenericKey, 3> kGenericKeys{{{16, 160, 161}, {17, 162, 163}, {18, 164, 165}}};

struct InputState {
    std::array<Latch, kKeyCount> keys{};
    std::array<Latch, kButtonCount> buttons{};

    std::array<uint32_t, kCharQueueSize> chars{};
    int char_head = 0;
    int char_count = 0;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    int x = 0;
    int y = 0;
    // Kept within the int32 range, so differences never overflow.
    int64_t wheel = 0;
    int64_t wheel_read = 0;

    bool close_pending = false;
    bool suspended = false;
};

InputState g_input;
std::function<void(const InputEvent&)> g_observer;
std::function<void(const SDL_Event&)> g_hook;

// What PollSystem knows of the window: focus and minimised state, the game code each held
// scancode went down as (so that its release matches even if the layout changed meanwhile).
struct SystemState {
    bool focus = true;
    bool minimised = false;
    std::array<uint8_t, SDL_NUM_SCANCODES> code_of_scancode{};
    // A button pressed and released within one poll: its release waits for the next poll, so
    // that the game, which reads the buttons once a frame, sees the press however short it was.
    std::array<bool, kButtonCount> pressed_this_poll{};
    std::array<bool, kButtonCount> release_waiting{};
    // The same for keys (a quick tap of a walking key is one step), by game key code.
    std::array<bool, kKeyCount> key_pressed_this_poll{};
    std::array<bool, kKeyCount> key_release_waiting{};
};
SystemState g_sys;

bool g_pointer_shown = true;

void Notify(const InputEvent& event) {
    if (!g_observer) return;
    // A copy, so that an observer may replace itself while it runs.
    auto observer = g_observer;
    observer(event);
}

void Report(InputKind kind, int32_t a = 0, int32_t b = 0, uint32_t codepoint = 0) {
    InputEvent event;
    event.kind = kind;
    event.a = a;
    event.b = b;
    event.codepoint = codepoint;
    Notify(event);
}

// Applies a down (fresh or not) or an up to a latch.
void Press(Latch& latch, bool fresh) {
    if (fresh) {
        latch.down = true;
        if (latch.hits < INT_MAX) ++latch.hits;
    }
    latch.held = true;
}

void Release(Latch& latch) {
    latch.held = false;
    latch.down = false;
}

// System keys and left Alt make shortcuts, not text.
bool ShortcutModifierHeld() {
    return g_input.keys[91].held || g_input.keys[92].held || g_input.keys[164].held;
}

void QueueChar(uint32_t codepoint) {
    if (g_input.char_count >= kCharQueueSize) return;
    g_input.chars[static_cast<size_t>((g_input.char_head + g_input.char_count) % kCharQueueSize)] = codepoint;
    ++g_input.char_count;
}

int ClampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// UTF-8 decoding: returns the code point at `pos` and advances past it, or returns 0 and advances
// one byte for a malformed, overlong or surrogate sequence.
uint32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    int extra;
    uint32_t cp;
    uint32_t min;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1Fu, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0Fu, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07u, min = 0x10000;
    } else {
        ++pos;
        return 0;
    }
    if (pos + static_cast<size_t>(extra) >= text.size()) {
        ++pos;
        return 0;
    }
    for (int i = 1; i <= extra; ++i) {
        const uint8_t c = byte(pos + static_cast<size_t>(i));
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return 0;
        }
        cp = (cp << 6) | (c & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0;
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace

// ---- Keyboard -------------------------------------------------------------------------------

bool KeyDown(int code) {
    if (code < 1 || code >= kKeyCount) return false;
    return g_input.keys[static_cast<size_t>(code)].down;
}

bool KeyHeld(int code) {
    if (code < 1 || code >= kKeyCount) return false;
    return g_input.keys[static_cast<size_t>(code)].held;
}

int KeyHit(int code) {
    if (code < 1 || code >= kKeyCount) return 0;
    return std::exchange(g_input.keys[static_cast<size_t>(code)].hits, 0);
}

void FlushKeyLatches() {
    for (Latch& key : g_input.keys) {
        key.down = false;
        key.hits = 0;
    }
}

void FlushKeys() {
    FlushKeyLatches();
    FlushChars();
}

// ---- Typed characters -----------------------------------------------------------------------

int32_t GetChar() {
    if (g_input.char_count == 0) return 0;
    const uint32_t c = g_input.chars[static_cast<size_t>(g_input.char_head)];
    g_input.char_head = (g_input.char_head + 1) % kCharQueueSize;
    --g_input.char_count;
    return static_cast<int32_t>(c);
}

int32_t PeekChar() {
    if (g_input.char_count == 0) return 0;
    return static_cast<int32_t>(g_input.chars[static_cast<size_t>(g_input.char_head)]);
}

void FlushChars() {
    g_input.char_head = 0;
    g_input.char_count = 0;
}

namespace {
// Whether the key is held but reads up: held through a flush, not pressed since.
bool HeldThroughFlush(int code) {
    const Latch& key = g_input.keys[static_cast<size_t>(code)];
    return key.held && !key.down;
}

// The keys that type character c alike on every layout, 0 where there is none: letters, digits
// (the keypad's too), blank, Backspace, Tab, Enter and Escape. No key is known for any other
// character.
std::array<int, 2> KeysTyping(int32_t c) {
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if ((c >= 'A' && c <= 'Z') || c == ' ' || c == KEY_BACKSPACE || c == KEY_TAB || c == KEY_ENTER || c == KEY_ESCAPE)
        return {c, 0};
    constexpr int kKeypadZero = 96;
    if (c >= '0' && c <= '9') return {c, kKeypadZero + (c - '0')};
    return {0, 0};
}

// Whether character c can only be the auto-repeat of a key held through a flush: a key that
// types it is such a key. A character no known key types counts as typed by a press.
bool RepeatOfFlushedKey(int32_t c) {
    for (const int code : KeysTyping(c))
        if (code != 0 && HeldThroughFlush(code)) return true;
    return false;
}
}  // namespace

int32_t GetPressedChar() {
    const int32_t c = GetChar();
    return RepeatOfFlushedKey(c) ? 0 : c;
}

int32_t TakePressedChar() {
    const int32_t c = GetPressedChar();
    for (const int code : KeysTyping(c))
        if (code != 0) g_input.keys[static_cast<size_t>(code)].down = false;
    return c;
}

int32_t PeekPressedChar() {
    const int32_t c = PeekChar();
    return RepeatOfFlushedKey(c) ? 0 : c;
}

// ---- Mouse ----------------------------------------------------------------------------------

bool MouseDown(int button) {
    if (button < 1 || button >= kButtonCount) return false;
    return g_input.buttons[static_cast<size_t>(button)].down;
}

bool MouseHeld(int button) {
    if (button < 1 || button >= kButtonCount) return false;
    return g_input.buttons[static_cast<size_t>(button)].held;
}

int MouseHit(int button) {
    if (button < 1 || button >= kButtonCount) return 0;
    return std::exchange(g_input.buttons[static_cast<size_t>(button)].hits, 0);
}

int MouseX() {
    return g_input.x;
}
int MouseY() {
    return g_input.y;
}
int MouseZ() {
    return static_cast<int>(g_input.wheel);
}

int MouseZSpeed() {
    const int64_t change = g_input.wheel - g_input.wheel_read;
    g_input.wheel_read = g_input.wheel;
    return ClampInt(change);
}

void FlushMouse() {
    for (Latch& button : g_input.buttons) {
        button.down = false;
        button.hits = 0;
    }
    g_input.wheel = 0;
    g_input.wheel_read = 0;
}

void MoveMouse(int x, int y) {
    g_input.x = std::clamp(x, 0, g_input.width - 1);
    g_input.y = std::clamp(y, 0, g_input.height - 1);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Window* window = SDL_GetMouseFocus();
    if (window == nullptr) window = SDL_GetKeyboardFocus();
    if (window == nullptr) return;
    int wx = g_input.x;
    int wy = g_input.y;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        SDL_RenderLogicalToWindow(renderer, static_cast<float>(g_input.x), static_cast<float>(g_input.y), &wx, &wy);
    }
    SDL_WarpMouseInWindow(window, wx, wy);
}

void SetPointerBounds(int width, int height) {
    g_input.width = std::max(width, 1);
    g_input.height = std::max(height, 1);
    g_input.x = std::clamp(g_input.x, 0, g_input.width - 1);
    g_input.y = std::clamp(g_input.y, 0, g_input.height - 1);
}

void FlushInput() {
    FlushKeys();
    FlushMouse();
}

// ---- Application ----------------------------------------------------------------------------

bool AppTerminate() {
    return std::exchange(g_input.close_pending, false);
}

bool AppSuspended() {
    return g_input.suspended;
}

namespace {
void ApplyPointerVisibility() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    const int wanted = g_pointer_shown ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}
}  // namespace

void HidePointer() {
    g_pointer_shown = false;
    ApplyPointerVisibility();
}

void ShowPointer() {
    g_pointer_shown = true;
    ApplyPointerVisibility();
}

// ---- The feed -------------------------------------------------------------------------------

void FeedKey(int code, bool down, bool repeat) {
    if (code < 1 || code >= kKeyCount) return;
    Latch& key = g_input.keys[static_cast<size_t>(code)];
    if (down) {
        const bool fresh = !repeat && !key.held;
        Press(key, fresh);
        for (const GenericKey& gk : kGenericKeys) {
            if (code != gk.left && code != gk.right) continue;
            Latch& generic = g_input.keys[static_cast<size_t>(gk.code)];
            if (!generic.held) Press(generic, fresh);
        }
        if ((code == 8 || code == 9 || code == 13 || code == 27) && !ShortcutModifierHeld()) {
            QueueChar(static_cast<uint32_t>(code));
        }
        Report(InputKind::KeyDown, code, repeat ? 1 : 0);
    } else {
        if (!key.held) return;
        Release(key);
        for (const GenericKey& gk : kGenericKeys) {
            if (code != gk.left && code != gk.right) continue;
            if (!g_input.keys[static_cast<size_t>(gk.left)].held && !g_input.keys[static_cast<size_t>(gk.right)].held) {
                Release(g_input.keys[static_cast<size_t>(gk.code)]);
            }
        }
        Report(InputKind::KeyUp, code);
    }
}

void FeedChar(uint32_t codepoint) {
    if (codepoint == 0 || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        return;
    }
    if (ShortcutModifierHeld()) return;
    QueueChar(codepoint);
    Report(InputKind::Char, 0, 0, codepoint);
}

void FeedText(std::string_view utf8) {
    size_t pos = 0;
    while (pos < utf8.size()) {
        const uint32_t cp = NextCodePoint(utf8, pos);
        if (cp != 0) FeedChar(cp);
    }
}

void FeedMouseMove(int x, int y) {
    g_input.x = std::clamp(x, 0, g_input.width - 1);
    g_input.y = std::clamp(y, 0, g_input.height - 1);
    Report(InputKind::Move, g_input.x, g_input.y);
}

void FeedButton(int button, bool down) {
    if (button < 1 || button >= kButtonCount) return;
    Latch& latch = g_input.buttons[static_cast<size_t>(button)];
    if (down) {
        Press(latch, !latch.held);
        Report(InputKind::ButtonDown, button);
    } else {
        if (!latch.held) return;
        Release(latch);
        Report(InputKind::ButtonUp, button);
    }
}

void FeedWheel(int steps) {
    if (steps == 0) return;
    g_input.wheel = std::clamp<int64_t>(g_input.wheel + steps, INT_MIN, INT_MAX);
    Report(InputKind::Wheel, steps);
}

void FeedCloseRequest() {
    g_input.close_pending = true;
    Report(InputKind::Close);
}

void FeedSuspended(bool suspended) {
    g_input.suspended = suspended;
    Report(InputKind::Suspend, suspended ? 1 : 0);
}

void SetInputObserver(std::function<void(const InputEvent&)> observer) {
    g_observer = std::move(observer);
}

bool InputObserverSet() {
    return static_cast<bool>(g_observer);
}

// ---- Key table ------------------------------------------------------------------------------

namespace {

// Game key codes by SDL scancode.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> MakeScancodeTable() {
    std::array<uint8_t, SDL_NUM_SCANCODES> t{};
    for (int i = 0; i < 26; ++i) t[SDL_SCANCODE_A + i] = static_cast<uint8_t>(65 + i);
    for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_1 + i] = static_cast<uint8_t>(49 + i);
    t[SDL_SCANCODE_0] = 48;
    for (int i = 0; i < 12; ++i) t[SDL_SCANCODE_F1 + i] = static_cast<uint8_t>(112 + i);
    for (int i = 0; i < 12; ++i) t[SDL_SCANCODE_F13 + i] = static_cast<uint8_t>(124 + i);
    for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_KP_1 + i] = static_cast<uint8_t>(97 + i);
    t[SDL_SCANCODE_KP_0] = 96;

    t[SDL_SCANCODE_BACKSPACE] = 8;
    t[SDL_SCANCODE_TAB] = 9;
    t[SDL_SCANCODE_RETURN] = 13;
    t[SDL_SCANCODE_RETURN2] = 13;
    t[SDL_SCANCODE_KP_ENTER] = 13;
    t[SDL_SCANCODE_PAUSE] = 19;
    t[SDL_SCANCODE_CAPSLOCK] = 20;
    t[SDL_SCANCODE_ESCAPE] = 27;
    t[SDL_SCANCODE_SPACE] = 32;
    t[SDL_SCANCODE_PAGEUP] = 33;
    t[SDL_SCANCODE_PAGEDOWN] = 34;
    t[SDL_SCANCODE_END] = 35;
    t[SDL_SCANCODE_HOME] = 36;
    t[SDL_SCANCODE_LEFT] = 37;
    t[SDL_SCANCODE_UP] = 38;
    t[SDL_SCANCODE_RIGHT] = 39;
    t[SDL_SCANCODE_DOWN] = 40;
    t[SDL_SCANCODE_PRINTSCREEN] = 44;
    t[SDL_SCANCODE_INSERT] = 45;
    t[SDL_SCANCODE_DELETE] = 46;
    t[SDL_SCANCODE_LGUI] = 91;
    t[SDL_SCANCODE_RGUI] = 92;
    t[SDL_SCANCODE_APPLICATION] = 93;
    t[SDL_SCANCODE_KP_MULTIPLY] = 106;
    t[SDL_SCANCODE_KP_PLUS] = 107;
    t[SDL_SCANCODE_KP_COMMA] = 108;
    t[SDL_SCANCODE_KP_MINUS] = 109;
    t[SDL_SCANCODE_KP_PERIOD] = 110;
    t[SDL_SCANCODE_KP_DECIMAL] = 110;
    t[SDL_SCANCODE_KP_DIVIDE] = 111;
    t[SDL_SCANCODE_NUMLOCKCLEAR] = 144;
    t[SDL_SCANCODE_SCROLLLOCK] = 145;
    t[SDL_SCANCODE_LSHIFT] = 160;
    t[SDL_SCANCODE_RSHIFT] = 161;
    t[SDL_SCANCODE_LCTRL] = 162;
    t[SDL_SCANCODE_RCTRL] = 163;
    t[SDL_SCANCODE_LALT] = 164;
    t[SDL_SCANCODE_RALT] = 165;
    t[SDL_SCANCODE_SEMICOLON] = 186;
    t[SDL_SCANCODE_EQUALS] = 187;
    t[SDL_SCANCODE_COMMA] = 188;
    t[SDL_SCANCODE_MINUS] = 189;
    t[SDL_SCANCODE_PERIOD] = 190;
    t[SDL_SCANCODE_SLASH] = 191;
    t[SDL_SCANCODE_GRAVE] = 192;
    t[SDL_SCANCODE_LEFTBRACKET] = 219;
    t[SDL_SCANCODE_BACKSLASH] = 220;
    t[SDL_SCANCODE_NONUSHASH] = 220;
    t[SDL_SCANCODE_RIGHTBRACKET] = 221;
    t[SDL_SCANCODE_APOSTROPHE] = 222;
    t[SDL_SCANCODE_NONUSBACKSLASH] = 226;
    return t;
}

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kScancodeTable = MakeScancodeTable();

// Keys of the letter and punctuation block, whose game code follows the keyboard layout.
bool IsLayoutKey(int scancode) {
    return (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) ||
           (scancode >= SDL_SCANCODE_MINUS && scancode <= SDL_SCANCODE_SLASH) ||
           scancode == SDL_SCANCODE_NONUSBACKSLASH;
}

// The game code of the character a layout key types unshifted; 0 for characters the game's
// numbering has no key for (the key then keeps the code of its place).
int CodeOfKeycharacter(int keycode) {
    if (keycode >= 'a' && keycode <= 'z') return 65 + (keycode - 'a');
    switch (keycode) {
    case ';': return 186;
    case '=': return 187;
    case ',': return 188;
    case '-': return 189;
    case '.': return 190;
    case '/': return 191;
    case '`': return 192;
    case '[': return 219;
    case '\\': return 220;
    case ']': return 221;
    case '\'': return 222;
    default: return 0;
    }
}

}  // namespace

int GameKeyFromScancode(int sdl_scancode) {
    if (sdl_scancode < 0 || sdl_scancode >= SDL_NUM_SCANCODES) return 0;
    return kScancodeTable[static_cast<size_t>(sdl_scancode)];
}

int GameKeyFromSdl(int sdl_scancode, int sdl_keycode) {
    if (IsLayoutKey(sdl_scancode)) {
        if (const int code = CodeOfKeycharacter(sdl_keycode)) return code;
    }
    return GameKeyFromScancode(sdl_scancode);
}

// ---- The system -----------------------------------------------------------------------------

namespace {

bool EnsureEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        // Closing the window is a request the game answers (it may ask first), so SDL must not
        // turn it into a quit of its own.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            static bool reported = false;
            if (!reported) {
                std::fprintf(stderr, "Input: cannot start SDL events: %s\n", SDL_GetError());
                reported = true;
            }
            return false;
        }
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    return true;
}

int GameButton(uint8_t sdl_button) {
    switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    case SDL_BUTTON_X1: return 4;
    case SDL_BUTTON_X2: return 5;
    default: return 0;
    }
}

// A window in the background gets no release events: let go of everything held, so that the
// first press on return is a fresh one.
void ReleaseEverything() {
    g_sys.release_waiting = {};
    g_sys.key_release_waiting = {};
    for (int code = 1; code < kKeyCount; ++code) {
        if (g_input.keys[static_cast<size_t>(code)].held) FeedKey(code, false);
    }
    for (int button = 1; button < kButtonCount; ++button) {
        if (g_input.buttons[static_cast<size_t>(button)].held) FeedButton(button, false);
    }
}

void UpdateSuspension() {
    const bool suspended = !g_sys.focus || g_sys.minimised;
    if (suspended == g_input.suspended) return;
    if (suspended) ReleaseEverything();
    FeedSuspended(suspended);
}

void TranslateKey(const SDL_KeyboardEvent& key) {
    const int scancode = key.keysym.scancode;
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return;
    uint8_t& remembered = g_sys.code_of_scancode[static_cast<size_t>(scancode)];
    if (key.type == SDL_KEYDOWN) {
        if (remembered == 0) {
            remembered = static_cast<uint8_t>(GameKeyFromSdl(scancode, key.keysym.sym));
        }
        if (remembered == 0) return;
        const auto k = static_cast<size_t>(remembered);
        // A second tap within the poll: the first one's release goes first, so both count.
        if (key.repeat == 0 && std::exchange(g_sys.key_release_waiting[k], false)) FeedKey(remembered, false);
        if (key.repeat == 0) g_sys.key_pressed_this_poll[k] = true;
        FeedKey(remembered, true, key.repeat != 0);
    } else {
        const int code = remembered != 0 ? remembered : GameKeyFromSdl(scancode, key.keysym.sym);
        remembered = 0;
        if (code == 0) return;
        if (g_sys.key_pressed_this_poll[static_cast<size_t>(code)])
            g_sys.key_release_waiting[static_cast<size_t>(code)] = true;
        else
            FeedKey(code, false);
    }
}

void TranslateButton(int button, bool down) {
    const auto b = static_cast<size_t>(button);
    if (down) {
        // A second click within the poll: the first one's release goes first, so both count.
        if (std::exchange(g_sys.release_waiting[b], false)) FeedButton(button, false);
        g_sys.pressed_this_poll[b] = true;
        FeedButton(button, true);
    } else if (g_sys.pressed_this_poll[b]) {
        g_sys.release_waiting[b] = true;
    } else {
        FeedButton(button, false);
    }
}

// The releases held back by the previous poll, fed first.
void FeedWaitingReleases() {
    g_sys.key_pressed_this_poll = {};
    for (int code = 1; code < kKeyCount; ++code) {
        if (std::exchange(g_sys.key_release_waiting[static_cast<size_t>(code)], false)) FeedKey(code, false);
    }
    g_sys.pressed_this_poll = {};
    for (int button = 1; button < kButtonCount; ++button) {
        if (std::exchange(g_sys.release_waiting[static_cast<size_t>(button)], false)) {
            FeedButton(button, false);
        }
    }
}

void Translate(const SDL_Event& e, bool take_input) {
    switch (e.type) {
    case SDL_QUIT: FeedCloseRequest(); return;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: FeedCloseRequest(); return;
        case SDL_WINDOWEVENT_FOCUS_LOST: g_sys.focus = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: g_sys.focus = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: g_sys.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: g_sys.minimised = false; break;
        default: return;
        }
        if (take_input) UpdateSuspension();
        return;
    default: break;
    }
    if (!take_input) return;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(e.key); break;
    case SDL_TEXTINPUT: FeedText(e.text.text); break;
    case SDL_MOUSEMOTION: FeedMouseMove(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const int button = GameButton(e.button.button)) {
            TranslateButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL: {
        const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        FeedWheel(steps);
        break;
    }
    default: break;
    }
}

}  // namespace

void PollSystem(bool take_input) {
    if (!EnsureEvents()) return;
    ApplyPointerVisibility();
    FeedWaitingReleases();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (g_hook) {
            auto hook = g_hook;
            hook(e);
        }
        Translate(e, take_input);
    }
}

void SetSystemEventHook(std::function<void(const SDL_Event&)> hook) {
    g_hook = std::move(hook);
}

void ResetInput() {
    g_input = InputState{};
    g_sys = SystemState{};
}

}  // namespace plat
