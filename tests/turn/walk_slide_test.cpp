// The walk slide and the step end: frames and handle moves by direction and row parity, the
// layers' rates, a whole step through the animation pass landing on the neighbouring cell, a
// recoil in mid-step, the arrival's splash and standing frame, and foraging.
#include "turn/walk_slide.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/system.h"
#include "game/interface_wiring.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/turn_fixture.h"
#include "turn/animation.h"
#include "turn/animation_steps.h"
#include "turn/walk_function.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

std::vector<std::string> g_scripts;  // the scripts the step end ran, "script|tile|slot|narratives"
int32_t g_button = BUTTON_UP;        // the left button handed to the step end

class WalkSlideTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Connect_Interface();       // the walk's hooks, the game's: the windows, the zones
        Set_Upkeep_Hooks(hooks_);  // the upkeep's still counted
        Pointer = std::make_shared<TPointer>();
        Sys.STAGE = 1;
        Place(50, 100);
        g_button = BUTTON_UP;
    }

    static void Place(int32_t x, int32_t y) {
        TEntity& p = *Player;
        ClearBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_OCCUPIED);
        p.Set_Position(x, y);
        p.Frame = 3;
        p.UpdateZones();
        SetBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_OCCUPIED);
        Global_Map_HandleX = x - 8;
        Global_Map_HandleY = y - 18;
    }
    // The backdrop where a zone load puts it for the present handles.
    static float Backdrop_X() {
        return float(PALX_OFFX - 32 * Global_Map_HandleX - ((Global_Map_HandleY & 1) != 0 ? 16 : 0));
    }
    static float Backdrop_Y() { return float(PALX_OFFY - 8 * Global_Map_HandleY); }

    // Scripts go to g_scripts instead of the interpreter.
    static void Record_Scripts() {
        g_scripts.clear();
        TScriptRequestPlayers players = Script_Request_Players();
        players.script = [](const std::string& s, int32_t tile, int32_t slot, int32_t narratives) {
            g_scripts.push_back(s + "|" + std::to_string(tile) + "|" + std::to_string(slot) + "|" +
                                std::to_string(narratives));
            return 0;
        };
        Set_Script_Request_Players(players);
    }
    // A step in `dir` slid to its end and ended, with nothing else of the pass (no draws).
    static void Finish_Step(int32_t dir) {
        Player->Travel_Dir = dir;
        Player->Action = ACTION_WALK;
        SetBit(Map_Tile[size_t(Player->AreaTile[size_t(dir)])].Flag, TFLAG_RESERVED);
        int32_t frames = 0;
        while (!Anim_View_Slide() && ++frames < 100) {
        }
        Anim_Step_End(true, g_button);
    }
};

// Frames per step and the handles' move, diagonals by the parity (of the absolute value) of the
// new row handle; the world, fog, clouds and backdrop move 1, 1, 2 and 1/2 times the slide.
TEST_F(WalkSlideTest, SlideByDirectionAndRow) {
    struct Case {
        int32_t dir, row, frames, dhx, dhy;
    };
    const Case cases[] = {
        {FACING_N, 20, 32, 0, -2},   {FACING_NE, 21, 16, 1, -1},  {FACING_NE, 20, 16, 0, -1},
        {FACING_NE, 16, 16, 0, -1},  // handle row -2 to -3: odd by its absolute value
        {FACING_NE, 17, 16, 1, -1},  // handle row -1 to -2: even
        {FACING_E, 20, 32, 1, 0},    {FACING_SE, 20, 16, 0, 1},   {FACING_SE, 21, 16, 1, 1},
        {FACING_S, 20, 32, 0, 2},    {FACING_SW, 20, 16, -1, 1},  {FACING_SW, 21, 16, 0, 1},
        {FACING_W, 20, 32, -1, 0},   {FACING_NW, 20, 16, -1, -1}, {FACING_NW, 21, 16, 0, -1},
        {FACING_NW, 16, 16, -1, -1},
    };
    const int32_t dx[9] = {0, 0, -2, -2, -2, 0, 2, 2, 2};
    const int32_t dy[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << k.dir << " row " << k.row);
        SetUp();
        Place(50, k.row);
        GFX_Offset_X = 0.25f;
        GFX_Offset_Y = -0.75f;
        Cloud_Offset_X = Cloud_Offset_Y = 10.0f;
        PALX_X = PALX_Y = -3.0f;
        Player->Travel_Dir = k.dir;
        int32_t frames = 1;
        while (!Anim_View_Slide() && frames < 100) ++frames;
        EXPECT_EQ(frames, k.frames);
        EXPECT_EQ(Global_Map_HandleX, 50 - 8 + k.dhx);
        EXPECT_EQ(Global_Map_HandleY, k.row - 18 + k.dhy);
        const int32_t n = k.frames;
        EXPECT_EQ(MapSlideX, n * dx[k.dir]);
        EXPECT_EQ(MapSlideY, n * dy[k.dir]);
        EXPECT_EQ(GFX_Offset_X, 0.25f + float(n * dx[k.dir]));
        EXPECT_EQ(GFX_Offset_Y, -0.75f + float(n * dy[k.dir]));
        EXPECT_EQ(Cloud_Offset_X, 10.0f + 2.0f * float(n * dx[k.dir]));
        EXPECT_EQ(Cloud_Offset_Y, 10.0f + 2.0f * float(n * dy[k.dir]));
        EXPECT_EQ(PALX_X, -3.0f + 0.5f * float(n * dx[k.dir]));
        EXPECT_EQ(PALX_Y, -3.0f + 0.5f * float(n * dy[k.dir]));
    }
}

