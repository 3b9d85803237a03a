// The enhancement, cure, control and utility spells as the resolver runs them: for each family a
// table of casts, with the caster's or target's state and the log after, the refusals (and which
// of them leave the caster's spell in place), the saves, and timed effects running out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/game_stats.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "items/container.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "model/spell.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/spell_scene.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class SpellFamilies : public SpellScene {
protected:
    // Each fixture instance builds its scene through SpellScene's constructor with the value 20,
    // before SetUp runs.
    SpellFamilies() : SpellScene(20) {}
    void SetUp() override {
        // The base scene is set up first, and ASSERT_NO_FATAL_FAILURE stops this SetUp there if
        // that fails. Without it the player and the wolf used below might not exist.
        ASSERT_NO_FATAL_FAILURE(SpellScene::SetUp());
        Load_Master_Items();
        Init_Skill_Names();
        // Tiles are numbered row times 100 plus column, so the player's column and row come from
        // kPlayerTile. For example, tile 5050 gives X 50 and Y 50.
        Player->X = kPlayerTile % 100;
        Player->Y = kPlayerTile / 100;
        // The derived values, recomputed by the effects, keep these maxima.
        Player->GROSS_HP = kHP;
        // Current_MP starts at the maximum, so the Bless refusal can show that mana was still
        // spent.
        Player->GROSS_MP = 1000;
        Player->Current_MP = 1000;
        // The virtuous axiom is why the Bless row in the enhancement table expects the divinity
        // message. The Bless test switches to atheistic and nefarious itself.
        Player->Axiom = AXIOM_VIRTUOUS;
        Test_Inventory();
    }

    // The player casts `name` at `level`, at the wolf; the spell is resolved at once.
    void Cast(const std::string& name, int32_t level, int32_t seed = 1) {
        Player->Casting_Spell = TSpell::Fetch_Spell(name, level);
        // A gtest ASSERT inside a void helper returns only from Cast. The test goes on, and its
        // own expectations then fail with the spell name attached.
        ASSERT_TRUE(Player->Casting_Spell) << name;
        Player->Casting_Spell->Name = name;
        // The spell's target tile and the player's target entity both point at the wolf, so
        // single-target, area and self spells all resolve against the same scene.
        Player->Casting_Spell->Target_Tile = wolf->Tile;
        Player->Target_Entity = wolf;
        // Seeding comes after every setup step and directly before Spell_Effect. Any random draw
        // made in between would shift the sequence that Divine Heal, Sonic Blast and Turn Undead
        // replay.
        SeedRnd(seed);
        Spell_Effect(*Player, 0);
    }

    // This reads the level-1 Duration, which the tables scale. A level-3 TOTAL enhancement expects
    // three times this value, and Charm expects it unscaled.
    static int32_t Duration_Of(const std::string& name) { return TSpell::Fetch_Spell(name, 1)->Duration; }

    // This matches a substring anywhere in the log. Log_Has_Line and Last_Line are used instead
    // where the whole line or its position matters.
    bool Logged(const std::string& text) const { return Log_Text().find(text) != std::string::npos; }
};

// ---- Enhancements ----------------------------------------------------------------------------

enum class TTurns { PER_LEVEL, TOTAL, HUNDRED };

// One enhancement row: the spell, the effect slot it should fill, how the expected turn count is
// derived, the expected power, and a fragment of its message.
struct TEnhancementCase {
    const char* spell;
    int32_t effect;
    // The turns value selects the formula for the expected Effect value.
    TTurns turns;
    int32_t power;  // Effect_Level after a level-3 cast; -1: not written
    const char* message;
};

