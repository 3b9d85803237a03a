// The player's attack and bash start: the order of the refusals and what each leaves behind,
// readiness of player and target, the action chosen by the weapon, the combat feats armed with
// Shift held, the lapse of an armed riposte, and the feats' cool-downs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/attack_start.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// Player and target share row 50, so the target lies due east; SetUp faces the player west, which
// lets each test see from Facing whether the code turned toward the target.
constexpr int32_t kPlayerTile = Cell(10, 50);
constexpr int32_t kTargetTile = Cell(12, 50);  // two cells east: 128 map pixels
// The one cell on the line from player to target; making it solid is how the tests block the line
// of fire and get the "obscured" refusals.
constexpr int32_t kBetween = Cell(11, 50);

// Green part of each log colour code, enough to tell 1, 2, 4 and 5 apart.
int32_t Green(int32_t colour) {
    // Last_Line_Green gives the green of the newest log line, so comparing greens is how the tests
    // check a line's colour code; -1 covers codes not listed, so a row naming another colour
    // cannot match a listed green.
    switch (colour) {
    case 1: return 180;
    case 2: return 100;
    case 4: return 250;
    case 5: return 222;
    default: return -1;
    }
}

// Rebuilds the world for each case: an idle player at kPlayerTile facing west with Range 128, the
// test inventory, and a Giant Rat generated at kTargetTile. Table-driven tests call SetUp and
// TearDown themselves around each row, on top of the calls gtest makes, so every row starts from
// the same state.
class AttackStartTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> target;
    // Captured when the fixture is built, so SetUp can point DATpath at the fixture creatures for
    // Generate_Entity and put the real path back before the test body runs.
    std::string saved_dat_ = DATpath;

    void SetUp() override {
        Reset_Game_State();
        Load_Mouse_Map();
        Map_Tile[0].Barrier = BARRIER_SOLID;
        Global_Map_HandleX = 12;
        Global_Map_HandleY = 40;
        Test_Inventory();

        Player = std::make_shared<TEntity>();
        Player->Set_Tile(kPlayerTile);
        Player->Action = ACTION_IDLE;
        Player->Facing = FACING_W;
        // Range 128 equals the distance to the target, so by default the target sits exactly at
        // the edge of reach; the FAR conditions lower it to 127.
        Player->Range = 128;
        Player->Sex = 1;

        DATpath = QUENDRITH_FIXTURES "/creatures/";  // plain creatures without sheets
        // Id 5 comes out as a creature, which the out-of-range lines address as "a Giant Rat"
        // rather than as a person.
        target = Generate_Entity(5, kTargetTile);
        DATpath = saved_dat_;
        target->Name = "Giant Rat";
        target->Dist_To_Player = 0;  // unmeasured: only an attack that starts measures it
    }
    void TearDown() override { Reset_Game_State(); }

    // Replaces whatever is in the weapon slot with a new item; charges go into CondCurrent, so a
    // wand wielded with 0 draws the out-of-charges refusal while one with 1 or 2 starts
    // ACTION_WAND.
    static void Wield(int32_t skill, const std::string& name, int32_t category = IC_WEAPON, int32_t charges = 0) {
        auto w = std::make_shared<TItem>();
        w->Item_Category = category;
        w->Skill_Req = skill;
        w->Description = name;
        w->CondCurrent = charges;
        PInv->Item[SLOT_WEAPON] = w;
    }
    // Fills the quiver slot with n arrows; a test that wields a bow without calling this is
    // refused for having no arrows, so the test inventory holds none.
    static void Arrows(int32_t n) {
        auto q = std::make_shared<TItem>();
        q->Item_Category = IC_QUIVER;
        q->Description = "Quiver";
        q->Quantity = n;
        PInv->Item[SLOT_QUIVER] = q;
    }
};

// Conditions that each refuse a blow; a row applies several so that the first in the order wins.
enum Cond { PARRY, WAND_EMPTY, INVENTORY, BLOCKED, BOW_NO_ARROWS, FAR };

