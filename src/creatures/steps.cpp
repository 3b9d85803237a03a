// A creature's single step: which of its eight neighbours to walk to, and committing the step.
// Nothing here plans a route: continuity comes from RevDir, the reverse of the last step.
#include <array>
#include <cmath>
#include <numbers>

#include "core/checks.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "creatures/steps.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

// A cell wider than 64 + this many pixels makes the creature wide.
constexpr int32_t WIDE_XOFF = 32;
constexpr int32_t RANDOM_TRIES = 10;
// The fallback of MoveTowards only takes neighbours nearer than this to the goal.
constexpr int32_t TOWARDS_FALLBACK_LIMIT = 600;
constexpr int32_t FINDPATH_START_SCORE = 500000;
// Candidates of FindPath must lie in this index range.
constexpr int32_t FINDPATH_FIRST_TILE = 1;
constexpr int32_t FINDPATH_LAST_TILE = 19998;
// How strongly FindPath avoids the tile it came from.
constexpr float FINDPATH_BACK_WEIGHT = 1.44f;

int32_t Reverse(int32_t dir) {
    return dir > 4 ? dir - 4 : dir + 4;
}

// The guards shared by MoveTowards, MoveAway, MoveRandom and FindPath: false when the creature
// does not step now. An entangled creature is held; FindPath only counts a running entanglement.
bool May_Step(TEntity& e, bool only_running_entanglement) {
    if (e.Action == ACTION_DYING) return false;
    const int32_t tangle = e.Effect[EFFECT_ENTANGLED];
    if (only_running_entanglement ? tangle > 0 : tangle != 0) {
        e.Action = ACTION_HELD;
        return false;
    }
    if (e.FrameCount < ENTITY_FULL_ANIMATION_FRAMES) return false;
    return e.Mobility == 1;
}

int32_t Code_Of(const TEntity& e, int32_t t) {
    return Map_Cell(t).ClearToMove(CheckBit(e.FLAG, EFLAG_FLIES));
}

// A wide creature fits only where no diagonal neighbour of the destination holds a barrier.
bool Fits(const TEntity& e, int32_t t) {
    return e.XoFF <= WIDE_XOFF || LateralTilesClear(t) == 1;
}

bool Wall_At(const TEntity& e, int32_t dir) {
    const int32_t t = e.AreaTile[size_t(dir)];
    return t != 0 && Map_Cell(t).Barrier == BARRIER_WALL;
}

// A straight step north (south) would squeeze between the walls of the north-east and north-west
// (south-east and south-west) neighbours.
bool Wall_Refuses(const TEntity& e, int32_t dir) {
    if (dir == FACING_N) return Wall_At(e, FACING_NE) || Wall_At(e, FACING_NW);
    if (dir == FACING_S) return Wall_At(e, FACING_SE) || Wall_At(e, FACING_SW);
    return false;
}

// The tests of MoveTowards, MoveAway and Move_From_Fire: a neighbour on the map whose code is at
// most max_code, that a wide creature fits on and that no wall rule refuses.
bool Acceptable(const TEntity& e, int32_t dir, int32_t max_code) {
    const int32_t t = e.AreaTile[size_t(dir)];
    if (t == 0) return false;
    return Code_Of(e, t) <= max_code && Fits(e, t) && !Wall_Refuses(e, dir);
}

// The direction on screen from the creature towards tile t: 0 east, growing clockwise; the own
// tile gives 180.
int32_t Screen_Angle(const TEntity& e, int32_t t) {
    const int32_t tx = t % MAP_COLUMNS;
    const int32_t ty = t / MAP_COLUMNS;
    const int32_t goal_x = 64 * tx + ((ty & 1) != 0 ? 32 : 0);
    const int32_t own_x = 64 * e.X + (e.IsYOdd != 0 ? 32 : 0);
    const double dx = double(own_x - goal_x);
    const double dy = double(16 * e.Y - 16 * ty);
    return int32_t(std::atan2(dy, dx) * 180.0 / std::numbers::pi + 180.0);
}

