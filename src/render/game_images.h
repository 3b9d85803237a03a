// The first set of game images: the isometric map layers, the item icon sheets, the animated
// overlays, the glows, the statue of the petrified player and the interface bar. The first stage
// of start-up loads them from the graphics folder; the game screen, the main loop's highlight and
// the item icons draw from them for the whole run.
//
// Every image here is a strip cut into equal cells (a single picture is a strip of one cell).
// The cell numbers that the map fields, item icons and timers choose are checked against the
// strip before drawing: a number outside it draws nothing, so a damaged zone or item table can
// never reach past a strip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

// ---- The images ---------------------------------------------------------------------------

extern std::shared_ptr<plat::Image> Iso_Base;       // floors, 128 cells of 64 x 32
extern std::shared_ptr<plat::Image> Iso_Obj;        // objects, 256 cells of 64 x 64
extern std::shared_ptr<plat::Image> Iso_Walls;      // walls, 160 cells of 64 x 96
extern std::shared_ptr<plat::Image> Iso_BaseDecal;  // floor decals and shadows, 512 of 64 x 32
extern std::shared_ptr<plat::Image> Iso_ObjDecal;   // wall decals and sconces, 160 of 64 x 96
extern std::shared_ptr<plat::Image> armor_sheet;    // item icons, 100 of 50 x 50, centre handle
extern std::shared_ptr<plat::Image> weapons_sheet;
extern std::shared_ptr<plat::Image> magic_sheet;
extern std::shared_ptr<plat::Image> misc_sheet;
extern std::shared_ptr<plat::Image> Iso_Trees;    // trees, 5 of 96 x 160; each zone loads its own
extern std::shared_ptr<plat::Image> Iso_Grid;     // tactical grid over one floor cell
extern std::shared_ptr<plat::Image> Water_Anim;   // 20 of 64 x 32
extern std::shared_ptr<plat::Image> Swamp_Anim;   // 10 of 64 x 32
extern std::shared_ptr<plat::Image> Fire_Anim;    // 16 of 64 x 64
extern std::shared_ptr<plat::Image> Torch_Flame;  // 10 of 18 x 32; cells 0 to 4 are shown
extern std::shared_ptr<plat::Image> zappy;        // electrified floor, 16 of 64 x 64
extern std::shared_ptr<plat::Image> Mush_Glow;
extern std::shared_ptr<plat::Image> Lantern_Glow;
extern std::shared_ptr<plat::Image> Lamp_Glow;
extern std::shared_ptr<plat::Image> Player_Stoned;
extern std::shared_ptr<plat::Image> menu_bar;  // the 15 interface-bar buttons, 45 x 45
extern std::shared_ptr<plat::Image> menu_bar_hilite;

// ---- Sizes --------------------------------------------------------------------------------

// The tree strip: every zone's own tree file is cut the same way.
inline constexpr int32_t TREE_CELL_W = 96;
inline constexpr int32_t TREE_CELL_H = 160;
inline constexpr int32_t TREE_CELLS = 5;
// The handle the second stage gives the flame: near the bottom centre of its cell.
inline constexpr int32_t TORCH_FLAME_HANDLE_X = 9;
inline constexpr int32_t TORCH_FLAME_HANDLE_Y = 30;
// Floor-decal cells laid under figures: the standard shadow and the one for wider sprites.
inline constexpr int32_t SHADOW_DECAL_CELL = 22;
inline constexpr int32_t WIDE_SHADOW_DECAL_CELL = 6;

// ---- Loading ------------------------------------------------------------------------------

// Loads the 22 images from the graphics folder `GFXpath`, in a fixed order, each with the
// default image flags; the four icon sheets get the centre of their cells as handle. A picture
// that is missing, unreadable or holds too few whole cells is fatal (TFatalError naming the
// file): nothing can be drawn without these.
void Load_First_Image_Set();

// Loads one picture of the graphics folder `GFXpath` with the default image flags: a single
// picture when `count` is 0, else a strip of `count` cells of w x h from cell 0. A picture that
// is missing, unreadable or holds too few whole cells is fatal (TFatalError naming the file).
// Every start-up image set loads through it.
std::shared_ptr<plat::Image> Load_Core_Image(const std::string& file, int32_t w, int32_t h, int32_t count);

// The same for a picture a window or a scene can be drawn without: a picture that is missing,
// unreadable or too small gives null, told once per file in the running game with the file and
// the reason (Report_Data_Fault_Once), however often the window opens.
std::shared_ptr<plat::Image> Load_Window_Image(const std::string& file, int32_t w, int32_t h, int32_t count);

// What Load_Core_Image(file, w, h, count) loads, as a request to make it ahead.
plat::ImageRequest Core_Image_Request(const std::string& file, int32_t w, int32_t h, int32_t count);

// While it lives, the pictures of a start-up set are decoded and cut ahead on worker threads
// (plat::PrefetchImages), so that each Load_Core_Image of the set takes its image ready-made;
// what was not taken is dropped with it (also when a load was fatal). Changes nothing else.
class TCore_Image_Prefetch {
public:
    explicit TCore_Image_Prefetch(const std::vector<plat::ImageRequest>& requests);
    ~TCore_Image_Prefetch();
    TCore_Image_Prefetch(const TCore_Image_Prefetch&) = delete;
    TCore_Image_Prefetch& operator=(const TCore_Image_Prefetch&) = delete;
};

