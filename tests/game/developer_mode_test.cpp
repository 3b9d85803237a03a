// Developer mode in a sample game: each developer key's effect (and that none acts while the mode
// is off), the keys that flush the input silencing those read after them, god mode's switch and
// its lasting rules, the zone reset, the script console, the fight estimate and challenge label,
// the panel's texts and the developer colours of the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "game/developer_keys.h"
#include "game/developer_panel.h"
#include "game/fight_estimate.h"
#include "game/player_input.h"
#include "game/sample_hero.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/spell.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "support/sample_game.h"
#include "ui/message_box.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// The fixture plays the sample game "developer_mode" with developer mode switched on, and fixes
// the total turns at 2000 so the zone reset's turn step can be checked as 2000 to 2001.
class DeveloperMode : public SampleGame {
protected:
    DeveloperMode() : SampleGame("developer_mode") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleGame::SetUp());
        Sys.DevMode = 1;
        Sys.TGTurns = 2000;
    }
    // One pass of the block with the keys held (each a fresh press), then every key released.
    static void Press(const std::vector<int32_t>& keys) {
        // Every key goes down before the one call to the block, so keys read in the same pass
        // combine (Left with Up) or are silenced by an earlier flush (F8 with G). Releasing them
        // afterwards lets the next Press count as a fresh press.
        for (const int32_t k : keys) plat::FeedKey(k, true);
        Developer_Key_Block();
        for (const int32_t k : keys) plat::FeedKey(k, false);
    }
    // Reads the tile's TFLAG_OCCUPIED bit; the tile index must lie on the map.
    static bool Occupied(int32_t t) { return CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED) == 1; }
    // One "type" line a frame from `frame` on, Enter written "\n" and Escape "\e".
    static void Type(TFrameScript& lines, int& frame, const std::string& text) {
        // Each character becomes its own frame. A backslash takes the next character with it, so
        // "x\\b" yields "type x" then "type \b". A space is written "\s". For example, "ab\\n"
        // from frame 2 fills frames 2, 3 and 4 and leaves `frame` at 5.
        for (size_t i = 0; i < text.size(); ++i) {
            std::string c(1, text[i]);
            if (c == "\\") c += text[++i];
            if (c == " ") c = "\\s";
            lines.push_back({frame++, "type " + c});
        }
    }
};

// What the keys change, taken before and after a pass.
struct TSnapshot {
    int32_t gold, next_event, god, hx, hy, hp, mp, gross_hp, skill1, spells, recipes;
    size_t log;
    // The defaulted comparison checks every field, so one EXPECT_EQ catches a change to any of
    // them.
    bool operator==(const TSnapshot&) const = default;
};

// Spells and recipes are reduced to sums, so learning any one of them changes the snapshot. The
// log size catches any logged line.
TSnapshot Snap() {
    int32_t spells = 0, recipes = 0;
    for (const int32_t s : Sys.Spell) spells += s;
    for (const int32_t r : Sys.Recipe) recipes += r;
    return {PInv->Gold,
            Weather.NextEvent,
            Sys.GodMode,
            Global_Map_HandleX,
            Global_Map_HandleY,
            Player->Current_HP,
            Player->Current_MP,
            Player->GROSS_HP,
            Player->SKILL[1],
            spells,
            recipes,
            size_t(Message_List.Count())};
}

