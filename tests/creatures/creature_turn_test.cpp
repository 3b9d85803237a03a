// The creatures' stage: the walk over Entity_List, the marks gathered about the player (the heard
// mark lagging a stage, the targeted mark), the timed conditions, poison, regeneration, the
// riposte stance. (The close of the turn that follows is turn/'s: tests/turn/turn_close_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/pixmap.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

class CreatureTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Load_Mouse_Map();
        SeedRnd(1234);
        Player = std::make_shared<TEntity>();
        Player->Set_Position(50, 100);
        Player->Action = ACTION_IDLE;
        Player->Mobility = 1;
        Player->NoiseRange = 0;
        Sys.STAGE = 2;
        Sys.TGTurns = 10;
    }
    void TearDown() override { Reset_Game_State(); }

    // A creature of the zone, far from the player, busy with a walk so that only its upkeep runs
    // (its reactions and decision are another matter); few frames, so it never picks a target or
    // moves of its own accord.
    static std::shared_ptr<TEntity> Creature(const std::string& name, int32_t action = ACTION_WALK) {
        auto e = std::make_shared<TEntity>();
        e->ID = 5;
        e->Name = name;
        e->Set_Position(50, 40);
        e->HomeTile = e->Tile;
        e->Action = action;
        e->Mobility = 2;
        e->MAX_HP = 100;
        e->Current_HP = 100;
        Entity_List.AddLast(e);
        return e;
    }
};

// ---- The end of the stage --------------------------------------------------------------------

TEST_F(CreatureTurnTest, HeardMarkLagsOneStageBehindTheHearingTest) {
    // Idle, within the noise range, but not yet heard at the start of the stage.
    auto c = Creature("Rat", ACTION_IDLE);
    c->Tile = Cell(50, 96);
    c->HomeTile = c->Tile;
    Player->NoiseRange = 300;

    Entity_Turn();
    EXPECT_EQ(CheckBit(c->FLAG, EFLAG_HEARD), 1);  // heard in this stage's test
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_UNNOTICED), 1) << "the bit counts from the next stage";

    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_UNNOTICED), 0);

    // Out of hearing: it stops hearing now, but its old bit still counts once more.
    Player->NoiseRange = 0;
    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(CheckBit(c->FLAG, EFLAG_HEARD), 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_UNNOTICED), 0);
    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_UNNOTICED), 1);
}

TEST_F(CreatureTurnTest, BusyAndDyingCreaturesKeepTheirHearingBitAndCount) {
    for (int32_t action : {ACTION_WALK, ACTION_DYING}) {
        SCOPED_TRACE(action);
        Entity_List.Clear();
        auto c = Creature("Bat", action);
        SetBit(c->FLAG, EFLAG_HEARD);
        Sys.STAGE = 2;
        Entity_Turn();
        EXPECT_EQ(CheckBit(c->FLAG, EFLAG_HEARD), 1);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_UNNOTICED), 0);
        EXPECT_EQ(c->Dist_To_Player, int32_t(Distance(c->Tile, Player->Tile)));
    }
}

TEST_F(CreatureTurnTest, TargetedMarkAndDroppedTargets) {
    // A dying creature still counts for the mark and still loses a dying target.
    auto dying = Creature("Ghoul", ACTION_DYING);
    dying->Target_Entity = Player;
    Player->Action = ACTION_DYING;
    auto keeps = Creature("Wolf");
    auto other = Creature("Deer");
    keeps->Target_Entity = other;
    auto dead = Creature("Boar");
    auto loses = Creature("Bear");
    loses->Target_Entity = dead;
    dead->Mobility = 0;

    Entity_Turn();
    EXPECT_EQ(Player->IsTargeted, 1);
    EXPECT_EQ(dying->Target_Entity, nullptr);
    EXPECT_EQ(keeps->Target_Entity, other);
    EXPECT_EQ(loses->Target_Entity, nullptr);
    keeps->Target_Entity.reset();

    // No one targets the player any longer.
    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(Player->IsTargeted, 0);
}

