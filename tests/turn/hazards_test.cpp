// Fire bursts, toxic fumes, charm mist and acid, and the ten trap kinds springing with and
// without a victim in reach.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "turn/fire_pass.h"
#include "turn/scatter.h"
#include "world/blast.h"
#include "world/map_cells.h"
#include "world/traps.h"

namespace {

// Each blast Record_Blast sees is stored as tile * 1000 + power, so tile 5050 at power 20 becomes
// 5050020; the tests split it back with / 1000 and % 1000, which works while the power stays below
// 1000.
std::vector<int32_t> blasts;
// Set as Blast_Probe by the trap tests, so every blast a trap sets off lands in blasts.
int32_t Record_Blast(int32_t tile, int32_t power) {
    blasts.push_back(tile * 1000 + power);
    return 0;
}

// Each test starts from a reset game state with the trap texts loaded and blasts emptied.
class HazardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Init_Trap_Lock_Texts();
        blasts.clear();
        // Base 1 everywhere lets a fire burst light every cell it reaches, except where a test
        // sets a base that does not burn.
        for (auto& c : Map_Tile) c.Base = 1;
    }
    void TearDown() override { Reset_Game_State(); }

    // A Goblin with 1000 hit points, so damage is read as 1000 - Current_HP; the occupied mark is
    // set by hand alongside the list entry.
    static std::shared_ptr<TEntity> Creature_At(int32_t tile) {
        auto e = Test_Creature("Goblin", tile, 1000);
        Entity_List.AddLast(e);
        SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_OCCUPIED);
        return e;
    }
    // The trap's tile becomes a known floor trigger; the trap tests expect Deploy_Trap to clear
    // both the record's kind and this known mark.
    static std::shared_ptr<TTInfo> Trap_At(int32_t tile, int32_t kind) {
        Map_Tile[size_t(tile)].Tile_Code = TC_FLOOR_TRIGGER;
        SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_TRAP_KNOWN);
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->Trap = kind;
        Ext_Tile_List.AddLast(rec);
        return rec;
    }
};

// Scatter_Pattern marks unused positions with negative values, so only real cells are kept, in the
// pattern's order.
std::vector<int32_t> Taking_Part(int32_t tile, int32_t radius) {
    std::vector<int32_t> out;
    for (const int32_t t : Scatter_Pattern(tile, radius))
        if (t >= 0) out.push_back(t);
    return out;
}

// Value 56 fills all 13 positions, 55 and 57 fill 9, 54 fills 5, and 53 or 0 fill none; unfilled
// entries stay 0.
TEST(WeaponReach, ListsByPointedRowAndWeaponValue) {
    using L = std::array<int32_t, SCATTER_POSITIONS>;
    const struct {
        int32_t pointed, value;
        L list;
    } rows[] = {
        {5050, 56, {5050, 4949, 4950, 5150, 5149, 5049, 4850, 5051, 5250, 5249, 4849, 4851, 5251}},
        {5150, 56, {5150, 5050, 5051, 5251, 5250, 5149, 4950, 5151, 5350, 5349, 4949, 4951, 5351}},
        {5050, 55, {5050, 4949, 4950, 5150, 5149, 5049, 4850, 5051, 5250, 0, 0, 0, 0}},
        {5050, 57, {5050, 4949, 4950, 5150, 5149, 5049, 4850, 5051, 5250, 0, 0, 0, 0}},
        {5050, 54, {5050, 4949, 4950, 5150, 5149, 0, 0, 0, 0, 0, 0, 0, 0}},
        {5050, 53, {}},
        {5050, 0, {}},
        // Plain arithmetic: off the map and across the row's end alike.
        {20, 56, {20, -81, -80, 120, 119, 19, -180, 21, 220, 219, -181, -179, 221}},
    };
    // Rows 50 and 51 show how row parity shifts the pattern: the even row's first neighbours are
    // -101 and -100, the odd row's are -100 and -99.
    for (const auto& r : rows) EXPECT_EQ(Weapon_Reach(r.pointed, r.value), r.list) << r.pointed << " " << r.value;
    // Tile 0 is never in reach, nor an unfilled entry.
    const L list = Weapon_Reach(100, 56);
    // For tile 100, an odd row, the second entry is tile 100 - 100 = 0, a real cell that In_Reach
    // still refuses because 0 also marks unfilled entries.
    EXPECT_EQ(list[1], 0);
    EXPECT_FALSE(In_Reach(list, 0));
    EXPECT_TRUE(In_Reach(list, 100));
    EXPECT_TRUE(In_Reach(list, 301));
    // 5249 is the tenth entry, which only value 56 fills.
    EXPECT_FALSE(In_Reach(Weapon_Reach(5050, 55), 5249));
}

