// Starting and ending timed effects: saves, stacking, messages, side changes and undoing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"

namespace {

// A value the stats pass never leaves in the net Strength (it copies the base attribute).
constexpr int32_t UNTOUCHED = -777;

// Each test starts from reset shared game state with one player entity, Aldric. The player's net
// Strength holds the UNTOUCHED marker, so reading that one value shows whether Apply_Effect or
// Remove_Effect ran the stats pass.
class TimedEffectsTest : public ::testing::Test {
protected:
    // Reset_Game_State runs before the player is built, and TearDown runs it again, so no test
    // sees another test's log, entities or settings. Base Strength 40 is the value the stats pass
    // copies, which gives the 40 + 4 * 2 result in the restart test.
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        p = Player.get();
        p->Name = "Aldric";
        p->ATTRIBUTE[ATT_STRENGTH] = 40;
        p->MAX_HP = 100;
        p->Tile = 5050;
        p->NET_ATT[ATT_STRENGTH] = UNTOUCHED;
    }
    void TearDown() override { Reset_Game_State(); }
    // The colour code of the newest line, from its red and green.
    static int32_t NewestColour() {
        const auto line = Message_List.First();
        if (!line) return 0;
        const std::pair<int32_t, int32_t> rg{line->mR, line->mG};
        if (rg == std::pair{250, 180}) return 1;
        if (rg == std::pair{250, 100}) return 2;
        if (rg == std::pair{160, 160}) return 3;
        if (rg == std::pair{150, 250}) return 4;
        if (rg == std::pair{222, 222}) return 5;
        return -1;
    }
    // Only meaningful for the player: a creature's NET_ATT is never re-armed by the fixture, and
    // creatures get no stats pass.
    bool StatsPassRan() const { return p->NET_ATT[ATT_STRENGTH] != UNTOUCHED; }

    // Builds a free-standing creature with ID 60 and 30 max HP. It joins Entity_List only when a
    // test adds it there itself.
    static std::shared_ptr<TEntity> Creature(const std::string& name) {
        auto c = std::make_shared<TEntity>();
        c->ID = 60;
        c->Name = name;
        c->MAX_HP = 30;
        return c;
    }

    // Non-owning pointer to the entity made in SetUp; it is rebuilt for every test.
    TEntity* p = nullptr;
};

