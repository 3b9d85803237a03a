#include "platform/graphics.h"

#include <gtest/gtest.h>

#include "support/scoped_env.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/embedded_fonts.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "platform/timers.h"

namespace {

using plat::Image;
using plat::Pixmap;

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

struct Rgb {
    int r, g, b;
};

Rgb Split(uint32_t argb) {
    return {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)};
}

// A picture of w x h pixels of one ARGB value.
Pixmap Solid(int w, int h, uint32_t argb) {
    Pixmap p(w, h);
    p.Fill(argb);
    return p;
}

std::shared_ptr<Image> SolidImage(int w, int h, uint32_t argb, int flags = 0) {
    return plat::LoadImage(Solid(w, h, argb), flags);
}

// Whether two grabs of the frame hold the same pixels.
bool SamePixels(const std::shared_ptr<Pixmap>& a, const std::shared_ptr<Pixmap>& b) {
    return a && b && a->Width() == b->Width() && a->Height() == b->Height() &&
           std::equal(a->Pixels(), a->Pixels() + size_t(a->Width()) * size_t(a->Height()) * 4, b->Pixels());
}

// Each test draws into a fresh 64 x 64 headless frame, from the default drawing state, once with
// the software renderer and once with the OpenGL one (where this machine has it): both must give
// the same pixels.
class GraphicsTest : public ::testing::TestWithParam<const char*> {
protected:
    static constexpr int kSize = 64;

    static bool Open() { return plat::OpenHeadless(kSize, kSize, GetParam()); }

    // OpenGL through Mesa would keep compiled shaders in the user's cache folder; tests write
    // nowhere but their own temporary folders.
    static void SetUpTestSuite() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); }

    void SetUp() override {
        if (!Open()) {
            if (std::string(GetParam()) == "opengl")
                GTEST_SKIP() << "no OpenGL renderer here: " << plat::GraphicsError();
            FAIL() << plat::GraphicsError();
        }
        plat::ResetDrawState();
        plat::Cls();
    }
    void TearDown() override {
        plat::ResetDrawState();
        plat::CloseGraphics();
    }

    static uint32_t At(int x, int y) {
        auto p = plat::GrabPixmap(x, y, 1, 1);
        return p ? p->ReadPixel(0, 0) : 0;
    }
    // Fills the frame with one colour (through a solid rectangle, so drawing state is untouched
    // afterwards but for the colour).
    static void Background(int r, int g, int b) {
        plat::SetClsColor(r, g, b);
        plat::Cls();
        plat::SetClsColor(0, 0, 0);
    }
    // The pixels set (not black) in row y / column x, as a list of coordinates.
    static std::vector<int> LitInRow(int y) {
        std::vector<int> lit;
        auto p = plat::GrabPixmap(0, y, kSize, 1);
        for (int x = 0; x < kSize; ++x)
            if (p->ReadPixel(x, 0) != kBlack) lit.push_back(x);
        return lit;
    }
    static std::vector<int> LitInColumn(int x) {
        std::vector<int> lit;
        auto p = plat::GrabPixmap(x, 0, 1, kSize);
        for (int y = 0; y < kSize; ++y)
            if (p->ReadPixel(0, y) != kBlack) lit.push_back(y);
        return lit;
    }
};

#define EXPECT_RGB_NEAR(actual, er, eg, eb)      \
    do {                                         \
        const Rgb got_ = Split(actual);          \
        EXPECT_NEAR(got_.r, (er), 2) << "red";   \
        EXPECT_NEAR(got_.g, (eg), 2) << "green"; \
        EXPECT_NEAR(got_.b, (eb), 2) << "blue";  \
    } while (0)

// ---- Blend modes -----------------------------------------------------------------------------

struct BlendCase {
    const char* name;
    int mode;
    uint32_t source;  // one pixel, ARGB
    Rgb tint;
    float alpha;
    Rgb expected;  // over the background (100, 150, 200)
};

// The same formulas on every renderer (see the blend modes in draw.h).
const BlendCase kBlendCases[] = {
    // Normal blending: source x a + frame x (1 - a), a = picture alpha x drawing alpha.
    {"alpha opaque", plat::ALPHABLEND, 0xFFC86432, {255, 255, 255}, 1, {200, 100, 50}},
    {"alpha half pixel", plat::ALPHABLEND, 0x80C86432, {255, 255, 255}, 1, {150, 125, 125}},
    {"alpha half drawing", plat::ALPHABLEND, 0xFFC86432, {255, 255, 255}, 0.5f, {150, 125, 125}},
    {"alpha tinted", plat::ALPHABLEND, 0xFFFFFFFF, {255, 128, 0}, 1, {255, 128, 0}},
    {"alpha transparent", plat::ALPHABLEND, 0x00FFFFFF, {255, 255, 255}, 1, {100, 150, 200}},
    // Light: frame + colour x a, saturating.
    {"light", plat::LIGHTBLEND, 0xFF644614, {255, 255, 255}, 1, {200, 220, 220}},
    {"light half", plat::LIGHTBLEND, 0xFF644614, {255, 255, 255}, 0.5f, {150, 185, 210}},
    {"light saturates", plat::LIGHTBLEND, 0xFFC8C8C8, {255, 255, 255}, 1, {255, 255, 255}},
    {"light transparent", plat::LIGHTBLEND, 0x00FFFFFF, {255, 255, 255}, 1, {100, 150, 200}},
    {"light tinted", plat::LIGHTBLEND, 0xFFFFFFFF, {100, 50, 20}, 0.5f, {150, 175, 210}},
    // Shade: frame x (1 - a + a x colour); transparent acts as white.
    {"shade", plat::SHADEBLEND, 0xFF808080, {255, 255, 255}, 1, {50, 75, 100}},
    {"shade tinted", plat::SHADEBLEND, 0xFFFFFFFF, {128, 255, 0}, 1, {50, 150, 0}},
    {"shade transparent", plat::SHADEBLEND, 0x00000000, {255, 255, 255}, 1, {100, 150, 200}},
    {"shade half pixel", plat::SHADEBLEND, 0x80000000, {255, 255, 255}, 1, {50, 75, 100}},
    {"shade half drawing", plat::SHADEBLEND, 0xFF000000, {255, 255, 255}, 0.5f, {50, 75, 100}},
    // Solid: the (tinted) colour replaces the frame, alpha ignored.
    {"solid", plat::SOLIDBLEND, 0x40C86432, {255, 255, 255}, 0.2f, {200, 100, 50}},
    {"solid tinted", plat::SOLIDBLEND, 0x00FFFFFF, {0, 255, 0}, 1, {0, 255, 0}},
    {"solid white", plat::SOLIDBLEND, 0xFFFFFFFF, {0, 255, 0}, 0.3f, {0, 255, 0}},
    // Mask: alpha test at one half.
    {"mask above", plat::MASKBLEND, 0x80C86432, {255, 255, 255}, 1, {200, 100, 50}},
    {"mask below", plat::MASKBLEND, 0x7FC86432, {255, 255, 255}, 1, {100, 150, 200}},
    {"mask drawing alpha low", plat::MASKBLEND, 0xFFC86432, {255, 255, 255}, 0.4f, {100, 150, 200}},
    {"mask white", plat::MASKBLEND, 0xFFFFFFFF, {10, 20, 30}, 0.6f, {10, 20, 30}},
};

