// The player's cast, recoil and walking pace, pass by pass on a virtual clock: the cast's
// pictures, sound, release, flight, resolution and recovery, the point-blank failure; the recoil's
// two pictures and its end; the walking pace by the millisecond clock and its footsteps.
#include "turn/animation_cast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/projectiles.h"
#include "creatures/spell_resolver.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/spell.h"
#include "platform/audio.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/null_audio.h"
#include "turn/animation.h"
#include "turn/animation_steps.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t kTile = 5050;  // the player's: column 50, row 50
constexpr int32_t kWolfTile = 5052;

std::vector<std::string> Played;  // the sound effects asked for, in order
int32_t Record_SFX(const std::string& name) {
    Played.push_back(name);
    return 0;
}

// The footsteps asked for, in order.
struct TFootstep {
    int32_t step;
    float rate;
    float volume;
};
std::vector<TFootstep> Steps;
void Record_Footstep(int32_t step, float rate, float volume) {
    Steps.push_back({step, rate, volume});
}

// What the game's reader gives (game/interface_wiring.cpp), read the same way here.
bool Read_Spell(const TEntity& caster, TCastSpellFacts& out) {
    if (!caster.Casting_Spell) return false;
    out.realm = caster.Casting_Spell->Realm;
    out.failure = caster.Casting_Spell->Failure;
    out.name = caster.Casting_Spell->Name;
    return true;
}

class PlayerTimelines : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        plat::UseVirtualClock(5000);
        audio_.emplace();
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        TSpell::Initialize();
        Set_Spell_Resolver(&Spell_Effect);
        Set_Cast_Spell_Reader(&Read_Spell);
        Played.clear();
        Steps.clear();
        TSoundRequestPlayers players;
        players.sfx = &Record_SFX;
        players.footstep = &Record_Footstep;
        Set_Sound_Request_Players(players);
        Sys._60hz = std::make_shared<plat::Timer>(60.0);
        Sys.STAGE = 1;

        TEntity& p = Test_Player("Aldric", kTile, 100);
        p.X = kTile % 100;
        p.Y = kTile / 100;
        p.RoundsPerTurn = 1;
        p.Current_MP = p.MAX_MP = 100;
        p.UpdateZones();
        Global_Map_HandleX = p.X - 8;
        Global_Map_HandleY = p.Y - 18;
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Tile[size_t(t)].Base = 1;
        wolf = Test_Creature("Wolf", kWolfTile, 500);
        Entity_List.AddLast(wolf);
    }
    void TearDown() override {
        wolf.reset();
        audio_.reset();
        Set_Sound_Request_Players(TSoundRequestPlayers());
        Set_Cast_Spell_Reader(nullptr);
        Set_Spell_Resolver(nullptr);
        paths_.reset();
        Reset_Game_State();
        plat::UseRealClock();
        plat::CloseGraphics();
    }

    // The player starts casting `name` (realm as in the table unless given) at the wolf.
    static void Start_Cast(const std::string& name, const std::shared_ptr<TEntity>& target, int32_t failure = 0) {
        Player->Casting_Spell = TSpell::Fetch_Spell(name, 1);
        ASSERT_TRUE(Player->Casting_Spell) << name;
        Player->Casting_Spell->Failure = failure;
        Player->Target_Entity = target;
        Player->SetAction(ACTION_CAST);
    }

    // One pass of the cast `ticks` ticks of the 60 Hz clock after the last.
    static void Cast_Pass(int32_t ticks = 1) {
        for (int32_t i = 0; i < ticks; ++i) plat::OnFramePresented();
        Anim_Player_Cast(Anim_Ticks_Now() - Player->Event_Point);
    }
    static int32_t Elapsed() { return Anim_Ticks_Now() - Player->Event_Point; }

    static bool Logged(const std::string& prefix) {
        for (const std::string& line : Log_Lines())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    static int32_t Projectiles() {
        int32_t n = 0;
        for (auto it = Projectile_List.begin(); it != Projectile_List.end(); ++it) ++n;
        return n;
    }

    std::shared_ptr<TEntity> wolf;
    std::optional<NullAudio> audio_;
    std::unique_ptr<TSampleWorldPaths> paths_;
};

// ---- The cast ----------------------------------------------------------------------------------