TEST_F(SpellFamilies, EachEnhancementStartsItsEffectOnTheCaster) {
    const TEnhancementCase cases[] = {
        {"Bless", EFFECT_BLESS, TTurns::HUNDRED, 3, "You have been blessed by divinity"},
        {"Cat's Eyes", EFFECT_CATEYES, TTurns::TOTAL, -1, "hyper-sensitive to the dark."},
        {"Chameleon", EFFECT_CHAMELEON, TTurns::TOTAL, -1, "You blend in with your surroundings"},
        {"Dense Nimbus", EFFECT_DENSENIM, TTurns::TOTAL, 3, "protecting you from 60% of all physical"},
        {"Element Armor", EFFECT_EARMOR, TTurns::PER_LEVEL, 3, "You have increased your tolerance"},
        {"Enchanted Weapon", EFFECT_ENCHANT, TTurns::TOTAL, -1, "an additional 2 points of damage."},
        {"Enkindled Weapon", EFFECT_ENKINDLE, TTurns::PER_LEVEL, 3, "an additional 6 points of fire damage."},
        {"Gravedigger's Flame", EFFECT_GRAVEFLAME, TTurns::TOTAL, -1, "A magickal red flame"},
        {"Guiding Light", EFFECT_GUIDING_LIGHT, TTurns::TOTAL, -1, "A magickal blue orb"},
        {"Haste", EFFECT_HASTE, TTurns::TOTAL, -1, "twice as fast"},
        {"Invisibility", EFFECT_INVISIBLE, TTurns::TOTAL, -1, "You are now invisible!"},
        {"Leatherskin", EFFECT_LEATHERSKIN, TTurns::TOTAL, 5, "tough and thickened like leather"},
        {"Nimbleness", EFFECT_NIMBLE, TTurns::PER_LEVEL, 3, "You feel much more nimble and swift."},
        {"Ogre Strength", EFFECT_OGRE, TTurns::PER_LEVEL, 3, "You feel a surge of strength and power."},
        {"Predator Sight", EFFECT_PREDATOR, TTurns::TOTAL, -1, "electromagnetic aura"},
        {"Protection From Curses", EFFECT_PROTECTION_FROM_CURSES, TTurns::TOTAL, -1, "immune from curses!"},
        {"Stoneskin", EFFECT_STONESKIN, TTurns::TOTAL, 15, "hard like stone"},
    };
    // Both effect arrays and the log are cleared for every row. Leftovers from a previous row
    // could otherwise change the next one, since Stoneskin and Leatherskin neutralize each other.
    for (const TEnhancementCase& c : cases) {
        Player->Effect = {};
        Player->Effect_Level = {};
        Message_List.Clear();
        Cast(c.spell, 3);
        const int32_t d = Duration_Of(c.spell);
        // Worked example with a level-1 Duration of 10: Bless expects 100 whatever the duration,
        // Haste (TOTAL) expects 3 × 10 = 30, and Ogre Strength (PER_LEVEL) expects 10.
        const int32_t turns = c.turns == TTurns::HUNDRED ? 100 : c.turns == TTurns::TOTAL ? 3 * d : d;
        EXPECT_EQ(Player->Effect[size_t(c.effect)], turns) << c.spell;
        // A power of -1 means the row does not check Effect_Level.
        if (c.power >= 0) {
            EXPECT_EQ(Player->Effect_Level[size_t(c.effect)], c.power) << c.spell;
        }
        EXPECT_TRUE(Logged(c.message)) << c.spell << ": " << Log_Text();
        // A completed cast clears Casting_Spell. This contrasts with the refusals tested later
        // that leave the spell in hand.
        EXPECT_FALSE(Player->Casting_Spell) << c.spell;
    }
}

// A refused Bless still costs mana. A nefarious caster is blessed by the underworld instead, with
// the same 100 turns.
TEST_F(SpellFamilies, BlessRefusesAnAtheistAndGivesTheUnderworldToTheNefarious) {
    Player->Axiom = AXIOM_ATHEISTIC;
    const int32_t mp = Player->Current_MP;
    Cast("Bless", 2);
    EXPECT_EQ(Last_Line(), "Blessings have no effect on Atheistic persons.");
    EXPECT_EQ(Player->Effect[EFFECT_BLESS], 0);
    // The mana falls even though no effect was started.
    EXPECT_LT(Player->Current_MP, mp);

    Player->Axiom = AXIOM_NEFARIOUS;
    Cast("Bless", 1);
    EXPECT_TRUE(Logged("The gods of the underworld have temporarily granted you heightened combat skills."));
    EXPECT_EQ(Player->Effect[EFFECT_BLESS], 100);
    // A level-1 cast writes power 1, just as the level-3 row writes 3.
    EXPECT_EQ(Player->Effect_Level[EFFECT_BLESS], 1);
}

// Casting Leatherskin over Stoneskin clears both the Stoneskin turns and its power.
TEST_F(SpellFamilies, TheSkinsNeutralizeEachOtherAndInvisibilityShakesOffPursuers) {
    Cast("Stoneskin", 1);
    Cast("Leatherskin", 1);
    EXPECT_TRUE(Log_Has_Line("Your Stoneskin effect has been neutralized."));
    EXPECT_EQ(Player->Effect[EFFECT_STONESKIN], 0);
    EXPECT_EQ(Player->Effect_Level[EFFECT_STONESKIN], 0);
    EXPECT_GT(Player->Effect[EFFECT_LEATHERSKIN], 0);

    // The wolf is made to pursue the player so that the Invisibility cast can be seen clearing its
    // target.
    wolf->Target_Entity = Player;
    Cast("Invisibility", 1);
    EXPECT_FALSE(wolf->Target_Entity);
}

