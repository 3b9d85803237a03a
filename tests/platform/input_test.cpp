#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SetInputObserver({});
        plat::ResetInput();
    }
    void TearDown() override {
        plat::SetInputObserver({});
        plat::ResetInput();
    }

    static std::vector<int32_t> DrainChars() {
        std::vector<int32_t> out;
        while (int32_t c = plat::GetChar()) out.push_back(c);
        return out;
    }
};

TEST_F(InputTest, FreshPressIsDownAndHitOnceUntilReleased) {
    plat::FeedKey(65, true);
    EXPECT_TRUE(plat::KeyDown(65));
    EXPECT_FALSE(plat::KeyDown(66));
    EXPECT_EQ(plat::KeyHit(65), 1);
    EXPECT_EQ(plat::KeyHit(65), 0) << "reading the hits clears them";
    EXPECT_TRUE(plat::KeyDown(65)) << "KeyHit leaves the held state alone";
    plat::FeedKey(65, false);
    EXPECT_FALSE(plat::KeyDown(65));

    // Two presses between reads count twice.
    plat::FeedKey(65, true);
    plat::FeedKey(65, false);
    plat::FeedKey(65, true);
    EXPECT_EQ(plat::KeyHit(65), 2);

    // Codes outside 1..255 never read down and do not disturb anything.
    plat::FeedKey(0, true);
    plat::FeedKey(256, true);
    plat::FeedKey(-5, true);
    EXPECT_FALSE(plat::KeyDown(0));
    EXPECT_FALSE(plat::KeyDown(256));
    EXPECT_EQ(plat::KeyHit(-5), 0);
}

TEST_F(InputTest, AutoRepeatAndRepeatedDownAreNoNewPress) {
    plat::FeedKey(38, true);
    for (int i = 0; i < 5; ++i) plat::FeedKey(38, true, /*repeat=*/true);
    plat::FeedKey(38, true);  // a second down without a release between
    EXPECT_EQ(plat::KeyHit(38), 1);
    EXPECT_TRUE(plat::KeyDown(38));

    // A key already held when the program started arrives as repeats only: not a press.
    plat::FeedKey(40, true, true);
    EXPECT_FALSE(plat::KeyDown(40));
    EXPECT_EQ(plat::KeyHit(40), 0);
}

TEST_F(InputTest, FlushWhileHeldReadsUpUntilReleasedAndPressedAgain) {
    plat::FeedKey(104, true);
    plat::FeedChar('x');
    plat::FlushKeys();
    EXPECT_FALSE(plat::KeyDown(104));
    EXPECT_EQ(plat::KeyHit(104), 0);
    EXPECT_EQ(plat::GetChar(), 0) << "the flush empties the typed queue";

    plat::FeedKey(104, true, true);
    plat::FeedKey(104, true, false);
    EXPECT_FALSE(plat::KeyDown(104)) << "still held since before the flush";
    EXPECT_EQ(plat::KeyHit(104), 0);

    plat::FeedKey(104, false);
    plat::FeedKey(104, true);
    EXPECT_TRUE(plat::KeyDown(104));
    EXPECT_EQ(plat::KeyHit(104), 1);
}

// A screen waiting for a fresh press: the characters a key held through the flush goes on typing
// by auto-repeat do not count; a fresh press of any key, or text typed with no key held, does.
TEST_F(InputTest, PressedCharsLeaveOutTheRepeatOfAKeyHeldThroughAFlush) {
    plat::FeedKey(32, true);
    plat::FeedChar(' ');
    EXPECT_EQ(plat::PeekPressedChar(), ' ') << "typed by a fresh press";
    plat::FlushKeys();
    plat::FeedKey(32, true, true);
    plat::FeedChar(' ');
    EXPECT_EQ(plat::PeekPressedChar(), 0);
    EXPECT_EQ(plat::PeekChar(), ' ') << "left queued for whoever reads every character";
    EXPECT_EQ(plat::GetPressedChar(), 0);
    EXPECT_EQ(plat::GetChar(), 0) << "GetPressedChar took it";

    plat::FeedKey(13, true);  // a fresh Enter while Space is still held
    EXPECT_EQ(plat::GetPressedChar(), 13);
    plat::FeedChar('y');  // another key's character: Space's holding says nothing of it
    EXPECT_EQ(plat::GetPressedChar(), 'y');
    plat::FeedKey(104, true);  // keypad 8, held through a flush, types 8 by its repeat
    plat::FlushKeys();
    plat::FeedChar('8');
    EXPECT_EQ(plat::GetPressedChar(), 0);
    plat::FeedKey(104, false);
    plat::FeedKey(13, false);
    plat::FeedKey(32, false);
    plat::FeedChar('q');  // text that came without keys (a script's typing, an input method)
    EXPECT_EQ(plat::PeekPressedChar(), 'q');
    EXPECT_EQ(plat::GetPressedChar(), 'q');
    EXPECT_EQ(plat::GetPressedChar(), 0) << "nothing queued";
}

