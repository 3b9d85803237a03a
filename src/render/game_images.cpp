/*
 * Holds the game's shared picture globals, loads them from the graphics folder, and maps map
 * tiles, animation ticks, item categories and menu buttons to cells of those pictures.
 * Load_First_Image_Set walks kImageSet twice: first to prefetch every file, then to load each into
 * its global, calling Fatal when one is missing. Reset_Game_Images drops them again. Every draw
 * goes through Draw_Strip_Cell, which draws nothing for a missing picture or a cell outside its
 * strip, so the cell functions may return out-of-range cells for negative or unknown input.
 * Set_Torch_Flame_Handle needs Torch_Flame already loaded.
 */
#include "render/game_images.h"

#include <cstdlib>

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "platform/draw.h"

std::shared_ptr<plat::Image> Iso_Base;
std::shared_ptr<plat::Image> Iso_Obj;
std::shared_ptr<plat::Image> Iso_Walls;
std::shared_ptr<plat::Image> Iso_BaseDecal;
std::shared_ptr<plat::Image> Iso_ObjDecal;
std::shared_ptr<plat::Image> armor_sheet;
std::shared_ptr<plat::Image> weapons_sheet;
std::shared_ptr<plat::Image> magic_sheet;
std::shared_ptr<plat::Image> misc_sheet;
std::shared_ptr<plat::Image> Iso_Trees;
std::shared_ptr<plat::Image> Iso_Grid;
std::shared_ptr<plat::Image> Water_Anim;
std::shared_ptr<plat::Image> Swamp_Anim;
std::shared_ptr<plat::Image> Fire_Anim;
std::shared_ptr<plat::Image> Torch_Flame;
std::shared_ptr<plat::Image> zappy;
std::shared_ptr<plat::Image> Mush_Glow;
std::shared_ptr<plat::Image> Lantern_Glow;
std::shared_ptr<plat::Image> Lamp_Glow;
std::shared_ptr<plat::Image> Player_Stoned;
std::shared_ptr<plat::Image> menu_bar;
std::shared_ptr<plat::Image> menu_bar_hilite;

// Indexed like the cells of menu_bar, one name per button.
const char* const Menu_Bar_Button_Name[MENU_BAR_BUTTONS] = {
    "Torch on/off", "Inventory",  "Equip Items",         "Character Stats",    "Quest Journal",
    "Key Ring",     "Spell Book", "Alchemy Mixer",       "Swap to Config #1",  "Swap to Config #2",
    "Make Camp",    "Level Up",   "Switch Combat Modes", "Stats & Challenges", "Game Menu",
};

