// The steps of every pass after the player's pointer input: the walk lock, the owed rounds,
// keyboard walking, the window and shortcut keys, the keys that work while incapacitated, the
// function keys and the developer keys.
#include "game/player_input.h"

#include <array>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "creatures/healing.h"
#include "creatures/light.h"
#include "game/check_menu_controls.h"
#include "game/developer_keys.h"
#include "game/keyboard_shortcuts.h"
#include "game/load_game.h"
#include "game/player_camp.h"
#include "game/stats_window_open.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "magic/quick_spells.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "render/swirl_sparks.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/save_game.h"
#include "script/display_tip.h"
#include "script/parse_script.h"
#include "script/quest_journal.h"
#include "turn/slot_placing.h"
#include "turn/stage.h"
#include "turn/walk_function.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"

namespace {

// The eight walking keys in the order they are tested, each with the direction it walks.
struct TWalkKey {
    int32_t TSystem::*binding;
    int32_t angle;
};
const std::array<TWalkKey, 8> kWalkKeys = {{
    {&TSystem::Key_WalkN, FACING_N},
    {&TSystem::Key_WalkE, FACING_E},
    {&TSystem::Key_WalkS, FACING_S},
    {&TSystem::Key_WalkW, FACING_W},
    {&TSystem::Key_WalkNE, FACING_NE},
    {&TSystem::Key_WalkSE, FACING_SE},
    {&TSystem::Key_WalkSW, FACING_SW},
    {&TSystem::Key_WalkNW, FACING_NW},
}};

// The four keys that stage a left click on an interface-bar button, in the order they are
// tested: the binding and the button's focus code.
struct TBarKey {
    int32_t TSystem::*binding;
    int32_t focus;
};
const std::array<TBarKey, 4> kBarKeys = {{
    {&TSystem::Key_CombatMode, FOCUS_BAR_COMBAT_MODE},
    {&TSystem::Key_Layout1, FOCUS_BAR_LAYOUT_1},
    {&TSystem::Key_Layout2, FOCUS_BAR_LAYOUT_2},
    {&TSystem::Key_Gamestats, FOCUS_BAR_GAME_STATS},
}};

// Whether the character typed before this pass is the one bound to a command. No character
// typed (0) is no command, even for a binding left at 0.
bool Typed(int32_t binding) {
    return Sys.KeyPress != 0 && Sys.KeyPress == binding;
}

int32_t Ticks_60hz() {
    return Sys._60hz ? Sys._60hz->Ticks() : 0;
}

// One whole frame drawn and presented, inside the pass.
void Draw_And_Present_Frame() {
    Draw_Game_Screen();
    Sys.Xflip();
}

// ---- Walking --------------------------------------------------------------------------------

// Each held walking key in turn points the walk its way and tries a step; the first step that
// starts makes the player busy, so the later keys only turn the pointer's direction.
void Keyboard_Walking(int32_t incapacitated) {
    Sys.KeyWalk = 0;
    if (incapacitated == 1) return;
    for (const TWalkKey& key : kWalkKeys) {
        if (!plat::KeyDown(Sys.*key.binding)) continue;
        if (Pointer) Pointer->Angle = key.angle;
        Sys.KeyWalk = 1;
        Walk_Toward_Pointer();
    }
}

// ---- Window keys ----------------------------------------------------------------------------

// The open-all key: closes the inventory, statistics and equipment windows when any is open,
// else opens them one by one with a frame after each, so each takes its place beside the ones
// before.
void Open_All_Key() {
    if (!Typed(Sys.Key_OpenAll) || !PInv) return;
    if (GUI_Inventory.gui != 0 || GUI_Stats || GUI_Paperdoll) {
        if (GUI_Inventory.gui != 0) Close(GUI_Inventory);
        if (GUI_Stats) Close_Stats_Window();
        if (GUI_Paperdoll) TPaperdoll::Close();
        return;
    }
    if (GUI_Inventory.gui == 0) Open(GUI_Inventory);
    Draw_And_Present_Frame();
    if (!GUI_Paperdoll) TPaperdoll::Create();
    Draw_And_Present_Frame();
    if (!GUI_Stats) Create_Stats_Window();
    Draw_And_Present_Frame();
}

// Each interface-bar key clicks its button for the bar's handler, then leaves the pointer over
// nothing with the button up for the rest of the pass, so the bar's own pass runs no second
// command. The key is spent, and so is whatever was typed in a screen the button ran (the
// statistics screen, a question): the Escape that closed it must not open the options menu.
void Bar_Keys() {
    for (const TBarKey& key : kBarKeys) {
        if (!Typed(Sys.*key.binding) || !Pointer) continue;
        Pointer->Focus = key.focus;
        Pointer->M1 = BUTTON_PRESSED;
        Check_Menu_Controls();
        Sys.KeyPress = 0;
        if (!Pointer) return;
        Pointer->Focus = FOCUS_NONE;
        Pointer->M1 = BUTTON_UP;
    }
}

// The torch key: lights or puts out the torch and ends a round, refused while the shield slot
// holds something; without torches only the notice sound.
void Torch_Key() {
    if (!Typed(Sys.Key_Torch) || !PInv || !Player) return;
    if (PInv->Torches <= 0) {
        Play_Notice();
        plat::FlushKeys();
        return;
    }
    const std::shared_ptr<TItem> shield = PInv->Item[SLOT_SHIELD];
    if (shield && !shield->Description.empty()) {
        Add_Message(shield->Description == "Lantern" ? "You cannot equip a torch while holding a lantern."
                                                     : "You cannot equip a torch while holding a shield.",
                    1);
        Play_Notice();
    } else if (CheckBit(Player->Light, LIGHT_TORCH) == 1) {
        TorchOff(*Player);
    } else {
        TorchOn(*Player);
    }
    Advance_Stage();
    plat::FlushKeys();
}

// The keys shut while the player is paralysed or stunned, in their order. Each compares the
// character as it stands when it is reached: a key that presents frames leaves the character
// its last frame read.
void Window_Keys() {
    if (Typed(Sys.Key_WalkLock)) Sys.ConstWalk = Sys.ConstWalk == 0 ? 1 : 0;
    Open_All_Key();
    if (Typed(Sys.Key_Alchemy)) {
        if (GUI_Mixer)
            TMixer::Close();
        else
            TMixer::Create();
    }
    Bar_Keys();
    if (Typed(Sys.Key_Inventory) && PInv) {
        if (GUI_Inventory.gui != 0)
            Close(GUI_Inventory);
        else
            Open(GUI_Inventory);
    }
    if (Typed(Sys.Key_Stats)) {
        if (GUI_Stats)
            Close_Stats_Window();
        else
            Create_Stats_Window();
    }
    if (Typed(Sys.Key_Equip)) {
        if (GUI_Paperdoll)
            TPaperdoll::Close();
        else
            TPaperdoll::Create();
    }
    if (Typed(Sys.Key_SpellBook)) {
        if (GUI_Spell)
            TSpell_Selector::Close();
        else
            TSpell_Selector::Create();
    }
    if (Typed(Sys.Key_QuestJournal)) Quest_Journal_Active();
    if (Typed(Sys.Key_Camp)) Player_Camp();
    Torch_Key();
}

// ---- Keys that work while incapacitated -----------------------------------------------------

// The minus key held empties the selected readied-spell slot.
void Clear_Spell_Key() {
    if (!plat::KeyDown(KEY_MINUS) || !Player) return;
    const int32_t s = Sys.SelectQuickSpell;
    if (s < 0 || s >= ENTITY_QUICK_SPELL_SLOTS || Player->Readied_Spell[s].empty()) return;
    Player->Readied_Spell[s].clear();
    Player->Readied_Spell_Level[s] = 0;
    Add_Message("Cleared the current readied spell.", 4);
}

// The pass-turn key, spaced by the 60 Hz ticks: the walk lock goes off and, with the player idle
// in the player's stage, a round passes standing still.
void Pass_Turn_Key() {
    if (!Typed(Sys.Key_PassTurn) || !Player) return;
    const int32_t now = Ticks_60hz();
    if (now <= Sys.TurnDelay + PASS_TURN_SPACING) return;
    Sys.TurnDelay = now;
    Sys.ConstWalk = 0;
    if (Sys.STAGE == 1 && Player->Action == ACTION_IDLE) {
        Player->ActionLastTurn = ACTION_IDLE;
        AreaCheck(*Player);
        Advance_Stage();
        if (Player && Player->Effect[EFFECT_PARALYZED] == 0 && Player->Effect[EFFECT_STUNNED] == 0)
            Add_Message("You decide to stand passively for a moment...", 5);
    }
    if (Player) Check_HideInShadow(*Player);
    plat::FlushKeys();
}

// Escape closes everything that is open (the swirl, the walk lock, the six windows, a standing
// request for the options menu); with nothing open it requests the options menu.
void Escape_Key() {
    if (Sys.KeyPress != plat::KEY_ESCAPE) return;
    bool closed = false;
    if (ViewingGlassFX == 1) {
        ViewingGlassFX = 0;
        EndBlobs();
        closed = true;
    }
    if (Sys.ConstWalk == 1) {
        Sys.ConstWalk = 0;
        closed = true;
    }
    if (PInv && GUI_Inventory.gui != 0) {
        Close(GUI_Inventory);
        closed = true;
    }
    if (GUI_Paperdoll) {
        TPaperdoll::Close();
        closed = true;
    }
    if (GUI_Stats) {
        Close_Stats_Window();
        closed = true;
    }
    if (GUI_Spell) {
        TSpell_Selector::Close();
        closed = true;
    }
    if (GUI_Mixer) {
        TMixer::Close();
        closed = true;
    }
    if (auto container = GUI_Container) {
        container->Close();
        closed = true;
    }
    if (CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) == 1) {
        ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
        closed = true;
    }
    if (!closed) SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    plat::FlushKeys();
}