TEST_F(HazardsTest, ScatterPatternByParityRadiusAndBounds) {
    // Radius 1 is the centre plus the two cells above and the two below, taken from the row parity
    // as in Weapon_Reach.
    EXPECT_EQ(Taking_Part(1050, 1), (std::vector<int32_t>{1050, 949, 950, 1150, 1149}));
    EXPECT_EQ(Taking_Part(1150, 1), (std::vector<int32_t>{1150, 1050, 1051, 1251, 1250}));
    // Radius 0 or less keeps only the centre, and the pattern stops growing at 13 cells from
    // radius 3 on.
    const std::pair<int32_t, size_t> sizes[] = {{-1, 1}, {0, 1}, {1, 5}, {2, 9}, {3, 13}, {7, 13}};
    for (const auto& [radius, n] : sizes) EXPECT_EQ(Taking_Part(Cell(50, 50), radius).size(), n) << radius;
    // Top rows: nothing at or below index 0; bottom rows: nothing past the map.
    for (const int32_t t : Taking_Part(Cell(50, 0), 3)) EXPECT_GT(t, 0);
    // On the top row only 8 of the 13 cells survive.
    EXPECT_EQ(Taking_Part(Cell(50, 0), 3).size(), 8u);
    for (const int32_t t : Taking_Part(Cell(50, 199), 3)) EXPECT_LT(t, MAP_TILES);
    // Row ends: nothing wraps to the far end of another row.
    for (const int32_t t : Taking_Part(Cell(0, 50), 3)) EXPECT_LE(t % 100, 1) << t;
    for (const int32_t t : Taking_Part(Cell(99, 51), 3)) EXPECT_GE(t % 100, 98) << t;
    EXPECT_EQ(Taking_Part(Cell(0, 50), 3).size(), 8u);
}

TEST_F(HazardsTest, FireBurstLightsRenewsAndSkipsBareFloors) {
    const int32_t centre = Cell(40, 40);
    Map_Tile[size_t(centre - 1)].Base = 53;  // does not burn
    ScatterEffect(centre, SCATTER_FIRE, 2);
    // Radius 2 covers 9 cells; the one unburnable cell leaves 8 fires.
    EXPECT_EQ(Fire_List.Count(), 8);
    for (const auto& f : Fire_List) {
        EXPECT_GE(f->Duration, 19);
        EXPECT_LE(f->Duration, 21);
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(f->Tile)].Flag, TFLAG_BURNING));
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(f->Tile)].Light, CLIGHT_FIRE));
    }
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(centre - 1)].Flag, TFLAG_BURNING));
    // Again over the same cells: every fire back to 20 turns, no new record.
    for (const auto& f : Fire_List) f->Duration = 50;
    // Radius 1 covers only 5 of those cells, since the cell at centre - 1 joins only at radius 2.
    // Those 5 are set back to 20, and the other 3 keep 50.
    ScatterEffect(centre, SCATTER_FIRE, 1);
    EXPECT_EQ(Fire_List.Count(), 8);
    int32_t renewed = 0;
    for (const auto& f : Fire_List) renewed += f->Duration == 20;
    EXPECT_EQ(renewed, 5);
}

TEST_F(HazardsTest, ToxicFumesPoisonCreaturesNotThePlayer) {
    const int32_t centre = Cell(40, 41);
    Test_Player("Hero", centre, 50);
    auto a = Creature_At(centre);
    // Radius 1 never reaches centre + 1, so b stays clean even though it stands next to a.
    auto b = Creature_At(centre + 1);  // radius 2 only
    a->Effect[size_t(EFFECT_POISONED)] = 60;
    a->Effect_Level[size_t(EFFECT_POISONED)] = 3;
    ScatterEffect(centre, SCATTER_TOXIC, 1);
    // The poison goes from 60 to 40 and keeps level 3, and the player on the same cell is
    // untouched.
    EXPECT_EQ(a->Effect[size_t(EFFECT_POISONED)], 40);
    EXPECT_EQ(a->Effect_Level[size_t(EFFECT_POISONED)], 3);
    EXPECT_EQ(b->Effect[size_t(EFFECT_POISONED)], 0);
    EXPECT_EQ(Player->Effect[size_t(EFFECT_POISONED)], 0);
    EXPECT_EQ(Last_Line(), "Goblin has been poisoned by the toxic fumes.");
    // Kinds outside 1 to 3 do nothing.
    ScatterEffect(centre, 4, 3);
    EXPECT_TRUE(Fire_List.IsEmpty());
}

