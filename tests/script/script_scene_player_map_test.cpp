// The script keywords that stage scenes, test the player and change the map: each keyword's cases
// (arguments, state before, state and log after) and its bad arguments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/picture_display.h"
#include "script/portcullis.h"
#include "script/quests.h"
#include "support/game_state.h"
#include "support/modal_screen.h"
#include "support/shown_frames.h"
#include "support/sound_probe.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "world/blast.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kPlayerCell = 5050;  // the player's cell
constexpr int32_t kAwayCell = 5060;    // a cell away from the player

// Adds to ModalScreen's set-up a player standing on kPlayerCell, a test inventory and an empty
// log.
class ScriptScenePlayerMap : public ModalScreen {
protected:
    void SetUp() override {
        // The base set-up runs first; a fatal failure there stops this set-up before the player is
        // made.
        ASSERT_NO_FATAL_FAILURE(ModalScreen::SetUp());
        Test_Player("Hero", kPlayerCell, 40);
        Test_Inventory();
        // Cells are numbered row * 100 + column, so 5050 gives X 50 and Y 50; the zones are then
        // recomputed from the new position.
        Player->X = kPlayerCell % 100;
        Player->Y = kPlayerCell / 100;
        Player->UpdateZones();
        Message_List.Clear();
    }
    void TearDown() override {
        // The hooks that tests install are removed before the base tear-down, so no later test
        // sees a scripted message box answer or the blast recorder.
        Set_MSGBox_Answer(nullptr);
        Reset_Blast_Probe();
        ModalScreen::TearDown();
    }

    // Runs the script with `loc` as its place and tells whether the run reached its end: the
    // script is followed by "msg (end)".
    static bool Ran_Through(const std::string& script, int32_t loc = kPlayerCell, int32_t slot = 0) {
        Message_List.Clear();
        Parse_Script(script + " msg (end)", loc, slot, 1);
        // First() is the newest line (Log_Lines lists it last), so the result is true only when
        // "end" was the last line logged.
        return !Message_List.IsEmpty() && Message_List.First()->TextLine == "end";
    }

    // A picture of w x h in a fresh graphics folder, which becomes GFXpath.
    void Picture(const std::string& name, int w, int h) {
        // Each call makes a new folder and replaces the one held in gfx_.
        gfx_ = std::make_unique<TempFolder>("gfx");
        GFXpath = gfx_->string() + "/";
        // A blank pixmap is enough, since Shown tells the picture apart only by its size.
        ASSERT_TRUE(plat::SavePixmapPNG(plat::Pixmap(w, h), GFXpath + name));
    }
    // The opacity of every drawing of a picture of w x h at (x, y), in order.
    static std::vector<float> Shown(const std::vector<plat::DrawCall>& calls, int w, int h, float x, float y) {
        std::vector<float> alpha;
        for (const auto& c : calls) {
            // Any other image drawn with the same width and height would be counted as the
            // picture.
            if (c.kind != plat::DrawCall::Kind::Image || !c.image) continue;
            if (plat::ImageWidth(c.image) != w || plat::ImageHeight(c.image) != h) continue;
            // Every drawing of the picture must be at the same place.
            EXPECT_EQ(c.x, x);
            EXPECT_EQ(c.y, y);
            alpha.push_back(c.state.alpha);
        }
        return alpha;
    }

    std::unique_ptr<TempFolder> gfx_;
};

TEST_F(ScriptScenePlayerMap, DisplayPlacesThePicture) {
    struct Case {
        int32_t w, h, x, y;
    } cases[] = {
        {704, 560, 0, 0}, {704, 561, 160, 104}, {703, 560, 161, 104}, {101, 51, 462, 359}, {1200, 900, -88, -66},
    };
    // The expected numbers match centring on a 1024 x 768 screen with halves rounded up: (1024 -
    // 703) / 2 = 160.5 gives 161, and (768 - 561) / 2 = 103.5 gives 104. At exactly 704 x 560 the
    // picture sits at 0, 0, and larger pictures get negative corners.
    for (const Case& c : cases) {
        int32_t x = 0, y = 0;
        Picture_Place(c.w, c.h, x, y);
        EXPECT_EQ(x, c.x) << c.w << " x " << c.h;
        EXPECT_EQ(y, c.y) << c.w << " x " << c.h;
    }
}

