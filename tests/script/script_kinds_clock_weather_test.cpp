// The keywords of recipes and skill books, of the creatures of one kind, of the player, of the
// map, of the clock and the story, of spells, and the weather forecast: each with its worked
// cases and its bad arguments.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/recipes.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/spell.h"
#include "platform/graphics.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "script/script_run.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/sound_probe.h"
#include "ui/message_box.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// Kept apart from kObject so that a test can tell the script's place from the player's.
constexpr int32_t kPlayerTile = 5050;
constexpr int32_t kObject = 5252;  // the map object whose script runs
constexpr const char* kAfter = "after";
// Most refused cases expect this line alone, because the refusal ends the run before the marker.
const std::string kScriptError = "Script Error!";

class ScriptKindsClockWeather : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        // learn_recipe 99 decides which recipes exist from Recipe_Description, and the skill lines
        // need the skill names, so both tables are filled first.
        Init_Recipe_Descriptions();  // the start-up tables
        Init_Skill_Names();
        Test_Player("Ada", kPlayerTile, 30);
        Heard.clear();
        TSoundRequestPlayers players;
        players.sfx = &Hear;
        players.advanced_sfx = &Hear_At;
        // Both kinds of sound request go to the probe, so Heard lists, in order, the names each
        // run played.
        Set_Sound_Request_Players(players);
    }
    void TearDown() override {
        Set_Sound_Request_Players(TSoundRequestPlayers());
        Reset_Game_State();
    }
    // Runs the script at the object's tile with a marker after it, so that a command that ended
    // the run shows: the log's lines, oldest first.
    std::vector<std::string> Run(const std::string& script, int32_t loc = kObject) {
        Message_List.Clear();
        Heard.clear();
        // Flares are zeroed so that a flare seen after Run comes from this run alone.
        MenuFlare.fill(0.0f);
        Parse_Script(script + " msg (" + kAfter + ")", loc, 0, 1);
        return Log_Lines();
    }
    // Places a creature of 10 HP with kind id at the tile, marks the cell occupied as a live
    // creature's would be, and appends it to the entity list.
    std::shared_ptr<TEntity> Add(const std::string& name, int32_t id, int32_t tile) {
        std::shared_ptr<TEntity> e = Test_Creature(name, tile, 10);
        e->ID = id;
        SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_OCCUPIED);
        Entity_List.AddLast(e);
        return e;
    }
    // Scripts that need the running object's record find it at kObject, so every record made here
    // sits there.
    std::shared_ptr<TTInfo> Object(int32_t state) {
        auto record = std::make_shared<TTInfo>();
        record->Tile = kObject;
        record->State = state;
        Ext_Tile_List.AddLast(record);
        return record;
    }
};

using Lines = std::vector<std::string>;

TEST_F(ScriptKindsClockWeather, LearnRecipeWritesTheBookOnceAndNinetyNineFillsItAndEnds) {
    EXPECT_EQ(Run("learn_recipe 5"), (Lines{"A new recipe has been added to your Alchemy Recipes book!", kAfter}));
    EXPECT_EQ(Sys.Recipe[5], 1);
    EXPECT_EQ(MenuFlare[7], 1.0f);
    EXPECT_EQ(Heard, Lines{"sfx_magic"});
    EXPECT_EQ(Run("learn_recipe 5"), (Lines{"This recipe is already in your recipe book.", kAfter}));
    EXPECT_TRUE(Heard.empty());
    // The second learning of recipe 5 plays no sound and leaves the recipe flare unlit.
    EXPECT_EQ(MenuFlare[7], 0.0f);
    // 99: every recipe, whether known or not, no sound, and the run ends.
    EXPECT_EQ(Run("learn_recipe 99"), Lines{"Your recipe book has been filled with all known recipes."});
    // After 99, a recipe is known exactly when it has a description, whatever the book held
    // before.
    for (int32_t r = 1; r < SYS_RECIPE_SIZE; ++r)
        EXPECT_EQ(Sys.Recipe[size_t(r)], Recipe_Description[size_t(r)].empty() ? 0 : 1) << r;
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(Run("learn_recipe 99"), Lines{"Your recipe book has been filled with all known recipes."});
    // Recipe 27 was filled in by the 99 above, so it already counts as known.
    EXPECT_EQ(Run("learn_recipe 27"), (Lines{"This recipe is already in your recipe book.", kAfter}));
    // Beyond the table: refused.
    for (const char* bad : {"learn_recipe 40", "learn_recipe -1"}) EXPECT_EQ(Run(bad), Lines{kScriptError}) << bad;
}