// The preset 7 shows that Reveal Map neither sets nor clears its effect slot. It only logs its
// message.
TEST_F(SpellFamilies, RevealMapStoresNothing) {
    Player->Effect[EFFECT_REVEAL_MAP] = 7;
    Cast("Reveal Map", 2);
    EXPECT_EQ(Player->Effect[EFFECT_REVEAL_MAP], 7);
    EXPECT_TRUE(Log_Has_Line("A sonic wave maps your surroundings."));
}

// One charm row. A flee value of 2 is the one the undead sections also give the wolf, and
// "already" presets the wolf's charm turns.
struct TCharmCase {
    const char* what;
    int32_t hp;
    int32_t resist;
    int32_t flee;
    int32_t already;
    const char* message;
    bool charmed;
};

// Cast at level 2: 40 maximum hit points still charm and 41 are refused. A resistance of 101
// always saves. A charmed wolf turns neutral for one level-1 duration.
TEST_F(SpellFamilies, CharmTakesTheWeakAndTheWilling) {
    const TCharmCase cases[] = {
        {"too strong", 41, 0, 1, 0, "Wolf is too powerful to be charmed at this casting level!", false},
        {"already", 40, 0, 1, 3, "Wolf is already charmed.", false},
        {"saved", 40, 101, 1, 0, "[Save vs Magick: SUCCESS!] Wolf has avoided being charmed!", false},
        {"undead", 40, 0, 2, 0, "Wolf is too powerful to be charmed!", false},
        {"charmed", 40, 0, 1, 0, "[Save vs Magick: FAILED!] Wolf has been charmed and will temporarily defend you.",
         true},
    };
    for (const TCharmCase& c : cases) {
        wolf->MAX_HP = c.hp;
        wolf->NET_MAG_RESIST = c.resist;
        wolf->FleeCond = c.flee;
        wolf->Effect[EFFECT_CHARMED] = c.already;
        // Alignment and target are reset on every row because the charmed row changes the
        // alignment.
        wolf->Alignment = ALIGNMENT_HOSTILE;
        wolf->Target_Entity = Player;
        Message_List.Clear();
        Cast("Charm", 2);
        EXPECT_TRUE(Logged(c.message)) << c.what << ": " << Log_Text();
        EXPECT_EQ(wolf->Alignment, c.charmed ? ALIGNMENT_NEUTRAL : ALIGNMENT_HOSTILE) << c.what;
        if (c.charmed) {
            EXPECT_EQ(wolf->Effect[EFFECT_CHARMED], Duration_Of("Charm")) << c.what;
        }
    }
}

// Haste doubles the rounds per turn and Guiding Light sets a light bit. Both are undone when their
// turns run out.
TEST_F(SpellFamilies, HasteAndTheBlueOrbRunOut) {
    Cast("Haste", 1);
    Cast("Guiding Light", 1);
    EXPECT_EQ(Player->RoundsPerTurn, 2);
    EXPECT_EQ(CheckBit(Player->Light, LIGHT_GUIDING_LIGHT), 1);
    const int32_t longest = std::max(Player->Effect[EFFECT_HASTE], Player->Effect[EFFECT_GUIDING_LIGHT]);
    // Running as many end-of-turn steps as the longer effect has turns is enough to exhaust both
    // effects.
    for (int32_t t = 0; t < longest; ++t) EndOfTurn(1);
    EXPECT_EQ(Player->Effect[EFFECT_HASTE], 0);
    EXPECT_EQ(Player->RoundsPerTurn, 1);
    EXPECT_EQ(CheckBit(Player->Light, LIGHT_GUIDING_LIGHT), 0);
}

// ---- Cures -----------------------------------------------------------------------------------

struct TCureCase {
    // One cure row. Only the listed ailment bits are compared afterwards.
    const char* spell;
    int32_t level;
    int32_t flags_before;  // FLAG bits set
    int32_t flags_after;
    const char* message;
};

// This ORs the listed bit indices into one mask. For example, Bits({EFLAG_TAPEWORMS,
// EFLAG_BLOODBOIL}) sets exactly those two bits.
int32_t Bits(std::initializer_list<int32_t> bits) {
    int32_t v = 0;
    for (const int32_t b : bits) SetBit(v, b);
    return v;
}

