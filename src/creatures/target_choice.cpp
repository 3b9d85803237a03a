// Whom an idle creature goes after: the player, when it sees him, or the nearest creature it may
// fight. No scoring: the player is weighed first, then every other creature of the zone, and the
// nearest candidate wins (ties stay with the one first in Entity_List).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/checks.h"
#include "creatures/target_choice.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"

namespace {

// Beyond this the player is never seen.
constexpr int32_t kPlayerSightLimit = 700;
// Other creatures this far away or farther are ignored before the line of sight is walked.
constexpr double kCreatureReach = 600.0;

// The player's light bits that others can see: torch, red flame, lantern, equipment light, blue
// orb. Dark sight lights nobody's way but his own.
constexpr int32_t kVisibleLights[] = {LIGHT_TORCH, LIGHT_GUIDING_LIGHT, LIGHT_GRAVEFLAME, LIGHT_LANTERN, LIGHT_RADIANT};

bool PlayerInView(const TEntity& searcher, const TEntity& player) {
    const bool north = player.Y <= searcher.Y;
    const bool south = player.Y >= searcher.Y;
    const bool east = player.X >= searcher.X;
    const bool west = player.X <= searcher.X;
    switch (searcher.Facing) {
    case FACING_N: return north;
    case FACING_NE: return north || east;
    case FACING_E: return east;
    case FACING_SE: return south || east;
    case FACING_S: return south;
    case FACING_SW: return south || west;
    case FACING_W: return west;
    case FACING_NW: return north || west;
    default: return false;
    }
}

// Each later rule overrides the earlier ones. The last two (too far, a barrier between) only
// ever hide him, so they are asked first and last: the distance before anything, the walk of the
// line only when the earlier rules have not hidden him already.
bool PlayerSeen(const TEntity& searcher, const TEntity& player) {
    if (searcher.Dist_To_Player > kPlayerSightLimit) return false;
    bool unseen = false;
    if (CheckBit(player.FLAG, EFLAG_HIDDEN)) unseen = true;
    if (CheckBit(searcher.FLAG, EFLAG_HEARD)) unseen = false;
    if (searcher.SightAbility == 1) unseen = false;
    if (player.Effect[EFFECT_INVISIBLE] != 0) unseen = true;
    if (searcher.SightAbility == 2) unseen = false;
    for (int32_t bit : kVisibleLights)
        if (CheckBit(player.Light, bit)) unseen = false;
    if (unseen) return false;
    return LineOfSight(searcher.Tile, player.Tile, LOS_SIGHT) != 1;
}

// Whether `self` may go after creature `c` at all, before distance and sight.
bool May_Fight(const TEntity& self, const TEntity& c, bool charmed) {
    if (&c == &self) return false;
    if (c.Action == ACTION_DYING) return false;
    if (c.Mobility == 0) return false;
    if (self.Alignment == ALIGNMENT_ANGERED && c.Alignment == ALIGNMENT_NEUTRAL) return false;
    if (self.Alignment == ALIGNMENT_NEUTRAL && c.Alignment == ALIGNMENT_NEUTRAL) return false;
    if (c.Species == self.Species && !charmed) return false;
    return true;
}

// A creature that may be taken: its distance (truncated) and its place in Entity_List.
struct TCandidate {
    int32_t d;
    int32_t order;
    const std::shared_ptr<TEntity>* c;
};

// The candidates of one search. Kept between searches so that its room is reused.
std::vector<TCandidate> candidates;

// A creature's place in distance units (see Distance): the centre's x, and its y counted twice.
struct TSpot {
    int64_t x, y;
};
TSpot Spot_Of(int32_t t) {
    const int64_t row = t / MAP_COLUMNS;
    return {int64_t(t % MAP_COLUMNS) * 64 + ((row & 1) ? 32 : 0), row * 32};
}

// The square of Distance, in whole numbers: a creature out of reach is left before any root.
constexpr int64_t kReachSquared = int64_t(kCreatureReach) * int64_t(kCreatureReach);
static_assert(double(int64_t(kCreatureReach)) == kCreatureReach);

void Consider(const TEntity& self, TSpot from, const std::shared_ptr<TEntity>& c, TSpot to, int32_t order,
              int32_t bound, bool charmed) {
    const int64_t dx = to.x - from.x, dy = to.y - from.y;
    const int64_t squared = dx * dx + dy * dy;
    // The root of a whole number below 600 squared is below 600, and at or above it is not.
    if (squared >= kReachSquared) return;
    if (!c || !May_Fight(self, *c, charmed)) return;
    // Distance's own sum, so the same root.
    const int32_t d = int32_t(std::sqrt(double(squared)));
    if (d < bound) candidates.push_back({d, order, &c});
}

// ---- The grid of the zone's cells --------------------------------------------------------------

// Creatures by the block of cells they stand on, so that a search looks only at the blocks within
// reach. A cell this many columns or rows away or more is out of reach whatever the rows' shift:
// columns are 64 apart (less 32 for the shift), rows 16 apart and counted twice.
constexpr int32_t kReachColumns = 10;
constexpr int32_t kReachRows = 19;
static_assert((kReachColumns * 64 - 32) >= kCreatureReach && ((kReachColumns - 1) * 64 - 32) < kCreatureReach);
static_assert(kReachRows * 32 >= kCreatureReach && (kReachRows - 1) * 32 < kCreatureReach);
constexpr int32_t kBlockColumns = 8;
constexpr int32_t kBlockRows = 16;
constexpr int32_t kBlocksAcross = (MAP_COLUMNS + kBlockColumns - 1) / kBlockColumns;
constexpr int32_t kBlocksDown = (MAP_ROWS + kBlockRows - 1) / kBlockRows;

class TCreatureGrid {
public:
    // Made again when Entity_List has changed since it was made.
    void Refresh() {
        if (made_ && changes_ == Entity_List.Changes()) return;
        Drop();
        int32_t order = 0;
        for (const std::shared_ptr<TEntity>& c : Entity_List) {
            if (c) {
                const int32_t t = c->Tile;
                auto& block = Valid_Tile(t) ? blocks_[size_t(Block(t % MAP_COLUMNS, t / MAP_COLUMNS))] : outside_;
                block.push_back({c, Spot_Of(t), order});
            }
            ++order;
        }
        changes_ = Entity_List.Changes();
        made_ = true;
    }

