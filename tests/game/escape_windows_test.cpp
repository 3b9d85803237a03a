// One Escape does one thing: every window that closes on Escape, on the sample game, closed by a
// single press, leaves nothing for the key stage of the pass it returns to (which would open the
// options menu with the same press).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/system.h"
#include "game/game_stats_screen.h"
#include "game/keyboard_shortcuts.h"
#include "game/load_game.h"
#include "game/options_menu.h"
#include "game/player_input.h"
#include "game/stats_window_open.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/inventory.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "save/save_game.h"
#include "support/sample_game.h"
#include "ui/message_box.h"
#include "ui/range_selector.h"
#include "ui/stats_window.h"

namespace {

class EscapeWindows : public SampleGame {
protected:
    EscapeWindows() : SampleGame("escape_windows") {}
    static bool Requested() { return CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) != 0; }
    // The key stage of the pass the window returns to, with the character as the window left it.
    static void Key_Stage() {
        Sys.CntlKey = 0;
        After_Player_Input(0, 0);
    }
};

// The screens with frames of their own: Escape pressed once while the screen runs.
TEST_F(EscapeWindows, AModalScreenClosedByEscapeOpensNoOptionsMenu) {
    const struct {
        const char* name;
        std::function<void()> run;
    } screens[] = {
        {"trade", [] { Trade_Mode("Hilde"); }},
        {"statistics screen",
         [] {
             Sys.Quest[QUEST_STATS_INTRO_SHOWN] = 1;
             Game_Stats_Screen();
         }},
        {"amount slider", [] { Range_Selector("Torch", 10, 5, RANGE_BUY); }},
        {"save dialog", [] { Save_Game(0); }},
        {"load dialog", [] { Load_Game(); }},
        {"message box", [] { MSGBox("Leave the mountain?", "Yes", "No"); }},
        {"shortcut list", [] { Keyboard_Shortcut_List(); }},
        {"options menu",
         [] {
             SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
             Options_Menu();
         }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        plat::UseVirtualClock(0);
        Sys.KeyPress = 0;
        Script({{2, "keydown 27"}}, work_.path());
        screen.run();
        End_Script();
        EXPECT_NE(Sys.KeyPress, plat::KEY_ESCAPE);
        EXPECT_FALSE(Requested());
        Key_Stage();
        EXPECT_FALSE(Requested());
        ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU);
    }
}

// The windows beside the map close in the key stage itself; the same Escape requests no menu.
TEST_F(EscapeWindows, AWindowBesideTheMapClosedByEscapeOpensNoOptionsMenu) {
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<bool()> open_now;
    } windows[] = {
        {"inventory", [] { Open(GUI_Inventory); }, [] { return GUI_Inventory.gui != 0; }},
        {"statistics", [] { Create_Stats_Window(); }, [] { return GUI_Stats != nullptr; }},
        {"equipment", [] { TPaperdoll::Create(); }, [] { return GUI_Paperdoll != nullptr; }},
        {"spell book", [] { TSpell_Selector::Create(); }, [] { return GUI_Spell != nullptr; }},
        {"mixer", [] { TMixer::Create(); }, [] { return GUI_Mixer != nullptr; }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        window.open();
        ASSERT_TRUE(window.open_now());
        Sys.KeyPress = plat::KEY_ESCAPE;
        Key_Stage();
        EXPECT_FALSE(window.open_now());
        EXPECT_FALSE(Requested());
    }
    // With nothing open the same key requests the menu.
    Sys.KeyPress = plat::KEY_ESCAPE;
    Key_Stage();
    EXPECT_TRUE(Requested());
}

}  // namespace