// Effects that store a duration (or a fixed one), maybe a level, say one line and change
// nothing else that the slot's readers do not read themselves.
TEST_F(TimedEffectsTest, EachEffectStartsWithItsSlotsAndMessage) {
    // Filling every level slot with 77 lets a case tell an effect that writes its level apart from
    // one that leaves it alone.
    constexpr int32_t KEEP = 77;  // Effect_Level left as it was
    // turns is the Effect value expected after the start, which is not always the duration passed
    // in. Ids 13 and 21 store 100, 25 stores 10 and 26 stores 120 whatever the duration, so id 26
    // with -4 still stores 120. colour is the NewestColour code.
    struct Case {
        int32_t id, level, duration, turns, stored_level;
        std::string text;
        int32_t colour;
    };
    const std::vector<Case> cases = {
        {1, 2, 30, 30, KEEP, "You blend in with your surroundings, making it harder for your enemies to target you.",
         3},
        {2, 3, 40, 40, KEEP, "An aura of enlightenment surrounds you, You are temporarily immune from curses!", 3},
        {9, 3, 25, 25, 3, "A bubble of dense air surrounds you, protecting you from 60% of all physical projectiles.",
         3},
        {10, 2, 12, 12, KEEP, "Weapons held in your hand now produce an additional 2 points of damage.", 5},
        {13, 3, 10, 100, 3, "You have been blessed by divinity and temporarily possess heightened combat skills.", 3},
        {15, 2, 18, 18, 2, "You feel a surge of strength and power.", 3},
        {16, 1, 9, 9, KEEP, "You are now invisible!", 3},
        {18, 4, 22, 22, 4, "You feel much more nimble and swift.", 3},
        {21, 2, 7, 100, 2, "You feel as if you have a heightened sense of accuracy.", 3},
        {22, 3, 15, 15, 3, "Weapons held in your hand now produce an additional 6 points of fire damage.", 5},
        {23, 2, 16, 16, 2, "You have increased your tolerance to elements such as fire, cold and electricity.", 3},
        {24, 1, 33, 33, KEEP, "You can now see the electromagnetic aura that all living creatures produce.", 3},
        {25, 5, 99, 10, KEEP, "For the next 10 rounds, all spells can be cast using half the mana as normal.", 3},
        {26, 6, 10, 120, KEEP,
         "You have an overall increased level of protection again poisons, disease, elements and magick.", 3},
        {26, 6, -4, 120, KEEP,
         "You have an overall increased level of protection again poisons, disease, elements and magick.", 3},
        {28, 0, 4, 4, KEEP, "You have been temporarily blinded by a toxic spray!", 3},
        // Any duration is stored as given: 0 leaves the effect off, a negative one holds it.
        {24, 1, 0, 0, KEEP, "You can now see the electromagnetic aura that all living creatures produce.", 3},
        {1, 1, -1, -1, KEEP, "You blend in with your surroundings, making it harder for your enemies to target you.",
         3},
    };
    // Each case clears the log and every slot and re-arms the marker, so it checks only what that
    // single call wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id) + " duration " + std::to_string(c.duration));
        Reset_Message_Log_Globals();
        p->Effect.fill(0);
        p->Effect_Level.fill(KEEP);
        p->NET_ATT[ATT_STRENGTH] = UNTOUCHED;
        // Every listed start returns 0.
        EXPECT_EQ(Apply_Effect(*p, c.id, c.level, c.duration), 0);
        EXPECT_EQ(p->Effect[size_t(c.id)], c.turns);
        EXPECT_EQ(p->Effect_Level[size_t(c.id)], c.stored_level);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{c.text});
        EXPECT_EQ(NewestColour(), c.colour);
        EXPECT_TRUE(StatsPassRan());
        // Slot 0 is skipped here. Light staying 0 and RoundsPerTurn staying 1 show that none of
        // these ids touches the light bits or haste.
        for (int32_t other = 1; other < ENTITY_EFFECT_SLOTS; ++other)
            if (other != c.id) {
                EXPECT_EQ(p->Effect[size_t(other)], 0) << "slot " << other;
            }
        EXPECT_EQ(p->Light, 0);
        EXPECT_EQ(p->RoundsPerTurn, 1);
    }
}

TEST_F(TimedEffectsTest, RestartReplacesDurationAndLevelEitherWay) {
    // The second start is shorter and lower, yet it still replaces both fields, so no maximum of
    // old and new values is kept.
    Apply_Effect(*p, EFFECT_OGRE, 3, 30);
    Apply_Effect(*p, EFFECT_OGRE, 1, 5);
    EXPECT_EQ(p->Effect[EFFECT_OGRE], 5);
    EXPECT_EQ(p->Effect_Level[EFFECT_OGRE], 1);
    Apply_Effect(*p, EFFECT_OGRE, 2, 40);
    EXPECT_EQ(p->Effect[EFFECT_OGRE], 40);
    EXPECT_EQ(p->Effect_Level[EFFECT_OGRE], 2);
    // The message plays again at every start; the stats pass sees the running strength.
    EXPECT_EQ(Log_Lines().size(), 3u);
    // The pass reads the last stored level, 2: 40 + 4 * 2 = 48.
    EXPECT_EQ(p->NET_ATT[ATT_STRENGTH], 40 + 4 * 2);
}

TEST_F(TimedEffectsTest, BlessSpeaksToTheNefariousOfTheUnderworld) {
    // Axiom 4 only swaps the message text; the duration is still replaced by the fixed 100.
    p->Axiom = 4;
    Apply_Effect(*p, EFFECT_BLESS, 2, 10);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{
                               "The gods of the underworld have temporarily granted you heightened combat skills."});
    EXPECT_EQ(p->Effect[EFFECT_BLESS], 100);
}

