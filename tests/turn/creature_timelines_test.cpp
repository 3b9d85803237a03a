// The creatures' timelines, frame by frame on the virtual clock: the stagger of a pack's attacks,
// the slide of a step and its arrival, dying, recoil, casting, shooting, the list walk and the end
// of an object's shake.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/system.h"
#include "creatures/projectiles.h"
#include "creatures/spell_resolver.h"
#include "creatures/steps.h"
#include "model/entity.h"
#include "model/spell.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/turn_fixture.h"
#include "turn/animation_steps.h"
#include "turn/creature_timelines.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kStart = 10;  // the tick at which the tests' actions begin

// What the test runners saw.
std::vector<int32_t> Resolved_At;       // ticks of the spell resolutions
std::vector<std::string> Trigger_Runs;  // floor-trigger scripts run

int32_t Record_Resolution(TEntity& caster, int32_t) {
    Resolved_At.push_back(Anim_Ticks_Now());
    caster.Casting_Spell.reset();
    return 0;
}

class CreatureTimelineTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        plat::UseVirtualClock(0);
        Sys._60hz = std::make_shared<plat::Timer>(60.0);
        Sys._10hz = std::make_shared<plat::Timer>(10.0);
        Resolved_At.clear();
        Trigger_Runs.clear();
        Player->UpdateZones();
        // The view round the player: missiles at the player's neighbours fly.
        Global_Map_HandleX = Player->X - 8;
        Global_Map_HandleY = Player->Y - 18;
        Tick_To(kStart);
    }
    void TearDown() override {
        for (const auto& e : Entity_List)
            if (e) e->Target_Entity.reset();
        TurnTest::TearDown();
        plat::UseRealClock();
    }

    static void Tick_To(int32_t tick) {
        while (Anim_Ticks_Now() < tick) plat::OnFramePresented();
    }
    // One frame of the pass at `tick`.
    static void Pass_At(int32_t tick) {
        Tick_To(tick);
        Anim_Creature_Pass();
        Anim_End_Object_Shake();
    }

    // A fighting creature of 8 directions and 17 frames on `tile`, in the zone, aimed at the player.
    static std::shared_ptr<TEntity> Fighter(int32_t tile) {
        auto c = Test_Creature("Wolf", tile, 30);
        c->Set_Tile(tile);
        c->Directions = 8;
        c->FrameCount = 17;
        c->MoveSpeed = 2;
        c->AnimRate = 4;
        c->Mobility = 1;
        c->NET_TOHIT = 5;
        c->NET_DAMAGE = 3;
        c->Attack_Damage_Type = DAMAGE_BITE;
        c->Target_Entity = Player;
        c->UpdateZones();
        SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_OCCUPIED);
        Entity_List.AddLast(c);
        return c;
    }
};

// ---- The stagger ------------------------------------------------------------------------------

// Three creatures begin MELEE in the same tick. Seen on the tick after it they strike 12, 18 and
// 24 ticks after their start, in list order; when no frame falls on that tick none is moved.
TEST_F(CreatureTimelineTest, PackAttacksAreStaggeredSixTicksApart) {
    struct Case {
        int32_t first_frame;  // ticks after the start
        std::vector<int32_t> strikes;
    };
    for (const Case& k : {Case{1, {12, 18, 24}}, Case{2, {12, 12, 12}}}) {
        SCOPED_TRACE(k.first_frame);
        Entity_List.Clear();
        std::vector<std::shared_ptr<TEntity>> pack;
        for (int32_t i = 0; i < 3; ++i) pack.push_back(Fighter(Player->AreaTile[size_t(3 + i)]));
        const int32_t start = Anim_Ticks_Now();
        for (const auto& c : pack) c->SetAction(ACTION_MELEE);
        std::vector<int32_t> struck(3, 0);
        for (int32_t e = k.first_frame; e < 60; ++e) {
            Pass_At(start + e);
            for (size_t i = 0; i < pack.size(); ++i)
                if (struck[i] == 0 && pack[i]->ActionStage == 3) struck[i] = e;
        }
        EXPECT_EQ(struck, k.strikes);
        for (const auto& c : pack) {
            EXPECT_EQ(c->Action, ACTION_IDLE);
            EXPECT_EQ(c->ActionStage, 0);
        }
    }
}

