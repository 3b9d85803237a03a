// Starting spells: the spell copies and their costs, the player's refusals in their order and what
// each reports, targets, the spoiling roll of hostile neighbours, "Lore" on items, and the
// creatures' fixed spells. The pointer's part of a cast is the player action's
// (tests/game/player_actions_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/spell_casting.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kCasterTile = Cell(10, 50);
constexpr int32_t kNear = Cell(11, 50);  // one cell east: 64 pixels
constexpr int32_t kFar = Cell(12, 50);   // two cells east: 128 pixels

void Add_Spell(int32_t slot, const std::string& name, int32_t realm, int32_t difficulty, int32_t condition,
               int32_t range = 0) {
    auto s = std::make_shared<TSpell>();
    s->Name = name;
    s->Realm = realm;
    s->Difficulty = difficulty;
    s->Condition = condition;
    s->Range = range;
    s->Duration = 7;
    s->MinVal = 2;
    s->MaxVal = 9;
    Master_Spell[static_cast<size_t>(slot)] = s;
}

std::shared_ptr<TItem> Item(const std::string& name, float weight = 0.0f, int32_t rarity = 10) {
    auto i = std::make_shared<TItem>();
    i->Description = name;
    i->Weight = weight;
    i->Rarity = rarity;
    return i;
}

class SpellCastingTest : public ::testing::Test {
protected:
    TSpellAim aim;  // what the player aims at: by default the world view with nothing highlighted

    void SetUp() override {
        Reset_Game_State();
        Load_Mouse_Map();
        Map_Tile[0].Barrier = BARRIER_SOLID;
        Global_Map_HandleX = 12;
        Global_Map_HandleY = 40;
        aim = TSpellAim{};
        Test_Inventory();

        Add_Spell(1, "Spark", 1, 1, 3);
        Add_Spell(2, "Lore", 2, 1, 1);
        Add_Spell(3, "Bless", 2, 1, 0);
        Add_Spell(4, "Unlock", 1, 3, 2);
        Add_Spell(5, "Smite", 2, 5, 4);
        Add_Spell(6, "Shock", 1, 1, 0, 1);  // a touch spell aimed at nothing
        Add_Spell(7, "Portal", 1, 3, 0);
        Add_Spell(8, "Spark", 2, 5, 0);  // a later namesake is never taken

        Player = std::make_shared<TEntity>();
        Player->Set_Tile(kCasterTile);
        Player->Action = ACTION_IDLE;
        Player->Current_MP = 100;
        Player->NET_SKILL[SKILL_ARCANE_DIVINATION] = 40;
        Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 40;
        Player->NET_ATT[1] = 30;
        Player->UpdateZones();
    }
    void TearDown() override { Reset_Game_State(); }

    TCastOutcome Cast(const std::string& name, int32_t level, int32_t slot) {
        return Cast_Spell(*Player, name, level, slot, aim);
    }

    static std::shared_ptr<TEntity> Creature(int32_t tile, int32_t alignment = 0) {
        auto e = std::make_shared<TEntity>();
        e->Set_Tile(tile);
        SetBit(Map_Tile[tile].Flag, 7);  // the cell is occupied
        e->Name = "Giant Rat";
        e->Alignment = alignment;
        e->Action = ACTION_IDLE;
        Entity_List.AddLast(e);
        return e;
    }
};