// Each case with the picture drawn several ways.
void CheckBlendCases() {
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(c.name);
        // Plain; scaled; smoothed and turned a whole turn (each another drawing path).
        const struct {
            float scale, rotation;
            int flags;
        } ways[] = {{1, 0, 0}, {2, 0, 0}, {2, 360, plat::FILTEREDIMAGE}};
        for (const auto& way : ways) {
            SCOPED_TRACE(way.scale);
            SCOPED_TRACE(way.rotation);
            plat::ResetDrawState();
            plat::SetClsColor(100, 150, 200);
            plat::Cls();
            auto image = SolidImage(2, 2, c.source, way.flags);
            plat::SetBlend(c.mode);
            plat::SetColor(c.tint.r, c.tint.g, c.tint.b);
            plat::SetAlpha(c.alpha);
            plat::SetScale(way.scale, way.scale);
            plat::SetRotation(way.rotation);
            plat::DrawImage(image, 10, 10);
            auto p = plat::GrabPixmap(11, 11, 1, 1);
            ASSERT_NE(p, nullptr);
            EXPECT_RGB_NEAR(p->ReadPixel(0, 0), c.expected.r, c.expected.g, c.expected.b);
            // Shapes in the same mode with the same colour and alpha blend alike.
            if (c.source == 0xFFFFFFFF) {
                plat::DrawRect(20, 20, 4, 4);
                EXPECT_RGB_NEAR(plat::GrabPixmap(21, 21, 1, 1)->ReadPixel(0, 0), c.expected.r, c.expected.g,
                                c.expected.b);
            }
        }
    }
}

TEST_P(GraphicsTest, BlendModesGiveTheirFormulas) {
    CheckBlendCases();
}

// Pictures of many pixels go through the renderers' bulk paths: every pixel must still follow
// the formulas, whatever its neighbours (runs of transparent and opaque pixels included).
TEST_P(GraphicsTest, EveryPixelOfAWidePictureBlendsByTheFormulas) {
    constexpr int kW = 37, kH = 3;
    Pixmap picture(kW, kH), under(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const uint32_t a = x < 8 ? 0 : x < 16 ? 255 : uint32_t((x * 53 + y * 91) % 256);
            picture.WritePixel(x, y,
                               a << 24 | uint32_t(x * 7) << 16 | uint32_t(y * 80 + 20) << 8 | uint32_t(255 - x * 5));
            under.WritePixel(x, y, 0xFF000000 | uint32_t(x * 6) << 16 | uint32_t(200 - x * 3) << 8 | uint32_t(y * 100));
        }
    }
    auto image = plat::LoadImage(picture, 0);
    auto background = plat::LoadImage(under, 0);
    struct Case {
        int mode;
        Rgb tint;
        float alpha;
    };
    const Case cases[] = {
        {plat::ALPHABLEND, {255, 255, 255}, 1},    {plat::ALPHABLEND, {255, 128, 30}, 1},
        {plat::ALPHABLEND, {255, 255, 255}, 0.6f}, {plat::ALPHABLEND, {90, 200, 255}, 0.3f},
        {plat::LIGHTBLEND, {255, 255, 255}, 1},    {plat::LIGHTBLEND, {200, 100, 50}, 0.7f},
        {plat::SOLIDBLEND, {255, 255, 255}, 1},    {plat::SOLIDBLEND, {10, 128, 255}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " tint " + std::to_string(c.tint.r) + "," + std::to_string(c.tint.g) +
                     "," + std::to_string(c.tint.b) + " alpha " + std::to_string(c.alpha));
        plat::ResetDrawState();
        plat::SetBlend(plat::SOLIDBLEND);
        plat::DrawImage(background, 3, 5);
        plat::SetBlend(c.mode);
        plat::SetColor(c.tint.r, c.tint.g, c.tint.b);
        plat::SetAlpha(c.alpha);
        plat::DrawImage(image, 3, 5);
        auto shot = plat::GrabPixmap(3, 5, kW, kH);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const uint32_t s = picture.ReadPixel(x, y), d = under.ReadPixel(x, y);
                const double a = (s >> 24) / 255.0 * c.alpha;
                const int tints[3] = {c.tint.r, c.tint.g, c.tint.b};
                int expected[3];
                for (int k = 0; k < 3; ++k) {
                    const double src = double(s >> (16 - 8 * k) & 255) * tints[k] / 255.0;
                    const double dst = double(d >> (16 - 8 * k) & 255);
                    const double v = c.mode == plat::ALPHABLEND   ? src * a + dst * (1 - a)
                                     : c.mode == plat::LIGHTBLEND ? std::min(255.0, dst + src * a)
                                                                  : src;
                    expected[k] = int(std::lround(v));
                }
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                EXPECT_RGB_NEAR(shot->ReadPixel(x, y), expected[0], expected[1], expected[2]);
            }
        }
    }
}

TEST_P(GraphicsTest, ColourAndAlphaAreClamped) {
    plat::SetColor(300, -5, 128);
    int r, g, b;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    plat::DrawRect(0, 0, 4, 4);
    EXPECT_RGB_NEAR(At(1, 1), 255, 0, 128);

    plat::SetAlpha(2.5f);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    plat::SetAlpha(-1);
    EXPECT_EQ(plat::GetAlpha(), 0.0f);
    plat::SetAlpha(std::nanf(""));
    EXPECT_EQ(plat::GetAlpha(), 0.0f);
    // Alpha 0 draws nothing.
    plat::SetColor(255, 255, 255);
    plat::DrawRect(10, 10, 4, 4);
    plat::DrawImage(SolidImage(4, 4, kWhite), 20, 20);
    EXPECT_EQ(At(11, 11), kBlack);
    EXPECT_EQ(At(21, 21), kBlack);

    plat::SetClsColor(999, -1, 7);
    plat::GetClsColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 7);

    // Modes outside 1 to 5 leave the mode as it is.
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetBlend(0);
    plat::SetBlend(6);
    EXPECT_EQ(plat::GetBlend(), plat::LIGHTBLEND);
}

// Renderers may gather calls and draw them later: each call still draws in its own state.
TEST_P(GraphicsTest, EachCallKeepsItsOwnStateWithinAFrame) {
    auto image = SolidImage(2, 2, kWhite, plat::FILTEREDIMAGE);
    plat::SetColor(255, 0, 0);
    plat::DrawImage(image, 0, 0);
    plat::SetColor(0, 255, 0);
    plat::SetScale(2, 2);  // smoothed now; the first call was not
    plat::DrawImage(image, 10, 0);
    plat::SetScale(1, 1);
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetAlpha(0.5f);
    plat::SetColor(0, 0, 255);
    plat::DrawImage(image, 20, 0);
    plat::SetBlend(plat::SHADEBLEND);
    plat::DrawImage(image, 0, 0);
    auto shot = plat::GrabPixmap(0, 0, 30, 4);
    EXPECT_RGB_NEAR(shot->ReadPixel(1, 1), 128, 0, 0);  // red, then shaded by blue at one half
    EXPECT_EQ(shot->ReadPixel(11, 1), kGreen);
    EXPECT_RGB_NEAR(shot->ReadPixel(21, 1), 0, 0, 128);
}

// A smoothed picture drawn scaled, then plain, then scaled again within one frame: each copy keeps
// its own sampling (the scaled ones blend red into blue, the plain one keeps a hard edge).
TEST_P(GraphicsTest, SmoothingBelongsToEachCallWithinAFrame) {
    Pixmap p(2, 1);
    p.WritePixel(0, 0, kRed);
    p.WritePixel(1, 0, kBlue);
    auto image = plat::LoadImage(p, plat::FILTEREDIMAGE);
    const auto blended = [](uint32_t c) {
        const Rgb v = Split(c);
        return v.r > 40 && v.b > 40;
    };
    plat::SetScale(8, 1);
    plat::DrawImage(image, 0, 0);
    plat::SetScale(1, 1);
    plat::DrawImage(image, 0, 2);
    plat::SetScale(8, 1);
    plat::DrawImage(image, 0, 4);
    auto shot = plat::GrabPixmap(0, 0, 16, 5);
    for (int row : {0, 4}) {
        int mixed = 0;
        for (int x = 0; x < 16; ++x) mixed += blended(shot->ReadPixel(x, row));
        EXPECT_GE(mixed, 2) << "row " << row;
    }
    EXPECT_EQ(shot->ReadPixel(0, 2), kRed);
    EXPECT_EQ(shot->ReadPixel(1, 2), kBlue);
}