// The direction a step straight towards tile t takes.
int32_t Towards_Direction(const TEntity& e, int32_t t) {
    const int32_t a = Screen_Angle(e, t);
    constexpr int32_t from[9] = {0, 12, 50, 129, 167, 191, 230, 310, 348};
    constexpr int32_t dir[9] = {FACING_E,  FACING_SE, FACING_S,  FACING_SW, FACING_W,
                                FACING_NW, FACING_N,  FACING_NE, FACING_E};
    int32_t result = FACING_E;
    for (size_t i = 0; i < 9; ++i)
        if (a >= from[i]) result = dir[i];
    return result;
}

int32_t Truncated_Distance(int32_t a, int32_t b) {
    return int32_t(Distance(a, b));
}

// The first four lines of every committed step.
void Commit(TEntity& e, int32_t dir) {
    const int32_t dest = e.AreaTile[size_t(dir)];
    e.Travel_Dir = dir;
    e.Facing = dir;
    e.RevDir = Reverse(dir);
    e.ToX = dest % MAP_COLUMNS;
    e.ToY = dest / MAP_COLUMNS;
    SetBit(Map_Cell(dest).Flag, TFLAG_RESERVED);
    e.Action = ACTION_WALK;
}

// The splash of the floor being left by a walker that does not fly; false on a dry floor.
bool Departure_Splash(int32_t t) {
    const int32_t base = Map_Cell(t).Base;
    int32_t variant;
    if (base == BASE_LAVA)
        variant = SPLASH_LAVA;
    else if (base == BASE_SWAMP)
        variant = SPLASH_MUD;
    else if (base > BASE_SWAMP)
        variant = SPLASH_WATER;
    else
        return false;
    Add_Effect("Footsplash", t, variant);
    return true;
}

}  // namespace

int32_t Approved_To_Walk(TEntity& self, int32_t direction) {
    if (direction < 1 || direction > 8 || self.AreaTile[size_t(direction)] == 0) return 0;
    Commit(self, direction);
    // Exactly one splash or one walk sound; a splash brings its own step sound.
    if (CheckBit(self.FLAG, EFLAG_FLIES) || !Departure_Splash(self.Tile)) ADVANCED_SFX(self.SND_WALK, self.Tile);
    return 0;
}

int32_t MoveTowards(TEntity& self, int32_t t) {
    if (!May_Step(self, false)) return 0;
    const int32_t straight = Towards_Direction(self, t);
    if (Acceptable(self, straight, MOVE_DOORWAY)) return Approved_To_Walk(self, straight);
    // Never straight back the way it came, and only to neighbours that bring it within reach.
    int32_t best = TOWARDS_FALLBACK_LIMIT;
    int32_t chosen = 0;
    for (int32_t dir = 1; dir <= 8; ++dir) {
        if (dir == self.RevDir || !Acceptable(self, dir, MOVE_DOORWAY)) continue;
        const int32_t d = Truncated_Distance(t, self.AreaTile[size_t(dir)]);
        if (d < best) {
            best = d;
            chosen = dir;
        }
    }
    if (chosen != 0) Approved_To_Walk(self, chosen);
    return 0;
}

int32_t MoveAway(TEntity& self, int32_t t) {
    if (!May_Step(self, false)) return 0;
    const int32_t straight = Reverse(Towards_Direction(self, t));
    if (Acceptable(self, straight, MOVE_DOORWAY)) return Approved_To_Walk(self, straight);
    int32_t best = 0;
    int32_t chosen = 0;
    for (int32_t dir = 1; dir <= 8; ++dir) {
        if (!Acceptable(self, dir, MOVE_DOORWAY)) continue;
        const int32_t d = Truncated_Distance(t, self.AreaTile[size_t(dir)]);
        if (d > best) {
            best = d;
            chosen = dir;
        }
    }
    if (chosen != 0) Approved_To_Walk(self, chosen);
    return 0;
}