// Each row turns on several refusing conditions and expects only the message of the first, so
// together the rows pin the order: Parry mode, empty wand, open inventory, blocked line, bow
// without arrows, out of range. The row flags pin what each refusal leaves: from the blocked check
// on, the target entity and tile are recorded and the player has turned east; from the arrow check
// on, the 128-pixel range is measured on both sides. No refusal changes the action, the stage or
// an armed feat.
TEST_F(AttackStartTest, AttackRefusalsInOrderAndWhatTheyLeave) {
    struct Row {
        std::vector<Cond> conds;
        std::string message;
        int32_t colour;
        bool targeted;  // Target_Entity and Target_Tile written before the refusal
        bool measured;  // Target_Range and Dist_To_Player written
    };
    const Row rows[] = {
        {{PARRY, WAND_EMPTY, INVENTORY, BLOCKED, FAR}, "You cannot attack in Parry Combat Mode!", 1, false, false},
        {{WAND_EMPTY, INVENTORY, BLOCKED, FAR},
         "The Wand of Sparks you are holding is out of charges!",
         1,
         false,
         false},
        {{INVENTORY, BLOCKED, BOW_NO_ARROWS, FAR},
         "You must close your inventory before you can perform an attack or interact with someone.",
         4,
         false,
         false},
        {{BLOCKED, BOW_NO_ARROWS, FAR}, "Your target is obscured!", 2, true, false},
        {{BOW_NO_ARROWS, FAR}, "You have no arrows in your quiver!", 2, true, true},
        {{FAR},
         "You see a Giant Rat that isn't aware of your presence. It is currently out of your attack "
         "range.",
         5,
         true,
         true},
    };
    for (const Row& row : rows) {
        // gtest already ran SetUp once before the body; calling it per row wipes the previous
        // row's conditions, and the TearDown at the end of the loop pairs with it.
        SetUp();
        bool inventory_open = false;
        for (Cond c : row.conds) {
            switch (c) {
            // Mode 3 is the one the refusal names Parry Combat Mode.
            case PARRY: Sys.CombatMode = 3; break;
            case WAND_EMPTY: Wield(0, "Wand of Sparks", IC_WAND, 0); break;
            case INVENTORY: inventory_open = true; break;
            case BLOCKED: Map_Tile[kBetween].Barrier = BARRIER_SOLID; break;
            case BOW_NO_ARROWS: Wield(SKILL_WEAPON_BOW, "Short Bow"); break;
            case FAR: Player->Range = 127; break;  // one pixel short of the target
            }
        }
        // Shift held (ForceAttack 1) together with an armed riposte gives every refusal a chance
        // to touch SkillFeat.
        Player->SkillFeat = -3;
        Sys.ForceAttack = 1;
        // The third argument says whether the inventory window is open; it is checked ahead of the
        // line of fire.
        Attack_INIT(*Player, target, inventory_open);
        SCOPED_TRACE(row.message);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{row.message});
        EXPECT_EQ(Last_Line_Green(), Green(row.colour));
        EXPECT_EQ(Player->Action, ACTION_IDLE);
        EXPECT_EQ(Player->ActionStage, 0);
        EXPECT_EQ(Player->SkillFeat, -3);  // an armed riposte outlives a refused attack
        EXPECT_EQ(Player->Target_Entity == target, row.targeted);
        EXPECT_EQ(Player->Target_Tile, row.targeted ? kTargetTile : 0);
        // 128 is the two-cell distance; 0 means the field was never written, since the player
        // starts with no range and SetUp zeroes Dist_To_Player.
        EXPECT_EQ(Player->Target_Range, row.measured ? 128 : 0);
        EXPECT_EQ(target->Dist_To_Player, row.measured ? 128 : 0);
        // The player has turned toward the target from the readiness test on.
        EXPECT_EQ(Player->Facing, row.targeted ? FACING_E : FACING_W);
        TearDown();
    }
}

// A null target returns before any check: even Parry mode, which refuses every real target first,
// writes no line.
TEST_F(AttackStartTest, NullTargetDoesNothing) {
    Sys.CombatMode = 3;
    Attack_INIT(*Player, nullptr, false);
    EXPECT_EQ(Message_List.Count(), 0);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
}