// The picture fades in by tenths over its first ten frames and holds the run until a typed
// character or a fresh press of the first or second button; then the run goes on with the input
// flushed.
TEST_F(ScriptScenePlayerMap, DisplayHoldsTheRunUntilDismissed) {
    ASSERT_NO_FATAL_FAILURE(Picture("sign.png", 101, 51));
    // Button 1 goes down on frame 12 and up on frame 14; the press is seen one frame later, so 13
    // drawings are made.
    Script({{12, "buttondown 1"}, {14, "buttonup 1"}});
    plat::StartDrawRecording();
    Parse_Script("display sign.png msg (after)", kPlayerCell, 0, 0);
    const auto alpha = Shown(plat::StopDrawRecording(), 101, 51, 462, 359);
    ASSERT_EQ(alpha.size(), 13u);
    float expected = 0.0f;
    // Frames 0 to 9 rise from 0 by PICTURE_FADE_STEP each, and from frame 10 on the picture is
    // fully opaque.
    for (size_t i = 0; i < 10; ++i, expected += PICTURE_FADE_STEP) EXPECT_EQ(alpha[i], expected) << i;
    EXPECT_EQ(alpha[10], 1.0f);
    EXPECT_EQ(alpha[12], 1.0f);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"after"});
    EXPECT_FALSE(plat::MouseDown(plat::MOUSE_LEFT)) << "the closing press is flushed";

    struct Case {
        TFrameScript input;
        std::vector<uint32_t> waiting;  // typed before the command
        size_t frames;
    } cases[] = {
        {{{3, "type x"}}, {}, 3},
        {{{4, "buttondown 2"}}, {}, 5},  // the pointer sees the press on the next frame
        {{{1, "buttondown 3"}, {2, "buttonup 3"}, {3, "wheel 1"}, {6, "type y"}}, {}, 6},
        {{}, {'a', 'b'}, 1},          // the present takes the first, the test the second
        {{{4, "type z"}}, {'a'}, 4},  // a lone waiting character is the present's
    };
    // The drawing count is the frame on which input ends the wait: a character on frame 3 gives 3
    // drawings and a press on frame 4 gives 5. Button 3, its release and the wheel do not end the
    // wait.
    for (const Case& c : cases) {
        Script(c.input);
        // Queued before the run starts, so these are read ahead of any scripted frame input.
        for (uint32_t ch : c.waiting) plat::FeedChar(ch);
        plat::StartDrawRecording();
        Parse_Script("display (sign.png)", kPlayerCell, 0, 0);
        EXPECT_EQ(Shown(plat::StopDrawRecording(), 101, 51, 462, 359).size(), c.frames) << c.frames;
        EXPECT_EQ(plat::GetChar(), 0) << "flushed";
    }
}

TEST_F(ScriptScenePlayerMap, DisplayCoversTheWorldViewWithAPictureOfItsSize) {
    ASSERT_NO_FATAL_FAILURE(Picture("view.png", 704, 560));
    // The picture is exactly 704 x 560, so it sits at 0, 0, and a key on frame 2 ends the wait
    // after 2 drawings.
    Script({{2, "type a"}});
    plat::StartDrawRecording();
    Parse_Script("display view.png", kPlayerCell, 0, 0);
    EXPECT_EQ(Shown(plat::StopDrawRecording(), 704, 560, 0, 0).size(), 2u);
}

TEST_F(ScriptScenePlayerMap, DisplayWithoutAPictureEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(Picture("sign.png", 10, 10));
    struct Case {
        const char* script;
        std::string path;
    } cases[] = {
        {"display nothere.png msg (after)", GFXpath + "nothere.png"},
        {"display", GFXpath},
        {"display (../sign.png) msg (after)", GFXpath + "../sign.png"},
        {"display (/etc/passwd) msg (after)", GFXpath + "/etc/passwd"},
        {"display (Sign.PNG.txt) msg (after)", GFXpath + "Sign.PNG.txt"},
    };
    // Each refusal logs one line naming the full path tried, which is GFXpath followed by the
    // argument as given, and ends the run, so "after" is absent. With no argument the path is
    // GFXpath alone. A path leaving the folder, an absolute path and a name differing in case and
    // extension are all refused the same way.
    for (const Case& c : cases) {
        Message_List.Clear();
        Parse_Script(c.script, kPlayerCell, 0, 0);
        EXPECT_EQ(Log_Text(), "Asked to display, graphic not found: " + c.path) << c.script;
        EXPECT_EQ(Last_Line_Green(), 180) << c.script;
    }
}

TEST_F(ScriptScenePlayerMap, AllQuestsStartsEveryUnknownQuestOfTheFirstThirty) {
    Sys.Quest[3] = 9;
    Sys.Quest[5] = -2;
    // Quests 3 and 5 already hold values and are left as they are; every other quest from 1 to 30
    // was 0 and is started.
    Parse_Script("all_quests", 0, 0, 0);
    int32_t announced = 0;
    for (const std::string& line : Log_Lines())
        if (line.find("has been added To your journal.") != std::string::npos) ++announced;
    // 28 is the 30 quests less the two already set.
    EXPECT_EQ(announced, 28);
    for (int32_t n = 1; n <= 30; ++n)
        if (n != 3 && n != 5) {
            EXPECT_EQ(Sys.Quest[size_t(n)], 1) << n;
        }
    EXPECT_EQ(Sys.Quest[3], 9);
    EXPECT_EQ(Sys.Quest[5], -2);
    EXPECT_EQ(Sys.Quest[31], 0);
    // Starting the quests also sets the journal news flag.
    EXPECT_EQ(Sys.Quest[QUEST_JOURNAL_NEWS], 1);

    // Again: nothing more to start; an argument is read as the next keyword.
    Message_List.Clear();
    // With no quest from 1 to 30 left at 0, the keyword logs nothing, and "5" is taken as the next
    // keyword, which is unknown.
    Parse_Script("all_quests 5", 0, 0, 0);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Did Not Find Script Keyword: 5"});
}