TEST_F(SpellFamilies, CuresMendWhatTheirLevelReaches) {
    // The comparison is masked with this set, so flag bits outside the ailments, such as the crime
    // bit, cannot fail a row.
    const int32_t all = Bits({EFLAG_INJURY_LEFT, EFLAG_INJURY_RIGHT, EFLAG_CONCUSSION, EFLAG_CURSED, EFLAG_TAPEWORMS,
                              EFLAG_DEADMANS_THIRST, EFLAG_BLOODBOIL, EFLAG_BRAIN_MOLD, EFLAG_SHAMBLES});
    // Level 1 cures tapeworms but leaves bloodboil. Level 6 cures everything except the curse.
    // Level 5 cannot touch a concussion. Cure Disease at level 1 removes tapeworms and Deadman's
    // Thirst but not bloodboil.
    const TCureCase cases[] = {
        {"Cure Ailments", 1, Bits({EFLAG_TAPEWORMS, EFLAG_BLOODBOIL}), Bits({EFLAG_BLOODBOIL}),
         "The power of this spell cured an ailment that plagued your body."},
        {"Cure Ailments", 6, all, Bits({EFLAG_CURSED}),
         "The power of this spell cured ailments that were plaguing your body."},
        {"Cure Ailments", 5, Bits({EFLAG_CONCUSSION}), Bits({EFLAG_CONCUSSION}),
         "This spell offered no benefit to you. Try casting at a higher level."},
        {"Cure Disease", 1, Bits({EFLAG_TAPEWORMS, EFLAG_DEADMANS_THIRST, EFLAG_BLOODBOIL}), Bits({EFLAG_BLOODBOIL}),
         "Deadman's Thirst has been eliminated from your body."},
        {"Cure Disease", 6, Bits({EFLAG_SHAMBLES, EFLAG_CONCUSSION}), Bits({EFLAG_CONCUSSION}),
         "The Shambles has been eliminated from your body."},
        {"Dehex", 2, Bits({EFLAG_CURSED}), 0, "A curse has been lifted off of you!"},
    };
    for (const TCureCase& c : cases) {
        Player->FLAG = c.flags_before;
        // The player's level is fixed at 4 on each row. The Dehex test shows that this level
        // decides whether a low-level Dehex lifts the curse.
        Player->Current_Level = 4;
        Message_List.Clear();
        Cast(c.spell, c.level);
        EXPECT_EQ(Player->FLAG & all, c.flags_after) << c.spell << " " << c.level;
        EXPECT_TRUE(Logged(c.message)) << c.spell << " " << c.level << ": " << Log_Text();
        EXPECT_FALSE(Player->Casting_Spell) << c.spell;
    }
}

// Both Dehex refusals keep the spell and the target. Raising the spell level to 6 for a level-40
// player then lifts the curse.
TEST_F(SpellFamilies, DehexRefusalsKeepTheSpellInHand) {
    Cast("Dehex", 3);
    EXPECT_EQ(Last_Line(), "You are not currently cursed or hexed. This spell has no effect on you.");
    EXPECT_TRUE(Player->Casting_Spell);

    SetBit(Player->FLAG, EFLAG_CURSED);
    Player->Current_Level = 5;
    // A level-5 player's curse resists a level-2 Dehex, while the table's level-4 player was freed
    // at the same spell level.
    Cast("Dehex", 2);
    EXPECT_EQ(Last_Line(), "The curse was too strong. You must cast this spell at a higher level to be effective.");
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CURSED), 1);
    EXPECT_TRUE(Player->Target_Entity);

    Player->Current_Level = 40;
    Cast("Dehex", 6);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CURSED), 0);
}

// At level 3, 100 poison turns fall to 60 and 30 turns end outright. The dose count drops to 1, or
// to 0 when the poison ends.
TEST_F(SpellFamilies, DetoxShortensOrEndsThePoison) {
    struct TDetox {
        int32_t turns, doses, after_turns, after_doses;
    } cases[] = {{30, 3, 0, 0}, {100, 3, 60, 1}, {100, 1, 60, 1}};
    for (const TDetox& c : cases) {
        Player->Effect[EFFECT_POISONED] = c.turns;
        Player->Effect_Level[EFFECT_POISONED] = c.doses;
        Cast("Detox", 3);
        EXPECT_EQ(Player->Effect[EFFECT_POISONED], c.after_turns);
        EXPECT_EQ(Player->Effect_Level[EFFECT_POISONED], c.after_doses);
    }
    // With no poison left, Detox refuses with its own message.
    Player->Effect[EFFECT_POISONED] = 0;
    Cast("Detox", 3);
    EXPECT_EQ(Last_Line(), "You are not currently poisoned. This has no effect on you.");
}

// The test replays seed 9: the first roll is drawn and discarded, and the second roll is the
// amount the cast announces and heals.
TEST_F(SpellFamilies, DivineHealAnnouncesItsOwnSecondRoll) {
    const auto s = TSpell::Fetch_Spell("Divine Heal", 2);
    SeedRnd(9);
    RollDice(2, s->MinVal, s->MaxVal);
    const int32_t second = RollDice(2, s->MinVal, s->MaxVal);
    // Starting at 1 HP leaves room for the whole roll to be added, so the result is exactly 1 plus
    // that roll.
    Player->Current_HP = 1;
    Cast("Divine Heal", 2, 9);
    EXPECT_TRUE(
        Log_Has_Line("You are bathed in divine light which heals you " + std::to_string(second) + " Hit Points."));
    EXPECT_EQ(Player->Current_HP, 1 + second);
}