TEST_F(CreatureTurnTest, RiposteStanceTakesTheReadyMarkThenEnds) {
    Player->SkillFeat = -3;
    SetBit(Player->FLAG, EFLAG_RIPOSTE_READY);
    Entity_Turn();
    EXPECT_EQ(Player->SkillFeat, -3);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_RIPOSTE_READY), 0);
    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(Player->SkillFeat, 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_RIPOSTE_READY), 0);

    // Any other feat code leaves both alone.
    Player->SkillFeat = -1;
    SetBit(Player->FLAG, EFLAG_RIPOSTE_READY);
    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(Player->SkillFeat, -1);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_RIPOSTE_READY), 1);
}

// ---- Timed conditions ------------------------------------------------------------------------

TEST_F(CreatureTurnTest, CharmEndsByKind) {
    struct Case {
        int32_t id;
        int32_t alignment;
    };
    for (const Case& k : {Case{49, 0}, Case{50, 1}}) {
        SCOPED_TRACE(k.id);
        Entity_List.Clear();
        Reset_Message_Log_Globals();
        auto c = Creature("Bandit");
        auto foe = Creature("Orc");
        c->ID = k.id;
        c->Alignment = 2;
        c->Effect[EFFECT_CHARMED] = 1;
        c->Target_Entity = foe;
        foe->Target_Entity = c;
        Sys.STAGE = 2;
        Entity_Turn();
        EXPECT_EQ(c->Effect[EFFECT_CHARMED], 0);
        EXPECT_EQ(c->Alignment, k.alignment);
        EXPECT_EQ(c->Target_Entity, nullptr);
        EXPECT_EQ(foe->Target_Entity, nullptr);
        EXPECT_TRUE(Log_Has_Line("Bandit is no longer charmed."));
    }
}

TEST_F(CreatureTurnTest, CountdownsRunWhateverTheAction) {
    auto c = Creature("Troll", ACTION_STUNNED);
    auto foe = Creature("Elf");
    c->Effect[EFFECT_CHARMED] = 3;
    c->Effect[EFFECT_ENTANGLED] = 2;
    c->Effect[EFFECT_STUNNED] = 1;
    c->Effect[EFFECT_TRIPPED] = 4;
    c->Effect[EFFECT_SCARED] = 5;
    c->Frame = 7;
    c->Target_Entity = foe;
    Entity_Turn();
    EXPECT_EQ(c->Effect[EFFECT_CHARMED], 2);
    EXPECT_EQ(c->Effect[EFFECT_ENTANGLED], 1);
    EXPECT_EQ(c->Target_Entity, nullptr) << "entangled: the target is let go every turn";
    EXPECT_EQ(c->Effect[EFFECT_STUNNED], 0);
    EXPECT_EQ(c->Frame, 0);
    EXPECT_EQ(c->Effect[EFFECT_TRIPPED], 3);
    EXPECT_EQ(c->Effect[EFFECT_SCARED], 4);
    // The stun has worn off: the creature was idle again and decided this turn (held, still
    // entangled, when it tried to move).
    EXPECT_NE(c->Action, ACTION_STUNNED);
    EXPECT_FALSE(Log_Has_Line("Troll is no longer charmed."));

    // Held (below 0) and inactive entries stay as they are.
    c->Effect[EFFECT_TRIPPED] = -2;
    c->Action = ACTION_WALK;
    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(c->Effect[EFFECT_TRIPPED], -2);
    EXPECT_EQ(c->Effect[EFFECT_STUNNED], 0);
}

