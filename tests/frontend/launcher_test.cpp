// The launcher's configuration file "oqx.cfg", its controls' areas, the driver list's rows and the
// shortening of a long driver name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/system.h"
#include "frontend/launcher.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/font.h"
#include "support/temp_folder.h"

namespace {

// One row of the parse table: the file's raw bytes, a name for the trace, and the five values
// expected back.
struct TConfigCase {
    const char* name;
    std::string bytes;
    int32_t renderer, depth;
    std::string driver;
    int32_t mode, rate;
};

// What an existing file's lines set, from the values of a key that is absent (0 and empty).
TEST(LaunchConfig, LinesOfAnExistingFile) {
    // Each case starts from an all-absent result, so a field shows a non-zero value only when some
    // line sets it; the NUL case passes its length, 27, so the bytes after the NUL reach the
    // parser.
    const TConfigCase cases[] = {
        {"first line only", "; Orvelian Quendrith Configuration file.\r\n", 0, 0, "", 0, 0},
        {"empty file", "", 0, 0, "", 0, 0},
        {"written form",
         "; x\r\nrenderer=1\r\ncolordepth=16\r\naudiodriver=OpenAL\r\nscreenmode=1\r\nrefreshrate=75\r\n", 1, 16,
         "OpenAL", 1, 75},
        {"a key anywhere in a line", "colordepth=24 yy\n", 0, 24, "", 0, 0},
        // The value is the whole line without the key, so text before the key leaves no number.
        {"text before the key", "xx colordepth=24\n", 0, 0, "", 0, 0},
        {"a blank before the equals sign is no key", "colordepth =16\n", 0, 0, "", 0, 0},
        {"the driver's blanks kept", "audiodriver=FreeAudio \n", 0, 0, "FreeAudio ", 0, 0},
        {"every occurrence of the key removed", "audiodriver=Null audiodriver=\n", 0, 0, "Null ", 0, 0},
        // The rate's value is the line without "refreshrate=", which begins with a letter.
        {"two keys in a line", "screenmode=1 refreshrate=75\n", 0, 0, "", 1, 0},
        {"a later line overrides", "colordepth=16\ncolordepth=32\n", 0, 32, "", 0, 0},
        {"signs, blanks and junk", "refreshrate=  -7x\nscreenmode=+1\ncolordepth=abc\n", 0, 0, "", 1, -7},
        {"CR dropped anywhere, NUL ends a line", std::string("colorde\rpth=16\0screenmode=1", 27), 0, 16, "", 1, 0},
        {"no line end at the end", "refreshrate=50", 0, 0, "", 0, 50},
    };
    for (const TConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing works on the bytes alone, with no file, so these cases show what the lines set
        // before any default is filled in.
        const TLaunchConfig got = Parse_Launch_Config(c.bytes);
        EXPECT_EQ(got.Renderer, c.renderer);
        EXPECT_EQ(got.ColorDepth, c.depth);
        EXPECT_EQ(got.AudioDriver, c.driver);
        EXPECT_EQ(got.ScreenMode, c.mode);
        EXPECT_EQ(got.RefreshRate, c.rate);
    }
}

TEST(LaunchConfig, NoFileStartsFromTheDefaultsAndWritesThemBack) {
    // A fresh folder holds no "oqx.cfg", so the start path has no file to read.
    TempFolder work("quendrith_oqx");
    const TLaunchConfig config = Launcher_Start_Config((work.path() / "oqx.cfg").string());
    // The text is written with CRLF line ends under the fixed first line, keys in this order.
    EXPECT_EQ(Launch_Config_Text(config),
              "; Orvelian Quendrith Configuration file.\r\nrenderer=2\r\ncolordepth=32\r\naudiodriver=FreeAudio\r\n"
              "screenmode=0\r\nrefreshrate=60\r\n");
    EXPECT_STREQ(Color_Depth_Name(config.ColorDepth), "32-bit (Millions of colors)");
    EXPECT_STREQ(Screen_Mode_Name(config.ScreenMode), "Full Screen 1024x768");
    EXPECT_EQ(Game_Window_Rate(config.RefreshRate), 60);
}

TEST(LaunchConfig, AFileOfItsFirstLineKeepsRateZeroButOpensAt60) {
    TempFolder work("quendrith_oqx");
    const auto path = work.path() / "oqx.cfg";
    // Binary mode keeps the "\r\n" exactly as written.
    std::ofstream(path, std::ios::binary) << "; Orvelian Quendrith Configuration file.\r\n";
    const TLaunchConfig config = Launcher_Start_Config(path.string());
    // The parse alone gives renderer 0 for this file, so the 2 comes from the start path.
    EXPECT_EQ(config.Renderer, 2);
    EXPECT_EQ(config.ColorDepth, 32);  // 0 read, taken as 32
    EXPECT_EQ(config.AudioDriver, "");
    EXPECT_EQ(config.ScreenMode, 0);
    // A rate of 0 is kept in the config and written back as 0, while the window still opens at 60.
    EXPECT_EQ(config.RefreshRate, 0);
    EXPECT_NE(Launch_Config_Text(config).find("\r\nrefreshrate=0\r\n"), std::string::npos);
    EXPECT_EQ(Game_Window_Rate(config.RefreshRate), 60);
}

TEST(LaunchConfig, DepthsAndRates) {
    // 24 shows as 32-bit; a click makes it 16, a second 32.
    EXPECT_STREQ(Color_Depth_Name(24), "32-bit (Millions of colors)");
    EXPECT_EQ(Toggle_Color_Depth(24), 16);
    EXPECT_EQ(Toggle_Color_Depth(16), 32);
    EXPECT_STREQ(Color_Depth_Name(16), "16-bit (Thousands of colors)");
    // Rates below 59 open the window at 60, so 58 gives 60 and 59 is kept.
    EXPECT_EQ(Game_Window_Rate(50), 60);
    EXPECT_EQ(Game_Window_Rate(58), 60);
    EXPECT_EQ(Game_Window_Rate(59), 59);
    EXPECT_EQ(Game_Window_Rate(75), 75);
    // The text repeats stored values as they are: 50 is not raised to 60 and -16 is not corrected.
    TLaunchConfig config;
    config.RefreshRate = 50;
    config.ColorDepth = -16;
    const std::string text = Launch_Config_Text(config);
    EXPECT_NE(text.find("\r\nrefreshrate=50\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ncolordepth=-16\r\n"), std::string::npos);
}

TEST(Launcher, ControlsAndDriverRows) {
    struct TPoint {
        int32_t x, y, code;
    };
    // Each control is a box whose edge points count, as (70, 289) and (206, 314) do, while one
    // pixel outside, as (69, 300), gives 0; y 320 lies in the gap between the two rows of boxes.
    const TPoint points[] = {
        {70, 289, 1},  {206, 314, 1}, {69, 300, 0},  {207, 300, 0}, {228, 289, 2}, {430, 314, 2}, {228, 356, 3},
        {430, 382, 3}, {70, 382, 4},  {206, 356, 4}, {105, 414, 5}, {395, 449, 5}, {250, 450, 0}, {250, 320, 0},
    };
    // The coordinates are streamed so a failing point can be found.
    for (const TPoint& p : points) EXPECT_EQ(Launcher_Focus(p.x, p.y), p.code) << p.x << ", " << p.y;

    // Entry 0 covers y 150 to 172 (the quotient of -3 / 20 is 0), entry k 153 + 20k to 172 + 20k.
    EXPECT_EQ(Driver_Entry_Under(149, 3), -1);
    EXPECT_EQ(Driver_Entry_Under(150, 3), 0);
    EXPECT_EQ(Driver_Entry_Under(172, 3), 0);
    EXPECT_EQ(Driver_Entry_Under(173, 3), 1);
    // Entry 1 spans 173 to 192, so 192 is its last row.
    EXPECT_EQ(Driver_Entry_Under(192, 3), 1);
    EXPECT_EQ(Driver_Entry_Under(212, 3), 2);
    // 213 would begin entry 3, but with a count of 3 there is none.
    EXPECT_EQ(Driver_Entry_Under(213, 3), -1);
}

TEST(Launcher, LongDriverNamesEndOneCharacterPastTheLimit) {
    // TextWidth measures with the current image font, so the font must be set before any width is
    // checked.
    plat::RegisterEmbeddedFonts();
    auto font = plat::LoadFont("incbin::resources/tw.ttf", 14, true);
    ASSERT_TRUE(font);
    plat::SetImageFont(font);
    // A name within 150 comes back unchanged, with no "...".
    EXPECT_EQ(Shorten_Driver_Name("FreeAudio", 150), "FreeAudio");
    const std::string name = "OpenAL Built-in Audio Analog Stereo of the machine";
    // This guards the premise: if the name fit, the checks below would test nothing.
    ASSERT_GT(plat::TextWidth(name), 150);
    const std::string shown = Shorten_Driver_Name(name, 150);
    ASSERT_GE(shown.size(), 4u);
    ASSERT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string prefix = shown.substr(0, shown.size() - 3);
    // rfind from position 0 returns 0 only when the name begins with the prefix.
    EXPECT_EQ(name.rfind(prefix, 0), 0u);
    // The cut falls one character late: the kept prefix is wider than 150, and dropping its last
    // character brings it to 150 or less.
    EXPECT_GT(plat::TextWidth(prefix), 150);
    EXPECT_LE(plat::TextWidth(prefix.substr(0, prefix.size() - 1)), 150);
    // Clearing the font keeps it from reaching later tests.
    plat::SetImageFont(nullptr);
}

}  // namespace