TEST_F(SpellCastingTest, FetchSkillAndManaCost) {
    auto spark = TSpell::Fetch_Spell("Spark", 4);
    ASSERT_NE(spark, nullptr);
    EXPECT_NE(spark, Master_Spell[1]);  // a copy of its own
    EXPECT_EQ(spark->Realm, 1);
    EXPECT_EQ(spark->Condition, 3);
    EXPECT_EQ(spark->Duration, 7);
    EXPECT_EQ(spark->MinVal, 2);
    EXPECT_EQ(spark->MaxVal, 9);
    EXPECT_EQ(spark->Level, 4);
    EXPECT_EQ(spark->Failure, 0);
    EXPECT_NE(TSpell::Fetch_Spell("Spark", 4), spark);
    for (const char* portal : {"Portal Set", "Portal Recall"}) {
        auto p = TSpell::Fetch_Spell(portal, 2);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Name, "Portal");
    }
    EXPECT_EQ(TSpell::Fetch_Spell("Meteor", 1), nullptr);
    EXPECT_EQ(TSpell::Fetch_Spell("", 1), nullptr);  // the blank slot 0 is never a spell

    TSpell s;
    const int32_t rows[][7] = {{1, 1, 3, 5, 7, 9, 11},
                               {3, 5, 8, 11, 14, 17, 20},
                               {5, 11, 15, 19, 23, 27, 31},
                               {0, 1, 3, 5, 7, 9, 11},
                               {2, 1, 3, 5, 7, 9, 11}};
    for (const auto& row : rows) {
        s.Difficulty = row[0];
        for (int32_t level = 1; level <= 6; ++level) EXPECT_EQ(s.Skill_Req(level), row[level]) << row[0];
    }

    // The cost of each level by difficulty, then under fortified mana (the half cut).
    const int32_t costs[][7] = {
        {1, 2, 4, 6, 7, 8, 9}, {3, 6, 11, 16, 21, 25, 29}, {5, 10, 19, 27, 35, 42, 49}, {0, 0, 0, 0, 0, 0, 0}};
    const int32_t fortified[][7] = {{1, 1, 2, 3, 3, 4, 4}, {3, 3, 5, 8, 10, 12, 14}, {5, 5, 9, 13, 17, 21, 24}};
    for (const auto& row : costs) {
        s.Difficulty = row[0];
        for (int32_t level = 1; level <= 6; ++level) EXPECT_EQ(s.Mana_Cost(level), row[level]) << row[0];
    }
    s.Difficulty = 1;
    EXPECT_EQ(s.Mana_Cost(8), 16);  // beyond level 6 no reduction
    Player->Effect[25] = 1;
    for (const auto& row : fortified) {
        s.Difficulty = row[0];
        for (int32_t level = 1; level <= 6; ++level) EXPECT_EQ(s.Mana_Cost(level), row[level]) << row[0];
    }
    Player->Effect[25] = -1;  // any value but 0 fortifies
    s.Difficulty = 3;
    EXPECT_EQ(s.Mana_Cost(6), 14);
}

TEST_F(SpellCastingTest, NothingHappensWhileBusy) {
    auto held = std::make_shared<TSpell>();
    auto busy = Creature(kNear);
    struct Row {
        const char* what;
        int32_t player_action;
        int32_t creature_action;  // -1: no creature aimed at
    };
    const Row rows[] = {
        {"walking", ACTION_WALK, -1},
        {"casting", ACTION_CAST, -1},
        {"target dead", ACTION_IDLE, ACTION_DEATH},
        {"target dying", ACTION_IDLE, ACTION_DYING},
        {"target melee", ACTION_IDLE, ACTION_MELEE},
        {"target bow", ACTION_IDLE, ACTION_BOW},
        {"target ranged", ACTION_IDLE, ACTION_RANGED},
        {"target casting", ACTION_IDLE, ACTION_CAST},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Player->Action = row.player_action;
        Player->Casting_Spell = held;
        busy->Action = row.creature_action;
        aim.creature = row.creature_action >= 0 ? busy : nullptr;
        EXPECT_EQ(Cast("Spark", 1, 0).end, TCastEnd::DROPPED);
        EXPECT_EQ(Player->Casting_Spell, held);
        EXPECT_EQ(Player->Action, row.player_action);
        EXPECT_EQ(Message_List.Count(), 0);
    }
}

TEST_F(SpellCastingTest, ParryRefusesBeforeEverythingElse) {
    auto held = std::make_shared<TSpell>();
    Player->Casting_Spell = held;
    Sys.CombatMode = 3;
    Player->Current_MP = 0;
    Cast("Spark", 6, 0);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"You cannot cast a spell while in Parry Combat Mode."});
    EXPECT_EQ(Message_List.First()->mG, 180);  // colour 1
    EXPECT_EQ(Player->Casting_Spell, held);
}