TEST_F(TimedEffectsTest, ParalysisAndStunEndParryAndTheWalkLock) {
    struct Case {
        int32_t id;
        std::string text;
    };
    for (const Case& c :
         {Case{EFFECT_PARALYZED, "You are paralyzed and cannot perform any actions. Press [SPACE] to pass this round."},
          Case{EFFECT_STUNNED, "You are stunned and cannot perform any actions. Press [SPACE] to pass this round."}}) {
        SCOPED_TRACE(c.id);
        // CombatMode 3 drops to 0, while 1 and 0 stay as they were. ConstWalk is cleared in all
        // three modes.
        for (auto [mode, after] : {std::pair{3, 0}, {1, 1}, {0, 0}}) {
            Reset_Message_Log_Globals();
            Sys.CombatMode = mode;
            Sys.ConstWalk = 1;
            p->NET_ATT[ATT_STRENGTH] = UNTOUCHED;
            // Even with a negative level these two recompute the derived values themselves.
            Apply_Effect(*p, c.id, -1, 4);
            EXPECT_EQ(p->Effect[size_t(c.id)], 4);
            EXPECT_EQ(Sys.CombatMode, after);
            EXPECT_EQ(Sys.ConstWalk, 0);
            EXPECT_TRUE(StatsPassRan());
            EXPECT_EQ(Log_Lines(), std::vector<std::string>{c.text});
            EXPECT_EQ(NewestColour(), 5);
        }
    }
}

TEST_F(TimedEffectsTest, OffBalanceLastsOneRoundAndNamesTheCreature) {
    auto goblin = Creature("Goblin");
    goblin->NET_ATT[ATT_STRENGTH] = UNTOUCHED;
    // The slot is zeroed before each call, so a result of 1 shows the value is set, not added.
    // Durations 0, 9 and -3 all become 1.
    for (int32_t duration : {0, 1, 9, -3}) {
        goblin->Effect[EFFECT_TRIPPED] = 0;
        Apply_Effect(*goblin, EFFECT_TRIPPED, 0, duration);
        EXPECT_EQ(goblin->Effect[EFFECT_TRIPPED], 1) << duration;
    }
    // The line uses the creature's own Name.
    EXPECT_EQ(Log_Lines().back(), "Goblin is off-balance for one round.");
    EXPECT_EQ(NewestColour(), 3);
    // A creature's derived values are its own table's: no stats pass.
    EXPECT_EQ(goblin->NET_ATT[ATT_STRENGTH], UNTOUCHED);
    EXPECT_FALSE(StatsPassRan());
}

TEST_F(TimedEffectsTest, ANegativeLevelSkipsTheStatsPassAndIsStillStored) {
    // A negative level is still stored with its duration but skips the stats pass. The very next
    // call with level 0 runs the pass again.
    Apply_Effect(*p, EFFECT_NIMBLE, -1, 8);
    EXPECT_FALSE(StatsPassRan());
    EXPECT_EQ(p->Effect[EFFECT_NIMBLE], 8);
    EXPECT_EQ(p->Effect_Level[EFFECT_NIMBLE], -1);
    Apply_Effect(*p, EFFECT_NIMBLE, 0, 8);
    EXPECT_TRUE(StatsPassRan());
}

