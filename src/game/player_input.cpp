// The player's pointer input of one pass: the map click, the slot click and the held, right and
// middle buttons.
#include "game/player_input.h"

#include <array>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "game/obj_action.h"
#include "game/player_actions.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/npc_interact.h"
#include "script/use_item.h"
#include "turn/pack_slot.h"
#include "turn/slot_placing.h"
#include "turn/walk_function.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "world/line_of_sight.h"

namespace {

// The words that make the weapon slot's item a thrown flask, in the order the forced action
// tests them.
const std::array<const char*, 3> kThrownFlasks = {"Demon Oil", "Toxic Aura", "Charm Cloud"};

// The sound of an item taken onto the pointer.
const char* const kPickupSound = "2_pickup";

// The slot's item, null for a slot outside 1 to 103 or with no game.
std::shared_ptr<TItem> Player_Slot_Item(int32_t slot) {
    if (!PInv || slot < 1 || slot >= INVENTORY_SLOTS) return nullptr;
    return PInv->Item[slot];
}

// ---- The map click ------------------------------------------------------------------------

// With left Shift: the player turns to the pointer, then attacks the creature, bashes the object
// or throws the flask under it; each step runs whatever the earlier ones did.
void Forced_Action() {
    const int32_t angle = Pointer->Angle;
    if (angle >= 1 && angle <= 8) Player->Face(Player->AreaTile[angle]);
    if (HL_Entity) {
        const std::shared_ptr<TEntity> creature = HL_Entity;
        Player_Attack(creature);
        Player->Face(creature->Tile);
    }
    if (HL_Tile != 0) {
        Player_Bash_Highlighted();
        Player->Face(HL_Tile);
    }
    for (const char* word : kThrownFlasks) {
        const std::shared_ptr<TItem> weapon = Player_Slot_Item(SLOT_WEAPON);
        if (!weapon || weapon->Description.find(word) == std::string::npos) continue;
        // With nothing highlighted the bash takes the tile under the pointer and highlights it,
        // so the later words find HL_Tile set.
        if (!HL_Entity && HL_Tile == 0) Player_Bash_Highlighted();
    }
}

// Talking to a peaceful character: within speaking distance (the distance stored for the
// creature) and in sight.
void Speak_To(const std::shared_ptr<TEntity>& creature) {
    if (creature->Dist_To_Player > SPEAKING_DISTANCE) {
        Add_Message("You are too far away to speak.", 1);
        Play_Notice();
        return;
    }
    if (LineOfSight(Player->Tile, creature->Tile, 0) == 1) {
        Add_Message("You cannot speak from this position. Move closer.", 1);
        return;
    }
    NPC_INTERACT(creature);
    // Nothing typed before or during the conversation may act later in this pass.
    FlushAll();
    Sys.KeyPress = 0;
}

// Without Shift: the object under the pointer is used, then the creature under it (as the
// drawing renewed it meanwhile) is attacked or spoken to.
void Plain_Press() {
    if (HL_Tile > 0) Obj_Action();
    if (!Player || !HL_Entity) return;
    const std::shared_ptr<TEntity> creature = HL_Entity;
    if (creature->Alignment == ALIGNMENT_HOSTILE || creature->Alignment == ALIGNMENT_ANGERED) {
        Player_Attack(creature);
        return;
    }
    Speak_To(creature);
}

// ---- Taking from the slots ----------------------------------------------------------------

// After an item went onto the pointer: its sound, the player's values (the held item counts in
// the load) and, for an equipment slot, the worn overlays.
void Picked_Up(int32_t slot) {
    SFX(kPickupSound);
    if (Player) Update_Stats(*Player);
    if (Is_Equipment_Slot(slot)) Overlay_Update();
}

// `count` units of the stack in `slot` go onto the pointer as a new item; the slot keeps the
// rest, or an empty item when none is left.
void Split_Onto_Pointer(int32_t slot, const std::shared_ptr<TItem>& stack, int32_t count) {
    auto taken = std::make_shared<TItem>();
    taken->Clone(*stack);
    taken->Quantity = count;
    stack->Quantity -= count;
    Held_Item = taken;
    if (stack->Quantity <= 0) PInv->Item[slot] = std::make_shared<TItem>();
    Picked_Up(slot);
}

// The slot's own item goes onto the pointer; the slot gets an empty item.
void Take_Whole(int32_t slot, const std::shared_ptr<TItem>& item) {
    Held_Item = item;
    PInv->Item[slot] = std::make_shared<TItem>();
    Picked_Up(slot);
}

// Asks the slider how many of the stack to take and takes them. The slider runs frames of its
// own, so the game and the slot are looked at again afterwards.
void Take_Chosen_Amount(int32_t slot, const std::shared_ptr<TItem>& stack, const std::string& name) {
    const int32_t count = Range_Selector(name, stack->Quantity, 0, RANGE_PICK_UP);
    if (count <= 0 || Held_Item || Player_Slot_Item(slot) != stack || count > stack->Quantity) return;
    Split_Onto_Pointer(slot, stack, count);
}

// The left click with an empty hand: the whole item, or with left Shift a chosen part of a
// stack.
void Take_From_Slot(int32_t slot) {
    const std::shared_ptr<TItem> item = Player_Slot_Item(slot);
    if (!item || item->Item_Category == 0) return;
    if (Sys.ForceAttack == 1 && item->Quantity > 1) {
        const bool known = Player->Ability_ID(item->Rarity) == 1;
        Take_Chosen_Amount(slot, item, known ? item->Description : "unknown item");
        return;
    }
    Take_Whole(slot, item);
}

// The right click on a slot: an item with a script is used; any other has one unit lifted onto
// the pointer, a reagent opening the mixer and equipment or a wand the equipment window first.
void Right_Click_Slot(int32_t slot) {
    const std::shared_ptr<TItem> item = Player_Slot_Item(slot);
    if (!item || item->Description.empty()) return;
    if (!item->Script.empty()) {
        Use_Item(slot);
        return;
    }
    if (item->Item_Category == IC_REAGENT && !GUI_Mixer) TMixer::Create();
    if (item->Item_Category <= IC_RING && !GUI_Paperdoll) TPaperdoll::Create();
    if (item->Item_Category == IC_WAND && !GUI_Paperdoll) TPaperdoll::Create();
    if (!PInv || Player_Slot_Item(slot) != item) return;
    if (item->Quantity > 1) {
        Split_Onto_Pointer(slot, item, 1);
        return;
    }
    Take_Whole(slot, item);
}

// The middle click on a slot: a chosen part of a stack, named by its real description.
void Middle_Click_Slot(int32_t slot) {
    if (Held_Item) return;
    const std::shared_ptr<TItem> item = Player_Slot_Item(slot);
    if (!item || item->Quantity <= 1) return;
    Take_Chosen_Amount(slot, item, item->Description);
}

// ---- The other buttons --------------------------------------------------------------------

}  // namespace