    // Every creature that may lie within reach of cell t, with its place in the list.
    template <typename Visit>
    void Near(int32_t t, Visit&& visit) const {
        for (const TEntry& e : outside_) visit(e.c, e.spot, e.order);
        if (!Valid_Tile(t)) {
            for (const auto& block : blocks_)
                for (const TEntry& e : block) visit(e.c, e.spot, e.order);
            return;
        }
        const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS;
        const int32_t bx0 = std::max(0, x - kReachColumns + 1) / kBlockColumns;
        const int32_t bx1 = std::min(MAP_COLUMNS - 1, x + kReachColumns - 1) / kBlockColumns;
        const int32_t by0 = std::max(0, y - kReachRows + 1) / kBlockRows;
        const int32_t by1 = std::min(MAP_ROWS - 1, y + kReachRows - 1) / kBlockRows;
        for (int32_t by = by0; by <= by1; ++by)
            for (int32_t bx = bx0; bx <= bx1; ++bx)
                for (const TEntry& e : blocks_[size_t(by * kBlocksAcross + bx)]) visit(e.c, e.spot, e.order);
    }

    // Lets go of the creatures; the room stays for the next scope.
    void Drop() {
        for (auto& block : blocks_) block.clear();
        outside_.clear();
        made_ = false;
    }

private:
    struct TEntry {
        std::shared_ptr<TEntity> c;
        TSpot spot;
        int32_t order;
    };
    static int32_t Block(int32_t x, int32_t y) { return (y / kBlockRows) * kBlocksAcross + x / kBlockColumns; }

    bool made_ = false;
    uint64_t changes_ = 0;
    std::array<std::vector<TEntry>, size_t(kBlocksAcross* kBlocksDown)> blocks_;
    std::vector<TEntry> outside_;  // creatures on no cell of the zone
};

// The one grid, used while a search scope is open.
TCreatureGrid grid;
int32_t open_scopes = 0;

}  // namespace

TTargetSearch::TTargetSearch() {
    if (open_scopes++ == 0) grid.Drop();
}

TTargetSearch::~TTargetSearch() {
    if (--open_scopes == 0) grid.Drop();
}

int32_t Find_Target(TEntity& self) {
    if (self.Action == ACTION_HELD || self.FrameCount < ENTITY_FULL_ANIMATION_FRAMES) return 0;

    int32_t bound = PREY_FIRST_BOUND;

    // Hostile and angered creatures hunt the player; neutral ones (the charmed too) never do.
    if ((self.Alignment == ALIGNMENT_HOSTILE || self.Alignment == ALIGNMENT_ANGERED) && Player) {
        const TEntity& player = *Player;
        if ((CheckBit(self.FLAG, EFLAG_HEARD) || PlayerInView(self, player)) && PlayerSeen(self, player)) {
            self.Target_Entity = Player;
            self.Target_Range = self.Dist_To_Player;
            self.Target_Tile = player.Tile;
            bound = self.Dist_To_Player;
        }
    }

    // The nearest creature in sight, ties to the one first in the list: the candidates within
    // reach are taken by distance and then by list place, and the first in sight wins, so a line
    // is walked only to those that could win.
    const bool charmed = self.Effect[EFFECT_CHARMED] != 0;
    const TSpot from = Spot_Of(self.Tile);
    candidates.clear();
    auto consider = [&](const std::shared_ptr<TEntity>& c, TSpot to, int32_t order) {
        Consider(self, from, c, to, order, bound, charmed);
    };
    if (open_scopes > 0) {
        grid.Refresh();
        grid.Near(self.Tile, consider);
    } else {
        int32_t order = 0;
        for (const std::shared_ptr<TEntity>& c : Entity_List) consider(c, c ? Spot_Of(c->Tile) : TSpot{}, order++);
    }
    while (!candidates.empty()) {
        auto best = std::min_element(
            candidates.begin(), candidates.end(),
            [](const TCandidate& a, const TCandidate& b) { return a.d != b.d ? a.d < b.d : a.order < b.order; });
        const std::shared_ptr<TEntity>& c = *best->c;
        if (LineOfSight(self.Tile, c->Tile, LOS_SIGHT) != 1) {
            self.Target_Entity = c;
            self.Target_Range = best->d;
            self.Target_Tile = c->Tile;
            break;
        }
        *best = candidates.back();
        candidates.pop_back();
    }
    candidates.clear();
    return 0;
}