TEST_F(ScriptScenePlayerMap, AreacheckRunsTheTriggersAroundThePlayer) {
    auto under = std::make_shared<TTInfo>();
    under->Tile = kPlayerCell;
    under->Script = "msg (under)";
    Ext_Tile_List.AddLast(under);
    // With these tile codes on the player's cell and the next column, the scripts of both records
    // run, under the player first and then beside, and the run goes on to "end".
    Map_Tile[kPlayerCell].Tile_Code = 14;
    auto beside = std::make_shared<TTInfo>();
    beside->Tile = kPlayerCell + 1;
    beside->Script = "msg (beside)";
    Ext_Tile_List.AddLast(beside);
    Map_Tile[kPlayerCell + 1].Tile_Code = 13;
    EXPECT_TRUE(Ran_Through("areacheck"));
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"under", "beside", "end"}));
}

TEST_F(ScriptScenePlayerMap, BlastCentresOnTheTileOrTheScriptsPlace) {
    // Record_Blast appends each blast's centre and power to Blasts, which each case compares.
    Blast_Probe = Record_Blast;
    struct Case {
        const char* script;
        int32_t loc;
        std::vector<std::pair<int32_t, int32_t>> blasts;
        bool through;
    } cases[] = {
        {"blast 0 40", kAwayCell, {{kAwayCell, 40}}, true},
        {"blast 808 0", kAwayCell, {{808, 0}}, true},
        {"blast here 30", kAwayCell, {{kAwayCell, 30}}, true},
        {"blast 0 40", 0, {{0, 40}}, true},
        {"blast 20000 5", kAwayCell, {}, false},
        {"blast -3 5", kAwayCell, {}, false},
    };
    // Tile 0 and "here" both mean the script's place, kAwayCell; when the place is itself 0, tile
    // 0 stays 0. Power 0 is accepted, while 20000 and -3 are refused before any blast and end the
    // run.
    for (const Case& c : cases) {
        Blasts.clear();
        EXPECT_EQ(Ran_Through(c.script, c.loc), c.through) << c.script;
        EXPECT_EQ(Blasts, c.blasts) << c.script;
        if (!c.through) {
            EXPECT_EQ(Last_Line(), "Script Error!") << c.script;
        }
    }
}

TEST_F(ScriptScenePlayerMap, BonusAttRaisesABaseAttributeByItsExactName) {
    struct Case {
        const char* script;
        int32_t id, change;
        std::string line;
        bool through;
    } cases[] = {
        {"bonus_att (Wisdom) 2", ATT_WISDOM, 2, "You have permanently gained 2 levels of Wisdom!", true},
        {"bonus_att (Perseption) 1", ATT_PERCEPTION, 1, "You have permanently gained 1 level of Perseption!", true},
        {"bonus_att (Strength) -2", ATT_STRENGTH, -2, "You have permanently gained -2 levels of Strength!", true},
        {"bonus_att (Concentration) lots", ATT_CONCENTRATION, 0,
         "You have permanently gained 0 levels of Concentration!", true},
        {"bonus_att Strength 1", ATT_STRENGTH, 0,
         "This was supposed to be an Attribute Bonus, but we don't know what 'strength means.", false},
        {"bonus_att (Perception) 1", ATT_PERCEPTION, 0,
         "This was supposed to be an Attribute Bonus, but we don't know what 'Perception means.", false},
    };
    // The name must be in parentheses and match exactly: "Perseption" is accepted and "Perception"
    // is refused. A bare word is refused and quoted in lowercase. An amount that is not a number
    // counts as 0, and a negative one lowers the attribute, both with the gain message.
    for (const Case& c : cases) {
        // Base attributes 1 to 8 are reset to 10 in each case, so the check below shows that only
        // the named one changed.
        for (int32_t a = 1; a <= 8; ++a) Player->ATTRIBUTE[size_t(a)] = 10;
        EXPECT_EQ(Ran_Through(c.script), c.through) << c.script;
        for (int32_t a = 1; a <= 8; ++a)
            EXPECT_EQ(Player->ATTRIBUTE[size_t(a)], 10 + (a == c.id ? c.change : 0)) << c.script << " " << a;
        const std::vector<std::string> lines = Log_Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.line) << c.script;
    }
    Message_List.Clear();
    // With no name at all, the refusal quotes an empty name and is logged with a green of 100.
    Parse_Script("bonus_att", 0, 0, 1);
    EXPECT_EQ(Last_Line(), "This was supposed to be an Attribute Bonus, but we don't know what ' means.");
    EXPECT_EQ(Last_Line_Green(), 100);
}