// Backspace with Page Down switches developer mode; no function key acts in the same pass.
void Developer_Switch() {
    if (!plat::KeyDown(plat::KEY_BACKSPACE) || !plat::KeyDown(plat::KEY_PAGE_DOWN)) return;
    Sys.CntlKey = 0;
    plat::FlushKeys();
    Sys.DevMode = Sys.DevMode == 0 ? 1 : 0;
}

// With left Shift and left Alt held: Delete refills the mana, Insert the hit points, Home and
// Page Up grant an attribute or a skill point for the next level-up. Each flushes the keys, so
// one press of the combination acts once.
void Restore_And_Bonus_Keys() {
    if (!plat::KeyDown(plat::KEY_LEFT_SHIFT) || !plat::KeyDown(KEY_LEFT_ALT)) return;
    if (plat::KeyDown(plat::KEY_DELETE) && Player) {
        Player->Current_MP = Player->MAX_MP;
        SFX("2_pos1");
        Add_Message("Mana Restored.", 3);
        plat::FlushKeys();
    }
    if (plat::KeyDown(KEY_INSERT) && Player) {
        Player->Current_HP = Player->MAX_HP;
        SFX("2_pos1");
        Add_Message("Hit Points Restored.", 3);
        plat::FlushKeys();
        AdjHeartBeat(*Player);
    }
    if (plat::KeyDown(KEY_HOME)) {
        Parse_Script("player_bonus 1 1", 0, 0, 1);
        plat::FlushKeys();
    }
    if (plat::KeyDown(plat::KEY_PAGE_UP)) {
        Parse_Script("player_bonus 2 1", 0, 0, 1);
        plat::FlushKeys();
    }
}

