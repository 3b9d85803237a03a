// The game clock and the end-of-turn upkeep: each step at its edges, the steps' order where it
// shows (one draw, one message, one scene at a time), and that every counter moves by one step
// whatever the clock moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/turn_fixture.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class UpkeepTest : public TurnTest {
protected:
    TEntity& P() { return *Player; }
    TTile& Here() { return Map_Tile[size_t(kTile)]; }
    // A running event of `type` that the next pass finds `age` turns old.
    static void Event_Aged(int32_t type, int32_t age) {
        Weather.EventType = type;
        Weather.EventStart = Sys.TGTurns + 1 - age;
    }
};

// ---- The clock ---------------------------------------------------------------------------------

TEST_F(UpkeepTest, ClockMinuteDayAndPhase) {
    struct Case {
        int32_t turns, n;
        int32_t after, cycle, days_added;
        float phase;
    };
    const Case cases[] = {
        {1439, 1, 1440, 0, 1, 0.0f},      // midnight: a new day
        {1300, 200, 1500, 60, 0, 15.0f},  // past midnight without stopping on it: no day
        {1440, 0, 1440, 0, 1, 0.0f},      // n 0 on minute 0 counts a day again
        {1438, 1, 1439, 1439, 0, 359.0f},
        {2, 1, 3, 3, 0, 0.0f},
        // The clock stops at its limit rather than wrap negative.
        {SYS_CLOCK_TURNS_MAX - 1, 5, SYS_CLOCK_TURNS_MAX, 1280, 0, 320.0f},
        {INT32_MAX - 1, 5, SYS_CLOCK_TURNS_MAX, 1280, 0, 320.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.turns) + " + " + std::to_string(k.n));
        Sys.TGTurns = k.turns;
        Sys.TGDays = 5;
        EXPECT_EQ(EndOfTurn(k.n), 0);
        EXPECT_EQ(Sys.TGTurns, k.after);
        EXPECT_EQ(Sys.Cycle, k.cycle);
        EXPECT_EQ(Sys.TGDays, 5 + k.days_added);
        EXPECT_EQ(Sys.DayPhase, k.phase);
    }
}

// However far the clock moves, every counter of the pass takes one step.
TEST_F(UpkeepTest, CountersTakeOneStepWhateverTheClockMoves) {
    Sys.TGTurns = 1300;
    P().Effect[EFFECT_NIMBLE] = 5;
    P().SFT_BLOW = 5;
    SetBit(P().Light, LIGHT_TORCH);
    PInv->Torches = 2;
    PInv->Torch_Time = 10;
    PInv->Item[SLOT_SHIELD]->Description = "Lantern";
    PInv->Item[SLOT_SHIELD]->CondCurrent = 10;
    auto fire = std::make_shared<TFire_Tile>();
    fire->Tile = kTile + 5;
    fire->Duration = 3;
    Fire_List.AddLast(fire);
    EndOfTurn(200);
    EXPECT_EQ(P().Effect[EFFECT_NIMBLE], 4);
    EXPECT_EQ(P().SFT_BLOW, 4);
    EXPECT_EQ(Upkeep_Calls.scene_timers, 1);  // one pass of the story's timers: script/'s to count
    EXPECT_EQ(PInv->Torch_Time, 11);
    EXPECT_EQ(PInv->Item[SLOT_SHIELD]->CondCurrent, 9);
    EXPECT_EQ(fire->Duration, 2);
}

TEST_F(UpkeepTest, WithoutAPlayerOnlyTheClockMoves) {
    Player.reset();
    EndOfTurn(1);
    EXPECT_EQ(Sys.TGTurns, 1);
    EXPECT_EQ(Upkeep_Calls.scene_timers, 0);
}

// ---- Burning tiles -----------------------------------------------------------------------------