// With Range 100 against a target 128 away every row is out of reach, and the line depends on
// three things: ids 5 and 49 are spoken of as creatures, 50 and 120 as persons; a creature reads
// as spotted when its Target_Entity is the player and as unaware otherwise; a thrown weapon adds
// "for thrown weapons". Only the unaware creature gets colour 5, and persons get colour 1 whether
// aware or not.
TEST_F(AttackStartTest, OutOfRangeLines) {
    struct Row {
        int32_t id;
        bool spotted;
        int32_t skill;
        std::string message;
        int32_t colour;
    };
    const Row rows[] = {
        {5, true, 0, "You see a Giant Rat that has spotted you! It is currently out of your attack range.", 1},
        {5, false, SKILL_WEAPON_THROWN,
         "You see a Giant Rat that isn't aware of your presence. It is currently out of your "
         "attack range for thrown weapons.",
         5},
        {49, true, SKILL_WEAPON_THROWN,
         "You see a Giant Rat that has spotted you! It is currently out of your attack range for "
         "thrown weapons.",
         1},
        {50, true, 0, "This person is currently out of your attack range.", 1},
        {120, false, SKILL_WEAPON_THROWN, "This person is currently out of your attack range for thrown weapons.", 1},
    };
    for (const Row& row : rows) {
        // Rows share one target and player without SetUp, so each clears the log and rewrites the
        // id, awareness, weapon and Range it depends on.
        Reset_Message_Log_Globals();
        target->ID = row.id;
        target->Target_Entity = row.spotted ? Player : nullptr;
        Wield(row.skill, "Dagger");
        Player->Range = 100;
        Attack_INIT(*Player, target, false);
        EXPECT_EQ(Last_Line(), row.message);
        EXPECT_EQ(Last_Line_Green(), Green(row.colour));
        EXPECT_EQ(Player->Action, ACTION_IDLE);
    }
}

// Whether the blow starts depends on both actions together: an idle player is refused by a target
// that is attacking, casting, dead or dying, but not by a walking or hit one. A walking player may
// strike a stunned or frozen target but not a walking one, and a hit player a held target but not
// a retreating one. A refusal here is silent, keeps the player's action and records no target, yet
// the player has still turned east.
TEST_F(AttackStartTest, ReadinessOfPlayerAndTarget) {
    struct Row {
        int32_t player_action, target_action;
        bool starts;
    };
    const Row rows[] = {
        {ACTION_IDLE, ACTION_IDLE, true},   {ACTION_WALK, ACTION_STUNNED, true}, {ACTION_HIT, ACTION_HELD, true},
        {ACTION_WALK, ACTION_FROZEN, true}, {ACTION_IDLE, ACTION_MELEE, false},  {ACTION_IDLE, ACTION_RANGED, false},
        {ACTION_IDLE, ACTION_BOW, false},   {ACTION_IDLE, ACTION_CAST, false},   {ACTION_IDLE, ACTION_DEATH, false},
        {ACTION_IDLE, ACTION_DYING, false}, {ACTION_IDLE, ACTION_WALK, true},    {ACTION_IDLE, ACTION_HIT, true},
        {ACTION_WALK, ACTION_WALK, false},  {ACTION_HIT, ACTION_RETREAT, false},
    };
    for (const Row& row : rows) {
        SetUp();
        Player->Action = row.player_action;
        target->Action = row.target_action;
        Attack_INIT(*Player, target, false);
        SCOPED_TRACE(std::to_string(row.player_action) + " at " + std::to_string(row.target_action));
        EXPECT_EQ(Message_List.Count(), 0);
        EXPECT_EQ(Player->Facing, FACING_E);  // turned in every case
        EXPECT_EQ(Player->Action, row.starts ? ACTION_MELEE : row.player_action);
        EXPECT_EQ(Player->Target_Entity == target, row.starts);
        TearDown();
    }
}

