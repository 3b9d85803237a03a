// The thrown-weapon action: the swing and the launch, the impact with its flask bursts, the
// volley of the multi-throw feat and the incinerator fuel's explosion, then the pause and the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "timeline_fixture.h"
#include "turn/throwing.h"
#include "world/blast.h"

namespace {

class Throwing : public PlayerTimelineTest {
protected:
    void TearDown() override {
        Blast_Probe = nullptr;
        PlayerTimelineTest::TearDown();
    }
    // A stack of `quantity` thrown items in the weapon hand.
    static void Hold_Stack(const std::string& name, int32_t quantity) {
        Hold(name, SKILL_WEAPON_THROWN);
        PInv->Item[SLOT_WEAPON]->Quantity = quantity;
    }
    // A creature standing on tile t, its cell marked as stood on.
    static std::shared_ptr<TEntity> Standing_Foe(const std::string& name, int32_t t) {
        SetBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED);
        return Foe(name, t);
    }
    // The throw has arrived, in a pass `e` ticks into the action.
    static void Arrive(int32_t e) {
        Player->ActionStage = STAGE_PROJECTILE_ARRIVED;
        Pass(e);
    }
    static int32_t Count(const std::string& what) {
        int32_t n = 0;
        for (const auto& e : g_events)
            if (e.what == what) ++n;
        return n;
    }
    // Cells about `centre` (three rows and columns each way) that are burning or show particles.
    static std::pair<int32_t, int32_t> Burning_And_Shown(int32_t centre) {
        int32_t burning = 0, shown = 0;
        for (int32_t dy = -3; dy <= 3; ++dy)
            for (int32_t dx = -3; dx <= 3; ++dx) {
                const TTile& c = Map_Tile[size_t(centre + dy * MAP_COLUMNS + dx)];
                burning += CheckBit(c.Flag, TFLAG_BURNING);
                shown += CheckBit(c.Flag, TFLAG_PARTICLES);
            }
        return {burning, shown};
    }
};

// A steady throw, pass by pass: the five images on their very ticks, the swish after 16 ticks,
// the knife launched after 25 to the tile aimed at; on arrival one unit is used and the creature
// struck; 13 ticks after the strike the player stands idle and the round is spent as a throw's.
TEST_F(Throwing, TheTimelineStepByStep) {
    TEntity& p = *Player;
    auto wolf = Foe("Wolf", p.Tile + 3);
    Hold_Stack("Throwing Knife", 5);
    Attack(ACTION_RANGED, wolf);
    p.Frame = 11;
    p.ActionLastTurn = ACTION_WALK;
    struct Step {
        int32_t e, frame, stage;
    };
    const Step steps[] = {{0, 11, 1},  {1, 13, 1},  {10, 14, 1}, {16, 14, 1},
                          {18, 14, 2}, {25, 16, 2}, {26, 16, 9}, {30, 17, 9}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.e);
        Pass(s.e);
        EXPECT_EQ(p.Frame, s.frame);
        EXPECT_EQ(p.ActionStage, s.stage);
        EXPECT_EQ(p.ActionLastTurn, ACTION_RANGED);
    }
    EXPECT_EQ(Count("sfx combat_miss"), 1);
    ASSERT_EQ(Projectile_List.Count(), 1);
    EXPECT_EQ(Projectile_List.First()->Rotation, -30);  // the knife spins
    EXPECT_EQ(Projectile_List.First()->EndX, Projectile_Ground_X(p.Target_Tile));
    Projectile_List.Clear();

    Arrive(40);
    EXPECT_EQ(PInv->Item[SLOT_WEAPON]->Quantity, 4);
    EXPECT_GE(Lines_With("Wolf"), 1);  // the blow is told, hit or miss
    EXPECT_EQ(p.ActionStage, 11);
    Pass_After_Strike(12);
    EXPECT_EQ(p.Action, ACTION_RANGED);
    p.SkillFeat = FEAT_VOLLEY;
    Pass_After_Strike(13);
    EXPECT_EQ(p.Action, ACTION_IDLE);
    EXPECT_EQ(p.ActionStage, 0);
    EXPECT_EQ(p.SkillFeat, 0);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.STAGE, 2);
}

// One late pass swings, launches and, with a launch refused (the player's own tile), strikes in
// that same pass; the last unit leaves the hand empty, its message before the blow's lines.
TEST_F(Throwing, OneLatePassThrowsAndStrikesTheLastUnit) {
    TEntity& p = *Player;
    Hold_Stack("Throwing Axe", 1);
    p.Target_Tile = p.Tile;
    SetBit(p.FLAG, EFLAG_BASH);
    p.SetAction(ACTION_RANGED);
    Pass(26);
    EXPECT_EQ(p.ActionStage, 11);
    EXPECT_TRUE(Projectile_List.IsEmpty());
    EXPECT_EQ(Events(), (std::vector<std::string>{"sfx combat_miss", "bash"}));
    EXPECT_TRUE(PInv->Item[SLOT_WEAPON]->Description.empty());
    EXPECT_EQ(Lines_With("That was your last equipped Throwing Axe!"), 1);
    // The message was written before the strike.
    EXPECT_EQ(g_events.back().log_lines, Message_List.Count());
}

