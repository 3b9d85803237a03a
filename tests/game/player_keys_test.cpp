// The keys of a pass after the pointer input: keyboard walking, the window keys and the walk-lock
// key, the minus key, passing the turn with its spacing, Escape and the developer switch, and
// which of them a paralysed or stunned player keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/system.h"
#include "game/game_stats_screen.h"
#include "game/player_input.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "ui/stats_window.h"

namespace {

constexpr int32_t kHeroTile = 50 * 100 + 10;

class PlayerKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(5000);
        Reset_Game_State();
        plat::ResetInput();
        Sys._60hz = std::make_shared<plat::Timer>(60.0);
        // The default bindings.
        Sys.Key_WalkN = 104;
        Sys.Key_WalkE = 102;
        Sys.Key_WalkS = 98;
        Sys.Key_WalkW = 100;
        Sys.Key_WalkNE = 105;
        Sys.Key_WalkSE = 99;
        Sys.Key_WalkSW = 97;
        Sys.Key_WalkNW = 103;
        Sys.Key_WalkLock = 'w';
        Sys.Key_Inventory = 'i';
        Sys.Key_PassTurn = ' ';
        TPointer::Create();
        Test_Inventory();
        TEntity& p = Test_Player("Hero", kHeroTile, 30);
        p.X = 10;
        p.Y = 50;
        p.UpdateZones();
        Sys.STAGE = 1;
    }
    void TearDown() override {
        plat::ResetInput();
        Reset_Game_State();
        plat::UseRealClock();
    }

    // Moves the virtual clock until the 60 Hz timer shows `ticks` more.
    static void Wait_Ticks(int32_t ticks) {
        const int32_t target = Sys._60hz->Ticks() + ticks;
        while (Sys._60hz->Ticks() < target) plat::Delay(1);
    }

    static void Pass(int32_t incapacitated = 0) { After_Player_Input(0, incapacitated); }
};

// ---- Walking keys ---------------------------------------------------------------------------

TEST_F(PlayerKeysTest, EachWalkingKeyPointsItsDirection) {
    const int32_t keys[][2] = {{104, 1}, {102, 3}, {98, 5}, {100, 7}, {105, 2}, {99, 4}, {97, 6}, {103, 8}};
    for (const auto& key : keys) {
        SetUp();
        Pointer->Angle = 0;
        plat::FeedKey(key[0], true);
        Pass();
        EXPECT_EQ(Pointer->Angle, key[1]) << key[0];
        EXPECT_EQ(Sys.KeyWalk, 1);
    }
}

TEST_F(PlayerKeysTest, SeveralKeysLeaveTheLastOfTheOrderAndIncapacityShutsThem) {
    plat::FeedKey(104, true);  // north
    plat::FeedKey(102, true);  // east
    Pass();
    EXPECT_EQ(Pointer->Angle, 3);

    Pointer->Angle = 7;
    Pass(1);
    EXPECT_EQ(Sys.KeyWalk, 0);
    EXPECT_EQ(Pointer->Angle, 7);

    plat::ResetInput();
    Pass();
    EXPECT_EQ(Sys.KeyWalk, 0);
    EXPECT_EQ(Pointer->Angle, 7);
}

// ---- Window keys ----------------------------------------------------------------------------

TEST_F(PlayerKeysTest, WindowKeysToggleAndAreShutWhileIncapacitated) {
    Sys.KeyPress = 'w';
    Pass();
    EXPECT_EQ(Sys.ConstWalk, 1);
    Pass();
    EXPECT_EQ(Sys.ConstWalk, 0);
    Pass(1);
    EXPECT_EQ(Sys.ConstWalk, 0);

    Sys.KeyPress = 'i';
    Pass();
    EXPECT_EQ(GUI_Inventory.gui, 1);
    Pass();
    EXPECT_EQ(GUI_Inventory.gui, 0);
    Pass(1);
    EXPECT_EQ(GUI_Inventory.gui, 0);

    // Nothing typed is no command, even for a binding never set.
    Sys.Key_Stats = 0;
    Sys.KeyPress = 0;
    Pass();
    EXPECT_EQ(GUI_Stats, nullptr);
}