TEST_F(ScriptKindsClockWeather, LearnSkillTeachesOncePerSkill) {
    struct Case {
        const char* script;
        int32_t skill, before, after;
        const char* line;
    };
    // Skill 12 goes from 0 to 1 with the "gained the skill" line, and a skill already held rises
    // by two levels. A name is looked up as a constant, and a name that is no constant reads as
    // skill 0, whose name is empty.
    const Case cases[] = {
        {"learn_skill 12", 12, 0, 1, "You have gained the skill Medicine."},
        {"learn_skill 3", 3, 3, 5, "You have gained two levels in Elemental."},
        {"learn_skill SKILL_LORE", 11, 12, 14, "You have gained two levels in Lore."},
        {"learn_skill (SKILL_SWORDS_X)", 0, 0, 1, "You have gained the skill ."},  // no constant: 0
    };
    for (const Case& c : cases) {
        Player->SKILL[size_t(c.skill)] = c.before;
        EXPECT_EQ(Run(c.script), (Lines{c.line, kAfter})) << c.script;
        EXPECT_EQ(Player->SKILL[size_t(c.skill)], c.after) << c.script;
        // The book's mark sits at QUEST_SKILL_BOOK_MARKS plus the skill number. That mark, not the
        // skill level, is what refuses a second reading.
        EXPECT_EQ(Sys.Quest[size_t(QUEST_SKILL_BOOK_MARKS + c.skill)], 1) << c.script;
        EXPECT_EQ(Heard, Lines{"2_pos1"}) << c.script;
        EXPECT_EQ(MenuFlare[3], 1.0f) << c.script;
    }
    // A second book of the same skill teaches nothing and ends the run; the constant in small
    // letters is no constant and reads 0, whose mark is now set too.
    for (const char* again : {"learn_skill 12", "learn_skill skill_lore"}) {
        EXPECT_EQ(Run(again), Lines{"You've already read this and can gain no further knowledge from it."}) << again;
        EXPECT_TRUE(Heard.empty());
    }
    EXPECT_EQ(Player->SKILL[12], 1);
    // 27 and -2 fall outside the skill table, so the keyword refuses them.
    for (const char* bad : {"learn_skill 27", "learn_skill -2"}) EXPECT_EQ(Run(bad), Lines{kScriptError}) << bad;
}

TEST_F(ScriptKindsClockWeather, NpcDieKillsEveryCreatureOfTheKindOnce) {
    Sys.Challenges = 1 << CHALLENGE_TRUE_HEALER;
    Add("Goat", 60, 5060)->Alignment = ALIGNMENT_NEUTRAL;
    Add("Rat", 8, 5070);
    Add("Goat", 60, 5080)->Current_HP = 1;
    // "060" reads as kind 60, so both goats take their remaining HP as injury and die. The second
    // npc_die finds them already dying and logs nothing more.
    EXPECT_EQ(Run("npc_die 060 ; npc_die 60"), (Lines{"Goat suffers 10 points of physical injury and dies!",
                                                      "Goat suffers 1 point of physical injury and dies!", kAfter}));
    // Killing a neutral creature clears the true-healer challenge bit.
    EXPECT_EQ(Sys.Challenges & (1 << CHALLENGE_TRUE_HEALER), 0);
    int32_t dying = 0;
    for (const auto& e : Entity_List) dying += e->Action == ACTION_DYING;
    EXPECT_EQ(dying, 2);
    EXPECT_EQ(Player->Current_HP, 30);
    // A word reads 0: no creature has kind 0, and the player is never hit.
    EXPECT_EQ(Run("npc_die abc"), (Lines{kAfter}));
}