// A creature moved back meets, on its moved tick, an attack begun then by a creature earlier in the
// list: it is not moved a second time. Else the turns of a large battle, starting attacks every
// few ticks, would hold the last creatures of the list in their first frame for good.
TEST_F(CreatureTimelineTest, AStaggeredAttackIsMovedOnlyOnce) {
    Entity_List.Clear();
    const auto late = Fighter(Player->AreaTile[3]);
    const auto first = Fighter(Player->AreaTile[4]);
    const auto moved = Fighter(Player->AreaTile[5]);
    const int32_t start = Anim_Ticks_Now();
    first->SetAction(ACTION_MELEE);
    moved->SetAction(ACTION_MELEE);
    std::vector<int32_t> struck(3, 0);
    const std::vector<std::shared_ptr<TEntity>> pack = {late, first, moved};
    for (int32_t e = 1; e < 80; ++e) {
        if (e == CREATURE_STAGGER_TICKS + 1) late->SetAction(ACTION_MELEE);  // begun at the moved tick
        Pass_At(start + e);
        for (size_t i = 0; i < pack.size(); ++i)
            if (struck[i] == 0 && pack[i]->ActionStage == 3) struck[i] = e;
    }
    EXPECT_EQ(struck, (std::vector<int32_t>{18, 12, 18}));
}

// ---- The step -------------------------------------------------------------------------------

// With MoveSpeed 2 a straight step takes 16 passes and a diagonal one 9 (it overshoots to 18
// before the reset); the creature then stands on the neighbour, which carries its mark.
TEST_F(CreatureTimelineTest, StepsSlideByMoveSpeedAndSettleOnTheNeighbour) {
    const int32_t passes[9] = {0, 16, 9, 16, 9, 16, 9, 16, 9};
    for (int32_t dir = 1; dir <= 8; ++dir) {
        SCOPED_TRACE(dir);
        Entity_List.Clear();
        const int32_t from = 8050;
        auto c = Fighter(from);
        const int32_t to = c->AreaTile[size_t(dir)];
        Approved_To_Walk(*c, dir);
        ASSERT_EQ(c->Action, ACTION_WALK);
        int32_t n = 0;
        float last_y = 0;
        while (c->Action == ACTION_WALK && n < 100) {
            last_y = c->Ent_Slide_Y;
            Pass_At(Anim_Ticks_Now() + 1);
            ++n;
        }
        EXPECT_EQ(n, passes[dir]);
        if (dir == 2) {
            EXPECT_EQ(last_y, -16.0f);  // one more increment reached -18
        }
        EXPECT_EQ(c->Tile, to);
        EXPECT_EQ(c->Tile, c->Y * MAP_COLUMNS + c->X);
        EXPECT_EQ(c->IsYOdd, c->Y & 1);
        EXPECT_EQ(c->ToX, 0);
        EXPECT_EQ(c->Travel_Dir, 0);
        EXPECT_EQ(c->Ent_Slide_X, 0.0f);
        EXPECT_EQ(c->Ent_Slide_Y, 0.0f);
        EXPECT_EQ(c->AreaTile[0], to);
        EXPECT_FALSE(CheckBit(Map_Tile[size_t(from)].Flag, TFLAG_OCCUPIED));
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(to)].Flag, TFLAG_OCCUPIED));
        EXPECT_FALSE(CheckBit(Map_Tile[size_t(to)].Flag, TFLAG_RESERVED));
        ClearBit(Map_Tile[size_t(to)].Flag, TFLAG_OCCUPIED);
    }
}