namespace {

// One picture of the set: a single picture when `count` is 0, else a strip of `count` cells of
// w x h from cell 0.
struct ImageRow {
    std::shared_ptr<plat::Image>* global;
    const char* file;
    int32_t w, h, count;
    // Set for the four 50 x 50 item sheets, whose handle is moved to the centre after loading.
    bool centre_handle;
};

// In the order of loading.
const ImageRow kImageSet[] = {
    {&Iso_Base, "iso_base.png", 64, 32, 128, false},
    {&Iso_Obj, "iso_obj.png", 64, 64, 256, false},
    {&Iso_Walls, "iso_walls.png", 64, 96, 160, false},
    {&Iso_BaseDecal, "iso_basedecals.png", 64, 32, 512, false},
    {&Iso_ObjDecal, "iso_objdecals.png", 64, 96, 160, false},
    {&armor_sheet, "armor_sheet.png", 50, 50, 100, true},
    {&weapons_sheet, "weapons_sheet.png", 50, 50, 100, true},
    {&magic_sheet, "magic_sheet.png", 50, 50, 100, true},
    {&misc_sheet, "misc_sheet.png", 50, 50, 100, true},
    {&Iso_Trees, "iso_trees.png", TREE_CELL_W, TREE_CELL_H, TREE_CELLS, false},
    {&Iso_Grid, "grid.png", 0, 0, 0, false},
    {&Water_Anim, "water_phase.png", 64, 32, 20, false},
    {&Swamp_Anim, "swamp_phase.png", 64, 32, 10, false},
    {&Fire_Anim, "fire_phase.png", 64, 64, 16, false},
    {&Torch_Flame, "torch_flame3.png", 18, 32, 10, false},
    {&zappy, "zappy.png", 64, 64, 16, false},
    {&Mush_Glow, "mush_glow.png", 0, 0, 0, false},
    {&Lantern_Glow, "lantern_glow.png", 0, 0, 0, false},
    {&Lamp_Glow, "lamp_glow.png", 0, 0, 0, false},
    {&Player_Stoned, "player_stoned.png", 0, 0, 0, false},
    {&menu_bar, "menu_bar.png", 45, 45, 15, false},
    {&menu_bar_hilite, "menu_bar_hl.png", 0, 0, 0, false},
};

// Remainder that a negative dividend keeps negative: a negative tick or tile then gives a cell
// outside every strip, which draws nothing. Worked in 64 bits so that t + 10 cannot overflow.
int32_t Mod(int64_t a, int64_t n) {
    // Example: Mod(-3, 20) is -3, so Water_Anim_Cell for an odd tile gives 19 + 3 = 22, past the
    // 20-cell strip.
    return int32_t(a % n);
}

bool Odd(int32_t tile) {
    return (tile & 1) != 0;
}

}  // namespace

// Builds the same path and cell layout that Load_Graphics_Image later loads; a single picture is
// asked for as one cell of size 0.
plat::ImageRequest Core_Image_Request(const std::string& file, int32_t w, int32_t h, int32_t count) {
    if (count == 0) return plat::ImageRequest{GFXpath + file, 0, 0, 0, 1, plat::DEFAULT_IMAGE_FLAGS};
    return plat::ImageRequest{GFXpath + file, w, h, 0, count, plat::DEFAULT_IMAGE_FLAGS};
}

// The prefetch lasts as long as this object: it is made before a run of loads, and the destructor
// forgets it when the object leaves scope.
TCore_Image_Prefetch::TCore_Image_Prefetch(const std::vector<plat::ImageRequest>& requests) {
    plat::PrefetchImages(requests);
}

TCore_Image_Prefetch::~TCore_Image_Prefetch() {
    plat::ForgetPrefetchedImages();
}

namespace {

std::shared_ptr<plat::Image> Load_Graphics_Image(const std::string& file, int32_t w, int32_t h, int32_t count,
                                                 std::string& error) {
    const std::string path = GFXpath + file;
    return count == 0 ? plat::LoadImage(path, plat::DEFAULT_IMAGE_FLAGS, &error)
                      : plat::LoadAnimImage(path, w, h, 0, count, plat::DEFAULT_IMAGE_FLAGS, &error);
}

}  // namespace

std::shared_ptr<plat::Image> Load_Core_Image(const std::string& file, int32_t w, int32_t h, int32_t count) {
    std::string error;
    std::shared_ptr<plat::Image> image = Load_Graphics_Image(file, w, h, count, error);
    // The game's readers draw from these without looking, so a start without one of them would
    // fail later and far from the cause.
    if (!image) Fatal("Missing core picture \"" + file + "\": " + error);
    return image;
}

std::shared_ptr<plat::Image> Load_Window_Image(const std::string& file, int32_t w, int32_t h, int32_t count) {
    std::string error;
    std::shared_ptr<plat::Image> image = Load_Graphics_Image(file, w, h, count, error);
    if (!image) Report_Data_Fault_Once(GFXpath + file, "A picture is missing or damaged, drawn without it: " + error);
    return image;
}