TEST_F(DeveloperMode, EachKeysEffect) {
    const int32_t tile = Player->Tile;
    const int32_t hx = Global_Map_HandleX, hy = Global_Map_HandleY;
    struct Case {
        const char* name;
        std::vector<int32_t> keys;
        std::function<void()> check;
    };
    // The lambdas copy tile, hx and hy by value. Each check compares against the position taken
    // before the loop.
    const Case cases[] = {
        {"F6 sets the purse", {plat::KEY_F6}, [] { EXPECT_EQ(PInv->Gold, 10000); }},
        {"F8 brings the weather near", {plat::KEY_F8}, [] { EXPECT_EQ(Weather.NextEvent, 2005); }},
        {"F9 too", {plat::KEY_F9}, [] { EXPECT_EQ(Weather.NextEvent, 2005); }},
        {"F11 restores",
         {plat::KEY_F11},
         [] {
             EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
             EXPECT_EQ(Player->Current_MP, Player->MAX_MP);
         }},
        {"Left", {plat::KEY_LEFT}, [=] { EXPECT_EQ(Global_Map_HandleX, hx - 1); }},
        {"Up", {plat::KEY_UP}, [=] { EXPECT_EQ(Global_Map_HandleY, hy - 2); }},
        {"Right", {plat::KEY_RIGHT}, [=] { EXPECT_EQ(Global_Map_HandleX, hx + 1); }},
        {"Down", {plat::KEY_DOWN}, [=] { EXPECT_EQ(Global_Map_HandleY, hy + 2); }},
        {"Left with Up: the figure one column left and a cell up",
         {plat::KEY_LEFT, plat::KEY_UP},
         [=] {
             // Up moves the handle two rows and each row is 100 tiles, so Left with Up puts the
             // figure at 2 * 100 + 1 = 201 tiles before the player's tile. The player's tile stays
             // the same, but its occupied bit is cleared.
             const int32_t figure =
                 (Global_Map_HandleY + VIEW_PLAYER_ROW) * 100 + Global_Map_HandleX + VIEW_PLAYER_COLUMN;
             EXPECT_EQ(figure, tile - 201);
             EXPECT_EQ(Player->Tile, tile);
             EXPECT_FALSE(Occupied(tile));
         }},
        {"G switches god mode", {KEY_LETTER_G}, [] { EXPECT_EQ(Sys.GodMode, 1); }},
        // A flush silences the keys read after it in the same pass.
        {"F8 with G", {plat::KEY_F8, KEY_LETTER_G}, [] { EXPECT_EQ(Sys.GodMode, 0); }},
        {"F10 with F11", {plat::KEY_F10, plat::KEY_F11}, [] { EXPECT_EQ(Player->Current_HP, 1); }},
        {"G with the console key", {KEY_LETTER_G, KEY_CONSOLE}, [] { EXPECT_EQ(Sys.GodMode, 1); }},
    };
    // Every case starts from the same state. Gold 25000 makes F6's 10000 visible, HP 1 and MP 0
    // make F11's restore visible, and the occupied bit is set again so that its clearing can be
    // seen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global_Map_HandleX = hx;
        Global_Map_HandleY = hy;
        SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_OCCUPIED);
        PInv->Gold = 25000;
        Weather.NextEvent = 9000;
        Player->Current_HP = 1;
        Player->Current_MP = 0;
        Sys.GodMode = 0;
        Press(c.keys);
        c.check();
        // Clears any key state left over, so no case sees the keys of the one before it.
        plat::ResetInput();
    }
}

TEST_F(DeveloperMode, F10TeachesEverythingAndRaisesTheSkillsAndMaxima) {
    TEntity& p = *Player;
    // SKILL[3] starts at 0 to show the raise also recomputes the net skill. SKILL[4] starts at 255
    // to show the cap.
    p.SKILL[3] = 0;
    p.SKILL[4] = 255;
    p.Current_HP = 5;
    // Taken after the setup and before the press, so every expectation below is a difference from
    // these values.
    const int32_t skill1 = p.SKILL[1], gross_hp = p.GROSS_HP, gross_mp = p.GROSS_MP, max_hp = p.MAX_HP;
    Press({plat::KEY_F6, plat::KEY_F10});
    EXPECT_EQ(PInv->Gold, 10000);  // F6 before F10 in the same pass
    for (int32_t i = 1; i < SYS_SPELL_SIZE; ++i) EXPECT_EQ(Sys.Spell[size_t(i)], 1) << i;
    for (int32_t i = 1; i < SYS_RECIPE_SIZE; ++i) EXPECT_EQ(Sys.Recipe[size_t(i)], 1) << i;
    EXPECT_EQ(p.SKILL[1], skill1 + 1);
    EXPECT_EQ(p.SKILL[3], 1);
    EXPECT_GT(p.NET_SKILL[3], 0);
    EXPECT_EQ(p.SKILL[4], 255);  // the player file's byte holds no more
    EXPECT_EQ(p.GROSS_HP, gross_hp + 10);
    EXPECT_EQ(p.GROSS_MP, gross_mp + 10);
    EXPECT_EQ(p.MAX_HP, max_hp + 10);
    // The maxima rise by 10, but the current HP is left at 5 and is not refilled.
    EXPECT_EQ(p.Current_HP, 5);
    EXPECT_TRUE(Log_Has_Line("You've just learned every spell and gained +1 in all Skills!"));
    // Held on: the flush made it one press.
    plat::FeedKey(plat::KEY_F10, true);
    Developer_Key_Block();
    EXPECT_EQ(p.SKILL[1], skill1 + 2);
    Developer_Key_Block();
    EXPECT_EQ(p.SKILL[1], skill1 + 2);
}