TEST_F(ScriptKindsClockWeather, NpcAlignmentComparesTheKindAsWritten) {
    struct Case {
        const char* args;
        int32_t alignment, mobility;
    };
    // Each case gives the arguments and the alignment and mobility expected on both creatures. The
    // creatures start neutral with mobility 2, and only the hostile alignment 0 lowers mobility to
    // 1.
    const Case cases[] = {
        {"136 0", 0, 1},                        // hostile frees one that keeps its place
        {"136 2", 2, 2},                        // angered does not
        {"136 7", 7, 2},                        // stored as read
        {"(136) 1", 1, 2},                      // in parentheses as written
        {"0136 0", 1, 2},                       // no leading zeros: no creature
        {"+136 0", 1, 2},  {"( 136) 0", 1, 2},  // the blank belongs to the kind
    };
    for (const Case& c : cases) {
        Entity_List.Clear();
        const std::shared_ptr<TEntity> a = Add("Lucky", 136, 5060);
        const std::shared_ptr<TEntity> b = Add("Lucky", 136, 5080);
        a->Alignment = b->Alignment = ALIGNMENT_NEUTRAL;
        // Any case whose kind text does not match "136" exactly leaves both creatures neutral,
        // with alignment 1 and mobility 2.
        EXPECT_EQ(Run(std::string("npc_alignment ") + c.args), (Lines{kAfter})) << c.args;
        for (const auto& e : {a, b}) {
            EXPECT_EQ(e->Alignment, c.alignment) << c.args;
            EXPECT_EQ(e->Mobility, c.mobility) << c.args;
        }
    }
    // A kind with no alignment after it: hostile. A creature already free keeps its mobility.
    Entity_List.Clear();
    const std::shared_ptr<TEntity> a = Add("Lucky", 136, 5060);
    // Mobility 3 is not the held value 2, so turning hostile leaves it as it is.
    a->Mobility = 3;
    Message_List.Clear();
    Parse_Script("npc_alignment 136", 0, 0, 1);
    EXPECT_EQ(a->Alignment, ALIGNMENT_HOSTILE);
    EXPECT_EQ(a->Mobility, 3);
}

TEST_F(ScriptKindsClockWeather, RemoveNpcTakesTheKindOutAndFreesItsCells) {
    const std::shared_ptr<TEntity> a = Add("Lucky", 136, 5060);
    const std::shared_ptr<TEntity> rat = Add("Rat", 8, 5070);
    const std::shared_ptr<TEntity> b = Add("Lucky", 136, 5080);
    // Tiles are numbered row times 100 plus column, so ToX 81 and ToY 50 name cell 5081, the one
    // reserved here.
    b->ToX = 81;  // stepping east: the cell ahead is reserved
    b->ToY = 50;
    SetBit(Map_Tile[5081].Flag, TFLAG_RESERVED);
    rat->Target_Entity = b;
    Player->Target_Entity = a;
    EXPECT_EQ(Run("remove_npc 0136"), (Lines{kAfter}));  // compared as a number
    ASSERT_EQ(Entity_List.Count(), 1);
    EXPECT_EQ((*Entity_List.begin())->Name, "Rat");
    // Only the removed creatures' cells and reservations are cleared; the rat's cell stays
    // occupied.
    for (const int32_t t : {5060, 5080}) EXPECT_FALSE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED)) << t;
    EXPECT_FALSE(CheckBit(Map_Tile[5081].Flag, TFLAG_RESERVED));
    EXPECT_TRUE(CheckBit(Map_Tile[5070].Flag, TFLAG_OCCUPIED));
    // No death: no line, no blood, the records untouched; nobody keeps them as a target.
    EXPECT_EQ(a->Action, ACTION_IDLE);
    EXPECT_FALSE(rat->Target_Entity);
    EXPECT_FALSE(Player->Target_Entity);
}

TEST_F(ScriptKindsClockWeather, PlayerBonusGrantsPointsWithTheOnePointLine) {
    const std::string attribute = "You have been granted one extra Attribute point at your next level-up.";
    const std::string skill = "You have been granted one extra Skill point at your next level-up.";
    struct Case {
        const char* args;
        int32_t attribute_points, skill_points;
        const std::string* line;
    };
    // A first argument of 1 grants Attribute points and any other value grants Skill points, by
    // the second argument's amount even when it is negative. The line always speaks of one point.
    const Case cases[] = {
        {"1 1", 1, 0, &attribute}, {"2 1", 0, 1, &skill},       {"0 1", 0, 1, &skill},
        {"1 3", 3, 0, &attribute}, {"1 -1", -1, 0, &attribute}, {"-4 2", 0, 2, &skill},
    };
    for (const Case& c : cases) {
        Player->Available_Attribute_Points = Player->Available_Skill_Points = 0;
        EXPECT_EQ(Run(std::string("player_bonus ") + c.args), (Lines{*c.line, kAfter})) << c.args;
        EXPECT_EQ(Player->Available_Attribute_Points, c.attribute_points) << c.args;
        EXPECT_EQ(Player->Available_Skill_Points, c.skill_points) << c.args;
        EXPECT_EQ(Heard, Lines{"sfx_positive"}) << c.args;
    }
    // The amount missing: no points, the line all the same.
    Player->Available_Attribute_Points = 0;
    Message_List.Clear();
    Parse_Script("player_bonus 1", 0, 0, 1);
    // With the amount as the last token nothing is added, but the attribute line is still written
    // and no marker follows.
    EXPECT_EQ(Log_Lines(), Lines{attribute});
    EXPECT_EQ(Player->Available_Attribute_Points, 0);
}