// Table values the pass cannot use: a MoveSpeed of 0 or below slides as 1 (32 passes north), an
// AnimRate below 1 of a slow walker steps the walk frame every pass like AnimRate 1.
TEST_F(CreatureTimelineTest, UnusableSpeedAndRateAreTakenAsOne) {
    for (const float speed : {0.0f, -3.0f}) {
        Entity_List.Clear();
        auto c = Fighter(8050);
        c->MoveSpeed = speed;
        Approved_To_Walk(*c, 1);
        int32_t n = 0;
        while (c->Action == ACTION_WALK && n < 100) {
            Pass_At(Anim_Ticks_Now() + 1);
            ++n;
        }
        EXPECT_EQ(n, 32) << speed;
        ClearBit(Map_Tile[size_t(c->Tile)].Flag, TFLAG_OCCUPIED);
    }
    Entity_List.Clear();
    auto c = Fighter(8050);
    c->MoveSpeed = 0.5f;
    c->AnimRate = 0;
    Approved_To_Walk(*c, 3);
    c->Frame = 2;
    for (int32_t i = 1; i <= 9; ++i) {
        Pass_At(Anim_Ticks_Now() + 1);
        EXPECT_EQ(c->Frame, i == 9 ? 2 : 2 + i);  // 3 ... 10, then 11 wraps to 2
    }
}

// The floor on arrival: a walker splashes, clicks on a known trap, springs a plate's trap and runs
// its trigger script; a flier does only the script; a trigger cell without a record does nothing.
TEST_F(CreatureTimelineTest, ArrivalOnTheFloor) {
    TScriptRequestPlayers players = Script_Request_Players();
    players.script = [](const std::string& script, int32_t tile, int32_t slot, int32_t narratives) {
        EXPECT_EQ(slot, 0);
        EXPECT_EQ(narratives, 0);  // a trigger's narratives stay silent
        Trigger_Runs.push_back(script + "@" + std::to_string(tile));
        return 0;
    };
    Set_Script_Request_Players(players);
    struct Case {
        bool flies;
        bool record;
        int32_t trap_left;
        std::vector<std::string> runs;
    };
    for (const Case& k : {Case{false, true, 0, {"msg (Click)@6450"}}, Case{true, true, 3, {"msg (Click)@6450"}},
                          Case{false, false, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << k.flies << k.record);
        Entity_List.Clear();
        Ext_Tile_List.Clear();
        Trigger_Runs.clear();
        FX_List.Clear();
        auto c = Fighter(6650);  // near the player: the splash shows
        const int32_t to = c->AreaTile[1];
        ASSERT_EQ(to, 6450);
        TTile& cell = Map_Tile[size_t(to)];
        cell.Base = BASE_SWAMP;
        cell.Tile_Code = TC_FLOOR_TRIGGER;
        cell.Flag = 0;
        std::shared_ptr<TTInfo> plate;
        if (k.record) {
            plate = std::make_shared<TTInfo>();
            plate->Tile = to;
            plate->Trap = 3;
            plate->XT_FLAG = 1;
            plate->Script = "msg (Click)";
            Ext_Tile_List.AddLast(plate);
        }
        if (k.flies) SetBit(c->FLAG, EFLAG_FLIES);
        ClearBit(Player->FLAG, EFLAG_CRIME);
        Approved_To_Walk(*c, 1);
        while (c->Action == ACTION_WALK) Pass_At(Anim_Ticks_Now() + 1);
        EXPECT_EQ(c->Tile, to);
        EXPECT_EQ(Trigger_Runs, k.runs);
        if (plate) {
            EXPECT_EQ(plate->Trap, k.trap_left);
        }
        // Springing a trap counts as a crime of the player's.
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), k.record && !k.flies ? 1 : 0);
        // The blade's wound turns the walker HIT in its own frame; the recoil that follows in the
        // same frame counts from the walker's last action (a step stamps none), long over: it
        // stands again at once, in frame 0.
        if (k.record && !k.flies) {
            EXPECT_LT(c->Current_HP, 30);
            EXPECT_EQ(c->Action, ACTION_IDLE);
            EXPECT_EQ(c->Frame, 0);
        }
        // The splash leaves its mark on the cell (flag bit 4), a flier's feet none.
        EXPECT_EQ(CheckBit(cell.Flag, TFLAG_PARTICLES), k.flies ? 0 : 1);
    }
}

