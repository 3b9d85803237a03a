#include "game/main_loop.h"

#include <memory>

#include "core/system.h"
#include "creatures/creature_turn.h"
#include "frontend/title.h"
#include "game/death_sequence.h"
#include "game/frame_close.h"
#include "game/held_item.h"
#include "game/player_input.h"
#include "game/window_input.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/swirl_sparks.h"
#include "resources/qx_consts.h"
#include "turn/animation.h"
#include "ui/pointer.h"

namespace {

// Sys.STAGE: the player acts, the creatures act.
constexpr int32_t kPlayerStage = 1;
constexpr int32_t kCreatureStage = 2;

int32_t Poll_Pointer() {
    if (!Pointer) TPointer::Create();
    return Pointer->UpdatePointer();
}

// The animation pass, handed the pointer's left button as the pointer holds it (turn/animation.h).
int32_t Animate() {
    const std::shared_ptr<TPointer> pointer = Pointer;  // held while the pass reads its button
    return Animation_Controller(pointer ? pointer->M1 : BUTTON_UP);
}

int32_t Present_Drawn_Frame() {
    return Sys.Xflip();
}

constexpr TMainLoopCalls kGameCalls = {
    Death_Sequence,
    Read_Quick_Spell_Keys,
    Entity_Turn,
    Animate,
    Poll_Pointer,
    Pack_Slot_Under_Pointer,
    Options_And_Window_Input,
    Held_Item_Branch,
    World_Click_Rest,
    Slot_Click,
    Other_Pointer_Input,
    After_Player_Input,
    Close_Frame,
    Present_Drawn_Frame,
};

// A dead player ends the game; the pass goes on with the game that follows, without a second
// look at the hit points.
void Death_Check() {
    if (Player && Player->Current_HP <= 0) Main_Loop_Calls.Death_Sequence();
}

// The number keys belong to the spell book while it is open.
void Quick_Spell_Step() {
    if (!GUI_Spell) Main_Loop_Calls.Quick_Spell_Keys();
}

// The creatures' stage, only when the pass finds it: Entity_Turn hands the turn back to the
// player before the animation runs.
void Creatures_Stage() {
    if (Sys.STAGE == kCreatureStage) Main_Loop_Calls.Entity_Turn();
}

// The start of every fresh left click: the viewing glass and the walk lock end.
void Start_Left_Click() {
    if (ViewingGlassFX == 1) {
        ViewingGlassFX = 0;
        EndBlobs();
    }
    Sys.ConstWalk = 0;
}

// The branch of a world click holding `held`. The click position is noted for every item that
// is not a powder keg.
void Choose_Held_Branch(const TItem& held, TInputGate& gate) {
    if (held.Item_Category == IC_POWDERKEG) {
        gate.Exit = TInputExit::PowderKeg;
        return;
    }
    gate.ClickX = Pointer->X;
    gate.ClickY = Pointer->Y;
    if (held.Item_Category == IC_POTION && held.Description != NAME_EMPTY_FLASK)
        gate.Exit = TInputExit::PourPotion;
    else
        gate.Exit = TInputExit::DiscardHeld;
}

// The chain of the pointer input from the gate's exit on: each continuation goes on to the next.
void Run_Input_Chain(const TInputGate& gate, int32_t inv_slot) {
    TInputExit at = gate.Exit;
    if (at == TInputExit::PowderKeg || at == TInputExit::PourPotion || at == TInputExit::DiscardHeld) {
        Main_Loop_Calls.Held_Item_Branch(at, gate.ClickX, gate.ClickY);
        at = TInputExit::WorldClickRest;
    }
    if (at == TInputExit::WorldClickRest) {
        Main_Loop_Calls.World_Click_Rest();
        at = TInputExit::SlotClick;
    }
    if (at == TInputExit::SlotClick) {
        Main_Loop_Calls.Slot_Click(inv_slot);
        at = TInputExit::OtherPointerInput;
    }
    if (at == TInputExit::OtherPointerInput) Main_Loop_Calls.Other_Pointer_Input(inv_slot);
    Main_Loop_Calls.After_Player_Input(inv_slot, gate.Incapacitated);
}

}  // namespace

TMainLoopCalls Main_Loop_Calls = kGameCalls;

void Reset_Main_Loop_Calls() {
    Main_Loop_Calls = kGameCalls;
}

int32_t Player_Incapacitated() {
    if (!Player) return 0;
    return Player->Effect[EFFECT_PARALYZED] != 0 || Player->Effect[EFFECT_STUNNED] != 0 ? 1 : 0;
}

TInputGate Player_Input_Gate() {
    TInputGate gate;
    gate.Incapacitated = Player_Incapacitated();
    if (Sys.STAGE != kPlayerStage || gate.Incapacitated == 1 || !Player || !Pointer) return gate;
    gate.Exit = TInputExit::OtherPointerInput;
    if (Pointer->M1 != BUTTON_PRESSED) return gate;
    Start_Left_Click();
    if (Player->Action != ACTION_IDLE) return gate;
    if (Pointer->Focus != FOCUS_WORLD) {
        gate.Exit = TInputExit::SlotClick;
        return gate;
    }
    gate.Exit = TInputExit::WorldClickRest;
    if (Held_Item) Choose_Held_Branch(*Held_Item, gate);
    return gate;
}

int32_t Game_Running() {
    return Player && PInv && Sys.STAGE != 0 ? 1 : 0;
}

int32_t Main_Loop_Pass() {
    if (!Game_Running()) return 0;
    Death_Check();
    // A death sequence returns with the next game running; the rest of the pass is that game's.
    if (!Game_Running()) return 0;
    Quick_Spell_Step();
    Creatures_Stage();
    Main_Loop_Calls.Animation_Controller();
    Main_Loop_Calls.Update_Pointer();
    const int32_t inv_slot = Main_Loop_Calls.Pack_Slot_Under_Pointer();
    Main_Loop_Calls.Options_And_Window_Input();
    Run_Input_Chain(Player_Input_Gate(), inv_slot);
    Main_Loop_Calls.Close_Frame(inv_slot);
    Main_Loop_Calls.Xflip();
    return 1;
}

void MainLoop() {
    for (;;) {
        if (!Game_Running()) Main_Menu();
        Main_Loop_Pass();
    }
}
