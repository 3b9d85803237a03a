// Target choice: the guards, whether the player is seen (hiding, invisibility, light, sight
// ability, hearing, facing, line of sight, distance), which creatures count by alignment, species
// and charm, the distance bounds and their ties, and the untouched fields when nothing qualifies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "creatures/target_choice.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kSearcherX = 20;
constexpr int32_t kSearcherY = 60;

class TargetChoiceTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> searcher;

    void SetUp() override {
        Reset_Game_State();
        Load_Mouse_Map();

        Player = std::make_shared<TEntity>();
        PlacePlayer(kSearcherX, kSearcherY + 4);  // two straight steps south: 128 pixels

        searcher = Creature(kSearcherX, kSearcherY, /*species=*/1, /*alignment=*/0);
        searcher->Facing = FACING_S;
        searcher->Dist_To_Player = 300;
    }
    void TearDown() override {
        // Creatures that target each other form a cycle; break it as a zone change would.
        for (const auto& e : Entity_List)
            if (e) e->Target_Entity.reset();
        if (searcher) searcher->Target_Entity.reset();
        Reset_Game_State();
    }

    static void Place(TEntity& e, int32_t x, int32_t y) { e.Set_Position(x, y); }
    static void PlacePlayer(int32_t x, int32_t y) { Place(*Player, x, y); }

    // An idle, living creature with a full set of frames, added to Entity_List.
    static std::shared_ptr<TEntity> Creature(int32_t x, int32_t y, int32_t species, int32_t alignment) {
        auto e = std::make_shared<TEntity>();
        Place(*e, x, y);
        e->ID = 5;
        e->Species = species;
        e->Alignment = alignment;
        e->Action = ACTION_IDLE;
        e->Mobility = 1;
        e->FrameCount = 15;
        e->Directions = 8;
        Entity_List.AddLast(e);
        return e;
    }

    // Only the player is a candidate.
    void PlayerOnly() { Entity_List.Remove(searcher); }
    bool TookPlayer() {
        searcher->Target_Entity.reset();
        Find_Target(*searcher);
        return searcher->Target_Entity == Player;
    }
};

TEST_F(TargetChoiceTest, GuardsFrameCountAndHeld) {
    struct Row {
        int32_t frames, action;
        bool chooses;
    } rows[] = {
        {14, ACTION_IDLE, false},
        {15, ACTION_IDLE, true},
        {15, ACTION_HELD, false},
        {8, ACTION_IDLE, false},
    };
    auto other = Creature(kSearcherX + 2, kSearcherY, 2, 0);  // a rival species, 128 away
    for (const Row& r : rows) {
        searcher->FrameCount = r.frames;
        searcher->Action = r.action;
        searcher->Target_Entity.reset();
        EXPECT_EQ(Find_Target(*searcher), 0);
        EXPECT_EQ(searcher->Target_Entity != nullptr, r.chooses) << "frames " << r.frames << " action " << r.action;
    }
}

TEST_F(TargetChoiceTest, PlayerTakenSetsRangeAndTileFromDistToPlayer) {
    PlayerOnly();
    searcher->Dist_To_Player = 321;  // read as refreshed by the turn, not measured again
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, Player);
    EXPECT_EQ(searcher->Target_Range, 321);
    EXPECT_EQ(searcher->Target_Tile, Player->Tile);
}

// Equal columns or rows count as in view, so a player on the searcher's own row is in view for
// facings north and south alike.
TEST_F(TargetChoiceTest, FieldOfViewByFacing) {
    PlayerOnly();
    struct Pos {
        const char* name;
        int32_t dx, dy;
    } pos[8] = {{"n", 0, -4}, {"ne", 3, -4}, {"e", 3, 0},  {"se", 3, 4},
                {"s", 0, 4},  {"sw", -3, 4}, {"w", -3, 0}, {"nw", -3, -4}};
    constexpr bool T = true, F = false;
    const bool table[10][8] = {
        // n ne e  se s  sw w  nw
        {F, F, F, F, F, F, F, F},  // 0: no facing
        {T, T, T, F, F, F, T, T},  // 1 N
        {T, T, T, T, T, F, T, T},  // 2 NE
        {T, T, T, T, T, F, F, F},  // 3 E
        {T, T, T, T, T, T, T, F},  // 4 SE
        {F, F, T, T, T, T, T, F},  // 5 S
        {T, F, T, T, T, T, T, T},  // 6 SW
        {T, F, F, F, T, T, T, T},  // 7 W
        {T, T, T, F, T, T, T, T},  // 8 NW
        {F, F, F, F, F, F, F, F},  // 9: no facing
    };
    for (int32_t facing = 0; facing <= 9; ++facing) {
        searcher->Facing = facing;
        for (int32_t i = 0; i < 8; ++i) {
            PlacePlayer(kSearcherX + pos[i].dx, kSearcherY + pos[i].dy);
            EXPECT_EQ(TookPlayer(), table[facing][i]) << "facing " << facing << " " << pos[i].name;
        }
    }
}