// The pixels set (not black) in the whole frame.
int LitPixels() {
    auto shot = plat::GrabPixmap(0, 0, 64, 64);
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) lit += shot->ReadPixel(x, y) != kBlack;
    return lit;
}

struct SmoothCoverCase {
    const char* name;
    int w, h;
    float scale_x, scale_y, rotation;
};

// Smoothing changes the colours at a turned or stretched picture's edges, not its extent: the
// edge pixels take the edge texels, as they do unsmoothed (a one-pixel streak turned on its side
// stays visible).
const SmoothCoverCase kSmoothCoverCases[] = {
    {"thin streak turned", 1, 32, 1, 2, 45},
    {"thin streak turned the other way", 1, 16, 1, 2, -30},
    {"wide turned", 8, 20, 1, 2, 45},
    {"wide stretched and turned", 8, 8, 2.5f, 1.5f, 20},
    {"wide mirrored and turned", 8, 8, -2, 2, 10},
    {"wide stretched", 8, 8, 3, 2, 0},
    {"thin stretched", 1, 8, 3, 2, 0},
    {"mirrored", 8, 4, -1, 1, 0},
};

TEST_P(GraphicsTest, SmoothedPicturesCoverWhatUnsmoothedOnesDo) {
    for (const SmoothCoverCase& c : kSmoothCoverCases) {
        SCOPED_TRACE(c.name);
        int lit[2];
        for (int filtered : {0, 1}) {
            plat::ResetDrawState();
            plat::Cls();
            auto image = SolidImage(c.w, c.h, kWhite, filtered ? plat::FILTEREDIMAGE : 0);
            plat::MidHandleImage(image);
            plat::SetScale(c.scale_x, c.scale_y);
            plat::SetRotation(c.rotation);
            plat::DrawImage(image, 32, 32);
            lit[filtered] = LitPixels();
        }
        EXPECT_GT(lit[0], 0);
        // Pixels whose centres lie near an edge may go either way.
        EXPECT_NEAR(lit[1], lit[0], lit[0] / 10 + 2);
    }
}

// Drawn plain, a smoothed picture is its own pixels exactly, edges included.
TEST_P(GraphicsTest, SmoothedPicturesDrawnPlainAreTheirOwnPixels) {
    Pixmap p(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) p.WritePixel(x, y, 0xFF000000 | uint32_t(x * 50) << 16 | uint32_t(y * 100));
    auto image = plat::LoadImage(p, plat::FILTEREDIMAGE);
    plat::DrawImage(image, 7, 9);
    auto shot = plat::GrabPixmap(7, 9, 5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(shot->ReadPixel(x, y), p.ReadPixel(x, y)) << x << "," << y;
    EXPECT_EQ(LitPixels(), 15 - 1);  // the black corner texel stays black
}

// ---- Placement -------------------------------------------------------------------------------

// A w x h picture whose left half is red and right half blue.
std::shared_ptr<Image> HalfAndHalf(int w, int h) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, x < w / 2 ? kRed : kBlue);
    return plat::LoadImage(p, 0);
}