TEST_F(PlayerKeysTest, BarKeysClickTheirButtonAndLeaveThePointerOverNothing) {
    Sys.Key_CombatMode = 13;
    Pointer->Focus = FOCUS_WORLD;
    Pointer->M1 = BUTTON_HELD;
    Sys.KeyPress = 13;
    Pass(1);
    EXPECT_EQ(Pointer->Focus, FOCUS_WORLD);  // shut while incapacitated
    Pass();
    EXPECT_EQ(Pointer->Focus, FOCUS_NONE);
    EXPECT_EQ(Pointer->M1, BUTTON_UP);
}

// The statistics screen opened by its key runs frames of its own, which read what is typed: the
// Escape that closes it belongs to the screen and opens no options menu after it.
TEST_F(PlayerKeysTest, EscapeThatClosesTheStatisticsScreenOpensNoMenu) {
    Sys.Key_Gamestats = 'z';
    Sys.Quest[QUEST_STATS_INTRO_SHOWN] = 1;
    Sys.KeyPress = 'z';
    plat::FeedKey(plat::KEY_ESCAPE, true);
    Pass();
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_STATS), 0);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU), 0);
    EXPECT_EQ(Sys.KeyPress, 0);
}

TEST_F(PlayerKeysTest, TorchKeyWithoutTorchesOrWithTheShieldSlotTaken) {
    struct Row {
        int32_t torches;
        std::string shield;
        std::string line;  // "" none
        int32_t rounds;
    };
    const Row rows[] = {
        {0, "", "", 0},
        {2, "Lantern", "You cannot equip a torch while holding a lantern.", 1},
        {2, "lantern", "You cannot equip a torch while holding a shield.", 1},
        {2, "Iron Shield", "You cannot equip a torch while holding a shield.", 1},
    };
    for (const Row& row : rows) {
        SetUp();
        Sys.Key_Torch = 't';
        Player->RoundsPerTurn = 2;
        PInv->Torches = row.torches;
        PInv->Item[SLOT_SHIELD]->Description = row.shield;
        plat::FeedText("x");
        Sys.KeyPress = 't';
        Pass();
        SCOPED_TRACE(row.shield);
        EXPECT_EQ(Last_Line(), row.line);
        EXPECT_EQ(Sys.RoundCount, row.rounds);
        EXPECT_EQ(CheckBit(Player->Light, LIGHT_TORCH), 0);
        EXPECT_EQ(plat::PeekChar(), 0);  // flushed
    }
}

// ---- The minus key --------------------------------------------------------------------------

TEST_F(PlayerKeysTest, MinusKeyClearsTheSelectedSlotOnceEvenWhileIncapacitated) {
    Player->Readied_Spell[3] = "Spark";
    Player->Readied_Spell_Level[3] = 2;
    Player->Readied_Spell[0] = "Heal";
    Sys.SelectQuickSpell = 3;
    plat::FeedKey(KEY_MINUS, true);
    Pass(1);
    EXPECT_EQ(Player->Readied_Spell[3], "");
    EXPECT_EQ(Player->Readied_Spell_Level[3], 0);
    EXPECT_EQ(Player->Readied_Spell[0], "Heal");
    EXPECT_EQ(Sys.SelectQuickSpell, 3);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Cleared the current readied spell."});
    EXPECT_EQ(Last_Line_Green(), 250);  // colour 4
    Pass();                             // still held: the slot is empty, no second line
    EXPECT_EQ(Log_Lines().size(), 1u);
}

// The digit keys down reach the quick-spell rule by their slots: key 0 is slot 10, after 2.
TEST_F(PlayerKeysTest, DigitKeysChooseTheirQuickSpellSlots) {
    Player->Readied_Spell[2] = "Spark";
    Player->Readied_Spell_Level[2] = 3;
    Player->Readied_Spell[10] = "Bless";
    Player->Readied_Spell_Level[10] = 1;
    plat::FeedKey(KEY_CODE_DIGIT_0 + 2, true);
    Read_Quick_Spell_Keys();
    EXPECT_EQ(Sys.SelectQuickSpell, 2);
    plat::FeedKey(KEY_CODE_DIGIT_0, true);
    Read_Quick_Spell_Keys();
    EXPECT_EQ(Sys.SelectQuickSpell, 10);
    EXPECT_EQ(Log_Lines().back(), "\"Bless\" Level 1 has been readied. Right-click to cast.");
}