TEST_F(TargetChoiceTest, HearingOverridesFacing) {
    PlayerOnly();
    searcher->Facing = FACING_N;  // the player stands south
    EXPECT_FALSE(TookPlayer());
    SetBit(searcher->FLAG, EFLAG_HEARD);
    EXPECT_TRUE(TookPlayer());
}

TEST_F(TargetChoiceTest, SightAgainstHidingInvisibilityAndLight) {
    PlayerOnly();
    constexpr int32_t none = 0;
    constexpr int32_t torch = 1 << 1;
    struct Row {
        bool hidden, heard, invisible;
        int32_t light, sight;
        bool seen;
    } rows[] = {
        {false, false, false, none, 0, true},   {true, false, false, none, 0, false},
        {true, true, false, none, 0, true},     {true, false, false, none, 1, true},
        {true, false, false, torch, 0, true},   {false, false, true, none, 0, false},
        {false, false, true, none, 1, false},   {false, true, true, none, 0, false},
        {false, false, true, none, 2, true},    {false, false, true, torch, 0, true},
        {false, false, true, 1 << 2, 0, true},   // red flame
        {false, false, true, 1 << 4, 0, true},   // lantern
        {false, false, true, 1 << 5, 0, true},   // equipment light
        {false, false, true, 1 << 6, 0, true},   // blue orb
        {false, false, true, 1 << 3, 0, false},  // night sight lights nobody else's way
        {true, true, true, none, 1, false},     {true, false, true, none, 2, true},
    };
    for (const Row& r : rows) {
        Player->FLAG = r.hidden ? (1 << EFLAG_HIDDEN) : 0;
        searcher->FLAG = r.heard ? (1 << EFLAG_HEARD) : 0;
        Player->Effect[16] = r.invisible ? 5 : 0;
        Player->Light = r.light;
        searcher->SightAbility = r.sight;
        EXPECT_EQ(TookPlayer(), r.seen) << "hidden " << r.hidden << " heard " << r.heard << " invisible " << r.invisible
                                        << " light " << r.light << " sight " << r.sight;
    }
}

TEST_F(TargetChoiceTest, PlayerSightLimitAndLineOfSight) {
    PlayerOnly();
    Player->Light = 1 << 1;  // a torch does not beat distance or walls
    searcher->SightAbility = 2;
    searcher->Dist_To_Player = 700;
    EXPECT_TRUE(TookPlayer());
    searcher->Dist_To_Player = 701;
    EXPECT_FALSE(TookPlayer());

    searcher->Dist_To_Player = 128;
    SetBit(searcher->FLAG, EFLAG_HEARD);
    Map_Tile[Cell(kSearcherX, kSearcherY + 2)].Barrier = BARRIER_SOLID;
    ASSERT_EQ(LineOfSight(searcher->Tile, Player->Tile, LOS_SIGHT), 1);
    EXPECT_FALSE(TookPlayer());
    Map_Tile[Cell(kSearcherX, kSearcherY + 2)].Barrier = BARRIER_LOW;  // low walls hide nothing
    EXPECT_TRUE(TookPlayer());
}

// Who may be chosen by the searcher's alignment: the player, and creatures of another species
// by their alignment.
TEST_F(TargetChoiceTest, CandidatesByAlignment) {
    struct Row {
        int32_t searcher_alignment, other_alignment;
        bool takes_player, takes_other;
    } rows[] = {
        {0, 0, true, true},  {0, 1, true, true}, {0, 2, true, true},  {1, 0, false, true}, {1, 1, false, false},
        {1, 2, false, true}, {2, 0, true, true}, {2, 1, true, false}, {2, 2, true, true},
    };
    auto other = Creature(kSearcherX + 2, kSearcherY, 2, 0);  // 128 away, nearer than 300
    for (const Row& r : rows) {
        searcher->Alignment = r.searcher_alignment;
        other->Alignment = r.other_alignment;
        // The player alone, then the player against a nearer creature.
        other->Mobility = 0;
        EXPECT_EQ(TookPlayer(), r.takes_player) << r.searcher_alignment;
        other->Mobility = 1;
        searcher->Target_Entity.reset();
        Find_Target(*searcher);
        EXPECT_EQ(searcher->Target_Entity == other, r.takes_other)
            << r.searcher_alignment << " against " << r.other_alignment;
    }
}

