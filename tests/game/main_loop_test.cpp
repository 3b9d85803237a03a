// One pass of the main loop: the order of its calls, the creatures' stage, the death check and
// the player-input gate with the start of a left click. The pass's calls are watched through
// Main_Loop_Calls; the creatures' stage is the game's own.
#include "game/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "creatures/creature_turn.h"
#include "game/game_reset.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/swirl_sparks.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "ui/pointer.h"
#include "world/effects.h"

namespace {

// What the watched calls saw, in call order: the call's name, the stage when it ran and the
// player it found.
struct TSeen {
    std::string Call;
    int32_t Stage = 0;
    // The player is kept as a raw address taken when the call ran. Replacing the global Player
    // later gives a different address, and the death test compares these addresses.
    TEntity* Player = nullptr;
};
std::vector<TSeen> g_seen;
// Set by a watched call to act like the game's routine it stands for.
int32_t g_stage_after_animation = 0;
// Holds the branch number, x and y from the held-item call, joined by spaces. Each call overwrites
// it, so only the last one is kept.
std::string g_held_branch;

// Takes Sys.STAGE and the player at the moment of the call. Later changes inside the same watcher
// do not show in the record.
void See(const char* call) {
    g_seen.push_back({call, Sys.STAGE, Player.get()});
}

std::vector<std::string> Calls() {
    std::vector<std::string> names;
    for (const TSeen& s : g_seen) names.push_back(s.Call);
    return names;
}

// Puts a fresh player with 10 HP and an idle action in place before returning. This lets the rest
// of the same pass run on a living hero, and the death test checks that every later record holds
// this new address.
int32_t Seen_Death() {
    See("Death_Sequence");
    // The next game: a new player in good health.
    Player = std::make_shared<TEntity>();
    Player->Current_HP = 10;
    Player->Action = ACTION_IDLE;
    return 0;
}
void Seen_Quick_Spell_Keys() {
    See("Quick_Spell_Keys");
}
// The call is recorded before the game's own creature turn runs. The record therefore shows the
// stage going in, which the test expects to be 2.
int32_t Seen_Entity_Turn() {
    See("Entity_Turn");
    return Entity_Turn();
}
int32_t Seen_Animation() {
    See("Animation_Controller");
    // Zero leaves the stage alone. Any other value overwrites it after the record is taken, so the
    // record still shows the stage from before the animation.
    if (g_stage_after_animation != 0) Sys.STAGE = g_stage_after_animation;
    return 0;
}
int32_t Seen_Pointer() {
    See("UpdatePointer");
    return 0;
}
int32_t Seen_Pack_Slot() {
    See("Pack_Slot_Under_Pointer");
    return 0;
}
int32_t Seen_Windows() {
    See("Options_And_Window_Input");
    return 0;
}
int32_t Seen_Held(TInputExit branch, int32_t x, int32_t y) {
    See("Held_Item_Branch");
    g_held_branch = std::to_string(int(branch)) + " " + std::to_string(x) + " " + std::to_string(y);
    return 0;
}
void Seen_World_Click() {
    See("World_Click_Rest");
}
void Seen_Slot_Click(int32_t) {
    See("Slot_Click");
}
void Seen_Other_Input(int32_t) {
    See("Other_Pointer_Input");
}
void Seen_After_Input(int32_t, int32_t) {
    See("After_Player_Input");
}
void Seen_Close(int32_t) {
    See("Close_Frame");
}
int32_t Seen_Xflip() {
    See("Xflip");
    return 0;
}

// SetUp clears the records and installs every watcher before it builds the player, inventory and
// pointer. Stage 1 is the player's stage; stage 2 is the creatures' stage in these tests.
class MainLoopPass : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        g_seen.clear();
        g_stage_after_animation = 0;
        g_held_branch.clear();
        Main_Loop_Calls = {Seen_Death,       Seen_Quick_Spell_Keys, Seen_Entity_Turn, Seen_Animation,   Seen_Pointer,
                           Seen_Pack_Slot,   Seen_Windows,          Seen_Held,        Seen_World_Click, Seen_Slot_Click,
                           Seen_Other_Input, Seen_After_Input,      Seen_Close,       Seen_Xflip};
        Player = std::make_shared<TEntity>();
        // 20 HP keeps the death check quiet. The death tests lower it to 0 or below.
        Player->Current_HP = 20;
        Player->Action = ACTION_IDLE;
        PInv = std::make_shared<TInventory>();
        PInv->Init();
        Pointer = std::make_shared<TPointer>();
        Sys.STAGE = 1;
    }
    void TearDown() override { Reset_Game_State(); }
};

