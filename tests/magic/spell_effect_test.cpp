// Spell resolution: the frame for the player and for creatures, the dispatch and its fallback,
// and the damage spells: each one's value and damage type, the weather, and the reach of the
// spells that strike everything around the player.
#include "magic/spell_effect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/random.h"
#include "core/system.h"
#include "creatures/spell_resolver.h"
#include "model/entity.h"
#include "model/spell.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/spell_scene.h"
#include "world/blast.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// Built with kHP, which the tests below take as the starting hit points of both the wolf and the
// player.
class SpellEffect : public SpellScene {
protected:
    SpellEffect() : SpellScene(kHP) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpellScene::SetUp());
        // One hundred points cover every cast here, and the level-zero test checks that this value
        // stays untouched.
        Player->Current_MP = 100;
    }

    // The player casts `name` at `level` at the wolf.
    void Cast_At_Wolf(const std::string& name, int32_t level) {
        // Fetch_Spell can come back empty, so the assertion stops the test and names the spell
        // before its fields are used.
        Player->Casting_Spell = TSpell::Fetch_Spell(name, level);
        ASSERT_TRUE(Player->Casting_Spell) << name;
        Player->Casting_Spell->Target_Tile = wolf->Tile;
        Player->Target_Entity = wolf;
    }

    // The spell's value from `seed`: the `draw`-th RollDice of `level` dice of low to high.
    static int32_t Roll_From(int32_t seed, int32_t level, int32_t low, int32_t high, int32_t draw = 1, int32_t low2 = 0,
                             int32_t high2 = 0) {
        // Reseeding replays the draws Spell_Effect will make after the test seeds the same number,
        // so the result matches only if the spell draws in this order.
        SeedRnd(seed);
        int32_t value = RollDice(level, low, high);
        // With draw 2 the first roll is thrown away and the second uses low2 and high2 when they
        // are nonzero. For example, (11, 2, Min, Max, 2, 5, 7) gives two dice of 5 to 7 after one
        // roll over the table's range.
        if (draw == 2) value = RollDice(level, low2 ? low2 : low, high2 ? high2 : high);
        return value;
    }

    // The outdoors flag, active elements and the rain event are all set, and the weather tests
    // change only the event afterwards.
    static void Rain_Outdoors() {
        SetBit(Map_Flags, ZONE_FLAG_OUTDOORS);
        Weather.IsElementsActive = 1;
        Weather.EventType = WEATHER_RAIN;
    }
};

TEST_F(SpellEffect, ThePlayerIsAnnouncedAndPaysEvenBeyondHisMana) {
    Cast_At_Wolf("Spark", 3);
    const int32_t cost = Player->Casting_Spell->Mana_Cost(3);
    Player->Current_MP = 1;
    // The second argument 0 announces the cast and 1 keeps it quiet. MP starts at 1, so paying the
    // full cost leaves it negative.
    Spell_Effect(*Player, 0);
    EXPECT_EQ(Log_Lines().front(), "Casting Spark, Level 3...");
    EXPECT_EQ(Player->Current_MP, 1 - cost);
    EXPECT_FALSE(Player->Casting_Spell);
    EXPECT_FALSE(Player->Target_Entity);
    EXPECT_LT(wolf->Current_HP, kHP);

    // Quiet: no announcement, the cost all the same.
    Player->Current_MP = 50;
    Message_List.Clear();
    Cast_At_Wolf("Spark", 1);
    Spell_Effect(*Player, 1);
    EXPECT_FALSE(Log_Has_Line("Casting Spark, Level 1..."));
    EXPECT_EQ(Player->Current_MP, 50 - Master_Spell[1]->Mana_Cost(1));
}

TEST_F(SpellEffect, NamesOutsideTheTableFallBackAfterPaying) {
    // None of these names is in the table: bare "Portal" differs from "Portal Set", and "spark"
    // differs from "Spark" only in case.
    for (const std::string name : {"Portal", "spark", "Nothing At All"}) {
        Player->Casting_Spell = std::make_shared<TSpell>();
        Player->Casting_Spell->Name = name;
        Player->Casting_Spell->Difficulty = 1;
        Player->Casting_Spell->Level = 1;
        Player->Target_Entity = wolf;
        const int32_t mp = Player->Current_MP;
        Spell_Effect(*Player, 0);
        EXPECT_EQ(Last_Line(), "ERROR casting " + name);
        EXPECT_EQ(Last_Line_Green(), 100);
        // A difficulty-1, level-1 spell outside the table still costs 2 points before the error
        // line.
        EXPECT_EQ(Player->Current_MP, mp - 2);
        EXPECT_FALSE(Player->Casting_Spell);
        EXPECT_FALSE(Player->Target_Entity);
    }
}