TEST_F(TargetChoiceTest, SpeciesAndCharm) {
    PlacePlayer(kSearcherX + 40, kSearcherY);  // far out of the way
    searcher->Dist_To_Player = 2560;
    auto kin = Creature(kSearcherX + 2, kSearcherY, 1, 0);
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, nullptr) << "its own kind is spared";

    // Charmed: neutral, and turns on its own kind when they are hostile or angered.
    searcher->Alignment = 1;
    searcher->Effect[2] = 4;
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, kin);

    searcher->Target_Entity.reset();
    kin->Alignment = 1;
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, nullptr) << "neutral creatures are left alone";
}

TEST_F(TargetChoiceTest, NeverItselfDeadOrDying) {
    PlayerOnly();
    Entity_List.AddLast(searcher);
    Player->FLAG = 1 << EFLAG_HIDDEN;  // the player unseen
    searcher->Alignment = 2;           // angered and charmed: would fight its own kind
    searcher->Effect[2] = 3;
    auto dying = Creature(kSearcherX + 2, kSearcherY, 2, 0);
    dying->Action = ACTION_DYING;
    auto dead = Creature(kSearcherX - 2, kSearcherY, 2, 0);
    dead->Mobility = 0;
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, nullptr);
}

TEST_F(TargetChoiceTest, NothingQualifiesKeepsOldFields) {
    PlayerOnly();
    searcher->Facing = FACING_N;
    searcher->Target_Range = 77;
    searcher->Target_Tile = 4321;
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, nullptr);
    EXPECT_EQ(searcher->Target_Range, 77);
    EXPECT_EQ(searcher->Target_Tile, 4321);
}

// Cells whose real distance from the searcher truncates to the value named.
struct Spot {
    int32_t x, y, truncated;
};
constexpr Spot k499{kSearcherX + 5, kSearcherY + 12, 499};  // 499.86
constexpr Spot k505{kSearcherX + 7, kSearcherY + 5, 505};   // 505.96
constexpr Spot k595{kSearcherX + 7, kSearcherY + 11, 595};  // 595.23
constexpr Spot k603{kSearcherX + 8, kSearcherY + 10, 603};  // 603.77

TEST_F(TargetChoiceTest, DistanceBounds) {
    for (const Spot& s : {k499, k505, k595, k603})
        ASSERT_EQ(int32_t(Distance(Cell(kSearcherX, kSearcherY), Cell(s.x, s.y))), s.truncated);

    Player->FLAG = 1 << EFLAG_HIDDEN;  // the player unseen: the first bound is 500
    auto far = Creature(k505.x, k505.y, 2, 0);
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, nullptr);
    auto near = Creature(k499.x, k499.y, 2, 0);
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, near);
    EXPECT_EQ(searcher->Target_Range, 499);
    EXPECT_EQ(searcher->Target_Tile, near->Tile);
}

TEST_F(TargetChoiceTest, CreatureAgainstThePlayer) {
    auto within = Creature(k595.x, k595.y, 2, 0);
    auto beyond = Creature(k603.x, k603.y, 2, 0);
    struct Row {
        int32_t dist_to_player;
        std::shared_ptr<TEntity> expect;
    } rows[] = {
        {650, within},                 // a creature under the 600 reach replaces the player
        {700, within}, {595, Player},  // ties stay with the player
        {596, within}, {594, Player},
    };
    for (const Row& r : rows) {
        searcher->Dist_To_Player = r.dist_to_player;
        searcher->Target_Entity.reset();
        Find_Target(*searcher);
        EXPECT_EQ(searcher->Target_Entity, r.expect) << r.dist_to_player;
        EXPECT_EQ(searcher->Target_Range, std::min(r.dist_to_player, 595));
    }
    // 603 is beyond reach even with the player far off.
    within->Mobility = 0;
    searcher->Dist_To_Player = 700;
    searcher->Target_Entity.reset();
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, Player);
    (void)beyond;
}

TEST_F(TargetChoiceTest, NearestWinsAndEarlierWinsTies) {
    Player->FLAG = 1 << EFLAG_HIDDEN;
    auto farther = Creature(kSearcherX + 3, kSearcherY, 2, 0);  // 192
    auto east = Creature(kSearcherX + 2, kSearcherY, 3, 0);     // 128
    auto west = Creature(kSearcherX - 2, kSearcherY, 3, 0);     // 128
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, east);
    EXPECT_EQ(searcher->Target_Range, 128);
    (void)farther;
    (void)west;
}