// These are the calls of a quiet pass: stage 1, a living player and no click started. The gate
// leaves at its OtherPointerInput exit, so Other_Pointer_Input and After_Player_Input end the
// input part. No Entity_Turn, Death_Sequence or click calls appear.
const std::vector<std::string> kIdlePass = {"Quick_Spell_Keys",
                                            "Animation_Controller",
                                            "UpdatePointer",
                                            "Pack_Slot_Under_Pointer",
                                            "Options_And_Window_Input",
                                            "Other_Pointer_Input",
                                            "After_Player_Input",
                                            "Close_Frame",
                                            "Xflip"};

TEST_F(MainLoopPass, TheCreaturesStageRunsOnceAndHandsTheTurnBackBeforeTheAnimation) {
    Sys.STAGE = 2;
    Sys.TGTurns = 40;
    // Main_Loop_Pass returns 1 for a pass that ran and 0 for one that was refused. ASSERT stops
    // the test here, because the indexes into g_seen below need a full pass.
    ASSERT_EQ(Main_Loop_Pass(), 1);

    std::vector<std::string> expected = kIdlePass;
    // Gives Quick_Spell_Keys, Entity_Turn, Animation_Controller and then the rest. The creatures'
    // turn runs once, second in the pass.
    expected.insert(expected.begin() + 1, "Entity_Turn");
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(g_seen[1].Stage, 2);
    EXPECT_EQ(g_seen[2].Call, "Animation_Controller");
    EXPECT_EQ(g_seen[2].Stage, 1);
    // 40 goes to 41: one creatures' turn adds one to TGTurns.
    EXPECT_EQ(Sys.TGTurns, 41);  // one turn of upkeep
    EXPECT_EQ(Sys.STAGE, 1);
}

TEST_F(MainLoopPass, AStageThatEndsInThePassWaitsForTheNextPass) {
    // The player's action ends in the animation and spends the last round: stage 2.
    g_stage_after_animation = 2;
    // The stage only becomes 2 after the animation, which comes after the creatures' step. The
    // creatures do not run in this pass. The gate then sees stage 2 and leaves at
    // AfterPlayerInput.
    Main_Loop_Pass();
    // No creatures' stage in this pass, and the gate shuts the pointer input.
    std::vector<std::string> expected = kIdlePass;
    expected.erase(std::find(expected.begin(), expected.end(), "Other_Pointer_Input"));
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(Sys.STAGE, 2);
    g_seen.clear();
    // Set back to zero so the second animation does not force stage 2 again after the creatures
    // have handed the turn back.
    g_stage_after_animation = 0;
    Main_Loop_Pass();
    EXPECT_EQ(Calls()[1], "Entity_Turn");
    EXPECT_EQ(Sys.STAGE, 1);
}

TEST_F(MainLoopPass, DeathAtZeroOrBelowStartsTheNextGameAndThePassGoesOn) {
    // Both 0 and -7 count as death. The second round runs on the 10 HP player made by the first
    // round's death call.
    for (int32_t hp : {0, -7}) {
        SCOPED_TRACE(hp);
        g_seen.clear();
        Player->Current_HP = hp;
        TEntity* dead = Player.get();
        Main_Loop_Pass();
        std::vector<std::string> expected = kIdlePass;
        expected.insert(expected.begin(), "Death_Sequence");
        EXPECT_EQ(Calls(), expected);
        // Every step after the death works on the next game's player.
        for (size_t i = 1; i < g_seen.size(); ++i) {
            EXPECT_NE(g_seen[i].Player, dead) << g_seen[i].Call;
            EXPECT_EQ(g_seen[i].Player, Player.get()) << g_seen[i].Call;
        }
    }
}

TEST_F(MainLoopPass, OneHitPointIsNoDeath) {
    // 1 HP is the lowest value that passes the death check. The pass matches a quiet one exactly.
    Player->Current_HP = 1;
    Main_Loop_Pass();
    EXPECT_EQ(Calls(), kIdlePass);
}

