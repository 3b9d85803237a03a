// The in-play frame, glue over the game screen's world view (render/) and the layers above it (the
// pointer, the inventory, the container window, the zone's pictures).
#include "game/game_screen.h"

#include "core/system.h"
#include "game/interface_layer.h"
#include "game/stats_window_open.h"
#include "game/zone_loading.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "render/player_figure.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"

namespace {

// The pointer's focus code over the world view.
constexpr int32_t POINTER_FOCUS_WORLD = 1;

TFrameInputs Gather_Frame_Inputs() {
    TFrameInputs in;
    in.pointer_x = Pointer->X;
    in.pointer_y = Pointer->Y;
    in.pointer_tile = Pointer->Tile;
    in.pointer_focus = Pointer->Focus;
    in.inventory_open = GUI_Inventory.gui;
    in.side_window_open = GUI_Stats != nullptr || GUI_Paperdoll != nullptr;
    in.grid_key_held = Sys.CntlKey == plat::KEY_TAB;
    const auto& cloak = PInv->Item[CLOAK_SLOT];
    in.cloak_worn = cloak && !cloak->Description.empty();
    const auto& weapon = PInv->Item[SLOT_WEAPON];
    in.weapon_value = weapon ? weapon->Bonus[0] : 0;
    in.backdrop = Parallax_Image;
    in.special = SpGFX;
    in.cloud_map = Cloud_Map;
    in.fog_map = Fog_Map;
    return in;
}

// With the container window open, or the pointer away from the world view, nothing stays under
// the pointer; a creature under it wins over a map object.
void Clear_Hover() {
    if (GUI_Container) {
        HL_Tile = 0;
        HL_Entity.reset();
    }
    if (Pointer->Focus != POINTER_FOCUS_WORLD) {
        HL_Tile = 0;
        HL_Entity.reset();
    }
    if (HL_Entity) HL_Tile = 0;
}

// The open windows over the interface, each later one over the earlier: the trade screen, the
// inventory, the equipment, the statistics, the container, the spell book and the mixer.
void Draw_Item_Windows() {
    if (CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE) != 0) Draw_Trade_Screen();
    if (GUI_Inventory.gui != 0) Draw_Window(GUI_Inventory, *PInv);
    if (GUI_Paperdoll) GUI_Paperdoll->Draw_Window();
    Draw_Stats_Window();
    if (GUI_Container) {
        // Held for the drawing: a tooltip's message box may close the window.
        const std::shared_ptr<TContainer> window = GUI_Container;
        window->Draw_Container();
    }
    if (GUI_Spell) GUI_Spell->Draw_Window();
    if (GUI_Mixer) GUI_Mixer->Draw_Window();
}

}  // namespace

int32_t Draw_Whole_Game_Screen() {
    if (!Player || !PInv || !Pointer || !plat::GraphicsOpen()) return 0;
    Draw_World_View(Gather_Frame_Inputs());
    Draw_Interface_Bar();
    Draw_Belt_And_Vitals();
    Draw_Status_And_Log();
    Draw_Item_Windows();
    Clear_Hover();
    return 0;
}