// ---- Control ---------------------------------------------------------------------------------

struct TEntangleCase {
    // One entangle row. The held turns double from 12 at level 3 to 24 at level 6.
    int32_t level;
    int32_t hp;
    int32_t held_turns;  // 0: not held
    const char* message;
};

// At level 3, 35 HP is held and 36 is not (3 × 12 = 36). At level 6, 71 is held and 72 is refused
// outright.
TEST_F(SpellFamilies, EntangleHoldsCreaturesUnderTwelveHitPointsALevel) {
    const TEntangleCase cases[] = {
        {3, 35, 12, "Weeds and tanglebrush ensnare your target's legs, temporarily binding them!"},
        {3, 36, 0,
         "Target was not entangled, but it appears they may be affected if the spell were cast at a higher level."},
        {6, 71, 24, "Weeds and tanglebrush ensnare your target's legs, temporarily binding them!"},
        {6, 72, 0, "This target is too powerful to become entangled."},
    };
    for (const TEntangleCase& c : cases) {
        wolf->MAX_HP = c.hp;
        wolf->Effect[EFFECT_ENTANGLED] = 0;
        wolf->Action = ACTION_IDLE;
        wolf->Target_Entity = Player;
        Message_List.Clear();
        Cast("Entangle", c.level);
        EXPECT_TRUE(Logged(c.message)) << c.hp << ": " << Log_Text();
        EXPECT_EQ(wolf->Effect[EFFECT_ENTANGLED], c.held_turns) << c.hp;
        EXPECT_EQ(wolf->Action, c.held_turns ? ACTION_HELD : ACTION_IDLE) << c.hp;
        // A held wolf loses its target. A free wolf keeps pursuing the player.
        EXPECT_EQ(bool(wolf->Target_Entity), c.held_turns == 0) << c.hp;
    }
}

// The reach ends between a distance of 250 and 251. The far wolf, one step beyond, stays idle.
TEST_F(SpellFamilies, SonicBlastStunsWithinItsReach) {
    auto far = Test_Creature("Far Wolf", kWolfTile + 4, 20);
    Entity_List.AddLast(far);
    wolf->Dist_To_Player = 250;
    far->Dist_To_Player = 251;
    // The stun's length from the seed: the cap's draw, the save's draw, then n.
    SeedRnd(4);
    RollDice(6, 1, 1);  // the frame's amount
    Rand(1, 5);
    Rand(1, 100);
    const int32_t n = Rand(1, 3);
    Cast("Sonic Blast", 6, 4);
    EXPECT_EQ(wolf->Action, ACTION_STUNNED);
    EXPECT_EQ(wolf->Effect[EFFECT_STUNNED], n + 1);
    EXPECT_TRUE(Logged("[Save vs Magick FAILED!] Wolf has been stunned for " + std::to_string(n) +
                       (n == 1 ? " round!" : " rounds!")));
    EXPECT_EQ(far->Action, ACTION_IDLE);
    // Starting from 20 HP, the levels 5 and 6 magick damage of 1 to 3 leaves 17 to 19.
    EXPECT_LT(wolf->Current_HP, 20 + 1);  // levels 5 and 6 add magick damage of 1 to 3
    EXPECT_GE(wolf->Current_HP, 17);

    // A stunned creature is passed over; a resistance of 100 always resists.
    Message_List.Clear();
    // The wolf is already stunned, so it is passed over and only the far wolf is tried, now within
    // reach.
    far->Dist_To_Player = 100;
    far->NET_MAG_RESIST = 100;
    Cast("Sonic Blast", 1);
    EXPECT_EQ(far->Action, ACTION_IDLE);
    EXPECT_TRUE(Log_Has_Line("[Save vs Magick SUCCESS!] Far Wolf has resisted being stunned."));
    EXPECT_FALSE(Logged("Wolf has been stunned"));
}