// ---- Dying, recoil, held, stunned, idle ------------------------------------------------------

// A dying creature shows frames 14, 15, 16 (17-frame sheets only) and leaves the zone at the first
// frame after 23 ticks, freeing its cell.
TEST_F(CreatureTimelineTest, DyingShowsItsFramesAndEndsAt24) {
    for (const int32_t sheet : {17, 15}) {
        SCOPED_TRACE(sheet);
        Entity_List.Clear();
        auto c = Fighter(8050);
        c->FrameCount = sheet;
        c->Frame = 5;
        c->SetAction(ACTION_DYING);
        const int32_t start = Anim_Ticks_Now();
        const std::vector<std::pair<int32_t, int32_t>> frames = {{1, 14},  {7, 14},  {8, 15},
                                                                 {15, 15}, {16, 16}, {23, 16}};
        for (const auto& [e, frame] : frames) {
            Pass_At(start + e);
            EXPECT_EQ(c->Frame, sheet == 17 ? frame : 5) << e;
            EXPECT_TRUE(Entity_List.Contains(c)) << e;
        }
        Pass_At(start + 24);
        EXPECT_FALSE(Entity_List.Contains(c));
        EXPECT_EQ(c->Action, ACTION_DEATH);
        EXPECT_FALSE(CheckBit(Map_Tile[8050].Flag, TFLAG_OCCUPIED));
    }
}

TEST_F(CreatureTimelineTest, RecoilHeldStunnedAndIdleFrames) {
    // A creature of one direction recovers in the frame it is hit.
    auto c = Fighter(8050);
    c->Directions = 1;
    c->SetAction(ACTION_HIT);
    Pass_At(kStart);
    EXPECT_EQ(c->Action, ACTION_IDLE);
    EXPECT_EQ(c->Frame, 0);
    // Eight directions: frame 14 from the first tick, standing (frame 0) from the tenth.
    c->Directions = 8;
    c->SetAction(ACTION_HIT);
    Pass_At(kStart + 1);
    EXPECT_EQ(c->Frame, 14);
    Pass_At(kStart + 9);
    EXPECT_EQ(c->Action, ACTION_HIT);
    Pass_At(kStart + 10);
    EXPECT_EQ(c->Action, ACTION_IDLE);
    EXPECT_EQ(c->Frame, 0);

    // Held: one frame more on ticks 3 past a multiple of 4, 8 wrapping to 2.
    c->Action = ACTION_HELD;
    c->Frame = 7;
    Pass_At(kStart + 11);  // tick 21 is 1 past 20
    EXPECT_EQ(c->Frame, 7);
    Pass_At(kStart + 13);
    EXPECT_EQ(c->Frame, 8);
    Pass_At(kStart + 17);
    EXPECT_EQ(c->Frame, 2);

    // Stunned on a 15-frame sheet: 12 at tick 1, 13 at 6, 14 after 12.
    c->FrameCount = 15;
    c->SetAction(ACTION_STUNNED);
    const int32_t s = Anim_Ticks_Now();
    const std::vector<std::pair<int32_t, int32_t>> stun = {{1, 12}, {5, 12}, {6, 13}, {12, 13}, {13, 14}};
    for (const auto& [e, frame] : stun) {
        Pass_At(s + e);
        EXPECT_EQ(c->Frame, frame) << e;
    }

    // Idle: frame 1 for the first half of the 10 Hz cycle in the tile's phase, else 0.
    c->Action = ACTION_IDLE;
    Pass_At(Anim_Ticks_Now() + 1);
    EXPECT_EQ(c->Frame, (Sys._10hz->Ticks() + c->Tile) % 10 < 5 ? 1 : 0);
}

// ---- Casting -------------------------------------------------------------------------------