TEST_P(GraphicsTest, HandleAndOriginPlaceThePicture) {
    auto image = SolidImage(4, 4, kWhite);
    plat::SetImageHandle(image, 2, 1);
    plat::DrawImage(image, 10, 10);
    EXPECT_EQ(LitInRow(10), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(LitInColumn(8), (std::vector<int>{9, 10, 11, 12}));

    plat::Cls();
    plat::MidHandleImage(image);
    EXPECT_EQ(image->HandleX(), 2.0f);
    plat::SetOrigin(20, 30);
    plat::DrawImage(image, 10, 10);
    EXPECT_EQ(LitInRow(40), (std::vector<int>{28, 29, 30, 31}));

    // Real positions land on the pixel whose centre the picture covers: x.5 rounds down.
    plat::Cls();
    plat::SetOrigin(0, 0);
    plat::SetImageHandle(image, 0, 0);
    plat::DrawImage(image, 10.5f, 20.7f);
    EXPECT_EQ(LitInRow(22), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(LitInColumn(10), (std::vector<int>{21, 22, 23, 24}));
    // A centred handle of an odd size is a half pixel too.
    plat::Cls();
    auto odd = SolidImage(5, 5, kWhite);
    plat::MidHandleImage(odd);
    plat::DrawImage(odd, 30, 30);
    EXPECT_EQ(LitInRow(30), (std::vector<int>{27, 28, 29, 30, 31}));
}

TEST_P(GraphicsTest, ScaleStretchesAndMirrorsAboutTheHandle) {
    auto image = HalfAndHalf(4, 2);
    plat::SetImageHandle(image, 1, 0);
    plat::SetScale(2, 3);
    plat::DrawImage(image, 20, 10);
    // Handle (1, 0) scaled to (2, 0): the picture spans x 18 to 25, y 10 to 15.
    EXPECT_EQ(LitInRow(12), (std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(LitInColumn(18), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(At(21, 12), kRed);
    EXPECT_EQ(At(22, 12), kBlue);

    // Mirrored in x: the handle stays put and the picture extends the other way.
    plat::Cls();
    plat::SetScale(-1, 1);
    plat::DrawImage(image, 20, 10);
    // Pixel 0 lay left of the handle's edge at 20; now it lies right of it.
    EXPECT_EQ(LitInRow(10), (std::vector<int>{17, 18, 19, 20}));
    EXPECT_EQ(At(20, 10), kRed);
    EXPECT_EQ(At(19, 10), kRed);
    EXPECT_EQ(At(18, 10), kBlue);
    EXPECT_EQ(At(17, 10), kBlue);

    // Mirrored in y.
    plat::Cls();
    plat::SetScale(1, -2);
    plat::DrawImage(image, 20, 10);
    EXPECT_EQ(LitInColumn(19), (std::vector<int>{6, 7, 8, 9}));

    // Scale 0 draws nothing.
    plat::Cls();
    plat::SetScale(0, 1);
    plat::DrawImage(image, 20, 10);
    EXPECT_TRUE(LitInRow(10).empty());
}

TEST_P(GraphicsTest, RotationTurnsClockwiseAboutTheHandle) {
    auto image = HalfAndHalf(8, 4);
    plat::SetRotation(90);
    plat::DrawImage(image, 30, 30);
    // The picture's x axis now points down and its y axis left: it covers x 26-29, y 30-37,
    // red above blue.
    EXPECT_EQ(At(28, 31), kRed);
    EXPECT_EQ(At(28, 36), kBlue);
    EXPECT_EQ(At(31, 33), kBlack);
    EXPECT_EQ(At(24, 33), kBlack);
    EXPECT_EQ(At(28, 28), kBlack);

    // About a centred handle: 180 degrees swaps the halves in place.
    plat::Cls();
    plat::MidHandleImage(image);
    plat::SetRotation(180);
    plat::DrawImage(image, 30, 30);
    EXPECT_EQ(At(27, 29), kBlue);
    EXPECT_EQ(At(32, 30), kRed);
}

TEST_P(GraphicsTest, ViewportClipsWithoutMovingAndClsClearsOnlyIt) {
    plat::SetViewport(10, 12, 8, 6);
    int x, y, w, h;
    plat::GetViewport(x, y, w, h);
    EXPECT_EQ(w, 8);
    plat::DrawRect(0, 0, 64, 64);
    EXPECT_EQ(LitInRow(14), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(LitInColumn(12), (std::vector<int>{12, 13, 14, 15, 16, 17}));
    plat::DrawImage(SolidImage(64, 64, kRed), 0, 0);
    EXPECT_EQ(At(10, 12), kRed);
    EXPECT_EQ(At(9, 12), kBlack);

    plat::SetClsColor(0, 0, 255);
    plat::Cls();
    EXPECT_EQ(At(17, 17), kBlue);
    EXPECT_EQ(At(18, 17), kBlack);

    // An empty viewport draws nothing; the whole frame again afterwards.
    plat::SetViewport(5, 5, 0, 10);
    plat::SetColor(0, 255, 0);
    plat::DrawRect(0, 0, 64, 64);
    EXPECT_EQ(At(6, 6), kBlack);
    plat::ResetDrawState();
    plat::GetViewport(x, y, w, h);
    EXPECT_EQ(w, kSize);
    plat::DrawRect(0, 0, 64, 64);
    EXPECT_EQ(At(63, 63), kWhite);
}

// ---- Images ----------------------------------------------------------------------------------

// An opaque picture of cols x rows cells of 3 x 2, cell n filled with grey level 10 n + 10, plus
// two columns and one row of black pixels that make no whole cell.
Pixmap NumberedCells(int cols, int rows) {
    Pixmap p(cols * 3 + 2, rows * 2 + 1);
    p.Fill(kBlack);
    for (int n = 0; n < cols * rows; ++n) {
        const uint32_t level = uint32_t(10 * n + 10);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                p.WritePixel(n % cols * 3 + x, n / cols * 2 + y, 0xFF000000 | level << 16 | level << 8 | level);
    }
    return p;
}

TEST_P(GraphicsTest, StripsAreCutLeftToRightThenTopToBottom) {
    const Pixmap sheet = NumberedCells(3, 2);
    auto strip = plat::LoadAnimImage(sheet, 3, 2, 1, 5, 0);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Frames(), 5);
    EXPECT_EQ(strip->Width(), 3);
    EXPECT_EQ(strip->Height(), 2);
    for (int frame = 0; frame < 5; ++frame) {
        const uint32_t level = uint32_t(10 * (frame + 1) + 10);
        EXPECT_EQ(strip->Pixel(frame, 2, 1), 0xFF000000 | level << 16 | level << 8 | level);
    }
    // Drawn, a frame shows its own cell.
    plat::DrawImage(strip, 5, 5, 3);
    EXPECT_RGB_NEAR(At(7, 6), 50, 50, 50);
    EXPECT_EQ(At(8, 6), kBlack);

    // Too few whole cells: the spare pixels make none.
    std::string error;
    EXPECT_EQ(plat::LoadAnimImage(sheet, 3, 2, 1, 6, 0, &error), nullptr);
    EXPECT_NE(error.find("fewer"), std::string::npos) << error;
    EXPECT_NE(plat::LoadAnimImage(sheet, 3, 2, 0, 6, 0), nullptr);
    EXPECT_EQ(plat::LoadAnimImage(sheet, 3, 2, 0, 7, 0), nullptr);
    EXPECT_EQ(plat::LoadAnimImage(sheet, 0, 2, 0, 1, 0), nullptr);
    EXPECT_EQ(plat::LoadAnimImage(sheet, 3, 2, -1, 1, 0), nullptr);
    EXPECT_EQ(plat::LoadAnimImage(sheet, 3, 2, 0, 0, 0), nullptr);
    EXPECT_EQ(plat::LoadAnimImage(sheet, 12, 2, 0, 1, 0), nullptr);
    // A frame out of range draws nothing.
    plat::Cls();
    plat::DrawImage(strip, 5, 5, 5);
    plat::DrawImage(strip, 5, 5, -1);
    plat::DrawImage(nullptr, 5, 5);
    EXPECT_EQ(At(6, 6), kBlack);
}

TEST_P(GraphicsTest, LoadsPicturesAndStripsFromPngFiles) {
    namespace fs = std::filesystem;
    const TempFolder dir("graphics_test_png");
    const std::string path = (dir / "cells.png").string();
    ASSERT_TRUE(plat::SavePixmapPNG(NumberedCells(3, 2), path));

    auto picture = plat::LoadImage(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 11);
    EXPECT_EQ(picture->Flags(), plat::DEFAULT_IMAGE_FLAGS);
    EXPECT_EQ(picture->Pixel(0, 10, 4), 0u);  // black, masked by default
    EXPECT_EQ(picture->Pixel(0, 0, 0), 0xFF0A0A0Au);
    auto strip = plat::LoadAnimImage(path, 3, 2, 4, 2);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Pixel(1, 0, 0), 0xFF3C3C3Cu);  // cell 5

    std::string error;
    EXPECT_EQ(plat::LoadImage((dir / "missing.png").string(), plat::DEFAULT_IMAGE_FLAGS, &error), nullptr);
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(plat::LoadAnimImage(path, 3, 2, 0, 7, 0, &error), nullptr);
    EXPECT_NE(error.find("cells.png"), std::string::npos) << error;
    fs::remove_all(dir);
}

TEST_P(GraphicsTest, LargeStripsSpreadOverSeveralTexturesKeepTheirCells) {
    // 300 cells of 16 x 16 in one row: 4800 pixels wide, more than one texture holds.
    Pixmap sheet(300 * 16, 16);
    for (int n = 0; n < 300; ++n)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) sheet.WritePixel(n * 16 + x, y, 0xFF000000 | uint32_t(n));
    auto strip = plat::LoadAnimImage(sheet, 16, 16, 0, 300, 0);
    ASSERT_NE(strip, nullptr);
    for (int frame : {0, 255, 256, 299}) {
        plat::DrawImage(strip, 0, 0, frame);
        EXPECT_EQ(At(8, 8), 0xFF000000 | uint32_t(frame));
    }
}

TEST_P(GraphicsTest, MaskedFlagHidesBlackOnlyInPicturesWithoutTransparency) {
    Pixmap opaque(2, 1);
    opaque.WritePixel(0, 0, kBlack);
    opaque.WritePixel(1, 0, kRed);
    auto masked = plat::LoadImage(opaque, plat::MASKEDIMAGE);
    EXPECT_EQ(masked->Pixel(0, 0, 0) >> 24, 0u);
    EXPECT_FALSE(masked->Opaque(0, 0, 0));
    EXPECT_TRUE(masked->Opaque(0, 1, 0));
    auto unmasked = plat::LoadImage(opaque, 0);
    EXPECT_EQ(unmasked->Pixel(0, 0, 0), kBlack);

    // A picture with its own transparency keeps its black.
    Pixmap with_alpha = opaque;
    with_alpha.WritePixel(1, 0, 0x80FF0000);
    auto kept = plat::LoadImage(with_alpha, plat::MASKEDIMAGE);
    EXPECT_EQ(kept->Pixel(0, 0, 0), kBlack);

    // Drawn over white: the masked black leaves the frame alone.
    Background(255, 255, 255);
    plat::DrawImage(masked, 0, 0);
    plat::DrawImage(unmasked, 0, 1);
    EXPECT_EQ(At(0, 0), kWhite);
    EXPECT_EQ(At(1, 0), kRed);
    EXPECT_EQ(At(0, 1), kBlack);
    EXPECT_EQ(plat::DEFAULT_IMAGE_FLAGS, plat::MASKEDIMAGE | plat::FILTEREDIMAGE);
}

TEST_P(GraphicsTest, ImagesOutliveTheWindowAndCanBeMadeBeforeIt) {
    plat::CloseGraphics();
    EXPECT_FALSE(plat::GraphicsOpen());
    auto image = SolidImage(4, 4, kGreen);
    // Drawing with nothing open does nothing and does not fail.
    plat::DrawImage(image, 0, 0);
    plat::DrawRect(0, 0, 4, 4);
    plat::Cls();
    plat::Flip();
    EXPECT_EQ(plat::GrabPixmap(0, 0, 1, 1), nullptr);

    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(plat::OpenHeadless(32, 32, GetParam()));
        EXPECT_TRUE(plat::IsHeadless());
        EXPECT_EQ(plat::GraphicsWidth(), 32);
        plat::Cls();
        plat::DrawImage(image, 2, 2);
        EXPECT_EQ(At(3, 3), kGreen);
        // Its texture let go, the picture draws the same from its pixels.
        plat::DropImageTextures(image);
        plat::DropImageTextures(nullptr);
        plat::Cls();
        plat::DrawImage(image, 2, 2);
        EXPECT_EQ(At(3, 3), kGreen);
        EXPECT_EQ(At(1, 1), kBlack);
        plat::CloseGraphics();
    }
    plat::DropImageTextures(image);  // nothing open: nothing to let go
    // Released after its renderer went: nothing to free twice.
    image.reset();
    ASSERT_TRUE(Open());
}

TEST_P(GraphicsTest, OpeningRefusesBadSizesAndRenderers) {
    EXPECT_FALSE(plat::OpenHeadless(0, 10));
    EXPECT_FALSE(plat::GraphicsOpen());
    EXPECT_FALSE(plat::OpenHeadless(10, 10, "direct3d"));
    EXPECT_NE(plat::GraphicsError().find("direct3d"), std::string::npos);
    ASSERT_TRUE(Open());
    EXPECT_EQ(plat::GraphicsRenderer(), GetParam());
    EXPECT_EQ(plat::GraphicsDepth(), 32);
    EXPECT_EQ(plat::GraphicsHz(), 60);
}

// ---- Shapes ----------------------------------------------------------------------------------

TEST_P(GraphicsTest, LinesEndOnTheirLastPixelOrJustBeforeIt) {
    plat::DrawLine(10, 5, 20, 5);
    EXPECT_EQ(LitInRow(5).front(), 10);
    EXPECT_EQ(LitInRow(5).back(), 20);
    EXPECT_EQ(LitInRow(5).size(), 11u);
    plat::DrawLine(10, 8, 20, 8, false);
    EXPECT_EQ(LitInRow(8).front(), 10);
    EXPECT_EQ(LitInRow(8).back(), 19);
    // Backwards and diagonal: one pixel per step.
    plat::DrawLine(40, 40, 30, 30, false);
    EXPECT_EQ(At(40, 40), kWhite);
    EXPECT_EQ(At(31, 31), kWhite);
    EXPECT_EQ(At(30, 30), kBlack);
    plat::DrawLine(50, 10, 50, 20);
    EXPECT_EQ(LitInColumn(50), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // A line of no length is its one pixel, or nothing without it.
    plat::DrawLine(60, 60, 60, 60);
    plat::DrawLine(60, 62, 60, 62, false);
    EXPECT_EQ(At(60, 60), kWhite);
    EXPECT_EQ(At(60, 62), kBlack);
    // Lines far off the frame cost nothing and draw only their part in it.
    plat::Cls();
    plat::DrawLine(-1e8f, 3, 1e8f, 3);
    EXPECT_EQ(LitInRow(3).size(), size_t(kSize));
    // A line of each pixel once: alpha does not build up on it.
    plat::Cls();
    plat::SetAlpha(0.5f);
    plat::DrawLine(0, 0, 63, 20);
    for (int x : LitInRow(10)) EXPECT_RGB_NEAR(At(x, 10), 128, 128, 128);
}

TEST_P(GraphicsTest, WideLinesAreBandsOfTheirWidth) {
    plat::SetLineWidth(4);
    plat::DrawLine(10, 20, 40, 20);
    EXPECT_EQ(LitInColumn(25), (std::vector<int>{18, 19, 20, 21}));
}

TEST_P(GraphicsTest, RectanglesOvalsAndPolygonsFillThePixelsTheyCover) {
    plat::DrawRect(2.5f, 3, 4, 2);  // pixel centres 2.5 to 5.5 lie in [2.5, 6.5)
    EXPECT_EQ(LitInRow(3), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(LitInColumn(4), (std::vector<int>{3, 4}));
    // Negative sizes and scales flip the rectangle about its corner.
    plat::Cls();
    plat::SetScale(-1, 1);
    plat::DrawRect(10, 10, 3, 1);
    EXPECT_EQ(LitInRow(10), (std::vector<int>{7, 8, 9}));
    plat::ResetDrawState();
    // Turned 90 degrees about its corner: a 4 x 2 rectangle becomes 2 wide, 4 high, to the left.
    plat::Cls();
    plat::SetRotation(90);
    plat::DrawRect(20, 20, 4, 2);
    EXPECT_EQ(LitInRow(21), (std::vector<int>{18, 19}));
    EXPECT_EQ(LitInColumn(19), (std::vector<int>{20, 21, 22, 23}));
    plat::ResetDrawState();

    plat::Cls();
    plat::DrawOval(10, 10, 20, 10);
    EXPECT_EQ(At(20, 15), kWhite);
    EXPECT_EQ(At(10, 10), kBlack);  // corners of the box stay empty
    EXPECT_EQ(At(29, 19), kBlack);
    EXPECT_EQ(LitInRow(15).front(), 10);
    EXPECT_EQ(LitInRow(15).back(), 29);

    plat::Cls();
    plat::DrawPoly({10, 10, 30, 10, 10, 30});
    EXPECT_EQ(At(12, 12), kWhite);
    EXPECT_EQ(At(28, 28), kBlack);
    EXPECT_EQ(LitInRow(10).size(), 19u);  // centres 10.5 to 28.5 of [10, 29.5)
    plat::DrawPoly({1, 1, 2, 2});         // fewer than three points: nothing
    EXPECT_EQ(At(1, 1), kBlack);

    // Translucent shapes cover each pixel once: no seams where pieces meet.
    plat::Cls();
    plat::SetAlpha(0.5f);
    plat::SetRotation(30);
    plat::DrawOval(32, 10, 24, 16);
    plat::DrawPoly({0, 40, 20, 40, 25, 60, 10, 63, 0, 55});
    plat::SetRotation(0);
    auto frame = plat::GrabPixmap(0, 0, kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const uint32_t p = frame->ReadPixel(x, y);
            if (p == kBlack) continue;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_RGB_NEAR(p, 128, 128, 128);
        }
    }
}

TEST_P(GraphicsTest, PlotSetsOnePixel) {
    plat::SetColor(0, 0, 255);
    plat::Plot(7.9f, 3.2f);
    EXPECT_EQ(At(7, 3), kBlue);
    EXPECT_EQ(LitInRow(3).size(), 1u);
}

// ---- Text ------------------------------------------------------------------------------------

class TextTest : public GraphicsTest {
protected:
    static void SetUpTestSuite() {
        GraphicsTest::SetUpTestSuite();
        plat::RegisterEmbeddedFonts();
    }
};

// A kept line draws DrawText's pixels: sharp and smooth fonts, colours and alphas, every blend
// mode text is drawn in, whole and fractional places, a line with nothing to draw; and the same
// again in a later frame from its kept texture and in a replay of its recorded call.
TEST_P(TextTest, KeptTextDrawsWhatDrawTextDraws) {
    auto sharp = plat::LoadFont("incbin::resources/tw.ttf", 14, false);
    auto smooth = plat::LoadFont("incbin::resources/celtic.ttf", 15, true);
    ASSERT_TRUE(sharp && smooth);
    struct Case {
        bool smooth;
        const char* text;
        int blend;
        float alpha;
        float x, y;
    };
    const Case cases[] = {
        {false, "Hit! 12 damage", plat::ALPHABLEND, 1.0f, 2, 3},
        {true, "The wolf bites.", plat::ALPHABLEND, 0.6f, 1.5f, 20.25f},
        {true, "Wave \xC3\x86", plat::LIGHTBLEND, 0.8f, -3, 40},
        {false, "mask", plat::MASKBLEND, 0.7f, 4, 44.5f},
        {true, "solid", plat::SOLIDBLEND, 0.3f, 0, 10},
        {true, "   ", plat::ALPHABLEND, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        plat::SetImageFont(c.smooth ? smooth : sharp);
        plat::SetBlend(c.blend);
        plat::SetAlpha(c.alpha);
        plat::SetColor(200, 120, 40);
        Background(30, 60, 90);
        plat::DrawText(c.text, c.x, c.y);
        const auto want = plat::GrabPixmap(0, 0, kSize, kSize);
        for (int frame = 0; frame < 2; ++frame) {
            Background(30, 60, 90);
            plat::DrawKeptText(c.text, c.x, c.y);
            EXPECT_TRUE(SamePixels(plat::GrabPixmap(0, 0, kSize, kSize), want)) << c.text << ", frame " << frame;
        }
        // Recorded, the line replays as a kept line with the same pixels.
        plat::StartDrawRecording();
        plat::DrawKeptText(c.text, c.x, c.y);
        const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].kept_text);
        Background(30, 60, 90);
        plat::ReplayDraws(calls);
        EXPECT_TRUE(SamePixels(plat::GrabPixmap(0, 0, kSize, kSize), want)) << c.text << ", replayed";
    }
}

TEST_P(TextTest, TextIsDrawnTopLeftWithTheFontsGlyphsAndMeasured) {
    EXPECT_EQ(plat::TextWidth("abc"), 0);  // no font yet
    plat::DrawText("abc", 0, 0);
    auto font = plat::LoadFont("incbin::resources/tw.ttf", 20, false);
    ASSERT_NE(font, nullptr);
    plat::SetImageFont(font);
    EXPECT_EQ(plat::GetImageFont(), font);
    EXPECT_EQ(plat::TextWidth("Hello"), font->TextWidth("Hello"));
    EXPECT_EQ(plat::TextHeight("Hello"), font->LineHeight());

    // Each pixel of the glyph lands at (x + left + column, y + ascender - top + row): full
    // coverage in the colour, none left black.
    const plat::Glyph* glyph = font->GetGlyph('H');
    ASSERT_GT(glyph->width, 0);
    const int x = 10, y = 7;
    plat::SetColor(255, 0, 0);
    plat::DrawText("H", x, y);
    auto shot = plat::GrabPixmap(0, 0, kSize, kSize);
    int checked = 0;
    for (int row = 0; row < glyph->height; ++row) {
        for (int col = 0; col < glyph->width; ++col) {
            const uint8_t c = glyph->coverage[size_t(row * glyph->width + col)];
            const uint32_t p = shot->ReadPixel(x + glyph->left + col, y + font->Ascender() - glyph->top + row);
            EXPECT_EQ(p, c ? kRed : kBlack) << col << "," << row;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);

    // Drawn twice (from the glyph cache), and after the frame was made again.
    plat::DrawText("H", x, y);
    EXPECT_EQ(plat::GrabPixmap(0, 0, kSize, kSize)
                  ->ReadPixel(x + glyph->left, y + font->Ascender() - glyph->top + glyph->height / 2),
              kRed);
    ASSERT_TRUE(Open());
    plat::SetColor(0, 255, 0);
    plat::DrawText("HH", x, y);
    EXPECT_EQ(At(x + glyph->advance + glyph->left, y + font->Ascender() - glyph->top + glyph->height / 2), kGreen);
}

TEST_P(TextTest, GlyphsAndTexturesMadeReadyDrawTheSame) {
    auto font = plat::LoadFont("incbin::resources/tw.ttf", 20, true);
    ASSERT_NE(font, nullptr);
    auto strip = plat::LoadAnimImage(Solid(24, 8, kGreen), 8, 8, 0, 3);
    ASSERT_NE(strip, nullptr);
    auto frame = [&] {
        plat::Cls();
        plat::SetColor(255, 255, 255);
        plat::DrawImage(strip, 3, 3, 2);
        plat::SetImageFont(font);
        plat::SetColor(255, 0, 0);
        plat::DrawText("Hé, Ab!", 2, 20);
        return plat::GrabPixmap(0, 0, kSize, kSize);
    };
    // With nothing open, or nothing to prepare, nothing happens.
    plat::CloseGraphics();
    plat::PrepareGlyphs(font, "Hé");
    plat::PrepareImageTextures(strip);
    ASSERT_TRUE(Open());
    plat::PrepareGlyphs(nullptr, "H");
    plat::PrepareImageTextures(nullptr);
    const auto drawn = frame();

    // A fresh frame (its textures and glyphs made anew), this time made ready before drawing.
    ASSERT_TRUE(Open());
    plat::PrepareGlyphs(font, "é,!AbH ");
    plat::PrepareImageTextures(strip);
    const auto ready = frame();
    ASSERT_TRUE(drawn && ready);
    int lit = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            ASSERT_EQ(ready->ReadPixel(x, y), drawn->ReadPixel(x, y)) << x << "," << y;
            lit += drawn->ReadPixel(x, y) != kBlack;
        }
    }
    EXPECT_GT(lit, 64 + 20);  // the cell and the text
}

// ---- Grabbing --------------------------------------------------------------------------------

TEST_P(GraphicsTest, GrabReadsTheFrameOpaqueAndZeroOutsideIt) {
    plat::SetColor(10, 20, 30);
    plat::DrawRect(0, 0, 2, 2);
    auto p = plat::GrabPixmap(-1, -1, 4, 4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Width(), 4);
    EXPECT_EQ(p->ReadPixel(0, 0), 0u);  // outside the frame
    EXPECT_EQ(p->ReadPixel(1, 1), 0xFF0A141Eu);
    EXPECT_EQ(p->ReadPixel(3, 3), kBlack);  // inside, cleared
    // Transparent drawing in SOLIDBLEND still grabs opaque.
    plat::SetBlend(plat::SOLIDBLEND);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(SolidImage(1, 1, 0x10FFFFFF), 5, 5);
    EXPECT_EQ(At(5, 5), kWhite);
    EXPECT_EQ(plat::GrabPixmap(0, 0, 0, 4), nullptr);
    EXPECT_EQ(plat::GrabPixmap(100, 100, 4, 4)->ReadPixel(0, 0), 0u);
}

// A full screen shows the game's frame scaled to the display; grabs still read game pixels.
TEST(GraphicsWindowTest, FullScreenScalesTheFrameAndGrabsGamePixels) {
    // SDL's offscreen video driver (a display of its own, no screen needed) unless the video
    // system already runs.
    const ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    if (!plat::OpenGraphics(300, 200, true, 16, 75, "graphics test"))
        GTEST_SKIP() << "no window here: " << plat::GraphicsError();
    EXPECT_TRUE(plat::GraphicsOpen());
    EXPECT_FALSE(plat::IsHeadless());
    EXPECT_EQ(plat::GraphicsWidth(), 300);
    EXPECT_EQ(plat::GraphicsDepth(), 16);
    EXPECT_EQ(plat::GraphicsHz(), 75);
    plat::ResetDrawState();
    plat::Cls();
    plat::SetColor(255, 0, 0);
    plat::DrawRect(0, 0, 1, 1);
    plat::SetColor(0, 255, 0);
    plat::DrawRect(299, 199, 1, 1);
    plat::SetColor(0, 0, 255);
    plat::DrawRect(150, 100, 1, 1);
    auto shot = plat::GrabPixmap(0, 0, 300, 200);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->ReadPixel(0, 0), kRed);
    EXPECT_EQ(shot->ReadPixel(1, 0), kBlack);
    EXPECT_EQ(shot->ReadPixel(299, 199), kGreen);
    EXPECT_EQ(shot->ReadPixel(150, 100), kBlue);
    EXPECT_EQ(shot->ReadPixel(149, 100), kBlack);
    int gx = -1, gy = -1;
    EXPECT_TRUE(plat::WindowToGame(0, 0, gx, gy));
    EXPECT_EQ(gx, 0);
    plat::Flip(false);
    // Closed and opened again (the launcher's window, then the game's).
    plat::CloseGraphics();
    EXPECT_FALSE(plat::GraphicsOpen());
    EXPECT_FALSE(plat::WindowToGame(5, 6, gx, gy));
    EXPECT_EQ(gx, 5);
    ASSERT_TRUE(plat::OpenGraphics(64, 48, false, 32, 60, "again")) << plat::GraphicsError();
    plat::DrawRect(0, 0, 64, 48);
    EXPECT_EQ(plat::GrabPixmap(63, 47, 1, 1)->ReadPixel(0, 0), kBlue);
    plat::ResetDrawState();
    plat::CloseGraphics();
}