TEST_F(ScriptScenePlayerMap, ClericDehexLiftsACurseForTheDonation) {
    std::vector<std::string> boxes;
    int32_t answer = 1;
    // The hook records each message box text and returns answer, which each case sets before
    // running.
    Set_MSGBox_Answer([&](const std::string& text, const std::string&, const std::string&) {
        boxes.push_back(text);
        return answer;
    });
    const std::string offer = "Mara: Removing Hexes and Curses will require a donation of 250 gold pieces.";
    struct Case {
        bool cursed;
        int32_t gold, answer;
        std::vector<std::string> boxes;
        bool cursed_after;
        int32_t gold_after;
    } cases[] = {
        {true, 250, 1, {offer}, false, 0},
        {true, 249, 1, {offer, "I am sorry, but you lack the funds needed for this service."}, true, 249},
        {true, 900, 2, {offer}, true, 900},
        {true, 900, 0, {offer}, true, 900},
        {false,
         0,
         1,
         {"Mara: You are not cursed! Now move along- there are people with real needs waiting to be served!"},
         false,
         0},
    };
    // Answer 1 with 250 gold pays it all and lifts the curse. With 249 gold the lack of funds is
    // told and nothing is paid, and answers 2 and 0 decline. An uncursed player only gets the
    // rebuke, and the run continues in every case.
    for (const Case& c : cases) {
        Player->FLAG = c.cursed ? 1 << EFLAG_CURSED : 0;
        PInv->Gold = c.gold;
        answer = c.answer;
        boxes.clear();
        EXPECT_TRUE(Ran_Through("cleric_dehex (Mara)"));
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CURSED), c.cursed_after ? 1 : 0) << c.gold;
        EXPECT_EQ(PInv->Gold, c.gold_after);
    }
}

TEST_F(ScriptScenePlayerMap, CloseDoorShutsAnOpenDoorOnly) {
    auto door = std::make_shared<TTInfo>();
    door->Tile = kAwayCell;
    // A door record in state 2 with object 11; one close_door sets state 1, barrier 1 and object
    // 10.
    door->State = 2;
    Ext_Tile_List.AddLast(door);
    Map_Tile[kAwayCell].Obj = 11;
    Map_Tile[kAwayCell].Tile_Code = 5;
    // Repeating on the closed door, cell number 20000 and a word that is not a number all run
    // through silently and leave the door as the first call left it.
    for (const char* script : {"close_door 5060", "close_door 5060", "close_door 20000", "close_door none"}) {
        EXPECT_TRUE(Ran_Through(script)) << script;
        EXPECT_EQ(door->State, 1) << script;
        EXPECT_EQ(Map_Tile[kAwayCell].Barrier, 1) << script;
        EXPECT_EQ(Map_Tile[kAwayCell].Obj, 10) << script;
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"end"}) << script;
    }
}

TEST_F(ScriptScenePlayerMap, ClosePortDropsARaisedGateOnWhatStandsBeneath) {
    Map_Tile[kAwayCell].Obj_Decal = PORTCULLIS_B_UP;
    auto wolf = Test_Creature("Wolf", kAwayCell, 10);
    auto passing = Test_Creature("Fox", kAwayCell, 10);
    // The fox has a move under way off the cell, which spares it from the crush.
    passing->ToX = 61;  // stepping off the cell
    passing->ToY = 50;
    Entity_List.AddLast(wolf);
    Entity_List.AddLast(passing);
    // The player stands on the cell too: 400 hit points less 350 leaves 50.
    Player->Tile = kAwayCell;
    Player->Current_HP = 400;
    EXPECT_TRUE(Ran_Through("close_port 5060"));
    EXPECT_EQ(Map_Tile[kAwayCell].Obj_Decal, PORTCULLIS_B_DOWN);
    EXPECT_EQ(Map_Tile[kAwayCell].Barrier, 1);
    EXPECT_EQ(Entity_List.Count(), 1);
    EXPECT_TRUE(Log_Has_Line("You've crushed a Wolf under a portcullis!"));
    EXPECT_EQ(Player->Current_HP, 50);

    // Down already: nothing; a step onto the cell under way: refused, the run ends.
    EXPECT_TRUE(Ran_Through("close_port 5060"));
    EXPECT_EQ(Player->Current_HP, 50);
    Map_Tile[kAwayCell].Obj_Decal = PORTCULLIS_A_UP;
    SetBit(Map_Tile[kAwayCell].Flag, TFLAG_RESERVED);
    // The raised gate is now of the other kind, but the reserved cell refuses the drop and the
    // gate stays up.
    EXPECT_FALSE(Ran_Through("close_port 5060"));
    EXPECT_EQ(Last_Line(), "Please wait for all turns to finish before attempting this action.");
    EXPECT_EQ(Map_Tile[kAwayCell].Obj_Decal, PORTCULLIS_A_UP);
    EXPECT_FALSE(Ran_Through("close_port 20000"));
    EXPECT_EQ(Last_Line(), "Script Error!");
}

