#include "game/obj_action.h"

#include "core/message_log.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "ui/pointer.h"
#include "world/line_of_sight.h"

int32_t Obj_Action() {
    if (Pointer) Pointer->ClearMouse();
    if (!Player) return 0;
    if (LineOfSight(Player->Tile, HL_Tile, 0) == 1) {
        Add_Message("Object is obscured.", 1);
        return 0;
    }
    Player->Face(HL_Tile);
    // The uses of the objects by their kind come with the objects.
    return 0;
}