TEST_F(TargetChoiceTest, WallHidesCreature) {
    Player->FLAG = 1 << EFLAG_HIDDEN;
    auto behind = Creature(kSearcherX + 4, kSearcherY, 2, 0);
    Map_Tile[Cell(kSearcherX + 2, kSearcherY)].Barrier = BARRIER_WALL;
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, nullptr);
    Map_Tile[Cell(kSearcherX + 2, kSearcherY)].Barrier = BARRIER_OPEN;
    Find_Target(*searcher);
    EXPECT_EQ(searcher->Target_Entity, behind);
}

TEST_F(TargetChoiceTest, RivalSpeciesTakeEachOther) {
    Player->FLAG = 1 << EFLAG_HIDDEN;
    auto rival = Creature(kSearcherX + 3, kSearcherY + 1, 2, 0);
    rival->Dist_To_Player = searcher->Dist_To_Player;
    Find_Target(*searcher);
    Find_Target(*rival);
    EXPECT_EQ(searcher->Target_Entity, rival);
    EXPECT_EQ(rival->Target_Entity, searcher);
    EXPECT_EQ(searcher->Target_Range, rival->Target_Range);
}

// ---- The search by grid against the plain scan ---------------------------------------------

// The choice as first written: every creature of the list measured, a line walked to each one in
// reach, then the distance weighed against the best so far. The grid must choose the same.
struct TChoice {
    std::shared_ptr<TEntity> target;
    int32_t range, tile;
    bool operator==(const TChoice&) const = default;
};
TChoice Scan_Choice(const TEntity& self) {
    TChoice out{self.Target_Entity, self.Target_Range, self.Target_Tile};
    if (self.Action == ACTION_HELD || self.FrameCount < ENTITY_FULL_ANIMATION_FRAMES) return out;
    int32_t bound = PREY_FIRST_BOUND;
    if ((self.Alignment == ALIGNMENT_HOSTILE || self.Alignment == ALIGNMENT_ANGERED) && Player) {
        const TEntity& p = *Player;
        bool unseen = false;
        if (CheckBit(p.FLAG, EFLAG_HIDDEN)) unseen = true;
        if (CheckBit(self.FLAG, EFLAG_HEARD)) unseen = false;
        if (self.SightAbility == 1) unseen = false;
        if (p.Effect[EFFECT_INVISIBLE] != 0) unseen = true;
        if (self.SightAbility == 2) unseen = false;
        for (int32_t bit : {LIGHT_TORCH, LIGHT_GUIDING_LIGHT, LIGHT_GRAVEFLAME, LIGHT_LANTERN, LIGHT_RADIANT})
            if (CheckBit(p.Light, bit)) unseen = false;
        if (LineOfSight(self.Tile, p.Tile, LOS_SIGHT) == 1) unseen = true;
        if (self.Dist_To_Player > 700) unseen = true;
        const bool north = p.Y <= self.Y, south = p.Y >= self.Y, east = p.X >= self.X, west = p.X <= self.X;
        const bool view[] = {false, north,         north || east, east,         south || east,
                             south, south || west, west,          north || west};
        const bool in_view = self.Facing >= 1 && self.Facing <= 8 && view[self.Facing];
        if (!unseen && (CheckBit(self.FLAG, EFLAG_HEARD) || in_view)) {
            out = {Player, self.Dist_To_Player, p.Tile};
            bound = self.Dist_To_Player;
        }
    }
    const bool charmed = self.Effect[EFFECT_CHARMED] != 0;
    for (const std::shared_ptr<TEntity>& c : Entity_List) {
        if (!c || c.get() == &self || c->Action == ACTION_DYING || c->Mobility == 0) continue;
        if (self.Alignment == ALIGNMENT_ANGERED && c->Alignment == ALIGNMENT_NEUTRAL) continue;
        if (self.Alignment == ALIGNMENT_NEUTRAL && c->Alignment == ALIGNMENT_NEUTRAL) continue;
        if (c->Species == self.Species && !charmed) continue;
        const double real = Distance(self.Tile, c->Tile);
        if (real >= 600.0) continue;
        if (LineOfSight(self.Tile, c->Tile, LOS_SIGHT) == 1) continue;
        const int32_t d = int32_t(real);
        if (d < bound) {
            out = {c, d, c->Tile};
            bound = d;
        }
    }
    return out;
}

