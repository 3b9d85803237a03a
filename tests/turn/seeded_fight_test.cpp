// Two seeded fights with a creature of the sample world's own table, played at unit level: the
// tests drive time themselves, so every random draw of the attack, the decision and the step code
// happens in the game's order, and any change of draw order or of a combat rule shows in the
// exact log lines.
//
// There is no main loop here. The actions that a strike or the creatures' stage starts play out
// through the game's own animation pass, called once per frame with the virtual clock moved one
// 60 Hz tick between frames, until every creature and the player stand again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "creatures/creature_turn.h"
#include "creatures/derived_values.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "turn/animation.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"

namespace {

constexpr int32_t kWolf = 3;         // the sample table's Wolf
constexpr int32_t kHedgeWitch = 55;  // the sample table's Hedge Witch, who casts "Fleshboil"
constexpr int32_t kFightStartTile = 6050;
constexpr int32_t kClearSkyTurns = 1440;

// ---- The frames that follow -----------------------------------------------------------------

// Frames enough for any action of these fights to end (a cast takes 44 ticks, a death 24).
constexpr int32_t kMaxFrames = 600;

// Whether nothing is left to play: every creature of the zone stands (or is held or stunned,
// which only the creatures' stage ends), and the player is not recoiling.
bool All_Still() {
    for (const auto& c : Entity_List) {
        if (!c) continue;
        const int32_t a = c->Action;
        if (a != ACTION_IDLE && a != ACTION_HELD && a != ACTION_STUNNED) return false;
    }
    return !Player || Player->Action != ACTION_HIT;
}

struct ActionDriver {
    // The animation pass on this frame and the frames that follow, one tick apart, until all
    // stand still.
    static void PlayAll() {
        for (int32_t i = 0; i < kMaxFrames; ++i) {
            Animation_Controller(0);  // the left button up
            if (All_Still()) return;
            plat::OnFramePresented();
        }
        ADD_FAILURE() << "the actions did not end";
    }
};

class SeededFightTest : public ::testing::Test {
protected:
    std::optional<TSampleWorldPaths> paths_;

    void SetUp() override {
        Reset_Game_State();
        paths_.emplace();
        plat::UseVirtualClock(10000);
        Sys._60hz = std::make_shared<plat::Timer>(60.0);
        Sys._10hz = std::make_shared<plat::Timer>(10.0);
        Load_Mouse_Map();

        // As in a new game, the first weather event is more than a day away: the turns of the
        // hunt pass under a clear sky.
        Weather.NextEvent = kClearSkyTurns;

        // An open, fully lit floor.
        for (int32_t t = 0; t < MAP_TILES; ++t) {
            Map_Cell(t).Base = 1;
            Map_Cell(t).LUM = 255;
        }

        // A plain fighter with a short sword, every attribute 10.
        Player = std::make_shared<TEntity>();
        TEntity& p = *Player;
        p.Name = "Hero";
        p.Sex = 1;
        for (size_t i = 1; i <= 8; ++i) p.ATTRIBUTE[i] = 10;
        p.SKILL[SKILL_WEAPON_SWORD] = 4;
        p.GROSS_HP = 40;
        p.Set_Tile(kFightStartTile);
        p.Action = ACTION_IDLE;
        p.ActionLastTurn = ACTION_IDLE;
        p.Mobility = 1;
        p.RoundsPerTurn = 1;
        p.UpdateZones();
        SetBit(Map_Cell(p.Tile).Flag, TFLAG_OCCUPIED);

        Test_Inventory();
        for (auto& slot : PInv->Item) slot = std::make_shared<TItem>();
        auto sword = std::make_shared<TItem>();
        sword->Description = "Short Sword";
        sword->Skill_Req = SKILL_WEAPON_SWORD;
        sword->Base_Damage = 3;
        PInv->Item[SLOT_WEAPON] = sword;
        Update_Stats(p);
        p.Current_HP = p.MAX_HP;
    }
    void TearDown() override {
        // A creature and the player that target each other hold each other alive.
        for (const auto& e : Entity_List)
            if (e) e->Target_Entity.reset();
        if (Player) Player->Target_Entity.reset();
        Reset_Game_State();
        plat::UseRealClock();
    }