TEST_F(TimedEffectsTest, IdsWithoutStepsChangeNothingButTheStatsPass) {
    // These ids cover in-range slots with no start step (3, 6, 29, 30), slot 0 and out-of-range
    // values. None of them writes a slot or logs a line, but each still triggers the stats pass.
    for (int32_t id : {3, 6, 29, 30, 0, 31, -5, 1000}) {
        SCOPED_TRACE(id);
        p->NET_ATT[ATT_STRENGTH] = UNTOUCHED;
        Apply_Effect(*p, id, 2, 9);
        EXPECT_TRUE(StatsPassRan());
        // Effect_Level starts at 0 in this test because the fixture never fills it, so any stray
        // level write shows up here.
        for (int32_t slot = 0; slot < ENTITY_EFFECT_SLOTS; ++slot) {
            EXPECT_EQ(p->Effect[size_t(slot)], 0);
            EXPECT_EQ(p->Effect_Level[size_t(slot)], 0);
        }
    }
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(TimedEffectsTest, HasteDoublesTheRoundsUntilItIsRemoved) {
    // Haste sets RoundsPerTurn to 2 while its slot holds the plain duration.
    Apply_Effect(*p, EFFECT_HASTE, 1, 6);
    EXPECT_EQ(p->Effect[EFFECT_HASTE], 6);
    EXPECT_EQ(p->RoundsPerTurn, 2);
    EXPECT_EQ(Log_Lines(),
              std::vector<std::string>{"You feel as if you are moving twice as fast as the world around you."});

    Reset_Message_Log_Globals();
    p->NET_ATT[ATT_STRENGTH] = UNTOUCHED;
    // Ending haste restores RoundsPerTurn 1, clears its own slot, runs the stats pass and logs
    // nothing.
    Remove_Effect(*p, EFFECT_HASTE);
    EXPECT_EQ(p->RoundsPerTurn, 1);
    EXPECT_EQ(p->Effect[EFFECT_HASTE], 0);  // the one slot the ending zeroes itself
    EXPECT_TRUE(StatsPassRan());
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(TimedEffectsTest, LightEffectsSetAndClearTheirBits) {
    struct Case {
        int32_t id, bit;
        std::string text;
    };
    // Bits 3, 2 and 6 are the ones each effect ORs into Light.
    const std::vector<Case> cases = {
        {EFFECT_CATEYES, 3, "Your eyesight has become hyper-sensitive to the dark."},
        {EFFECT_GRAVEFLAME, 2, "A magickal red flame hovers above your head, illuminating your surroundings."},
        {27, 6, "A magickal blue orb hovers above your head, illuminating your surroundings."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Reset_Message_Log_Globals();
        // Light value 2 is bit 1. It must survive both the start and the end, so starting ORs one
        // bit in and ending clears only that bit.
        p->Light = 2;  // a lit torch stays lit throughout
        Apply_Effect(*p, c.id, 1, 20);
        EXPECT_EQ(p->Effect[size_t(c.id)], 20);
        EXPECT_EQ(p->Light, 2 | (1 << c.bit));
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{c.text});

        Reset_Message_Log_Globals();
        // The slot is zeroed first, as the countdown would leave it, before Remove_Effect clears
        // the bit.
        p->Effect[size_t(c.id)] = 0;
        Remove_Effect(*p, c.id);
        EXPECT_EQ(p->Light, 2);
        EXPECT_TRUE(Log_Lines().empty());
    }
}

TEST_F(TimedEffectsTest, TheAmuletFlameIsHeldWithoutAStatsPass) {
    // Level -1 with duration -1 stores a negative duration, which holds the effect. The light bit
    // is set, but the negative level skips the stats pass.
    Apply_Effect(*p, EFFECT_GRAVEFLAME, -1, -1);
    EXPECT_EQ(p->Effect[EFFECT_GRAVEFLAME], -1);
    EXPECT_EQ(CheckBit(p->Light, 2), 1);
    EXPECT_FALSE(StatsPassRan());

    p->Effect[EFFECT_GRAVEFLAME] = 0;
    Apply_Effect(*p, EFFECT_GRAVEFLAME, 0, 12);
    EXPECT_EQ(p->Effect[EFFECT_GRAVEFLAME], 12);
    EXPECT_TRUE(StatsPassRan());
}

TEST_F(TimedEffectsTest, LeatherskinAndStoneskinNeutralizeEachOther) {
    // Leatherskin stores level 5 whatever level is passed; Stoneskin below stores 15.
    Apply_Effect(*p, EFFECT_LEATHERSKIN, 4, 30);
    EXPECT_EQ(p->Effect[EFFECT_LEATHERSKIN], 30);
    EXPECT_EQ(p->Effect_Level[EFFECT_LEATHERSKIN], 5);  // whatever the level
    EXPECT_EQ(Log_Lines(),
              std::vector<std::string>{
                  "Your flesh becomes tough and thickened like leather (+5 Armor Rating, +5 Damage Reduction)."});

    Reset_Message_Log_Globals();
    // Starting Stoneskin zeroes both Leatherskin fields and logs the neutralized line before its
    // own message. Starting Leatherskin does the same in reverse.
    Apply_Effect(*p, EFFECT_STONESKIN, 2, 25);
    EXPECT_EQ(p->Effect[EFFECT_LEATHERSKIN], 0);
    EXPECT_EQ(p->Effect_Level[EFFECT_LEATHERSKIN], 0);
    EXPECT_EQ(p->Effect[EFFECT_STONESKIN], 25);
    EXPECT_EQ(p->Effect_Level[EFFECT_STONESKIN], 15);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"Your Leatherskin effect has been neutralized.",
                                                     "Your flesh becomes hard like stone, yet you still feel light and "
                                                     "nimble (+10 Armor Rating, +15 Damage Reduction)"}));
    // Green 100 is the pair NewestColour reports as code 2.
    EXPECT_EQ(Message_List.Last()->mG, 100);  // colour 2

    Reset_Message_Log_Globals();
    Apply_Effect(*p, EFFECT_LEATHERSKIN, 1, 10);
    EXPECT_EQ(p->Effect[EFFECT_STONESKIN], 0);
    EXPECT_EQ(p->Effect_Level[EFFECT_STONESKIN], 0);
    EXPECT_EQ(Log_Lines().front(), "Your Stoneskin effect has been neutralized.");

    // Nothing to neutralize: no such line.
    Reset_Message_Log_Globals();
    // Stoneskin is already off, so only the Leatherskin line appears.
    Apply_Effect(*p, EFFECT_LEATHERSKIN, 1, 10);
    EXPECT_EQ(Log_Lines().size(), 1u);
}