// All requests are gathered first so that the prefetch covers the whole set before the first load.
// The loads then run in table order, each moved into its global.
void Load_First_Image_Set() {
    std::vector<plat::ImageRequest> requests;
    for (const ImageRow& row : kImageSet) requests.push_back(Core_Image_Request(row.file, row.w, row.h, row.count));
    const TCore_Image_Prefetch prefetch(requests);
    for (const ImageRow& row : kImageSet) {
        std::shared_ptr<plat::Image> image = Load_Core_Image(row.file, row.w, row.h, row.count);
        if (row.centre_handle) plat::MidHandleImage(image);
        *row.global = std::move(image);
    }
}

// Must run after Load_First_Image_Set, which is what fills Torch_Flame.
void Set_Torch_Flame_Handle() {
    plat::SetImageHandle(Torch_Flame, float(TORCH_FLAME_HANDLE_X), float(TORCH_FLAME_HANDLE_Y));
}

// Drops only these globals' references; a copy held elsewhere keeps its picture alive.
void Reset_Game_Images() {
    for (const ImageRow& row : kImageSet) row.global->reset();
}

// False for a null image, a negative cell, or a cell at or past Frames(); with 20 frames, cells 0
// to 19 pass.
bool Strip_Has_Cell(const std::shared_ptr<plat::Image>& image, int32_t cell) {
    return image && cell >= 0 && cell < image->Frames();
}

void Draw_Strip_Cell(const std::shared_ptr<plat::Image>& image, int32_t cell, float x, float y) {
    if (Strip_Has_Cell(image, cell)) plat::DrawImage(image, x, y, cell);
}

// ---- Map layers ---------------------------------------------------------------------------

TLayerCell Floor_Cell(int32_t base) {
    // Base is 1-based, so 0 is no floor and base 1 is cell 0. A negative base gives a negative
    // cell, which Draw_Strip_Cell skips.
    if (base == 0) return {};
    return {&Iso_Base, base - 1, 0, 0};
}

TLayerCell Floor_Decal_Cell(int32_t base_decal) {
    if (base_decal <= 0) return {};
    return {&Iso_BaseDecal, base_decal - 1, 0, 0};
}

TLayerCell Object_Cell(int32_t obj) {
    // Objects 1 to 255 are Iso_Obj cells 0 to 254, lifted 32 pixels. Objects 256 to 415 are the
    // 160 wall cells, lifted 64, so object 300 is wall cell 44.
    if (obj >= 1 && obj <= 255) return {&Iso_Obj, obj - 1, 0, -32};
    if (obj >= 256 && obj <= 415) return {&Iso_Walls, obj - 256, 0, -64};
    return {};
}

TLayerCell Tree_Cell(int32_t obj) {
    static constexpr int32_t kTreeOf[5] = {3, 4, 0, 1, 2};  // objects 251 to 255
    if (obj < 251 || obj > 255) return {};
    // These objects also get an Iso_Obj cell from Object_Cell. Here 253 maps to tree cell 0, drawn
    // 16 pixels left and 128 up.
    return {&Iso_Trees, kTreeOf[obj - 251], -16, -128};
}

TLayerCell Object_Decal_Cell(int32_t obj_decal) {
    if (obj_decal <= 0) return {};
    return {&Iso_ObjDecal, obj_decal - 1, 0, -64};
}

void Draw_Layer_Cell(const TLayerCell& layer, float x, float y) {
    // The cell holds the global's address rather than the picture, so it draws whatever the global
    // holds at draw time.
    if (layer) Draw_Strip_Cell(*layer.image, layer.cell, x + float(layer.dx), y + float(layer.dy));
}

// ---- Animated overlays --------------------------------------------------------------------

int32_t Water_Anim_Cell(int32_t t, int32_t tile) {
    // Runs the 20 cells backwards, with even tiles ten ticks ahead: at t 3 an odd tile shows 16
    // and an even one 6.
    return 19 - (Odd(tile) ? Mod(t, 20) : Mod(int64_t(t) + 10, 20));
}