// The look of the projectile by the words of the name: the last word of the list found wins,
// case counts, and a word counts inside a longer one.
TEST_F(Throwing, TheProjectileByTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Throwing Knife", "Knife"},
        {"Throwing Axe", "Axe"},
        {"Knife Axe", "Axe"},
        {"Demon Dart", "Dart"},
        {"Starling", "Knife"},
        {"dart", "Spear"},
        {"Javelin", "Spear"},
        {"Flask of Incinerator Fuel", "Demon"},
        {"Flask of Charm Cloud", "Demon"},
        {"Flask of Toxic Aura", "Demon"},
        {"Demon Oil II", "Demon"},
        {"Throwing Stone", "Stone"},
        {"Penatrator", "Dart"},
        {"", "Spear"},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(Thrown_Projectile_Kind(name), kind) << name;
    EXPECT_EQ(Thrown_Flask_Kind("Demon Oil III"), FLASK_DEMON_OIL_III);
    EXPECT_EQ(Thrown_Flask_Kind("Flask of Incinerator Fuel"), FLASK_INCINERATOR);
    EXPECT_EQ(Thrown_Flask_Kind("Demon Oil IV"), FLASK_NONE);
    EXPECT_EQ(Thrown_Flask_Kind("flask of toxic aura"), FLASK_NONE);
}

// The burst where the throw lands, by flask, at a creature (already dying, so the blow does
// nothing and the burst still comes) and at bare ground: fire of the oil's radius, mist and fumes
// of radius 2 on a creature and 3 elsewhere, nothing for a knife or for the fuel (whose explosion
// is its own), and the glass after every burst.
TEST_F(Throwing, ImpactAndSplashByFlask) {
    struct Case {
        const char* name;
        bool at_creature;
        int32_t burning, shown;
    };
    const Case cases[] = {
        {"Demon Oil I", true, 5, 5},
        {"Demon Oil II", false, 9, 9},
        {"Demon Oil III", true, 13, 13},
        {"Flask of Charm Cloud", true, 0, 9},
        {"Flask of Charm Cloud", false, 0, 13},
        {"Flask of Toxic Aura", true, 0, 9},
        {"Flask of Toxic Aura", false, 0, 13},
        {"Throwing Knife", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.at_creature ? " at a creature" : " at the ground"));
        TearDown();
        SetUp();
        TEntity& p = *Player;
        const int32_t landing = p.Tile + 3;
        Hold_Stack(c.name, 3);
        if (c.at_creature) {
            auto dying = Foe("Wolf", landing);
            dying->Current_HP = 0;
            Attack(ACTION_RANGED, dying);
        } else {
            p.Target_Tile = landing;
            SetBit(p.FLAG, EFLAG_BASH);
            p.SetAction(ACTION_RANGED);
        }
        Arrive(40);
        EXPECT_EQ(Burning_And_Shown(landing), std::make_pair(c.burning, c.shown));
        EXPECT_EQ(Count("at SFX_Glass " + std::to_string(landing)), c.shown ? 1 : 0);
        EXPECT_EQ(PInv->Item[SLOT_WEAPON]->Quantity, 2);
        EXPECT_EQ(p.ActionStage, 11);
    }
}

// The volley's size by skill, and where each draw lands about an odd-row and an even-row target:
// plain index arithmetic, so the side columns wrap into the next rows; off the map, nowhere.
TEST_F(Throwing, VolleySizeAndTiles) {
    const std::pair<int32_t, int32_t> sizes[] = {{0, 2},  {10, 2}, {11, 3}, {12, 4}, {13, 4}, {14, 5},
                                                 {16, 6}, {18, 7}, {19, 7}, {20, 8}, {35, 8}};
    for (const auto& [skill, size] : sizes) EXPECT_EQ(Volley_Size(skill), size) << skill;

    const int32_t odd = 5150, even = 5050;
    const int32_t odd_tiles[] = {odd - 200, odd - 99, odd + 1,   odd + 101, odd + 200,
                                 odd + 100, odd - 1,  odd - 100, odd};
    const int32_t even_tiles[] = {even - 200, even - 100, even + 1,   even + 100, even + 200,
                                  even + 99,  even - 1,   even - 101, even};
    for (int32_t d = 1; d <= 9; ++d) {
        EXPECT_EQ(Volley_Tile(odd, d), odd_tiles[d - 1]) << d;
        EXPECT_EQ(Volley_Tile(even, d), even_tiles[d - 1]) << d;
    }
    EXPECT_EQ(Volley_Tile(5000, 7), 4999);  // column 0: west is column 99 of the row above
    EXPECT_EQ(Volley_Tile(5099, 3), 5100);  // column 99: east is column 0 of the row below
    EXPECT_EQ(Volley_Tile(50, 1), -1);      // north of row 0
    EXPECT_EQ(Volley_Tile(19950, 5), -1);   // south of row 199
    EXPECT_EQ(Volley_Tile(5050, 0), -1);
    EXPECT_EQ(Volley_Tile(5050, 10), -1);
    EXPECT_EQ(Volley_Tile(-1, 9), -1);
}