// A screen stepping once per press: the press that typed the character taken is answered, so the
// key's repeat steps nothing more while other keys' characters still count; the latches alone
// let go of held keys and keep what was typed.
TEST_F(InputTest, TakingAPressedCharAnswersItsKeyAlone) {
    plat::FeedKey(32, true);
    plat::FeedKey('A', true);
    plat::FeedChar(' ');
    plat::FeedChar('a');
    plat::FeedKey(98, true);  // keypad 2
    plat::FeedChar('2');
    EXPECT_EQ(plat::TakePressedChar(), ' ');
    EXPECT_FALSE(plat::KeyDown(32));
    EXPECT_TRUE(plat::KeyHeld(32));
    EXPECT_TRUE(plat::KeyDown('A')) << "another key, typed ahead";
    EXPECT_EQ(plat::TakePressedChar(), 'a');
    EXPECT_EQ(plat::TakePressedChar(), '2');
    EXPECT_FALSE(plat::KeyDown(98)) << "the keypad's digit answered too";
    plat::FeedChar(' ');
    EXPECT_EQ(plat::TakePressedChar(), 0) << "Space's repeat";
    plat::FeedKey(32, false);
    plat::FeedKey(32, true);
    plat::FeedChar(' ');
    EXPECT_EQ(plat::TakePressedChar(), ' ') << "pressed again";

    plat::FeedKey(32, false);
    plat::FeedKey(32, true);
    plat::FeedChar(' ');
    plat::FeedChar('x');
    plat::FlushKeyLatches();
    EXPECT_FALSE(plat::KeyDown(32));
    EXPECT_EQ(plat::TakePressedChar(), 0) << "typed by Space, now held through the flush";
    EXPECT_EQ(plat::TakePressedChar(), 'x') << "still queued";
    plat::FeedKey(32, false);
    plat::FeedKey('A', false);
    plat::FeedKey(98, false);
}

TEST_F(InputTest, MouseButtonsLatchLikeKeys) {
    plat::FeedButton(1, true);
    plat::FeedButton(1, true);
    EXPECT_TRUE(plat::MouseDown(1));
    EXPECT_FALSE(plat::MouseDown(2));
    EXPECT_EQ(plat::MouseHit(1), 1);
    EXPECT_EQ(plat::MouseHit(1), 0);

    plat::FeedKey(65, true);
    plat::FlushMouse();
    EXPECT_FALSE(plat::MouseDown(1));
    EXPECT_TRUE(plat::KeyDown(65)) << "a mouse flush leaves the keyboard";
    plat::FeedButton(1, true);
    EXPECT_FALSE(plat::MouseDown(1));
    plat::FeedButton(1, false);
    plat::FeedButton(1, true);
    EXPECT_TRUE(plat::MouseDown(1));

    plat::FlushKeys();
    EXPECT_TRUE(plat::MouseDown(1)) << "a keyboard flush leaves the mouse";
    plat::FlushInput();
    EXPECT_FALSE(plat::MouseDown(1));
    EXPECT_FALSE(plat::KeyDown(65));

    plat::FeedButton(0, true);
    plat::FeedButton(6, true);
    EXPECT_FALSE(plat::MouseDown(0));
    EXPECT_EQ(plat::MouseHit(6), 0);
}