TEST_F(SpellCastingTest, UnknownSpellIsCancelledQuietly) {
    Cast("Meteor", 1, 0);
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Message_List.Count(), 0);
}

// Each recorded refusal alone, then several at once where the last one recorded is reported.
TEST_F(SpellCastingTest, RecordedRefusalsReportTheLastOne) {
    enum Setup { FAR_OBJECT, EMPTY_ITEM, GROUND, OBJECT, WALL, LOW_SKILL, HEAVY, OFF_MAP, CREATURE };
    struct Row {
        const char* spell;
        int32_t level;
        std::vector<Setup> setups;
        std::string message;  // "" : none
        bool box;             // refused for the weight in hand: the action explains it in a box
    };
    const Row rows[] = {
        {"Shock", 1, {FAR_OBJECT}, "You must be able to touch your target for this spell to have an affect.", false},
        {"Lore", 1, {EMPTY_ITEM}, "This spell must be cast on an inventory item.", false},
        {"Unlock", 1, {GROUND}, "You must target a non-living object to cast this spell!", false},
        {"Spark", 1, {OBJECT}, "This spell works only when focused directly on living creatures!", false},
        {"Spark", 1, {GROUND}, "You must select a target before casting this spell!", false},
        {"Smite", 1, {GROUND}, "You must target an enemy or an object to cast this spell!", false},
        {"Spark", 1, {CREATURE, WALL}, "This target is obscured!", false},
        {"Unlock", 1, {OBJECT, WALL}, "This target is obscured!", false},
        {"Unlock", 2, {OBJECT, LOW_SKILL}, "Elemental skill of [8] is required to cast Unlock at level 2.", false},
        {"Smite", 1, {OBJECT, LOW_SKILL}, "Divination skill of [11] is required to cast Smite at level 1.", false},
        {"Bless", 1, {HEAVY}, "", true},
        {"Bless", 1, {OFF_MAP}, "", false},
        // Several at once: the last recorded wins.
        {"Shock", 6, {FAR_OBJECT, LOW_SKILL}, "Elemental skill of [11] is required to cast Shock at level 6.", false},
        {"Spark", 1, {CREATURE, WALL, LOW_SKILL, HEAVY}, "", true},
        {"Spark", 1, {GROUND, HEAVY, OFF_MAP}, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.empty() ? std::string(row.box ? "box" : "silent") : row.message);
        SetUp();
        int32_t slot = 0;
        for (Setup s : row.setups) {
            switch (s) {
            case FAR_OBJECT: aim.tile = kFar; break;
            case EMPTY_ITEM: slot = 12; break;
            case GROUND: break;
            case OBJECT: {
                aim.tile = kFar;
                auto chest = std::make_shared<TTInfo>();
                chest->Tile = kFar;
                Ext_Tile_List.AddLast(chest);
                break;
            }
            case WALL: Map_Tile[kNear].Barrier = BARRIER_SOLID; break;
            case LOW_SKILL:
                Player->NET_SKILL[SKILL_ARCANE_DIVINATION] = 0;
                Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 0;
                break;
            case HEAVY:
                Player->NET_ATT[1] = 14;  // a limit of 4 pounds
                PInv->Item[SLOT_WEAPON] = Item("Mace", 3.0f);
                PInv->Item[SLOT_GAUNTLETS] = Item("Gauntlets", 1.5f);
                Sys.EntityNearPlayer = 1;
                break;
            case OFF_MAP: aim.on_world = false; break;
            case CREATURE: aim.creature = Creature(kFar); break;
            }
        }
        const TCastOutcome outcome = Cast(row.spell, row.level, slot);
        EXPECT_EQ(outcome.end, TCastEnd::REFUSED);
        EXPECT_EQ(Player->Casting_Spell, nullptr);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
        EXPECT_EQ(Log_Lines(),
                  row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
        if (!row.message.empty()) {
            EXPECT_EQ(Message_List.First()->mG, 180);
        }
        EXPECT_EQ(outcome.too_heavy, row.box);
        EXPECT_EQ(outcome.hold_limit, row.box ? 4 : 0);
        TearDown();
    }
}

TEST_F(SpellCastingTest, LackOfManaOverridesRecordedRefusals) {
    aim.tile = kFar;  // out of reach for a touch spell
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 0;
    Player->Current_MP = 8;  // Shock at level 6 costs 9
    Cast("Shock", 6, 0);
    EXPECT_EQ(Log_Lines(),
              std::vector<std::string>{"Unable to cast! The power of the spell exceeds your available Mana Points."});
    EXPECT_EQ(Player->Casting_Spell, nullptr);

    SetUp();
    Player->Current_MP = 9;  // exactly the cost is enough
    Cast("Shock", 6, 0);
    EXPECT_EQ(Player->Action, ACTION_CAST);
}

TEST_F(SpellCastingTest, TouchReachAndWeightWithoutHostiles) {
    aim.tile = kNear;  // 64 pixels: within reach
    Player->NET_ATT[1] = 14;
    PInv->Item[SLOT_WEAPON] = Item("Mace", 4.5f);  // too heavy, but no hostile creature is in view
    const TCastOutcome outcome = Cast("Shock", 1, 0);
    EXPECT_EQ(outcome.end, TCastEnd::STARTED);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Message_List.Count(), 0);
    // A spell aimed at nothing forgets whatever the pointer highlighted.
    EXPECT_TRUE(outcome.drop_highlight);
    EXPECT_EQ(Player->Target_Object, nullptr);
}