TEST_F(DeveloperMode, OffNoDeveloperKeyActs) {
    Sys.DevMode = 0;
    Player->Current_HP = 1;
    const TSnapshot before = Snap();
    const int32_t tile = Player->Tile;
    // Space, F4, F5 and F7 are included as well. No key, including G and the console key, may
    // change the snapshot or move the player.
    for (const int32_t key :
         {KEY_SPACE, plat::KEY_F4, plat::KEY_F5, plat::KEY_F6, plat::KEY_F7, plat::KEY_F8, plat::KEY_F9, plat::KEY_F10,
          plat::KEY_F11, plat::KEY_LEFT, plat::KEY_UP, plat::KEY_RIGHT, plat::KEY_DOWN, KEY_LETTER_G, KEY_CONSOLE}) {
        Press({key});
        plat::ResetInput();
    }
    EXPECT_EQ(Snap(), before);
    EXPECT_EQ(Player->Tile, tile);
    // The same arguments with a first argument of 1 give 0xFF0000 in TileColours. With 0 the
    // result is -1, meaning no colour.
    EXPECT_EQ(Developer_Tile_Colour(0, BARRIER_SOLID, 1 << TFLAG_FLAME, 1.0f), -1);
    // No panel is drawn.
    plat::StartDrawRecording();
    Draw_Developer_Panel();
    EXPECT_TRUE(plat::StopDrawRecording().empty());
}

TEST_F(DeveloperMode, ViewShiftStopsOneCellInsideTheZone) {
    // The figure stands at column 1, row 2. A step left and up would reach column 0 and row 0, so
    // both handles stay put and the occupied bit is not cleared.
    Global_Map_HandleX = 1 - VIEW_PLAYER_COLUMN;
    Global_Map_HandleY = 2 - VIEW_PLAYER_ROW;
    const int32_t tile = Player->Tile;
    SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_OCCUPIED);
    Press({plat::KEY_LEFT, plat::KEY_UP});
    EXPECT_EQ(Global_Map_HandleX, 1 - VIEW_PLAYER_COLUMN);
    EXPECT_EQ(Global_Map_HandleY, 2 - VIEW_PLAYER_ROW);
    EXPECT_TRUE(Occupied(tile));
    // The same applies at the far edge: column 98 and row 197 are the last positions from which
    // Right and Down are refused.
    Global_Map_HandleX = 98 - VIEW_PLAYER_COLUMN;
    Global_Map_HandleY = 197 - VIEW_PLAYER_ROW;
    Press({plat::KEY_RIGHT, plat::KEY_DOWN});
    EXPECT_EQ(Global_Map_HandleX, 98 - VIEW_PLAYER_COLUMN);
    EXPECT_EQ(Global_Map_HandleY, 197 - VIEW_PLAYER_ROW);
}

// G flips once a press; god mode outlives developer mode and a new game, and its rules hold while
// developer mode is off.
TEST_F(DeveloperMode, GodModeSwitchAndItsLastingRules) {
    // G stays held across two passes and flips god mode only once.
    plat::FeedKey(KEY_LETTER_G, true);
    Developer_Key_Block();
    Developer_Key_Block();
    EXPECT_EQ(Sys.GodMode, 1);
    plat::FeedKey(KEY_LETTER_G, false);
    // With developer mode off, G no longer flips god mode, but the mode that is already on stays
    // on.
    Sys.DevMode = 0;
    Press({KEY_LETTER_G});
    EXPECT_EQ(Sys.GodMode, 1);

    Start_Sample_Game();
    EXPECT_EQ(Sys.GodMode, 1);
    TEntity& p = *Player;
    p.Current_HP = 3;
    // A 10-point blow on 3 HP would kill, but god mode leaves the player at 1.
    Trauma(p, 10, 0, 0, 0, "");  // a creature's blow: the player stays at 1
    EXPECT_EQ(p.Current_HP, 1);
    TEntity foe;
    foe.ID = 40;
    foe.MAX_HP = foe.Current_HP = 2000;
    // With the fourth argument at 1 (the player's doing), a 3-point blow takes 500: 2000 becomes
    // 1500.
    Trauma(foe, 3, 0, 1, 0, "");  // the player's doing: 500
    EXPECT_EQ(foe.Current_HP, 1500);

    Sys.DevMode = 1;
    Press({KEY_LETTER_G});
    EXPECT_EQ(Sys.GodMode, 0);
}