// The weapon picks the action: unarmed and sword give ACTION_MELEE, a bow ACTION_BOW, a thrown
// weapon ACTION_RANGED and a wand with a charge ACTION_WAND. Every start sets stage 1, records the
// target entity and tile, and measures 128 on both sides without a log line.
TEST_F(AttackStartTest, WeaponChoosesTheActionAndTheTargetIsRecorded) {
    struct Row {
        int32_t skill, category, charges;
        int32_t action;
    };
    const Row rows[] = {
        {0, 0, 0, ACTION_MELEE},  // unarmed
        {SKILL_WEAPON_SWORD, IC_WEAPON, 0, ACTION_MELEE},
        {SKILL_WEAPON_BOW, IC_WEAPON, 0, ACTION_BOW},
        {SKILL_WEAPON_THROWN, IC_WEAPON, 0, ACTION_RANGED},
        {0, IC_WAND, 1, ACTION_WAND},
    };
    for (const Row& row : rows) {
        SetUp();
        // Three arrows keep the bow row from being refused; the other weapons ignore the quiver.
        Arrows(3);
        Wield(row.skill, "Weapon", row.category, row.charges);
        Attack_INIT(*Player, target, false);
        EXPECT_EQ(Player->Action, row.action);
        EXPECT_EQ(Player->ActionStage, 1);
        EXPECT_EQ(Player->Target_Entity, target);
        EXPECT_EQ(Player->Target_Tile, kTargetTile);
        EXPECT_EQ(Player->Target_Range, 128);  // exactly at Range is within reach
        EXPECT_EQ(target->Dist_To_Player, 128);
        EXPECT_EQ(Message_List.Count(), 0);
        TearDown();
    }
}

// Bit 1 of Light is the torch this check clears; the attack start puts it out with a logged
// warning and still starts the bow shot, where Bash does the same without a line.
TEST_F(AttackStartTest, BowPutsOutALitTorchAndAttacks) {
    Wield(SKILL_WEAPON_BOW, "Long Bow");
    Arrows(1);
    SetBit(Player->Light, 1);
    Attack_INIT(*Player, target, false);
    EXPECT_EQ(CheckBit(Player->Light, 1), 0);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Cannot hold a torch while using a bow!"});
    EXPECT_EQ(Player->Action, ACTION_BOW);
}

// For each weapon all four Shift/ready combinations are tried: a feat is armed only when both are
// set, and its code follows the weapon, the long spear getting 2 where the dagger of the same
// skill gets 1. Bare hands and the cestus share the fury code -2.
TEST_F(AttackStartTest, FeatsArmedOnlyWithShiftAndAReadyBit) {
    struct Row {
        int32_t skill;
        std::string name;
        int32_t ready_bit;
        int32_t code;
    };
    const Row rows[] = {
        {SKILL_WEAPON_PIERCING, "Dagger", EFLAG_DSTRIKE_READY, 1},
        {SKILL_WEAPON_PIERCING, "Long Spear", EFLAG_DSTRIKE_READY, 2},
        {SKILL_WEAPON_BLUDGEONING, "Mace", EFLAG_BLOW_READY, -1},
        {0, "", EFLAG_FURY_READY, -2},
        {SKILL_UNARMED_COMBAT, "Cestus", EFLAG_FURY_READY, -2},
        {SKILL_WEAPON_SWORD, "Broadsword", EFLAG_RIPOSTE_READY, -3},
        {SKILL_WEAPON_BOW, "Short Bow", EFLAG_FOCUS_READY, -4},
        {SKILL_WEAPON_CLEAVING, "Axe", EFLAG_CLEAVE_READY, -5},
        {SKILL_WEAPON_THROWN, "Throwing Knife", EFLAG_VOLLEY_READY, -6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int32_t shift = 0; shift <= 1; ++shift) {
            for (int32_t ready = 0; ready <= 1; ++ready) {
                SetUp();
                Arrows(5);
                Wield(row.skill, row.name);
                // ForceAttack is the Shift state.
                Sys.ForceAttack = shift;
                // Every other bit ready: only the weapon's own feat may be armed.
                Player->FLAG = int32_t(0x7F00000) & ~(1 << row.ready_bit);
                if (ready) SetBit(Player->FLAG, row.ready_bit);
                Player->SkillFeat = 0;
                Attack_INIT(*Player, target, false);
                EXPECT_EQ(Player->SkillFeat, shift && ready ? row.code : 0);
                EXPECT_EQ(CheckBit(Player->FLAG, row.ready_bit), ready);  // the blow spends it, not the start
                EXPECT_NE(Player->Action, ACTION_IDLE);
                TearDown();
            }
        }
    }
}