// ---- Passing the turn -----------------------------------------------------------------------

TEST_F(PlayerKeysTest, PassTurnNeedsMoreThan10TicksSinceTheLastStamp) {
    struct Row {
        int32_t gap;
        bool second;
    };
    for (const Row row : {Row{10, false}, Row{11, true}}) {
        SetUp();
        Wait_Ticks(20);
        Sys.ConstWalk = 1;
        Sys.KeyPress = ' ';
        Pass();
        EXPECT_EQ(Sys.STAGE, 2);
        EXPECT_EQ(Sys.ConstWalk, 0);
        EXPECT_EQ(Sys.TurnDelay, Sys._60hz->Ticks());
        EXPECT_EQ(Player->ActionLastTurn, ACTION_IDLE);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"You decide to stand passively for a moment..."});

        Sys.STAGE = 1;
        Sys.RoundCount = 0;
        Wait_Ticks(row.gap);
        Sys.KeyPress = ' ';
        Pass();
        EXPECT_EQ(Sys.STAGE, row.second ? 2 : 1) << row.gap;
        EXPECT_EQ(Log_Lines().size(), row.second ? 2u : 1u);
    }
}

TEST_F(PlayerKeysTest, PassTurnWhileBusyOrIncapacitated) {
    // Busy: the lock goes off and the stamp is taken, but no round passes.
    Wait_Ticks(20);
    Player->Action = ACTION_WALK;
    Sys.ConstWalk = 1;
    Sys.KeyPress = ' ';
    Pass();
    EXPECT_EQ(Sys.ConstWalk, 0);
    EXPECT_EQ(Sys.RoundCount, 0);
    EXPECT_EQ(Sys.TurnDelay, Sys._60hz->Ticks());
    EXPECT_TRUE(Message_List.IsEmpty());

    // Paralysed: the round passes without the line.
    Wait_Ticks(11);
    Player->Action = ACTION_IDLE;
    Player->Effect[EFFECT_PARALYZED] = 3;
    Sys.KeyPress = ' ';
    Pass(1);
    EXPECT_EQ(Sys.STAGE, 2);
    EXPECT_TRUE(Message_List.IsEmpty());
}

// ---- Escape ---------------------------------------------------------------------------------

TEST_F(PlayerKeysTest, EscapeClosesWhatIsOpenElseRequestsTheOptionsMenu) {
    enum Open { LOCK, INVENTORY, EQUIPMENT, STATS, SPELLS, MIXER, CONTAINER, REQUEST, GLASS };
    struct Row {
        std::vector<Open> open;
        bool requested;  // bit 2 of GUI_Mode afterwards
    };
    const Row rows[] = {
        {{}, true},
        {{LOCK}, false},
        {{INVENTORY, CONTAINER}, false},
        {{REQUEST}, false},  // a standing request is withdrawn, not renewed
        {{INVENTORY, REQUEST}, false},
        {{GLASS}, false},
        {{LOCK, INVENTORY, EQUIPMENT, STATS, SPELLS, MIXER, CONTAINER}, false},
    };
    for (const Row& row : rows) {
        SetUp();
        for (Open o : row.open) {
            switch (o) {
            case LOCK: Sys.ConstWalk = 1; break;
            case INVENTORY: GUI_Inventory.gui = 1; break;
            case EQUIPMENT: GUI_Paperdoll = std::make_shared<TPaperdoll>(); break;
            case STATS: GUI_Stats = std::make_shared<TStats>(); break;
            case SPELLS: GUI_Spell = std::make_shared<TSpell_Selector>(); break;
            case MIXER: GUI_Mixer = std::make_shared<TMixer>(); break;
            case CONTAINER: GUI_Container = std::make_shared<TContainer>(); break;
            case REQUEST: SetBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU); break;
            case GLASS: ViewingGlassFX = 1; break;
            }
        }
        plat::FeedText("k");
        Sys.KeyPress = plat::KEY_ESCAPE;
        Pass(1);  // Escape works while incapacitated too
        SCOPED_TRACE(row.open.size());
        EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU), row.requested ? 1 : 0);
        EXPECT_EQ(Sys.ConstWalk, 0);
        EXPECT_EQ(GUI_Inventory.gui, 0);
        EXPECT_EQ(GUI_Paperdoll, nullptr);
        EXPECT_EQ(GUI_Stats, nullptr);
        EXPECT_EQ(GUI_Spell, nullptr);
        EXPECT_EQ(GUI_Mixer, nullptr);
        EXPECT_EQ(GUI_Container, nullptr);
        EXPECT_EQ(ViewingGlassFX, 0);
        EXPECT_EQ(plat::PeekChar(), 0);  // pending keys flushed
    }
}