TEST_F(DeveloperMode, ZoneResetAsksThenReloadsTheZoneFromItsOwnFiles) {
    const int32_t tile = Player->Tile;
    const std::string zone = Map_Filename;
    int32_t changed = -1;
    // Finds the first tile with an object. Clearing that object and saving gives the zone a
    // changed copy in the work folder, which the reset must discard.
    for (int32_t t = 0; t < MAP_TILES && changed < 0; ++t)
        if (Map_Tile[size_t(t)].Obj != 0) changed = t;
    ASSERT_GE(changed, 0);
    const int32_t obj = Map_Tile[size_t(changed)].Obj;
    Map_Tile[size_t(changed)].Obj = 0;
    ASSERT_EQ(Save_World(), 0);
    const std::string map_file = Zone_Work_Folder() + zone + ".map";
    ASSERT_TRUE(std::filesystem::exists(map_file));
    // Flags 0, 7 and 255 are set to see which ones the reset clears: 7 and 255 are cleared, 0 is
    // kept.
    Sys.Narrative_Exp[0] = 1;
    Sys.Narrative_Exp[7] = 1;
    Sys.Narrative_Exp[255] = 1;

    std::string asked;
    // Answer 2 turns the prompt down. The turn count and the cleared object must then stay as they
    // were.
    Set_MSGBox_Answer([&](const std::string& text, const std::string& yes, const std::string& no) {
        asked = text + "|" + yes + "|" + no;
        return 2;
    });
    Press({plat::KEY_F7});
    EXPECT_EQ(asked, "Reset this map?|Yes|No");
    EXPECT_EQ(Sys.TGTurns, 2000);
    EXPECT_EQ(Map_Tile[size_t(changed)].Obj, 0);

    // Answer 1 accepts. The zone is reloaded from its own files: the object returns, the work copy
    // of the map is deleted, the player keeps the same tile, and one turn passes.
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    Press({plat::KEY_F7});
    EXPECT_EQ(Map_Filename, zone);
    EXPECT_EQ(Map_Tile[size_t(changed)].Obj, obj);
    EXPECT_EQ(Player->Tile, tile);
    EXPECT_FALSE(std::filesystem::exists(map_file));
    EXPECT_EQ(Sys.Narrative_Exp[0], 1);
    EXPECT_EQ(Sys.Narrative_Exp[7], 0);
    EXPECT_EQ(Sys.Narrative_Exp[255], 0);
    EXPECT_EQ(Sys.TGTurns, 2001);
    // Removes the answer hook, so other tests do not get the scripted answer.
    Set_MSGBox_Answer(nullptr);
}

