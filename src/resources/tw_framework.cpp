#include "resources/tw_framework.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/random.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/timers.h"

namespace {

bool g_started = false;

bool ValidBit(int32_t n) {
    return n >= 0 && n <= 31;
}

uint32_t Mask(int32_t n) {
    return uint32_t{1} << n;
}

// The integer part (toward zero) of a double, held to the 32-bit range; not-a-number gives 0.
// Callers pass weights, hours and statistics, far inside the range; the clamp only keeps a wild
// value from becoming undefined behaviour.
int32_t TruncToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

}  // namespace

int32_t Init_TW_Framework() {
    // The platform layer starts its parts on first use (the event queue on the first poll, video
    // when a window opens), so there is nothing to start here but the flag.
    if (g_started) return 0;
    g_started = true;
    return 0;
}

bool TW_Framework_Started() {
    return g_started;
}

void Reset_TW_Framework() {
    g_started = false;
}

// ---- Bit flags --------------------------------------------------------------------------------

int32_t CheckBit(int32_t value, int32_t n) {
    if (!ValidBit(n)) return 0;
    return int32_t((uint32_t(value) & Mask(n)) >> n);
}

int32_t SetBit(int32_t& value, int32_t n) {
    if (ValidBit(n)) value = int32_t(uint32_t(value) | Mask(n));
    return 0;
}

int32_t ClearBit(int32_t& value, int32_t n) {
    if (ValidBit(n)) value = int32_t(uint32_t(value) & ~Mask(n));
    return 0;
}

int32_t ToggleBit(int32_t& value, int32_t n) {
    if (ValidBit(n)) value = int32_t(uint32_t(value) ^ Mask(n));
    return 0;
}

// ---- Dice -------------------------------------------------------------------------------------

int32_t RollDice(int32_t count, int32_t low, int32_t high) {
    uint32_t sum = 0;  // wraps rather than overflowing, whatever a caller passes
    for (int32_t i = 1; i <= count; ++i) sum += uint32_t(Rand(low, high));
    return int32_t(sum);
}

int32_t SeededRnd(int32_t seed, int32_t low, int32_t high) {
    SeedRnd(seed);
    const int32_t r = Rand(low, high);
    SeedRnd(plat::MilliSecs());
    return r;
}

// ---- Drawing ----------------------------------------------------------------------------------

int32_t GUI_SHADE(int32_t x, int32_t y, int32_t width, int32_t height) {
    plat::SetColor(0, 0, 0);
    float a = 0.8f;
    const float fx = float(x), fy = float(y), fw = float(width), fh = float(height);
    for (int i = 1; i <= 6; ++i) {
        const float d = float(i);
        plat::SetAlpha(a);
        // Each edge leaves out the corner the previous one drew, so no pixel is blended twice:
        // the top owns both upper corners, the right the lower right, the bottom the lower left.
        plat::DrawLine(fx - d, fy - d, fx + fw + d, fy - d, true);
        plat::DrawLine(fx + fw + d, fy - d + 1, fx + fw + d, fy + fh + d, true);
        plat::DrawLine(fx + fw + d - 1, fy + fh + d, fx - d, fy + fh + d, true);
        plat::DrawLine(fx - d, fy + fh + d - 1, fx - d, fy - d + 1, true);
        a = a - 0.8f / 6.0f;
    }
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    return 0;
}

// ---- Input ------------------------------------------------------------------------------------

int32_t FlushAll() {
    plat::GetChar();
    plat::FlushMouse();
    plat::FlushKeys();  // keys and the typed-character queue
    return 0;
}

// ---- Text -------------------------------------------------------------------------------------

size_t Utf8_Char_Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> TextBlockToLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        size_t end = lf;
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

std::string round(float value) {
    if (!(value >= 0.05f)) return "0.0";
    // The product of a float and 100 is exact in double precision.
    int32_t h = TruncToInt32(double(value) * 100.0);
    if (h % 10 >= 5 && h <= std::numeric_limits<int32_t>::max() - 10) h += 10;
    const std::string digits = std::to_string(h);  // at least two digits: h >= 5, then >= 15
    std::string whole = digits.substr(0, digits.size() - 2);
    if (whole.empty()) whole.assign(1, '0');
    return whole + "." + digits[digits.size() - 2];
}

