// The quick save, quick load and tip keys in the key stage of a pass, on the sample game: F2
// saves into slot 1 with one line and withdraws an options request made by Escape in the same
// pass; under "Limited Saves" a failed rule check refuses it, again on every pass the key is
// held; F3's dialog left with Escape leaves Escape's request standing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "game/player_input.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "resources/tw_framework.h"
#include "save/save_slots.h"
#include "support/sample_game.h"
#include "ui/pointer.h"

namespace {

class QuickKeys : public SampleGame {
protected:
    QuickKeys() : SampleGame("quick_keys") {}
    static bool Requested() { return CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) != 0; }
    // One key stage with Escape typed and the control key held.
    static void Keys(int32_t cntl) {
        Sys.KeyPress = 27;
        Sys.CntlKey = cntl;
        After_Player_Input(0, 0);
    }
    static bool Saved_Line() {
        return Last_Line().rfind("Game 'QuickSave' successfully saved. Total time played with this character: ", 0) ==
               0;
    }
};

TEST_F(QuickKeys, F2SavesAndWithdrawsEscapesRequest) {
    Keys(plat::KEY_F2);
    EXPECT_TRUE(Saved_Line()) << Last_Line();
    EXPECT_TRUE(std::filesystem::exists(Slot_Folder(1) + "/savename"));
    EXPECT_FALSE(Requested());

    // Limited saves with the hero badly hurt: refused, each pass, and the request withdrawn too.
    SetBit(Sys.Rules, RULE_LIMITED_SAVES);
    Player->Current_HP = 1;
    Message_List.Clear();
    Keys(plat::KEY_F2);
    EXPECT_EQ(Last_Line().rfind("Rule violation! Cannot save", 0), 0u) << Last_Line();
    EXPECT_FALSE(Requested());
    Message_List.Clear();
    Keys(plat::KEY_F2);
    EXPECT_EQ(Last_Line().rfind("Rule violation! Cannot save", 0), 0u) << Last_Line();
}

TEST_F(QuickKeys, F3DialogLeftWithEscapeKeepsTheRequest) {
    plat::UseVirtualClock(0);
    Script({{2, "keydown 27"}}, work_.path());
    Keys(plat::KEY_F3);
    EXPECT_TRUE(Requested());
    EXPECT_EQ(Player->Name, SAMPLE_HERO_NAME);
}

}  // namespace
