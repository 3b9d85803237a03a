// The first image set: loading it from the sample world, the fatal error for a missing picture,
// the map-field and icon look-ups, and drawing that never reaches outside a strip.
#include "render/game_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "core/fatal.h"
#include "core/program_state.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Fixture for the tests that load real pictures. SetUp points the global GFXpath at the sample
// world's gfx folder, and TearDown calls Reset_Game_Images before putting the saved path back, so
// a test that changes GFXpath itself is still undone.
class GameImages : public testing::Test {
protected:
    void SetUp() override {
        // Saved first, because the next line overwrites the global that TearDown has to restore.
        saved_gfx_ = GFXpath;
        GFXpath = QUENDRITH_FILES_DIR "/gfx/";
    }
    void TearDown() override {
        Reset_Game_Images();
        GFXpath = saved_gfx_;
    }

private:
    // The GFXpath value seen at SetUp, written back in TearDown.
    std::string saved_gfx_;
};

// Checks every image slot against a table of expected cell width, cell height, frame count and
// handle after one load from the sample world.
TEST_F(GameImages, SampleWorldLoadsEveryImageWithItsCellsAndHandle) {
    Load_First_Image_Set();
    const struct {
        const std::shared_ptr<plat::Image>* image;
        const char* name;
        int w, h, frames;  // w 0: a single picture of any size
        float handle;      // both handle coordinates
    } rows[] = {
        {&Iso_Base, "Iso_Base", 64, 32, 128, 0},
        {&Iso_Obj, "Iso_Obj", 64, 64, 256, 0},
        {&Iso_Walls, "Iso_Walls", 64, 96, 160, 0},
        {&Iso_BaseDecal, "Iso_BaseDecal", 64, 32, 512, 0},
        {&Iso_ObjDecal, "Iso_ObjDecal", 64, 96, 160, 0},
        {&armor_sheet, "armor_sheet", 50, 50, 100, 25},
        {&weapons_sheet, "weapons_sheet", 50, 50, 100, 25},
        {&magic_sheet, "magic_sheet", 50, 50, 100, 25},
        {&misc_sheet, "misc_sheet", 50, 50, 100, 25},
        {&Iso_Trees, "Iso_Trees", 96, 160, 5, 0},
        {&Iso_Grid, "Iso_Grid", 0, 0, 1, 0},
        {&Water_Anim, "Water_Anim", 64, 32, 20, 0},
        {&Swamp_Anim, "Swamp_Anim", 64, 32, 10, 0},
        {&Fire_Anim, "Fire_Anim", 64, 64, 16, 0},
        {&Torch_Flame, "Torch_Flame", 18, 32, 10, 0},
        {&zappy, "zappy", 64, 64, 16, 0},
        {&Mush_Glow, "Mush_Glow", 0, 0, 1, 0},
        {&Lantern_Glow, "Lantern_Glow", 0, 0, 1, 0},
        {&Lamp_Glow, "Lamp_Glow", 0, 0, 1, 0},
        {&Player_Stoned, "Player_Stoned", 0, 0, 1, 0},
        {&menu_bar, "menu_bar", 45, 45, 15, 0},
        {&menu_bar_hilite, "menu_bar_hilite", 0, 0, 1, 0},
    };
    for (const auto& r : rows) {
        const auto& image = *r.image;
        ASSERT_NE(image, nullptr) << r.name;
        // Rows with w 0 are single pictures of no fixed size, so only their frame count of 1,
        // flags and handle are compared.
        if (r.w != 0) {
            EXPECT_EQ(image->Width(), r.w) << r.name;
            EXPECT_EQ(image->Height(), r.h) << r.name;
        }
        EXPECT_EQ(image->Frames(), r.frames) << r.name;
        EXPECT_EQ(image->Flags(), plat::DEFAULT_IMAGE_FLAGS) << r.name;
        EXPECT_EQ(image->HandleX(), r.handle) << r.name;
        EXPECT_EQ(image->HandleY(), r.handle) << r.name;
    }
    // Moves the flame's handle from 0 to (9, 30): half of the 18-pixel cell width, and 2 pixels
    // above the bottom of the 32-pixel height.
    Set_Torch_Flame_Handle();
    EXPECT_EQ(Torch_Flame->HandleX(), 9.0f);
    EXPECT_EQ(Torch_Flame->HandleY(), 30.0f);
}