// A fire on a door burns it 6 to 10 points and, on its last turn, goes out in the same pass.
TEST_F(UpkeepTest, FireBurnsADoorAndGoesOut) {
    const int32_t t = kTile + 3;
    Map_Tile[size_t(t)].Tile_Code = TC_DOOR;
    SetBit(Map_Tile[size_t(t)].Flag, TFLAG_BURNING);
    SetBit(Map_Tile[size_t(t)].Light, CLIGHT_FIRE);
    auto door = std::make_shared<TTInfo>();
    door->Tile = t;
    door->HP = door->MAX_HP = 50;
    door->State = 1;
    Ext_Tile_List.AddLast(door);
    auto fire = std::make_shared<TFire_Tile>();
    fire->Tile = t;
    fire->Duration = 1;
    Fire_List.AddLast(fire);
    const int32_t roll = Peek({{1, 5}})[0];
    EndOfTurn(1);
    EXPECT_EQ(door->HP, 50 - (5 + roll));
    EXPECT_TRUE(Fire_List.IsEmpty());
    EXPECT_EQ(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_BURNING), 0);
    EXPECT_EQ(CheckBit(Map_Tile[size_t(t)].Light, CLIGHT_FIRE), 0);
}

// A lit keg takes exactly 1 a pass; a fire on plain floor harms nothing and draws nothing.
TEST_F(UpkeepTest, FuseTakesOneAndPlainFloorNothing) {
    const int32_t keg_tile = kTile + 3, floor_tile = kTile + 7;
    Map_Tile[size_t(keg_tile)].Tile_Code = TC_FUSED_KEG;
    auto keg = std::make_shared<TTInfo>();
    keg->Tile = keg_tile;
    keg->HP = keg->MAX_HP = 5;
    Ext_Tile_List.AddLast(keg);
    // Two passes with fires on the keg and, when asked, the floor; the generator's state after.
    const auto burn = [&](bool floor_fire) {
        keg->HP = 5;
        Fire_List.Clear();
        FX_List.Clear();
        for (const int32_t t : {keg_tile, floor_tile}) {
            if (t == floor_tile && !floor_fire) continue;
            auto fire = std::make_shared<TFire_Tile>();
            fire->Tile = t;
            fire->Duration = 5;
            Fire_List.AddLast(fire);
        }
        SeedRnd(RND_DEFAULT_SEED);
        EndOfTurn(1);
        EXPECT_EQ(keg->HP, 4);
        EndOfTurn(1);
        EXPECT_EQ(keg->HP, 3);
        return RndSeed();
    };
    // The keg's chips take their draws; the floor's fire adds none.
    const int32_t keg_alone = burn(false);
    EXPECT_EQ(burn(true), keg_alone);
    EXPECT_EQ(Fire_List.Count(), 2);
}

// ---- The weather -------------------------------------------------------------------------------

// An event seen pass by pass in an outdoor rain zone: it begins after the scheduled turn,
// darkens for 70 passes, falls from 80 to 519, clears from 520 and ends after 600.
TEST_F(UpkeepTest, WeatherEventFromBeginningToEnd) {
    Map_Flags = 0;
    SetBit(Map_Flags, ZONE_FLAG_OUTDOORS);
    SetBit(Map_Flags, ZONE_FLAG_RAIN);
    Sys.TGTurns = 99;
    Weather.NextEvent = 99;
    EndOfTurn(1);  // turn 100, after the scheduled turn: the event begins
    ASSERT_TRUE(Weather.EventType == WEATHER_RAIN || Weather.EventType == WEATHER_THUNDERSTORM);
    EXPECT_EQ(Weather.EventStart, 100);
    EXPECT_EQ(Weather.EventDuration, 0);
    EXPECT_EQ(Weather.Cloud_darkener, -1);
    const int32_t start = 100;
    for (int32_t age = 1; age <= 602; ++age) {
        SCOPED_TRACE(age);
        Reset_Message_Log_Globals();
        const int32_t ambience = Upkeep_Calls.ambience;
        EndOfTurn(1);
        ASSERT_EQ(Sys.TGTurns, start + age);
        if (age <= 600) {
            EXPECT_EQ(Weather.EventDuration, age);
        }
        EXPECT_EQ(Weather.IsElementsActive, age >= 80 && age <= 519 ? 1 : 0);
        EXPECT_EQ(Upkeep_Calls.ambience - ambience, age == 81 || age == 521 ? 1 : 0);
        EXPECT_EQ(Log_Has_Line("The clouds are beginning to clear."), age == 520);
        if (age == 69) {
            EXPECT_EQ(Weather.Cloud_darkener, -70);
        }
        if (age == 520) {
            EXPECT_EQ(Weather.Cloud_darkener, -70);
        }
        if (age == 540) {
            EXPECT_EQ(Weather.Cloud_darkener, -50);
        }
        if (age == 600) {
            EXPECT_NE(Weather.EventType, WEATHER_NONE);
        }
        if (age == 601) {
            EXPECT_EQ(Weather.EventType, WEATHER_NONE);
            EXPECT_EQ(Weather.EventDuration, 0);
        }
        if (age == 602) {
            EXPECT_EQ(Weather.Cloud_darkener, 0);
        }
    }
}