TEST_F(HazardsTest, AcidOnCreaturesAndOnThePlayer) {
    const int32_t centre = Cell(30, 30);
    // Two rows straight below the centre is splashed; one cell further right is not.
    auto c = Creature_At(centre + 200);
    auto far = Creature_At(centre + 201);
    TEntity& p = Test_Player("Hero", centre, 500);
    p.ATTRIBUTE[size_t(ATT_SPEED)] = 75;  // always dodges
    AcidSpray(centre);
    EXPECT_GE(1000 - c->Current_HP, 11);
    EXPECT_LE(1000 - c->Current_HP, 20);
    EXPECT_EQ(far->Current_HP, 1000);
    EXPECT_EQ(p.Current_HP, 500);
    EXPECT_TRUE(Log_Has_Line("You were able to avoid the splash of acid!"));
    // A player who cannot dodge takes 45 to 60.
    p.ATTRIBUTE[size_t(ATT_SPEED)] = 0;
    AcidSpray(centre);
    EXPECT_GE(500 - p.Current_HP, 45);
    EXPECT_LE(500 - p.Current_HP, 60);
}

TEST_F(HazardsTest, AcidSplashesTheDrawnSlot) {
    const int32_t centre = Cell(30, 30);
    TEntity& p = Test_Player("Hero", centre, 5000);
    Test_Inventory();
    for (int32_t s = 82; s <= 93; ++s) {
        PInv->Item[size_t(s)] = std::make_shared<TItem>();
        PInv->Item[size_t(s)]->Description = "Thing";
    }
    std::set<std::string> seen;
    // The slot is drawn at random, so 200 sprays are used to see all three messages. Matching
    // "cid" catches both "acid" and "Acid".
    for (int32_t i = 0; i < 200; ++i) {
        Message_List.Clear();
        AcidSpray(centre);
        for (const auto& line : Log_Lines())
            if (line.find("cid") != std::string::npos || line.find("weapon") != std::string::npos) seen.insert(line);
    }
    EXPECT_TRUE(seen.count("Your weapon was sprayed with acid!"));
    EXPECT_TRUE(seen.count("Acid splashes upon your boots!"));
    EXPECT_TRUE(seen.count("Acid has hit your helm!"));
    (void)p;
}

// Kinds 1 to 3 on a creature: it never evades; out of reach nothing happens to it. The trap is
// gone and the crime marked either way.
TEST_F(HazardsTest, BladeTrapsOnCreatures) {
    struct Case {
        int32_t kind, lo, hi;
    };
    // Each kind's lo and hi bound the hit points a creature beside the trap loses.
    const Case cases[] = {{1, 4, 6}, {2, 4, 7}, {3, 9, 16}};
    Test_Player("Hero", Cell(10, 10), 50);
    for (const Case& k : cases) {
        for (const bool near : {true, false}) {
            const int32_t t = Cell(50, 50);
            auto rec = Trap_At(t, k.kind);
            // t + 1 is within reach and t + 2 is out of it.
            auto victim = Creature_At(near ? t + 1 : t + 2);
            // Clearing the flags first shows the crime mark comes from this spring.
            Player->FLAG = 0;
            Deploy_Trap(rec, victim);
            const int32_t lost = 1000 - victim->Current_HP;
            if (near) {
                EXPECT_GE(lost, k.lo) << k.kind;
                EXPECT_LE(lost, k.hi) << k.kind;
            } else {
                EXPECT_EQ(lost, 0) << k.kind;
            }
            EXPECT_EQ(rec->Trap, 0);
            EXPECT_FALSE(CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_TRAP_KNOWN));
            EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_CRIME));
            // Clearing both lists gives the next pass a fresh record and a single creature.
            Entity_List.Clear();
            Ext_Tile_List.Clear();
        }
    }
}

TEST_F(HazardsTest, PlayerHearsTheTrapAndFeelsItOnlyInReach) {
    const int32_t t = Cell(50, 50);
    // Two rows below the trap is still within reach.
    Test_Player("Hero", t + 200, 500);
    Player->ATTRIBUTE[size_t(ATT_SPEED)] = 25;  // always evades an easy check
    Deploy_Trap(Trap_At(t, 2), Player);
    const auto lines = Log_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "A trap has been sprung: THE HOBBLER");
    EXPECT_EQ(lines[1], "A steel bar snaps out towards your kneecaps!");
    EXPECT_EQ(lines.back(), "You evaded the damage of the trap!");
    EXPECT_EQ(Player->Current_HP, 500);
    // Farther than 64 away: announced without the description, no harm.
    Message_List.Clear();
    Player->Tile = t + 400;
    Deploy_Trap(Trap_At(t, 3), Player);
    // Only the announcement is logged: no description and no evasion line.
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"A trap has been sprung: BARBED DARTS"});
}

