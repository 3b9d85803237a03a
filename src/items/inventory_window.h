// The inventory window (the pack as a grid of 8 x 10 cells with the gold in the last one) and the
// item icon that every item window draws.
#pragma once

#include <cstdint>
#include <memory>

class TInventory;
class TItem;
namespace plat {
class Image;
}

// The inventory window's picture, and where its grid of 8 x 10 cells of 50 pixels lies on screen.
inline constexpr const char* INVENTORY_WINDOW_FILE = "inventory_window.png";
inline constexpr int32_t INVENTORY_GRID_X = 20;
inline constexpr int32_t INVENTORY_GRID_Y = 30;
inline constexpr int32_t INVENTORY_COLUMNS = 8;
inline constexpr int32_t INVENTORY_ROWS = 10;
inline constexpr int32_t ITEM_CELL = 50;  // every item window's cell, items drawn centred in it
// The inventory and equipment windows open with an outline that grows for this many frames.
inline constexpr int32_t WINDOW_OUTLINE_FRAMES = 10;

// The inventory window: its picture (drawn 6 pixels up and left of the grid), its size less one
// pixel, the grid's top left corner on screen, and the zoom-open outline (edges, growth per frame
// and the frames drawn since it opened).
class TInventoryWindow {
public:
    std::shared_ptr<plat::Image> GFX;
    int32_t WIDE = 0;
    int32_t HIGH = 0;
    int32_t x = INVENTORY_GRID_X;
    int32_t y = INVENTORY_GRID_Y;
    float X1 = 0, X2 = 0;
    float Y1 = 0, Y2 = 0;
    float XStep = 0;
    float YStep = 0;
    int32_t PopUpLoop = 0;
    int32_t gui = 0;      // 1 while the inventory window is open, else 0
    bool Loaded = false;  // the picture was looked for

    // Loads the picture, INVENTORY_WINDOW_FILE from the graphics folder (a missing picture draws
    // nothing and leaves the size at -1), and sets the outline from its size. Returns 0.
    int32_t Load();
};

// The inventory window; its picture is loaded when it first opens after a reset.
extern TInventoryWindow GUI_Inventory;
// The window closed, without its picture.
void Reset_Inventory_Window();

// Opens the inventory window (loading its picture the first time): gui 1, the outline back to a
// point in the middle, the opening sound. The outline frames are not counted again while the
// window stays open. Returns 0.
int32_t Open(TInventoryWindow& w);
// Closes it: gui 0, the outline's frame count 0, the closing sound. Returns 0.
int32_t Close(TInventoryWindow& w);
// One frame of the open window showing `inv`: during its first ten frames only the growing
// outline, then the picture, its shadow, the gold amount in the last cell, the grid lines and the
// icons of pack slots 1 to 79. Returns 0.
int32_t Draw_Window(TInventoryWindow& w, const TInventory& inv);

// Draws one item as an icon centred on (x, y), the one icon drawing of every item window, the
// belt and the held item: backdrop and frame for weapons and armour, the picture from its
// category's sheet tinted by its material, the stack mark and quantity, the fire-proof flame and
// the magic glow of its bonuses, shrunk and grown back over 20 drawings while its GFXEffect runs
// (a caller starts it at 1). Nothing for a null item. Returns 0.
int32_t DrawIcon(const std::shared_ptr<TItem>& item, int32_t x, int32_t y);