TEST_F(SpellFamilies, DazzlingFlareAndTurnUndeadFrightenOrRefuse) {
    // Ethereal: refused, the spell kept.
    wolf->BloodType = BLOOD_ETHEREAL;
    Cast("Dazzling Flare", 1);
    EXPECT_EQ(Last_Line(), "This entity does not seem to be affected by this spell.");
    EXPECT_TRUE(Player->Casting_Spell);

    // A resistance of 10 at level 1 always resists.
    wolf->BloodType = 1;
    wolf->NET_MAG_RESIST = 10;
    Cast("Dazzling Flare", 1);
    EXPECT_EQ(Last_Line(), "[Save vs Magick SUCCESS!] Wolf has resisted the frightening effects of this spell.");
    EXPECT_EQ(wolf->Effect[EFFECT_SCARED], 0);

    // 80 hit points against the spell's turns: frightened one turn.
    wolf->NET_MAG_RESIST = 0;
    wolf->MAX_HP = 80;
    Cast("Dazzling Flare", 2);
    EXPECT_EQ(Last_Line(), "[Save vs Magick FAIL!] Wolf flees in terror at this display of magick!");
    EXPECT_EQ(wolf->Effect[EFFECT_SCARED], 1);

    // A living creature is not turned.
    wolf->Effect[EFFECT_SCARED] = 0;
    // Turn Undead refuses a living wolf and keeps the spell.
    Cast("Turn Undead", 6);
    EXPECT_EQ(Last_Line(), "This spell has no effect on this creature.");
    EXPECT_TRUE(Player->Casting_Spell);

    // Level 6 always turns the undead, with 15 to 25 points of magick damage.
    wolf->FleeCond = 2;
    wolf->MAX_HP = wolf->Current_HP = 100;
    Cast("Turn Undead", 6);
    EXPECT_TRUE(Log_Has_Line("[Save vs. Magick FAILED!] The Wolf flees!"));
    EXPECT_EQ(wolf->Effect[EFFECT_SCARED], 6 * Duration_Of("Turn Undead"));
    EXPECT_GE(100 - wolf->Current_HP, 15);
    EXPECT_LE(100 - wolf->Current_HP, 25);
    EXPECT_FALSE(Player->Casting_Spell);

    // Level 1 saves on 1 to 5 of a d10 and ends there.
    wolf->Effect[EFFECT_SCARED] = 0;
    // Seed_Where finds a seed whose replay makes the d10 save succeed. The draw before it mirrors
    // the cast's first roll.
    const int32_t seed = Seed_Where([] {
        RollDice(1, 1, 1);
        return Rand(1, 10) < 6;
    });
    Cast("Turn Undead", 1, seed);
    EXPECT_TRUE(Logged("[Save vs. Magick SUCCESS!] The Wolf successfully avoided the effects of this spell."));
    EXPECT_EQ(wolf->Effect[EFFECT_SCARED], 0);
    EXPECT_TRUE(Player->Casting_Spell);
}

// A level-1 Entangle on 10 HP holds for 4 turns. After three creature turns one remains and the
// wolf is still held, and the fourth turn frees it.
TEST_F(SpellFamilies, AHeldCreatureWalksFreeWhenItsTurnsRunOut) {
    wolf->MAX_HP = 10;
    Cast("Entangle", 1);
    ASSERT_EQ(wolf->Action, ACTION_HELD);
    for (int32_t t = 0; t < 3; ++t) Entity_Turn();
    EXPECT_EQ(wolf->Effect[EFFECT_ENTANGLED], 1);
    EXPECT_EQ(wolf->Action, ACTION_HELD);
    Entity_Turn();
    EXPECT_EQ(wolf->Effect[EFFECT_ENTANGLED], 0);
    EXPECT_NE(wolf->Action, ACTION_HELD);
}

// ---- Utility ---------------------------------------------------------------------------------

std::shared_ptr<TItem> Waterskin(int32_t charge, int32_t capacity) {
    auto skin = std::make_shared<TItem>();
    skin->Item_Category = IC_WATERSKIN;
    skin->Description = "Waterskin";
    skin->CondCurrent = charge;
    skin->CondMax = capacity;
    return skin;
}

// With no skins the water has nowhere to go. Level 3 then fills slot 3 from 9 to 10 and puts the
// remaining 2 into slot 20, so skins are filled in slot order.
TEST_F(SpellFamilies, DrawWaterFillsTheFirstSkinsInTurn) {
    Cast("Draw Water", 2);
    EXPECT_TRUE(Logged("the water has nowhere to go"));

    auto first = Waterskin(9, 10), second = Waterskin(0, 10);
    PInv->Item[3] = first;
    PInv->Item[20] = second;
    Cast("Draw Water", 3);
    EXPECT_EQ(first->CondCurrent, 10);
    EXPECT_EQ(second->CondCurrent, 2);
    EXPECT_EQ(Last_Line(), "The spell draws water out of the humidity which fills your water skins.");

    // With one skin left the message is singular, and a full skin stays at 10.
    PInv->Item[20] = nullptr;
    Cast("Draw Water", 1);
    EXPECT_EQ(first->CondCurrent, 10);
    EXPECT_EQ(Last_Line(), "The spell draws water out of the humidity which fills your water skin.");
}