    // A creature of the sample table on tile t, listed in the zone.
    static std::shared_ptr<TEntity> Spawn(int32_t id, int32_t t) {
        auto c = Generate_Entity(id, t);
        if (c) Entity_List.AddLast(c);
        return c;
    }

    // What one stage of the hunt showed.
    struct Stage {
        int32_t distance = 0;  // wolf to player after the creatures' actions played
        bool parried = false;  // a blow on the player was turned by the riposte stance
        bool fleeing = false;  // the wolf is frightened
    };

    // The hunt: a wolf five steps east of the player, facing it, hunts the player across open
    // floor. Each turn the player takes one round (holds the riposte stance once the wolf first
    // stands in reach, else strikes it when it is idle in reach, else waits), then the
    // creatures' stage runs and the driver plays the actions it started. Ends when the wolf has
    // fled for five stages, dies, or after `turns` turns.
    static std::vector<Stage> Hunt(int32_t seed, int32_t turns, std::shared_ptr<TEntity>* out) {
        int32_t t = kFightStartTile;
        for (int32_t i = 0; i < 5; ++i) t = Adjacent_Tile(t, FACING_E);
        auto wolf = Spawn(kWolf, t);
        if (out) *out = wolf;
        std::vector<Stage> trace;
        if (!wolf) return trace;
        wolf->Face(Player->Tile);
        TEntity& p = *Player;
        SeedRnd(seed);
        Sys.STAGE = 1;  // the player's stage opens the turn
        bool stance_taken = false;
        int32_t fled_stages = 0;
        for (int32_t turn = 0; turn < turns && wolf->Action != ACTION_DEATH; ++turn) {
            // The player's round.
            const int32_t d = int32_t(Distance(p.Tile, wolf->Tile));
            const bool in_reach = d <= p.Range && wolf->Action == ACTION_IDLE;
            if (wolf->Effect[EFFECT_SCARED] > 0 || !in_reach) {
                p.ActionLastTurn = ACTION_IDLE;
            } else if (!stance_taken) {
                // As a feat armed with Shift leaves it: the stance and its ready mark.
                stance_taken = true;
                p.SkillFeat = -3;
                SetBit(p.FLAG, EFLAG_RIPOSTE_READY);
                p.ActionLastTurn = ACTION_IDLE;
            } else if (p.SkillFeat != -3) {
                p.Face(wolf->Tile);
                p.Target_Entity = wolf;
                p.Target_Tile = wolf->Tile;
                p.Target_Range = d;
                wolf->Dist_To_Player = d;
                AI_Attack(Player, wolf, p.Attack_Damage_Type);
                p.ActionLastTurn = ACTION_MELEE;
                ActionDriver::PlayAll();
            }
            if (wolf->Action == ACTION_DEATH) break;
            Advance_Stage();
            if (Sys.STAGE != 2) return trace;

            // The creatures' stage, then their actions.
            const int32_t before = Message_List.Count();
            Entity_Turn();
            ActionDriver::PlayAll();
            Stage s;
            s.distance = int32_t(Distance(p.Tile, wolf->Tile));
            s.fleeing = wolf->Effect[EFFECT_SCARED] > 0;
            int32_t fresh = Message_List.Count() - before;
            for (const auto& line : Message_List) {
                if (fresh-- == 0) break;
                if (line->TextLine == "PARRIED!") s.parried = true;
            }
            trace.push_back(s);
            if (s.fleeing && ++fled_stages >= 5) break;
        }
        return trace;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
};

// ---- One seeded fight to the death -----------------------------------------------------------

TEST_F(SeededFightTest, PlayerKillsWolfInAlternatingBlows) {
    auto wolf = Spawn(kWolf, Adjacent_Tile(kFightStartTile, FACING_E));
    ASSERT_NE(wolf, nullptr);
    ASSERT_EQ(wolf->Name, "Wolf");
    // The table's values, which the hand check below relies on.
    ASSERT_EQ(wolf->MAX_HP, 14);
    ASSERT_EQ(wolf->NET_AR, 4);
    ASSERT_EQ(wolf->NET_TOHIT, 4);
    ASSERT_EQ(wolf->NET_DAMAGE, 5);
    ASSERT_EQ(wolf->Attack_Damage_Type, DAMAGE_BITE);

    TEntity& p = *Player;
    ASSERT_EQ(p.Attack_Damage_Type, DAMAGE_SLASH);

    const int32_t range = int32_t(Distance(p.Tile, wolf->Tile));
    ASSERT_LT(range, 70);  // a neighbour: melee reach, not a shot
    // They have seen each other: no surprise on either side.
    wolf->Target_Entity = Player;
    wolf->Target_Range = range;
    wolf->Dist_To_Player = range;
    p.Target_Entity = wolf;
    p.Target_Range = range;

    Reset_Message_Log_Globals();
    SeedRnd(3868776);
    int32_t exchanges = 0;
    while (wolf->Action != ACTION_DYING && exchanges < 40) {
        AI_Attack(Player, wolf, p.Attack_Damage_Type);
        if (wolf->Action == ACTION_DYING) break;
        ActionDriver::PlayAll();
        AI_Attack(wolf, Player, wolf->Attack_Damage_Type);
        ActionDriver::PlayAll();
        ++exchanges;
    }
    ASSERT_EQ(wolf->Action, ACTION_DYING);

    // The hero: every attribute 10, sword skill 4 (4 grades), a sword of 3:
    //   NET_TOHIT = (10 + 10) / 5 + 4 = 8, NET_AR = (10 + 10) / 5 = 4,
    //   NET_DAMAGE = (10 + 10) / 5 + 4 + 3 = 11, so a hit rolls 5 to 11.
    // Hero on Wolf: 50 + 3 x 8 - 2 x 4 = 66. Wolf on Hero: 50 + 3 x 4 - 2 x 4 = 54; the wolf's
    // NET_DAMAGE 5 rolls 2 to 5. 14 hit points: 10 leaves 4 (not yet a fifth, no flight draw),
    // 8 more kill.
    EXPECT_EQ(p.NET_TOHIT, 8);
    EXPECT_EQ(p.NET_AR, 4);
    EXPECT_EQ(p.NET_DAMAGE, 11);
    const std::vector<std::string> expected = {
        "Hero slashes a Wolf, ToHit probability [66%]",
        "     MISS...",
        "Wolf gnashes Hero, ToHit probability [54%]",
        "     <<< HIT! >>>",
        "Hero suffers 2 points of physical injury.",
        "Hero chops a Wolf, ToHit probability [66%]",
        "     >>> HIT! <<<",
        "Wolf suffers 10 points of physical injury.",
        "Wolf gnashes Hero, ToHit probability [54%]",
        "     <<< HIT! >>>",
        "Hero suffers 3 points of physical injury.",
        "Hero chops a Wolf, ToHit probability [66%]",
        "     >>> HIT! <<<",
        "Wolf suffers 8 points of physical injury and dies!",
        "+25 experience points.",
        "LEVEL UP! Click the flashing Level-Up icon to advance your level.",
    };
    EXPECT_EQ(Joined(Log_Lines()), Joined(expected));
    EXPECT_EQ(p.Current_HP, p.MAX_HP - 5);
    EXPECT_EQ(p.Current_XP, 25);
    EXPECT_EQ(p.Target_Entity, nullptr);

    // The same seed drawn by hand in the rules' order gives exactly the numbers of the log; the
    // blood of each hit takes its particles' draws between them.
    FX_List.Clear();
    SeedRnd(3868776);
    // Hero: roll 85 > 66 and not below 66 + 5: a plain miss; verb "slashes"; sword miss sound.
    EXPECT_EQ(Rand(1, 100), 85);
    EXPECT_EQ(Rand(1, 2), 1);
    Rand(1, 2);
    // Wolf: roll 44 <= 54 hits; "gnashes"; 2 damage; no critical; the hero bleeds; hurt sound;
    // armour slot.
    EXPECT_EQ(Rand(1, 100), 44);
    EXPECT_EQ(Rand(1, 2), 1);
    EXPECT_EQ(Rand(2, 5), 2);
    EXPECT_NE(Rand(30, 1), 1);
    Add_Effect("Blood", p.Tile, 1);
    Rand(1, 2);
    Rand(82, 89);
    // Hero: a hit; "chops"; 10 damage; no critical; the slash's hit sound; the wolf bleeds.
    EXPECT_LE(Rand(1, 100), 66);
    EXPECT_EQ(Rand(1, 2), 2);
    EXPECT_EQ(Rand(5, 11), 10);
    EXPECT_NE(Rand(30, 1), 1);
    Rand(1, 3);
    Add_Effect("Blood", wolf->Tile, wolf->BloodType);
    // Wolf: a hit; "gnashes"; 3 damage; no critical; the hero bleeds.
    EXPECT_LE(Rand(1, 100), 54);
    EXPECT_EQ(Rand(1, 2), 1);
    EXPECT_EQ(Rand(2, 5), 3);
    EXPECT_NE(Rand(30, 1), 1);
    Add_Effect("Blood", p.Tile, 1);
    Rand(1, 2);
    Rand(82, 89);
    // Hero: a hit; "chops"; 8 damage, no critical: the wolf dies.
    EXPECT_LE(Rand(1, 100), 66);
    EXPECT_EQ(Rand(1, 2), 2);
    EXPECT_EQ(Rand(5, 11), 8);
    EXPECT_NE(Rand(30, 1), 1);

    ActionDriver::PlayAll();
    EXPECT_EQ(wolf->Action, ACTION_DEATH);
    EXPECT_FALSE(Entity_List.Contains(wolf));
}

// ---- A hunt, a parry and a flight ---------------------------------------------------------

// Seed 20681 gives a hunt with every event of a fight: the approach, the parry, blows both ways
// (glancing and plain misses among them), the flight of a critically injured wolf; the blood of
// each wound takes its particles' draws in between.
TEST_F(SeededFightTest, WolfHuntsIsParriedAndFleesWhenCriticallyInjured) {
    std::shared_ptr<TEntity> wolf;
    Reset_Message_Log_Globals();
    const std::vector<Stage> trace = Hunt(20681, 40, &wolf);
    ASSERT_NE(wolf, nullptr);

    std::vector<int32_t> distances;
    for (const Stage& s : trace) distances.push_back(s.distance);
    // One straight step (64) per creatures' stage towards the player until it stands beside
    // them; three stages of fighting there; then one step per stage away.
    EXPECT_EQ(distances, (std::vector<int32_t>{256, 192, 128, 64, 64, 64, 64, 128, 192, 256, 320, 384}));
    ASSERT_EQ(trace.size(), 12u);
    // The stance taken in the player's round after the wolf arrived turns its first bite.
    for (size_t i = 0; i < trace.size(); ++i) EXPECT_EQ(trace[i].parried, i == 4) << i;
    for (size_t i = 0; i < trace.size(); ++i) EXPECT_EQ(trace[i].fleeing, i >= 7) << i;

    // The riposte answers with the sword's 3 points, unrolled. Then the blows are rolled as in
    // the first fight (66% and 54%); a roll just above the chance glances off. The player's
    // blow of 10 leaves 1 of 14 points, no more than a fifth: the 1-in-10 flight draw succeeds.
    const std::vector<std::string> expected = {
        "PARRIED!",
        "Wolf suffers 3 points of physical injury.",
        "Wolf bites Hero, ToHit probability [54%]",
        "     The attack glances off without causing damage!",
        "Hero chops a Wolf, ToHit probability [66%]",
        "     Your weapon has made contact, but glanced off without causing damage!",
        "Wolf gnashes Hero, ToHit probability [54%]",
        "     MISS...",
        "Hero slashes a Wolf, ToHit probability [66%]",
        "     >>> HIT! <<<",
        "Wolf suffers 10 points of physical injury.",
        "Wolf is critically injured and attempts to flee!",
    };
    EXPECT_EQ(Joined(Log_Lines()), Joined(expected));
    EXPECT_EQ(wolf->Current_HP, 1);
    EXPECT_EQ(wolf->Action, ACTION_IDLE);
    EXPECT_EQ(wolf->Target_Entity, Player);
    EXPECT_GT(wolf->Effect[EFFECT_SCARED], 0);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    // The stance ended with the second creatures' stage that found it.
    EXPECT_EQ(Player->SkillFeat, 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_RIPOSTE_READY), 0);
    // The wolf's tile marks followed it: occupied where it stands, nothing left reserved.
    EXPECT_TRUE(CheckBit(Map_Cell(wolf->Tile).Flag, TFLAG_OCCUPIED));
    EXPECT_EQ(wolf->ToX, 0);
    EXPECT_EQ(wolf->ToY, 0);
    EXPECT_EQ(wolf->Tile, wolf->Y * MAP_COLUMNS + wolf->X);
    int32_t reserved = 0, occupied = 0;
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        reserved += CheckBit(Map_Cell(t).Flag, TFLAG_RESERVED) ? 1 : 0;
        occupied += CheckBit(Map_Cell(t).Flag, TFLAG_OCCUPIED) ? 1 : 0;
    }
    EXPECT_EQ(reserved, 0);
    EXPECT_EQ(occupied, 2);  // the player's tile and the wolf's
}