TEST_F(TimedEffectsTest, InvisibilityMakesEveryCreatureLoseThePlayer) {
    auto other = Creature("Wolf");
    // Three bandits target the player. The guard targets the wolf, which is never added to the
    // list.
    for (int i = 0; i < 3; ++i) {
        auto c = Creature("Bandit");
        c->Target_Entity = Player;
        Entity_List.AddLast(c);
    }
    auto loyal = Creature("Guard");
    loyal->Target_Entity = other;
    Entity_List.AddLast(loyal);

    Apply_Effect(*p, EFFECT_INVISIBLE, 2, 15);
    int32_t targeting_player = 0;
    for (const auto& c : Entity_List)
        if (c->Target_Entity == Player) ++targeting_player;
    EXPECT_EQ(targeting_player, 0);
    EXPECT_EQ(loyal->Target_Entity, other);
    // Clears the list so its creatures, which may still hold Player, do not outlive the test.
    Entity_List.Clear();
}

TEST_F(TimedEffectsTest, RevealMapStartedByAScriptHasNoSpellAndStillWorks) {
    // A script starts it with nothing being cast: the wave shows at level 1 instead of reading
    // a spell that is not there.
    ASSERT_EQ(p->Casting_Spell, nullptr);
    // Preset values that the reveal start must leave untouched.
    p->Effect[EFFECT_REVEAL_MAP] = 3;
    p->Effect_Level[EFFECT_REVEAL_MAP] = 4;
    // With no Casting_Spell, the start still logs its line and returns without reading a spell.
    Apply_Effect(*p, EFFECT_REVEAL_MAP, 1, 0);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"A sonic wave maps your surroundings."});
    EXPECT_EQ(p->Effect[EFFECT_REVEAL_MAP], 3);  // keeps no running time
    EXPECT_EQ(p->Effect_Level[EFFECT_REVEAL_MAP], 4);

    p->Casting_Spell = std::make_shared<TSpell>();
    p->Casting_Spell->Name = "Reveal Map";
    p->Casting_Spell->Level = 5;
    // With a spell set, it logs a second line, and the slot still keeps the old 3.
    Apply_Effect(*p, EFFECT_REVEAL_MAP, 5, 0);
    EXPECT_EQ(Log_Lines().size(), 2u);
    EXPECT_EQ(p->Effect[EFFECT_REVEAL_MAP], 3);
}