TEST_F(PlayerKeysTest, RestoreKeysNeedLeftShiftAndLeftAltAndActOncePerPress) {
    Player->MAX_MP = 20;
    Player->Current_HP = 3;
    plat::FeedKey(plat::KEY_DELETE, true);
    plat::FeedKey(KEY_INSERT, true);
    plat::FeedKey(plat::KEY_LEFT_SHIFT, true);
    Pass();
    EXPECT_EQ(Player->Current_MP, 0);
    plat::FeedKey(KEY_LEFT_ALT, true);
    Pass(1);
    EXPECT_EQ(Player->Current_MP, 20);
    EXPECT_EQ(Player->Current_HP, 3);  // the flush after the mana left Insert unread
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Mana Restored."});
}

// ---- Developer switch -----------------------------------------------------------------------

TEST_F(PlayerKeysTest, BackspaceWithPageDownSwitchesDeveloperModeOncePerPress) {
    plat::FeedKey(plat::KEY_BACKSPACE, true);
    Pass();
    EXPECT_EQ(Sys.DevMode, 0);
    plat::FeedKey(plat::KEY_PAGE_DOWN, true);
    Sys.CntlKey = plat::KEY_F2;
    Pass(1);
    EXPECT_EQ(Sys.DevMode, 1);
    EXPECT_EQ(Sys.CntlKey, 0);
    Pass();  // still held, but flushed
    EXPECT_EQ(Sys.DevMode, 1);
}

// F4 shows the next playing tip in developer mode too. The tip's flush lets F4 up, so the
// developer's F4 after it hurts the hero only when F4 was pressed again while the box was open
// and is held as the box closes other than with Escape.
TEST_F(PlayerKeysTest, FourShowsATipInDeveloperModeAndHurtsOnlyWhenPressedAgainInItsBox) {
    struct Case {
        const char* what;
        bool pressed_in_box;
        int32_t answer;  // 2 Exit, 0 Escape
        int32_t hp_lost;
    };
    const Case cases[] = {
        {"held from before the box", false, 2, 0},
        {"pressed again, box left by Exit", true, 2, 1},
        {"pressed again, box left by Escape", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::ResetInput();
        Sys.DevMode = 1;
        Sys.TipCount = 0;
        Player->Current_HP = 30;
        int32_t boxes = 0;
        Set_MSGBox_Answer([&](const std::string&, const std::string&, const std::string&) {
            ++boxes;
            if (c.pressed_in_box) {
                plat::FeedKey(plat::KEY_F4, false);
                plat::FeedKey(plat::KEY_F4, true);
            }
            if (c.answer == 0) FlushAll();
            return c.answer;
        });
        plat::FeedKey(plat::KEY_F4, true);
        Sys.CntlKey = plat::KEY_F4;
        Pass();
        Set_MSGBox_Answer(nullptr);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(Sys.TipCount, 1);
        EXPECT_EQ(Player->Current_HP, 30 - c.hp_lost);
    }
}

}  // namespace