TEST_F(InputTest, GenericModifiersFollowEitherSide) {
    struct Case {
        int generic, left, right;
    };
    for (const Case c : {Case{16, 160, 161}, Case{17, 162, 163}, Case{18, 164, 165}}) {
        SCOPED_TRACE(c.generic);
        plat::FeedKey(c.left, true);
        EXPECT_TRUE(plat::KeyDown(c.generic));
        plat::FeedKey(c.right, true);
        EXPECT_EQ(plat::KeyHit(c.generic), 1) << "the second side is no new press of the pair";
        plat::FeedKey(c.left, false);
        EXPECT_TRUE(plat::KeyDown(c.generic));
        plat::FeedKey(c.right, false);
        EXPECT_FALSE(plat::KeyDown(c.generic));
        plat::FeedKey(c.right, true);
        EXPECT_TRUE(plat::KeyDown(c.generic));
        EXPECT_EQ(plat::KeyHit(c.generic), 1);
        plat::FlushKeys();
        EXPECT_FALSE(plat::KeyDown(c.generic));
        plat::FeedKey(c.left, true);
        EXPECT_FALSE(plat::KeyDown(c.generic)) << "the pair is still held since the flush";
        EXPECT_TRUE(plat::KeyDown(c.left));
        plat::FeedKey(c.left, false);
        plat::FeedKey(c.right, false);
    }
}

TEST_F(InputTest, TypedCharactersAreSeparateFromKeyCodes) {
    plat::FeedChar('p');
    EXPECT_FALSE(plat::KeyDown(80));
    EXPECT_EQ(plat::PeekChar(), 112);
    EXPECT_EQ(plat::GetChar(), 112);
    EXPECT_EQ(plat::GetChar(), 0);

    plat::FeedKey(80, true);
    EXPECT_EQ(plat::GetChar(), 0) << "a letter key types nothing by itself";
    EXPECT_TRUE(plat::KeyDown(80));
}

TEST_F(InputTest, ControlKeysQueueTheirCharacters) {
    for (int code : {8, 9, 13, 27}) {
        SCOPED_TRACE(code);
        plat::FeedKey(code, true);
        plat::FeedKey(code, true, true);
        plat::FeedKey(code, false);
        EXPECT_EQ(DrainChars(), (std::vector<int32_t>{code, code})) << "auto-repeat types again";
    }
    for (int code : {37, 112, 160, 162, 164, 46, 45, 32, 65}) {
        plat::FeedKey(code, true);
        plat::FeedKey(code, false);
    }
    EXPECT_EQ(plat::GetChar(), 0) << "arrows, F-keys, modifiers and the like type nothing";

    // With a system key or left Alt held, keys and text are shortcuts, not typing.
    for (int modifier : {91, 92, 164}) {
        SCOPED_TRACE(modifier);
        plat::FeedKey(modifier, true);
        plat::FeedKey(13, true);
        plat::FeedChar('q');
        plat::FeedKey(81, true);
        EXPECT_EQ(plat::GetChar(), 0);
        EXPECT_TRUE(plat::KeyDown(modifier) && plat::KeyDown(81)) << "the keys themselves arrive";
        plat::FeedKey(81, false);
        plat::FeedKey(13, false);
        plat::FeedKey(modifier, false);
    }
    plat::FeedKey(165, true);  // right Alt is AltGr on many layouts: it types
    plat::FeedChar('@');
    EXPECT_EQ(plat::GetChar(), '@');
}

TEST_F(InputTest, QueueKeepsTheFirstCharactersAndDropsTheRest) {
    for (int i = 0; i < plat::kCharQueueSize + 44; ++i) plat::FeedChar(static_cast<uint32_t>(1000 + i));
    plat::FeedKey(13, true);  // a full queue drops the key's character too
    const std::vector<int32_t> got = DrainChars();
    ASSERT_EQ(got.size(), static_cast<size_t>(plat::kCharQueueSize));
    for (int i = 0; i < plat::kCharQueueSize; ++i) EXPECT_EQ(got[static_cast<size_t>(i)], 1000 + i);

    // Emptied again, it takes characters anew (the ring has wrapped by now).
    plat::FeedChar('a');
    plat::FeedChar('b');
    EXPECT_EQ(DrainChars(), (std::vector<int32_t>{'a', 'b'}));

    plat::FeedChar('z');
    plat::FlushChars();
    EXPECT_EQ(plat::PeekChar(), 0);
}