// With no display the game window does not open: a clear reason naming the way to run without
// one, instead of an invisible window. The video driver "none" does not exist, so the video
// system cannot start, as on a machine without a display. Run in a fresh process, where the video
// system has not started yet.
TEST(GraphicsWindowTest, NoDisplayRefusesTheWindowWithAClearReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "none", 1);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            const bool opened = plat::OpenGraphics(1024, 768, false, 32, 60, "no display");
            std::fprintf(stderr, "%s\n", plat::GraphicsError().c_str());
            std::exit(opened || plat::GraphicsOpen() ? 2 : 0);
        },
        testing::ExitedWithCode(0), "no display: .*QUENDRITH_SCRIPT");
}

// ---- Overlap ---------------------------------------------------------------------------------

// A ring: a w x h picture whose border pixels are opaque and the inside transparent.
std::shared_ptr<Image> Frame(int w, int h) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) p.WritePixel(x, y, kWhite);
    return plat::LoadImage(p, 0);
}

TEST_P(GraphicsTest, OverlapCountsOnlyOpaquePixels) {
    auto box = SolidImage(10, 10, kWhite);
    auto ring = Frame(100, 20);  // wider than one 64-bit word
    auto probe = SolidImage(1, 1, kWhite);
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        bool expected;
    };
    const Case cases[] = {
        {"overlapping one pixel", 0, 0, 9, 9, true},        {"touching side by side", 0, 0, 10, 0, false},
        {"touching above and below", 0, 0, 0, 10, false},   {"far apart", 0, 0, 500, 500, false},
        {"negative positions", -105, -15, -100, -10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plat::ImagesCollide(box, c.x1, c.y1, 0, box, c.x2, c.y2, 0), c.expected);
        EXPECT_EQ(plat::ImagesCollide(box, c.x2, c.y2, 0, box, c.x1, c.y1, 0), c.expected);
    }
    // Inside the ring's hole only transparent pixels meet.
    EXPECT_FALSE(plat::ImagesCollide(ring, 0, 0, 0, box, 45, 5, 0));
    EXPECT_TRUE(plat::ImagesCollide(ring, 0, 0, 0, box, 91, 5, 0));
    EXPECT_TRUE(plat::ImagesCollide(ring, 0, 0, 0, box, 60, 15, 0));
    // The one-pixel probe against every pixel of the ring's row 0 and row 1, across the
    // 64-bit word boundary.
    for (int x = 0; x < 100; ++x) {
        EXPECT_TRUE(plat::ImagesCollide(ring, 3, 4, 0, probe, x + 3, 4, 0)) << x;
        EXPECT_EQ(plat::ImagesCollide(ring, 3, 4, 0, probe, x + 3, 5, 0), x == 0 || x == 99) << x;
    }
    // Two rings offset so that their opaque rows cross only inside a word.
    EXPECT_TRUE(plat::ImagesCollide(ring, 0, 0, 0, ring, 70, 19, 0));
    EXPECT_TRUE(plat::ImagesCollide(ring, 0, 0, 0, ring, 1, 1, 0));  // at (99, 1) only
    EXPECT_FALSE(plat::ImagesCollide(Frame(100, 3), 0, 0, 0, SolidImage(50, 1, kWhite), 20, 1, 0));
}

