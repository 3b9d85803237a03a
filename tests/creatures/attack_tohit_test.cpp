// The chance to hit: each named factor with its truncation and label, the order of the chain,
// the darkness bands, weather and bow ranges, the combat-mode labels and the 1..99 clamp.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/system.h"
#include "creatures/attack.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// Two cells apart on one row; the darkness cases light the defender's cell and the weather cases
// change the ground under the attacker's cell.
constexpr int32_t kAttackerTile = 50 * 100 + 10;
constexpr int32_t kDefenderTile = 50 * 100 + 12;

// Each case starts from a creature attacker (id 7) in melee, whose target at 64 lies within its
// reach of 70, and a defender (id 9) that targets nobody; Player exists so that tests can make it
// the attacker.
class AttackToHitTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> att;
    std::shared_ptr<TEntity> def;

    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Player->Name = "Player";
        att = std::make_shared<TEntity>();
        att->ID = 7;
        att->Name = "Goblin";
        att->Tile = kAttackerTile;
        att->Action = ACTION_MELEE;
        att->Range = 70;
        att->Target_Range = 64;
        def = std::make_shared<TEntity>();
        def->ID = 9;
        def->Name = "Rat";
        def->Tile = kDefenderTile;
        Map_Tile[kDefenderTile].LUM = 255;  // well lit unless a case says otherwise
        Map_Tile[kAttackerTile].Base = 1;   // open ground
    }
    void TearDown() override { Reset_Game_State(); }

    static void RainOutdoors() {
        Map_Flags = 1 << 3;  // outdoors
        Weather.EventType = WEATHER_RAIN;
        Weather.IsElementsActive = 1;
    }

    // Builds an attack with the given starting chance, marks it as the player's only when the
    // attacker is Player itself, and applies the modifiers without the clamp, so values outside
    // 1..99 come back as computed.
    TAttack Run(int32_t base) {
        TAttack a;
        a.Attacker = att;
        a.Defender = def;
        a.ByPlayer = att == Player ? 1 : 0;
        a.ToHit = base;
        Attack_ToHit_Modifiers(a);
        return a;
    }
};

// want is the chance before clamping, and mods the exact label string, each label led by one
// space, in the order the factors apply.
struct Case {
    const char* why;
    int32_t base;
    std::function<void(TEntity& att, TEntity& def)> setup;
    int32_t want;  // before the clamp
    std::string mods;
};