int32_t Pack_Slot_Under_Pointer() {
    if (!Pointer) return 0;
    TPackPointer p;
    p.Focus = Pointer->Focus;
    p.X = Pointer->X;
    p.Y = Pointer->Y;
    if (PInv) {
        p.Grid_X = GUI_Inventory.x;
        p.Grid_Y = GUI_Inventory.y;
    }
    return Pack_Slot_At(p);
}

void Walk_Toward_Pointer() {
    Walk_Function(Pointer ? Pointer->Angle : 0);
}

namespace {

// The left button held: walking on the world view, scrolling on the log's buttons.
void Held_Left_Button() {
    if (Pointer->M1 != BUTTON_HELD) return;
    if (Pointer->Focus == FOCUS_WORLD) Walk_Toward_Pointer();
    if (Pointer->Focus == FOCUS_LOG_UP && MSG_WINDOW_HANDLE < MESSAGE_SCROLL_MAX)
        Scroll_Message_Log(MESSAGE_BUTTON_STEP);
    if (Pointer->Focus == FOCUS_LOG_DOWN && MSG_WINDOW_HANDLE > 0) Scroll_Message_Log(-MESSAGE_BUTTON_STEP);
}

// The right button of an idle player with an empty hand: the walk lock goes off, the readied
// spell is cast (anywhere on the world view; elsewhere only "Lore", at the slot), and when no
// cast began the slot under the pointer is handled.
void Right_Button(int32_t slot) {
    if (Pointer->M2 != BUTTON_PRESSED || Player->Action != ACTION_IDLE || Held_Item) return;
    Sys.ConstWalk = 0;
    const int32_t s = Sys.SelectQuickSpell;
    if (s >= 0 && s < ENTITY_QUICK_SPELL_SLOTS && !Player->Readied_Spell[s].empty()) {
        const std::string spell = Player->Readied_Spell[s];
        const int32_t level = Player->Readied_Spell_Level[s];
        if (Pointer->Focus == FOCUS_WORLD || spell == "Lore") Player_Cast(spell, level, slot);
    }
    if (Player && !Player->Casting_Spell) Right_Click_Slot(slot);
}

// The middle button: the walk lock on the world view, else the slot's split.
void Middle_Button(int32_t slot) {
    if (Pointer->M3 != BUTTON_PRESSED) return;
    if (Pointer->Focus == FOCUS_WORLD) {
        Sys.ConstWalk = Sys.ConstWalk == 0 ? 1 : 0;
        return;
    }
    Middle_Click_Slot(slot);
}

}  // namespace

void World_Click_Rest() {
    if (!Player || !Pointer) return;
    if (Sys.ForceAttack == 1)
        Forced_Action();
    else
        Plain_Press();
}

void Slot_Click(int32_t InvSlot) {
    if (InvSlot <= 0 || InvSlot >= INVENTORY_SLOTS || !PInv || !Player) return;
    if (Held_Item) {
        Place_Held_Item(InvSlot);
        return;
    }
    Take_From_Slot(InvSlot);
}

void Other_Pointer_Input(int32_t InvSlot) {
    if (!Player || !Pointer) return;
    Held_Left_Button();
    if (Player && Pointer) Right_Button(InvSlot);
    if (Player && Pointer) Middle_Button(InvSlot);
}