TEST_F(SpellEffect, EveryFamilyEndsAtTheSharedTail) {
    for (const char* name : {"Bless", "Detox", "Entangle", "Lore", "Portal Set", "Portal Recall"}) {
        Player->Casting_Spell = TSpell::Fetch_Spell(name, 1);
        ASSERT_TRUE(Player->Casting_Spell);
        // The exact name is written back so that dispatch goes by the listed name whatever
        // Fetch_Spell returned.
        Player->Casting_Spell->Name = name;
        Spell_Effect(*Player, 0);
        EXPECT_FALSE(Player->Casting_Spell) << name;
        EXPECT_EQ(Last_Line().find("ERROR"), std::string::npos) << name;
    }
    // These three positions of the name table are pinned: the first entry, Portal Set at 35 and
    // Supernova at 48.
    EXPECT_EQ(std::string(Spell_Effect_Names[0]), "Abyssal Freeze");
    EXPECT_EQ(std::string(Spell_Effect_Names[35]), "Portal Set");
    EXPECT_EQ(std::string(Spell_Effect_Names[48]), "Supernova");
}

TEST_F(SpellEffect, AScriptCastAtLevelZeroDrawsAndCostsNothing) {
    // The next Rand after seed 5 is taken, then the seed is reset before the cast. Equal results
    // afterwards mean the level-zero cast drew nothing.
    SeedRnd(5);
    const int32_t next = Rand(1, 1000);
    Player->Casting_Spell = TSpell::Fetch_Spell("Lore", 0);
    SeedRnd(5);
    Spell_Effect(*Player, 0);
    EXPECT_EQ(Rand(1, 1000), next);
    EXPECT_EQ(Player->Current_MP, 100);
    EXPECT_EQ(Log_Lines().front(), "Casting Lore, Level 0...");
}

TEST_F(SpellEffect, ACreatureCastsForNothingAndStillDraws) {
    wolf->Casting_Spell = TSpell::Fetch_Spell("Spark", 3);
    wolf->Target_Entity = Player;
    // Spark at level 3 rolls three dice of 2 to 6.
    const int32_t expected = Roll_From(3, 3, 2, 6);
    SeedRnd(3);
    // The player's save against the elements: no resistance, so no save.
    Set_Spell_Resolver(&Spell_Effect);  // the wiring the game connects at start-up
    Resolve_Spell(*wolf, 0);            // through it, as the cast action reaches it
    Set_Spell_Resolver(nullptr);
    EXPECT_EQ(Player->Current_MP, 100);
    EXPECT_FALSE(Log_Has_Line("Casting Spark, Level 3..."));
    EXPECT_EQ(Player->Current_HP, kHP - expected);
    EXPECT_FALSE(wolf->Casting_Spell);
    EXPECT_FALSE(wolf->Target_Entity);
}

// One row per single-target spell: type_hp chooses how the expected loss is rolled, and unhides
// says whether casting clears the player's hidden flag.
struct TDamageRow {
    const char* name;
    int32_t type_hp;  // what the wolf loses: 1 the amount, 2 a second roll, 3 Sunder Flesh's roll
    bool unhides;
};

TEST_F(SpellEffect, EachSingleTargetSpellStrikesWithItsValue) {
    const TDamageRow rows[] = {
        {"Abyssal Freeze", 1, false}, {"Firetouch", 1, true},      {"Polarclaw", 1, true},  {"Spark", 1, true},
        {"Ice Lance", 1, true},       {"Mystic Hammer", 1, false}, {"Fleshboil", 2, false}, {"Sunder Flesh", 3, false},
    };
    for (const TDamageRow& row : rows) {
        wolf->Current_HP = kHP;
        Player->FLAG = 0;
        // The player is hidden before each cast, so the check below can tell which spells reveal
        // him.
        SetBit(Player->FLAG, EFLAG_HIDDEN);
        Cast_At_Wolf(row.name, 2);
        const TSpell& s = *Player->Casting_Spell;
        int32_t expected = Roll_From(11, 2, s.MinVal, s.MaxVal);
        if (row.type_hp == 2) expected = Roll_From(11, 2, s.MinVal, s.MaxVal, 2);
        if (row.type_hp == 3) expected = Roll_From(11, 2, s.MinVal, s.MaxVal, 2, 5, 7);
        SeedRnd(11);
        Spell_Effect(*Player, 0);
        EXPECT_EQ(wolf->Current_HP, kHP - expected) << row.name;
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_HIDDEN), row.unhides ? 0 : 1) << row.name;
    }
}

TEST_F(SpellEffect, SunderFleshRollsFiveToSevenWhateverTheTable) {
    // Thirty-nine seeds check that level 1 always lands in the 5 to 7 range.
    for (int32_t seed = 1; seed < 40; ++seed) {
        wolf->Current_HP = kHP;
        Cast_At_Wolf("Sunder Flesh", 1);
        SeedRnd(seed);
        Spell_Effect(*Player, 0);
        EXPECT_GE(kHP - wolf->Current_HP, 5);
        EXPECT_LE(kHP - wolf->Current_HP, 7);
    }
}

TEST_F(SpellEffect, ToxicElementPoisonsAndAngersANeutral) {
    wolf->Alignment = ALIGNMENT_NEUTRAL;
    Cast_At_Wolf("Toxic Element", 2);
    Spell_Effect(*Player, 0);
    EXPECT_EQ(wolf->Alignment, ALIGNMENT_ANGERED);
    // Toxic Element angers the neutral wolf without any immediate loss of hit points.
    EXPECT_EQ(wolf->Current_HP, kHP);
}