TEST_F(UpkeepTest, IndoorsTheClearingIsNotAnnounced) {
    Map_Flags = 0;
    Event_Aged(WEATHER_RAIN, 520);
    EndOfTurn(1);
    EXPECT_EQ(Weather.EventDuration, 520);
    EXPECT_FALSE(Log_Has_Line("The clouds are beginning to clear."));
}

// A pass that carries the age over 81, 520 and 600 at once does none of their actions but the
// end.
TEST_F(UpkeepTest, WeatherJumpedOverEndsAtOnce) {
    SetBit(Map_Flags, ZONE_FLAG_OUTDOORS);
    Weather.EventType = WEATHER_SNOW;
    Weather.EventStart = 0;
    Sys.TGTurns = 10;
    EndOfTurn(700);
    EXPECT_EQ(Weather.EventType, WEATHER_NONE);
    EXPECT_EQ(Upkeep_Calls.ambience, 0);
    EXPECT_FALSE(Log_Has_Line("The clouds are beginning to clear."));
}

// ---- Timed effects -----------------------------------------------------------------------------

// Three doses of 4 strike on the turns divisible by 8, then the poison is gone with its message.
TEST_F(UpkeepTest, PoisonStrikesEveryEighthTurn) {
    P().Effect[EFFECT_POISONED] = 3;
    P().Effect_Level[EFFECT_POISONED] = 4;
    Sys.TGTurns = 7;
    std::vector<int32_t> hp;
    for (int32_t i = 0; i < 17; ++i) {  // turns 8 to 24
        EndOfTurn(1);
        hp.push_back(P().Current_HP);
    }
    EXPECT_EQ(hp[0], 96);   // turn 8
    EXPECT_EQ(hp[7], 96);   // turn 15
    EXPECT_EQ(hp[8], 92);   // turn 16
    EXPECT_EQ(hp[16], 88);  // turn 24
    EXPECT_EQ(P().Effect[EFFECT_POISONED], 0);
    EXPECT_TRUE(Log_Has_Line("Your body has successfully neutralized the poisons in your bloodstream."));
}

// Every other effect counts down each turn and ends through its own ending.
TEST_F(UpkeepTest, EffectsEndThroughTheirOwnEnding) {
    P().Effect[EFFECT_HASTE] = 1;
    P().RoundsPerTurn = 2;
    P().Effect[EFFECT_NIMBLE] = 0;
    P().Effect[EFFECT_BLESS] = -3;
    EndOfTurn(1);
    EXPECT_EQ(P().Effect[EFFECT_HASTE], 0);
    EXPECT_EQ(P().RoundsPerTurn, 1);
    EXPECT_EQ(P().Effect[EFFECT_NIMBLE], 0);
    EXPECT_EQ(P().Effect[EFFECT_BLESS], -3);
}

// ---- Regeneration ------------------------------------------------------------------------------