TEST_F(WalkSlideTest, NoDirectionNoSlide) {
    for (const int32_t dir : {0, 9, -1}) {
        SetUp();
        Player->Travel_Dir = dir;
        for (int32_t i = 0; i < 40; ++i) EXPECT_FALSE(Anim_View_Slide());
        EXPECT_EQ(MapSlideX, 0);
        EXPECT_EQ(MapSlideY, 0);
        EXPECT_EQ(GFX_Offset_X, 0.0f);
        EXPECT_EQ(Cloud_Offset_Y, 0.0f);
        EXPECT_EQ(PALX_X, 0.0f);
        EXPECT_EQ(Global_Map_HandleY, 100 - 18);
        Anim_Step_End(false, g_button);
        EXPECT_EQ(Player->Tile, Cell(50, 100));
        EXPECT_EQ(Sys.RoundCount, 0);
    }
}

// A whole step through the animation pass: the player lands on the direction's neighbour on the
// staggered grid, the cells' bits move, the slide is back at 0 with the backdrop where a zone load
// would put it, the action is over and its round counted as a walk.
TEST_F(WalkSlideTest, WholeStepLandsOnTheNeighbour) {
    for (int32_t dir = 1; dir <= 8; ++dir) {
        for (const int32_t row : {100, 101}) {
            SCOPED_TRACE(testing::Message() << "dir " << dir << " row " << row);
            SetUp();
            Place(50, row);
            PALX_X = Backdrop_X();
            PALX_Y = Backdrop_Y();
            const int32_t from = Player->Tile;
            const int32_t to = Adjacent_Tile(from, dir);
            Walk_Function(dir);
            ASSERT_EQ(Player->Travel_Dir, dir);
            const int32_t frames = (dir & 1) ? 32 : 16;
            for (int32_t f = 1; f < frames; ++f) Animation_Controller(g_button);
            EXPECT_EQ(Player->Action, ACTION_WALK);
            EXPECT_EQ(Player->Tile, from);
            Animation_Controller(g_button);
            const TEntity& p = *Player;
            EXPECT_EQ(p.Tile, to);
            EXPECT_EQ(p.X, to % 100);
            EXPECT_EQ(p.Y, to / 100);
            EXPECT_EQ(p.IsYOdd, p.Y & 1);
            EXPECT_EQ(p.AreaTile[0], to);
            EXPECT_EQ(p.Travel_Dir, 0);
            EXPECT_EQ(MapSlideX, 0);
            EXPECT_EQ(MapSlideY, 0);
            EXPECT_EQ(PALX_X, Backdrop_X());
            EXPECT_EQ(PALX_Y, Backdrop_Y());
            EXPECT_EQ(Map_Tile[size_t(from)].Flag & ((1 << TFLAG_OCCUPIED) | (1 << TFLAG_RESERVED)), 0);
            EXPECT_EQ(Map_Tile[size_t(to)].Flag & ((1 << TFLAG_OCCUPIED) | (1 << TFLAG_RESERVED)), 1 << TFLAG_OCCUPIED);
            EXPECT_EQ(p.Action, ACTION_IDLE);
            EXPECT_EQ(p.ActionLastTurn, ACTION_WALK);
            EXPECT_EQ(p.Frame, PLAYER_FRAME_STAND);
            EXPECT_EQ(Sys.RoundCount, 1);
            EXPECT_EQ(Sys.STAGE, 2);
        }
    }
}

// A blow in mid-step does not stop the slide: the step ends on time, idle, with one round.
TEST_F(WalkSlideTest, RecoilInMidStep) {
    Walk_Function(FACING_E);
    for (int32_t f = 1; f <= 10; ++f) Animation_Controller(g_button);
    Player->Action = ACTION_HIT;  // as a blow sets it on an idle or walking player
    for (int32_t f = 11; f < 32; ++f) {
        Animation_Controller(g_button);
        Walk_Function(FACING_N);  // the old tile never starts a second step
        EXPECT_EQ(Player->Travel_Dir, FACING_E);
    }
    Animation_Controller(g_button);
    EXPECT_EQ(Player->Tile, Cell(51, 100));
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Sys.RoundCount, 1);
}