// A start clears an armed riposte (-3) unless the same start arms a feat, which then takes its
// place; the bow row, with focus not ready, shows the riposte dropped even under Shift, and the
// last row shows a different armed feat surviving a start that arms nothing.
TEST_F(AttackStartTest, ArmedRiposteLapsesWhenAnAttackStarts) {
    struct Row {
        int32_t skill;
        int32_t shift;
        int32_t before;
        int32_t after;
    };
    const Row rows[] = {
        {SKILL_WEAPON_SWORD, 0, -3, 0},                                    // plain attack drops it
        {SKILL_WEAPON_SWORD, 1, -3, -3},                                   // a ready riposte arms it again
        {SKILL_WEAPON_CLEAVING, 1, -3, -5}, {SKILL_WEAPON_BOW, 1, -3, 0},  // focus not ready: nothing armed
        {SKILL_WEAPON_BOW, 1, -1, -1},  // another armed feat is kept when none is armed
    };
    for (const Row& row : rows) {
        SetUp();
        Arrows(5);
        Wield(row.skill, "Weapon");
        // Riposte and cleave are ready and focus is not, which is why the sword and axe rows arm a
        // feat and the bow rows arm none.
        SetBit(Player->FLAG, EFLAG_RIPOSTE_READY);
        SetBit(Player->FLAG, EFLAG_CLEAVE_READY);
        Sys.ForceAttack = row.shift;
        Player->SkillFeat = row.before;
        Attack_INIT(*Player, target, false);
        EXPECT_EQ(Player->SkillFeat, row.after) << row.skill << " shift " << row.shift;
        TearDown();
    }
}

// With a riposte ready, Shift arms it and the start logs one colour-1 line about Haste; without
// Shift nothing is logged and the effect at index 14 keeps its 6. The blow starts as melee either
// way.
TEST_F(AttackStartTest, RiposteWithShiftEndsHaste) {
    for (int32_t shift = 0; shift <= 1; ++shift) {
        SetUp();
        Wield(SKILL_WEAPON_SWORD, "Longsword");
        SetBit(Player->FLAG, EFLAG_RIPOSTE_READY);
        Player->Effect[14] = 6;
        Sys.ForceAttack = shift;
        Attack_INIT(*Player, target, false);
        EXPECT_EQ(Player->Action, ACTION_MELEE);
        if (shift) {
            EXPECT_EQ(Log_Lines(), std::vector<std::string>{"The Haste effect was negated by using the feat."});
            EXPECT_EQ(Last_Line_Green(), Green(1));
        } else {
            EXPECT_EQ(Message_List.Count(), 0);
            EXPECT_EQ(Player->Effect[14], 6);
        }
        TearDown();
    }
}

// ---- Bash ---------------------------------------------------------------------------------

enum BashCond { B_WAND_EMPTY, B_PARRY, B_OWN_TILE, B_BLOCKED, B_BOW_NO_ARROWS, B_FAR };