int32_t Swamp_Anim_Cell(int32_t t, int32_t tile) {
    // Halving t makes the swamp change cell every second tick. At t 7, half is 3, so odd tiles
    // show 6 and even ones 1.
    const int64_t half = t / 2;
    return 9 - (Odd(tile) ? Mod(half, 10) : Mod(half + 5, 10));
}

int32_t Fire_Anim_Cell(int32_t t, int32_t tile) {
    // Runs forward through 16 cells, with even tiles eight ticks ahead: at t 10 an even tile shows
    // 2.
    return Odd(tile) ? Mod(t, 16) : Mod(int64_t(t) + 8, 16);
}

int32_t Zappy_Cell(int32_t t) {
    return Mod(t, 16);
}

int32_t Sconce_Flame_Cell(int32_t t, int32_t tile) {
    // tile % 3 staggers neighbouring sconces over cells 0 to 4: t 4 on tile 5 gives (4 + 2) mod 5
    // = 1.
    return Mod(int64_t(t) + tile % 3, 5);
}

int32_t Flame_Cell(int32_t t) {
    return Mod(t, 5);
}

// ---- Item icons ---------------------------------------------------------------------------

const std::shared_ptr<plat::Image>* Icon_Sheet(int32_t item_category) {
    // Categories outside 1 to 29 have no sheet, and Draw_Item_Icon then draws nothing.
    if (item_category == 1 || item_category == 2) return &weapons_sheet;
    if (item_category >= 3 && item_category <= 10) return &armor_sheet;
    if ((item_category >= 11 && item_category <= 15) || item_category == 17) return &magic_sheet;
    if (item_category == 16 || (item_category >= 18 && item_category <= 29)) return &misc_sheet;
    return nullptr;
}

const std::shared_ptr<plat::Image>* ScreenFX_Icon_Sheet(int32_t icon_sheet) {
    // Every icon_sheet above 3 except 7, and any negative one, falls to misc_sheet; only 0 has no
    // sheet.
    switch (icon_sheet) {
    case 0: return nullptr;
    case 1: return &weapons_sheet;
    case 2: return &armor_sheet;
    case 3:
    case 7: return &magic_sheet;
    default: return &misc_sheet;
    }
}

void Draw_Item_Icon(int32_t item_category, int32_t icon, float x, float y) {
    if (const auto* sheet = Icon_Sheet(item_category)) Draw_Strip_Cell(*sheet, icon, x, y);
}

void Draw_ScreenFX_Icon(int32_t icon_sheet, int32_t bitmap, float x, float y) {
    const auto* sheet = ScreenFX_Icon_Sheet(icon_sheet);
    // abs of the most negative integer does not exist; no sheet has that many cells anyway.
    const int64_t cell = std::llabs(int64_t(bitmap));
    // The sign of bitmap is dropped, so -12 draws cell 12.
    if (sheet && cell < (int64_t(1) << 31)) Draw_Strip_Cell(*sheet, int32_t(cell), x, y);
}

// ---- Interface bar ------------------------------------------------------------------------

void Draw_Menu_Bar_Button(int32_t i) {
    if (i < 0 || i >= MENU_BAR_BUTTONS) return;
    Draw_Strip_Cell(menu_bar, i, float(Menu_Bar_Button_X(i)), float(MENU_BAR_Y));
}

void Draw_Menu_Bar_Hilite(int32_t i, float alpha) {
    if (i < 0 || i >= MENU_BAR_BUTTONS) return;
    // Blend and alpha are saved here and restored after the draw so that later drawing is not left
    // in light blending.
    const int blend = plat::GetBlend();
    const float old_alpha = plat::GetAlpha();
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetAlpha(alpha);
    // The highlight is one picture laid over button i's position, hence cell 0.
    Draw_Strip_Cell(menu_bar_hilite, 0, float(Menu_Bar_Button_X(i)), float(MENU_BAR_Y));
    plat::SetBlend(blend);
    plat::SetAlpha(old_alpha);
}