// Each failing load has to throw TFatalError whose message contains the offending file name.
TEST_F(GameImages, MissingOrShortPictureIsFatalAndNamesIt) {
    TempFolder folder("game_images");
    // Only the .png files are copied, so the temporary folder starts as a complete picture set and
    // each case breaks exactly one file.
    for (const auto& entry : fs::directory_iterator(QUENDRITH_FILES_DIR "/gfx/"))
        if (entry.path().extension() == ".png") fs::copy_file(entry.path(), folder / entry.path().filename().string());
    GFXpath = folder.string() + "/";

    // One file gone.
    fs::remove(folder / "zappy.png");
    try {
        // FAIL is reached only if the load returns normally; the catch then checks the message.
        Load_First_Image_Set();
        FAIL() << "no error for a missing picture";
    } catch (const TFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("zappy.png"), std::string::npos) << e.what();
    }

    // A strip with one cell too few: 14 buttons of 45 x 45 for 15.
    fs::copy_file(QUENDRITH_FILES_DIR "/gfx/zappy.png", folder / "zappy.png");
    // 45 * 14 = 630 pixels wide, one 45-pixel cell short of the 15 that menu_bar must have.
    plat::Pixmap short_bar(45 * 14, 45);
    ASSERT_TRUE(plat::SavePixmapPNG(short_bar, (folder / "menu_bar.png").string(), 1));
    try {
        Load_First_Image_Set();
        FAIL() << "no error for a strip with too few cells";
    } catch (const TFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("menu_bar.png"), std::string::npos) << e.what();
    }
}

// No images are loaded here; the look-ups return image addresses and cell numbers, which are
// compared directly.
TEST(GameImageCells, MapFieldsChooseTheirStripAndCell) {
    // Floor code 0 means no floor; code n maps to cell n - 1, so 1 gives cell 0 and 128 gives 127,
    // the last of Iso_Base's 128 cells.
    EXPECT_FALSE(Floor_Cell(0));
    EXPECT_EQ(Floor_Cell(1).cell, 0);
    EXPECT_EQ(Floor_Cell(1).image, &Iso_Base);
    EXPECT_FALSE(Floor_Decal_Cell(0));
    EXPECT_EQ(Floor_Decal_Cell(23).cell, SHADOW_DECAL_CELL);
    // Objects 1 to 255 use Iso_Obj cell code - 1 at dy -32, and 256 to 415 use Iso_Walls cell code
    // - 256 at dy -64, so 415 is cell 159, the last of 160; 416 has no cell.
    EXPECT_EQ(Object_Cell(255).image, &Iso_Obj);
    EXPECT_EQ(Object_Cell(255).cell, 254);
    EXPECT_EQ(Object_Cell(255).dy, -32);
    EXPECT_EQ(Object_Cell(256).image, &Iso_Walls);
    EXPECT_EQ(Object_Cell(256).cell, 0);
    EXPECT_EQ(Object_Cell(415).cell, 159);
    EXPECT_EQ(Object_Cell(415).dy, -64);
    EXPECT_FALSE(Object_Cell(0));
    EXPECT_FALSE(Object_Cell(416));
    // Tree objects 251 to 255 take Iso_Trees cells 3, 4, 0, 1, 2, each offset by (-16, -128); 250
    // is not a tree.
    const int trees[] = {3, 4, 0, 1, 2};
    for (int obj = 251; obj <= 255; ++obj) {
        EXPECT_EQ(Tree_Cell(obj).cell, trees[obj - 251]) << obj;
        EXPECT_EQ(Tree_Cell(obj).dx, -16);
        EXPECT_EQ(Tree_Cell(obj).dy, -128);
    }
    EXPECT_FALSE(Tree_Cell(250));
    EXPECT_EQ(Object_Decal_Cell(2).cell, 1);
    EXPECT_EQ(Object_Decal_Cell(2).dy, -64);

    // Icon categories 0 and 30 have no sheet. The effect icon sheet is chosen by sign: positive
    // uses magic, negative uses misc, and zero has none.
    EXPECT_EQ(Icon_Sheet(0), nullptr);
    EXPECT_EQ(Icon_Sheet(30), nullptr);
    EXPECT_EQ(Icon_Sheet(2), &weapons_sheet);
    EXPECT_EQ(Icon_Sheet(10), &armor_sheet);
    EXPECT_EQ(Icon_Sheet(17), &magic_sheet);
    EXPECT_EQ(Icon_Sheet(16), &misc_sheet);
    EXPECT_EQ(Icon_Sheet(29), &misc_sheet);
    EXPECT_EQ(ScreenFX_Icon_Sheet(7), &magic_sheet);
    EXPECT_EQ(ScreenFX_Icon_Sheet(-4), &misc_sheet);
    EXPECT_EQ(ScreenFX_Icon_Sheet(0), nullptr);
}