TEST_F(ScriptScenePlayerMap, CondInputComparesTheTypedAnswer) {
    Player->NET_ELM_RESIST = 0;  // no save against the penalty
    struct Case {
        const char* typed;
        const char* script;
        bool through;
        const char* typed_after;
        bool hurt;
    } cases[] = {
        {"Open Sesame", "cond_input (open sesame) zap", true, "Open Sesame", false},
        {"OPEN", "cond_input open zap", true, "OPEN", false},
        {"o'pe'n", "cond_input (Open) zap", true, "open", false},
        {"SESAME",
         "cond_input (\xC5\xBF"
         "esame) zap",
         true, "SESAME", false},  // a long s
        {"", "cond_input open zap", false, "", false},
        {"open  sesame", "cond_input (open sesame) fire", false, "open  sesame", true},
        {" open", "cond_input open zap", false, " open", true},
        {"don't", "cond_input (don't) (Zap)", false, "dont", false},
        {"'''", "cond_input open fire", false, "", true},
        {"wrong", "cond_input open (fire)", false, "wrong", true},
        {"wrong", "cond_input open ZAP", false, "wrong", true},
    };
    // Matching ignores letter case, so the long s matches "S", and ignores apostrophes, which are
    // removed from Sys.user_input itself. Spacing counts: doubled or leading spaces fail, and so
    // does an empty answer. A failed match ends the run; with "zap" or "(Zap)" it does no harm,
    // while "fire", "(fire)" and "ZAP" take 15 to 20 of the 40 hit points.
    for (const Case& c : cases) {
        Sys.user_input = c.typed;
        Player->Current_HP = 40;
        EXPECT_EQ(Ran_Through(c.script), c.through) << c.script << " / " << c.typed;
        EXPECT_EQ(Sys.user_input, c.typed_after) << c.script;
        if (c.hurt) {
            EXPECT_GE(Player->Current_HP, 20) << c.script;
            EXPECT_LE(Player->Current_HP, 25) << c.script;
        } else {
            EXPECT_EQ(Player->Current_HP, 40) << c.script;
        }
    }
    // Apostrophes alone leave nothing typed: a missing answer is met.
    Sys.user_input = "''";
    Player->Current_HP = 40;
    Parse_Script("cond_input", 0, 0, 1);
    EXPECT_EQ(Sys.user_input, "");
    EXPECT_EQ(Player->Current_HP, 40);
}

TEST_F(ScriptScenePlayerMap, CondManaGoesOnUnlessManaIsFull) {
    struct Case {
        int32_t mp;
        bool through;
    } cases[] = {{9, true}, {10, false}, {11, true}};
    Player->MAX_MP = 10;
    for (const Case& c : cases) {
        Player->Current_MP = c.mp;
        EXPECT_EQ(Ran_Through("cond_mana"), c.through) << c.mp;
        if (!c.through) {
            EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Your Mana Points are currently at maximum."});
        }
    }
}

TEST_F(ScriptScenePlayerMap, CondSpotRollsAgainstTheSpottingScore) {
    constexpr int32_t NEAR = kPlayerCell + 4;  // within the effects' reach
    Player->NET_ATT[ATT_PERCEPTION] = 0;
    Player->NET_SKILL[SKILL_SPOT_HIDDEN] = 50;  // every roll of 1 to 50 spots
    EXPECT_TRUE(Ran_Through("cond_spot", NEAR));
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"[Spot Hidden: SUCCESS!]", "end"}));
    EXPECT_TRUE(CheckBit(Map_Tile[NEAR].Flag, TFLAG_PARTICLES)) << "the flare on the script's tile";
    Player->NET_SKILL[SKILL_SPOT_HIDDEN] = 0;  // none does
    // With skill 0 the check fails without a line, and the run ends.
    EXPECT_FALSE(Ran_Through("cond_spot", NEAR));
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(ScriptScenePlayerMap, CondTouchGoesOnBesideTheScriptsTile) {
    struct Case {
        int32_t player, loc;
        bool through;
    } cases[] = {
        {5050, 5050, true},  {5049, 5050, true},  {5051, 5050, true}, {4850, 5050, true},  {5250, 5050, true},
        {4949, 5050, true},  {4950, 5050, true},  {5149, 5050, true}, {5150, 5050, true},  {4849, 5050, false},
        {4851, 5050, false}, {5052, 5050, false}, {5151, 5150, true}, {4999, 5000, false},  // an odd row's diagonal;
                                                                                            // the row's edge
    };
    // For 5050 the cells at offsets 0, ±1, ±100, ±200, -101 and +99 pass, while -201, -199 and +2
    // fail. 4999 by 5000 fails although it is only one less, since 4999 is the last column of row
    // 49.
    for (const Case& c : cases) {
        Player->Tile = c.player;
        EXPECT_EQ(Ran_Through("cond_touch", c.loc), c.through) << c.player << " by " << c.loc;
    }
}