// The console runs a typed line at the player's tile, recalls it with Up, reports a word that is
// no keyword, and closes on Esc without a line and on "exit" without running anything.
TEST_F(DeveloperMode, ConsoleRunsALineRecallsItAndReportsABadOne) {
    PInv->Gold = 0;
    TFrameScript lines;
    // The script's frames start at 2.
    int frame = 2;
    Type(lines, frame, "x\\b");  // typed, then taken back
    Type(lines, frame, "ADD_gold 50\\n");
    Script(lines, work_.path());
    // The console key opens the console from within the block, and the console reads the typed
    // lines. The backspace removes the stray "x", so only "ADD_gold 50" runs: gold goes from 0 to
    // 50.
    plat::FeedKey(KEY_CONSOLE, true);
    Developer_Key_Block();
    End_Script();
    EXPECT_EQ(PInv->Gold, 50);
    EXPECT_TRUE(Log_Has_Line(">> ADD_gold 50"));
    EXPECT_EQ(Last_Script, "ADD_gold 50");

    // Up recalls the last line, Enter runs it again.
    lines = {{2, "keydown 38"}, {3, "keyup 38"}, {4, "type \\n"}};
    // From here the console is called directly. Up, as key code 38, brings back "ADD_gold 50", and
    // Enter runs it again: 50 becomes 100.
    Script(lines, work_.path());
    Developer_Console();
    End_Script();
    EXPECT_EQ(PInv->Gold, 100);

    // A word that is no keyword is reported by name; the console closes.
    lines.clear();
    frame = 2;
    Type(lines, frame, "frobnicate 3\\n");
    Script(lines, work_.path());
    Developer_Console();
    End_Script();
    EXPECT_TRUE(Log_Has_Line(">> frobnicate 3"));
    EXPECT_TRUE(Log_Text().find("Did Not Find Script Keyword: frobnicate") != std::string::npos) << Log_Text();

    // Enter on nothing logs ">> " and stays; Esc then closes, keeping the last line.
    const size_t count = Message_List.Count();
    lines = {{2, "type \\n"}, {3, "type a"}, {4, "type \\e"}};
    Script(lines, work_.path());
    Developer_Console();
    End_Script();
    // Only the empty Enter logs a line. The "a" typed before Esc is dropped without being run or
    // logged.
    EXPECT_EQ(Message_List.Count(), count + 1);
    EXPECT_TRUE(Log_Has_Line(">> "));
    EXPECT_EQ(Last_Script, "frobnicate 3");

    lines.clear();
    frame = 2;
    Type(lines, frame, "exit\\n");
    Script(lines, work_.path());
    Developer_Console();
    End_Script();
    // "exit" is still kept as the last line and echoed to the log.
    EXPECT_EQ(Last_Script, "exit");
    EXPECT_TRUE(Log_Has_Line(">> exit"));
}

// The panel's rows, read back from its drawing.
TEST_F(DeveloperMode, PanelRows) {
    Sys.TGTurns = 1500;
    Sys.Cycle = 60;
    Sys.Rules = (1 << RULE_FOOD_REQUIRED) | (1 << RULE_EQUIPMENT_DEGRADES);
    // The pointer is one tile east of the player, which the panel reports as a distance of 64.
    Pointer->Tile = Player->Tile + 1;
    Player->Action = ACTION_WALK;
    Player->IsTargeted = 1;
    // With no highlighted entity, the action row shows the player's action.
    HL_Entity.reset();
    plat::StartDrawRecording();
    Draw_Developer_Panel();
    std::vector<std::string> rows;
    // Only text calls are kept, each as "x,y text". The expected list follows the drawing order,
    // which puts the rules row at y 126 before the rows at 98 and 112.
    for (const plat::DrawCall& c : plat::StopDrawRecording())
        if (c.kind == plat::DrawCall::Kind::Text)
            rows.push_back(std::to_string(int(c.x)) + "," + std::to_string(int(c.y)) + " " + c.text);
    const std::string pt = std::to_string(Pointer->Tile);
    const std::vector<std::string> expected = {
        "20,28 Mouse Distance from player: 64.0000000",
        "20,42 Total Turns: 1500 - Day Cycle (Mod 1440): 60",
        "20,56 Player X, Y, Tile: " + std::to_string(Player->X) + ", " + std::to_string(Player->Y) + ", " +
            std::to_string(Player->Tile),
        "20,70 Mouse X, Y, Tile: " + std::to_string(Pointer->Tile % 100) + ", " + std::to_string(Pointer->Tile / 100) +
            ", " + pt,
        "20,84 Map Filename: " + Map_Filename + " - Map Name: " + Map_Name,
        "20,126 *Food Required  *Equipment degrades  ",
        "20,98 Player Is Targeted?: 1",
        "20,112 Player Action = WALK",
    };
    EXPECT_EQ(rows, expected);
}