// The armed feat at skill 20 with a stack of 5: the aimed throw and five scattered ones use up
// the whole stack, the last of them bringing the one last-unit message; each scattered throw onto
// a stood-on tile shows the feat's burst; the ready bit is spent. A stack of 1: one scattered
// throw that takes nothing. Without the feat: no volley and the bit stays.
TEST_F(Throwing, TheVolleySpendsTheStackAndTheFeat) {
    struct Case {
        int32_t stack, feat, extra_throws;
    };
    const Case cases[] = {{5, FEAT_VOLLEY, 5}, {1, FEAT_VOLLEY, 1}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack);
        TearDown();
        SetUp();
        TEntity& p = *Player;
        p.SKILL[SKILL_WEAPON_THROWN] = p.NET_SKILL[SKILL_WEAPON_THROWN] = 20;
        SetBit(p.FLAG, EFLAG_VOLLEY_READY);
        // The target and all eight neighbours stood on: every scattered throw shows the feat.
        const int32_t centre = p.Tile + 4;
        auto wolf = Standing_Foe("Wolf", centre);
        for (int32_t d = 1; d <= 8; ++d) Standing_Foe("Jackal", Volley_Tile(centre, d));
        Hold_Stack("Throwing Knife", c.stack);
        Attack(ACTION_RANGED, wolf);
        p.SkillFeat = c.feat;
        g_events.clear();
        Arrive(40);
        const int32_t left = c.stack - 1 - (c.extra_throws > 0 ? c.extra_throws - 1 : 0);
        EXPECT_EQ(PInv->Item[SLOT_WEAPON]->Quantity, left);
        EXPECT_EQ(Lines_With("That was your last equipped"), left == 0 ? 1 : 0);
        EXPECT_EQ(CheckBit(p.FLAG, EFLAG_VOLLEY_READY), c.feat == FEAT_VOLLEY ? 0 : 1);
        EXPECT_GE(Count("sfx 2_featsmash"), c.extra_throws);
        EXPECT_EQ(p.SkillFeat, c.feat);  // kept until the action ends
        EXPECT_EQ(p.ActionStage, 11);
    }
}

// The explosion: the glass, five fire bursts each shown in a frame, then five blasts, 50 at the
// landing tile and 20 about it, shown but the last; around an odd-row target its centres form a
// cross of three diagonal steps. Centres off the map are left out.
TEST_F(Throwing, IncineratorFuelBlastsInOrder) {
    static std::vector<std::pair<int32_t, int32_t>> blasts;
    blasts.clear();
    Blast_Probe = [](int32_t tile, int32_t power) {
        blasts.emplace_back(tile, power);
        Note("blast");
        return 0;
    };
    const int32_t t = 5151;
    Incinerator_Blast(t);
    std::vector<std::string> order;
    for (const auto& e : g_events)
        if (e.what.rfind("frame", 0) == 0 || e.what == "blast" || e.what.rfind("at fire_burst", 0) == 0 ||
            e.what.rfind("at SFX_Glass", 0) == 0)
            order.push_back(e.what.substr(0, e.what.find(' ', 3)));
    const std::vector<std::string> expected = {
        "at SFX_Glass",  "at fire_burst", "frame",         "at fire_burst", "frame", "at fire_burst", "frame",
        "at fire_burst", "frame",         "at fire_burst", "frame",         "blast", "frame",         "blast",
        "frame",         "blast",         "frame",         "blast",         "frame", "blast"};
    EXPECT_EQ(order, expected);
    const std::vector<std::pair<int32_t, int32_t>> centres = {
        {t, 50}, {t - 301, 20}, {t - 298, 20}, {t + 302, 20}, {t + 299, 20}};
    EXPECT_EQ(blasts, centres);

    EXPECT_EQ(Incinerator_Centres(150), (std::array<int32_t, 5>{150, -1, -1, 452, 449}));
    EXPECT_EQ(Incinerator_Centres(19850), (std::array<int32_t, 5>{19850, 19549, 19552, -1, -1}));
    EXPECT_EQ(Incinerator_Centres(20000), (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
}

// The fuel hurts a creature on the landing tile 58 on an odd row (50, then 2 from each outer
// blast) and 62 on an even row (50, then 6 from the two blasts half a column away); the player,
// five columns off, is spared.
TEST_F(Throwing, IncineratorFuelHurtsByTheRowOfItsTarget) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 58}, {0, 62}};
    for (const auto& [row_shift, hurt] : cases) {
        SCOPED_TRACE(row_shift);
        TearDown();
        SetUp();
        TEntity& p = *Player;
        const int32_t target = p.Tile + 6 + row_shift * MAP_COLUMNS;
        ASSERT_EQ((target / MAP_COLUMNS) & 1, row_shift);
        auto boar = Standing_Foe("Boar", target);
        Incinerator_Blast(target);
        EXPECT_EQ(boar->MAX_HP - boar->Current_HP, hurt);
        EXPECT_EQ(p.Current_HP, p.MAX_HP);
    }
}

}  // namespace