TEST_F(ScriptKindsClockWeather, PoisonFaceTraumaAndNeighbourhood) {
    // Poison: resisted at a toxin resistance of 100, else one level more per failed save.
    Player->NET_TOX_RESIST = 100;
    EXPECT_EQ(Run("poison 4"),
              (Lines{"[Save vs Toxins: SUCCESS!] Ada has resisted the effects of the toxin!", kAfter}));
    Player->NET_TOX_RESIST = 0;
    Run("poison 4");
    // Two failed saves stack the poison to level 2, and their durations add: 4 plus 3 gives 7.
    EXPECT_EQ(Run("poison 3").front(), "[Save vs Toxins: FAILED!] Ada has been further poisoned! [Poison x2]");
    EXPECT_EQ(Player->Effect_Level[EFFECT_POISONED], 2);
    EXPECT_EQ(Player->Effect[EFFECT_POISONED], 7);

    EXPECT_EQ(Run("player_face 5"), (Lines{kAfter}));
    EXPECT_EQ(Player->Facing, FACING_S);
    // Facings 9 and 0 are outside the keyword's range and refused, and the earlier facing stays.
    for (const char* bad : {"player_face 9", "player_face 0"}) EXPECT_EQ(Run(bad), Lines{kScriptError}) << bad;
    EXPECT_EQ(Player->Facing, FACING_S);

    struct Hurt {
        const char* script;
        int32_t hp;
        const char* line;
    };
    Player->Current_HP = 30;
    // Each hurt subtracts from the HP left by the one before: 30, 18, 17, 17, then 22 after the
    // negative amount heals 5, then -8.
    const Hurt hurts[] = {
        {"trauma 12", 18, "Ada suffers 12 points of physical injury."},
        {"trauma 1", 17, "Ada suffers 1 point of physical injury."},
        {"trauma abc", 17, "Ada suffers 0 points of physical injury."},
        {"trauma -5", 22, "Ada suffers -5 points of physical injury."},
        {"trauma 30", -8, "Ada suffers 30 points of physical injury."},  // the script goes on
    };
    for (const Hurt& h : hurts) {
        EXPECT_EQ(Run(h.script), (Lines{h.line, kAfter})) << h.script;
        EXPECT_EQ(Player->Current_HP, h.hp) << h.script;
    }

    // The neighbourhood from the stored tile, column, row and row parity.
    struct Place {
        int32_t tile, x, y, odd;
        std::array<int32_t, 9> area;
    };
    // For 1234 (column 34, even row 12) the area is the tile, 200 up, 100 up, one right, 100 down,
    // 200 down, 99 down, one left and 101 up. On an odd row the four diagonals shift one column
    // right. Any neighbour across the map's edge reads 0.
    const Place places[] = {
        {1234, 34, 12, 0, {1234, 1034, 1134, 1235, 1334, 1434, 1333, 1233, 1133}},
        {1334, 34, 13, 1, {1334, 1134, 1235, 1335, 1435, 1534, 1434, 1333, 1234}},
        {1300, 0, 13, 1, {1300, 1100, 1201, 1301, 1401, 1500, 0, 0, 0}},
        {19999, 99, 199, 1, {19999, 19799, 0, 0, 0, 0, 0, 19998, 19899}},
    };
    for (const Place& p : places) {
        Player->Set_Position(p.x, p.y);
        ASSERT_EQ(Player->Tile, p.tile);
        ASSERT_EQ(Player->IsYOdd, p.odd);
        EXPECT_EQ(Run("updatezones"), (Lines{kAfter}));
        EXPECT_EQ(Player->AreaTile, p.area) << p.tile;
    }
}