// A spell without a missile takes effect in the first frame after tick 30; a missile spell after
// its missile arrives, or at once when none can fly; the caster stands 13 ticks later. Without a
// target nothing is cast; a creature with no spell stands again at once.
TEST_F(CreatureTimelineTest, CastsTakeEffectAtTheirTicks) {
    TSampleWorldPaths paths;
    TSpell::Initialize();
    Set_Spell_Resolver(&Record_Resolution);
    struct Case {
        int32_t ability;
        bool target;
        bool view_far;
        std::vector<int32_t> resolved;  // ticks after the start
        int32_t standing;               // ticks after the start at which it is idle, 0: still casting at 60
    };
    const std::vector<Case> cases = {
        {6, true, false, {31}, 44},   // Fleshboil
        {29, true, false, {31}, 44},  // Sunder Flesh
        {7, true, true, {31}, 44},    // Spark, no missile can fly
        {8, true, false, {}, 0},      // Fireball in flight: waits for the arrival
        {6, false, false, {}, 31},    // no target: nothing cast
        {0, true, false, {}, 1},      // no spell to cast
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.ability << " " << k.target << " " << k.view_far);
        Entity_List.Clear();
        Projectile_List.Clear();
        Resolved_At.clear();
        Global_Map_HandleX = k.view_far ? 0 : Player->X - 8;
        Global_Map_HandleY = k.view_far ? 0 : Player->Y - 18;
        auto c = Fighter(Player->AreaTile[3]);
        c->Ability = k.ability;
        if (!k.target) c->Target_Entity.reset();
        c->SetAction(ACTION_CAST);
        const int32_t start = Anim_Ticks_Now();
        int32_t standing = 0;
        for (int32_t e = 1; e <= 60 && standing == 0; ++e) {
            Pass_At(start + e);
            if (c->Action == ACTION_IDLE) standing = e;
        }
        std::vector<int32_t> resolved;
        for (const int32_t t : Resolved_At) resolved.push_back(t - start);
        EXPECT_EQ(resolved, k.resolved);
        EXPECT_EQ(standing, k.standing);
        if (standing != 0) {
            EXPECT_EQ(c->Frame, 1);
        }
        if (k.ability == 8) {
            EXPECT_EQ(c->ActionStage, STAGE_PROJECTILE_FLYING);
            EXPECT_EQ(Projectile_List.Count(), 1);
            c->ActionStage = STAGE_PROJECTILE_ARRIVED;  // as the missile's arrival sets it
            Pass_At(start + 70);
            EXPECT_EQ(Resolved_At.size(), 1u);
            EXPECT_EQ(c->ActionTime, start + 70);
            Pass_At(start + 82);
            EXPECT_EQ(c->Action, ACTION_CAST);
            Pass_At(start + 83);
            EXPECT_EQ(c->Action, ACTION_IDLE);
        }
        Tick_To(Anim_Ticks_Now() + 5);
    }
}

// ---- Shots ----------------------------------------------------------------------------------

// A thrown shot leaves at tick 25 and a bow's at 45; on the arrival the shot strikes and the
// shooter stands after tick 50; a missile that never arrives is given up after tick 70.
TEST_F(CreatureTimelineTest, ShotsLaunchStrikeAndEnd) {
    struct Case {
        int32_t action;
        bool arrives;
        int32_t launch;    // tick of the launch
        int32_t standing;  // first tick idle
    };
    for (const Case& k : {Case{ACTION_RANGED, true, 25, 51}, Case{ACTION_RANGED, false, 25, 71},
                          Case{ACTION_BOW, true, 45, 51}, Case{ACTION_BOW, false, 45, 71}}) {
        SCOPED_TRACE(testing::Message() << k.action << " " << k.arrives);
        Entity_List.Clear();
        Projectile_List.Clear();
        auto c = Fighter(Player->AreaTile[3]);
        c->NPC_ProjectileType = 7;
        c->SetAction(k.action);
        const int32_t start = Anim_Ticks_Now();
        int32_t launched = 0, standing = 0;
        for (int32_t e = 1; e <= 80 && standing == 0; ++e) {
            Pass_At(start + e);
            if (launched == 0 && Projectile_List.Count() == 1) {
                launched = e;
                EXPECT_EQ(c->ActionStage, STAGE_PROJECTILE_FLYING);
                if (k.arrives) c->ActionStage = STAGE_PROJECTILE_ARRIVED;
            }
            if (c->Action == ACTION_IDLE) standing = e;
        }
        EXPECT_EQ(launched, k.launch);
        EXPECT_EQ(standing, k.standing);
        EXPECT_EQ(c->ActionStage, k.arrives ? 11 : STAGE_PROJECTILE_FLYING);
        // Only a strike writes to the log: its roll against the player.
        EXPECT_EQ(!Message_List.IsEmpty(), k.arrives);
        Reset_Message_Log_Globals();
    }
}

