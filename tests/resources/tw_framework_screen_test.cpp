// The framework services that draw or grab the frame, on a headless software frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/fatal.h"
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
            {left, top},     {right, top},    {left, bottom},  {right, bottom},  // corners
            {200, top},      {200, bottom},   {left, 90},      {right, 90},      // edge middles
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

TEST_F(FrameTest, ScreenCaptureAfterARemovedCaptureReplacesTheNewestName) {
    TempFolder folder("screencap_gap");
    Touch(folder / "oqx_screen0.png");
    Touch(folder / "oqx_screen2.png");
    ASSERT_EQ(ScreenCapture("oqx_screen", folder.string(), 1024, 768), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "oqx_screen3.png"));
    EXPECT_GT(std::filesystem::file_size(folder / "oqx_screen2.png"), 1000u);  // replaced

    // The first capture in an empty folder is number 0.
    TempFolder empty("screencap_empty");
    ASSERT_EQ(ScreenCapture("oqx_screen", empty.string(), 1024, 768), 1);
    EXPECT_TRUE(std::filesystem::exists(empty / "oqx_screen0.png"));
}

TEST_F(FrameTest, ScreenCaptureThatCannotBeWrittenReportsZero) {
    TempFolder folder("screencap_blocked");
    // One entry counts, so the capture is number 1, and a folder stands in its place: the PNG
    // cannot be created.
    std::filesystem::create_directory(folder / "oqx_screen1.png");
    EXPECT_EQ(ScreenCapture("oqx_screen", folder.string(), 1024, 768), 0);
}

TEST_F(FrameTest, ScreenCaptureOfAnUnreadableFolderIsFatal) {
    TempFolder folder("screencap_missing");
    try {
        ScreenCapture("oqx_screen", (folder / "no_such_folder").string(), 1024, 768);
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Failed to read directory for ScreenCapture function.");
    }
}

TEST(ScreenCaptureWithoutFrame, WritesNothingAndReportsZero) {
    plat::CloseGraphics();
    TempFolder folder("screencap_noframe");
    EXPECT_EQ(ScreenCapture("oqx_screen", folder.string(), 1024, 768), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