TEST_F(UpkeepTest, RegenerationIntervals) {
    struct Case {
        const char* what;
        int32_t endurance_medicine, perception_meditation;
        int32_t axiom;
        bool outdoors, cursed;
        int32_t turn;
        int32_t hp_gain, mp_gain;
    };
    const Case cases[] = {
        {"endurance+medicine 30: every 20th turn", 30, 0, 0, false, false, 40, 1, 0},
        {"... not the 30th", 30, 0, 0, false, false, 30, 0, 0},
        {"druid outdoors: every 12th", 30, 0, AXIOM_DRUIDIC, true, false, 24, 1, 0},
        {"druid outdoors: not the 20th", 30, 0, AXIOM_DRUIDIC, true, false, 20, 0, 0},
        {"druid indoors: every 30th", 30, 0, AXIOM_DRUIDIC, false, false, 30, 1, 0},
        {"druid indoors: not the 20th", 30, 0, AXIOM_DRUIDIC, false, false, 20, 0, 0},
        {"49 or more: every turn", 60, 0, 0, false, false, 7, 1, 0},
        {"perception+meditation 25: every 14th, not 15th", 0, 25, 0, false, false, 28, 0, 1},
        {"... the 15th gives nothing", 0, 25, 0, false, false, 15, 0, 0},
        {"sum 5: every 30th", 0, 5, 0, false, false, 30, 0, 1},
        {"sum 52: 2 each turn", 0, 52, 0, false, false, 7, 0, 2},
        {"sum 70: 5 each turn", 0, 70, 0, false, false, 7, 0, 5},
        {"cursed: nothing", 60, 70, 0, false, true, 7, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        P().NET_ATT[ATT_ENDURANCE] = k.endurance_medicine;
        P().NET_SKILL[SKILL_MEDICINE] = 0;
        P().NET_ATT[ATT_PERCEPTION] = k.perception_meditation;
        P().NET_SKILL[SKILL_MEDITATION] = 0;
        P().Axiom = k.axiom;
        Map_Flags = k.outdoors ? 1 << ZONE_FLAG_OUTDOORS : 0;
        P().FLAG = k.cursed ? 1 << EFLAG_CURSED : 0;
        P().Current_HP = 50;
        P().Current_MP = 20;
        Sys.TGTurns = k.turn - 1;
        EndOfTurn(1);
        EXPECT_EQ(P().Current_HP - 50, k.hp_gain);
        EXPECT_EQ(P().Current_MP - 20, k.mp_gain);
    }
}

TEST_F(UpkeepTest, ManaNeverBeyondTheMaximum) {
    P().NET_ATT[ATT_PERCEPTION] = 52;
    P().Current_MP = P().MAX_MP - 1;
    EndOfTurn(1);
    EXPECT_EQ(P().Current_MP, P().MAX_MP);
    P().Current_HP = P().MAX_HP;
    EndOfTurn(1);
    EXPECT_EQ(P().Current_HP, P().MAX_HP);
}

// ---- Torch and lantern -------------------------------------------------------------------------

TEST_F(UpkeepTest, TorchUsedUpAt300Turns) {
    SetBit(P().Light, LIGHT_TORCH);
    PInv->Torches = 3;
    PInv->Torch_Time = 299;
    Event_Aged(WEATHER_THUNDERSTORM, 100);  // falling: but no weather test in this pass
    const int32_t next = Peek({{1, 1000}})[0];
    EndOfTurn(1);
    EXPECT_TRUE(Log_Has_Line("You have used up a torch."));
    EXPECT_EQ(PInv->Torches, 2);
    EXPECT_EQ(PInv->Torch_Time, 0);
    EXPECT_EQ(CheckBit(P().Light, LIGHT_TORCH), 0);
    EXPECT_EQ(Rand(1, 1000), next);
}

// Falling weather may blow an unsheltered torch out, by the event's odds; a sheltering floor or
// a clear sky never does, and draws nothing.
TEST_F(UpkeepTest, WeatherBlowsTheTorchOut) {
    struct Case {
        int32_t type, base, odds;  // odds 0: no draw
    };
    const Case cases[] = {
        {WEATHER_RAIN, 10, 50},         {WEATHER_THUNDERSTORM, 10, 20}, {WEATHER_SNOW, 73, 70},
        {WEATHER_WINTER_STORM, 15, 30}, {WEATHER_RAIN, 16, 0},          {WEATHER_RAIN, 72, 0},
    };
    for (const Case& k : cases) {
        for (const bool blown : {true, false}) {
            SCOPED_TRACE(k.type * 1000 + k.base * 10 + blown);
            Reset_Message_Log_Globals();
            SetBit(P().Light, LIGHT_TORCH);
            PInv->Torch_Time = 0;
            Here().Base = k.base;
            Event_Aged(k.type, 100);
            if (k.odds != 0) {
                const int32_t odds = k.odds;
                Seed_Where([odds, blown] { return (Rand(1, odds) == 1) == blown; });
            }
            const int32_t next = Peek({{1, 1000}})[0];
            EndOfTurn(1);
            const bool out = k.odds != 0 && blown;
            EXPECT_EQ(CheckBit(P().Light, LIGHT_TORCH), out ? 0 : 1);
            EXPECT_EQ(Log_Has_Line("Your torch has blown out!"), out);
            EXPECT_EQ(PInv->Torch_Time, 1);  // a torch blown out keeps its time
            if (k.odds == 0) {
                EXPECT_EQ(Rand(1, 1000), next);
            }
        }
    }
}

// The last turn of oil darkens the lantern once; after that it stays at 0 without a word.
TEST_F(UpkeepTest, LanternRunsDryOnce) {
    auto& lantern = PInv->Item[SLOT_SHIELD];
    lantern->Description = "Lantern";
    lantern->CondCurrent = 1;
    SetBit(P().Light, LIGHT_LANTERN);
    EndOfTurn(1);
    EXPECT_EQ(lantern->CondCurrent, 0);
    EXPECT_EQ(CheckBit(P().Light, LIGHT_LANTERN), 0);
    EXPECT_TRUE(Log_Has_Line("Your lantern has run out of oil."));
    EXPECT_EQ(Upkeep_Calls.overlays, 1);
    Reset_Message_Log_Globals();
    EndOfTurn(1);
    EXPECT_EQ(lantern->CondCurrent, 0);
    EXPECT_FALSE(Log_Has_Line("Your lantern has run out of oil."));
    EXPECT_EQ(Upkeep_Calls.overlays, 1);

    // Only an item named exactly so burns oil.
    lantern->Description = "lantern";
    lantern->CondCurrent = 5;
    EndOfTurn(1);
    EXPECT_EQ(lantern->CondCurrent, 5);
}

// ---- The floor under the player ----------------------------------------------------------------

TEST_F(UpkeepTest, HazardousFloors) {
    struct Case {
        const char* what;
        bool burning;
        int32_t base, code;
        int32_t least, most;
    };
    const Case cases[] = {
        {"burning", true, 1, 0, 4, 6},
        {"lava", false, 109, 0, 15, 20},
        {"electrified", false, 1, TC_ZAPPER_ON, 21, 30},
        {"burning lava", true, 109, 0, 19, 26},
        {"plain", false, 1, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        P().Current_HP = P().MAX_HP = 100;
        P().NET_ELM_RESIST = 0;  // no save against the elements
        Here().Flag = k.burning ? 1 << TFLAG_BURNING : 0;
        SetBit(Here().Flag, TFLAG_OCCUPIED);
        Here().Base = k.base;
        Here().Tile_Code = k.code;
        EndOfTurn(1);
        EXPECT_GE(100 - P().Current_HP, k.least);
        EXPECT_LE(100 - P().Current_HP, k.most);
    }
}

TEST_F(UpkeepTest, LavaWearsBootsAndLegsUnderTheRule) {
    SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    for (const int32_t slot : {SLOT_BOOTS, SLOT_LEGS}) {
        auto& item = PInv->Item[size_t(slot)];
        item->Description = slot == SLOT_BOOTS ? "Leather Boots" : "Leather Leggings";
        item->CondMax = item->CondCurrent = 1000;
    }
    PInv->Item[SLOT_HELM]->Description = "Leather Cap";
    PInv->Item[SLOT_HELM]->CondMax = PInv->Item[SLOT_HELM]->CondCurrent = 1000;
    Here().Base = 109;
    EndOfTurn(1);
    EXPECT_LT(PInv->Item[SLOT_BOOTS]->CondCurrent, 1000);
    EXPECT_LT(PInv->Item[SLOT_LEGS]->CondCurrent, 1000);
    EXPECT_EQ(PInv->Item[SLOT_HELM]->CondCurrent, 1000);
}

TEST_F(UpkeepTest, CrimeMarkEndsAndFeatsCountDown) {
    SetBit(P().FLAG, EFLAG_CRIME);
    P().SFT_FURY = 1;
    P().SFT_VOLLEY = 0;
    EndOfTurn(1);
    EXPECT_EQ(CheckBit(P().FLAG, EFLAG_CRIME), 0);
    EXPECT_EQ(P().SFT_FURY, 0);
    EXPECT_EQ(CheckBit(P().FLAG, EFLAG_FURY_READY), 1);
    EXPECT_EQ(P().SFT_VOLLEY, -1);
    EXPECT_EQ(CheckBit(P().FLAG, EFLAG_VOLLEY_READY), 0);
}

// ---- Food and water ----------------------------------------------------------------------------

TEST_F(UpkeepTest, FoodAndWater) {
    struct Case {
        const char* what;
        int32_t turn;
        int32_t hunger, thirst;
        int32_t disease;  // FLAG bit, 0 none
        int32_t hunger_after, thirst_after;
        const char* message;  // "" none
        int32_t damage;
    };
    const Case cases[] = {
        {"hungry at 75", 4, 76, 500, 0, 75, 500, "You are hungry!", 0},
        {"tapeworms skip 75", 4, 76, 500, EFLAG_TAPEWORMS, 72, 500, "", 0},
        {"starving at 0", 4, 1, 500, 0, 0, 500, "You are starving!", 0},
        {"thirsty at 75", 3, 500, 76, 0, 500, 75, "You are thirsty!", 0},
        {"deadman's thirst", 3, 500, 79, EFLAG_DEADMANS_THIRST, 500, 75, "You are thirsty!", 0},
        {"dehydrated at 0", 3, 500, 1, 0, 500, 0, "You are critically dehydrated!", 0},
        {"starving -40 on turn 20", 20, -40, 500, 0, -41, 500, "", 3},
        {"starving -1 on turn 40", 40, -1, 500, 0, -2, 500, "", 1},
        {"starving on turn 24: no harm", 24, -40, 500, 0, -41, 499, "", 0},
        {"dehydrated -40 on turn 60", 60, 500, -40, 0, 499, -41, "", 3},
        {"turn 7: nothing", 7, 76, 76, 0, 76, 76, "", 0},
    };
    SetBit(Sys.Rules, RULE_FOOD_REQUIRED);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Reset_Message_Log_Globals();
        P().FLAG = k.disease ? 1 << k.disease : 0;
        P().Hunger = k.hunger;
        P().Thirst = k.thirst;
        P().Current_HP = P().MAX_HP;
        Sys.TGTurns = k.turn - 1;
        EndOfTurn(1);
        EXPECT_EQ(P().Hunger, k.hunger_after);
        EXPECT_EQ(P().Thirst, k.thirst_after);
        if (k.message[0] != '\0') {
            EXPECT_TRUE(Log_Has_Line(k.message));
        } else {
            EXPECT_FALSE(Log_Has_Line("You are hungry!") || Log_Has_Line("You are thirsty!"));
        }
        EXPECT_EQ(P().MAX_HP - P().Current_HP, k.damage);
        EXPECT_EQ(CheckBit(P().FLAG, EFLAG_STARVING), k.hunger_after < 0 ? 1 : 0);
        EXPECT_EQ(CheckBit(P().FLAG, EFLAG_DEHYDRATED), k.thirst_after < 0 ? 1 : 0);
    }
}

TEST_F(UpkeepTest, WithoutTheRuleFoodAndWaterStay) {
    P().Hunger = -40;
    P().Thirst = 76;
    SetBit(P().FLAG, EFLAG_STARVING);
    Sys.TGTurns = 59;
    EndOfTurn(1);
    EXPECT_EQ(P().Hunger, -40);
    EXPECT_EQ(P().Thirst, 76);
    EXPECT_EQ(P().Current_HP, P().MAX_HP);
    EXPECT_EQ(CheckBit(P().FLAG, EFLAG_STARVING), 1);
}

// ---- Winter-storm frost ------------------------------------------------------------------------

TEST_F(UpkeepTest, WinterStormFrost) {
    struct Case {
        int32_t type, age, base, turn;
        bool strikes;
    };
    const Case cases[] = {
        {WEATHER_WINTER_STORM, 100, 81, 6, true},  {WEATHER_WINTER_STORM, 100, 84, 11, true},
        {WEATHER_WINTER_STORM, 100, 81, 7, false}, {WEATHER_WINTER_STORM, 100, 85, 6, false},
        {WEATHER_WINTER_STORM, 50, 81, 6, false},  // not falling yet
        {WEATHER_SNOW, 100, 81, 6, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.base * 100 + k.turn);
        P().Current_HP = P().MAX_HP;
        P().NET_ELM_RESIST = 0;
        Here().Base = k.base;
        Sys.TGTurns = k.turn - 1;
        Event_Aged(k.type, k.age);
        EndOfTurn(1);
        const int32_t harm = P().MAX_HP - P().Current_HP;
        if (k.strikes) {
            EXPECT_GE(harm, 2);
            EXPECT_LE(harm, 4);
        } else {
            EXPECT_EQ(harm, 0);
        }
    }
}

}  // namespace