// ---- A witch's spell --------------------------------------------------------------------

// The Hedge Witch, three steps away and facing the player, casts "Fleshboil" at him in the
// creatures' stage: level 3, a first roll for the resolution's amount and a second, independent
// one for the damage, which the player's save against magick may cancel (with seed 1 it does);
// with seed 4 it lands.
TEST_F(SeededFightTest, HedgeWitchCastsFleshboilAtThePlayer) {
    TSpell::Initialize();
    int32_t t = kFightStartTile;
    for (int32_t i = 0; i < 3; ++i) t = Adjacent_Tile(t, FACING_E);
    auto witch = Spawn(kHedgeWitch, t);
    ASSERT_NE(witch, nullptr);
    ASSERT_EQ(witch->Name, "Hedge Witch");
    witch->Face(Player->Tile);
    Reset_Message_Log_Globals();
    const int32_t mana = Player->Current_MP;
    const int32_t hp = Player->Current_HP;
    SeedRnd(4);
    Sys.STAGE = 1;
    Player->ActionLastTurn = ACTION_IDLE;
    bool cast = false;
    for (int32_t turn = 0; turn < 6 && !cast; ++turn) {
        Advance_Stage();
        ASSERT_EQ(Sys.STAGE, 2);
        Entity_Turn();
        cast = witch->Action == ACTION_CAST;
        ActionDriver::PlayAll();
        Advance_Stage();
    }
    ASSERT_TRUE(cast);
    const std::vector<std::string> lines = Log_Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Hedge Witch has cast 'Fleshboil'.");
    const int32_t lost = hp - Player->Current_HP;
    ASSERT_GT(lost, 0) << Joined(lines);
    EXPECT_GE(lost, 3 * Master_Spell[27]->MinVal);  // three dice of the table's Fleshboil
    EXPECT_LE(lost, 3 * Master_Spell[27]->MaxVal);
    EXPECT_EQ(Joined(lines), Joined({"Hedge Witch has cast 'Fleshboil'.", "Hero suffers 9 points of magick damage."}));
    EXPECT_EQ(lost, 9);
    EXPECT_EQ(Player->Current_MP, mana);  // a creature's cast costs nobody mana
    EXPECT_FALSE(witch->Casting_Spell);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Casting Fleshboil, Level 3..."), 0);
}

}  // namespace