TEST_F(InputTest, TextIsDecodedFromUtf8) {
    plat::FeedText("p\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(DrainChars(), (std::vector<int32_t>{'p', 0xE9, 0x20AC, 0x1F600}));

    // Stray continuation, overlong form, encoded surrogate, truncated tail: skipped bytewise,
    // the good characters around them kept.
    plat::FeedText(
        "a\x80"
        "b\xC0\xAF"
        "c\xED\xA0\x80"
        "d\xE2\x82");
    EXPECT_EQ(DrainChars(), (std::vector<int32_t>{'a', 'b', 'c', 'd'}));

    plat::FeedChar(0);
    plat::FeedChar(0xD800);
    plat::FeedChar(0x110000);
    EXPECT_EQ(plat::GetChar(), 0);
}

TEST_F(InputTest, WheelAccumulatesAndFlushResetsIt) {
    plat::FeedWheel(1);
    plat::FeedWheel(2);
    plat::FeedWheel(-1);
    EXPECT_EQ(plat::MouseZ(), 2);
    EXPECT_EQ(plat::MouseZSpeed(), 2);
    EXPECT_EQ(plat::MouseZSpeed(), 0);
    plat::FeedWheel(-3);
    EXPECT_EQ(plat::MouseZ(), -1);
    EXPECT_EQ(plat::MouseZSpeed(), -3);

    plat::FeedWheel(5);
    plat::FlushMouse();
    EXPECT_EQ(plat::MouseZ(), 0);
    EXPECT_EQ(plat::MouseZSpeed(), 0) << "no step the player did not make after a flush";
    plat::FeedWheel(1);
    EXPECT_EQ(plat::MouseZSpeed(), 1);

    plat::FeedKey(65, true);
    plat::FlushKeys();
    EXPECT_EQ(plat::MouseZ(), 1) << "a keyboard flush leaves the wheel";

    // Absurd amounts (a damaged script) saturate instead of overflowing.
    plat::FeedWheel(2'000'000'000);
    plat::FeedWheel(2'000'000'000);
    EXPECT_EQ(plat::MouseZ(), INT32_MAX);
}

TEST_F(InputTest, PointerStaysInsideItsBounds) {
    plat::FeedMouseMove(500, 300);
    EXPECT_EQ(plat::MouseX(), 500);
    EXPECT_EQ(plat::MouseY(), 300);
    plat::FeedMouseMove(-20, 5000);
    EXPECT_EQ(plat::MouseX(), 0);
    EXPECT_EQ(plat::MouseY(), 767);
    plat::FeedMouseMove(1024, 0);
    EXPECT_EQ(plat::MouseX(), 1023);

    plat::SetPointerBounds(640, 480);
    EXPECT_EQ(plat::MouseX(), 639);
    plat::MoveMouse(100, 900);  // headless: no window to warp, the position moves all the same
    EXPECT_EQ(plat::MouseX(), 100);
    EXPECT_EQ(plat::MouseY(), 479);
}

TEST_F(InputTest, CloseRequestIsOneShotAndSurvivesFlushes) {
    EXPECT_FALSE(plat::AppTerminate());
    plat::FeedCloseRequest();
    plat::FeedCloseRequest();
    plat::FlushInput();
    EXPECT_TRUE(plat::AppTerminate());
    EXPECT_FALSE(plat::AppTerminate());

    EXPECT_FALSE(plat::AppSuspended());
    plat::FeedSuspended(true);
    EXPECT_TRUE(plat::AppSuspended());
    plat::FeedSuspended(false);
    EXPECT_FALSE(plat::AppSuspended());
}

TEST_F(InputTest, ObserverSeesEveryEffectiveEventAndReplayReproducesState) {
    std::vector<plat::InputEvent> seen;
    plat::SetInputObserver([&](const plat::InputEvent& e) { seen.push_back(e); });

    plat::FeedKey(160, true);
    plat::FeedKey(13, true);
    plat::FeedKey(13, true, true);
    plat::FeedKey(13, false);
    plat::FeedKey(70, false);  // not held: ignored, not reported
    plat::FeedKey(300, true);  // no such key: ignored
    plat::FeedText("h\xC3\xA9");
    plat::FeedMouseMove(2000, 10);
    plat::FeedButton(2, true);
    plat::FeedButton(3, false);  // not held
    plat::FeedWheel(0);          // nothing
    plat::FeedWheel(-2);
    plat::FeedCloseRequest();
    plat::FeedSuspended(true);

    using K = plat::InputKind;
    struct Want {
        K kind;
        int32_t a, b;
        uint32_t cp;
    };
    const std::vector<Want> want = {
        {K::KeyDown, 160, 0, 0}, {K::KeyDown, 13, 0, 0}, {K::KeyDown, 13, 1, 0}, {K::KeyUp, 13, 0, 0},
        {K::Char, 0, 0, 'h'},    {K::Char, 0, 0, 0xE9},  {K::Move, 1023, 10, 0}, {K::ButtonDown, 2, 0, 0},
        {K::Wheel, -2, 0, 0},    {K::Close, 0, 0, 0},    {K::Suspend, 1, 0, 0},
    };
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].kind, want[i].kind);
        EXPECT_EQ(seen[i].a, want[i].a);
        EXPECT_EQ(seen[i].b, want[i].b);
        EXPECT_EQ(seen[i].codepoint, want[i].cp);
    }

    // Feeding the reported events into a fresh state gives the same readings: the generic
    // Shift and Enter's characters come back without having been reported apart.
    auto readings = [] {
        std::vector<int32_t> r = {plat::KeyDown(16), plat::KeyDown(160), plat::MouseDown(2),   plat::MouseX(),
                                  plat::MouseY(),    plat::MouseZ(),     plat::AppSuspended(), plat::AppTerminate()};
        while (int32_t c = plat::GetChar()) r.push_back(c);
        return r;
    };
    const std::vector<int32_t> original = readings();
    plat::SetInputObserver({});
    plat::ResetInput();
    for (const plat::InputEvent& e : seen) {
        switch (e.kind) {
        case K::KeyDown: plat::FeedKey(e.a, true, e.b != 0); break;
        case K::KeyUp: plat::FeedKey(e.a, false); break;
        case K::Char: plat::FeedChar(e.codepoint); break;
        case K::Move: plat::FeedMouseMove(e.a, e.b); break;
        case K::ButtonDown: plat::FeedButton(e.a, true); break;
        case K::ButtonUp: plat::FeedButton(e.a, false); break;
        case K::Wheel: plat::FeedWheel(e.a); break;
        case K::Close: plat::FeedCloseRequest(); break;
        case K::Suspend: plat::FeedSuspended(e.a != 0); break;
        }
    }
    EXPECT_EQ(readings(), original);
    EXPECT_EQ(original, (std::vector<int32_t>{1, 1, 1, 1023, 10, -2, 1, 1, 13, 13, 'h', 0xE9}));
}