// A toxic spray or freezing bolt whose target is gone at the arrival does nothing; the shooter
// stands after tick 50 like any shooter whose shot is over.
TEST_F(CreatureTimelineTest, SpecialShotWithoutTargetResolvesNothing) {
    for (const int32_t ability : {ABILITY_TOXIC_SPRAY, ABILITY_FREEZING_BOLT}) {
        Entity_List.Clear();
        auto c = Fighter(Player->AreaTile[3]);
        c->Ability = ability;
        c->SetAction(ACTION_RANGED);
        c->ActionStage = STAGE_PROJECTILE_ARRIVED;
        c->Target_Entity.reset();
        const int32_t start = Anim_Ticks_Now();
        Pass_At(start + 1);
        EXPECT_EQ(c->ActionStage, 11) << ability;
        EXPECT_TRUE(Message_List.IsEmpty()) << ability;
        EXPECT_EQ(Player->Effect[28], 0);
        Pass_At(start + 51);
        EXPECT_EQ(c->Action, ACTION_IDLE) << ability;
    }
}

// ---- The list walk and the shake --------------------------------------------------------------

// A creature added while the walk stands on the last creature acts in the next pass; one added
// while a creature still follows is reached in the same pass.
TEST_F(CreatureTimelineTest, CreatureAddedDuringThePass) {
    TScriptRequestPlayers players = Script_Request_Players();
    players.script = [](const std::string&, int32_t, int32_t, int32_t) {
        auto late = Test_Creature("Late", 9050, 5);
        late->Directions = 1;
        late->Action = ACTION_HIT;  // a creature of one direction recovers in its first frame
        Entity_List.AddLast(late);
        return 0;
    };
    Set_Script_Request_Players(players);
    for (const bool walker_last : {true, false}) {
        SCOPED_TRACE(walker_last);
        Entity_List.Clear();
        auto walker = Fighter(8050);
        Map_Tile[size_t(walker->AreaTile[1])].Tile_Code = TC_FLOOR_TRIGGER;
        auto plate = std::make_shared<TTInfo>();
        plate->Tile = walker->AreaTile[1];
        plate->XT_FLAG = 1;
        plate->Script = "summon";
        Ext_Tile_List.Clear();
        Ext_Tile_List.AddLast(plate);
        if (!walker_last) Fighter(8250);
        Approved_To_Walk(*walker, 1);
        while (walker->Action == ACTION_WALK) Pass_At(Anim_Ticks_Now() + 1);
        const auto late = Entity_List.Last();
        ASSERT_EQ(late->Name, "Late");
        EXPECT_EQ(late->Action, walker_last ? ACTION_HIT : ACTION_IDLE);
        Pass_At(Anim_Ticks_Now() + 1);
        EXPECT_EQ(late->Action, ACTION_IDLE);
        Map_Tile[size_t(walker->Tile)].Flag = 0;
    }
}

// An object struck at tick t shakes until the first frame after tick t + 2.
TEST_F(CreatureTimelineTest, ObjectShakeEndsAfterTwoTicks) {
    Tile_Shake = {7050, kStart + 5};
    for (const int32_t t : {kStart + 5, kStart + 7}) {
        Pass_At(t);
        EXPECT_EQ(Tile_Shake[0], 7050) << t;
    }
    Pass_At(kStart + 8);
    EXPECT_EQ(Tile_Shake[0], 0);
}

}  // namespace