// The worked examples of the fight estimate, and the label at and between its band limits.
TEST(DeveloperReadouts, FightEstimateAndChallengeLabel) {
    Reset_Game_State();
    TEntity hero, foe;
    hero.NET_DAMAGE = 6;
    hero.NET_TOHIT = 10;
    hero.NET_AR = 10;
    hero.MAX_HP = 40;
    foe.NET_DAMAGE = 4;
    foe.NET_TOHIT = 5;
    foe.NET_AR = 5;
    foe.MAX_HP = 30;
    // Rated on MAX_HP: 30 / (6 * 0.49) is about 10.2 for the player, and 40 / (4 * 0.45) is about
    // 22.2 for the creature.
    foe.Current_HP = 3;  // a wounded foe rates as an unhurt one
    TFightEstimate e = Fight_Estimate(hero, foe, 1);
    EXPECT_FLOAT_EQ(e.player, 30.0f / (6.0f * (70.0f * 0.007f)));
    EXPECT_FLOAT_EQ(e.creature, 40.0f / (4.0f * (45.0f * 0.01f)));
    EXPECT_TRUE(e.spell.empty());

    // A spell of the table with MaxVal 8, readied at level 3: 30 / 24 casts.
    Master_Spell[5] = std::make_shared<TSpell>();
    Master_Spell[5]->Name = "Spark";
    Master_Spell[5]->MaxVal = 8;
    hero.Readied_Spell[1] = "Spark";
    hero.Readied_Spell_Level[1] = 3;
    e = Fight_Estimate(hero, foe, 1);
    // The spell replaces the weapon for the player's side: 30 / (8 * 3) = 1.25. The creature's
    // side stays the same.
    EXPECT_FLOAT_EQ(e.player, 1.25f);
    EXPECT_FLOAT_EQ(e.creature, 40.0f / (4.0f * (45.0f * 0.01f)));
    EXPECT_EQ(e.spell, "Spark");
    EXPECT_EQ(e.spell_matches, 1);
    // A second entry of the name: its estimate stands, the name is drawn twice.
    Master_Spell[9] = std::make_shared<TSpell>(*Master_Spell[5]);
    Master_Spell[9]->MaxVal = 10;
    e = Fight_Estimate(hero, foe, 1);
    // The later entry's MaxVal of 10 gives the result: 30 / (10 * 3) = 1.0. Both entries count as
    // matches.
    EXPECT_FLOAT_EQ(e.player, 1.0f);
    EXPECT_EQ(e.spell_matches, 2);
    hero.Readied_Spell[2] = "spark";  // letter case counts
    hero.Readied_Spell_Level[2] = 3;
    EXPECT_TRUE(Fight_Estimate(hero, foe, 2).spell.empty());
    hero.NET_DAMAGE = 0;
    // With zero damage and no readied spell in slot 0, the division gives infinity.
    EXPECT_TRUE(std::isinf(Fight_Estimate(hero, foe, 0).player));

    const struct {
        double m;
        const char* text;
    } labels[] = {
        {-21.5, "Very Easy (-21)"},
        {-21, "Very Easy (-21)"},
        {-20.5, "Easy (-20)"},
        {-11, "Easy (-11)"},
        {-10.5, "Good Challenge (-10)"},
        {-3, "Good Challenge (-3)"},
        {-2.5, "Difficult (-2)"},
        {-0.5, "Difficult (0)"},
        {3, "Difficult (3)"},
        {3.5, "Very Difficult (3)"},
        {14, "Very Difficult (14)"},
        {14.5, "Epic Challenge (14)"},
        {39, "Epic Challenge (39)"},
        {39.5, "Impossibile (39)"},
        {40, "Impossibile (40)"},
        {std::numeric_limits<double>::quiet_NaN(), "Very Easy (-2147483648)"},
        {-std::numeric_limits<double>::infinity(), "Very Easy (-2147483648)"},
        {std::numeric_limits<double>::infinity(), "Impossibile (-2147483648)"},
        {3e9, "Impossibile (-2147483648)"},
    };
    // The band comes from the raw value, and the number shown is cut toward zero. For example,
    // -20.5 falls in Easy but shows -20, and 39.5 falls in Impossibile but shows 39. NaN, the
    // infinities and 3e9 all show the lowest int32_t.
    for (const auto& l : labels) EXPECT_EQ(Challenge_Label(l.m).text, l.text) << l.m;
    const TChallengeLabel nan = Challenge_Label(std::numeric_limits<double>::quiet_NaN());
    // NaN falls into the Very Easy band, which is green. The Epic band is blue.
    EXPECT_EQ(nan.r * 65536 + nan.g * 256 + nan.b, 0x00FF00);
    const TChallengeLabel epic = Challenge_Label(20);
    EXPECT_EQ(epic.r * 65536 + epic.g * 256 + epic.b, 0x0000FF);
    Reset_Game_State();
}