TEST_F(SpellCastingTest, CreatureTargetAndNeutralNeedsShift) {
    auto rat = Creature(kFar);
    aim.creature = rat;
    Cast("Spark", 2, 0);
    ASSERT_NE(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Player->ActionStage, 1);
    EXPECT_EQ(Player->Target_Entity, rat);
    EXPECT_EQ(Player->Casting_Spell->Target_Tile, kFar);
    EXPECT_EQ(Player->Casting_Spell->Level, 2);
    EXPECT_EQ(Player->Facing, FACING_E);

    SetUp();
    rat = Creature(kFar, 1);
    aim.creature = rat;
    EXPECT_EQ(Cast("Spark", 1, 0).end, TCastEnd::NEEDS_SHIFT);
    EXPECT_EQ(Log_Lines(),
              std::vector<std::string>{"You must hold down Left Shift to cast a spell on a non-hostile target."});
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Player->Action, ACTION_IDLE);

    SetUp();
    rat = Creature(kFar, 1);
    aim.creature = rat;
    Sys.ForceAttack = 1;
    Cast("Spark", 1, 0);
    EXPECT_EQ(Player->Action, ACTION_CAST);

    SetUp();  // a neutral creature behind a wall is obscured, not a Shift matter
    aim.creature = Creature(kFar, 1);
    Map_Tile[kNear].Barrier = BARRIER_SOLID;
    Cast("Spark", 1, 0);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"This target is obscured!"});
}

TEST_F(SpellCastingTest, RealmSkillBoundsAndBless) {
    struct Row {
        const char* spell;
        int32_t level;
        int32_t skill;
        int32_t axiom;
        bool cast;
    };
    const Row rows[] = {
        {"Smite", 2, 15, 0, true}, {"Smite", 2, 14, 0, false}, {"Bless", 1, 0, 3, true},    {"Bless", 2, 0, 3, false},
        {"Bless", 1, 0, 4, false}, {"Unlock", 3, 11, 0, true}, {"Unlock", 3, 10, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.spell) + " " + std::to_string(row.level) + " " + std::to_string(row.skill));
        SetUp();
        aim.tile = kFar;
        Player->NET_SKILL[SKILL_ARCANE_DIVINATION] = row.skill;
        Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = row.skill;
        Player->Axiom = row.axiom;
        Cast(row.spell, row.level, 0);
        EXPECT_EQ(Player->Action, row.cast ? ACTION_CAST : ACTION_IDLE);
        TearDown();
    }
}