// Three guards are checked in turn: no player, no inventory, then stage 0. Each one returns 0
// before any watched call runs, so g_seen stays empty across all three.
TEST_F(MainLoopPass, NoPassRunsWithoutAGame) {
    Player.reset();
    EXPECT_EQ(Main_Loop_Pass(), 0);
    Player = std::make_shared<TEntity>();
    PInv.reset();
    EXPECT_EQ(Main_Loop_Pass(), 0);
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    Sys.STAGE = 0;
    EXPECT_EQ(Main_Loop_Pass(), 0);
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(MainLoopPass, TheOpenSpellBookKeepsTheNumberKeys) {
    GUI_Spell = std::make_shared<TSpell_Selector>();
    Main_Loop_Pass();
    // An open spell selector drops only Quick_Spell_Keys, the first call of the quiet pass. Every
    // other call keeps its place.
    std::vector<std::string> expected(kIdlePass.begin() + 1, kIdlePass.end());
    EXPECT_EQ(Calls(), expected);
}

// The exits of the player-input gate.
enum class THeld { None, Keg, Potion, EmptyFlask, EmptyFlaskLower, Sword };

// The keg and the sword are both described "Empty Flask". This makes the category, not the name,
// choose their exits. EmptyFlaskLower differs from EmptyFlask only in letter case, which sends it
// to PourPotion instead of DiscardHeld.
std::shared_ptr<TItem> Make_Held(THeld held) {
    if (held == THeld::None) return nullptr;
    auto item = std::make_shared<TItem>();
    item->Quantity = 1;
    switch (held) {
    case THeld::Keg:
        item->Item_Category = IC_POWDERKEG;
        item->Description = "Empty Flask";
        break;
    case THeld::Potion:
        item->Item_Category = IC_POTION;
        item->Description = "Healing Elixir I";
        break;
    case THeld::EmptyFlask:
        item->Item_Category = IC_POTION;
        item->Description = "Empty Flask";
        break;
    case THeld::EmptyFlaskLower:
        item->Item_Category = IC_POTION;
        item->Description = "empty flask";
        break;
    case THeld::Sword:
        item->Item_Category = IC_WEAPON;
        item->Description = "Empty Flask";
        break;
    case THeld::None: break;
    }
    return item;
}

struct TGateCase {
    const char* Name;
    int32_t Stage;
    int32_t Paralyzed;
    int32_t Stunned;
    int32_t M1;
    int32_t Action;
    int32_t Focus;
    THeld Held;
    TInputExit Exit;
    // Set when the gate cleared ConstWalk, ViewingGlassFX and the spark list. ClickNoted means the
    // gate hands back the pointer's x and y.
    bool ClickStarted;  // the viewing glass and the walk lock ended
    bool ClickNoted;
};

// Stage 2, or any nonzero paralysis or stun (even -1), ends at AfterPlayerInput. A button value of
// 0 or 2 ends at OtherPointerInput without starting a click; only 1 starts one. After a start, the
// order is: walking goes to OtherPointerInput, focus off the world to SlotClick, empty hand to
// WorldClickRest, keg to PowderKeg, potion to PourPotion, and an exact "Empty Flask" potion or any
// other item to DiscardHeld.
const TGateCase kGateCases[] = {
    {"creatures' stage", 2, 0, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::None, TInputExit::AfterPlayerInput, false, false},
    {"paralysed", 1, 3, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::Keg, TInputExit::AfterPlayerInput, false, false},
    {"stunned, held", 1, 0, 2, 2, ACTION_IDLE, FOCUS_WORLD, THeld::None, TInputExit::AfterPlayerInput, false, false},
    {"negative paralysis", 1, -1, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::None, TInputExit::AfterPlayerInput, false,
     false},
    {"button up", 1, 0, 0, 0, ACTION_IDLE, FOCUS_WORLD, THeld::Sword, TInputExit::OtherPointerInput, false, false},
    {"button held", 1, 0, 0, 2, ACTION_IDLE, FOCUS_WORLD, THeld::Sword, TInputExit::OtherPointerInput, false, false},
    {"click while busy", 1, 0, 0, 1, ACTION_WALK, FOCUS_WORLD, THeld::Potion, TInputExit::OtherPointerInput, true,
     false},
    {"click off the world", 1, 0, 0, 1, ACTION_IDLE, FOCUS_INVENTORY, THeld::Potion, TInputExit::SlotClick, true,
     false},
    {"world click", 1, 0, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::None, TInputExit::WorldClickRest, true, false},
    {"powder keg", 1, 0, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::Keg, TInputExit::PowderKeg, true, false},
    {"potion", 1, 0, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::Potion, TInputExit::PourPotion, true, true},
    {"Empty Flask", 1, 0, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::EmptyFlask, TInputExit::DiscardHeld, true, true},
    {"empty flask", 1, 0, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::EmptyFlaskLower, TInputExit::PourPotion, true, true},
    {"other item", 1, 0, 0, 1, ACTION_IDLE, FOCUS_WORLD, THeld::Sword, TInputExit::DiscardHeld, true, true},
};

TEST_F(MainLoopPass, TheGateSendsEachCaseToItsExit) {
    for (const TGateCase& c : kGateCases) {
        SCOPED_TRACE(c.Name);
        Sys.STAGE = c.Stage;
        // Clears the effects the last case left, so each case sets only its own paralysis and
        // stun.
        Player->Effect.fill(0);
        Player->Effect[EFFECT_PARALYZED] = c.Paralyzed;
        Player->Effect[EFFECT_STUNNED] = c.Stunned;
        Player->Action = c.Action;
        Pointer->M1 = c.M1;
        Pointer->Focus = c.Focus;
        Pointer->X = 321;
        Pointer->Y = 123;
        Held_Item = Make_Held(c.Held);
        Sys.ConstWalk = 1;
        ViewingGlassFX = 1;
        TSparkElement::SparkList.AddLast(std::make_shared<TSparkElement>());

        // The gate is called directly, so no watched call runs here. Only its result and the
        // globals it touches are checked.
        const TInputGate gate = Player_Input_Gate();
        EXPECT_EQ(gate.Exit, c.Exit);
        // Incapacitated follows paralysis and stun alone: 1 when either is nonzero, including -1,
        // whatever the exit.
        EXPECT_EQ(gate.Incapacitated, c.Paralyzed != 0 || c.Stunned != 0 ? 1 : 0);
        EXPECT_EQ(Sys.ConstWalk, c.ClickStarted ? 0 : 1);
        EXPECT_EQ(ViewingGlassFX, c.ClickStarted ? 0 : 1);
        EXPECT_EQ(TSparkElement::SparkList.IsEmpty(), c.ClickStarted);
        EXPECT_EQ(gate.ClickX, c.ClickNoted ? 321 : 0);
        EXPECT_EQ(gate.ClickY, c.ClickNoted ? 123 : 0);
        // The gate never changes the held item.
        EXPECT_EQ(Held_Item == nullptr, c.Held == THeld::None);
        TSparkElement::SparkList.Clear();
    }
}

// Each exit enters the input chain partway along and then runs every later step. For example,
// DiscardHeld runs the held branch, then the rest of the world click, the slot click, the other
// pointer input and the after-input step.
TEST_F(MainLoopPass, EachExitJoinsTheChainOfTheInput) {
    struct TChain {
        TInputExit Exit;
        std::vector<std::string> Calls;
    };
    const std::vector<TChain> chains = {
        {TInputExit::AfterPlayerInput, {"After_Player_Input"}},
        {TInputExit::OtherPointerInput, {"Other_Pointer_Input", "After_Player_Input"}},
        {TInputExit::SlotClick, {"Slot_Click", "Other_Pointer_Input", "After_Player_Input"}},
        {TInputExit::WorldClickRest, {"World_Click_Rest", "Slot_Click", "Other_Pointer_Input", "After_Player_Input"}},
        {TInputExit::DiscardHeld,
         {"Held_Item_Branch", "World_Click_Rest", "Slot_Click", "Other_Pointer_Input", "After_Player_Input"}},
    };
    for (const TChain& chain : chains) {
        SCOPED_TRACE(int(chain.Exit));
        g_seen.clear();
        Player->Effect.fill(0);
        Sys.STAGE = 1;
        Pointer->M1 = 1;
        Pointer->Focus = FOCUS_WORLD;
        Held_Item.reset();
        Pointer->X = 40;
        Pointer->Y = 50;
        // The base set-up (button 1, world focus, empty hand) gives WorldClickRest. Each line
        // below changes one thing to reach another exit: a stun, the button up, belt focus, or a
        // held Empty Flask.
        if (chain.Exit == TInputExit::AfterPlayerInput) Player->Effect[EFFECT_STUNNED] = 1;
        if (chain.Exit == TInputExit::OtherPointerInput) Pointer->M1 = 0;
        if (chain.Exit == TInputExit::SlotClick) Pointer->Focus = FOCUS_BELT_FIRST;
        if (chain.Exit == TInputExit::DiscardHeld) Held_Item = Make_Held(THeld::EmptyFlask);
        Main_Loop_Pass();
        auto calls = Calls();
        // The chain is the part between Options_And_Window_Input and the last two calls,
        // Close_Frame and Xflip.
        const auto first = std::find(calls.begin(), calls.end(), "Options_And_Window_Input") + 1;
        EXPECT_EQ(std::vector<std::string>(first, calls.end() - 2), chain.Calls);
    }
    // Only the DiscardHeld round calls the held-item branch. The saved string is therefore its
    // exit number with the pointer's 40 and 50.
    EXPECT_EQ(g_held_branch, std::to_string(int(TInputExit::DiscardHeld)) + " 40 50");
}

TEST_F(MainLoopPass, TheGameResetPutsTheGamesCallsBack) {
    // A program-scope reset puts the game's own calls back in place of the watchers; two of them
    // are checked.
    Reset_Game(TResetScope::Program);
    EXPECT_NE(Main_Loop_Calls.Xflip, &Seen_Xflip);
    EXPECT_NE(Main_Loop_Calls.Entity_Turn, &Seen_Entity_Turn);
}

}  // namespace