// One lock row. The crime flag is expected whenever there was a lock to melt.
struct TLockCase {
    int32_t level;
    int32_t lock;
    int32_t lock_after;
    bool crime;
};

// Level 4 melts locks up to 5 and level 6 up to 9. Any attempt on a lock is a crime, but a
// lockless chest at level 1 is not.
TEST_F(SpellFamilies, LockMeltMeltsWithinItsLimitAndIsACrimeAllTheSame) {
    const TLockCase cases[] = {{4, 5, 0, true}, {4, 6, 6, true}, {6, 9, 0, true}, {6, 10, 10, true}, {1, 0, 0, false}};
    for (const TLockCase& c : cases) {
        // Each row adds a new chest and removes it at the end, so only one chest ever sits on that
        // tile.
        auto chest = std::make_shared<TTInfo>();
        chest->Tile = kWolfTile + 100;
        chest->Lock = c.lock;
        Ext_Tile_List.AddLast(chest);
        Player->FLAG = 0;
        // The spell is set up by hand rather than through Cast because the target here is an
        // object, not the wolf.
        Player->Casting_Spell = TSpell::Fetch_Spell("Lock Melt", c.level);
        Player->Target_Object = chest;
        Spell_Effect(*Player, 0);
        EXPECT_EQ(chest->Lock, c.lock_after) << c.level << "/" << c.lock;
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), c.crime ? 1 : 0) << c.level << "/" << c.lock;
        if (c.lock_after == 6) {
            EXPECT_EQ(Last_Line(),
                      "Although the lock begins to glow red, casting the spell at level 4 was not enough "
                      "to melt it.");
        }
        Ext_Tile_List.Remove(chest);
    }
}

// Level 1 reads rarity 2 but not 3, and level 5 reads 10. A read item's rarity becomes 1.
TEST_F(SpellFamilies, LoreReadsItemsUpToTwiceItsLevel) {
    for (const auto& [level, rarity, read] :
         {std::tuple{1, 2, true}, std::tuple{1, 3, false}, std::tuple{5, 10, true}}) {
        auto ring = std::make_shared<TItem>();
        ring->Description = "Ring";
        ring->Rarity = rarity;
        PInv->Item[5] = ring;
        Player->Casting_Spell = TSpell::Fetch_Spell("Lore", level);
        // Target_Item names the inventory slot, which matches Item[5].
        Player->Casting_Spell->Target_Item = 5;
        Spell_Effect(*Player, 0);
        EXPECT_EQ(ring->Rarity, read ? 1 : rarity) << level << "/" << rarity;
    }
}

TEST_F(SpellFamilies, MalachisGruelFillsThePack) {
    Cast("Malachi's Gruel", 4);
    // The test treats a Locate_Item result of 0 as absent: level 4 makes Premium Gruel and no
    // plain Gruel.
    EXPECT_GT(PInv->Locate_Item("Premium Gruel"), 0);
    EXPECT_EQ(PInv->Locate_Item("Gruel"), 0);
}

// The cast level chooses the anchor slot. The other slots are preset to 100 + l so that any
// overwrite would show.
TEST_F(SpellFamilies, PortalSetKeepsTheOtherAnchors) {
    Map_Filename = "0101";
    Map_Name = "Brindlewood";
    for (int32_t l = 1; l <= 6; ++l) {
        Player->Portal_MapFile[size_t(l)] = "elsewhere";
        Player->Portal_Tile[size_t(l)] = 100 + l;
    }
    Cast("Portal Set", 3);
    EXPECT_EQ(Player->Portal_MapFile[3], "0101");
    EXPECT_EQ(Player->Portal_MapName[3], "Brindlewood");
    EXPECT_EQ(Player->Portal_Tile[3], kPlayerTile);
    for (const int32_t l : {1, 2, 4, 5, 6}) EXPECT_EQ(Player->Portal_Tile[size_t(l)], 100 + l);
    EXPECT_EQ(Last_Line(),
              "A Portal has been set for this location. You may Recall it at any time by casting "
              "'Portal' again.");
}