TEST_F(SpellCastingTest, SpoilingRoll) {
    // One idle hostile neighbour (count 2) against realm skill 4 and Concentration 15: rolls 1 to 4
    // spoil. The roll is the next draw of the generator.
    bool seen[2] = {false, false};
    for (int32_t seed = 1; seed <= 4000000; seed += 99991) {  // first draws spread over 1 to 20
        SetUp();
        Creature(kNear);
        Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 4;
        Player->NET_ATT[8] = 15;
        SeedRnd(seed);
        const int32_t roll = Rand(1, 20);
        SeedRnd(seed);
        Cast("Bless", 1, 0);  // a Divination spell reads the Divination skill
        ASSERT_NE(Player->Casting_Spell, nullptr);
        EXPECT_EQ(Player->Casting_Spell->Failure, 0);  // Divination 40: never spoiled

        SetUp();
        Creature(kNear);
        Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 4;
        Player->NET_ATT[8] = 15;
        SeedRnd(seed);
        Cast("Shock", 1, 0);
        ASSERT_NE(Player->Casting_Spell, nullptr);
        EXPECT_EQ(Player->Action, ACTION_CAST);  // a spoiled cast still starts
        EXPECT_EQ(Player->Casting_Spell->Failure, roll <= 4 ? 1 : 0) << "roll " << roll;
        seen[roll <= 4] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);

    // Four idle hostile neighbours (count 8) against skill 0: rolls 1 to 17 spoil. "Bless" at
    // level 1 needs no Divination skill of a Virtuous player.
    for (int32_t seed = 1; seed <= 4000000; seed += 99991) {  // first draws spread over 1 to 20
        SetUp();
        for (size_t i = 1; i <= 4; ++i) Creature(Player->AreaTile[i]);
        Player->NET_SKILL[SKILL_ARCANE_DIVINATION] = 0;
        Player->Axiom = 3;
        SeedRnd(seed);
        const int32_t roll = Rand(1, 20);
        SeedRnd(seed);
        Cast("Bless", 1, 0);
        ASSERT_NE(Player->Casting_Spell, nullptr);
        EXPECT_EQ(Player->Casting_Spell->Failure, roll <= 17 ? 1 : 0) << "roll " << roll;
    }
}

TEST_F(SpellCastingTest, SpoilingRollIsMadeEvenWhenRefused) {
    Creature(kNear);
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 0;
    SeedRnd(9);
    Cast("Shock", 1, 0);  // refused for skill
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    const int32_t next = Rand(1, 1000000);
    SeedRnd(9);
    Rand(1, 20);
    EXPECT_EQ(next, Rand(1, 1000000));
}

TEST_F(SpellCastingTest, SpoilingRollCountsOnlyIdleNonNeutralNeighbours) {
    struct Row {
        const char* what;
        int32_t tile;
        int32_t alignment;
        int32_t action;
        bool drawn;
    };
    const Row rows[] = {
        {"none", 0, 0, 0, false},
        {"neutral", kNear, 1, ACTION_IDLE, false},
        {"busy", kNear, 0, ACTION_WALK, false},
        {"not a neighbour", kFar, 0, ACTION_IDLE, false},
        {"angered", kNear, 2, ACTION_IDLE, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        if (row.tile) Creature(row.tile, row.alignment)->Action = row.action;
        SeedRnd(5);
        Cast("Shock", 1, 0);
        const int32_t next = Rand(1, 1000000);
        SeedRnd(5);
        if (row.drawn) Rand(1, 20);
        EXPECT_EQ(next, Rand(1, 1000000));
        TearDown();
    }
}

TEST_F(SpellCastingTest, LoreOnItems) {
    // Away from the world view "Lore" is still cast, at the item cell's centre it is handed.
    PInv->Item[12] = Item("Strange Ring");
    aim.on_world = false;
    aim.item_x = 275;
    aim.item_y = 260;
    Cast("Lore", 1, 12);
    ASSERT_NE(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Player->Casting_Spell->Target_Item, 12);
    EXPECT_EQ(Player->Casting_Spell->ItemX, 275);
    EXPECT_EQ(Player->Casting_Spell->ItemY, 260);

    // An item the player already knows: nothing is cast, silently (the caller uses the item).
    SetUp();
    PInv->Item[12] = Item("Dagger", 1.0f, 0);  // a level any player knows
    Cast("Lore", 1, 12);
    EXPECT_EQ(Player->Casting_Spell, nullptr);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Message_List.Count(), 0);
}