TEST_F(TimedEffectsTest, PoisonSaveTakesTheResistanceInclusive) {
    // Seeding, drawing r, then seeding again makes the save's roll repeat r. So resistance r must
    // resist and r - 1 must fail, meaning the save succeeds when roll <= resistance. For example,
    // if r = 37, resistance 37 leaves the slot at 0, and resistance 36 stores 20 turns.
    for (int32_t seed : {1, 7, 1234}) {
        SeedRnd(seed);
        const int32_t r = Rand(1, 100);
        for (auto [resist, resisted] : {std::pair{r, true}, {r - 1, false}}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " resist " + std::to_string(resist));
            Reset_Message_Log_Globals();
            p->Effect[EFFECT_POISONED] = 0;
            p->NET_TOX_RESIST = resist;
            SeedRnd(seed);
            Apply_Effect(*p, EFFECT_POISONED, 0, 20);
            EXPECT_EQ(p->Effect[EFFECT_POISONED], resisted ? 0 : 20);
            EXPECT_EQ(Log_Lines().front(),
                      resisted ? "[Save vs Toxins: SUCCESS!] Aldric has resisted the effects of the toxin!"
                               : "[Save vs Toxins: FAILED!] Aldric has been poisoned!");
        }
    }
}

TEST_F(TimedEffectsTest, PoisonNeverTakesAtFullResistanceAndAlwaysAtNone) {
    auto rat = Creature("Giant Rat");
    rat->NET_TOX_RESIST = 100;
    SeedRnd(42);
    // At resistance 100, no roll from 1 to 100 fails, so 200 tries never poison.
    for (int i = 0; i < 200; ++i) Apply_Effect(*rat, EFFECT_POISONED, 0, 10);
    EXPECT_EQ(rat->Effect[EFFECT_POISONED], 0);
    EXPECT_EQ(NewestColour(), 4);

    rat->NET_TOX_RESIST = 0;
    // A very large MAX_HP keeps the 200 stacked doses clear of the mortal-poison line checked in
    // the next test.
    rat->MAX_HP = 1000000;
    for (int i = 0; i < 200; ++i) Apply_Effect(*rat, EFFECT_POISONED, 0, 1);
    // With resistance 0 every dose takes: turns add up to 200, and the dose count climbs to 200.
    EXPECT_EQ(rat->Effect[EFFECT_POISONED], 200);
    EXPECT_EQ(rat->Effect_Level[EFFECT_POISONED], 200);
}

TEST_F(TimedEffectsTest, PoisonDosesStackTheirTurnsAndMayBeMortal) {
    for (auto [max_hp, mortal] : {std::pair{99, true}, {100, false}}) {
        SCOPED_TRACE(max_hp);
        Reset_Message_Log_Globals();
        auto spider = Creature("Cave Spider");
        spider->MAX_HP = max_hp;
        spider->NET_TOX_RESIST = 0;
        // The level argument is not a dose count.
        Apply_Effect(*spider, EFFECT_POISONED, 5, 20);
        EXPECT_EQ(spider->Effect[EFFECT_POISONED], 20);
        EXPECT_EQ(spider->Effect_Level[EFFECT_POISONED], 1);
        EXPECT_EQ(NewestColour(), 2);
        // A second dose adds turns (20 + 30 = 50), raises the count to 2 and switches to the
        // "further poisoned" text.
        Apply_Effect(*spider, EFFECT_POISONED, 0, 30);
        EXPECT_EQ(spider->Effect[EFFECT_POISONED], 50);
        EXPECT_EQ(spider->Effect_Level[EFFECT_POISONED], 2);

        std::vector<std::string> expected = {
            "[Save vs Toxins: FAILED!] Cave Spider has been poisoned!",
            "[Save vs Toxins: FAILED!] Cave Spider has been further poisoned! [Poison x2]",
        };
        // With 50 turns at 2 doses, 99 max HP draws the mortal line and 100 does not.
        if (mortal) expected.push_back("Cave Spider is mortally poisoned...");
        EXPECT_EQ(Log_Lines(), expected);
        EXPECT_EQ(NewestColour(), 2);
    }
}