TEST_F(ScriptKindsClockWeather, MapKeywordsOnPortcullisBarrierAndFloorDecal) {
    struct Port {
        int32_t decal_before, barrier_before, decal_after, barrier_after;
        bool sound;
    };
    // Each port case gives the decal and barrier before and after, and whether SFX_Port_Up plays.
    // Decals 81 and 97 step up by one and lose the barrier, 82 and 98 are left alone, and 0
    // becomes 1 with the barrier cleared.
    const Port ports[] = {
        {81, 1, 82, 0, true}, {97, 1, 98, 0, true}, {82, 1, 82, 1, false}, {98, 2, 98, 2, false}, {0, 3, 1, 0, true}};
    for (const Port& p : ports) {
        Map_Tile[13256].Obj_Decal = p.decal_before;
        Map_Tile[13256].Barrier = p.barrier_before;
        EXPECT_EQ(Run("open_port 13256"), (Lines{kAfter}));
        EXPECT_EQ(Map_Tile[13256].Obj_Decal, p.decal_after) << p.decal_before;
        EXPECT_EQ(Map_Tile[13256].Barrier, p.barrier_after) << p.decal_before;
        EXPECT_EQ(Heard, p.sound ? Lines{"SFX_Port_Up"} : Lines{}) << p.decal_before;
    }
    Map_Tile[4040].Barrier = 7;
    Map_Tile[4040].Obj = 12;
    // The barrier is cleared silently, while the tile's object stays.
    EXPECT_EQ(Run("remove_barrier 4040"), (Lines{kAfter}));
    EXPECT_EQ(Map_Tile[4040].Barrier, 0);
    EXPECT_EQ(Map_Tile[4040].Obj, 12);
    EXPECT_TRUE(Heard.empty());

    // The floor decal goes by the running object's state: 5 up, anything else down, unbounded.
    const std::shared_ptr<TTInfo> lever = Object(5);
    Map_Tile[6000].Base_Decal = 12;
    // With state 5 each toggle adds one, so 12 becomes 14. With state 4 each toggle subtracts one,
    // so 0 becomes -1 with no floor.
    Run("toggle_basedecal 6000 toggle_basedecal 6000");
    EXPECT_EQ(Map_Tile[6000].Base_Decal, 14);
    lever->State = 4;
    Map_Tile[6000].Base_Decal = 0;
    EXPECT_EQ(Run("toggle_basedecal 6000"), (Lines{kAfter}));
    EXPECT_EQ(Map_Tile[6000].Base_Decal, -1);

    // Bad arguments: a tile off the map, and no object to take the state from.
    for (const char* bad : {"open_port 20000", "remove_barrier -1", "toggle_basedecal 20000"})
        EXPECT_EQ(Run(bad), Lines{kScriptError}) << bad;
    // No object record sits at 7000, so there is no state to read. The keyword refuses and the
    // decal stays at -1.
    EXPECT_EQ(Run("toggle_basedecal 6000", 7000), Lines{kScriptError});
    EXPECT_EQ(Map_Tile[6000].Base_Decal, -1);
}

TEST_F(ScriptKindsClockWeather, TrapSpringsTheRunningObjectsTrapAndSwallowsOneToken) {
    const std::shared_ptr<TTInfo> chest = Object(0);
    chest->Trap = 1;  // steam: shows and sounds only
    SetBit(Map_Tile[kObject].Flag, TFLAG_TRAP_KNOWN);
    // The 0 is the token the trap swallows. The spring clears the trap and the known-trap flag,
    // marks the player for a crime and plays the disarm-failure sound. Steam leaves HP at 30.
    EXPECT_EQ(Run("trap 0"), (Lines{kAfter}));
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_FALSE(CheckBit(Map_Tile[kObject].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_CRIME));
    EXPECT_EQ(Heard.front(), "SFX_Disarm_Fail");
    EXPECT_EQ(Player->Current_HP, 30);
    // Sprung again with no trap: the sound all the same; the keyword after it is swallowed.
    Player->AreaTile.fill(-1);
    // updatezones is swallowed as trap's token, so AreaTile keeps its -1 fill.
    EXPECT_EQ(Run("trap updatezones"), (Lines{kAfter}));
    EXPECT_EQ(Player->AreaTile[0], -1);
    EXPECT_EQ(Heard.front(), "SFX_Disarm_Fail");
    // No object at the script's place: refused.
    EXPECT_EQ(Run("trap 0", 0), Lines{kScriptError});
}