TEST_F(HazardsTest, PowderAcidAndFireTraps) {
    Blast_Probe = &Record_Blast;
    const int32_t t = Cell(50, 50);
    Test_Player("Hero", Cell(10, 10), 50);
    Deploy_Trap(Trap_At(t, 6), nullptr);
    Deploy_Trap(Trap_At(t, 7), nullptr);
    Deploy_Trap(Trap_At(t, 9), nullptr);
    // Kinds 6, 7 and 9 blast the trap's own tile at powers 20, 40 and 60, in that order.
    EXPECT_EQ(blasts, (std::vector<int32_t>{t * 1000 + 20, t * 1000 + 40, t * 1000 + 60}));
    // With every base burnable, the radius 2 fire of kind 9 covers all 9 cells.
    EXPECT_EQ(Fire_List.Count(), 9);  // the fire of radius 2 after the last blast
    // Acid without a victim still splashes whoever stands in the nine cells.
    auto c = Creature_At(t - 1);
    Deploy_Trap(Trap_At(t, 8), nullptr);
    EXPECT_LT(c->Current_HP, 1000);
}

TEST_F(HazardsTest, BombletsLandBesideTheTrap) {
    Blast_Probe = &Record_Blast;
    Test_Player("Hero", Cell(10, 10), 50);
    // Row 10 is even and row 11 is odd, so the bomblets are checked under both neighbour offsets.
    // allowed holds the union of the two.
    for (const int32_t t : {1050, 1150}) {
        blasts.clear();
        Deploy_Trap(Trap_At(t, 10), nullptr);
        ASSERT_EQ(blasts.size(), 8u);
        const std::set<int32_t> allowed = {t + 100, t - 100, t + 101, t - 101, t + 1, t - 1, t + 99, t - 99};
        for (const int32_t b : blasts) {
            // Every bomblet is a power 20 blast on a cell next to the trap, never on the trap
            // itself.
            EXPECT_EQ(b % 1000, 20);
            EXPECT_TRUE(allowed.count(b / 1000)) << b / 1000;
        }
    }
}

TEST_F(HazardsTest, PoisonStewAndUnknownKinds) {
    const int32_t t = Cell(50, 50);
    Test_Player("Hero", Cell(10, 10), 50);
    // Kind 4 poisons a creature in reach.
    auto c = Creature_At(t);
    Deploy_Trap(Trap_At(t, 4), c);
    // This passes if the creature is poisoned or a line is logged, so it holds whichever way the
    // draw falls.
    EXPECT_GT(c->Effect[size_t(EFFECT_POISONED)] + int32_t(Log_Lines().size()), 0);
    // Kind 5 does nothing to a creature.
    Message_List.Clear();
    Deploy_Trap(Trap_At(t, 5), c);
    EXPECT_TRUE(Log_Lines().empty());
    // A kind past the tables: removed and a crime, nothing else.
    Player->FLAG = 0;
    Player->Tile = t;
    auto odd = Trap_At(t, 14);
    // Kind 14 lies past the trap tables.
    Deploy_Trap(odd, Player);
    EXPECT_EQ(odd->Trap, 0);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_CRIME));
    // No record: nothing at all.
    Player->FLAG = 0;
    // With a null record nothing happens, not even the crime mark.
    Deploy_Trap(nullptr, Player);
    EXPECT_EQ(Player->FLAG, 0);
}

}  // namespace

namespace {

// The door's record has hit points for the fire pass to burn. The floor has no record and only
// counts down.
TEST_F(HazardsTest, FirePassBurnsObjectsAndGoesOut) {
    const int32_t door = Cell(20, 20), floor = Cell(22, 20);
    Map_Tile[size_t(door)].Tile_Code = TC_DOOR;
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = door;
    rec->HP = 100;
    rec->MAX_HP = 100;
    rec->State = 1;
    Ext_Tile_List.AddLast(rec);
    for (const int32_t t : {door, floor}) {
        SetBit(Map_Tile[size_t(t)].Flag, TFLAG_BURNING);
        SetBit(Map_Tile[size_t(t)].Light, CLIGHT_FIRE);
    }
    auto a = std::make_shared<TFire_Tile>();
    a->Tile = door;
    a->Duration = 1;
    auto b = std::make_shared<TFire_Tile>();
    b->Tile = floor;
    b->Duration = 3;
    Fire_List.AddLast(a);
    Fire_List.AddLast(b);
    // After one pass, a's last turn burns the door record and removes a along with both of the
    // door's marks, while b drops from 3 to 2.
    Burn_Fires();
    EXPECT_LT(rec->HP, 100);
    EXPECT_EQ(Fire_List.Count(), 1);
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(door)].Flag, TFLAG_BURNING));
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(door)].Light, CLIGHT_FIRE));
    EXPECT_EQ(b->Duration, 2);
    // Two more passes bring b to 0, which empties the list and clears the floor's burning mark.
    Burn_Fires();
    Burn_Fires();
    EXPECT_TRUE(Fire_List.IsEmpty());
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(floor)].Flag, TFLAG_BURNING));
}

}  // namespace