TEST_P(GraphicsTest, OverlapHonoursHandlesFramesAndMask) {
    auto box = SolidImage(10, 10, kWhite);
    auto probe = SolidImage(1, 1, kWhite);
    plat::SetImageHandle(box, 5, 5);
    EXPECT_TRUE(plat::ImagesCollide(box, 20, 20, 0, probe, 15, 15, 0));
    EXPECT_FALSE(plat::ImagesCollide(box, 20, 20, 0, probe, 14, 15, 0));
    EXPECT_TRUE(plat::ImagesCollide(box, 20, 20, 0, probe, 24, 24, 0));
    EXPECT_FALSE(plat::ImagesCollide(box, 20, 20, 0, probe, 25, 24, 0));

    // A strip's cells each have their own pixels: cell 0 empty, cell 1 full.
    Pixmap sheet(4, 2);
    for (int x = 2; x < 4; ++x)
        for (int y = 0; y < 2; ++y) sheet.WritePixel(x, y, kWhite);
    auto strip = plat::LoadAnimImage(sheet, 2, 2, 0, 2, 0);
    EXPECT_FALSE(plat::ImagesCollide(strip, 0, 0, 0, probe, 1, 1, 0));
    EXPECT_TRUE(plat::ImagesCollide(strip, 0, 0, 1, probe, 1, 1, 0));
    EXPECT_FALSE(plat::ImagesCollide(strip, 0, 0, 2, probe, 1, 1, 0));  // no such cell
    EXPECT_FALSE(plat::ImagesCollide(nullptr, 0, 0, 0, probe, 1, 1, 0));
    EXPECT_FALSE(plat::ImagesCollide(strip, std::nanf(""), 0, 1, probe, 1, 1, 0));

    // Masked black is transparent; alpha below one half too.
    Pixmap mixed(2, 1);
    mixed.WritePixel(0, 0, kBlack);
    mixed.WritePixel(1, 0, kWhite);
    auto masked = plat::LoadImage(mixed, plat::MASKEDIMAGE);
    EXPECT_FALSE(plat::ImagesCollide(masked, 0, 0, 0, probe, 0, 0, 0));
    EXPECT_TRUE(plat::ImagesCollide(masked, 0, 0, 0, probe, 1, 0, 0));
    EXPECT_FALSE(plat::ImagesCollide(SolidImage(2, 2, 0x7FFFFFFF), 0, 0, 0, probe, 1, 1, 0));
    EXPECT_TRUE(plat::ImagesCollide(SolidImage(2, 2, 0x80FFFFFF), 0, 0, 0, probe, 1, 1, 0));
}