TEST_F(TimedEffectsTest, PoisonThatRanOutStartsAgainAtOneDose) {
    auto snake = Creature("Adder");
    Apply_Effect(*snake, EFFECT_POISONED, 1, 4);
    Apply_Effect(*snake, EFFECT_POISONED, 1, 4);
    ASSERT_EQ(snake->Effect_Level[EFFECT_POISONED], 2);
    // Poison that has run out keeps its old dose count, 2, in the slot.
    snake->Effect[EFFECT_POISONED] = 0;  // counted down to the end
    Reset_Message_Log_Globals();
    // Because the duration is 0, this dose restarts the count at 1 and uses the first-dose
    // message.
    Apply_Effect(*snake, EFFECT_POISONED, 1, 6);
    EXPECT_EQ(snake->Effect[EFFECT_POISONED], 6);
    EXPECT_EQ(snake->Effect_Level[EFFECT_POISONED], 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"[Save vs Toxins: FAILED!] Adder has been poisoned!"});
}

TEST_F(TimedEffectsTest, HugePoisonDosesStopAtTheLargestCount) {
    auto snake = Creature("Adder");
    // Adding 2147483000 twice would overflow int32, so the stacked turns stop at 2147483647.
    Apply_Effect(*snake, EFFECT_POISONED, 1, 2147483000);
    Apply_Effect(*snake, EFFECT_POISONED, 1, 2147483000);
    EXPECT_EQ(snake->Effect[EFFECT_POISONED], 2147483647);
    EXPECT_EQ(snake->Effect_Level[EFFECT_POISONED], 2);
}

TEST_F(TimedEffectsTest, EndingPoisonSpeaksAndChangesNothing) {
    p->Effect[EFFECT_POISONED] = 3;
    p->Effect_Level[EFFECT_POISONED] = 2;
    // Ending poison only logs the cure line: both fields stay as they were, and there is no stats
    // pass.
    Remove_Effect(*p, EFFECT_POISONED);
    EXPECT_EQ(p->Effect[EFFECT_POISONED], 3);
    EXPECT_EQ(p->Effect_Level[EFFECT_POISONED], 2);
    EXPECT_EQ(Log_Lines(),
              std::vector<std::string>{"Your body has successfully neutralized the poisons in your bloodstream."});
    EXPECT_EQ(NewestColour(), 4);
    EXPECT_FALSE(StatsPassRan());
}

TEST_F(TimedEffectsTest, EndingAnyOtherEffectOnlyRecomputes) {
    // Covers timed, fixed-duration and unused ids. Each end runs the stats pass, keeps the stored
    // level and logs nothing.
    for (int32_t id : {1, 2, 4, 7, 13, 15, 17, 20, 26, 28, 30}) {
        SCOPED_TRACE(id);
        p->NET_ATT[ATT_STRENGTH] = UNTOUCHED;
        p->Effect[size_t(id)] = 0;
        p->Effect_Level[size_t(id)] = 3;
        Remove_Effect(*p, id);
        EXPECT_TRUE(StatsPassRan());
        EXPECT_EQ(p->Effect_Level[size_t(id)], 3);
    }
    EXPECT_TRUE(Log_Lines().empty());
}

}  // namespace