TEST_F(InputTest, SdlKeysMapToGameCodes) {
    // SDL scancode and keycode values (stable across SDL 2 releases), with the game code wanted.
    struct Case {
        const char* what;
        int scancode, keycode, code;
    };
    constexpr int kKeypadBit = 1 << 30;  // SDL keycodes of non-character keys
    const Case cases[] = {
        {"A", 4, 'a', 65},
        {"Z", 29, 'z', 90},
        {"1", 30, '1', 49},
        {"0", 39, '0', 48},
        {"F1", 58, 58 | kKeypadBit, 112},
        {"F12", 69, 69 | kKeypadBit, 123},
        {"keypad 1", 89, 89 | kKeypadBit, 97},
        {"keypad 0", 98, 98 | kKeypadBit, 96},
        {"keypad 8", 96, 96 | kKeypadBit, 104},
        {"keypad Enter", 88, 88 | kKeypadBit, 13},
        {"keypad -", 86, 86 | kKeypadBit, 109},
        {"Enter", 40, '\r', 13},
        {"Escape", 41, 27, 27},
        {"Backspace", 42, 8, 8},
        {"Tab", 43, '\t', 9},
        {"Space", 44, ' ', 32},
        {"minus", 45, '-', 189},
        {"grave", 53, '`', 192},
        {"left Shift", 225, 225 | kKeypadBit, 160},
        {"right Shift", 229, 229 | kKeypadBit, 161},
        {"left Control", 224, 224 | kKeypadBit, 162},
        {"right Alt", 230, 230 | kKeypadBit, 165},
        {"left system key", 227, 227 | kKeypadBit, 91},
        {"right system key", 231, 231 | kKeypadBit, 92},
        {"Page Up", 75, 75 | kKeypadBit, 33},
        {"Delete", 76, 127, 46},
        {"arrow up", 82, 82 | kKeypadBit, 38},
        // Letters and punctuation follow the layout: AZERTY's A place types "q", its
        // semicolon place "m"; Dvorak's Q place types an apostrophe.
        {"AZERTY q", 4, 'q', 81},
        {"AZERTY m", 51, 'm', 77},
        {"Dvorak apostrophe", 20, '\'', 222},
        // A letter place typing a non-Latin letter keeps the letter of its place.
        {"Cyrillic on Q", 20, 0x439, 81},
        // Digits keep their place even where the layout types something else there (AZERTY).
        {"AZERTY 6", 35, '-', 54},
        {"unknown", 0, 0, 0},
        {"out of range", 9999, 0, 0},
        {"negative", -1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::GameKeyFromSdl(c.scancode, c.keycode), c.code) << c.what;
    }
    EXPECT_EQ(plat::GameKeyFromScancode(4), 65);
    EXPECT_EQ(plat::GameKeyFromScancode(51), 186);
}

