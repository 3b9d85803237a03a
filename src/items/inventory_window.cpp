// The inventory window (the pack as a grid of 8 x 10 cells with the gold in the last one) and the
// item icon that every item window draws.
#include "items/inventory_window.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/window_drawing.h"
#include "world/screen_effects.h"

namespace {

// The picture lies this far up and left of the grid's corner.
constexpr int32_t INVENTORY_FRAME = 6;
// The gold amount: centred on this column of the grid, its top on this row.
constexpr int32_t GOLD_CENTRE_X = 377;
constexpr int32_t GOLD_TOP_Y = 488;
// The grey of the grid lines.
constexpr int32_t INVENTORY_GRID_GREY = 65;

// ---- Icons ----

// Screen effect of the pop: a burst of sparks.
// The pop advances GFXEffect (degrees of a cosine) by this much per drawing and ends at the last.
constexpr int32_t ICON_POP_STEP = 9;
constexpr int32_t ICON_POP_END = 181;
// Bonus ids up to this one give an item the first glow; ids above are not magic.
constexpr int32_t BONUS_LAST_MAGIC = 57;
// Offsets from the icon's centre: the stack mark's and flame's top-left corners, the quantity.
constexpr int32_t ICON_STACK_MARK_DX = 19;
constexpr int32_t ICON_STACK_MARK_DY = -25;
constexpr int32_t ICON_QUANTITY_DX = -20;
constexpr int32_t ICON_QUANTITY_DY = 10;
constexpr int32_t ICON_FLAME_DX = 15;
constexpr int32_t ICON_FLAME_DY = 6;
// The glow cycles through its cells with the 10 Hz timer.
constexpr int32_t ICON_GLOW_CELLS = 4;

struct TTint {
    const char* word;
    int32_t r, g, b;
};
// Material words of the name that tint the icon's picture; tested in order, the last match wins.
constexpr TTint MATERIAL_TINTS[] = {
    {"Copper", 255, 200, 160},
    {"Bronze", 255, 160, 110},
    {"Mithril", 220, 230, 255},
    {"Dragon Skin", 190, 255, 210},
};

bool Is_Weapon_Icon(int32_t category) {
    return category == IC_WEAPON || category == IC_QUIVER;
}
bool Is_Armour_Icon(int32_t category) {
    return category >= IC_HELM && category <= IC_BOOTS;
}

// 0 none; 1 a first bonus of 1 to 57; 2 a second bonus; 3 a third (the highest that holds).
int32_t Bonus_Tier(const TItem& item) {
    int32_t tier = 0;
    if (item.Bonus[0] >= 1 && item.Bonus[0] <= BONUS_LAST_MAGIC) tier = 1;
    if (item.Bonus[1] > 0) tier = 2;
    if (item.Bonus[2] > 0) tier = 3;
    return tier;
}

// While the pop runs: sparks on its first drawing, the scale of this drawing, one step on.
void Pop_Step(TItem& item, int32_t x, int32_t y) {
    if (item.GFXEffect <= 0) return;
    if (item.GFXEffect == 1) TScreenFX::Create(SCREEN_FX_POP_SPARKS, x, y, 0);
    const double degrees = double(item.GFXEffect) * std::numbers::pi / 180.0;
    const auto s = float(0.5 + std::fabs(0.5 * std::cos(degrees)));
    plat::SetScale(s, s);
    item.GFXEffect += ICON_POP_STEP;
    if (item.GFXEffect >= ICON_POP_END) item.GFXEffect = 0;
}

void Set_Material_Tint(const std::string& name) {
    const TTint* tint = nullptr;
    for (const TTint& t : MATERIAL_TINTS)
        if (Name_Has(name, t.word)) tint = &t;
    if (tint) plat::SetColor(tint->r, tint->g, tint->b);
}

void Draw_Quantity(int32_t quantity, int32_t x, int32_t y) {
    const auto font = plat::GetImageFont();
    plat::SetImageFont(SmallFont);
    plat::DrawText(std::to_string(quantity), float(x + ICON_QUANTITY_DX), float(y + ICON_QUANTITY_DY));
    plat::SetImageFont(font);
}

void Draw_Magic_Glow(int32_t tier, float x, float y) {
    const std::shared_ptr<plat::Image>* glows[] = {&MagFrame, &MagFrame2, &MagFrame3};
    const int32_t ticks = Sys._10hz ? int32_t(Sys._10hz->Ticks()) : 0;
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::LIGHTBLEND);
    Draw_Strip_Cell(*glows[tier - 1], ticks % ICON_GLOW_CELLS, x, y);
    plat::SetBlend(plat::ALPHABLEND);
}

}  // namespace

TInventoryWindow GUI_Inventory;

