/*
 * Tests of the story scenes run by Special_Event, the quest-slot timers that start scenes, the
 * script keywords that reach them, the checks behind cond_special, and the goblin dice. The
 * fixture records which events ran and the map state they start from. It collects sound names into
 * Heard and blasts into Blasts, counts shown frames, runs a virtual clock, gives 0 to every range
 * prompt, and answers every message box with answer_ while keeping its text and buttons in boxes_.
 * TearDown takes these hooks down before resetting the game. Throw and Dice_Outcome replay the
 * generator's draws ahead of time, so that a seed can be chosen for a given dice game.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "core/sound_requests.h"
#include "core/system.h"
#include "items/inventory_window.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "script/epilogue.h"
#include "script/goblin_dice.h"
#include "script/parse_script.h"
#include "script/special_condition.h"
#include "script/story_events.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/shown_frames.h"
#include "support/sound_probe.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// Builds the expected sound lists of scenes that repeat one sound.
std::vector<std::string> Repeat(const std::string& name, size_t n) {
    return std::vector<std::string>(n, name);
}
// `a` is taken by value and returned with `b` appended.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class StoryEvents : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 40);
        Test_Inventory();
        // From here on, Story_Events_Run lists the ids of the scenes that ran, in order.
        Watch_Story_Events(true);
        paths_.emplace();
        Heard.clear();
        Blasts.clear();
        TSoundRequestPlayers players;
        players.sfx = &Hear;
        players.advanced_sfx = &Hear_At;
        Set_Sound_Request_Players(players);
        Blast_Probe = &Record_Blast;
        // Scenes timed by the clock see it move one 60 Hz tick a frame.
        plat::UseVirtualClock(0);
        Count_Shown_Frames(true);
        // Any range prompt answers 0 unless a test installs its own answer.
        Set_Range_Selector_Answer([](const std::string&, int32_t, int32_t, int32_t) { return 0; });
        // Each box is logged as "text [button1|button2]" and gets answer_ as its reply, 1 unless a
        // case changes it.
        Set_MSGBox_Answer([this](const std::string& text, const std::string& b1, const std::string& b2) {
            boxes_.push_back(text + " [" + b1 + "|" + b2 + "]");
            return answer_;
        });
    }
    // The hooks are removed first, because the box hook captures this fixture.
    void TearDown() override {
        Set_Sound_Request_Players(TSoundRequestPlayers());
        Set_MSGBox_Answer(nullptr);
        Set_Range_Selector_Answer(nullptr);
        plat::UseRealClock();
        paths_.reset();
        Reset_Game_State();
    }
    // The player standing on `tile`, so that effects there are made.
    void Stand_On(int32_t tile) { Player->Set_Tile(tile); }
    // Empties every recorder and restarts the frame count between the cases of one test.
    void Clear_Record() {
        Heard.clear();
        Blasts.clear();
        boxes_.clear();
        Message_List.Clear();
        Count_Shown_Frames(true);
    }
    // The sample world's creature and item tables.
    std::optional<TSampleWorldPaths> paths_;
    std::vector<std::string> boxes_;
    int32_t answer_ = 1;
    // Places a fresh item in the slot; only its name and quantity are set.
    void Put(int32_t slot, const std::string& name, int32_t quantity = 1) {
        PInv->Item[size_t(slot)] = std::make_shared<TItem>();
        PInv->Item[size_t(slot)]->Description = name;
        PInv->Item[size_t(slot)]->Quantity = quantity;
    }
};

TEST_F(StoryEvents, OnlyTheStoryIdsHaveScenes) {
    // Ids outside 1 to 21 and 280 to 283 return 0 and run no scene.
    for (int32_t id : {0, 22, 279, 284, 300, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(Special_Event(id, 0), 0) << id;
    EXPECT_TRUE(Story_Events_Run().empty());
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= 21; ++id) ids.push_back(id);
    for (int32_t id = 280; id <= 283; ++id) ids.push_back(id);
    // The end sequence (20) steps through its fourteen slides by key; the epilogue (21) ends on
    // Escape, the first one taken by the frame's end.
    ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
    Run_Frame_Script({{1, "type abcdefghijklmn\\e\\e"}});
    for (int32_t id : ids) {
        // Each scene returns 0. Quest 17 is handled with a side reset after its event, as
        // explained above.
        EXPECT_EQ(Special_Event(id, 77), 0);
        // No side taken, so that neither eye's death wins the game here (the final battle's own
        // suite follows a victory).
        if (id == 17) Sys.Quest[QUEST_FINAL_SIDE] = 0;
    }
    // Scripted input, the clock and the graphics are taken down before the checks, so that a
    // failure leaves nothing open.
    plat::EndScriptedRun();
    plat::ResetInput();
    plat::UseRealClock();
    plat::CloseGraphics();
    EXPECT_EQ(Story_Events_Run(), ids);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_CRUX_LIFTED], 1) << "event 5 lifts the Crux of Terra";
}

TEST_F(StoryEvents, TimersRunInIncreasingOrder) {
    // Run_Scene_Timers counts down each positive slot from 280 to 284, and a slot that reaches 0
    // runs its scene. Here 281 and 283 fire, 280 drops to 2, and 282 at 0 is skipped.
    Sys.Quest[280] = 3;
    Sys.Quest[281] = 1;
    Sys.Quest[282] = 0;
    Sys.Quest[283] = 1;
    Sys.Quest[284] = 1;
    Run_Scene_Timers();
    EXPECT_EQ(Story_Events_Run(), (std::vector<int32_t>{281, 283}));  // 284 counts down, has no scene
    EXPECT_EQ(Sys.Quest[280], 2);
    EXPECT_EQ(Sys.Quest[284], 0);
    Sys.Quest[282] = -5;
    // After two more calls 280 reaches 0 and fires. 281 and 283, already at 0, do not fire again.
    Run_Scene_Timers();
    Run_Scene_Timers();
    EXPECT_EQ(Story_Events_Run(), (std::vector<int32_t>{281, 283, 280}));
    EXPECT_EQ(Sys.Quest[282], -5) << "a timer at 0 or below is left alone";
}

TEST_F(StoryEvents, ScriptKeywords) {
    // A special_event whose argument is not a number runs nothing, and the script goes on to the
    // quest command.
    Parse_Script("special_event 15 ; special_event (x) ; quest 30 4", 4321, 0, 1);
    EXPECT_EQ(Story_Events_Run(), std::vector<int32_t>{15});
    EXPECT_EQ(Sys.Quest[30], 4);
    struct Case {
        const char* script;
        bool goes_on;
    };
    Player->Current_HP = 1;
    // With 1 hit point, condition 7 lets the run go on. Conditions 3, 0 and 8 end it under this
    // setup.
    for (const Case c : {Case{"cond_special 7", true}, Case{"cond_special 3", false}, Case{"cond_special 0", false},
                         Case{"cond_special 8", false}}) {
        Sys.Quest[31] = 0;
        Parse_Script(std::string(c.script) + " quest 31 5", 0, 0, 1);
        EXPECT_EQ(Sys.Quest[31] == 5, c.goes_on) << c.script;
    }
    Player->Current_HP = 0;
    EXPECT_EQ(Special_Condition(7), 0);
}

TEST_F(StoryEvents, PlayerConditions) {
    struct Sigil {
        int32_t slot, cycle, result;
    };
    // The sigil counts in slot 91 or 90 with the cycle from 801 to 1319. Cycles 800 and 1320 and
    // slot 5 give 0, and the flag is set to the result each time.
    for (const Sigil c :
         {Sigil{91, 801, 1}, Sigil{90, 1319, 1}, Sigil{91, 800, 0}, Sigil{91, 1320, 0}, Sigil{5, 900, 0}}) {
        Test_Inventory();
        Put(c.slot, "Sigil of Fire");
        Sys.Cycle = c.cycle;
        Sys.Quest[QUEST_FLAG_SIGIL_AT_NIGHT] = 1;
        EXPECT_EQ(Special_Condition(1), c.result) << c.slot << " " << c.cycle;
        EXPECT_EQ(Sys.Quest[QUEST_FLAG_SIGIL_AT_NIGHT], c.result);
    }
    // Nine pearls are not enough. A tenth in another slot makes the total ten and sets the flag.
    Put(3, "Pearl", 9);
    EXPECT_EQ(Special_Condition(3), 0);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_TEN_PEARLS], 0);
    Put(96, "Pearl", 1);
    Special_Condition(3);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_TEN_PEARLS], 1);
    Put(4, "Crux of Terra");
    // The Crux is carried and quest 7 is at -2, so the condition holds until the blocked flag is
    // set.
    Sys.Quest[7] = -2;
    EXPECT_EQ(Special_Condition(5), 1);
    Sys.Quest[QUEST_FLAG_CRUX_BLOCKED] = 1;
    EXPECT_EQ(Special_Condition(5), 0);
    // The map puzzles without their records at the fixed tiles change nothing.
    for (int32_t n : {2, 4, 6}) EXPECT_EQ(Special_Condition(n), 0);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_CLAM_GATE], 0);
}

// A record at the tile holding the named items of the given weight and quantity.
std::shared_ptr<TTInfo> Record_At(int32_t tile, const std::vector<std::tuple<std::string, float, int32_t>>& items) {
    // Fills the first items.size() slots of a new record and appends the record to Ext_Tile_List.
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = tile;
    for (size_t i = 0; i < items.size(); ++i) {
        rec->Item[i]->Description = std::get<0>(items[i]);
        rec->Item[i]->Weight = std::get<1>(items[i]);
        rec->Item[i]->Quantity = std::get<2>(items[i]);
    }
    Ext_Tile_List.AddLast(rec);
    return rec;
}

TEST_F(StoryEvents, PressurePlateOpensAtFivePounds) {
    struct Case {
        float weight;
        int32_t quantity;
        bool opens;
    };
    // The stone's weight times its quantity must come to exactly 5: 5 x 1 and 2.5 x 2 open the
    // plate, while 4.9 and 6.0 do not.
    for (const Case c : {Case{5.0f, 1, true}, Case{2.5f, 2, true}, Case{4.9f, 1, false}, Case{6.0f, 1, false}}) {
        Ext_Tile_List.Clear();
        Map_Tile[2906].Obj = 30;
        Map_Tile[2906].Barrier = 1;
        const auto chest = Record_At(3106, {{"Stone", c.weight, c.quantity}});
        chest->Script = "cond_special 2";
        EXPECT_EQ(Special_Condition(2), 0);
        // Opening clears the object at 2906, empties the record's script and puts base decal 39 on
        // 3106.
        EXPECT_EQ(Map_Tile[2906].Obj == 0, c.opens) << c.weight << " x " << c.quantity;
        EXPECT_EQ(chest->Script.empty(), c.opens);
        EXPECT_EQ(Map_Tile[3106].Base_Decal, c.opens ? 39 : 0);
        // The decal is cleared so that the next case starts without it.
        Map_Tile[3106].Base_Decal = 0;
    }
}

TEST_F(StoryEvents, GemClamsCloseOneByOneThenOpenTheGate) {
    const int32_t clams[] = {5777, 5578, 5379};
    const char* gems[] = {"Large Ruby", "Large Emerald", "Large Diamond"};
    std::shared_ptr<TTInfo> records[3];
    for (int i = 0; i < 3; ++i) {
        Map_Tile[size_t(clams[i])].Tile_Code = 1;
        records[i] = Record_At(clams[i], {});
    }
    Map_Tile[5182].Barrier = 1;
    // Only the first clam has its gem, so only it closes, and the gate stays shut.
    records[0]->Item[0]->Description = gems[0];
    Special_Condition(4);
    EXPECT_EQ(Map_Tile[5777].Obj, 139);
    EXPECT_EQ(Map_Tile[5777].Tile_Code, 10);
    EXPECT_EQ(Map_Tile[5578].Tile_Code, 1);
    EXPECT_EQ(Map_Tile[5182].Barrier, 1) << "the gate stays shut";
    // The gems sit in slots 3 and 7, so a gem in any slot counts. Once all three clams are closed
    // the barrier lifts and the flag is set.
    records[1]->Item[3]->Description = gems[1];
    records[2]->Item[7]->Description = gems[2];
    Special_Condition(4);
    EXPECT_EQ(Map_Tile[5182].Barrier, 0);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_CLAM_GATE], 1);
    EXPECT_TRUE(Log_Has_Line("After the last gemstone was placed in the clam, the nearby metal gate slides open!"));
}

TEST_F(StoryEvents, DieRollShowsFiveDecoysThenTheSixthDraw) {
    // The same seed gives the same six draws. The throw logs the first five in reverse order,
    // "draws[4] ... draws[0] ...", and returns the sixth.
    SeedRnd(99);
    std::vector<int32_t> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Rand(1, GOBLIN_DIE_FACES));
    SeedRnd(99);
    Message_List.Clear();
    const int32_t result = RollGoblinDice();
    EXPECT_EQ(result, draws[5]);
    std::string rattle;
    for (int i = 4; i >= 0; --i) rattle += std::to_string(draws[size_t(i)]) + " ... ";
    EXPECT_EQ(Log_Lines(),
              (std::vector<std::string>{"Rolling....", rattle, "You rolled a " + std::to_string(result) + "."}));
    // The seventh draw of the seed must follow the throw, which proves it took exactly six draws.
    SeedRnd(99);
    for (int i = 0; i < 6; ++i) Rand(1, 12);
    const int32_t next = Rand(1, 12);
    SeedRnd(99);
    RollGoblinDice();
    EXPECT_EQ(Rand(1, 12), next) << "exactly six draws a throw";
    // Every face comes up, and no other; "a" before 8 and 11 as before any number.
    std::array<int32_t, 13> seen{};
    // Over 1200 throws each face should come up about 100 times; more than 50 rules out a face
    // that is never or rarely reached.
    for (int i = 0; i < 1200; ++i) {
        const int32_t r = RollGoblinDice();
        ASSERT_TRUE(r >= 1 && r <= 12) << r;
        ASSERT_EQ(Last_Line(), "You rolled a " + std::to_string(r) + ".");
        ++seen[size_t(r)];
    }
    for (int32_t face = 1; face <= 12; ++face) EXPECT_GT(seen[size_t(face)], 50) << face;
}

TEST_F(StoryEvents, MapScenesShowTheirChangesOneFrameEach) {
    const std::vector<int32_t> fires = {6651, 6851, 6751, 6652, 6951, 6852, 6752};
    const std::vector<int32_t> lava = {14211, 14311, 14412, 14512, 14613, 14713, 14814, 14914};
    struct Case {
        // Each case gives the scene id, the tile the player stands on, the frames drawn and
        // flipped, the sounds, and extra checks. The cases run in order on one map, so state
        // carries from one to the next.
        int32_t id, stand, drawn, flipped;
        std::vector<std::string> sounds;
        std::function<void()> after;
    };
    const Case cases[] = {
        {1, 6751, 0, 7, Repeat("sfx_torchon", 7),
         [&] {
             for (int32_t t : fires) {
                 EXPECT_TRUE(CheckBit(Map_Tile[size_t(t)].Light, CLIGHT_FIRE)) << t;
                 EXPECT_TRUE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_FLAME)) << t;
             }
             EXPECT_EQ(Sys.Quest[QUEST_FLAG_FIRES_LIT], 1);
         }},
        {1, 6751, 0, 0, {}, [] {}},  // lit once only
        {2, 5614, 27, 0, Joined(Repeat("3_magblip", 27), {"2_pos1"}),
         [] {
             for (int32_t t : {5112, 5613, 6117}) {
                 EXPECT_TRUE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_HIDDEN)) << t;
                 EXPECT_EQ(Map_Tile[size_t(t)].Barrier, 0) << t;
             }
             EXPECT_EQ(Last_Line(), "Upon scribing the magick word, a path opens through the woods!");
             EXPECT_EQ(Sys.Quest[QUEST_FLAG_WOOD_PATH], 1);
             EXPECT_EQ(Sys.Quest[17], 0) << "quest 16 was not active";
         }},
        {5,
         7585,
         0,
         3,
         {"stone_collapse", "thunder5"},
         [] {
             EXPECT_EQ(TTInfo::Get(7585), nullptr);
             EXPECT_EQ(Map_Tile[7585].Obj, 0);
             EXPECT_EQ(Sys.Quest[QUEST_FLAG_CRUX_LIFTED], 1);
             EXPECT_EQ(Last_Line(), "As the Crux of Terra is lifted out of the clam, the shell crumbles to dust.");
         }},
        {9, 14613, 8, 0, Repeat("step_mud1", 8),
         [&] {
             for (int32_t t : lava) EXPECT_EQ(Map_Tile[size_t(t)].Base, 67) << t;
             EXPECT_EQ(Sys.Quest[QUEST_FLAG_LAVA_PATH_GROUND], 1);
         }},
        {9, 14613, 8, 0, Repeat("lava_step", 8),
         [&] {
             for (int32_t t : lava) EXPECT_EQ(Map_Tile[size_t(t)].Base, 109) << t;
             EXPECT_EQ(Sys.Quest[QUEST_FLAG_LAVA_PATH_GROUND], 0);
         }},
        {11,
         13847,
         13,
         0,
         {},
         [] {
             // Thirteen blasts of power 100: the first four at 13847, the last at 14249. The decal
             // placed at 14448 before the cases is cleared.
             ASSERT_EQ(Blasts.size(), 13u);
             EXPECT_EQ(Blasts[0], std::make_pair(13847, 100));
             EXPECT_EQ(Blasts[3], std::make_pair(13847, 100));
             EXPECT_EQ(Blasts[12], std::make_pair(14249, 100));
             EXPECT_EQ(Map_Tile[14448].Obj_Decal, 0);
         }},
        {15,
         4321,
         0,
         0,
         {"wet_trap"},
         [] {
             // The argument 4321 passed to every scene is the tile that scene 15 blasts and wets,
             // together with its four neighbours.
             EXPECT_EQ(Blasts, (std::vector<std::pair<int32_t, int32_t>>{{4321, 100}}));
             for (int32_t t : {4321, 4121, 4521, 4320, 4322})
                 EXPECT_TRUE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_PARTICLES)) << t;
         }},
        {16, 9244, 90, 0, Repeat("fire_burst", 12),
         [] {
             // Twelve bursts, each heard and each a blast of power 200, from 8741 to 9546, drawn
             // over 90 frames.
             ASSERT_EQ(Blasts.size(), 12u);
             EXPECT_EQ(Blasts.front(), std::make_pair(8741, 200));
             EXPECT_EQ(Blasts.back(), std::make_pair(9546, 200));
             for (int32_t t : {8741, 9646, 9745, 9546 + 201})
                 EXPECT_TRUE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_BURNING)) << t;
         }},
    };
    // A floor everywhere, plus the decal, the object and the record that scenes 11 and 5 act on.
    for (TTile& c : Map_Tile) c.Base = 1;
    Map_Tile[14448].Obj_Decal = 5;
    Map_Tile[7585].Obj = 139;
    Record_At(7585, {});
    for (const Case& c : cases) {
        Clear_Record();
        Stand_On(c.stand);
        EXPECT_EQ(Special_Event(c.id, 4321), 0);
        EXPECT_EQ(Shown_Frames.drawn, c.drawn) << c.id;
        EXPECT_EQ(Shown_Frames.flipped, c.flipped) << c.id;
        EXPECT_EQ(Heard, c.sounds) << c.id;
        // Any script keyword a scene used but the interpreter rejected would show as "not
        // recognized" in the log.
        EXPECT_EQ(Log_Text().find("not recognized"), std::string::npos) << c.id << ": " << Log_Text();
        c.after();
    }
}

TEST_F(StoryEvents, WoodPathAdvancesItsQuestOnlyWhileActive) {
    Sys.Quest[16] = 1;
    // With quest 16 active, the scene sets it to 9 and starts quest 17. When quest 17 has moved on
    // to 4, a second scene changes neither.
    Special_Event(2, 0);
    EXPECT_EQ(Sys.Quest[16], 9);
    EXPECT_EQ(Sys.Quest[17], 1);
    Sys.Quest[17] = 4;
    Special_Event(2, 0);
    EXPECT_EQ(Sys.Quest[16], 9);
    EXPECT_EQ(Sys.Quest[17], 4);
}

TEST_F(StoryEvents, ViewingGlassBringsKorrenOnceThenShowsTheSwirl) {
    for (TTile& c : Map_Tile) c.Base = 1;
    // With quest 27 at 9, the first use brings creature 101, closes the inventory window and plays
    // the glass sound. The second use starts the swirl instead.
    Sys.Quest[27] = 9;
    GUI_Inventory.gui = 1;
    Special_Event(3, 0);
    ASSERT_EQ(Entity_List.Count(), 1);
    EXPECT_EQ(Entity_List.First()->ID, 101);
    EXPECT_EQ(Sys.Quest[QUEST_FLAG_KORREN_BROUGHT], 1);
    EXPECT_EQ(GUI_Inventory.gui, 0);
    EXPECT_EQ(Heard.back(), "2_vglass");
    GUI_Inventory.gui = 1;
    Special_Event(3, 0);
    EXPECT_EQ(ViewingGlassFX, 1);
    EXPECT_EQ(GUI_Inventory.gui, 0);
    EXPECT_EQ(Entity_List.Count(), 1);
    Clear_Record();
    // While ViewingGlassFX is set, the scene does nothing, not even a sound.
    Special_Event(3, 0);  // during the swirl: nothing
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(ViewingGlassFX, 1);
}

TEST_F(StoryEvents, OwnBedSleepsUntilEight) {
    const std::string poisoned =
        "You are poisoned and may not live through the night. You need to rid your bloostream of toxins before "
        "sleeping.";
    const std::string thirst = "You have awoken due to your extreme thirst. You desperately need some water!";
    const std::string hunger = "You have awoken due To your extreme hunger. You desperately need some food!";
    struct Case {
        // The clock reads (TGTurns + 480) mod 1440 minutes, and sleep lasts until the next 8:00, a
        // whole day if it is 8:00 already. 1439 is 7:59, so 1 turn; 959 is 23:59, so 481 turns.
        // Poison above the 40 hit points refuses sleep, and equal poison does not.
        int32_t answer, poison, turns, flag_bits;
        int32_t slept, fade_frames;
        std::string said;  // the one line of these three the night writes, "" none
    } cases[] = {
        {2, 0, 100, 0, 0, 0, ""},                                                     // "No"
        {0, 0, 100, 0, 0, 0, ""},                                                     // closed with Escape
        {1, 41, 100, 0, 0, 0, poisoned},                                              // more poison than hit points
        {1, 40, 1439, 0, 1, 51 + 52, ""},                                             // 7:59: one turn
        {1, 0, 1440 * 2, 0, 1440, 51 + 52, ""},                                       // 8:00 sharp: a whole day
        {1, 0, 959, 0, 481, 51 + 52, ""},                                             // 23:59
        {1, 0, 100, 1 << EFLAG_STARVING, 1, 51, hunger},                              // starving already
        {1, 0, 100, (1 << EFLAG_STARVING) | (1 << EFLAG_DEHYDRATED), 1, 51, thirst},  // both: thirst first
    };
    for (const Case& c : cases) {
        Clear_Record();
        Player->Current_HP = 40;
        Player->MAX_MP = 7;
        Player->Current_MP = 0;
        Player->Effect[EFFECT_POISONED] = c.poison;
        Player->FLAG = c.flag_bits;
        Sys.TGTurns = c.turns;
        // The fade starts from 0 and must end there. A full night shows fades of 51 and 52 frames;
        // a night cut short by hunger or thirst shows only the 51.
        Sys.ScreenFade = 0.0f;
        answer_ = c.answer;
        Special_Event(4, 0);
        EXPECT_EQ(Sys.TGTurns - c.turns, c.slept) << c.turns;
        EXPECT_EQ(int32_t(Shown_Frames.faded.size()), c.fade_frames) << c.turns;
        EXPECT_EQ(Sys.ScreenFade, 0.0f);
        // Mana is filled to its maximum only when some time was slept.
        EXPECT_EQ(Player->Current_MP, c.slept > 0 ? 7 : 0);
        for (const std::string& line : {poisoned, thirst, hunger})
            EXPECT_EQ(Log_Has_Line(line), line == c.said) << c.turns << ": " << line;
        // The question box appears exactly once, even when the answer is No, Escape or refused.
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0],
                  "Ah! Your own comfy and warm bed. Do you want to go to sleep? You will awake at 8:00 am. [Yes|No]");
    }
}

TEST_F(StoryEvents, KingspawnHeadHandIn) {
    struct Case {
        int32_t q13, q21;
        const char* carried;
        int32_t q13_after, q19_after, q20_after, q21_after, q22_after;
    } cases[] = {
        {1, 0, "", -3, 0, 0, 0, 1},
        {1, 0, "Akadai Kingspawn Head", 9, 0, 1, 0, 0},
        {-2, 0, "", -2, 10, 0, 0, 1},
        {0, -2, "Akadai Kingspawn Head", 0, 0, 0, 9, 1},
        {0, -2, "Akadia Kingspawn Head", 0, 0, 0, 9, 1},
        {0, 1, "", 0, 0, 0, 9, 1},
        {0, 0, "Akadai Kingspawn Head", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Sys.Quest.fill(0);
        PInv->Init();
        if (*c.carried) Put(5, c.carried);
        Sys.Quest[13] = c.q13;
        Sys.Quest[21] = c.q21;
        Special_Event(6, 0);
        const std::vector<int32_t> after = {Sys.Quest[13], Sys.Quest[19], Sys.Quest[20], Sys.Quest[21], Sys.Quest[22]};
        EXPECT_EQ(after, (std::vector<int32_t>{c.q13_after, c.q19_after, c.q20_after, c.q21_after, c.q22_after}))
            << c.q13 << " " << c.q21 << " " << c.carried;
    }
}

TEST_F(StoryEvents, GrandfatherTreeGivesTheBranchAfterTheBox) {
    // The master item table lets the scene create the branch by its name.
    Load_Master_Items();
    size_t boxes_when_given = 0;
    Special_Event(7, 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(
        boxes_[0],
        "*Upon *emerging, *you *see *that *the *Grandfather *Tree *has *been *restored. *Leaves *now *fill *its "
        "*branches.|||&Ulgolek: Thank you for restoring me, human. I give to you a branch; may you find a special "
        "use for the magick it contains. [Thank you|XXX]");
    boxes_when_given = boxes_.size();
    EXPECT_GT(PInv->Locate_Item("Ulgolek Branch"), 0) << Log_Text();
    EXPECT_EQ(boxes_when_given, 1u);
    EXPECT_EQ(Heard.back(), "posi_bell");
}

TEST_F(StoryEvents, GemGuardiansComeEachTime) {
    for (TTile& c : Map_Tile) c.Base = 1;
    Stand_On(13650);
    // Every run puts object 146 at 13247 and adds four more creatures of kind 10, so the count
    // goes 4 and then 8.
    for (int run = 1; run <= 2; ++run) {
        Clear_Record();
        Special_Event(8, 0);
        EXPECT_EQ(Map_Tile[13247].Obj, 146);
        EXPECT_EQ(Entity_List.Count(), 4 * run);
        for (const auto& e : Entity_List) EXPECT_EQ(e->ID, 10);
        EXPECT_EQ(Heard.back(), "golem_die");
        EXPECT_EQ(Last_Line(), "A voice from behind calls out \"Do not take our gem, thief!\"");
    }
    EXPECT_EQ(Entity_List.First()->Tile, 13947);
}

TEST_F(StoryEvents, NectarElixirCuresEverything) {
    Player->Current_HP = 10;
    Player->MAX_MP = 12;
    Player->Current_MP = 2;
    // Bits 1 to 11 are the afflictions the elixir clears; the riposte bit is set beside them to
    // show it survives.
    Player->FLAG = 0xFFE;  // bits 1 to 11
    SetBit(Player->FLAG, EFLAG_RIPOSTE_READY);
    Player->Effect[EFFECT_POISONED] = 30;
    Player->Effect_Level[EFFECT_POISONED] = 4;
    Player->Hunger = -5;
    Player->Thirst = 3;
    Special_Event(10, 0);
    // Poison's duration is cleared but its level is kept. Hit points go from 10 to 40 (+30) and
    // mana from 2 to 12 (+10).
    EXPECT_EQ(Player->FLAG & 0xFFE, 0);
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_RIPOSTE_READY)) << "only the afflictions are lifted";
    EXPECT_EQ(Player->Effect[EFFECT_POISONED], 0);
    EXPECT_EQ(Player->Effect_Level[EFFECT_POISONED], 4);
    EXPECT_EQ(Player->Hunger, 1000);
    EXPECT_EQ(Player->Thirst, 1000);
    EXPECT_EQ(Player->Effect[EFFECT_BLESS], 100);
    EXPECT_EQ(Player->Effect_Level[EFFECT_BLESS], 3);
    EXPECT_EQ(Player->Effect[EFFECT_GREAT_PROT], 120);
    EXPECT_EQ(Heard.back(), "2_pos1");
    const std::vector<std::string> lines = Log_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("This elixir tastes like nectar", 0), 0u);
    EXPECT_TRUE(Log_Has_Line("+30 Hit Points (40/40)")) << Log_Text();
    EXPECT_TRUE(Log_Has_Line("+10 Mana Points (12/12)")) << Log_Text();
}

TEST_F(StoryEvents, FloorCodeClearsTheDigitsAndSetsTheLock) {
    for (TTile& c : Map_Tile) c.Base = 1;
    const auto lock = Record_At(13610, {});
    // The four 2-to-9 draws come out 8, 7, 4, 8, which become the lock's value 8748.
    Seed_Where([] { return Rand(2, 9) == 8 && Rand(2, 9) == 7 && Rand(2, 9) == 4 && Rand(2, 9) == 8; });
    Special_Event(12, 0);
    EXPECT_EQ(lock->Value, 8748);
    struct Block {
        int32_t base;
        std::vector<int32_t> cleared;
    } blocks[] = {{12704, {1, 202}},
                  {12306, {101, 1, 201, 102, 302, 202, 402, 303}},
                  {11908, {-99, 1, 302, 202, 402, 303}},
                  {11510, {1, 202}}};
    int32_t zeros = 0;
    for (const TTile& c : Map_Tile) zeros += c.Base == 0;
    EXPECT_EQ(zeros, 2 + 8 + 6 + 2) << "nothing outside the masks";
    for (const Block& b : blocks)
        for (int32_t off : b.cleared) EXPECT_EQ(Map_Tile[size_t(b.base + off)].Base, 0) << b.base << " " << off;
    // A zone without the lock's record keeps the digits and nothing else.
    Ext_Tile_List.Clear();
    // Without the lock's record the scene returns 0 and clears no digit.
    EXPECT_EQ(Special_Event(12, 0), 0);
}

// The throws of one game, drawn ahead from the generator as the game will draw them.
int32_t Throw() {
    // Five decoy draws and then the result, as RollGoblinDice draws them.
    for (int i = 0; i < 5; ++i) Rand(1, 12);
    return Rand(1, 12);
}
// The game's outcome for the coming draws: 1 won, -1 lost.
int32_t Dice_Outcome(int32_t* first = nullptr, int32_t* rolls = nullptr) {
    // The come-out throw wins on 7 or 11 and loses on 2, 3 or 12. Otherwise the game keeps
    // throwing until the point, a win, or a 7, a loss. A throw that settles nothing is followed by
    // one Rand(1, 2), drawn here so that later draws stay in step. `n` counts throws.
    const int32_t point = Throw();
    int32_t n = 1;
    if (first) *first = point;
    int32_t result = 0;
    if (point == 7 || point == 11)
        result = 1;
    else if (point == 2 || point == 3 || point == 12)
        result = -1;
    while (result == 0) {
        const int32_t r = Throw();
        ++n;
        if (r == point)
            result = 1;
        else if (r == 7)
            result = -1;
        else
            Rand(1, 2);
    }
    if (rolls) *rolls = n;
    return result;
}

TEST_F(StoryEvents, DiceGameWithLucky) {
    const std::string upset =
        "Lucky appears very upset. \"Yeah, you won fair-and-square, but I can't let you leave here with all my gold.\" "
        "Lucky pulls out a dagger from his belt and advances on you... [OK|XXX]";
    const std::string jubilant =
        "Lucky appears jubilant. \"I needed this!\" he exclaims. \"Normally I'd give you the chance to win your gold "
        "back, but not today.\" Lucky promptly crawls out a window and hops on a dingy tied to the dock. In seconds he "
        "is rowing away, laughing. [OK|XXX]";
    struct Case {
        int32_t first;  // the come-out throw
        int32_t rolls;  // throws in all (0: any)
        bool won;
        std::string first_box;  // the box after the announcement
    } cases[] = {
        {7, 1, true,
         "^You ^rolled ^a ^7! ||Lucky: \"Ah, you won! You lucky bastard. Go on, take your gold.\" [Ok|XXX]"},
        {11, 1, true,
         "^You ^rolled ^an ^11! ||Lucky: \"Damn, you won! You lucky bastard. Go on, take your gold.\" [Ok|XXX]"},
        {2, 1, false,
         "^You ^rolled ^a ^2. ||Lucky: \"See there, you lost. Not feelin' them dice today, eh? Well thanks for the "
         "gold...I've got to go.\" [Ok|XXX]"},
        {3, 1, false,
         "^You ^rolled ^an ^3. ||Lucky: \"Gee, sorry 'bout that. Well, ya win some and lose some. Well thanks for the "
         "gold...I've got to go.\" [Ok|XXX]"},
        {12, 1, false,
         "^You ^rolled ^a ^12. ||Lucky: \"That was a bad roll. Those dice hate you. Well thanks for the gold...I've "
         "got "
         "to go.\" [Ok|XXX]"},
        {1, 2, true,
         "^You ^rolled ^a ^1. ||Lucky: \"Well, neither of us won the 'come out' roll, so Now you roll until you get "
         "your "
         "point, which is &1. But If you roll a ^7, Then the gold is mine!\" [roll|XXX]"},
        {8, 2, false,
         "^You ^rolled ^a ^8. ||Lucky: \"Well, neither of us won the 'come out' roll, so Now you roll until you get "
         "your "
         "point, which is &8. But If you roll a ^7, Then the gold is mine!\" [roll|XXX]"},
        {5, 4, true, ""},
    };
    // The prompt must come from Lucky at price 1 in stake mode. Answering half of the 100 gold
    // stakes 50, so a win ends at 150 and a loss at 50.
    Set_Range_Selector_Answer([](const std::string& name, int32_t max, int32_t price, int32_t mode) {
        EXPECT_EQ(name, "Lucky");
        EXPECT_EQ(price, 1);
        EXPECT_EQ(mode, RANGE_STAKE);
        return max / 2;
    });
    for (const Case& c : cases) {
        Clear_Record();
        PInv->Gold = 100;
        Entity_List.Clear();
        auto lucky = Test_Creature("Lucky", 5252, 10);
        lucky->ID = 136;
        lucky->Alignment = 1;
        Entity_List.AddLast(lucky);
        // The seed is chosen so that the replayed game has this case's come-out throw, number of
        // throws and result.
        Seed_Where([&] {
            int32_t first = 0, rolls = 0;
            const int32_t outcome = Dice_Outcome(&first, &rolls);
            return first == c.first && (outcome == 1) == c.won && rolls == c.rolls;
        });
        EXPECT_EQ(Special_Event(14, 0), 0);
        EXPECT_EQ(PInv->Gold, c.won ? 150 : 50) << c.first;
        ASSERT_GE(boxes_.size(), 3u);
        EXPECT_EQ(
            boxes_[0],
            "Lucky: \"Okay, I'll match that. So that puts a total of &100 &gold in the pot. Go ahead and roll for "
            "your 'point'. If you get a &7 or &11, you win. But if you get a ^2, ^3, or ^12 you lose.\" [Roll|XXX]");
        if (!c.first_box.empty()) {
            EXPECT_EQ(boxes_[1], c.first_box);
        }
        // A game decided at once shows three boxes: the stake, the come-out and the end. A longer
        // game shows one box per throw plus the stake and the end; the case with point 5 takes
        // four throws.
        EXPECT_EQ(boxes_.size(), size_t(c.rolls == 1 ? 3 : c.rolls + 2));
        EXPECT_EQ(boxes_.back(), c.won ? upset : jubilant);
        // After a win Lucky's alignment becomes 2. After a loss he leaves the entity list.
        if (c.won) {
            EXPECT_EQ(lucky->Alignment, 2);
        } else {
            EXPECT_TRUE(Entity_List.IsEmpty());
        }
        const std::vector<std::string> lines = Log_Lines();
        EXPECT_EQ(lines.front(), "50 gold pieces have been removed from Hero's inventory.");
        EXPECT_EQ(Log_Has_Line("100 gold pieces have been added to Hero's inventory."), c.won);
    }
    // No gold, or the slider cancelled: the refusal alone.
    Clear_Record();
    PInv->Gold = 0;
    Special_Event(14, 0);
    // With 0 gold the stake prompt answers 0, so only the refusal line is written and no box
    // opens.
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"Lucky: \"Go on and get out of here. I thought you were serious "
                                                     "about playing, but you were really just wasting my time!\""}));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(StoryEvents, DiceGameOddsAndPayouts) {
    // One twelve-sided die: 2 in 12 win at once, 3 in 12 lose, and a point is as likely to come
    // again as a 7: 11 in 24 games are won. Each game won pays the stake, each lost takes it.
    Set_Range_Selector_Answer([](const std::string&, int32_t, int32_t, int32_t) { return 10; });
    // A fixed seed keeps the 2400 games the same on every run. Each stakes 10 of 1000, so the gold
    // ends at 1010 or 990.
    SeedRnd(2024);
    int32_t won = 0;
    constexpr int32_t GAMES = 2400;
    for (int32_t i = 0; i < GAMES; ++i) {
        PInv->Gold = 1000;
        Special_Event(14, 0);
        ASSERT_TRUE(PInv->Gold == 1010 || PInv->Gold == 990) << PInv->Gold;
        won += PInv->Gold == 1010;
    }
    EXPECT_NEAR(double(won) / GAMES, 11.0 / 24.0, 0.03);
}

TEST_F(StoryEvents, KaramiklanGreetingRunsSixSecondsThenTalks) {
    // Scene 13 is timed by the virtual clock: 362 frames are flipped and none drawn, one cue sound
    // is heard, and no script error is logged.
    Special_Event(13, 0);
    // At 60 frames a second the first frame past 6000 ms is frame 361 (t = 6000.0 is not past).
    EXPECT_EQ(Shown_Frames.flipped, 362);
    EXPECT_EQ(Shown_Frames.drawn, 0);
    EXPECT_EQ(Heard, std::vector<std::string>{"2_dramatic_cue"});
    EXPECT_EQ(Log_Text().find("Script"), std::string::npos) << Log_Text();
}

}  // namespace