TEST_F(InputTest, PollSystemHeadlessFeedsNothing) {
    std::vector<plat::InputEvent> seen;
    plat::SetInputObserver([&](const plat::InputEvent& e) { seen.push_back(e); });
    plat::HidePointer();
    for (int i = 0; i < 3; ++i) plat::PollSystem();
    plat::PollSystem(false);
    plat::ShowPointer();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(plat::AppTerminate());
    EXPECT_FALSE(plat::AppSuspended());
}

}  // namespace

namespace {

void PushButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A click pressed and released between two polls (a slow frame) still reads down for one frame;
// a click spread over polls keeps its own timing; two clicks in one poll count twice; a key tapped
// within one poll likewise.
TEST_F(InputTest, QuickClickOrTapWithinOnePollReadsDownUntilTheNext) {
    plat::PollSystem();  // starts the events
    PushButton(SDL_BUTTON_LEFT, true);
    PushButton(SDL_BUTTON_LEFT, false);
    plat::PollSystem();
    EXPECT_TRUE(plat::MouseDown(1));
    plat::PollSystem();
    EXPECT_FALSE(plat::MouseDown(1));
    EXPECT_EQ(plat::MouseHit(1), 1);

    PushButton(SDL_BUTTON_RIGHT, true);
    plat::PollSystem();
    EXPECT_TRUE(plat::MouseDown(2));
    PushButton(SDL_BUTTON_RIGHT, false);
    plat::PollSystem();
    EXPECT_FALSE(plat::MouseDown(2)) << "a release in a later poll is not held back";

    for (int i = 0; i < 2; ++i) {
        PushButton(SDL_BUTTON_LEFT, true);
        PushButton(SDL_BUTTON_LEFT, false);
    }
    plat::PollSystem();
    EXPECT_TRUE(plat::MouseDown(1));
    EXPECT_EQ(plat::MouseHit(1), 2);
    plat::PollSystem();
    EXPECT_FALSE(plat::MouseDown(1));

    // A key tapped within one poll (a walking key: one step) reads down until the next poll.
    for (const bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = SDL_SCANCODE_A;
        e.key.keysym.sym = SDLK_a;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    plat::PollSystem();
    EXPECT_TRUE(plat::KeyDown(65));
    plat::PollSystem();
    EXPECT_FALSE(plat::KeyDown(65));
    EXPECT_EQ(plat::KeyHit(65), 1);
}

}  // namespace