TEST_F(CreatureTurnTest, EntangledForOneTurnIsIdleAndReactsAtOnce) {
    auto c = Creature("Spider", ACTION_HELD);
    c->Tile = Cell(50, 96);
    c->Effect[EFFECT_ENTANGLED] = 1;
    Player->NoiseRange = 300;
    Entity_Turn();
    EXPECT_EQ(c->Action, ACTION_IDLE);
    EXPECT_EQ(CheckBit(c->FLAG, EFLAG_HEARD), 1) << "its hearing test ran in the same turn";
}

TEST_F(CreatureTurnTest, DyingCreatureHasNoCountdown) {
    auto c = Creature("Imp", ACTION_DYING);
    c->Effect[EFFECT_SCARED] = 3;
    Entity_Turn();
    EXPECT_EQ(c->Effect[EFFECT_SCARED], 3);
}

TEST_F(CreatureTurnTest, PoisonBitesOnTurnsThatAreMultiplesOfFive) {
    auto c = Creature("Snake");
    c->Effect[EFFECT_POISONED] = 3;
    c->Effect_Level[EFFECT_POISONED] = 5;

    Sys.TGTurns = 11;  // not a biting turn: nothing changes
    Entity_Turn();
    EXPECT_EQ(c->Current_HP, 100);
    EXPECT_EQ(c->Effect[EFFECT_POISONED], 3);

    Sys.STAGE = 2;
    Sys.TGTurns = 15;
    Entity_Turn();
    EXPECT_EQ(c->Current_HP, 99);
    EXPECT_EQ(c->Effect[EFFECT_POISONED], -2);

    Sys.STAGE = 2;
    Sys.TGTurns = 20;  // over
    Entity_Turn();
    EXPECT_EQ(c->Current_HP, 99);
}

TEST_F(CreatureTurnTest, PoisonWithoutALevelStillWearsOff) {
    // A creature read back from a visited zone has lost the level of its poison.
    auto c = Creature("Snake");
    c->Effect[EFFECT_POISONED] = 2;
    c->Effect_Level[EFFECT_POISONED] = 0;
    for (int32_t turn : {10, 15, 20}) {
        Sys.STAGE = 2;
        Sys.TGTurns = turn;
        Entity_Turn();
    }
    EXPECT_EQ(c->Effect[EFFECT_POISONED], 0);
    EXPECT_EQ(c->Current_HP, 98);
}

TEST_F(CreatureTurnTest, PoisonThatKillsLeavesTheCreatureDying) {
    auto c = Creature("Rat", ACTION_IDLE);
    c->Current_HP = 1;
    c->Effect[EFFECT_POISONED] = 10;
    c->Effect_Level[EFFECT_POISONED] = 1;
    c->Effect[EFFECT_TRIPPED] = 2;
    Entity_Turn();
    EXPECT_EQ(c->Action, ACTION_DYING);
    EXPECT_EQ(c->Effect[EFFECT_POISONED], 9);
    EXPECT_EQ(c->Effect[EFFECT_TRIPPED], 1) << "the remaining countdowns still run";
}

TEST_F(CreatureTurnTest, RegenerationOnItsTurnOfTheCycle) {
    struct Case {
        int32_t hp;
        int32_t turn;
        int32_t expected;
        bool message;
    };
    const int32_t home = 4000;  // 4000 mod 24 = 16
    const Case cases[] = {
        {40, 9, 70, true},     // (4000 + 9) mod 24 = 1
        {99, 9, 99, true},     // one point missing heals nothing but still shows
        {40, 10, 40, false},   // another turn of the cycle
        {100, 9, 100, false},  // unhurt
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hp * 100 + k.turn);
        Entity_List.Clear();
        Reset_Message_Log_Globals();
        auto c = Creature("Troll");
        c->Ability = 9;
        c->HomeTile = home;
        c->Current_HP = k.hp;
        Sys.STAGE = 2;
        Sys.TGTurns = k.turn;
        Entity_Turn();
        EXPECT_EQ(c->Current_HP, k.expected);
        EXPECT_EQ(Log_Has_Line("Troll has regenerated Hit Points!"), k.message);
    }
}

}  // namespace