TEST_F(ScriptKindsClockWeather, TimeTellsTheClockFromTheTurnCounter) {
    // One turn is one minute from 8:00am, and the clock wraps every 1440 turns: 1445 reads 8:05am.
    // From 960 turns, which is midnight, the hour shows as 0.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "8:00am"},    {9, "8:09am"},   {239, "11:59am"}, {240, "12:00pm"}, {300, "1:00pm"},
        {959, "11:59pm"}, {960, "0:00am"}, {1020, "1:00am"}, {1445, "8:05am"}, {1440, "8:00am"},
    };
    for (const auto& [turns, clock] : cases) {
        Sys.TGTurns = turns;
        EXPECT_EQ(Run("time"), (Lines{std::string("The current time is ") + clock, kAfter})) << turns;
    }
}

TEST_F(ScriptKindsClockWeather, ResetClearsEveryQuestAndConversationFlag) {
    Sys.Quest[0] = 4;
    Sys.Quest[19] = 9;
    Sys.Quest[300] = 2;
    Sys.NPCHistory[0] = 1;
    Sys.NPCHistory[99] = 1;
    Sys.Recipe[3] = 1;
    EXPECT_EQ(Run("reset"), (Lines{"Resetting all game quests...", "Resetting all NPC dialog flags...", kAfter}));
    for (const int32_t q : Sys.Quest) EXPECT_EQ(q, 0);
    for (const int32_t f : Sys.NPCHistory) EXPECT_EQ(f, 0);
    EXPECT_EQ(Sys.Recipe[3], 1);
    EXPECT_EQ(Run("reset"), (Lines{"Resetting all game quests...", "Resetting all NPC dialog flags...", kAfter}));
}

TEST_F(ScriptKindsClockWeather, WeatherReportByTheHoursLeftAndTheHalfOfTheDay) {
    std::vector<std::string> shown;
    Set_MSGBox_Answer([&](const std::string& text, const std::string& b1, const std::string& b2) {
        EXPECT_EQ(b1, "Ok");
        EXPECT_EQ(b2, "XXX");
        shown.push_back(text);
        return 0;
    });
    const std::string clear = "It looks to be clear for the next couple of days.";
    const std::string brewing =
        "There is something brewing in the sky, but we won't see it for at least another day or so.";
    const std::string tomorrow = "There is some precipitation moving in. It should be here tomorrow sometime.";
    const std::string afternoon = "We've got rain clouds moving in this afternoon or evening.";
    const std::string evening = "We've got rain clouds moving in later this evening or early tomorrow.";
    const std::string soon = "Looks like we've got some rain coming in real soon, just a few hours from now.";
    const std::string now = "We have a rain coming! It will be here any time now.";
    struct Case {
        int32_t turns, lead, raining;
        const std::string* text;
    };
    const std::string raining =
        "It raining right now. I can't predict the next weather system until this one moves on.";
    // Lead is NextEvent minus the turn counter. 2280 and up is clear, 1500 up to 2279 is brewing
    // and 780 up to 1499 is tomorrow. 420 up to 779 picks afternoon in the morning hours and
    // evening after noon. 180 up to 419 is soon, and anything lower, even negative, is now. Active
    // rain overrides them all.
    const Case cases[] = {
        {0, 2280, 0, &clear},    {0, 2279, 0, &brewing},    {0, 1500, 0, &brewing},    {0, 1499, 0, &tomorrow},
        {0, 780, 0, &tomorrow},  {0, 779, 0, &afternoon},   {239, 779, 0, &afternoon}, {240, 779, 0, &evening},
        {959, 420, 0, &evening}, {960, 420, 0, &afternoon}, {0, 419, 0, &soon},        {0, 180, 0, &soon},
        {0, 179, 0, &now},       {100, 0, 0, &now},         {100, -59, 0, &now},       {100, -600, 0, &now},
        {0, 5000, 1, &raining},
    };
    for (const Case& c : cases) {
        Sys.TGTurns = c.turns;
        // NextEvent is absolute, so adding the turn counter keeps the lead the same whatever the
        // clock reads.
        Weather.NextEvent = c.turns + c.lead;
        Weather.IsElementsActive = c.raining;
        shown.clear();
        EXPECT_EQ(Run("weather_report"), (Lines{kAfter}));
        EXPECT_EQ(shown, Lines{*c.text}) << c.turns << " " << c.lead;
    }
    // Two in one script: two boxes.
    shown.clear();
    Run("weather_report weather_report");
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ScriptKindsClockWeather, RollThrowsTheDieForShowAndTheRunGoesOn) {
    const std::vector<std::string> log = Run("roll");
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "Rolling....");
    // The second line varies with the die and is not checked; the third must begin with the roll's
    // text.
    EXPECT_EQ(log[2].rfind("You rolled a ", 0), 0u);
    EXPECT_EQ(log[3], kAfter);
    EXPECT_EQ(Heard, Lines{"sfx_die_roll"});
}