TEST_F(ScriptScenePlayerMap, ConvertItemReplacesTheRunningItem) {
    struct Case {
        const char* script;
        int32_t slot;
        std::string name;
    } cases[] = {
        {"convert_item (EMPTY)", 95, ""},
        {"convert_item random", 95, ""},
        {"convert_item (Glass Eye)", 95, "Widget (Glass Eye)"},
        {"convert_item (Glass Eye)", 0, "Widget (Glass Eye)"},
    };
    // "(EMPTY)" and "random" leave an empty description, and a name in parentheses gives "Widget
    // (" + name + ")". With slot 0 running, item 0 is converted and slot 95 is left alone.
    for (const Case& c : cases) {
        PInv->Item[95]->Description = "Demon Oil";
        PInv->Item[95]->Value = 5;
        EXPECT_TRUE(Ran_Through(c.script, kPlayerCell, c.slot)) << c.script;
        EXPECT_EQ(PInv->Item[size_t(c.slot)]->Description, c.name) << c.script;
        if (c.slot != 95) {
            EXPECT_EQ(PInv->Item[95]->Description, "Demon Oil");
        }
    }
    // With no argument the item is still converted, to the description "Widget ()".
    Parse_Script("convert_item", kPlayerCell, 95, 1);
    EXPECT_EQ(PInv->Item[95]->Description, "Widget ()");
}

TEST_F(ScriptScenePlayerMap, ConvertObjAndTileSetOneFieldOfACell) {
    struct Case {
        const char* script;
        int32_t loc, cell, obj, code;
    } cases[] = {
        {"convert_obj 250 0", kAwayCell, 250, 0, 9},
        {"convert_obj 0 7", 250, 0, 7, 9},
        {"convert_tile 0 2", 250, 250, 5, 2},
        {"convert_tile 0 2", 0, 0, 5, 2},
        {"convert_tile 250 300", kAwayCell, 250, 5, 300},
        {"convert_obj 250 -4", kAwayCell, 250, -4, 9},
    };
    // Tile 0 means the script's place, whether that is 250 or 0 itself. convert_obj sets only Obj
    // and convert_tile only Tile_Code, and a negative object is stored as given.
    for (const Case& c : cases) {
        for (int32_t t : {0, 250}) {
            Map_Tile[size_t(t)].Obj = 5;
            Map_Tile[size_t(t)].Tile_Code = 9;
        }
        EXPECT_TRUE(Ran_Through(c.script, c.loc)) << c.script;
        EXPECT_EQ(Map_Tile[size_t(c.cell)].Obj, c.obj) << c.script;
        EXPECT_EQ(Map_Tile[size_t(c.cell)].Tile_Code, c.code) << c.script;
    }
    for (const char* script : {"convert_obj 20000 1", "convert_tile -1 1", "convert_tile 0 1"}) {
        // With the place at -7, tile 0 names no cell, so "convert_tile 0 1" is refused like 20000
        // and -1.
        EXPECT_FALSE(Ran_Through(script, -7)) << script;
        EXPECT_EQ(Last_Line(), "Script Error!") << script;
    }
    // Values no picture or code has are stored and drawn without harm.
    Parse_Script("convert_obj 5051 70000 convert_obj 5052 -9 convert_tile 5051 255", kPlayerCell, 0, 1);
    Draw_Game_Screen();
}

TEST_F(ScriptScenePlayerMap, CurseIsAWisdomCheck) {
    struct Case {
        int32_t axiom, protection, wisdom;
        std::string line;
        bool cursed;
    } cases[] = {
        {1, 5, 0, "A curse was placed upon you, however as an atheist you find the idea absurd and suffer no effect.",
         false},
        {3, 5, 0, "A curse was placed upon you, but was rebuked by Protection From Curses!", false},
        {2, 0, 0, "[Wisdom check: FAILED!] You have been cursed!!", true},
        {4, 0, 50, "[Wisdom check: SUCCESS!] Your Wisdom is strong and you have avoided being cursed!", false},
    };
    for (const Case& c : cases) {
        // Flags are cleared, so the curse bit reflects only this run.
        Player->FLAG = 0;
        Player->Axiom = c.axiom;
        Player->Effect[EFFECT_PROTECTION_FROM_CURSES] = c.protection;
        Player->NET_ATT[ATT_WISDOM] = c.wisdom;
        // Axiom 1 voids the curse and a protection effect of 5 rebukes it; otherwise Wisdom 0
        // fails the check and 50 passes it. Every case continues to "end".
        EXPECT_TRUE(Ran_Through("curse"));
        EXPECT_EQ(Log_Text(), c.line + "end") << c.axiom;
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CURSED), c.cursed ? 1 : 0) << c.axiom;
    }
}