int32_t FloatRound(float value) {
    const int32_t t = TruncToInt32(double(value) * 10.0);
    const int32_t r = t % 10;  // sign of t
    if (r > 4) return int32_t((int64_t(t) + 10 - r) / 10);
    return (t - r) / 10;
}

namespace {

// The number TextToInt reads, in 32 bits as it wraps, and whether it did not fit: decimal beyond
// the signed range (2147483647, or 2147483648 after "-"), hexadecimal or binary beyond 32 bits.
struct TScanned_Int {
    uint32_t value = 0;
    bool overflows = false;
};

TScanned_Int Scan_Int(std::string_view text) {
    size_t i = 0;
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    const uint64_t limit = base != 10 ? 0xFFFFFFFFull : negative ? 2147483648ull : 2147483647ull;
    TScanned_Int out;
    uint64_t exact = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i]);
        if (d >= base) break;
        out.value = out.value * uint32_t(base) + uint32_t(d);
        if (!out.overflows) {
            exact = exact * uint64_t(base) + uint64_t(d);
            out.overflows = exact > limit;
        }
    }
    if (negative) out.value = 0u - out.value;
    return out;
}

}  // namespace

int32_t TextToInt(std::string_view text) {
    return int32_t(Scan_Int(text).value);
}

bool TextToInt_Fits(std::string_view text) {
    return !Scan_Int(text).overflows;
}

// ---- Packed colours ---------------------------------------------------------------------------

int32_t ARGB_Alpha(int32_t argb) {
    return int32_t((uint32_t(argb) >> 24) & 255u);
}

int32_t ARGB_Red(int32_t argb) {
    return int32_t((uint32_t(argb) >> 16) & 255u);
}

int32_t ARGB_Green(int32_t argb) {
    return int32_t((uint32_t(argb) >> 8) & 255u);
}

int32_t ARGB_Blue(int32_t argb) {
    return int32_t(uint32_t(argb) & 255u);
}

int32_t ARGB_Color(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
    return int32_t(uint32_t(alpha) * 16777216u + uint32_t(red) * 65536u + uint32_t(green) * 256u + uint32_t(blue));
}

// ---- Key names --------------------------------------------------------------------------------

int32_t GetKeyCode(const std::string& name) {
    if (name == "arrowup") return 38;
    if (name == "arrowdown") return 40;
    if (name == "arrowleft") return 37;
    if (name == "arrowright") return 39;
    if (name == "tab") return 9;
    if (name == "space") return 32;
    if (name == "esc") return 27;
    for (int32_t n = 1; n <= 12; ++n) {
        if (name.size() > 1 && name[0] == 'f' && name.compare(1, std::string::npos, std::to_string(n)) == 0)
            return 111 + n;
    }
    for (int32_t n = 0; n <= 9; ++n)
        if (name == "keypad" + std::to_string(n)) return 96 + n;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return 65 + (name[0] - 'a');
    return 0;
}

// ---- Screen capture ---------------------------------------------------------------------------

int32_t ScreenCapture(const std::string& prefix, const std::string& folder, int32_t width, int32_t height) {
    // Grabbed first: the frame is not presented yet.
    const auto pixmap = plat::GrabPixmap(0, 0, width, height);

    bool listed = false;
    const std::vector<std::string> entries = plat::ReadDir(folder, &listed);
    if (!listed) return 0;
    int32_t n = 0;
    for (const std::string& entry : entries) {
        const size_t dot = entry.rfind('.');
        const std::string stem = dot == std::string::npos ? entry : entry.substr(0, dot);
        if (stem.compare(0, prefix.size(), prefix) == 0) ++n;
    }
    // Counting alone would reuse the name of a later capture once an earlier one was removed;
    // the listing is sorted, so a name is found by binary search.
    while (std::binary_search(entries.begin(), entries.end(), prefix + std::to_string(n) + ".png")) ++n;

    if (!pixmap) return 0;
    const std::string path = folder + "/" + prefix + std::to_string(n) + ".png";
    return plat::SavePixmapPNG(*pixmap, path, SCREEN_CAPTURE_COMPRESSION) ? 1 : 0;
}

// ---- Nothing to do on this platform -----------------------------------------------------------

int32_t InitArrayofArray() {
    return 0;
}

int32_t SetCornerIcon() {
    return 0;
}

int32_t ccDetectVista() {
    return 0;
}