// A spell resolved where it stands, pass by pass: the sound at once with the picture left, the four
// pictures, the resolution at 30 and the end only once the tick is past the resolution's + 12.
TEST_F(PlayerTimelines, CastPlaysOutAndResolvesAtThirtyTicks) {
    Player->Frame = 11;
    Start_Cast("Bless", nullptr);
    Cast_Pass(0);
    EXPECT_EQ(Played, std::vector<std::string>{"CAST_DIV"});
    EXPECT_EQ(Player->ActionStage, 2);
    EXPECT_EQ(Player->Frame, 11);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_CAST);

    const int32_t frames[][2] = {{1, 20}, {19, 20}, {20, 21}, {29, 21}};
    for (const auto& [e, frame] : frames) {
        Cast_Pass(e - Elapsed());
        EXPECT_EQ(Player->Frame, frame) << "E " << e;
        EXPECT_EQ(Player->ActionStage, 2) << "E " << e;
    }
    EXPECT_FALSE(Logged("Casting"));

    Cast_Pass();  // E 30: the release and the resolution in one pass
    EXPECT_EQ(Player->Frame, 22);
    EXPECT_EQ(Player->ActionStage, 11);
    EXPECT_EQ(Player->ActionTime, Anim_Ticks_Now());
    EXPECT_TRUE(Logged("Casting Bless, Level 1..."));
    EXPECT_LT(Player->Current_MP, 100);
    EXPECT_FALSE(Player->Casting_Spell);
    EXPECT_EQ(Projectiles(), 0);

    // The recovery: 12 ticks on the action still runs (picture 23 from E 40), 13 ends it.
    Cast_Pass(12);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Player->Frame, 23);
    EXPECT_EQ(Sys.RoundCount, 0);
    Cast_Pass();
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Player->Frame, 12);
    EXPECT_EQ(Player->ActionStage, 0);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_CAST);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.STAGE, 2);
    // The cast's own sound, then the blessing's.
    EXPECT_EQ(Played, (std::vector<std::string>{"CAST_DIV", "SFX_Bless"}));
}

// After a stall the first pass does it all: the sound, the picture of its elapsed ticks, the
// release and the resolution. Every realm but the divine sounds elemental.
TEST_F(PlayerTimelines, CastAfterAStallAndTheRealmsSounds) {
    const struct {
        const char* spell;
        int32_t realm;
        int32_t stall;
        int32_t frame;
        const char* sound;
    } cases[] = {
        {"Bless", 2, 35, 22, "CAST_DIV"},
        {"Portal Set", 1, 45, 23, "SFX_CAST_ELEM"},
        {"Bless", 3, 40, 23, "SFX_CAST_ELEM"},
        {"Bless", 0, 30, 22, "SFX_CAST_ELEM"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.spell) + " realm " + std::to_string(k.realm));
        Played.clear();
        Message_List.Clear();
        Sys.STAGE = 1;
        Start_Cast(k.spell == std::string("Portal Set") ? "Portal" : k.spell, nullptr);
        Player->Casting_Spell->Name = k.spell;  // the spell book names its portal casts
        Player->Casting_Spell->Realm = k.realm;
        Cast_Pass(k.stall);
        ASSERT_FALSE(Played.empty());
        EXPECT_EQ(Played.front(), k.sound);  // the cast's sound comes before the spell's own
        EXPECT_EQ(Player->Frame, k.frame);
        EXPECT_EQ(Player->ActionStage, 11);
        EXPECT_TRUE(Logged(std::string("Casting ") + k.spell + ", Level 1..."));
        Cast_Pass(13);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
    }
}

// The six spells that fly, matched exactly; the rest resolve where they stand.
TEST_F(PlayerTimelines, ProjectileSpellsByName) {
    const std::pair<const char*, const char*> flying[] = {
        {"Spark", "Electric"},       {"Fireball", "Fireball"},   {"Deep Freeze", "Frost"},
        {"Toxic Element", "Poison"}, {"Ice Lance", "Ice Lance"}, {"Mystic Hammer", "Fist"},
    };
    for (const auto& [spell, kind] : flying) EXPECT_STREQ(Cast_Projectile_Kind(spell), kind) << spell;
    for (const char* spell : {"spark", "Fireball ", "Portal Set", "Portal Recall", "Bless", ""})
        EXPECT_EQ(Cast_Projectile_Kind(spell), nullptr) << spell;
}

// A bolt flies at the wolf and the cast waits for it however long it takes; its arrival (stage 10,
// the drawing's doing) resolves the spell in the next pass.
TEST_F(PlayerTimelines, ProjectileSpellWaitsForItsArrival) {
    Start_Cast("Spark", wolf);
    Cast_Pass(30);
    EXPECT_EQ(Player->ActionStage, 9);
    ASSERT_EQ(Projectiles(), 1);
    const TLinePlot& bolt = **Projectile_List.begin();
    EXPECT_EQ(bolt.OriginEnt, Player);
    EXPECT_EQ(bolt.Speed, 11);  // "Electric"
    EXPECT_EQ(bolt.CurrentTile, kTile);
    EXPECT_FALSE(Logged("Casting"));

    Cast_Pass(600);
    EXPECT_EQ(Player->ActionStage, 9);
    EXPECT_EQ(Player->Action, ACTION_CAST);

    Player->ActionStage = 10;
    Cast_Pass();
    EXPECT_EQ(Player->ActionStage, 11);
    EXPECT_TRUE(Logged("Casting Spark, Level 1..."));
    EXPECT_LT(wolf->Current_HP, 500);
}