TEST_F(ScriptScenePlayerMap, DelayPassesTurnsOneAtATime) {
    struct Case {
        const char* script;
        int32_t turns_before, turns_after, days_after;
        bool through;
    } cases[] = {
        {"delay 3", 100, 103, 0, true},
        {"delay 20", 1430, 1450, 1, true},
        {"delay 1440", 5, 1445, 1, true},
        {"delay (2)", 7, 9, 0, true},
        {"delay 0", 7, 7, 0, true},
        {"delay -5", 7, 7, 0, true},
        {"delay soon", 7, 7, 0, true},
        // Past ten days a delay passes ten days and the script goes on.
        {"delay 14400", 7, 14407, 10, true},
        {"delay 14401", 7, 14407, 10, true},
        {"delay 2147483647", 7, 14407, 10, true},
    };
    // Cycle is the turn within a day of 1440, so 1430 + 20 = 1450 crosses into day 1 with Cycle
    // 10. A count of 0, a negative count or a word passes nothing. The most one delay passes is
    // 14400 turns, ten days of 1440, so 7 + 14400 = 14407 with TGDays at 10.
    for (const Case& c : cases) {
        Sys.TGTurns = c.turns_before;
        Sys.Cycle = c.turns_before % 1440;
        Sys.TGDays = 0;
        EXPECT_EQ(Ran_Through(c.script), c.through) << c.script;
        EXPECT_EQ(Sys.TGTurns, c.turns_after) << c.script;
        EXPECT_EQ(Sys.Cycle, c.turns_after % 1440) << c.script;
        EXPECT_EQ(Sys.TGDays, c.days_after) << c.script;
    }
    // Only the shortened delay says so, once, and as no script error.
    for (const char* script : {"delay 14400", "delay 99999"}) {
        // Standard error gets one line only when the asked delay exceeds 14400; exactly 14400
        // prints nothing.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Ran_Through(script));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, std::string(script) == "delay 99999"
                            ? "delay: 99999 turns asked, 14400 passed (ten days, the most one delay passes)\n"
                            : "");
    }
}

TEST_F(ScriptScenePlayerMap, ArgumentsWithNoMeaningAreRefusedBeforeTheyAct) {
    // Values the keyword gives no meaning to, each refused as every bad argument is: "Script
    // Error!" in the log, one line on standard error naming the keyword, the run ended, nothing
    // done.
    struct Case {
        const char* script;
        int32_t loc;
        const char* reason;
    } cases[] = {
        {"heal -50 5", kPlayerCell, "healing adds hit points: -50 would hurt, past god mode's floor"},
        {"restore -5", kPlayerCell, "restoring adds mana points"},
        {"blast 5050 -1", kPlayerCell, "the power is the damage at the centre"},
        {"rent_room -50 5060", kPlayerCell, "a negative price would pay the player for the night"},
        {"drop_ent 99999 0", 0, "no creature table holds the kind (and the search from no tile finds no place)"},
        {"drop_ent -1 5060", kPlayerCell, "no creature table holds the kind"},
        {"remove_gold -2147483648", kPlayerCell, "the lowest amount has no opposite to take"},
    };
    // Any message box a keyword raises is answered with 2.
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 2; });
    Sys.GodMode = 1;
    Player->MAX_HP = 40;
    Player->MAX_MP = 20;
    for (const Case& c : cases) {
        Player->Current_HP = 10;
        Player->Current_MP = 10;
        PInv->Gold = 100;
        // Counted beforehand, so any creature drop_ent added would show.
        const int32_t creatures = Entity_List.Count();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Ran_Through(c.script, c.loc)) << c.reason;
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string word = std::string(c.script).substr(0, std::string(c.script).find(' '));
        // rfind from position 0 tests that the captured text starts with "Script Error! " followed
        // by the keyword, which is the text before the first space.
        EXPECT_EQ(said.rfind("Script Error! " + word + ": ", 0), 0u) << c.script << ": " << said;
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"}) << c.reason;
        EXPECT_EQ(Player->Current_HP, 10) << c.reason;
        EXPECT_EQ(Player->Current_MP, 10) << c.reason;
        EXPECT_EQ(PInv->Gold, 100) << c.reason;
        EXPECT_EQ(Entity_List.Count(), creatures) << c.reason;
    }
    Sys.GodMode = 0;
}

