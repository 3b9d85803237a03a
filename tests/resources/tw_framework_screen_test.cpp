// The framework services that draw or grab the frame, on a headless software frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "resources/tw_framework.h"
#include "support/temp_folder.h"

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768, "software")) << plat::GraphicsError();
        plat::ResetDrawState();
    }
    void TearDown() override {
        plat::CloseGraphics();
        plat::ResetDrawState();
    }

    // The red channel of one pixel of the frame being drawn.
    static int RedAt(int x, int y) {
        auto p = plat::GrabPixmap(x, y, 1, 1);
        return int(p->ReadPixel(0, 0) >> 16 & 255);
    }
};

TEST_F(FrameTest, DropShadowDrawsSixFadingRingsEachPixelOnce) {
    plat::SetClsColor(255, 255, 255);
    plat::Cls();
    plat::SetColor(10, 20, 30);
    plat::SetAlpha(0.3f);

    EXPECT_EQ(GUI_SHADE(100, 50, 200, 80), 0);

    // Ring i lies on columns 100 - i and 300 + i and rows 50 - i and 130 + i. Over white, black at
    // alpha a leaves 255 (1 - a); every pixel of a ring, corners included, is blended once.
    float a = 0.8f;
    for (int i = 1; i <= 6; ++i) {
        const int want = int(std::lround(255.0 * (1.0 - a)));
        const int left = 100 - i, right = 300 + i, top = 50 - i, bottom = 130 + i;
        const int points[][2] = {
            {left, top},     {right, top},     {left, bottom},      {right, bottom},  // corners
            {200, top},      {200, bottom},    {left, 90},          {right, 90},      // edge middles
            {left + 1, top}, {right, top + 1}, {right - 1, bottom}, {left, bottom - 1},
        };
        for (const auto& p : points)
            EXPECT_NEAR(RedAt(p[0], p[1]), want, 1) << "ring " << i << " at " << p[0] << "," << p[1];
        a = a - 0.8f / 6.0f;
    }
    // Inside the rectangle and beyond the outermost ring nothing is drawn.
    EXPECT_EQ(RedAt(100, 50), 255);
    EXPECT_EQ(RedAt(200, 90), 255);
    EXPECT_EQ(RedAt(93, 43), 255);
    EXPECT_EQ(RedAt(307, 137), 255);
    EXPECT_EQ(RedAt(200, 43), 255);

    // The caller finds white at full alpha, whatever was set before.
    int r = 0, g = 0, b = 0;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
}

void Touch(const std::filesystem::path& path) {
    std::ofstream(path) << "x";
}

TEST_F(FrameTest, ScreenCaptureNumbersByCountingAndWritesTheFrame) {
    TempFolder folder("screencap");
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    plat::SetColor(200, 100, 50);
    plat::DrawRect(10, 20, 30, 40);

    Touch(folder / "oqx_screen0.png");
    Touch(folder / "oqx_screen1.png");
    Touch(folder / "oqx_screenshot.txt");  // its name less the extension begins with the prefix
    Touch(folder / "OQX_SCREEN9.png");     // the prefix is compared with its case
    Touch(folder / "other.png");

    ASSERT_EQ(ScreenCapture("oqx_screen", folder.string(), 1024, 768), 1);
    const auto saved = plat::LoadPixmapPNG((folder / "oqx_screen3.png").string());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 1024);
    EXPECT_EQ(saved->Height(), 768);
    EXPECT_EQ(saved->ReadPixel(10, 20), 0xFFC86432u);
    EXPECT_EQ(saved->ReadPixel(39, 59), 0xFFC86432u);
    EXPECT_EQ(saved->ReadPixel(40, 60), 0xFF000000u);
}

TEST_F(FrameTest, ScreenCaptureNeverReplacesAnEarlierCapture) {
    // After a removed capture the count names a capture that still exists: the next free number
    // is taken instead.
    struct Case {
        const char* name;
        std::vector<std::string> present;
        std::string expected;
    };
    const Case cases[] = {
        {"empty", {}, "oqx_screen0.png"},
        {"one", {"oqx_screen0.png"}, "oqx_screen1.png"},
        {"gap", {"oqx_screen0.png", "oqx_screen2.png"}, "oqx_screen3.png"},
        {"gaps", {"oqx_screen1.png", "oqx_screen2.png", "oqx_screen3.png"}, "oqx_screen4.png"},
        {"other_kind", {"oqx_screen0.png", "oqx_screen1.jpg"}, "oqx_screen2.png"},
    };
    for (const Case& c : cases) {
        TempFolder folder(std::string("screencap_") + c.name);
        for (const std::string& name : c.present) Touch(folder / name);
        ASSERT_EQ(ScreenCapture("oqx_screen", folder.string(), 1024, 768), 1) << c.name;
        EXPECT_GT(std::filesystem::file_size(folder / c.expected), 1000u) << c.name;
        for (const std::string& name : c.present)
            EXPECT_EQ(std::filesystem::file_size(folder / name), 1u) << c.name << ": " << name << " replaced";
    }
}

TEST_F(FrameTest, ScreenCaptureThatCannotBeWrittenReportsZero) {
    // /proc can be listed but takes no new file, whoever runs the test.
    if (!std::filesystem::is_directory("/proc")) GTEST_SKIP() << "no /proc";
    EXPECT_EQ(ScreenCapture("oqx_screen", "/proc", 1024, 768), 0);
}

TEST_F(FrameTest, ScreenCaptureOfAnUnreadableFolderReportsZero) {
    TempFolder folder("screencap_missing");
    EXPECT_EQ(ScreenCapture("oqx_screen", (folder / "no_such_folder").string(), 1024, 768), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "no_such_folder"));
}

TEST(ScreenCaptureWithoutFrame, WritesNothingAndReportsZero) {
    plat::CloseGraphics();
    TempFolder folder("screencap_noframe");
    EXPECT_EQ(ScreenCapture("oqx_screen", folder.string(), 1024, 768), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