// Water splashes at the arrival only with the left button up; the standing frame comes only when
// no button, walk lock or walking key goes on walking. The button is read after the arrival's
// floor script: one that clears it (as a message box clears the pointer's buttons) leaves the
// player splashing and standing.
TEST_F(WalkSlideTest, ArrivalSplashAndStandingFrame) {
    struct Case {
        int32_t m1, const_walk, key_walk;
        bool cleared_by_script, splash, stands;
    };
    const Case cases[] = {
        {BUTTON_UP, 0, 0, false, true, true},  {BUTTON_HELD, 0, 0, false, false, false},
        {BUTTON_UP, 1, 0, false, true, false}, {BUTTON_UP, 0, 1, false, true, false},
        {BUTTON_HELD, 0, 0, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.m1 << k.const_walk << k.key_walk << k.cleared_by_script);
        SetUp();
        const int32_t to = Player->AreaTile[FACING_E];
        Map_Tile[size_t(to)].Base = BASE_SWAMP;
        if (k.cleared_by_script) {
            Map_Tile[size_t(to)].Tile_Code = TC_FLOOR_TRIGGER;
            auto trigger = std::make_shared<TTInfo>();
            trigger->Tile = to;
            trigger->Script = "msg (A voice speaks.)";
            Ext_Tile_List.AddLast(trigger);
            TScriptRequestPlayers players = Script_Request_Players();
            players.script = [](const std::string&, int32_t, int32_t, int32_t) {
                g_button = BUTTON_UP;
                return 0;
            };
            Set_Script_Request_Players(players);
        }
        g_button = k.m1;
        Sys.ConstWalk = k.const_walk;
        Sys.KeyWalk = k.key_walk;
        Finish_Step(FACING_E);
        ASSERT_EQ(Player->Tile, to);
        EXPECT_EQ(CheckBit(Map_Tile[size_t(to)].Flag, TFLAG_PARTICLES) != 0, k.splash);
        EXPECT_EQ(Player->Frame, k.stands ? PLAYER_FRAME_STAND : 3);
    }
}

// What a step finds by the roll: the table's rows, its edges (5 edible and 6 a reagent, 25 and
// above the last find, 20 nothing), the common finds' second roll and fresh water; and when
// nothing is tried (no skill, a floor of 24 or more, the wrong turn).
TEST_F(WalkSlideTest, Foraging) {
    const std::string edible = "While foraging, you found something edible.";
    const std::string reagent = "While foraging, you found a reagent.";
    const std::string water = "While foraging, you found fresh water!";
    struct Case {
        int32_t skill, turn, base, r, second;
        std::string script, line;  // empty: nothing found, nothing said
    };
    const Case cases[] = {
        {30, 1, 1, 25, 0, "give_item (Auricflax)", reagent},
        {30, 1, 1, 30, 0, "give_item (Auricflax)", reagent},
        {30, 1, 1, 20, 0, "", ""},
        {30, 1, 1, 4, 0, "give_item (Yambi Berries)", edible},
        {30, 1, 1, 5, 0, "give_item (Plumpcot)", edible},
        {30, 1, 1, 6, 0, "give_item (Brimstone)", reagent},
        {30, 1, 23, 19, 0, "give_item (Anise)", reagent},
        {30, 1, 1, 2, 1, "give_item (Bittercup Seeds)", edible},
        {30, 1, 1, 3, 2, "give_item (Wild Cabbage)", edible},
        {30, 1, 1, 1, 3, "eat 0 160", water},
        {10, 171, 1, 10, 0, "give_item (Noximander Venom)", reagent},
        {0, 1, 1, 0, 0, "", ""},
        {30, 1, 24, 25, 0, "", ""},
        {30, 2, 1, 25, 0, "", ""},
        {10, 1 + 200, 1, 10, 0, "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << k.skill << " turn " << k.turn << " roll " << k.r);
        SetUp();
        Record_Scripts();
        Player->NET_SKILL[SKILL_FORAGING] = k.skill;
        Sys.TGTurns = k.turn;
        Map_Tile[size_t(Player->AreaTile[FACING_E])].Base = k.base;
        if (k.r > 0) {
            Seed_Where([&] { return Rand(1, k.skill) == k.r && (k.second == 0 || Rand(1, 3) == k.second); });
        }
        Finish_Step(FACING_E);
        if (k.script.empty()) {
            EXPECT_TRUE(g_scripts.empty());
            EXPECT_TRUE(Message_List.IsEmpty());
        } else {
            EXPECT_EQ(g_scripts, std::vector<std::string>{k.script + "|0|0|0"});
            EXPECT_EQ(Log_Lines(), std::vector<std::string>{k.line});
        }
    }
}

// Under "Not-random" the find depends on the game's seed and the tile, not on the draws before.
TEST_F(WalkSlideTest, NotRandomFindsTheSameOnTheSameTile) {
    std::vector<std::vector<std::string>> found;
    for (const int32_t before : {1, 98765}) {
        SetUp();
        Record_Scripts();
        SetBit(Sys.Rules, RULE_NOT_RANDOM);
        Sys.Seed = 4242;
        Sys.OldTileSeed = Cell(50, 100);  // arriving from another tile
        Player->NET_SKILL[SKILL_FORAGING] = 30;
        Sys.TGTurns = 1;
        SeedRnd(before);
        Finish_Step(FACING_E);
        found.push_back(g_scripts);
    }
    EXPECT_EQ(found[0], found[1]);
}

}  // namespace