TEST_F(ScriptScenePlayerMap, DiseaseIsASaveAgainstTheResistance) {
    Init_Skill_Names();  // the disease names
    struct Case {
        int32_t flag, resist;
        const char* script;
        std::string text;
        int32_t flag_after;
    } cases[] = {
        {0, 1, "disease 9", "[Save vs Disease: FAILED!] You have caught 'Bloodboil'!end", 1 << 9},
        {0, 101, "disease 9", "[Save vs Disease: SUCCESS!] You have successfully avoided Bloodboil.end", 0},
        {1 << 9, 1, "disease 9", "end", 1 << 9},
        {1 << 3, 1, "disease 3", "end", 1 << 3},
    };
    // Resistance 1 fails the save and sets bit 9, while 101 passes; a disease the player already
    // has logs nothing.
    for (const Case& c : cases) {
        Player->FLAG = c.flag;
        Player->NET_DIS_RESIST = c.resist;
        Sys.Challenges = 0;
        EXPECT_TRUE(Ran_Through(c.script)) << c.script;
        EXPECT_EQ(Log_Text(), c.text) << c.script;
        // Only the low twelve flag bits, which hold bits 3 and 9 used here, are compared.
        EXPECT_EQ(Player->FLAG & 0xFFF, c.flag_after) << c.script;
    }
}

TEST_F(ScriptScenePlayerMap, FadesStepTheVeilWithoutSettingItsEnd) {
    // Count_Shown_Frames records the veil value of each shown frame in Shown_Frames.faded.
    Count_Shown_Frames();
    const std::vector<float>& shown = Shown_Frames.faded;
    struct Case {
        float before;
        const char* script;
        size_t frames;
        float after;
    } cases[] = {
        {0.0f, "fade_out", 51, 1.0199996f},
        {1.0199996f, "fade_in", 52, -0.01999997f},
        {-0.01999997f, "fade_out", 52, 1.0199996f},
        {1.0f, "fade_in", 51, -0.01999961f},
        {0.0f, "fade_in", 1, -0.02f},
        {1.0f, "fade_out", 1, 1.02f},
    };
    // Fades move by about 0.02 per frame and stop one step past their end. So a fade_in from 0.0
    // or a fade_out from 1.0 takes a single frame and ends at -0.02 or 1.02. fade_out from 0.0
    // takes 51 frames, and from an overshot start 52. The end value is left where the steps land,
    // and the next fade starts from it.
    for (const Case& c : cases) {
        Sys.ScreenFade = c.before;
        Shown_Frames.faded.clear();
        EXPECT_TRUE(Ran_Through(c.script)) << c.script << " from " << c.before;
        EXPECT_EQ(shown.size(), c.frames) << c.script << " from " << c.before;
        EXPECT_FLOAT_EQ(Sys.ScreenFade, c.after) << c.script << " from " << c.before;
        // The first frame shows the starting value, before any step.
        EXPECT_EQ(shown.front(), c.before);
    }
}

TEST_F(ScriptScenePlayerMap, FindSecretRewardsEachFirstFind) {
    struct Case {
        const char* script;
        int32_t experience;  // gained
        bool announced;
    } cases[] = {
        {"find_secret 5", 50, true},   {"find_secret 5", 0, false},
        {"find_secret 12", 100, true}, {"find_secret 7", 0, false},  // its flag holds 2: never counted
        {"find_secret 30", 150, true},
    };
    Sys.Quest[QUEST_SECRET_BASE + 7] = 2;
    // The gains of 50, 100 and 150 grow with each new secret found; repeating secret 5, or secret
    // 7 whose flag already holds 2, gives nothing.
    for (const Case& c : cases) {
        const int32_t xp = Player->Current_XP;
        EXPECT_TRUE(Ran_Through(c.script, kAwayCell)) << c.script;
        EXPECT_EQ(Player->Current_XP - xp, c.experience) << c.script;
        EXPECT_EQ(Log_Has_Line("You have found a Secret Area!"), c.announced) << c.script;
    }
    // With QUEST_SECRET_BASE + 7 at 256 the base is 249, so secrets 5 and 30 now hold 1 and secret
    // 7 keeps its 2.
    EXPECT_EQ(Sys.Quest[254], 1);
    EXPECT_EQ(Sys.Quest[279], 1);
    EXPECT_EQ(Sys.Quest[256], 2);
    // Numbers beyond the thirty: refused, nothing marked, and the run goes on.
    const auto before = Sys.Quest;
    // A script error is logged, yet the run reaches "end" and no quest value changes.
    for (const char* script : {"find_secret none", "find_secret 31", "find_secret -4"}) {
        EXPECT_TRUE(Ran_Through(script)) << script;
        EXPECT_TRUE(Log_Has_Line("Script Error!")) << script;
    }
    EXPECT_EQ(Sys.Quest, before);
}

}  // namespace