TEST_P(GraphicsTest, OverlapPlacesImagesWithScaleAndRotation) {
    auto bar = SolidImage(10, 2, kWhite);  // handle at its top-left corner
    auto probe = SolidImage(1, 1, kWhite);
    plat::ImagePlacement p{0, 0, 0, 1, 1, 0};
    plat::ImagePlacement q{15, 0, 0, 1, 1, 0};
    EXPECT_FALSE(plat::ImagesCollideEx(bar, p, probe, q));
    p.scale_x = 2;  // the bar now reaches x 19; the probe keeps scale 1
    EXPECT_TRUE(plat::ImagesCollideEx(bar, p, probe, q));
    p.scale_x = -1;  // mirrored: x -10 to -1
    EXPECT_FALSE(plat::ImagesCollideEx(bar, p, probe, q));
    q.x = -10;
    EXPECT_TRUE(plat::ImagesCollideEx(bar, p, probe, q));

    // Turned 90 degrees clockwise the bar hangs down from its handle, to the left.
    p = plat::ImagePlacement{20, 20, 0, 1, 1, 90};
    q = plat::ImagePlacement{19, 28, 0, 1, 1, 0};
    EXPECT_TRUE(plat::ImagesCollideEx(bar, p, probe, q));
    q.x = 21;
    EXPECT_FALSE(plat::ImagesCollideEx(bar, p, probe, q));
    q = plat::ImagePlacement{25, 20, 0, 1, 1, 0};
    EXPECT_FALSE(plat::ImagesCollideEx(bar, p, probe, q));

    // The plain call uses the current scale and rotation for both.
    plat::SetScale(2, 2);
    EXPECT_TRUE(plat::ImagesCollide(bar, 0, 0, 0, probe, 19, 3, 0));
    plat::SetScale(1, 1);
    EXPECT_FALSE(plat::ImagesCollide(bar, 0, 0, 0, probe, 19, 3, 0));
    p.scale_x = 0;
    EXPECT_FALSE(plat::ImagesCollideEx(bar, p, probe, q));

    // What the test says matches what is drawn: the turned bar's pixels.
    plat::SetRotation(90);
    plat::DrawImage(bar, 20, 20);
    plat::SetRotation(0);
    auto shot = plat::GrabPixmap(0, 0, kSize, kSize);
    p = plat::ImagePlacement{20, 20, 0, 1, 1, 90};
    for (int y = 14; y < 36; ++y) {
        for (int x = 14; x < 26; ++x) {
            q = plat::ImagePlacement{float(x), float(y), 0, 1, 1, 0};
            EXPECT_EQ(plat::ImagesCollideEx(bar, p, probe, q), shot->ReadPixel(x, y) == kWhite) << x << "," << y;
        }
    }
}

