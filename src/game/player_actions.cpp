// The player's blows and casts as the pointer starts them: the pointer's part around the rules.
#include "game/player_actions.h"

#include <memory>
#include <string>

#include "core/sound_requests.h"
#include "creatures/attack_start.h"
#include "creatures/spell_casting.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

// The belt's cells on screen: the first cell's centre, the step between cells, five to a row.
constexpr int32_t BELT_CENTRE_X = 741;
// Belt slots count from SLOT_FIRST_BELT, five to a row on two rows. A slot's index gives its
// column through %, and its row by whether the index is below five.
constexpr int32_t BELT_CENTRE_STEP = 61;
constexpr int32_t BELT_ROW_Y[2] = {661, 723};
constexpr int32_t BELT_PER_ROW = 5;

// Collects what Cast_Spell aims at: whether the pointer is over the world, the highlighted tile
// and creature, and the centre of the item cell under the pointer. That centre stays (0, 0) away
// from the inventory and the belt.
TSpellAim Aim_Of_Pointer() {
    TSpellAim aim;
    aim.on_world = Pointer->Focus == FOCUS_WORLD;
    aim.tile = HL_Tile;
    aim.creature = HL_Entity;
    const TScreenPoint centre = Lore_Item_Centre(Pointer->Focus, Pointer->X, Pointer->Y);
    aim.item_x = centre.x;
    aim.item_y = centre.y;
    return aim;
}

void Explain_Hold_Limit(int32_t limit) {
    Play_Notice();
    MSGBox(
        "Due to the somatic requirements of casting a spell and your current ^Strength, you are "
        "able to only hold ^" +
            std::to_string(limit) +
            " ^pounds while casting. Remove items from your &Weapon, &Shield, or &Gauntlets "
            "slots before casting again. ||Note: this limitation is imposed only when hostile "
            "creatures are near.",
        "Ok", "XXX");
}

}  // namespace

TScreenPoint Lore_Item_Centre(int32_t focus, int32_t pointer_x, int32_t pointer_y) {
    TScreenPoint centre;
    if (focus == FOCUS_INVENTORY && PInv) {
        // Integer division snaps the pointer's offset inside the window to a whole cell, then half
        // a cell moves it to that cell's centre. For example, with the window at x 100 and
        // 40-pixel cells, pointer x 185 gives 100 + 80 + 20 = 200.
        centre.x = GUI_Inventory.x + ITEM_CELL * ((pointer_x - GUI_Inventory.x) / ITEM_CELL) + ITEM_CELL / 2;
        centre.y = GUI_Inventory.y + ITEM_CELL * ((pointer_y - GUI_Inventory.y) / ITEM_CELL) + ITEM_CELL / 2;
    } else if (focus >= SLOT_FIRST_BELT && focus <= SLOT_LAST_BELT) {
        const int32_t i = focus - SLOT_FIRST_BELT;
        // Belt index 7 is the third box of the second row: x = 741 + 61 * 2 = 863, y = 723.
        centre.x = BELT_CENTRE_X + BELT_CENTRE_STEP * (i % BELT_PER_ROW);
        centre.y = BELT_ROW_Y[i < BELT_PER_ROW ? 0 : 1];
    }
    return centre;
}

void Player_Attack(const std::shared_ptr<TEntity>& target) {
    // The third argument tells Attack_INIT whether the inventory window is open. Only a return of
    // 1 clears the buttons.
    if (Attack_INIT(*Player, target, PInv && GUI_Inventory.gui != 0) == 1) Pointer->ClearMouse();
}

void Player_Bash_Highlighted() {
    if (GUI_Container) {
        // The local copy holds its own reference, so the window object lives through Close even if
        // GUI_Container is reset meanwhile.
        const std::shared_ptr<TContainer> window = GUI_Container;
        window->Close();
    }
    const int32_t aimed = Bash_INIT(*Player, HL_Tile, Pointer->Tile);
    // A zero from Bash_INIT leaves the highlight as it was.
    if (aimed != 0) HL_Tile = aimed;
}

void Player_Cast(const std::string& name, int32_t level, int32_t slot) {
    if (Pointer->Focus == FOCUS_SPELL_BOOK) return;
    const TCastOutcome outcome = Cast_Spell(*Player, name, level, slot, Aim_Of_Pointer());
    if (outcome.drop_highlight) {
        HL_Entity = nullptr;
        HL_Tile = 0;
    }
    if (outcome.too_heavy) Explain_Hold_Limit(outcome.hold_limit);
    if (outcome.end == TCastEnd::NEEDS_SHIFT || outcome.end == TCastEnd::REFUSED) Pointer->ClearMouse();
    if (outcome.end == TCastEnd::REFUSED) FlushAll();
}