// Random zones: walls and solid cells, creatures crowded into a corner of the zone (many at equal
// distances) and scattered over all of it, the zone's edges and a few cells off the zone, every
// alignment, species, charm and sight of the player, and the view handle anywhere. Every
// creature chooses as the scan would, with and without the grid, and so do creatures added and
// removed while a search scope is open.
TEST_F(TargetChoiceTest, GridChoosesAsTheScanOverRandomZones) {
    std::mt19937 rng(20261217);
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    int32_t compared = 0, creatures_taken = 0;
    for (int32_t layout = 0; layout < 60; ++layout) {
        for (const auto& e : Entity_List)
            if (e) e->Target_Entity.reset();
        Entity_List.Clear();
        for (auto& cell : Map_Tile) cell.Barrier = BARRIER_OPEN;
        for (int32_t n = pick(0, 3000); n > 0; --n)
            Map_Tile[size_t(pick(0, MAP_TILES - 1))].Barrier = pick(0, 3) == 0 ? BARRIER_SOLID : BARRIER_WALL;
        Global_Map_HandleX = pick(-20, 100);
        Global_Map_HandleY = pick(-20, 200);
        const bool crowded = layout % 2 == 0;
        const int32_t x0 = pick(0, 80), y0 = pick(0, 160);
        PlacePlayer(pick(0, MAP_COLUMNS - 1), pick(0, MAP_ROWS - 1));
        Player->FLAG = pick(0, 2) == 0 ? 1 << EFLAG_HIDDEN : 0;
        Player->Light = pick(0, 3) == 0 ? 1 << LIGHT_TORCH : 0;
        Player->Effect[EFFECT_INVISIBLE] = pick(0, 4) == 0 ? 1 : 0;
        for (int32_t n = pick(2, 150); n > 0; --n) {
            const int32_t x = crowded ? x0 + pick(0, 19) : pick(0, MAP_COLUMNS - 1);
            const int32_t y = crowded ? y0 + pick(0, 39) : pick(0, MAP_ROWS - 1);
            auto c = Creature(x, y, pick(1, 4), pick(0, 3));
            if (pick(0, 40) == 0) c->Tile = pick(0, 1) ? -pick(1, 300) : MAP_TILES + pick(0, 300);
            c->Dist_To_Player = int32_t(Distance(c->Tile, Player->Tile));
            c->Facing = pick(0, 8);
            c->Mobility = pick(0, 5) == 0 ? 0 : 1;
            c->Action = pick(0, 10) == 0 ? ACTION_DYING : pick(0, 20) == 0 ? ACTION_HELD : ACTION_IDLE;
            c->FrameCount = pick(0, 20) == 0 ? 8 : 15;
            c->SightAbility = pick(0, 6) == 0 ? pick(1, 2) : 0;
            c->Effect[EFFECT_CHARMED] = pick(0, 8) == 0 ? 3 : 0;
            if (pick(0, 3) == 0) SetBit(c->FLAG, EFLAG_HEARD);
        }
        std::vector<std::shared_ptr<TEntity>> all;
        for (const auto& e : Entity_List)
            if (e) all.push_back(e);
        auto check = [&](bool grid) {
            for (const auto& e : all) {
                e->Target_Entity.reset();
                e->Target_Range = 77;
                e->Target_Tile = 4321;
                const TChoice expected = Scan_Choice(*e);
                Find_Target(*e);
                ASSERT_EQ((TChoice{e->Target_Entity, e->Target_Range, e->Target_Tile}), expected)
                    << "layout " << layout << (grid ? " grid" : " scan") << " creature at " << e->Tile;
                ++compared;
                if (e->Target_Entity && e->Target_Entity != Player) ++creatures_taken;
            }
        };
        check(false);
        const TTargetSearch search;
        check(true);
        // The list changes while the scope is open: the grid follows it.
        Entity_List.Remove(all[size_t(pick(0, int32_t(all.size()) - 1))]);
        all.push_back(Creature(pick(0, MAP_COLUMNS - 1), pick(0, MAP_ROWS - 1), pick(1, 4), ALIGNMENT_HOSTILE));
        const auto first = Creature(all[0]->X, all[0]->Y, pick(1, 4), ALIGNMENT_HOSTILE);
        Entity_List.Remove(first);
        Entity_List.AddFirst(first);
        check(true);
    }
    EXPECT_GT(compared, 5000);
    EXPECT_GT(creatures_taken, 1000);
}

}  // namespace