TEST(GameImageCells, AnimationsRunThroughTheirStripsOutOfStepOnNeighbours) {
    // Neighbouring positions are half of Water_Anim's 20 cells apart. Position 1 runs 19 - tick %
    // 20, so tick 0 gives 19 and tick 19 gives 0. Position 2 gives 19 - 10 = 9 at tick 0.
    EXPECT_EQ(Water_Anim_Cell(0, 1), 19);
    EXPECT_EQ(Water_Anim_Cell(0, 2), 9);
    EXPECT_EQ(Water_Anim_Cell(19, 1), 0);
    EXPECT_EQ(Swamp_Anim_Cell(3, 1), 8);
    EXPECT_EQ(Swamp_Anim_Cell(3, 2), 3);
    EXPECT_EQ(Fire_Anim_Cell(9, 2), 1);
    EXPECT_EQ(Zappy_Cell(17), 1);
    EXPECT_EQ(Sconce_Flame_Cell(4, 5), 1);
    // INT_MAX ticks must not overflow. The water expectation widens to int64 so that INT_MAX + 10
    // stays exact.
    EXPECT_EQ(Flame_Cell(INT_MAX), INT_MAX % 5);
    EXPECT_EQ(Water_Anim_Cell(INT_MAX, 2), 19 - int((int64_t(INT_MAX) + 10) % 20));
}

// Drawing a cell outside its strip leaves the frame untouched; the same call with a cell inside
// draws.
TEST_F(GameImages, CellsOutsideAStripDrawNothing) {
    // Real images in a 64 x 64 headless window, so any pixel a draw writes can be read back.
    Load_First_Image_Set();
    ASSERT_TRUE(plat::OpenHeadless(64, 64));
    // Reads back the whole window and masks off the top byte, so only the low 24 colour bits
    // decide whether anything was drawn.
    auto frame_is_blank = [] {
        const auto grab = plat::GrabPixmap(0, 0, 64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((grab->ReadPixel(x, y) & 0xFFFFFF) != 0) return false;
        return true;
    };
    // Starts from a known drawing state so that colour or blend left over from earlier calls
    // cannot hide a draw.
    plat::ResetDrawState();
    const struct {
        const char* what;
        std::function<void()> draw;
    } outside[] = {
        {"floor 129", [] { Draw_Layer_Cell(Floor_Cell(129), 0, 16); }},
        {"floor -5", [] { Draw_Layer_Cell(Floor_Cell(-5), 0, 16); }},
        {"floor decal 513", [] { Draw_Layer_Cell(Floor_Decal_Cell(513), 0, 16); }},
        {"object decal 161", [] { Draw_Layer_Cell(Object_Decal_Cell(161), 0, 80); }},
        {"icon 100", [] { Draw_Item_Icon(1, 100, 32, 32); }},
        {"icon -1", [] { Draw_Item_Icon(3, -1, 32, 32); }},
        {"icon of category 0", [] { Draw_Item_Icon(0, 5, 32, 32); }},
        {"effect icon -100", [] { Draw_ScreenFX_Icon(2, -100, 32, 32); }},
        {"effect icon INT_MIN", [] { Draw_ScreenFX_Icon(2, INT_MIN, 32, 32); }},
        {"strip cell 16 of zappy", [] { Draw_Strip_Cell(zappy, 16, 0, 0); }},
        {"absent image", [] { Draw_Strip_Cell(nullptr, 0, 0, 0); }},
    };
    // The screen is cleared before each case, so a blank result belongs to that case alone.
    for (const auto& c : outside) {
        plat::Cls();
        c.draw();
        EXPECT_TRUE(frame_is_blank()) << c.what;
    }
    // Control cases with in-range cells must draw, which shows that the blank frames above come
    // from the range checks and not from a broken window or image.
    plat::Cls();
    Draw_Item_Icon(3, 0, 32, 32);
    EXPECT_FALSE(frame_is_blank()) << "icon 0 of the armour sheet";
    plat::Cls();
    Draw_Layer_Cell(Floor_Cell(128), 0, 16);
    EXPECT_FALSE(frame_is_blank()) << "floor 128";
    // Ends the headless window opened for this test.
    plat::CloseGraphics();
}

}  // namespace