TEST_F(SpellEffect, SpellsThatNeedACreatureDoNothingWithoutOne) {
    // No target entity is set here. The spells still take mana and clear the cast, but the wolf
    // keeps its hit points.
    for (const char* name : {"Abyssal Freeze", "Polarclaw", "Fleshboil", "Sunder Flesh", "Toxic Element"}) {
        Player->Casting_Spell = TSpell::Fetch_Spell(name, 1);
        const int32_t mp = Player->Current_MP;
        Spell_Effect(*Player, 0);
        EXPECT_FALSE(Player->Casting_Spell) << name;
        EXPECT_LT(Player->Current_MP, mp) << name;
        EXPECT_EQ(wolf->Current_HP, kHP) << name;
    }
}

TEST_F(SpellEffect, RainStrengthensSparkAndWeakensFiretouch) {
    Rain_Outdoors();
    // Level 2 of 2 to 6 and level 1 of 3 to 7 both rolled to 7.
    Cast_At_Wolf("Spark", 2);
    // A roll of 7 for Spark at level 2 costs the wolf 10 in rain, so the weather adds 3.
    Seed_Where([] { return RollDice(2, 2, 6) == 7; });
    Spell_Effect(*Player, 0);
    EXPECT_EQ(wolf->Current_HP, kHP - 10);
    EXPECT_TRUE(Log_Has_Line("The weather condition has increased the amount of damage!"));

    wolf->Current_HP = kHP;
    Cast_At_Wolf("Firetouch", 1);
    Seed_Where([] { return RollDice(1, 3, 7) == 7; });
    Spell_Effect(*Player, 0);
    // The same roll of 7 for Firetouch costs only 3 in rain, so the weather takes 4 away.
    EXPECT_EQ(wolf->Current_HP, kHP - 3);
    EXPECT_TRUE(Log_Has_Line("The weather condition has decreased the amount of damage!"));

    // In snow the weather changes nothing.
    Weather.EventType = WEATHER_SNOW;
    wolf->Current_HP = kHP;
    Cast_At_Wolf("Firetouch", 1);
    Seed_Where([] { return RollDice(1, 3, 7) == 7; });
    Spell_Effect(*Player, 0);
    // In snow Firetouch does its plain roll of 7.
    EXPECT_EQ(wolf->Current_HP, kHP - 7);
}

TEST_F(SpellEffect, BurstsReachCreaturesBelowSixHundredAndSpareThePlayer) {
    for (const char* name : {"Mass Boil", "Supernova"}) {
        Rain_Outdoors();
        auto far = Test_Creature("Far Wolf", kWolfTile + 2, kHP);
        Entity_List.AddLast(far);
        wolf->Current_HP = kHP;
        wolf->Alignment = ALIGNMENT_NEUTRAL;
        // The two distances sit on either side of the reach: 599 is struck and 600 is spared.
        wolf->Dist_To_Player = 599;
        far->Dist_To_Player = 600;
        Message_List.Clear();
        Player->Casting_Spell = TSpell::Fetch_Spell(name, 1);
        Spell_Effect(*Player, 0);
        EXPECT_LT(wolf->Current_HP, kHP) << name;
        EXPECT_EQ(far->Current_HP, kHP) << name;
        EXPECT_EQ(Player->Current_HP, kHP) << name;
        int32_t weather_lines = 0;
        for (const auto& line : Log_Lines())
            if (line == "The weather conditions has reduced the amount of damage!") ++weather_lines;
        EXPECT_EQ(weather_lines, std::string(name) == "Supernova" ? 1 : 0) << name;
        Entity_List.Remove(far);
    }
}

// These hold the last tile and power passed to the blast probe. The -1 values show when no blast
// has happened.
int32_t blast_tile = -1, blast_power = -1;
int32_t Record_Blast(int32_t tile, int32_t power) {
    blast_tile = tile;
    blast_power = power;
    return 0;
}

TEST_F(SpellEffect, FireballExplodesAtItsTargetOrAtTileZero) {
    // The probe records the explosion in place of the real blast.
    Blast_Probe = &Record_Blast;
    Cast_At_Wolf("Fireball", 2);
    SetBit(Player->FLAG, EFLAG_HIDDEN);
    // Fireball at level 2 rolls two dice of 4 to 10, and that roll becomes the blast's power.
    const int32_t expected = Roll_From(5, 2, 4, 10);
    SeedRnd(5);
    Spell_Effect(*Player, 0);
    EXPECT_EQ(blast_tile, kWolfTile);
    EXPECT_EQ(blast_power, expected);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_HIDDEN), 0);
    EXPECT_FALSE(Player->Casting_Spell);

    // This cast is fetched without a target tile, so the blast goes to tile 0.
    Player->Casting_Spell = TSpell::Fetch_Spell("Fireball", 1);
    Spell_Effect(*Player, 0);
    EXPECT_EQ(blast_tile, 0);
}

}  // namespace
