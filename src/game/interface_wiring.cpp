#include "game/interface_wiring.h"

#include "frontend/char_editor.h"
#include "items/container.h"
#include "items/inventory.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "ui/message_box.h"
#include "ui/message_panel.h"
#include "ui/pointer.h"

namespace {

// The slot of a container window that means no slot.
constexpr int32_t CONTAINER_NO_SLOT = 99;
// The inventory window's grid is tested inside an inset: 5 pixels on the left, top and bottom
// and 14 on the right.
constexpr int32_t INVENTORY_INSET = 5;
constexpr int32_t INVENTORY_INSET_RIGHT = 14;

// The open windows, in the order that makes the later one win where they overlap (inventory,
// then the container). The equipment, statistics, spell book and mixer windows join here as
// they are built, in that order between the two: equipment, statistics, container, spell book,
// mixer.
void Window_Focus(TPointer& p) {
    const int32_t x = p.X, y = p.Y;
    if (PInv && PInv->gui != 0 && PInv->x + INVENTORY_INSET < x && x < PInv->x + PInv->WIDE - INVENTORY_INSET_RIGHT &&
        PInv->y + INVENTORY_INSET < y && y < PInv->y + PInv->HIGH - INVENTORY_INSET)
        p.Focus = FOCUS_INVENTORY;
    if (GUI_Container) {
        const TContainer& c = *GUI_Container;
        if (c.x < x && x < c.x + c.WIDE && c.y < y && y < c.y + c.HIGH) p.Focus = FOCUS_CONTAINER;
        // No map object is highlighted while a container is open, wherever the pointer is.
        HL_Tile = 0;
    }
}

bool Item_Held() {
    return Held_Item != nullptr;
}

void No_Container_Tooltip() {
    if (GUI_Container) GUI_Container->Item_Pointer = CONTAINER_NO_SLOT;
}

bool Draw_Editor_Background() {
    if (!CharEd) return false;
    plat::Cls();
    CharEd->Draw();
    return true;
}

}  // namespace

void Connect_Interface() {
    Connect_Message_Panel();
    Set_Pointer_Window_Focus(&Window_Focus);
    TMSGBoxHooks hooks;
    hooks.item_held = &Item_Held;
    hooks.each_frame = &No_Container_Tooltip;
    hooks.editor_background = &Draw_Editor_Background;
    Set_MSGBox_Hooks(hooks);
}