// A target object wins over the target creature; aimed at the player's own tile, or with no target
// at all (tile 0, far outside the view), nothing flies and the spell resolves in the release's pass.
TEST_F(PlayerTimelines, ProjectileSpellWithNothingToFlyTo) {
    auto here = std::make_shared<TTInfo>();
    here->Tile = kTile;
    for (const bool object : {true, false}) {
        SCOPED_TRACE(object ? "object on the player's tile" : "no target");
        Sys.STAGE = 1;
        Message_List.Clear();
        Start_Cast("Fireball", object ? wolf : nullptr);
        Player->Target_Object = object ? here : nullptr;
        Cast_Pass(30);
        EXPECT_EQ(Projectiles(), 0);
        EXPECT_EQ(Player->ActionStage, 11);
        EXPECT_TRUE(Logged("Casting Fireball, Level 1..."));
        Cast_Pass(13);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
    }
}

// A spoilt cast plays up to 30 ticks, then fails: the message, the failure sound, the standing
// picture and the round; no announcement, no mana, no effect, the targets kept.
TEST_F(PlayerTimelines, PointBlankFailure) {
    Start_Cast("Spark", wolf, 1);
    Cast_Pass(29);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    Cast_Pass();
    EXPECT_EQ(Played, (std::vector<std::string>{"SFX_CAST_ELEM", "SFX_spellfail"}));
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{CAST_FAILED_TEXT});
    EXPECT_EQ(std::string(CAST_FAILED_TEXT),
              "[Point-blank casting FAILED!] You have been interrupted while casting this spell. ");
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Player->Frame, 12);
    EXPECT_FALSE(Player->Casting_Spell);
    EXPECT_EQ(Player->Target_Entity, wolf);
    EXPECT_EQ(Player->Current_MP, 100);
    EXPECT_EQ(wolf->Current_HP, 500);
    EXPECT_EQ(Projectiles(), 0);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_CAST);
}

// ---- The recoil --------------------------------------------------------------------------------

// Picture 18 at exactly 1 tick, 19 at exactly 8, nothing at 20, the end at 21: idle without a
// round. A jump past 1 or past 8 leaves the earlier picture.
TEST_F(PlayerTimelines, RecoilPicturesAndEnd) {
    const struct {
        std::vector<int32_t> ticks;
        std::vector<int32_t> frames;  // after each pass
    } cases[] = {
        {{0, 1, 2, 7, 8, 9, 20}, {11, 18, 18, 18, 19, 19, 19}},
        {{0, 2, 7, 9, 20}, {11, 11, 11, 11, 11}},
    };
    for (const auto& k : cases) {
        Player->Frame = 11;
        Player->Action = ACTION_HIT;
        for (size_t i = 0; i < k.ticks.size(); ++i) {
            Anim_Player_Hit(k.ticks[i]);
            EXPECT_EQ(Player->Frame, k.frames[i]) << "E " << k.ticks[i];
            EXPECT_EQ(Player->Action, ACTION_HIT) << "E " << k.ticks[i];
        }
        Anim_Player_Hit(21);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
        EXPECT_EQ(Player->Frame, k.frames.back());
        EXPECT_EQ(Sys.RoundCount, 0);
    }
}

// A recoil in mid-step ends in walking, and the walking pace takes its pace in that very pass:
// picture 0, facing the step, no footstep yet.
TEST_F(PlayerTimelines, RecoilInMidStepWalksOnInThePass) {
    Player->Frame = 19;
    Player->Facing = 1;
    Player->Travel_Dir = 3;
    Player->Action = ACTION_HIT;
    Player->Event_Point = Anim_Ticks_Now() - 21;
    Sys.WalkMS = plat::MilliSecs() - 21 * 16;
    Animation_Controller(0);  // the left button up
    EXPECT_EQ(Player->Action, ACTION_WALK);
    EXPECT_EQ(Player->Frame, 0);
    EXPECT_EQ(Player->Facing, 3);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_WALK);
    EXPECT_EQ(Sys.WalkMS, plat::MilliSecs());
    EXPECT_TRUE(Steps.empty());
    EXPECT_EQ(Sys.RoundCount, 0);
}

// ---- The walking pace and footsteps ------------------------------------------------------------

