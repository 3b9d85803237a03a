// The main loop: one pass per frame for as long as a game runs.
//
// A pass runs, in this order: the death check, the quick-spell keys (while the spell book is
// closed), the creatures' stage (only when the pass finds Sys.STAGE at 2), the action animation,
// the pointer poll, the pack slot under the pointer (InvSlot), the options menu and the open
// windows' input, the player-input gate with the left click and its chain (rest of the world
// click, slot click, other pointer input), the steps after the player input, the frame close and
// the present. The creatures' stage hands the turn back within the pass that finds it; a stage
// that turns to 2 later in a pass waits for the next pass.
//
// Several steps present frames of their own (message boxes, the death sequence, windows with
// their own loops) and may replace the game meanwhile: the pass never keeps the player, the
// inventory or a zone list across a call, it reads the globals anew at every test.
#pragma once

#include <cstdint>

// Where the player-input gate sends the pass. The continuations lie in the pass in this order:
// rest of the world click, slot click, other pointer input, after the player input; each goes on
// to the next, so every exit joins the chain at a later point. The three held-item branches go
// on to the rest of the world click.
enum class TInputExit {
    AfterPlayerInput,   // the player's stage is over or the player is paralysed or stunned
    OtherPointerInput,  // no fresh left click, or the player is busy
    SlotClick,          // a fresh left click of an idle player off the world view
    WorldClickRest,     // a world click with nothing held
    PowderKeg,          // a world click holding a powder keg
    PourPotion,         // a world click holding a potion that is not exactly "Empty Flask"
    DiscardHeld,        // a world click holding any other item
};

// What the gate decided for one pass.
struct TInputGate {
    int32_t Incapacitated = 0;  // 1 while the player is paralysed or stunned
    TInputExit Exit = TInputExit::AfterPlayerInput;
    // The pointer where a world click holding an item other than a powder keg was taken, before
    // any question box; 0, 0 otherwise.
    int32_t ClickX = 0;
    int32_t ClickY = 0;
};

// 1 while the player's paralysis or stun entry is not 0 (any value, negative too), else 0.
int32_t Player_Incapacitated();

// The gate of the player's pointer input and the start of a left click. Works out
// Incapacitated; lets the pointer input run only in the player's stage and while the player is
// not incapacitated; a fresh left click (Pointer.M1 1) then ends the viewing glass and the walk
// lock, whatever the player is doing, and an idle player's click on the world view becomes a
// world click, whose held item picks its branch. Changes nothing else.
TInputGate Player_Input_Gate();

// The calls a pass makes, in pass order. Each starts as the game's own routine; tests and the
// pass benchmark may replace single entries to watch or skip them. Reset_Main_Loop_Calls puts
// the game's routines back.
struct TMainLoopCalls {
    int32_t (*Death_Sequence)();
    void (*Quick_Spell_Keys)();
    int32_t (*Entity_Turn)();
    int32_t (*Animation_Controller)();
    int32_t (*Update_Pointer)();
    int32_t (*Pack_Slot_Under_Pointer)();
    int32_t (*Options_And_Window_Input)();
    int32_t (*Held_Item_Branch)(TInputExit branch, int32_t click_x, int32_t click_y);
    void (*World_Click_Rest)();
    void (*Slot_Click)(int32_t inv_slot);
    void (*Other_Pointer_Input)(int32_t inv_slot);
    void (*After_Player_Input)(int32_t inv_slot, int32_t incapacitated);
    void (*Close_Frame)(int32_t inv_slot);
    int32_t (*Xflip)();
};
extern TMainLoopCalls Main_Loop_Calls;
// The game's own routines in every entry of Main_Loop_Calls.
void Reset_Main_Loop_Calls();

// 1 while a game runs: a player, an inventory and a turn stage.
int32_t Game_Running();

// One pass of the main loop. Runs nothing and returns 0 when no game runs; otherwise runs the
// whole pass and returns 1.
int32_t Main_Loop_Pass();

// Never returns: the program ends through a quit request answered by the frame present. A pass
// that finds no game running first has the front end start one.
[[noreturn]] void MainLoop();