void Reset_Inventory_Window() {
    GUI_Inventory = TInventoryWindow();
}

int32_t TInventoryWindow::Load() {
    GFX = plat::LoadImage(GFXpath + INVENTORY_WINDOW_FILE);
    Loaded = true;
    WIDE = plat::ImageWidth(GFX) - 1;
    HIGH = plat::ImageHeight(GFX) - 1;
    X1 = X2 = float(x + WIDE / 2);
    Y1 = Y2 = float(y + HIGH / 2);
    XStep = float(WIDE / 2 / 10);
    YStep = float(HIGH / 2 / 10);
    return 0;
}

int32_t Open(TInventoryWindow& w) {
    if (!w.Loaded) w.Load();
    w.gui = 1;
    w.X1 = w.X2 = float(w.x + w.WIDE / 2);
    w.Y1 = w.Y2 = float(w.y + w.HIGH / 2);
    SFX("SFX_Openwin");
    return 0;
}

int32_t Close(TInventoryWindow& w) {
    w.gui = 0;
    w.PopUpLoop = 0;
    SFX("SFX_Closewin");
    return 0;
}

int32_t Draw_Window(TInventoryWindow& w, const TInventory& inv) {
    const int32_t x = w.x, y = w.y;
    plat::SetColor(255, 255, 255);
    if (Draw_Pop_Up_Outline(w, WINDOW_OUTLINE_FRAMES)) return 0;
    plat::DrawImage(w.GFX, float(x - INVENTORY_FRAME), float(y - INVENTORY_FRAME));
    GUI_SHADE(x - INVENTORY_FRAME, y - INVENTORY_FRAME, w.WIDE, w.HIGH);

    plat::SetImageFont(SmallFont);
    const std::string gold = std::to_string(inv.Gold);
    plat::DrawText(gold, float(x + GOLD_CENTRE_X - plat::TextWidth(gold) / 2), float(y + GOLD_TOP_Y));

    const int32_t grid_w = INVENTORY_COLUMNS * ITEM_CELL, grid_h = INVENTORY_ROWS * ITEM_CELL;
    plat::SetColor(INVENTORY_GRID_GREY, INVENTORY_GRID_GREY, INVENTORY_GRID_GREY);
    for (int32_t c = 1; c < INVENTORY_COLUMNS; ++c)
        plat::DrawLine(float(x + ITEM_CELL * c), float(y), float(x + ITEM_CELL * c), float(y + grid_h - 1));
    for (int32_t r = 1; r <= INVENTORY_ROWS; ++r)
        plat::DrawLine(float(x), float(y + ITEM_CELL * r), float(x + grid_w - 1), float(y + ITEM_CELL * r));

    plat::SetColor(255, 255, 255);
    for (int32_t r = 0; r < INVENTORY_ROWS; ++r) {
        for (int32_t c = 0; c < INVENTORY_COLUMNS; ++c) {
            const auto& item = inv.Item[size_t(r * INVENTORY_COLUMNS + c + 1)];
            if (item && !item->Description.empty())
                DrawIcon(item, x + ITEM_CELL * c + ITEM_CELL / 2, y + ITEM_CELL * r + ITEM_CELL / 2);
        }
    }
    return 0;
}

int32_t DrawIcon(const std::shared_ptr<TItem>& item, int32_t x, int32_t y) {
    if (!item) return 0;
    TItem& it = *item;
    const float fx = float(x), fy = float(y);
    const int32_t tier = Bonus_Tier(it);
    Pop_Step(it, x, y);

    const int32_t category = it.Item_Category;
    const bool framed = Is_Weapon_Icon(category) || Is_Armour_Icon(category);
    if (Is_Weapon_Icon(category)) Draw_Strip_Cell(weapon_icon_blank, 0, fx, fy);
    if (Is_Armour_Icon(category)) Draw_Strip_Cell(armor_icon_blank, 0, fx, fy);
    Set_Material_Tint(it.Description);
    Draw_Item_Icon(category, it.Icon, fx, fy);
    plat::SetColor(255, 255, 255);
    if (framed) Draw_Strip_Cell(icon_frame, 0, fx, fy);

    if (it.Combinable != 0) {
        Draw_Strip_Cell(combcorn, 0, float(x + ICON_STACK_MARK_DX), float(y + ICON_STACK_MARK_DY));
        if (it.Quantity > 1) Draw_Quantity(it.Quantity, x, y);
    }
    if (Description_Has(it, "Fireproof") || Description_Has(it, "Dragon"))
        Draw_Strip_Cell(fireproof_flame, 0, float(x + ICON_FLAME_DX), float(y + ICON_FLAME_DY));
    if (tier > 0) Draw_Magic_Glow(tier, fx, fy);
    plat::SetScale(1, 1);
    return 0;
}