// The rows pin Bash's own order, which puts the empty wand ahead of Parry, unlike the attack:
// empty wand, Parry mode, own tile, blocked line, bow without arrows, out of range. From the
// own-tile check on, the aim is taken and its tile returned; before it, 0. The player turns east
// only from the blocked check on. No refusal sets the bash flag, the target tile or an action.
TEST_F(AttackStartTest, BashRefusalsInOrder) {
    struct Row {
        std::vector<BashCond> conds;
        std::string message;
        int32_t colour;
        bool aimed;  // refused after the aim was taken
        bool turned;
    };
    const Row rows[] = {
        {{B_WAND_EMPTY, B_PARRY, B_OWN_TILE}, "The Rod of Frost you are holding is out of charges!", 1, false, false},
        {{B_PARRY, B_OWN_TILE, B_BLOCKED, B_FAR}, "You cannot bash an object while in Parry Mode!", 1, false, false},
        {{B_OWN_TILE, B_BOW_NO_ARROWS}, "You cannot bash this object from this position.", 1, true, false},
        {{B_BLOCKED, B_BOW_NO_ARROWS, B_FAR}, "Target is obscured!", 2, true, true},
        {{B_BOW_NO_ARROWS, B_FAR}, "You have no arrows in your quiver!", 2, true, true},
        {{B_FAR}, "Target is out of range!", 2, true, true},
    };
    for (const Row& row : rows) {
        SetUp();
        int32_t tile = kTargetTile;
        for (BashCond c : row.conds) {
            switch (c) {
            case B_WAND_EMPTY: Wield(0, "Rod of Frost", IC_WAND, 0); break;
            case B_PARRY: Sys.CombatMode = 3; break;
            // Aims at the player's own cell, so the returned aim in that row is kPlayerTile.
            case B_OWN_TILE: tile = kPlayerTile; break;
            case B_BLOCKED: Map_Tile[kBetween].Barrier = BARRIER_SOLID; break;
            case B_BOW_NO_ARROWS: Wield(SKILL_WEAPON_BOW, "Short Bow"); break;
            case B_FAR: Player->Range = 127; break;
            }
        }
        // The second argument is the tile to bash and the third the tile under the pointer, which
        // is used only when the second is 0.
        const int32_t aimed = Bash_INIT(*Player, tile, 0);
        SCOPED_TRACE(row.message);
        EXPECT_EQ(aimed, row.aimed ? tile : 0);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{row.message});
        EXPECT_EQ(Last_Line_Green(), Green(row.colour));
        EXPECT_EQ(Player->Action, ACTION_IDLE);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_BASH), 0);
        EXPECT_EQ(Player->Target_Tile, 0);
        EXPECT_EQ(Player->Facing, row.turned ? FACING_E : FACING_W);
        TearDown();
    }
}

// A bash starts the same weapon-chosen action at stage 1, records the tile and sets the bash flag,
// but leaves the target entity and the armed riposte as they were, even with Shift held and fury
// ready. A bow puts out the torch without a log line; other weapons keep it lit.
TEST_F(AttackStartTest, BashStartsTheBlowAtTheObject) {
    struct Row {
        int32_t skill, category, charges;
        int32_t action;
    };
    const Row rows[] = {
        {0, 0, 0, ACTION_MELEE},
        {SKILL_WEAPON_BOW, IC_WEAPON, 0, ACTION_BOW},
        {SKILL_WEAPON_THROWN, IC_WEAPON, 0, ACTION_RANGED},
        {0, IC_WAND, 2, ACTION_WAND},
    };
    for (const Row& row : rows) {
        SetUp();
        Arrows(2);
        SetBit(Player->Light, 1);
        Wield(row.skill, "Weapon", row.category, row.charges);
        Player->Target_Entity = target;
        Player->SkillFeat = -3;
        Sys.ForceAttack = 1;
        SetBit(Player->FLAG, EFLAG_FURY_READY);
        EXPECT_EQ(Bash_INIT(*Player, kTargetTile, 0), kTargetTile);
        EXPECT_EQ(Player->Action, row.action);
        EXPECT_EQ(Player->ActionStage, 1);
        EXPECT_EQ(Player->Target_Tile, kTargetTile);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_BASH), 1);
        EXPECT_EQ(Player->Target_Entity, target);  // left as it was
        EXPECT_EQ(Player->SkillFeat, -3);          // no feat armed nor dropped
        EXPECT_EQ(Message_List.Count(), 0);        // the bow puts out the torch silently
        EXPECT_EQ(CheckBit(Player->Light, 1), row.skill == SKILL_WEAPON_BOW ? 0 : 1);
        TearDown();
    }
}