// Sets the flame's handle to (9, 30), as every later drawing of the flame expects.
void Set_Torch_Flame_Handle();

// Every image of this set back to absent.
void Reset_Game_Images();

// True when the image exists and holds cell `cell`.
bool Strip_Has_Cell(const std::shared_ptr<plat::Image>& image, int32_t cell);
// Draws cell `cell` of the image with its handle at (x, y) in the current drawing state; nothing
// for an absent image or a cell outside the strip.
void Draw_Strip_Cell(const std::shared_ptr<plat::Image>& image, int32_t cell, float x, float y);

// ---- Map layers ---------------------------------------------------------------------------

// Where a map field's picture comes from: the strip, its cell, and the offset of the cell's
// top-left corner from the top-left corner (x, y) of the 64 x 32 box of the map cell's floor
// diamond. Every layer's cells stand on the bottom edge of that box, centred on it. `image` is
// null when the field shows nothing from this layer (the cell is then -1).
struct TLayerCell {
    const std::shared_ptr<plat::Image>* image = nullptr;
    int32_t cell = -1;
    int32_t dx = 0;
    int32_t dy = 0;
    explicit operator bool() const { return image != nullptr; }
};

// `TTile.Base` not 0: floor cell Base - 1 at (x, y).
TLayerCell Floor_Cell(int32_t base);
// `TTile.Base_Decal` above 0: floor decal cell Base_Decal - 1 at (x, y).
TLayerCell Floor_Decal_Cell(int32_t base_decal);
// `TTile.Obj` 1 to 255: object cell Obj - 1 at (x, y - 32); 256 to 415: wall cell Obj - 256 at
// (x, y - 64). Other values (none, special zone images) show nothing from these strips.
TLayerCell Object_Cell(int32_t obj);
// `TTile.Obj` 251 to 255 carry a tree as well: tree cells 3, 4, 0, 1, 2 at (x - 16, y - 128).
TLayerCell Tree_Cell(int32_t obj);
// `TTile.Obj_Decal` above 0: object decal cell Obj_Decal - 1 at (x, y - 64).
TLayerCell Object_Decal_Cell(int32_t obj_decal);

// Draws a layer cell for the floor box at (x, y); nothing when the field shows nothing or the
// cell lies outside the strip.
void Draw_Layer_Cell(const TLayerCell& layer, float x, float y);

// ---- Animated overlays --------------------------------------------------------------------
//
// t is the tick count of the 10 Hz timer, `tile` the map cell's tile index (its parity puts
// neighbouring cells out of step). Both are never negative; a negative one gives a cell outside
// the strip, which draws nothing.

int32_t Water_Anim_Cell(int32_t t, int32_t tile);    // floors with Base above 110
int32_t Swamp_Anim_Cell(int32_t t, int32_t tile);    // floors with Base 110
int32_t Fire_Anim_Cell(int32_t t, int32_t tile);     // burning cells
int32_t Zappy_Cell(int32_t t);                       // electrified floors
int32_t Sconce_Flame_Cell(int32_t t, int32_t tile);  // lit wall sconces
int32_t Flame_Cell(int32_t t);                       // every other flame

// ---- Item icons ---------------------------------------------------------------------------

// The icon sheet of an item category: `weapons_sheet` for 1 and 2, `armor_sheet` for 3 to 10,
// `magic_sheet` for 11 to 15 and 17, `misc_sheet` for 16 and 18 to 29; null for any other.
const std::shared_ptr<plat::Image>* Icon_Sheet(int32_t item_category);
// The sheet a screen effect names: 1 weapons, 2 armour, 3 and 7 magic, any other non-zero value
// misc; null for 0.
const std::shared_ptr<plat::Image>* ScreenFX_Icon_Sheet(int32_t icon_sheet);
// Draws icon cell `icon` (counted from 0) of the category's sheet centred on (x, y); nothing for
// a category without a sheet or an icon outside the sheet.
void Draw_Item_Icon(int32_t item_category, int32_t icon, float x, float y);
// A screen effect's icon: cell abs(bitmap) of the sheet it names, centred on (x, y).
void Draw_ScreenFX_Icon(int32_t icon_sheet, int32_t bitmap, float x, float y);

// ---- Interface bar ------------------------------------------------------------------------

inline constexpr int32_t MENU_BAR_BUTTONS = 15;
inline constexpr int32_t MENU_BAR_X = 17;     // left edge of button 0
inline constexpr int32_t MENU_BAR_STEP = 45;  // from one button to the next
inline constexpr int32_t MENU_BAR_Y = 560;
inline constexpr int32_t MENU_BAR_FOCUS = 12;   // pointer focus code of button 0
inline constexpr int32_t MENU_BAR_JOURNAL = 4;  // the button that pulses for an unread entry

// The buttons' names, in cell order ("Torch on/off" to "Game Menu").
extern const char* const Menu_Bar_Button_Name[MENU_BAR_BUTTONS];

// Left edge of button i.
constexpr int32_t Menu_Bar_Button_X(int32_t i) {
    return MENU_BAR_X + MENU_BAR_STEP * i;
}
// Button i (0 to 14) at its place in the current drawing state; nothing for another i.
void Draw_Menu_Bar_Button(int32_t i);
// The highlight over button i with light blending at the given alpha (1 under the pointer,
// `Sys.PulseAlpha` for the unread journal); the blend mode and alpha are put back afterwards.
// Nothing for an i outside 0 to 14.
void Draw_Menu_Bar_Hilite(int32_t i, float alpha);