// Each factor multiplies the running chance and truncates before the next: 33 off-balance gives 49
// (49.5), then entangled gives 73 (73.5), and 61 at very long range gives 30 (30.5). Stun doubles,
// invisibility keeps 10% (50 to 5) and chameleon 60%. A bow takes the point-blank penalty only
// when its reach exceeds melee. Range bands apply to bows alone: 500 is long, 601 very long, and
// 475 and 600 get neither.
TEST_F(AttackToHitTest, EachModifierScalesWithTruncationAndNamesItself) {
    const Case cases[] = {
        {"nothing applies", 50, [](TEntity&, TEntity&) {}, 50, ""},
        {"stunned doubles the whole number", 37, [](TEntity&, TEntity& d) { d.Effect[EFFECT_STUNNED] = 2; }, 74,
         " [x2]Target stunned"},
        {"off-balance then entangled, truncated after each", 33,
         [](TEntity&, TEntity& d) {
             d.Effect[EFFECT_TRIPPED] = 1;
             d.Effect[EFFECT_ENTANGLED] = 1;
         },
         73, " [+50%]Target off-balance [+50%]Target entangled"},
        {"invisible", 50, [](TEntity&, TEntity& d) { d.Effect[EFFECT_INVISIBLE] = 3; }, 5, " [-90%]Target invisible"},
        {"chameleon", 50, [](TEntity&, TEntity& d) { d.Effect[EFFECT_CHAMELEON] = 3; }, 30,
         " [-40%]Target chameleoned"},
        {"point-blank bow shot: 70 x 0.7 is 48", 70,
         [](TEntity& a, TEntity&) {
             // The factor, like the 1.3f of the surprise test, falls just under its decimal value,
             // so 70 x 0.7 lands a hair under 49 and truncates to 48.
             a.Action = ACTION_BOW;
             a.Range = 400;
             a.Target_Range = 64;
         },
         48, " [-30%]Point-blank shot with bow"},
        {"bow without reach beyond melee is no point-blank shot", 70,
         [](TEntity& a, TEntity&) {
             a.Action = ACTION_BOW;
             a.Range = 70;
             a.Target_Range = 64;
         },
         70, ""},
        {"long range", 60,
         [](TEntity& a, TEntity&) {
             a.Action = ACTION_BOW;
             a.Range = 700;
             a.Target_Range = 500;
         },
         45, " [-25%]Long range attack"},
        {"very long range", 61,
         [](TEntity& a, TEntity&) {
             a.Action = ACTION_BOW;
             a.Range = 700;
             a.Target_Range = 601;
         },
         30, " [-50%]Very long range attack"},
        {"bow at exactly 475 falls between the bands", 60,
         [](TEntity& a, TEntity&) {
             a.Action = ACTION_BOW;
             a.Range = 700;
             a.Target_Range = 475;
         },
         60, ""},
        {"bow at exactly 600 falls between the bands", 60,
         [](TEntity& a, TEntity&) {
             a.Action = ACTION_BOW;
             a.Range = 700;
             a.Target_Range = 600;
         },
         60, ""},
        {"thrown weapon takes no range step", 60,
         [](TEntity& a, TEntity&) {
             a.Action = ACTION_RANGED;
             a.Range = 700;
             a.Target_Range = 601;
         },
         60, ""},
        {"partial blindness after stun, labels adjoining", 37,
         [](TEntity& a, TEntity& d) {
             d.Effect[EFFECT_STUNNED] = 1;
             // Stun comes first and blindness after: 37 doubles to 74 and halves back to 37, and
             // the two labels sit side by side in that order.
             a.Effect[28] = 2;
         },
         37, " [x2]Target stunned [-50%]Partial Blindness"},
        {"negative base stays negative", -20, [](TEntity&, TEntity& d) { d.Effect[EFFECT_TRIPPED] = 1; }, -30,
         " [+50%]Target off-balance"},
    };
    for (const auto& c : cases) {
        SetUp();
        c.setup(*att, *def);
        const TAttack a = Run(c.base);
        EXPECT_EQ(a.ToHit, c.want) << c.why;
        EXPECT_EQ(a.ToHitMods, c.mods) << c.why;
    }
}

// Surprise needs the player as attacker and a defender not targeting the player: 50 rises to 64
// whether the defender targets nobody or someone else, and stays 50 once it targets the player.
TEST_F(AttackToHitTest, SurpriseOnlyForThePlayerOnAnUnawareDefender) {
    att = Player;
    att->Tile = kAttackerTile;
    att->Action = ACTION_MELEE;
    TAttack a = Run(50);
    EXPECT_EQ(a.ToHit, 64);  // 1.3f lies below 1.3
    EXPECT_EQ(a.ToHitMods, " [+30%]Suprise Attack");

    def->Target_Entity = std::make_shared<TEntity>();  // someone else
    EXPECT_EQ(Run(50).ToHit, 64);

    def->Target_Entity = Player;  // aware of the player
    a = Run(50);
    EXPECT_EQ(a.ToHit, 50);
    EXPECT_EQ(a.ToHitMods, "");

    // A creature attacking a creature that targets someone else gets no surprise.
    SetUp();
    def->Target_Entity = std::make_shared<TEntity>();
    EXPECT_EQ(Run(50).ToHit, 50);
}

// Rain outdoors costs 20% before the range step, and only for bow or thrown shots from beyond the
// attacker's melee reach on exposed ground: 100 becomes 80, then 60 at long range.
TEST_F(AttackToHitTest, WeatherHampersOnlyShotsFromBeyondMeleeOnExposedGround) {
    RainOutdoors();
    att->Action = ACTION_BOW;
    att->Range = 700;
    att->Target_Range = 500;
    TAttack a = Run(100);
    EXPECT_EQ(a.ToHit, 60);  // 100 x 0.8 = 80, then x 0.75
    EXPECT_EQ(a.ToHitMods, " [-20%]Inclement weather [-25%]Long range attack");

    att->Action = ACTION_RANGED;
    a = Run(100);
    EXPECT_EQ(a.ToHit, 80);
    EXPECT_EQ(a.ToHitMods, " [-20%]Inclement weather");

    att->Target_Range = 70;  // not beyond melee reach
    EXPECT_EQ(Run(100).ToHit, 100);

    att->Target_Range = 200;
    att->Action = ACTION_MELEE;
    EXPECT_EQ(Run(100).ToHit, 100);

    att->Action = ACTION_BOW;
    Map_Tile[kAttackerTile].Base = 40;  // a sheltered floor
    EXPECT_EQ(Run(100).ToHit, 100);

    Map_Tile[kAttackerTile].Base = 1;
    Weather.EventType = WEATHER_SNOW;  // light snow does not hamper
    EXPECT_EQ(Run(100).ToHit, 100);
}

