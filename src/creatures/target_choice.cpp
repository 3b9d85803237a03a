// Whom an idle creature goes after: the player, when it sees him, or the nearest creature it may
// fight. No scoring: the player is weighed first, then every other creature of the zone, and the
// nearest candidate wins (ties stay with the one found first).
#include <cstdint>
#include <memory>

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
// A creature must be nearer than this when the player was not taken.
constexpr int32_t kFirstBound = 500;

// The player's light bits that others can see: torch, red flame, lantern, equipment light, blue
// orb. Dark sight lights nobody's way but his own.
constexpr int32_t kVisibleLights[] = {LIGHT_TORCH, LIGHT_GUIDING_LIGHT, LIGHT_GRAVEFLAME,
                                      LIGHT_LANTERN, LIGHT_RADIANT};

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

// Each later rule overrides the earlier ones.
bool PlayerSeen(const TEntity& searcher, const TEntity& player) {
    bool unseen = false;
    if (CheckBit(player.FLAG, EFLAG_HIDDEN)) unseen = true;
    if (CheckBit(searcher.FLAG, EFLAG_HEARD)) unseen = false;
    if (searcher.SightAbility == 1) unseen = false;
    if (player.Effect[EFFECT_INVISIBLE] != 0) unseen = true;
    if (searcher.SightAbility == 2) unseen = false;
    for (int32_t bit : kVisibleLights)
        if (CheckBit(player.Light, bit)) unseen = false;
    if (LineOfSight(searcher.Tile, player.Tile, LOS_SIGHT) == 1) unseen = true;
    if (searcher.Dist_To_Player > kPlayerSightLimit) unseen = true;
    return !unseen;
}

}  // namespace

int32_t Find_Target(TEntity& self) {
    if (self.Action == ACTION_HELD || self.FrameCount < ENTITY_FULL_ANIMATION_FRAMES) return 0;

    int32_t bound = kFirstBound;

    // Hostile and angered creatures hunt the player; neutral ones (the charmed too) never do.
    if ((self.Alignment == ALIGNMENT_HOSTILE || self.Alignment == ALIGNMENT_ANGERED) && Player) {
        const TEntity& player = *Player;
        if (PlayerSeen(self, player) && (CheckBit(self.FLAG, EFLAG_HEARD) || PlayerInView(self, player))) {
            self.Target_Entity = Player;
            self.Target_Range = self.Dist_To_Player;
            self.Target_Tile = player.Tile;
            bound = self.Dist_To_Player;
        }
    }

    const bool charmed = self.Effect[EFFECT_CHARMED] != 0;
    for (const std::shared_ptr<TEntity>& c : Entity_List) {
        if (!c || c.get() == &self) continue;
        if (c->Action == ACTION_DYING) continue;
        if (c->Mobility == 0) continue;
        if (self.Alignment == ALIGNMENT_ANGERED && c->Alignment == ALIGNMENT_NEUTRAL) continue;
        if (self.Alignment == ALIGNMENT_NEUTRAL && c->Alignment == ALIGNMENT_NEUTRAL) continue;
        if (c->Species == self.Species && !charmed) continue;
        const double real = Distance(self.Tile, c->Tile);
        if (real >= kCreatureReach) continue;
        if (LineOfSight(self.Tile, c->Tile, LOS_SIGHT) == 1) continue;
        const int32_t d = int32_t(real);
        if (d < bound) {
            self.Target_Entity = c;
            self.Target_Range = d;
            self.Target_Tile = c->Tile;
            bound = d;
        }
    }
    return 0;
}
