/*
 * Drives Parse_Script with a script text, a tile, an inventory slot and a permission value, then
 * reads the effects from Sys.Quest, the player, the inventory and the message log. The fixture
 * resets game state around each test, so quest entries and log lines never carry over. The tests
 * cover tokenising, keyword matching and case, how arguments are taken, the keyword table, number
 * parsing and range limits, sums that stop at their limits, and the nesting limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/parse_script.h"
#include "script/script_run.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "world/map_cells.h"

namespace {

class ParseScriptTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }
};

// Logged for each token that matches no keyword, with the token appended as written. The bare
// prefix means the word was empty.
const std::string NO_KEYWORD = "Did Not Find Script Keyword: ";

// Empty text with no tile record or slot to fall back on is a script error, logged with green 100.
// A lone "*" runs nothing, but "* " is tokenised and "*" is reported as an unknown word.
TEST_F(ParseScriptTest, EntryRefusesNothingToRunAndStarRunsNothing) {
    EXPECT_EQ(Parse_Script("", 0, 0, 1), 0);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"});
    EXPECT_EQ(Last_Line_Green(), 100);
    Message_List.Clear();
    EXPECT_EQ(Parse_Script("*", 0, 0, 1), 0);
    EXPECT_TRUE(Log_Lines().empty());
    Parse_Script("* ", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{NO_KEYWORD + "*"});
}

// With empty text, the script comes from the record for the given tile. With a non-zero slot, the
// slot item's script is used instead: entry 150 stays 3, so the tile script did not run again.
TEST_F(ParseScriptTest, EmptyScriptTakesTheTileThenTheSlotItem) {
    auto record = std::make_shared<TTInfo>();
    record->Tile = 4321;
    record->Script = "quest 150 3";
    Ext_Tile_List.AddLast(record);
    Parse_Script("", 4321, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 3);
    Test_Inventory();
    PInv->Item[5]->Script = "quest 151 4";
    Parse_Script("", 4321, 5, 1);
    EXPECT_EQ(Sys.Quest[151], 4);
    EXPECT_EQ(Sys.Quest[150], 3);
    Parse_Script("", 4322, 0, 1);  // no record: nothing to run
    EXPECT_EQ(Last_Line(), "Script Error!");
}

// Separators or parentheses alone give no token, yet one pass still runs with the empty word.
TEST_F(ParseScriptTest, ATextWithoutTokensMakesOnePassWithTheEmptyWord) {
    for (const char* text : {"  ; ", "()"}) {
        Message_List.Clear();
        Parse_Script(text, 0, 0, 1);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{NO_KEYWORD}) << text;
    }
}

// An unknown word is reported and skipped, and the run goes on. A misspelt keyword leaves its
// arguments as words of their own, each reported in turn. Punctuation stuck to a word is part of
// it, so "quest," matches nothing.
TEST_F(ParseScriptTest, WordsThatAreNoKeywordAreReportedAndPassedOver) {
    Parse_Script("quest 150 5 bogus quest 151 6", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 5);
    EXPECT_EQ(Sys.Quest[151], 6);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{NO_KEYWORD + "bogus"});
    Message_List.Clear();
    Parse_Script("qest 152 7", 0, 0, 1);  // misspelt: every token reported
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{NO_KEYWORD + "qest", NO_KEYWORD + "152", NO_KEYWORD + "7"}));
    EXPECT_EQ(Sys.Quest[152], 0);
    Message_List.Clear();
    Parse_Script("quest, 153 8 ; quest. 154 9", 0, 0, 1);
    EXPECT_EQ(Log_Lines()[0], NO_KEYWORD + "quest,");
    EXPECT_EQ(Sys.Quest[153], 0);
}

// Outside parentheses, keywords match whatever their case. A parenthesised token is kept exactly
// as written, so "(Quest)" fails while "(quest)" runs.
TEST_F(ParseScriptTest, CapitalsRunOutsideParenthesesOnly) {
    Parse_Script("QUEST 150 5 ; Quest 151 6", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 5);
    EXPECT_EQ(Sys.Quest[151], 6);
    EXPECT_TRUE(Log_Lines().empty());
    Parse_Script("(Quest) 152 7 ; (quest) 153 8", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[152], 0);
    EXPECT_EQ(Sys.Quest[153], 8);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{NO_KEYWORD + "Quest", NO_KEYWORD + "152", NO_KEYWORD + "7"}));
}

TEST_F(ParseScriptTest, ArgumentsAreTakenWhateverTheyAreAndMissingOnesReadZero) {
    // A misspelt keyword followed by another keyword: that one runs with the tokens after it.
    Parse_Script("qwest quest 150 2", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 2);
    // A keyword where an argument belongs is the argument (0) and does not run.
    Parse_Script("quest 151 quest 160 2", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[151], 0);
    EXPECT_EQ(Sys.Quest[160], 0);
    // Written last without its arguments: "quest" 0 0 stores 0 in entry 0; the run ends.
    Sys.Quest[0] = 4;
    Message_List.Clear();
    Parse_Script("quest", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[0], 0);
    EXPECT_TRUE(Log_Lines().empty());
}

// Each row is joined as its word and argument count, in table order. Adding, removing, reordering
// or changing the count of any row means updating this string too.
TEST_F(ParseScriptTest, KeywordTableHasEveryRowInOrderWithItsArguments) {
    const char* expected =
        "activate_qt 1 add_gold 1 alter_light 2 asfx 2 alert_npcs 0 all_quests 0 areacheck 0 blast 2 "
        "bonus_att 2 book 1 cleric_dehex 1 cleric_heal 1 close_door 1 close_port 1 commit_crime 0 "
        "condition 3 cond_detected 0 cond_gold 1 cond_health 0 cond_input 2 cond_item 1 cond_mana 0 "
        "cond_not_item 1 cond_not_quest 2 cond_quest 2 cond_special 1 cond_spot 0 cond_state 2 "
        "cond_touch 0 convert_item 1 convert_obj 2 convert_tile 2 cure_ailment 0 cure_disease 1 "
        "cure_poison 1 curse 0 delay 1 destroy_obj 1 destroy_script 0 det_keg 1 dev_map 1 disease 1 "
        "display 1 drama 0 drink 0 drop_ent 2 drop_gold 1 drop_item 2 drop_fusedkeg 1 drop_keg 0 "
        "drop_loot 1 eat 2 fade_in 0 fade_out 0 find_secret 1 full_restore 0 gain_xp 1 give_item 2 "
        "gfx 3 heal 2 init_trade 1 kill_narrative 1 learn_recipe 1 learn_skill 1 learn_spell 0 "
        "map_port 2 move_player 1 msg 1 narrative 1 no_crime 0 no_disease 0 note 1 npc_die 1 "
        "npc_alignment 2 npc_interact 1 open_port 1 player_bonus 2 player_effect 3 player_face 1 "
        "poison 1 portfx 0 port_to 1 quest 2 quest_step 1 quest_info 0 rank 0 reload 0 remove 0 "
        "remove_barrier 1 remove_gold 1 remove_item 1 remove_npc 1 rename_item 2 rent_room 2 reset 0 "
        "restore 1 roll 0 screen_fade_in 0 screen_fade_out 0 sound 1 special_event 1 spell 2 "
        "strip_items 0 teach_skill 2 time 0 to_flask 0 toggle_basedecal 1 toggle_port 1 "
        "toggle_switch 0 toggle_obj 1 toggle_zapper 1 trauma 1 trap 1 updatezones 0 user_input 1 "
        "visit_well 0 weather_report 0";
    std::string actual;
    for (const TScriptKeyword& k : Script_Keywords()) {
        if (!actual.empty()) actual += ' ';
        actual += std::string(k.Word) + ' ' + std::to_string(k.Arguments);
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(ParseScriptTest, EveryKeywordRunsItsCommand) {
    // A row with no command would match its word and then have nothing to run.
    for (const TScriptKeyword& k : Script_Keywords()) EXPECT_NE(k.Command, nullptr) << k.Word;
}

// Some quest numbers run operations rather than only storing the state: quest 20 set to 1 also
// sets entry 104 to 1.
TEST_F(ParseScriptTest, QuestCommandCallsTheOperationsOrStoresTheState) {
    Parse_Script("quest 20 1 ; quest 13 9 ; quest 14 -3 ; quest 15 4", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[20], 1);
    EXPECT_EQ(Sys.Quest[13], 10);  // completed before it was started
    EXPECT_EQ(Sys.Quest[14], -3);  // unknown: set silently
    EXPECT_EQ(Sys.Quest[15], 4);
    EXPECT_EQ(Sys.Quest[104], 1);
}

// Entries 301 and -1 lie outside the quest table; "$" marks a hexadecimal number. The error stops
// the run, so the quest 150 call after it never runs.
TEST_F(ParseScriptTest, AQuestNumberOutOfRangeIsAScriptErrorThatEndsTheRun) {
    for (const char* n : {"301", "-1", "$7fffffff"}) {
        Reset_Game_State();
        Parse_Script(std::string("quest ") + n + " 5 quest 150 5", 0, 0, 1);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"}) << n;
        EXPECT_EQ(Sys.Quest[150], 0);
    }
}

// "$" is hexadecimal and "%" binary; bits33 is a 1 followed by 32 zeros. A number outside 32 bits
// is reported on standard error with its keyword, the number, the range and the whole script, and
// nothing in the script takes effect.
TEST_F(ParseScriptTest, ANumberBeyondThirtyTwoBitsIsAScriptErrorAndNeverTakenWrapped) {
    Test_Player("Hero", 5050, 30);
    Test_Inventory();
    // Each, read wrapped, would act: +1215752192 experience, quest state 1215752191, gold
    // 25 - 2^31 wrapping, skill 1 learnt.
    const std::string bits33 = "%1" + std::string(32, '0');
    const std::vector<std::string> scripts = {"gain_xp 99999999999",   "quest 5 99999999999", "add_gold 2147483648",
                                              "add_gold -2147483649",  "quest 5 $100000000",  "quest 5 " + bits33,
                                              "learn_skill 4294967297"};
    for (const std::string& script : scripts) {
        Player->Current_XP = 0;
        Sys.Quest[5] = 0;
        PInv->Gold = 25;
        Message_List.Clear();
        testing::internal::CaptureStderr();
        Parse_Script(script + " quest 150 5", 5050, 0, 1);
        const std::string said = testing::internal::GetCapturedStderr();
        // The keyword is the first token and the number the last, so every script below must end
        // with its number.
        const std::string word = script.substr(0, script.find(' '));
        const std::string number = script.substr(script.rfind(' ') + 1);
        EXPECT_EQ(said, "Script Error! " + word + ": the number " + number +
                            " is out of range (-2147483648 to 2147483647) in the script: " + script + " quest 150 5\n");
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"}) << script;
        EXPECT_EQ(Sys.Quest[150], 0) << script;  // the run ended there
        EXPECT_EQ(Player->Current_XP, 0) << script;
        EXPECT_EQ(Sys.Quest[5], 0) << script;
        EXPECT_EQ(PInv->Gold, 25) << script;
        // This entry is the skill-book mark for skill 1, which learn_skill would set if 4294967297
        // were read wrapped as 1.
        EXPECT_EQ(Sys.Quest[QUEST_SKILL_BOOK_MARKS + 1], 0) << script;
    }
    // The ends of the range are numbers like any other.
    Message_List.Clear();
    // "$ffffffff" is accepted and read as its 32 bits taken as signed, giving -1. So hexadecimal
    // reaches past INT32_MAX where decimal is refused.
    Parse_Script("quest 5 2147483647 quest 6 -2147483648 quest 7 $ffffffff quest 8 -$80000000", 0, 0, 1);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(Sys.Quest[5], INT32_MAX);
    EXPECT_EQ(Sys.Quest[6], INT32_MIN);
    EXPECT_EQ(Sys.Quest[7], -1);
    EXPECT_EQ(Sys.Quest[8], INT32_MIN);
}

// The first call already reaches the cap of 699999, and the second leaves it there. Adding
// -2147483648 to -2147483000 would overflow, so the result stops at INT32_MIN.
TEST_F(ParseScriptTest, ExperienceStopsAtItsCapAndItsFloorWithoutWrapping) {
    Test_Player("Hero", 5050, 30);
    Parse_Script("gain_xp 2147483647 gain_xp 2147483647", 0, 0, 1);
    EXPECT_EQ(Player->Current_XP, 699999);
    Player->Current_XP = -2147483000;
    Parse_Script("gain_xp -2147483648", 0, 0, 1);
    EXPECT_EQ(Player->Current_XP, INT32_MIN);
}

// quest_step on an entry already at INT32_MAX leaves it there. player_bonus 1 and 2 add to
// attribute and skill points, and each sum stops at the end of the int32 range instead of
// wrapping.
TEST_F(ParseScriptTest, SumsAScriptAsksForStopAtTheEndsOfTheRange) {
    Test_Player("Hero", 5050, 30);
    Parse_Script("quest 5 2147483647 quest_step 5", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[5], INT32_MAX);
    Parse_Script(
        "player_bonus 1 2147483647 player_bonus 1 2147483647 player_bonus 2 -2147483648 "
        "player_bonus 2 -1",
        0, 0, 1);
    EXPECT_EQ(Player->Available_Attribute_Points, INT32_MAX);
    EXPECT_EQ(Player->Available_Skill_Points, INT32_MIN);
}

TEST_F(ParseScriptTest, NestingDeeperThanTheLimitIsRefusedAndEachRunEndsOnlyItself) {
    // Every box runs the same script again from inside the one that opened it.
    int32_t boxes = 0;
    // The answer hook re-enters Parse_Script from inside the box, so each "condition" opens the
    // next nested run.
    Set_MSGBox_Answer([&boxes](const std::string&, const std::string&, const std::string&) {
        ++boxes;
        Parse_Script("condition q a b quest 150 $7fffffff", 0, 0, 1);
        return 1;
    });
    Parse_Script("condition q a b quest 151 7", 0, 0, 1);
    // Runs down to the depth limit each open a box; the next nested run is refused before its box
    // and logs the single error.
    EXPECT_EQ(boxes, SCRIPT_MAX_DEPTH);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"});
    // Every nested run that was not refused went on after its box; the outer one too.
    EXPECT_EQ(Sys.Quest[150], 0x7fffffff);
    EXPECT_EQ(Sys.Quest[151], 7);
}

TEST_F(ParseScriptTest, CondDetectedGoesOnSilently) {
    // With no arguments taken, the run carries on to the next keyword and logs nothing.
    Parse_Script("cond_detected quest 150 5", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 5);
    EXPECT_TRUE(Log_Lines().empty());
}

}  // namespace