// The game turn is fixed at 5000. A 100-turn-old rain is aged to 519 only when the portal leads to
// another zone, and a 530-turn-old event is left alone.
TEST_F(SpellFamilies, PortalRecallEndsAYoungWeatherEventOnlyWhenLeavingTheZone) {
    struct TWeatherCase {
        const char* zone;
        int32_t age;
        int32_t start_after;  // as turns before now
    } cases[] = {{"elsewhere", 100, 519}, {"elsewhere", 530, 530}, {"here", 100, 100}};
    Map_Filename = "here";
    for (const TWeatherCase& c : cases) {
        Sys.TGTurns = 5000;
        Weather.EventType = WEATHER_RAIN;
        Weather.EventStart = Sys.TGTurns - c.age;
        Player->Portal_MapFile[2] = c.zone;
        Player->Portal_Tile[2] = kPlayerTile + 2;
        Cast("Portal Recall", 2);
        EXPECT_EQ(Sys.TGTurns - Weather.EventStart, c.start_after) << c.zone << " " << c.age;
    }
}

// A distance of 599 is drawn to the idol and 600 is not. The idol is the last entity added, with
// 60 HP at level 6.
TEST_F(SpellFamilies, GravenIdolDrawsTheNearCreatures) {
    auto far = Test_Creature("Far Wolf", kWolfTile + 4, 20);
    Entity_List.AddLast(far);
    wolf->Dist_To_Player = 599;
    far->Dist_To_Player = 600;
    Cast("Graven Idol", 6);
    const std::shared_ptr<TEntity> idol = Entity_List.Last();
    ASSERT_TRUE(idol);
    EXPECT_EQ(idol->MAX_HP, 60);
    EXPECT_EQ(idol->Current_HP, 60);
    EXPECT_EQ(idol->Species, 99);
    EXPECT_EQ(wolf->Target_Entity, idol);
    EXPECT_FALSE(far->Target_Entity);
    EXPECT_TRUE(Log_Has_Line("You have crafted a Graven Idol!"));
}

TEST_F(SpellFamilies, TrapkillTriesTheNeighboursTraps) {
    Player->UpdateZones();
    // AreaTile[1] is the player's first neighbour, filled by UpdateZones. The trap and its map
    // tile code are placed there.
    const int32_t north = Player->AreaTile[1];
    auto trap = std::make_shared<TTInfo>();
    trap->Tile = north;
    Map_Tile[size_t(north)].Tile_Code = 2;
    Ext_Tile_List.AddLast(trap);
    // Level 1 always yields; level 5 never yields at spell level 1; 10 at level 6 on 12 to 35.
    struct TTrapCase {
        int32_t trap, level;
        bool disarmed;
    } cases[] = {{1, 1, true}, {5, 1, false}};
    for (const TTrapCase& c : cases) {
        for (int32_t seed = 1; seed <= 20; ++seed) {
            trap->Trap = c.trap;
            // The best-trap statistic is reset each time, so it shows the disarmed trap's level or
            // stays 0.
            Sys.GameStats[GAMESTAT_BEST_TRAP] = 0;
            Cast("Trapkill", c.level, seed);
            EXPECT_EQ(trap->Trap == 0, c.disarmed) << c.trap << " " << seed;
            EXPECT_EQ(Sys.GameStats[GAMESTAT_BEST_TRAP], c.disarmed ? c.trap : 0);
        }
    }
    // A trap of level 10 at spell level 6: disarmed on 24 of the 39 rolls, so some of the time.
    int32_t disarmed = 0;
    // Forty seeds are tried. Each outcome has its own message, and both outcomes must occur at
    // least once.
    for (int32_t seed = 1; seed <= 40; ++seed) {
        trap->Trap = 10;
        Message_List.Clear();
        Cast("Trapkill", 6, seed);
        if (trap->Trap != 0) {
            EXPECT_TRUE(Log_Has_Line("A neaby trap was disturbed but was not disarmed."));
            continue;
        }
        ++disarmed;
        EXPECT_TRUE(Log_Has_Line("A trap has been successfuly disarmed!"));
    }
    EXPECT_GT(disarmed, 0);
    EXPECT_LT(disarmed, 40);
}

// The player stands east of the wolf's tile and Beside stands west, both inside the nine tiles
// around the wolf. Away is two columns east, outside them. Only the player inside the area is
// spared.
TEST_F(SpellFamilies, CompressAtmosphereCrushesTheNineTilesButNeverThePlayer) {
    auto beside = Test_Creature("Beside", kWolfTile - 1, 100);  // west of the centre
    auto away = Test_Creature("Away", kWolfTile + 2, 100);
    Entity_List.AddLast(beside);
    Entity_List.AddLast(away);
    wolf->MAX_HP = wolf->Current_HP = 100;
    Player->Tile = kWolfTile + 1;  // east of the centre
    Cast("Compress Atmosphere", 2);
    EXPECT_LT(wolf->Current_HP, 100);
    EXPECT_LT(beside->Current_HP, 100);
    EXPECT_EQ(away->Current_HP, 100);
    EXPECT_EQ(Player->Current_HP, kHP);
}

}  // namespace
