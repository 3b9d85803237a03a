// The announcement of an attack: the verbs of each damage type and the draw behind them, the
// to-hit line with its article and colour, far fights and the attacks that are never announced.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "model/entity.h"
#include "support/game_state.h"

namespace {

class AttackAnnounceTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> creature;

    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Player->Name = "Aldric";
        creature = std::make_shared<TEntity>();
        creature->ID = 7;
        creature->Name = "Goblin";
    }
    void TearDown() override { Reset_Game_State(); }

    static TAttack Make(const std::shared_ptr<TEntity>& att, const std::shared_ptr<TEntity>& def, int32_t damage_type,
                        int32_t tohit) {
        TAttack a;
        a.Attacker = att;
        a.Defender = def;
        a.DamageType = damage_type;
        a.ByPlayer = att == Player ? 1 : 0;
        a.MsgColor = a.ByPlayer ? 5 : 1;
        a.ToHit = tohit;
        return a;
    }
};

// Each damage type is checked for both the verbs it can produce and the number of random draws
// that choosing one costs. Types 0, 9, 10, 13 to 16, 20, -3 and 99 must all fall back to the
// single verb " attacks ". Type 8 keeps " assults " spelled as it stands.
TEST_F(AttackAnnounceTest, VerbsByDamageTypeAndTheirDraw) {
    struct Verbs {
        int32_t type;
        std::set<std::string> verbs;
    };
    const Verbs table[] = {
        {1, {" fires upon ", " shoots "}},
        {2, {" smashes ", " pummels "}},
        {3, {" cleaves ", " hacks "}},
        {4, {" assails ", " attacks "}},
        {5, {" slashes ", " chops "}},
        {6, {" blasts ", " scorches "}},
        {7, {" zaps ", " electrocutes "}},
        {8, {" attacks ", " assults "}},
        {11, {" gnashes ", " bites "}},
        {12, {" gores ", " thrusts at "}},
        {0, {" attacks "}},
        {9, {" attacks "}},
        {10, {" attacks "}},
        {13, {" attacks "}},
        {14, {" attacks "}},
        {15, {" attacks "}},
        {16, {" attacks "}},
        {20, {" attacks "}},
        {-3, {" attacks "}},
        {99, {" attacks "}},
    };
    // Forty attacks from one fixed seed are enough to show both verbs of a two-verb type. The set
    // comparison at the end fails if a verb never appears or an unlisted one does.
    for (const auto& t : table) {
        std::set<std::string> seen;
        SeedRnd(4242);
        for (int32_t i = 0; i < 40; ++i) {
            const int32_t before = RndSeed();
            TAttack a = Make(creature, Player, t.type, 50);
            Attack_Choose_Verb(a);
            seen.insert(a.Verb);
            // One Rand for a type with two verbs, none for the others.
            const int32_t after = RndSeed();
            // The generator is rewound to its state before the choice and the expected cost is
            // replayed by hand. It must then match the state that Attack_Choose_Verb left, so an
            // extra or missing draw fails for that exact attack.
            SeedRnd(before);
            if (t.verbs.size() == 2) Rand(1, 2);
            EXPECT_EQ(RndSeed(), after) << "type " << t.type << " attack " << i;
        }
        EXPECT_EQ(seen, t.verbs) << "type " << t.type;
    }
}

// Rand(1, 2) is peeked at, then the seed is restored, so Attack_Choose_Verb sees the same value.
// For type 5 this pins the mapping: a draw of 1 must give " slashes " and a draw of 2 " chops ".
TEST_F(AttackAnnounceTest, FirstDrawTakesTheFirstVerb) {
    SeedRnd(777);
    std::set<int32_t> picks;
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t before = RndSeed();
        const int32_t pick = Rand(1, 2);
        picks.insert(pick);
        SeedRnd(before);
        TAttack a = Make(creature, Player, 5, 50);
        Attack_Choose_Verb(a);
        EXPECT_EQ(a.Verb, pick == 1 ? " slashes " : " chops ") << i;
    }
    // Both draw values must have come up in the twenty rounds; otherwise only half of the mapping
    // would be proven.
    EXPECT_EQ(picks.size(), 2u);
}