// The light on the defender's cell picks the band: 60 and up is clear, 36 to 59 costs 20%, 21 to
// 35 costs 50%, and 20 or less 90%; each band is checked at both edges.
TEST_F(AttackToHitTest, DarknessBandsAndSight) {
    struct Band {
        int32_t lum;
        int32_t want;
        const char* mods;
    };
    const Band bands[] = {
        {60, 50, ""},
        {59, 40, " [-20%]Target partially hidden by darkness"},
        {36, 40, " [-20%]Target partially hidden by darkness"},
        {35, 25, " [-50%]Target greatly hidden by darkness"},
        {21, 25, " [-50%]Target greatly hidden by darkness"},
        {20, 5, " [-90%]Target concealed by darkness"},
        {0, 5, " [-90%]Target concealed by darkness"},
    };
    for (const auto& b : bands) {
        Map_Tile[kDefenderTile].LUM = b.lum;
        const TAttack a = Run(50);
        EXPECT_EQ(a.ToHit, b.want) << "light " << b.lum;
        EXPECT_EQ(a.ToHitMods, b.mods) << "light " << b.lum;
    }

    Map_Tile[kDefenderTile].LUM = 10;
    att->Effect[EFFECT_CATEYES] = 5;  // counts as 40: dim light
    EXPECT_EQ(Run(50).ToHitMods, " [-20%]Target partially hidden by darkness");

    // Predator sight on top of cat eyes, and later SightAbility alone, each remove the darkness
    // penalty at light 10.
    att->Effect[EFFECT_PREDATOR] = 5;
    EXPECT_EQ(Run(50).ToHit, 50);
    att->Effect[EFFECT_PREDATOR] = 0;
    att->Effect[EFFECT_CATEYES] = 0;
    att->SightAbility = 1;
    EXPECT_EQ(Run(50).ToHit, 50);
}

// Power and finesse strikes only add a label: the chance stays 50 in every mode, Parry adds
// nothing, and a creature attacker gets no label whatever the mode. The defender targets the
// player so that surprise adds no label of its own.
TEST_F(AttackToHitTest, CombatModeOnlyLabelsThePlayersAttack) {
    att = Player;
    att->Tile = kAttackerTile;
    def->Target_Entity = Player;
    Sys.CombatMode = 1;
    TAttack a = Run(50);
    EXPECT_EQ(a.ToHit, 50);
    EXPECT_EQ(a.ToHitMods, " [-30%]Power strike");
    Sys.CombatMode = 2;
    EXPECT_EQ(Run(50).ToHitMods, " [+30%] Finesse strike");
    Sys.CombatMode = 3;
    EXPECT_EQ(Run(50).ToHitMods, "");

    att = std::make_shared<TEntity>();  // a creature: no label whatever the player's mode
    att->ID = 7;
    Sys.CombatMode = 1;
    EXPECT_EQ(Run(50).ToHitMods, "");
}

// Values at or below 1 become 1, values at or above 99 become 99, and 50 passes through.
TEST_F(AttackToHitTest, ClampHoldsTheChanceWithin1To99) {
    const int32_t cases[][2] = {{-40, 1}, {0, 1}, {1, 1}, {50, 50}, {99, 99}, {100, 99}, {150, 99}};
    for (const auto& c : cases) {
        TAttack a;
        a.ToHit = c[0];
        Attack_Clamp_ToHit(a);
        EXPECT_EQ(a.ToHit, c[1]) << c[0];
    }
}

}  // namespace
