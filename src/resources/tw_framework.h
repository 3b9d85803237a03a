// The shared framework: the small services every subsystem calls. Bit flags kept in integers,
// dice, the drop shadow around windows, discarding pending input, splitting a text into lines,
// two rounding rules, packed colours, key names, reading numbers from text and the screen
// capture; and TTextLine, the line record of the message log.
//
// Note: `round` here is the game's weight and hours formatter (float in, text out). The standard
// library's own round must be declared before it, hence <cmath> below; and game code includes
// <cmath>, never <math.h>, which would put std::round(float) into the global namespace beside
// this one.
#pragma once

#include <cmath>  // before the game's round (above)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of the message log: its text and the colour it is drawn in.
struct TTextLine {
    std::string TextLine;
    int32_t mR = 0;
    int32_t mG = 0;
    int32_t mB = 0;
};

// An operating-system version record. Nothing on this platform fills or reads it; it exists
// because ccDetectVista names it.
struct OSVersionInfoEx {
    int32_t dwOSVersionInfoSize = 0;
    int32_t dwVerMajor = 0;
    int32_t dwVerMinor = 0;
    int32_t dwBuildNumber = 0;
    int32_t dwPlatformId = 0;
    int32_t szCSDVersion = 0;
    int64_t pad0 = 0, pad1 = 0, pad2 = 0, pad3 = 0, pad4 = 0, pad5 = 0, pad6 = 0, pad7 = 0;
    int64_t pad8 = 0, pad9 = 0, pad10 = 0, pad11 = 0, pad12 = 0, pad13 = 0, pad14 = 0;
    int32_t pad15 = 0;
    int16_t wServicePackMajor = 0;
    int16_t wServicePackMinor = 0;
    int16_t wSuiteMask = 0;
    uint8_t wProductType = 0;
    uint8_t wReserved = 0;
};

// Starts the framework once, at the very beginning of the program (right after the symbolic
// constants' initialiser); later calls return at once. Returns 0.
int32_t Init_TW_Framework();
// Whether Init_TW_Framework has run.
bool TW_Framework_Started();
// Back to not started.
void Reset_TW_Framework();

// ---- Bit flags ------------------------------------------------------------------------------
// Bit n (0 to 31) is worth 2^n; bit 31 is the sign bit. A bit number outside 0 to 31 reads 0 and
// changes nothing.

// Bit n of value: 0 or 1 (also for bit 31 of a negative value).
int32_t CheckBit(int32_t value, int32_t n);
// Set, clear or invert bit n of the caller's integer. Return 0.
int32_t SetBit(int32_t& value, int32_t n);
int32_t ClearBit(int32_t& value, int32_t n);
int32_t ToggleBit(int32_t& value, int32_t n);

// ---- Dice -----------------------------------------------------------------------------------

// The sum of count draws of Rand(low, high), in order; 0 (and no draw) for a count of 0 or less.
int32_t RollDice(int32_t count, int32_t low, int32_t high);
// One Rand(low, high) from the given seed; the generator is then reseeded from the millisecond
// clock.
int32_t SeededRnd(int32_t seed, int32_t low, int32_t high);

// ---- Drawing --------------------------------------------------------------------------------

// The drop shadow around a rectangle: six one-pixel black rings just outside it, from alpha 0.8
// fading by 0.8 / 6 per ring, every pixel drawn once. Leaves the drawing colour white and alpha
// 1. Returns 0.
int32_t GUI_SHADE(int32_t x, int32_t y, int32_t width, int32_t height);

// ---- Input ----------------------------------------------------------------------------------

// Discards all pending input: every held key and button reads up until pressed again, hit counts
// and the wheel are 0 and the typed-character queue is empty. Returns 0.
int32_t FlushAll();

// ---- Text -----------------------------------------------------------------------------------

// The text split at line feeds, in order. A carriage return just before a line feed is dropped
// (one elsewhere stays). An empty text gives no lines; a final line feed adds no empty line.
std::vector<std::string> TextBlockToLines(const std::string& text);

// The length in bytes of the UTF-8 character whose first byte is `lead` (1 for a byte that
// starts none, as the fonts take such a byte for one character).
size_t Utf8_Char_Length(unsigned char lead);

// The value rounded half up to one decimal on its exact single-precision value, as text with
// exactly one decimal ("3.1", "10.0"); "0.0" for anything below 0.05f, negatives and not-a-number
// included.
std::string round(float value);
// The value rounded to a whole number: half up from its tenths digit for values of 0 and more;
// negative values are cut toward zero (-2.7 gives -2).
int32_t FloatRound(float value);

// A number given as text, as every data file, zone name and script writes it: leading white space
// skipped, an optional "+" or "-", then digits up to the first other character: decimal, or base
// 16 after "$" (either case), base 2 after "%". No digits give 0. The value is built in 32 bits,
// wrapping on overflow, and negated last.
int32_t TextToInt(std::string_view text);
// False when the number TextToInt reads does not fit, so that it wraps: decimal digits beyond the
// signed 32-bit range (to 2147483647, to 2147483648 after "-"), "$" or "%" digits beyond 32 bits.
bool TextToInt_Fits(std::string_view text);

// ---- Packed colours (alpha in bits 24-31, red 16-23, green 8-15, blue 0-7) ---------------------

int32_t ARGB_Alpha(int32_t argb);
int32_t ARGB_Red(int32_t argb);
int32_t ARGB_Green(int32_t argb);
int32_t ARGB_Blue(int32_t argb);
// alpha x 2^24 + red x 2^16 + green x 2^8 + blue in 32-bit arithmetic (a component outside 0 to
// 255 carries into its neighbour).
int32_t ARGB_Color(int32_t alpha, int32_t red, int32_t green, int32_t blue);

// ---- Key names ------------------------------------------------------------------------------

// The key code of a key name of "general.cfg" (lower case): "arrowup" 38, "arrowdown" 40,
// "arrowleft" 37, "arrowright" 39, "tab" 9, "space" 32, "esc" 27, "f1" to "f12" 112 to 123,
// "keypad0" to "keypad9" 96 to 105, "a" to "z" 65 to 90; 0 for any other text.
int32_t GetKeyCode(const std::string& name);

// ---- Screen capture -------------------------------------------------------------------------

// The zlib level of a screen capture: a 1024 x 768 frame of the game packs from 3 MB to a few
// hundred kB in a few tens of milliseconds.
inline constexpr int32_t SCREEN_CAPTURE_COMPRESSION = 6;

// Saves the top-left width x height pixels of the frame being drawn as a compressed PNG named
// folder + "/" + prefix + n + ".png". n starts at the count of the folder's entries whose name,
// less its extension, begins with prefix (so captures number 0, 1, 2, ...), and moves on to the
// next number while that name is taken: a capture never replaces an earlier file. Returns 1 when
// the file was written, 0 when not (nothing to grab, a folder that cannot be listed, or the file
// cannot be written): a failed capture is not worth ending a game.
int32_t ScreenCapture(const std::string& prefix, const std::string& folder, int32_t width, int32_t height);

// ---- Entry points that have nothing to do on this platform (each returns 0) -----------------

int32_t InitArrayofArray();
int32_t SetCornerIcon();
int32_t ccDetectVista();
