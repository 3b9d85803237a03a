/*
 * Checks what Attack_Afflictions does after a blow: a concussion, then an enkindled weapon's fire,
 * then the fire, freezing, magick, poison and electric bonuses on the player's worn gear, then the
 * attacker's special ability, in the order the last tests pin down. Each case seeds the generator
 * by search so that every Rand(1, top) draw falls where the case needs it. It then compares the
 * generator state after the call with the state the search left, so a draw too many, too few or
 * with another top fails the case. The log is compared line by line with its colours, and the
 * victim's hit points, poison, paralysis and FLAG bits are read back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"

namespace {

// One draw of Rand(1, top) that must come out between lo and hi (both included).
struct Draw {
    // A single value sets lo and hi alike, so that draw must come out exactly.
    Draw(int32_t top_, int32_t value) : top(top_), lo(value), hi(value) {}
    Draw(int32_t top_, int32_t lo_, int32_t hi_) : top(top_), lo(lo_), hi(hi_) {}
    int32_t top, lo, hi;
};

// The FLAG bits the afflictions set: the concussion, the curse and the five diseases.
constexpr int32_t AFFLICTION_BITS = (1 << EFLAG_CONCUSSION) | (1 << EFLAG_CURSED) | (0x1f << 7);

class AttackAfflictionsTest : public ::testing::Test {
protected:
    // Each test starts with a reset state, an inventory, the player Aldric at kMidTile + 2 with
    // 500 hit points, and the Spider at kMidTile with NET_DAMAGE 8.
    void SetUp() override {
        Reset_Game_State();
        Init_Skill_Names();
        Test_Inventory();
        Test_Player("Aldric", kMidTile + 2, 500);
        Player->Sex = 1;
        Player->Axiom = 5;
        Player->Current_Level = 1;
        spider = std::make_shared<TEntity>();
        spider->ID = 7;
        spider->Name = "Spider";
        spider->Tile = kMidTile;
        spider->Action = ACTION_IDLE;
        spider->Current_HP = 100;
        spider->MAX_HP = 100;
        spider->FleeCond = 1;  // never flees: no draws of its own after a wound
        spider->NET_DAMAGE = 8;
    }
    void TearDown() override { Reset_Game_State(); }

    // Seeds the generator so that the next draws come out as `draws` says, in that order, and
    // returns the generator state those draws leave behind: the hook must end on it exactly.
    static int32_t Seed_For(const std::vector<Draw>& draws) {
        // Seeds are tried from 1 upward and each is replayed against every draw; an exact
        // three-draw row such as {15, 1}, {10, 1}, {100, 41} matches about one seed in 15000 for a
        // uniform generator, well inside the range. An empty list fits seed 1 at once, so the call
        // must then draw nothing.
        for (int32_t s = 1; s < 2000000; ++s) {
            SeedRnd(s);
            bool fits = true;
            for (const Draw& d : draws) {
                const int32_t r = Rand(1, d.top);
                if (r < d.lo || r > d.hi) {
                    fits = false;
                    break;
                }
            }
            if (fits) {
                // The state after the replay is what the real call must leave; reseeding with the
                // same seed rewinds the generator so the code under test meets the very draws just
                // checked.
                const int32_t after = RndSeed();
                SeedRnd(s);
                return after;
            }
        }
        ADD_FAILURE() << "no seed found";
        return 0;
    }

    // ByPlayer comes from comparing the attacker with Player and MsgColor follows it; HitDamage 5
    // keeps ordinary blows clear of the 16 the concussion needs.
    static TAttack Blow(const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& defender) {
        TAttack a;
        a.Attacker = attacker;
        a.Defender = defender;
        a.ByPlayer = attacker == Player ? 1 : 0;
        a.MsgColor = a.ByPlayer != 0 ? 5 : 1;
        a.HitDamage = 5;
        return a;
    }

    // Each pair fills Bonus and BonusVal at its position in the list, so a {0, 0} pair leaves a
    // position holding bonus 0 and moves the next pair one place on.
    static void Wear(int32_t slot, const std::string& name, std::vector<std::pair<int32_t, int32_t>> bonuses) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        for (size_t i = 0; i < bonuses.size(); ++i) {
            item->Bonus[i] = bonuses[i].first;
            item->BonusVal[i] = bonuses[i].second;
        }
        PInv->Item[size_t(slot)] = item;
    }

    // The Spider is built once per test and reused by every case, each case setting its Ability.
    std::shared_ptr<TEntity> spider;
};

// ---- The creature's special attack -----------------------------------------------------------

TEST_F(AttackAfflictionsTest, EachAbilityDrawsItsChanceThenItsRowAndSavesAtTheBounds) {
    // Toxin saves are lost when Rand(1, 100) comes out above the resistance: 41 against 40 fails,
    // 40 resists. Poison abilities 1, 2 and 3 draw a chance of 1 in 15, 10 and 5, then a duration
    // of the draw plus 10, 30 or 60 (weak 1 to 11 and 10 to 20, ordinary 1 to 31 and 20 to 50,
    // strong 1 to 61 and 30 to 90), then the save.
    const std::string para_fail = "[Save vs Toxins: FAILED!] ";
    // The success prefixes end in two spaces where the failure prefixes end in one, and the
    // expected lines carry them as written.
    const std::string para_ok = "[Save vs Toxins: SUCCESS!]  ";
    // Heavy paralysis (5) saves with Rand(1, 75), so a resistance of 74 loses only on 75, and a
    // lost save lasts Rand(1, 5) + 4: 1 gives 5, 5 gives 9.
    const std::string heavy_fail = "[Save vs Heavy Toxins: FAILED!] ";
    const std::string heavy_ok = "[Save vs Heavy Toxins: SUCCESS!]  ";
    // Paralysis (4) draws 1 in 15, then its save before the duration, which is drawn only when the
    // save is lost: Rand(1, 2) + 2, so 1 gives 3 and 2 gives 4, replacing the 7 already running.
    const std::string injected = " has been injected with paralyzing toxins!";
    const std::string resisted = " was injected with paralyzing toxins, but resisted the effects!";
    // Only a paralysed player gets this second line, after the injected one.
    const LogLine paralysed{"You are paralyzed and cannot perform any actions!!", 5};
    // Each case lists its draws in the order the code makes them; failed saves are logged in
    // colour 2, resisted toxins and diseases in 4, and an avoided curse in 5.
    struct Case {
        const char* what;
        int32_t ability;
        bool on_player;  // else the spider's victim is a second creature
        int32_t resist;  // toxins, disease or (for the curse) Wisdom, as the row reads it
        std::vector<Draw> draws;
        std::vector<LogLine> log;
        int32_t poison = 0;     // Effect[EFFECT_POISONED] after
        int32_t paralysis = 7;  // Effect[EFFECT_PARALYZED] after; every victim starts with 7
        int32_t flag_bit = 0;   // FLAG bit expected set (disease or curse), 0 none
    };
    // Diseases 6 to 10 draw 1 in 15 and are caught when Rand(1, 100) reaches the resistance, so 30
    // against 30 catches and 29 avoids, each setting its own FLAG bit. The curse (11) draws 1 in
    // 10 and is laid when Rand(1, 50) exceeds Wisdom, 21 against 20. Abilities 0, 12, 14 and 15
    // draw nothing on this blow.
    const std::vector<Case> cases = {
        {"no ability", 0, true, 0, {}, {}},
        {"weak poison misses its chance", 1, false, 0, {{15, 2}}, {}},
        {"weak poison, save lost one above the resistance",
         1,
         false,
         40,
         {{15, 1}, {10, 1}, {100, 41}},
         {{"[Save vs Toxins: FAILED!] Beetle has been poisoned!", 2}},
         11},
        {"weak poison, longest",
         1,
         false,
         40,
         {{15, 1}, {10, 10}, {100, 100}},
         {{"[Save vs Toxins: FAILED!] Beetle has been poisoned!", 2}},
         20},
        {"weak poison resisted at the resistance",
         1,
         false,
         40,
         {{15, 1}, {10, 5}, {100, 40}},
         {{"[Save vs Toxins: SUCCESS!] Beetle has resisted the effects of the toxin!", 4}}},
        {"poison misses its chance", 2, true, 0, {{10, 10}}, {}},
        {"poison on the player",
         2,
         true,
         0,
         {{10, 1}, {20, 1}, {100, 1}},
         {{"[Save vs Toxins: FAILED!] Aldric has been poisoned!", 2}},
         31},
        {"poison, longest",
         2,
         false,
         0,
         {{10, 1}, {20, 20}, {100, 1}},
         {{"[Save vs Toxins: FAILED!] Beetle has been poisoned!", 2}},
         50},
        {"strong poison",
         3,
         false,
         99,
         {{5, 1}, {30, 1}, {100, 100}},
         {{"[Save vs Toxins: FAILED!] Beetle has been poisoned!", 2}},
         61},
        {"strong poison, longest",
         3,
         false,
         0,
         {{5, 1}, {30, 30}, {100, 50}},
         {{"[Save vs Toxins: FAILED!] Beetle has been poisoned!", 2}},
         90},
        {"strong poison resisted",
         3,
         false,
         99,
         {{5, 1}, {30, 15}, {100, 99}},
         {{"[Save vs Toxins: SUCCESS!] Beetle has resisted the effects of the toxin!", 4}}},
        {"strong poison misses its chance", 3, false, 0, {{5, 5}}, {}},
        {"paralysis misses its chance", 4, true, 0, {{15, 15}}, {}},
        // A longer paralysis already running is replaced by the new one.
        {"paralysis on the player, one above",
         4,
         true,
         50,
         {{15, 1}, {100, 51}, {2, 1}},
         {{para_fail + "Aldric" + injected, 2}, paralysed},
         0,
         3},
        {"paralysis, longest",
         4,
         true,
         50,
         {{15, 1}, {100, 100}, {2, 2}},
         {{para_fail + "Aldric" + injected, 2}, paralysed},
         0,
         4},
        {"paralysis resisted at the resistance",
         4,
         true,
         50,
         {{15, 1}, {100, 50}},
         {{para_ok + "Aldric" + resisted, 4}}},
        // Ordinary toxins still take hold above a resistance of 75.
        {"paralysis on a creature above 75",
         4,
         false,
         75,
         {{15, 1}, {100, 76}, {2, 2}},
         {{para_fail + "Beetle" + injected, 2}},
         0,
         4},
        {"heavy paralysis misses its chance", 5, true, 0, {{15, 2}}, {}},
        {"heavy paralysis, shortest",
         5,
         true,
         74,
         {{15, 1}, {75, 75}, {5, 1}},
         {{heavy_fail + "Aldric" + injected, 2}, paralysed},
         0,
         5},
        {"heavy paralysis, longest",
         5,
         false,
         0,
         {{15, 1}, {75, 1}, {5, 5}},
         {{heavy_fail + "Beetle" + injected, 2}},
         0,
         9},
        // The heavy roll stops at 75: a resistance of 75 always resists.
        {"heavy paralysis resisted at 75", 5, true, 75, {{15, 1}, {75, 75}}, {{heavy_ok + "Aldric" + resisted, 4}}},
        {"Tapeworms caught, roll at the resistance",
         6,
         true,
         30,
         {{15, 1}, {100, 30}},
         {{"[Save vs Disease: FAILED!] You have caught 'Tapeworms'!", 2}},
         0,
         7,
         EFLAG_TAPEWORMS},
        {"Tapeworms avoided, roll just below",
         6,
         true,
         30,
         {{15, 1}, {100, 29}},
         {{"[Save vs Disease: SUCCESS!] You have successfully avoided Tapeworms.", 4}}},
        {"Tapeworms misses its chance", 6, true, 0, {{15, 3}}, {}},
        {"Deadman's Thirst",
         7,
         true,
         0,
         {{15, 1}, {100, 1}},
         {{"[Save vs Disease: FAILED!] You have caught 'Deadman's Thirst'!", 2}},
         0,
         7,
         EFLAG_DEADMANS_THIRST},
        {"Bloodboil",
         8,
         true,
         0,
         {{15, 1}, {100, 100}},
         {{"[Save vs Disease: FAILED!] You have caught 'Bloodboil'!", 2}},
         0,
         7,
         EFLAG_BLOODBOIL},
        {"Brain Mold",
         9,
         true,
         0,
         {{15, 1}, {100, 50}},
         {{"[Save vs Disease: FAILED!] You have caught 'Brain Mold'!", 2}},
         0,
         7,
         EFLAG_BRAIN_MOLD},
        {"The Shambles",
         10,
         true,
         0,
         {{15, 1}, {100, 50}},
         {{"[Save vs Disease: FAILED!] You have caught 'The Shambles'!", 2}},
         0,
         7,
         EFLAG_SHAMBLES},
        // A creature only shows the signs: no save is drawn and no line is written.
        {"The Shambles on a creature", 10, false, 0, {{15, 1}}, {}},
        {"curse, Wisdom lost one above",
         11,
         true,
         20,
         {{10, 1}, {50, 21}},
         {{"[Wisdom check: FAILED!] You have been cursed!!", 2}},
         0,
         7,
         EFLAG_CURSED},
        {"curse avoided at the Wisdom",
         11,
         true,
         20,
         {{10, 1}, {50, 20}},
         {{"[Wisdom check: SUCCESS!] Your Wisdom is strong and you have avoided being cursed!", 5}}},
        {"curse misses its chance", 11, true, 0, {{10, 2}}, {}},
        // Only the player is cursed; the chance is drawn all the same.
        {"curse on a creature", 11, false, 0, {{10, 1}}, {}},
        // A blow that is no critical of twice the damage does nothing for a concussing creature.
        {"concussing creature, plain blow", 12, true, 0, {}, {}},
        {"ability 14", 14, true, 0, {}, {}},
        {"ability 15", 15, false, 0, {}, {}},
    };
    // Each case builds a new Beetle and resets the victim's flags, hit points and effects, then
    // sets the toxin and disease resistances and NET_ATT[6] all to the case's value, so whichever
    // one the ability reads holds it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Message_Log_Globals();
        auto beetle = std::make_shared<TEntity>();
        beetle->ID = 3;
        beetle->Name = "Beetle";
        beetle->Tile = kMidTile + 1;
        beetle->Action = ACTION_IDLE;
        beetle->Current_HP = 100;
        beetle->MAX_HP = 100;
        beetle->FleeCond = 1;
        const std::shared_ptr<TEntity> victim = c.on_player ? Player : beetle;
        victim->FLAG = 0;
        victim->Current_HP = 100;
        victim->MAX_HP = 100;
        victim->Effect = {};
        victim->Effect_Level = {};
        // A changed value after the call shows the new paralysis replaced the old one, even the
        // shorter 3.
        victim->Effect[EFFECT_PARALYZED] = 7;
        victim->NET_TOX_RESIST = c.resist;
        victim->NET_DIS_RESIST = c.resist;
        victim->NET_ATT[6] = c.resist;
        spider->Ability = c.ability;
        TAttack a = Blow(spider, victim);
        // Seeding comes after all setup, so no draw falls between the search and the call.
        const int32_t after = Seed_For(c.draws);
        Attack_Afflictions(a);
        EXPECT_EQ(RndSeed(), after) << "draws other than the row's";
        EXPECT_EQ(Log_Coloured(), c.log);
        EXPECT_EQ(victim->Effect[EFFECT_POISONED], c.poison);
        // A first poisoning sets the dose level to 1; no poisoning leaves it 0.
        EXPECT_EQ(victim->Effect_Level[EFFECT_POISONED], c.poison > 0 ? 1 : 0);
        EXPECT_EQ(victim->Effect[EFFECT_PARALYZED], c.paralysis);
        // (The player's own derived values are recomputed after a poison or a disease.)
        EXPECT_EQ(victim->FLAG & AFFLICTION_BITS, c.flag_bit != 0 ? (1 << c.flag_bit) : 0);
        // The blow's own damage is not dealt here.
        if (!c.on_player) {
            EXPECT_EQ(victim->Current_HP, 100);
        }
    }
}

// A strong poison on an already poisoned player adds its new duration, 7 + 60 = 67, to the 12
// running, raises the dose to 2 and writes the further-poisoned line with the dose count.
TEST_F(AttackAfflictionsTest, AFurtherPoisoningAddsTurnsAndADose) {
    spider->Ability = 3;
    Player->Effect[EFFECT_POISONED] = 12;
    Player->Effect_Level[EFFECT_POISONED] = 1;
    TAttack a = Blow(spider, Player);
    Seed_For({{5, 1}, {30, 7}, {100, 60}});
    Attack_Afflictions(a);
    EXPECT_EQ(Log_Coloured(),
              (std::vector<LogLine>{{"[Save vs Toxins: FAILED!] Aldric has been further poisoned! [Poison x2]", 2}}));
    EXPECT_EQ(Player->Effect[EFFECT_POISONED], 12 + 67);
    EXPECT_EQ(Player->Effect_Level[EFFECT_POISONED], 2);
}

// ---- The concussion --------------------------------------------------------------------------

TEST_F(AttackAfflictionsTest, ConcussionOnlyFromACriticalOfExactlyTwiceTheDamageOnThePlayer) {
    // Only ability 12, a critical hit, HitDamage exactly 16 (twice the Spider's NET_DAMAGE of 8),
    // the player as defender and a blow not marked as the player's give a concussion; 15 and 17 do
    // not.
    const LogLine concussed{"The massive damage has given you a concussion! (All Skills reduced by 50%)", 2};
    struct Case {
        const char* what;
        int32_t ability, crit, damage;
        bool on_player, by_player, concussed;
    };
    const Case cases[] = {
        {"highest roll doubled by the critical", 12, 1, 16, true, false, true},
        {"one below", 12, 1, 15, true, false, false},
        {"one above", 12, 1, 17, true, false, false},
        {"not critical", 12, 0, 16, true, false, false},
        {"another creature", 12, 1, 16, false, false, false},
        {"not a concussing creature", 11, 1, 16, true, false, false},
        {"marked as the player's blow", 12, 1, 16, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Message_Log_Globals();
        Player->FLAG = 0;
        auto victim = c.on_player ? Player : std::make_shared<TEntity>();
        if (!c.on_player) victim->ID = 9;
        spider->Ability = c.ability;
        TAttack a = Blow(spider, victim);
        a.CritHit = c.crit;
        a.HitDamage = c.damage;
        a.ByPlayer = c.by_player ? 1 : 0;
        // A curse bearer's chance must not come out: draw a 2.
        const int32_t after = Seed_For(c.ability == 11 ? std::vector<Draw>{{10, 2}} : std::vector<Draw>{});
        Attack_Afflictions(a);
        // The concussion itself draws nothing, so only the curse bearer's one chance moves the
        // generator.
        EXPECT_EQ(RndSeed(), after);
        EXPECT_EQ(CheckBit(victim->FLAG, EFLAG_CONCUSSION), c.concussed ? 1 : 0);
        EXPECT_EQ(Log_Coloured(), c.concussed ? std::vector<LogLine>{concussed} : std::vector<LogLine>{});
    }

    // Already concussed: the line again, the bit simply stays.
    Reset_Message_Log_Globals();
    spider->Ability = 12;
    SetBit(Player->FLAG, EFLAG_CONCUSSION);
    TAttack a = Blow(spider, Player);
    a.CritHit = 1;
    a.HitDamage = 16;
    Attack_Afflictions(a);
    EXPECT_EQ(Log_Coloured(), std::vector<LogLine>{concussed});
    // FLAG equals exactly the concussion bit, so nothing else was set alongside it.
    EXPECT_EQ(Player->FLAG, 1 << EFLAG_CONCUSSION);
}

// ---- The enkindled weapon ----------------------------------------------------------------------

TEST_F(AttackAfflictionsTest, EnkindledWeaponBurnsForTwiceItsLevelOnlyWithAWeaponHeld) {
    // Enkindle deals twice its level as fire, level 3 giving 6. The fire lands when Rand(1, 100)
    // reaches the elemental resistance: 40 against 40 burns, 39 saves.
    Player->Effect[EFFECT_ENKINDLE] = 5;
    Player->Effect_Level[EFFECT_ENKINDLE] = 3;
    spider->NET_ELM_RESIST = 40;

    // No weapon: nothing, not even a save.
    TAttack a = Blow(Player, spider);
    const int32_t untouched = RndSeed();
    Attack_Afflictions(a);
    EXPECT_EQ(RndSeed(), untouched);
    EXPECT_TRUE(Log_Coloured().empty());

    // A named item with no bonuses in slot 86 is enough to let the enkindle act.
    Wear(86, "Iron Sword", {});
    int32_t after = Seed_For({{100, 40}});  // the fire save lost at the resistance
    Attack_Afflictions(a);
    EXPECT_EQ(RndSeed(), after);
    EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{"Spider suffers 6 points of fire damage.", 4}}));
    EXPECT_EQ(spider->Current_HP, 94);

    // Saved just below the resistance.
    Reset_Message_Log_Globals();
    after = Seed_For({{100, 39}});
    Attack_Afflictions(a);
    EXPECT_EQ(RndSeed(), after);
    EXPECT_EQ(Log_Coloured(),
              (std::vector<LogLine>{{"[Save vs. Element: SUCCESS!] Spider incurred no fire damage.", 5}}));
    // Hit points stay at the 94 left by the earlier burn.
    EXPECT_EQ(spider->Current_HP, 94);

    // The effect run out: nothing.
    Reset_Message_Log_Globals();
    // With the turns at 0 the effect is off, though its level is still 3.
    Player->Effect[EFFECT_ENKINDLE] = 0;
    const int32_t seed = RndSeed();
    Attack_Afflictions(a);
    EXPECT_EQ(RndSeed(), seed);
    EXPECT_TRUE(Log_Coloured().empty());
}

// ---- The equipment bonuses ---------------------------------------------------------------------

TEST_F(AttackAfflictionsTest, EachEquipmentBonusActsOnThePlayersBlow) {
    // Bonus ids 49 to 53 give fire, freezing, magick, poison and electric on the player's blow;
    // ids 48 and 54 do nothing. The amount is the damage, or the poison turns for 52. Element and
    // magick hits land when the roll reaches the resistance (30 against 30, 20 against 20), poison
    // when it exceeds it (11 against 10).
    struct Case {
        const char* what;
        int32_t slot, bonus, amount;
        std::vector<Draw> draws;  // the saves inside Trauma or Apply_Effect
        std::vector<LogLine> log;
        int32_t hp, poison;
    };
    const std::vector<Case> cases = {
        {"fire", 82, 49, 2, {{100, 30}}, {{"Spider suffers 2 points of fire damage.", 4}}, 98, 0},
        {"fire saved",
         90,
         49,
         2,
         {{100, 29}},
         {{"[Save vs. Element: SUCCESS!] Spider incurred no fire damage.", 5}},
         100,
         0},
        {"freeze (no save for a creature)", 93, 50, 3, {}, {{"Spider suffers 3 points of freezing damage.", 4}}, 97, 0},
        {"magick", 84, 51, 4, {{100, 20}}, {{"Spider suffers 4 points of magick damage.", 4}}, 96, 0},
        {"magick saved",
         84,
         51,
         4,
         {{100, 19}},
         {{"[Save vs. Magick: SUCCESS!] Spider incurred no magick damage.", 5}},
         100,
         0},
        {"poison", 86, 52, 12, {{100, 11}}, {{"[Save vs Toxins: FAILED!] Spider has been poisoned!", 2}}, 100, 12},
        {"poison resisted",
         86,
         52,
         12,
         {{100, 10}},
         {{"[Save vs Toxins: SUCCESS!] Spider has resisted the effects of the toxin!", 4}},
         100,
         0},
        {"electric", 88, 53, 1, {{100, 30}}, {{"Spider suffers 1 point of electric damage.", 4}}, 99, 0},
        {"another bonus id", 85, 48, 9, {}, {}, 100, 0},
        {"another bonus id above", 85, 54, 9, {}, {}, 100, 0},
        // The quiver is no worn equipment.
        {"fire in the quiver", 81, 49, 5, {}, {}, 100, 0},
    };
    spider->NET_ELM_RESIST = 30;
    spider->NET_MAG_RESIST = 20;
    spider->NET_TOX_RESIST = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Message_Log_Globals();
        // A fresh inventory per case removes the previous case's ring.
        Test_Inventory();
        spider->Current_HP = 100;
        spider->Effect = {};
        spider->Effect_Level = {};
        // The bonus sits in the second position behind an empty one, so a pass that read only the
        // first position would miss it.
        Wear(c.slot, "Ring", {{0, 0}, {c.bonus, c.amount}});
        TAttack a = Blow(Player, spider);
        const int32_t after = Seed_For(c.draws);
        Attack_Afflictions(a);
        EXPECT_EQ(RndSeed(), after);
        EXPECT_EQ(Log_Coloured(), c.log);
        EXPECT_EQ(spider->Current_HP, c.hp);
        EXPECT_EQ(spider->Effect[EFFECT_POISONED], c.poison);

        // The same gear on a creature's blow does nothing.
        Reset_Message_Log_Globals();
        const int32_t seed = RndSeed();
        TAttack b = Blow(spider, Player);
        Attack_Afflictions(b);
        EXPECT_EQ(RndSeed(), seed);
        EXPECT_TRUE(Log_Coloured().empty());
    }
}

// The items act by slot number, 82, 90, 91 then 93, and each item's positions in order. Three fire
// hits and the electric draw one save each and the freeze on a creature none, so four full-range
// draws suffice; the damage totals 2 + 1 + 4 + 1 + 3 = 11.
TEST_F(AttackAfflictionsTest, BonusesActInSlotThenPlaceOrderEachOnItsOwn) {
    Wear(93, "Boots", {{50, 3}});
    Wear(82, "Helm", {{49, 2}});
    Wear(90, "Ring", {{49, 1}, {0, 0}, {53, 4}});
    Wear(91, "Ring", {{49, 1}});
    TAttack a = Blow(Player, spider);
    // Helm fire, then ring 90 fire and electric, ring 91 fire, then the boots' freeze.
    const int32_t after = Seed_For({{100, 1, 100}, {100, 1, 100}, {100, 1, 100}, {100, 1, 100}});
    Attack_Afflictions(a);
    EXPECT_EQ(RndSeed(), after);
    EXPECT_EQ(Log_Coloured(), (std::vector<LogLine>{{"Spider suffers 2 points of fire damage.", 4},
                                                    {"Spider suffers 1 point of fire damage.", 4},
                                                    {"Spider suffers 4 points of electric damage.", 4},
                                                    {"Spider suffers 1 point of fire damage.", 4},
                                                    {"Spider suffers 3 points of freezing damage.", 4}}));
    EXPECT_EQ(spider->Current_HP, 100 - 11);
}

// ---- The four steps together -------------------------------------------------------------------

TEST_F(AttackAfflictionsTest, StepsRunInOrderAndADyingDefenderStillTakesPoisonAndAbility) {
    // An enkindled player with a fire helm and a poisoning weapon; the attacker's ability row
    // follows the bonuses.
    Player->Effect[EFFECT_ENKINDLE] = 3;
    // The player's own Ability 2 serves as the attacker's ability row here, and enkindle level 2
    // gives 4 fire.
    Player->Effect_Level[EFFECT_ENKINDLE] = 2;
    Player->Ability = 2;
    Wear(86, "Oak Club", {{52, 5}});
    Wear(82, "Helm", {{49, 3}});
    TAttack a = Blow(Player, spider);
    // Enkindled fire save, helm fire save, the weapon's poison save, then the ability's chance,
    // duration and save.
    int32_t after = Seed_For({{100, 1, 100}, {100, 1, 100}, {100, 1, 100}, {10, 1}, {20, 4}, {100, 1, 100}});
    Attack_Afflictions(a);
    EXPECT_EQ(RndSeed(), after);
    EXPECT_EQ(Log_Coloured(),
              (std::vector<LogLine>{{"Spider suffers 4 points of fire damage.", 4},
                                    {"Spider suffers 3 points of fire damage.", 4},
                                    {"[Save vs Toxins: FAILED!] Spider has been poisoned!", 2},
                                    {"[Save vs Toxins: FAILED!] Spider has been further poisoned! [Poison x2]", 2}}));
    // 93 is 100 less the enkindle's 4 and the helm's 3; the poison is the club's 5 turns plus 30 +
    // 4 from the ability row.
    EXPECT_EQ(spider->Current_HP, 93);
    EXPECT_EQ(spider->Effect[EFFECT_POISONED], 5 + 34);

    // The blow killed it: the fire damage is ignored, no save drawn for it; the poison and the
    // ability's draws and lines still come.
    Reset_Message_Log_Globals();
    spider->Effect = {};
    spider->Effect_Level = {};
    spider->Action = ACTION_DYING;
    spider->Current_HP = -3;
    // The club's save must land 6 to 100 to be lost against the resistance of 5 set next, and the
    // ability's save 1 to 5 to be resisted; setting the resistance after seeding is fine since it
    // draws nothing.
    after = Seed_For({{100, 6, 100}, {10, 1}, {20, 1, 20}, {100, 1, 5}});
    spider->NET_TOX_RESIST = 5;
    Attack_Afflictions(a);
    EXPECT_EQ(RndSeed(), after);
    EXPECT_EQ(Log_Coloured(),
              (std::vector<LogLine>{{"[Save vs Toxins: FAILED!] Spider has been poisoned!", 2},
                                    {"[Save vs Toxins: SUCCESS!] Spider has resisted the effects of the toxin!", 4}}));
    EXPECT_EQ(spider->Current_HP, -3);
    // Only the club's 5 turns remain, since the ability's poison was resisted.
    EXPECT_EQ(spider->Effect[EFFECT_POISONED], 5);
}

TEST_F(AttackAfflictionsTest, ConcussionComesBeforeTheEnkindledFire) {
    // A concussing creature under enkindle while the player holds a weapon: the weapon slot read
    // is the player's, whoever strikes.
    spider->Ability = 12;
    spider->Effect[EFFECT_ENKINDLE] = 2;
    spider->Effect_Level[EFFECT_ENKINDLE] = 1;
    Wear(86, "Iron Sword", {});
    TAttack a = Blow(spider, Player);
    a.CritHit = 1;
    a.HitDamage = 16;
    Attack_Afflictions(a);
    ASSERT_EQ(Log_Coloured().size(), 2u);
    EXPECT_EQ(Log_Coloured()[0].text, "The massive damage has given you a concussion! (All Skills reduced by 50%)");
    // The fire line about the player is colour 2, where lines about the Spider were 4, and
    // enkindle level 1 takes the player from 500 to 498.
    EXPECT_EQ(Log_Coloured()[1], (LogLine{"Aldric suffers 2 points of fire damage.", 2}));
    EXPECT_EQ(Player->Current_HP, 498);
}

// The first call, with no defender, only has to return; the second, with no inventory, must draw
// nothing and log nothing though the player is enkindled.
TEST_F(AttackAfflictionsTest, NoDefenderOrNoInventoryIsHarmless) {
    Player->Effect[EFFECT_ENKINDLE] = 3;
    Player->Effect_Level[EFFECT_ENKINDLE] = 2;
    TAttack a = Blow(Player, nullptr);
    Attack_Afflictions(a);
    PInv.reset();
    TAttack b = Blow(Player, spider);
    const int32_t seed = RndSeed();
    Attack_Afflictions(b);
    EXPECT_EQ(RndSeed(), seed);
    EXPECT_TRUE(Log_Coloured().empty());
}

}  // namespace