int32_t FindPath(TEntity& self, int32_t t) {
    if (!May_Step(self, true)) return 0;
    std::array<int32_t, 9> around{};
    around[0] = self.Tile;
    for (int32_t dir = 1; dir <= 8; ++dir) around[size_t(dir)] = self.Tile + Direction_Offset(dir, self.IsYOdd != 0);
    const int32_t previous = self.RevDir >= 1 && self.RevDir <= 8 ? around[size_t(self.RevDir)] : self.Tile;
    const bool opens_doors = CheckBit(self.FLAG, EFLAG_OPENS_DOORS) != 0;

    int32_t best = FINDPATH_START_SCORE;
    int32_t chosen = 0;
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = around[size_t(dir)];
        // Off the map, or across a row's end (where the stored neighbour is 0 or another cell).
        if (n < FINDPATH_FIRST_TILE || n > FINDPATH_LAST_TILE || self.AreaTile[size_t(dir)] != n) continue;
        const bool blocked = Code_Of(self, n) > MOVE_DOORWAY || !Fits(self, n) || Wall_Refuses(self, dir);
        if (blocked) {
            // Opening takes this turn's look at the door; walking through it waits for the next.
            if (opens_doors && Map_Cell(n).Tile_Code == TC_DOOR) {
                const auto record = TTile::GetExtTile(n);
                if (record && record->Lock == 0) Alter_Map(MAP_DOOR_OPEN, n, record);
            }
            continue;
        }
        const int32_t penalty = int32_t(float(Distance(n, previous)) * FINDPATH_BACK_WEIGHT);
        const int32_t score = int32_t(float(Distance(n, t)) - float(penalty));
        if (score < best) {
            best = score;
            chosen = dir;
        }
    }
    if (chosen == 0) return 0;
    Commit(self, chosen);
    // This step's sounds: the splash of the floor left and the found trap plate; never the walk.
    if (!CheckBit(self.FLAG, EFLAG_FLIES)) {
        Departure_Splash(self.Tile);
        if (Map_Cell(self.Tile).Base_Decal == DECAL_TRAP_MARKER) ADVANCED_SFX("SFX_Disarm_Fail", self.Tile);
    }
    return 0;
}

int32_t MoveRandom(TEntity& self) {
    if (!May_Step(self, false)) return 0;
    for (int32_t i = 0; i < RANDOM_TRIES; ++i) {
        const int32_t dir = Rand(1, 8);
        const int32_t n = self.AreaTile[size_t(dir)];
        if (n != 0 && Code_Of(self, n) == MOVE_FREE && Fits(self, n)) return Approved_To_Walk(self, dir);
    }
    return 0;
}

int32_t Move_From_Fire(TEntity& self) {
    switch (self.Action) {
    case ACTION_DYING:
    case ACTION_DEATH:
    case ACTION_HELD:
    case ACTION_FROZEN:
    case ACTION_STUNNED: return 0;
    default: break;
    }
    if (self.Mobility != 1) return 0;
    const int32_t first = Rand(1, 8);
    if (Acceptable(self, first, MOVE_HAZARD)) return Approved_To_Walk(self, first);
    // Away from the player; with no player there is nobody to flee from and the creature waits.
    if (!Player) return 0;
    int32_t best = 0;
    int32_t chosen = 0;
    for (int32_t dir = 1; dir <= 8; ++dir) {
        if (!Acceptable(self, dir, MOVE_HAZARD)) continue;
        const int32_t d = Truncated_Distance(Player->Tile, self.AreaTile[size_t(dir)]);
        if (d > best) {
            best = d;
            chosen = dir;
        }
    }
    if (chosen != 0) Approved_To_Walk(self, chosen);
    return 0;
}