// With no tile given and the starting weapon in hand, Bash returns 0 and does nothing; the three
// named thrown items instead aim at the pointer tile and start a ranged action.
TEST_F(AttackStartTest, BashWithNothingHighlighted) {
    EXPECT_EQ(Bash_INIT(*Player, 0, kTargetTile), 0);  // no area weapon: nothing happens
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Message_List.Count(), 0);

    // An area weapon aims at the tile under the pointer.
    for (const char* name : {"Demon Oil", "Charm Cloud Flask", "Vial of Toxic Aura"}) {
        SetUp();
        Wield(SKILL_WEAPON_THROWN, name);
        EXPECT_EQ(Bash_INIT(*Player, 0, kTargetTile), kTargetTile) << name;
        EXPECT_EQ(Player->Target_Tile, kTargetTile);
        EXPECT_EQ(Player->Action, ACTION_RANGED);
        TearDown();
    }
}

// ---- Feat cool-downs ----------------------------------------------------------------------

TEST_F(AttackStartTest, CoolDownsByNetSkill) {
    // A feat that is neither ready nor counting starts its cool-down from its net skill: 10 sets
    // 65, 20 sets 45, 40 and 60 set 5, and below 10 nothing starts. A ready feat gets no count and
    // a positive count is left to run. A negative count counts as not running, so it is replaced
    // at skill 10 or more and kept below.
    struct Row {
        int32_t net, ready, count_before, count_after;
    };
    const Row rows[] = {
        {9, 0, 0, 0},    {10, 0, 0, 65}, {20, 0, 0, 45},
        {40, 0, 0, 5},   {60, 0, 0, 5},  {20, 1, 0, 0},  // ready: no count
        {20, 0, 3, 3},                                   // counting: left alone
        {5, 0, 3, 3},                                    // a running count goes on even below 10
        {20, 0, -4, 45},                                 // a count below 0 is not running
        {9, 0, -4, -4},
    };
    struct Feat {
        int32_t skill, bit;
        // A pointer to the feat's counter lets one loop set and read each feat's count through the
        // same code.
        int32_t TEntity::*count;
    };
    const Feat feats[] = {
        {SKILL_UNARMED_COMBAT, EFLAG_FURY_READY, &TEntity::SFT_FURY},
        {SKILL_WEAPON_BLUDGEONING, EFLAG_BLOW_READY, &TEntity::SFT_BLOW},
        {SKILL_WEAPON_CLEAVING, EFLAG_CLEAVE_READY, &TEntity::SFT_CLEAVE},
        {SKILL_WEAPON_BOW, EFLAG_FOCUS_READY, &TEntity::SFT_FOCUS},
        {SKILL_WEAPON_SWORD, EFLAG_RIPOSTE_READY, &TEntity::SFT_RIPOSTE},
        {SKILL_WEAPON_PIERCING, EFLAG_DSTRIKE_READY, &TEntity::SFT_DSTRIKE},
        {SKILL_WEAPON_THROWN, EFLAG_VOLLEY_READY, &TEntity::SFT_VOLLEY},
    };
    for (const Feat& f : feats) {
        for (const Row& row : rows) {
            // A fresh entity per row with only this feat's skill set, so nothing carries over
            // between rows and the other feats stay at skill 0.
            TEntity e;
            e.NET_SKILL[size_t(f.skill)] = row.net;
            if (row.ready) SetBit(e.FLAG, f.bit);
            e.*f.count = row.count_before;
            ResetSkillFeat(e);
            EXPECT_EQ(e.*f.count, row.count_after) << "skill " << f.skill << " net " << row.net;
            // The other feats, with no skill, start nothing.
            int32_t others = 0;
            // Sum of the other six counters, which must all stay 0 with no skill.
            for (const Feat& g : feats)
                if (&g != &f) others += e.*g.count;
            EXPECT_EQ(others, 0);
        }
    }
}

}  // namespace
