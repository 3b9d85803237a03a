// The game's lines of the scripted-run state dump.
#include "game/state_dump.h"
#include "render/game_screen.h"
#include "world/zone_files.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/title.h"
#include "model/inventory.h"
#include "model/item.h"
#include "sound/sound_engine.h"
#include "support/game_state.h"
#include "ui/pointer.h"

namespace {

// Every test starts and ends from a reset game state. Most tests set InGame to 1, and TearDown
// puts it back to 0 after the reset so no test leaves a running game behind.
class StateDumpTest : public testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override {
        Reset_Game_State();
        InGame = 0;
    }
};

// With no game running, the zone, player and track lines show "-", the clock shows zeros, and no
// hp, quest, log or pointer lines appear.
TEST_F(StateDumpTest, TitleScreenBeforeAnyGame) {
    InGame = 0;
    EXPECT_EQ(Game_State_Dump(),
              "screen title\nzone -\nplayer -\ngame_clock 0 0 0\nstage 0\nrnd 4660\nHL_Tile 0\nHL_Entity -\n"
              "EntityNearPlayer 0\nCurrentTrack -\n");
}

// HL_Entity prints "-" while no entity is highlighted, and the entity's ID once one is set.
TEST_F(StateDumpTest, WhatLiesUnderThePointer) {
    HL_Tile = 11460;
    Sys.EntityNearPlayer = 1;
    EXPECT_NE(Game_State_Dump().find("\nHL_Tile 11460\nHL_Entity -\nEntityNearPlayer 1\n"), std::string::npos);
    HL_Entity = Test_Creature("Wolf", 5050, 10);
    HL_Entity->ID = 3;
    EXPECT_NE(Game_State_Dump().find("\nHL_Entity 3\n"), std::string::npos);
}

// Only nonzero quest entries are printed: entries 7, 125 and 300 here.
TEST_F(StateDumpTest, RunningGameCarriesZonePlayerClockStageAndNewestLogLines) {
    InGame = 1;
    Map_Filename = "weeping_mountain";
    TEntity& p = Test_Player("Aldric", 4207, 17);
    p.X = 7;
    p.Y = 42;
    p.MAX_HP = 25;
    p.Current_MP = 3;
    p.MAX_MP = 9;
    for (size_t a = 1; a <= 8; ++a) p.ATTRIBUTE[a] = int32_t(8 + a);
    for (size_t s = 1; s <= 26; ++s) p.SKILL[s] = 0;
    p.SKILL[1] = 3;
    p.SKILL[26] = 12;
    Sys.TGDays = 2;
    Sys.Cycle = 615;
    Sys.TGTurns = 3495;
    Sys.STAGE = 1;
    Sound.CurrentTrack = "mountain_road.ogg";
    Sys.Quest[7] = 9;
    Sys.Quest[QUEST_FLAG_CRUX_LIFTED] = 1;
    Sys.Quest[SYS_QUEST_SIZE - 1] = -2;
    for (int n = 1; n <= STATE_DUMP_LOG_LINES + 2; ++n) Add_Message("line " + std::to_string(n), 5);
    // In the dump the newline and the tab each become "?", which keeps every entry on a single
    // line.
    Add_Message("two\nlines\tand a tab", 5);

    // Bits 5 and 12 give 32 + 4096 = 4128, the number on the challenges line.
    Sys.Challenges = (1 << 5) | (1 << 12);

    std::string want =
        "screen game\nzone weeping_mountain\nplayer 4207 7 42\nhp 17 25\nmp 3 9\n"
        "challenges 4128\n"
        "attributes 9 10 11 12 13 14 15 16\n"
        "skills 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 12\n"
        "game_clock 2 615 3495\nstage 1\nrnd 4660\nHL_Tile 0\nHL_Entity -\nEntityNearPlayer 0\n"
        "CurrentTrack mountain_road.ogg\nquest 7 9\nquest 125 1\nquest 300 -2\n"
        "log two?lines?and a tab\n";
    // The newest lines first, as many as the dump carries.
    for (int n = STATE_DUMP_LOG_LINES + 2; n > 3; --n) want += "log line " + std::to_string(n) + "\n";
    EXPECT_EQ(Game_State_Dump(), want);
}

// When a Pointer exists, a line "pointer Focus Style" comes between EntityNearPlayer and
// CurrentTrack.
TEST_F(StateDumpTest, ThePointerTellsItsFocusAndCursor) {
    InGame = 0;
    Pointer = std::make_shared<TPointer>();
    Pointer->Focus = 27;
    Pointer->Style = 9;
    EXPECT_EQ(Game_State_Dump(),
              "screen title\nzone -\nplayer -\ngame_clock 0 0 0\nstage 0\nrnd 4660\nHL_Tile 0\nHL_Entity -\n"
              "EntityNearPlayer 0\npointer 27 9\nCurrentTrack -\n");
}

// Each filled slot prints its index, quantity and description. The blank item in slot 5 prints
// nothing, and Keys counts the two named keys.
TEST_F(StateDumpTest, InventoryCarriesItsFilledSlotsGoldKeysAndTorches) {
    InGame = 1;
    Test_Player("Aldric", 4207, 17);
    Test_Inventory();
    auto item = [](const char* name, int32_t quantity) {
        auto made = std::make_shared<TItem>();
        made->Description = name;
        made->Quantity = quantity;
        return made;
    };
    PInv->Item[1] = item("Healing Potion", 3);
    PInv->Item[SLOT_WEAPON] = item("Long Sword", 1);
    PInv->Item[SLOT_LAST_BELT] = item("Bad\nname", 1);
    PInv->Item[5] = std::make_shared<TItem>();  // a blank item: an empty slot
    PInv->Gold = 120;
    PInv->Keys[0] = "Crypt Key";
    PInv->Keys[7] = "Gate Key";
    PInv->Torches = 4;
    EXPECT_NE(Game_State_Dump().find("\nPInv 1 3 Healing Potion\nPInv 86 1 Long Sword\nPInv 103 1 Bad?name\n"
                                     "Gold 120\nKeys 2\nTorches 4\n"),
              std::string::npos)
        << Game_State_Dump();
}

}  // namespace