// The Goblin's ID 7 lies inside the band that takes "a". The player's name never gets an article.
TEST_F(AttackAnnounceTest, LineNamesAttackerVerbDefenderAndChanceInTheAttackColour) {
    TAttack a = Make(Player, creature, 5, 45);
    a.Verb = " slashes ";
    Attack_Announce(a);
    ASSERT_EQ(Message_List.Count(), 1);
    auto line = Message_List.First();
    EXPECT_EQ(line->TextLine, "Aldric slashes a Goblin, ToHit probability [45%]");
    EXPECT_EQ(line->mR, 222);  // colour 5, light grey
    EXPECT_EQ(line->mG, 222);
    EXPECT_EQ(line->mB, 222);

    // After the second announcement, Message_List.First() holds this new line, so the newest line
    // sits at the front of the list.
    a = Make(creature, Player, 11, 7);
    a.Verb = " bites ";
    Attack_Announce(a);
    line = Message_List.First();
    EXPECT_EQ(line->TextLine, "Goblin bites Aldric, ToHit probability [7%]");  // no article
    EXPECT_EQ(line->mR, 250);                                                  // colour 1, pale orange
    EXPECT_EQ(line->mG, 180);
    EXPECT_EQ(line->mB, 120);
}

// The cases sit at the edges of the ID band: 1 and 99 take "a", while 100 and 150 take none.
TEST_F(AttackAnnounceTest, ArticleOnlyForCreatureIds1To99) {
    const struct {
        int32_t id;
        const char* line;
    } cases[] = {
        {1, "Aldric attacks a Orc, ToHit probability [99%]"},
        {99, "Aldric attacks a Orc, ToHit probability [99%]"},
        {100, "Aldric attacks Orc, ToHit probability [99%]"},
        {150, "Aldric attacks Orc, ToHit probability [99%]"},
    };
    // Each case gets a fresh defender with only its ID changed, so only the ID can make the
    // article differ.
    for (const auto& c : cases) {
        auto def = std::make_shared<TEntity>();
        def->ID = c.id;
        def->Name = "Orc";
        TAttack a = Make(Player, def, 0, 99);
        a.Verb = " attacks ";
        Attack_Announce(a);
        EXPECT_EQ(Message_List.First()->TextLine, c.line) << c.id;
        EXPECT_EQ(a.Verb, " attacks ");  // the article belongs to the line only
    }
}

// None of these five attacks may write a line: a far fight, damage type 20, the player attacking
// with SkillFeat -1, the player being attacked while holding SkillFeat -3, and the player's own
// attack under god mode. The log is never cleared between cases, so every count stays at zero.
TEST_F(AttackAnnounceTest, FarFightsAndAutoHitsWriteNoLine) {
    auto other = std::make_shared<TEntity>();
    other->ID = 8;
    other->Name = "Wolf";

    TAttack far = Make(creature, other, 11, 50);
    far.Verb = " bites ";
    far.FarFight = 1;
    Attack_Announce(far);
    EXPECT_EQ(Message_List.Count(), 0) << "far fight";

    TAttack plasma = Make(Player, creature, 20, 50);
    Attack_Announce(plasma);
    EXPECT_EQ(Message_List.Count(), 0) << "plasma bolt";

    Player->SkillFeat = -1;
    TAttack feat = Make(Player, creature, 2, 50);
    Attack_Announce(feat);
    EXPECT_EQ(Message_List.Count(), 0) << "armed feat";
    // SkillFeat goes back to 0 after each feat case, so the next case cannot be silenced by the
    // previous one.
    Player->SkillFeat = 0;

    Player->SkillFeat = -3;
    TAttack riposte = Make(creature, Player, 2, 50);
    Attack_Announce(riposte);
    EXPECT_EQ(Message_List.Count(), 0) << "riposte stance";
    Player->SkillFeat = 0;

    // GodMode stays on for the last case, which shows that a creature's attack on the player is
    // still announced.
    Sys.GodMode = 1;
    TAttack god = Make(Player, creature, 2, 50);
    Attack_Announce(god);
    EXPECT_EQ(Message_List.Count(), 0) << "god mode";

    // God mode spares only the player's own attacks from the roll.
    TAttack on_player = Make(creature, Player, 2, 50);
    on_player.Verb = " smashes ";
    Attack_Announce(on_player);
    // The count is exactly 1 because no earlier case in this test wrote anything.
    EXPECT_EQ(Message_List.Count(), 1);
}

}  // namespace