// ---- Recording -------------------------------------------------------------------------------

// A picture read from a file draws as the same picture made from a pixmap (which always keeps its
// pixels), before and after its own pixels go once OpenGL's textures hold it: plain, smoothed and
// scaled (a texture of another kind, made from the pixels made again), its pixels read back, and
// in a frame opened anew, also once its file has gone (its bytes are kept).
TEST_P(GraphicsTest, PictureReadFromAFileDrawsTheSameWhenItsPixelsWereLetGo) {
    TempFolder folder("pixels_let_go");
    Pixmap picture(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            picture.WritePixel(x, y, uint32_t(0x80 + 8 * y) << 24 | uint32_t(x * 16) << 16 | 0x4020);
    const std::string path = (folder / "picture.png").string();
    ASSERT_TRUE(plat::SavePixmapPNG(picture, path));
    auto from_file = plat::LoadImage(path);
    auto from_pixmap = plat::LoadImage(picture);
    ASSERT_TRUE(from_file && from_pixmap);
    EXPECT_TRUE(plat::ImageHoldsPixels(from_file));
    const bool opengl = std::string(GetParam()) == "opengl";

    auto shot = [](const std::shared_ptr<Image>& image, float scale) {
        Background(30, 60, 90);
        plat::SetScale(scale, scale);
        plat::DrawImage(image, 5, 7);
        plat::SetScale(1, 1);
        return plat::GrabPixmap(0, 0, kSize, kSize);
    };
    for (const float scale : {1.0f, 2.5f, 1.0f}) {
        EXPECT_TRUE(SamePixels(shot(from_file, scale), shot(from_pixmap, scale))) << scale;
        EXPECT_EQ(plat::ImageHoldsPixels(from_file), !opengl) << scale;
    }
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(from_file->Pixel(0, x, y), picture.ReadPixel(x, y)) << x << "," << y;

    std::filesystem::remove(path);
    for (const char* renderer : {"software", "opengl"}) {
        plat::CloseGraphics();
        if (!plat::OpenHeadless(kSize, kSize, renderer)) continue;
        EXPECT_TRUE(SamePixels(shot(from_file, 2.5f), shot(from_pixmap, 2.5f))) << renderer;
        EXPECT_TRUE(SamePixels(shot(from_file, 1), shot(from_pixmap, 1))) << renderer;
    }
    plat::CloseGraphics();
    ASSERT_TRUE(Open());
}

// A slideshow's picture, its pixels left until its first draw, draws as the same picture made
// from a pixmap; on OpenGL it holds no pixels before that draw nor after it (its textures do),
// and a picture made from a pixmap, with no file's bytes to make them again, keeps its own.
TEST_P(GraphicsTest, APictureWhosePixelsWaitForItsFirstDrawDrawsTheSame) {
    TempFolder folder("pixels_until_drawn");
    Pixmap picture(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) picture.WritePixel(x, y, 0xC0000000u | uint32_t(x * 16) << 8 | uint32_t(y * 20));
    const std::string path = (folder / "slide.png").string();
    ASSERT_TRUE(plat::SavePixmapPNG(picture, path));
    auto from_file = plat::LoadImage(path);
    auto from_pixmap = plat::LoadImage(picture);
    ASSERT_TRUE(from_file && from_pixmap);
    const bool opengl = std::string(GetParam()) == "opengl";
    plat::LeavePixelsUntilDrawn(from_file);
    plat::LeavePixelsUntilDrawn(from_pixmap);
    plat::LeavePixelsUntilDrawn(nullptr);
    EXPECT_EQ(plat::ImageHoldsPixels(from_file), !opengl);
    EXPECT_TRUE(plat::ImageHoldsPixels(from_pixmap));

    auto shot = [](const std::shared_ptr<Image>& image) {
        Background(30, 60, 90);
        plat::DrawImage(image, 5, 7);
        return plat::GrabPixmap(0, 0, kSize, kSize);
    };
    EXPECT_TRUE(SamePixels(shot(from_file), shot(from_pixmap)));
    EXPECT_EQ(plat::ImageHoldsPixels(from_file), !opengl);
}

TEST_P(GraphicsTest, RecordedCallsReplayToTheSamePixels) {
    auto image = HalfAndHalf(6, 4);
    plat::StartDrawRecording();
    EXPECT_TRUE(plat::IsDrawRecording());
    plat::SetClsColor(0, 0, 40);
    plat::Cls();
    plat::SetColor(200, 100, 0);
    plat::DrawRect(1, 1, 10, 10);
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetAlpha(0.5f);
    plat::DrawImage(image, 5, 5);
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetViewport(0, 0, 30, 30);
    plat::SetScale(2, 2);
    plat::DrawImage(image, 20, 20);
    plat::DrawLine(0, 40, 60, 50, false);
    plat::DrawOval(40, 0, 10, 8);
    plat::DrawPoly({40, 20, 60, 20, 50, 30});
    plat::Plot(3, 60);
    const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
    EXPECT_FALSE(plat::IsDrawRecording());
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[2].state.blend, plat::LIGHTBLEND);
    auto drawn = plat::GrabPixmap(0, 0, kSize, kSize);

    plat::ResetDrawState();
    plat::SetColor(1, 2, 3);
    plat::Cls();
    plat::ReplayDraws(calls);
    auto replayed = plat::GrabPixmap(0, 0, kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) ASSERT_EQ(replayed->ReadPixel(x, y), drawn->ReadPixel(x, y)) << x << "," << y;
    // The state in force before the replay is back.
    int r, g, b;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    int vx, vy, vw, vh;
    plat::GetViewport(vx, vy, vw, vh);
    EXPECT_EQ(vw, kSize);
    EXPECT_TRUE(plat::StopDrawRecording().empty());
}

TEST_P(GraphicsTest, PixelWorkIsCountedOnlyWhileAsked) {
    auto image = SolidImage(16, 16, kGreen);
    const int64_t before = plat::PixelWorkNs();
    plat::DrawImage(image, 0, 0);
    plat::DrawRect(0, 0, 4, 4);
    EXPECT_EQ(plat::PixelWorkNs(), before);
    plat::CountPixelWork(true);
    plat::DrawImage(image, 0, 0);
    plat::DrawRect(0, 0, 4, 4);
    plat::CountPixelWork(false);
    const int64_t counted = plat::PixelWorkNs();
    EXPECT_GT(counted, before);
    plat::DrawImage(image, 0, 0);
    EXPECT_EQ(plat::PixelWorkNs(), counted);
}

TEST_P(GraphicsTest, FlipCountsPresentedFrames) {
    const int64_t before = plat::FramesPresented();
    plat::Flip(true);
    plat::Flip(false);
    EXPECT_EQ(plat::FramesPresented(), before + 2);
}

INSTANTIATE_TEST_SUITE_P(Renderers, GraphicsTest, ::testing::Values("software", "opengl"));
INSTANTIATE_TEST_SUITE_P(Renderers, TextTest, ::testing::Values("software", "opengl"));

}  // namespace