// A pace is due only once the clock is more than 60 ms past the last: 560 after 500 is not, 561 is.
TEST_F(PlayerTimelines, WalkPaceByTheMillisecondClock) {
    Player->Action = ACTION_WALK;
    Player->Travel_Dir = 5;
    Player->Frame = 4;
    Player->ActionLastTurn = 0;
    plat::UseVirtualClock(560);
    Sys.WalkMS = 500;
    Anim_Player_Walk_Pace(0);
    EXPECT_EQ(Player->Frame, 4);
    EXPECT_EQ(Sys.WalkMS, 500);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_WALK);
    plat::Delay(1);
    Anim_Player_Walk_Pace(0);
    EXPECT_EQ(Player->Frame, 5);
    EXPECT_EQ(Player->Facing, 5);
    EXPECT_EQ(Sys.WalkMS, 561);
}

// The picture cycle 0 to 9 (any other picture gives way to 0); the feet go down on 2 and 7, each
// time the other foot, at the drawn rate and the footstep volume, on a fresh channel.
TEST_F(PlayerTimelines, WalkCycleAndFootsteps) {
    Player->Action = ACTION_WALK;
    Player->Travel_Dir = 2;
    Sys.GameOption[OPTION_FOOTSTEP_VOLUME] = 30;
    for (const auto& [from, to] : {std::pair{8, 9}, {9, 0}, {12, 0}, {19, 0}}) {
        Player->Frame = from;
        plat::Delay(61);
        Anim_Player_Walk_Pace(0);
        EXPECT_EQ(Player->Frame, to) << from;
    }
    EXPECT_TRUE(Steps.empty());

    std::vector<int32_t> feet;
    for (int32_t pace = 1; pace <= 10; ++pace) {
        const int32_t seed = RndSeed();
        const size_t asked = Steps.size();
        plat::Delay(61);
        Anim_Player_Walk_Pace(0);
        if (Steps.size() == asked) continue;
        ASSERT_EQ(Steps.size(), asked + 1);
        feet.push_back(Player->Frame * 10 + Player->StepSFX);
        SeedRnd(seed);
        EXPECT_EQ(Steps.back().rate, float(Rnd(double(0.8f), double(1.2f))));
        EXPECT_EQ(Steps.back().volume, 0.29999998f);
    }
    EXPECT_EQ(feet, (std::vector<int32_t>{21, 70}));  // the first foot of a new walker is the second sound

    // At volume 0 the footstep is still asked for, silent.
    Sys.GameOption[OPTION_FOOTSTEP_VOLUME] = 0;
    Player->Frame = 1;
    plat::Delay(61);
    Anim_Player_Walk_Pace(0);
    ASSERT_EQ(Steps.size(), 3u);
    EXPECT_EQ(Steps.back().volume, 0.0f);
}

// The surfaces by zone and ground: soft and wood wherever they lie, the rest hard out of doors
// and indoor within.
TEST_F(PlayerTimelines, FootstepSurfaces) {
    const struct {
        bool outdoors;
        int32_t base;
        int32_t surface;
    } cases[] = {
        {true, 10, STEP_SOFT},    {true, 16, STEP_SOFT},  {true, 17, STEP_HARD},  {true, 20, STEP_SOFT},
        {true, 28, STEP_SOFT},    {true, 32, STEP_HARD},  {true, 33, STEP_WOOD},  {true, 39, STEP_WOOD},
        {true, 40, STEP_HARD},    {false, 10, STEP_SOFT}, {false, 35, STEP_WOOD}, {false, 50, STEP_INDOOR},
        {false, 17, STEP_INDOOR},
    };
    for (const auto& k : cases) {
        Map_Flags = 0;
        if (k.outdoors) SetBit(Map_Flags, ZONE_FLAG_OUTDOORS);
        Map_Tile[kTile + 1].Base = k.base;
        EXPECT_EQ(Footstep_Surface(kTile + 1), k.surface) << k.outdoors << " " << k.base;
    }
    Map_Tile[0].Base = 35;
    EXPECT_EQ(Footstep_Surface(-1), STEP_WOOD);  // off the map: cell 0
}

// The footstep is the destination's: indoors, stepping east from a hall floor onto planks sounds
// wood, onto the hall floor the dungeon's steps.
TEST_F(PlayerTimelines, FootstepSoundsTheDestination) {
    Map_Flags = 0;
    Map_Tile[kTile].Base = 50;
    Player->Action = ACTION_WALK;
    for (const auto& [dest_base, surface] : {std::pair{35, STEP_WOOD}, {50, STEP_INDOOR}}) {
        Map_Tile[size_t(Player->AreaTile[3])].Base = dest_base;
        Player->Travel_Dir = 3;
        Player->Frame = 1;
        plat::Delay(61);
        Anim_Player_Walk_Pace(0);
        ASSERT_FALSE(Steps.empty());
        EXPECT_EQ(Steps.back().step, surface + Player->StepSFX) << dest_base;
    }
}

}  // namespace