TEST_F(SpellCastingTest, ObjectTargetsAndEither) {
    auto door = std::make_shared<TTInfo>();
    door->Tile = kFar;
    Ext_Tile_List.AddLast(door);
    aim.tile = kFar;
    Player->Target_Entity = Creature(Cell(10, 52));  // left from an earlier refused cast
    Cast("Unlock", 1, 0);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Player->Target_Object, door);
    EXPECT_EQ(Player->Target_Entity, nullptr);
    EXPECT_EQ(Player->Casting_Spell->Target_Tile, kFar);

    // Condition 4 prefers the creature.
    SetUp();
    auto rat = Creature(kFar);
    aim.creature = rat;
    Player->Target_Object = door;
    Cast("Smite", 1, 0);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Player->Target_Entity, rat);
    EXPECT_EQ(Player->Target_Object, nullptr);
}

TEST_F(SpellCastingTest, CreatureSpellChoice) {
    Add_Spell(9, "Fleshboil", 2, 3, 3);
    Add_Spell(10, "Sunder Flesh", 2, 5, 3);
    Add_Spell(11, "Fireball", 1, 3, 3);
    struct Row {
        int32_t ability;
        const char* spell;
        int32_t level;
    };
    const Row rows[] = {{6, "Fleshboil", 3}, {7, "Spark", 3}, {8, "Fireball", 3}, {29, "Sunder Flesh", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spell);
        Reset_Message_Log_Globals();
        auto mage = Creature(kFar);
        mage->Name = "Goblin Shaman";
        mage->Ability = row.ability;
        mage->Target_Tile = Cell(20, 60);
        mage->SetAction(ACTION_CAST);
        auto earlier = std::make_shared<TSpell>();
        mage->Casting_Spell = earlier;
        NPC_Choose_Spell(*mage);
        ASSERT_NE(mage->Casting_Spell, nullptr);
        EXPECT_NE(mage->Casting_Spell, earlier);
        EXPECT_EQ(mage->Casting_Spell->Name, row.spell);
        EXPECT_EQ(mage->Casting_Spell->Level, row.level);
        EXPECT_EQ(mage->Casting_Spell->Failure, 0);
        EXPECT_EQ(mage->Casting_Spell->Target_Tile, Cell(20, 60));
        EXPECT_EQ(mage->Action, ACTION_CAST);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{std::string("Goblin Shaman has cast '") + row.spell + "'."});
        EXPECT_EQ(Message_List.First()->mG, 180);
    }
}

TEST_F(SpellCastingTest, CreatureWithoutASpellGoesBackToIdle) {
    for (int32_t ability : {0, 5, 30}) {
        auto brute = Creature(kFar);
        brute->Ability = ability;
        brute->SetAction(ACTION_CAST);
        brute->Frame = 9;
        brute->Casting_Spell = std::make_shared<TSpell>();  // a stale spell is not cast again
        NPC_Choose_Spell(*brute);
        EXPECT_EQ(brute->Casting_Spell, nullptr);
        EXPECT_EQ(brute->Action, ACTION_IDLE);
        EXPECT_EQ(brute->Frame, 1);
    }
    // Its spell missing from the table: no spell either.
    auto mage = Creature(kFar);
    mage->Ability = 8;
    mage->SetAction(ACTION_CAST);
    NPC_Choose_Spell(*mage);
    EXPECT_EQ(mage->Casting_Spell, nullptr);
    EXPECT_EQ(mage->Action, ACTION_IDLE);
    EXPECT_EQ(Message_List.Count(), 0);
}

}  // namespace