// "reload" reads the zone in memory again by its name, then one turn passes; a reload asked for
// by the reloaded zone's own script is refused rather than started again.
TEST_F(ScriptKindsClockWeather, ReloadLoadsTheZoneInPlaceOnceAndPassesATurn) {
    // Static so the capture-less hook can reach it.
    static std::vector<std::string> loads;
    loads.clear();
    const TScriptHooks saved = Script_Hooks();
    TScriptHooks hooks = saved;
    hooks.load_zone_in_place = [](const std::string& name) {
        loads.push_back(name);
        // The nested reload is refused with a Script Error that ends this nested run, so its
        // "entered" line never appears.
        Parse_Script("reload msg (entered)", 0, 0, 1);  // the zone's entrance script
    };
    Set_Script_Hooks(hooks);
    Map_Filename = "weeping_mountain";
    Sys.TGTurns = 100;
    EXPECT_EQ(Run("reload"), (Lines{kScriptError, kAfter}));
    EXPECT_EQ(loads, Lines{"weeping_mountain"});
    // One turn passes after the load: 100 becomes 101.
    EXPECT_EQ(Sys.TGTurns, 101);
    // The guard is down again: the next reload loads.
    Run("reload");
    EXPECT_EQ(loads.size(), 2u);
    // The test's hooks must not stay in place for later tests.
    Set_Script_Hooks(saved);
}

class ScriptKindsClockWeatherSpell : public ScriptKindsClockWeather {
protected:
    // Graphics open before the base setup, and the sample world's paths must exist before
    // TSpell::Initialize reads the spell table.
    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        ScriptKindsClockWeather::SetUp();
        paths_ = std::make_unique<TSampleWorldPaths>();
        TSpell::Initialize();
    }
    // Teardown undoes SetUp in reverse order, closing graphics last.
    void TearDown() override {
        paths_.reset();
        ScriptKindsClockWeather::TearDown();
        plat::CloseGraphics();
    }
    std::unique_ptr<TSampleWorldPaths> paths_;
};

TEST_F(ScriptKindsClockWeatherSpell, SpellCastsAtOnceAndRefusesNamesAndLevelsOutsideTheTable) {
    ASSERT_TRUE(Master_Spell[1]);
    const std::string name = Master_Spell[1]->Name;
    Player->Current_MP = 0;  // no test of the mana: it goes below 0
    const std::vector<std::string> log = Run("spell (" + name + ") 2");
    EXPECT_EQ(log.front(), "Casting " + name + ", Level 2...");
    EXPECT_EQ(log.back(), kAfter);
    // Casting subtracts the level-2 mana cost from 0, so MP ends at its negative.
    EXPECT_EQ(Player->Current_MP, -Master_Spell[1]->Mana_Cost(2));
    // The spell is cast within the run, leaving no cast pending on the player.
    EXPECT_FALSE(Player->Casting_Spell);
    // An unknown name and the levels 0 and 7 are each refused.
    for (const std::string& bad :
         std::vector<std::string>{"spell (No Such Spell) 1", "spell (" + name + ") 0", "spell (" + name + ") 7"})
        EXPECT_EQ(Run(bad), Lines{kScriptError}) << bad;
}

TEST(ScriptKeywordTable, TheseKeywordsHaveTheirCommands) {
    const std::set<std::string> words = {
        "learn_recipe", "learn_skill", "npc_die",       "npc_alignment",  "remove_npc", "player_bonus",
        "poison",       "player_face", "open_port",     "remove_barrier", "reload",     "toggle_basedecal",
        "roll",         "spell",       "time",          "reset",          "trauma",     "trap",
        "updatezones",  "user_input",  "weather_report"};
    size_t found = 0;
    // Each keyword in the table whose word is in the set must carry a command. The final count
    // requires every word in the set to appear in the table.
    for (const TScriptKeyword& k : Script_Keywords()) {
        if (!words.count(k.Word)) continue;
        ++found;
        EXPECT_NE(k.Command, nullptr) << k.Word;
    }
    EXPECT_EQ(found, words.size());
}

}  // namespace