TEST(DeveloperReadouts, RulesTextAndActionLine) {
    // 0x1E sets bits 1 to 4, and each gives one label. Bits 0 and 5 give none, so 1 | 32 yields an
    // empty string.
    EXPECT_EQ(Rules_Text(0x1E), "*Food Required  *Equipment degrades  *Limited Saves  *Not-random");
    EXPECT_EQ(Rules_Text(1 | 32), "");
    TEntity wolf;
    wolf.Name = "Wolf";
    const struct {
        const TEntity* hl;
        int32_t action;
        const char* text;
    } lines[] = {
        {nullptr, 1, "Player Action = IDLE"},
        {nullptr, 16, "Player Action = SWAP"},
        {nullptr, 17, ""},
        {nullptr, -1, ""},
    };
    // With no entity, the player's action is named. Codes outside the table, such as 17 and -1,
    // give an empty line.
    for (const auto& l : lines) EXPECT_EQ(Action_Line(l.hl, l.action), l.text) << l.action;
    wolf.Action = 13;
    // With an entity, both its name and its own action are used, and the action argument is
    // ignored.
    EXPECT_EQ(Action_Line(&wolf, 1), "Wolf Action = CAMPING");
    wolf.Name.clear();
    wolf.Action = 14;
    // An empty name leaves the line starting with a space.
    EXPECT_EQ(Action_Line(&wolf, 1), " Action = DYING");
    wolf.Action = 40;
    EXPECT_EQ(Action_Line(&wolf, 1), "");
}

// The ground's developer colours: the barrier first, then the flag bits in their order.
TEST(DeveloperReadouts, TileColours) {
    const struct {
        int32_t barrier, flag;
        float pulse;
        int32_t colour;
    } cases[] = {
        {BARRIER_OPEN, 0, 0, -1},
        {3, 0, 0, -1},
        {BARRIER_SOLID, 0, 0, 0xFF0000},
        {BARRIER_WALL, 0, 0, 0x00FF00},
        {BARRIER_LOW, 1 << TFLAG_TRAP_KNOWN, 0, 0x0000FF},
        {BARRIER_SOLID, 1 << TFLAG_OCCUPIED, 0, 0x64FF64},
        {0, 1 << TFLAG_PARTICLES, 0, 0x006464},
        {0, 1 << TFLAG_PARTICLES, 1, 0xFF6464},
        {0, 1 << TFLAG_HIDDEN, 0.25f, 0x643F64},
        {0, 1 << TFLAG_HIDDEN, 0.5f, 0x647F64},
        {0, (1 << TFLAG_PARTICLES) | (1 << TFLAG_OCCUPIED), 0, 0x64FF64},
        {0, (1 << TFLAG_OCCUPIED) | (1 << TFLAG_RESERVED), 0, 0x6464FF},
        {0, 516, 0.5f, 0xFFFF00},
        {BARRIER_WALL, 1540, 0.5f, 0xFF00FF},
        {0, (1 << TFLAG_TRAP_KNOWN) | (1 << TFLAG_BURNING) | (1 << TFLAG_NO_DISEASE) | (1 << TFLAG_BLAST_RING), 1, -1},
    };
    // The first argument is 1 here, unlike the 0 in the off test. Flag colours override the
    // barrier's colour, and a later flag overrides an earlier one: occupied over particles,
    // reserved over occupied. The pulse scales one channel, so 0.25 gives 0x3F and 0.5 gives 0x7F
    // for hidden tiles, and particles go from 0x00 to 0xFF red.
    for (const auto& c : cases)
        EXPECT_EQ(Developer_Tile_Colour(1, c.barrier, c.flag, c.pulse), c.colour) << c.barrier << " " << c.flag;
}

}  // namespace