// The function keys, each read from the control key as it stands when reached: a window of its
// own polls the pointer again.
void Function_Keys() {
    if (Sys.CntlKey == plat::KEY_F1) Keyboard_Shortcut_List();
    if (Sys.CntlKey == plat::KEY_F2) Save_Game(1);
    if (Sys.CntlKey == plat::KEY_F3) Load_Game();
    // In developer mode too: the developer's F4, tested later in the frame, finds the key up after
    // the tip's flush unless it was pressed again while the box was open.
    if (Sys.CntlKey == plat::KEY_F4) Display_Tip();
}

}  // namespace

void After_Player_Input(int32_t /*InvSlot*/, int32_t Incapacitated) {
    if (!Player) return;
    if (Sys.ConstWalk != 0) Walk_Toward_Pointer();
    if (Pay_Owed_Rounds()) plat::FlushKeys();
    Keyboard_Walking(Incapacitated);
    if (Incapacitated != 1) Window_Keys();
    Clear_Spell_Key();
    Pass_Turn_Key();
    Escape_Key();
    Developer_Switch();
    Restore_And_Bonus_Keys();
    Function_Keys();
    Developer_Key_Block();
}

void Read_Quick_Spell_Keys() {
    TQuickKeys down{};
    for (int32_t n = 1; n <= QUICK_KEY_ZERO_SLOT; ++n) down[size_t(n)] = plat::KeyDown(Quick_Key_Code(n));
    Quick_Spell_Keys(down);
}
