/*
 * Launches projectiles: a launch picks its kind from the shooter's projectile type or the given
 * name and keeps that kind's picture for later launches. It then works out the flight as an
 * integer line between the two tiles' ground points and queues the projectile on Projectile_List
 * for the world pass. A refused launch queues nothing and marks the shooter's stage as arrived at
 * once. Kept pictures stay until Forget_Projectile_Pictures clears them.
 */
#include "creatures/projectiles.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// Kinds 1 to 17 by their number (index 0 unused), then "Slow Arrow", which has no number.
constexpr int32_t NUMBERED_KINDS = 17;
// Index equals the projectile number; "Slow Arrow" at index 18 is reached only by name.
constexpr std::array<TProjectileKind, NUMBERED_KINDS + 2> kKinds = {{
    {"", "", 0, 0, 0, ""},
    {"Plasma", "proj_mag1.png", 8, 2, 0, "proj_firedart"},
    {"Stone", "proj_stone.png", 8, 0, 0, ""},
    {"Knife", "proj_knife.png", 8, 0, -30, ""},
    {"Axe", "proj_axe.png", 8, 0, -30, ""},
    {"Demon", "proj_demon.png", 8, 0, -30, ""},
    {"Dart", "proj_dart.png", 8, 0, 0, ""},
    {"Arrow", "proj_arrow.png", 12, 0, 0, ""},
    {"Spear", "proj_bigspear.png", 7, 0, 0, ""},
    {"Electric", "proj_electric.png", 11, 2, 30, ""},
    {"Frost", "proj_frost.png", 8, 2, 10, ""},
    {"Fist", "fist.png", 8, 0, -10, ""},
    {"Poison", "proj_poison.png", 8, 4, 10, ""},
    {"Fire Dart", "proj_mag2.png", 8, 5, 0, "proj_firedart"},
    {"Fireball", "proj_fireball.png", 8, 6, 0, "proj_fireball"},
    {"Ice Lance", "proj_lance.png", 8, 2, 0, "proj_fireball"},
    {"Black Slime", "proj_poison.png", 8, 0, 10, ""},
    {"Magick", "proj_magick.png", 8, 7, 10, "death_gaze"},
    {"Slow Arrow", "proj_arrow.png", 6, 0, 0, "proj_arrow"},
}};
// Returned for a type outside 1 to 17 whose name matches no row, the empty name included.
constexpr TProjectileKind kAnyOtherKind = {"", "proj_arrow.png", 12, 0, 0, ""};

// The kinds' pictures by file name, their handle at their centre.
std::map<std::string, std::shared_ptr<plat::Image>> Kept_Pictures;

}  // namespace

std::shared_ptr<plat::Image> Projectile_Picture(const std::string& file) {
    // operator[] inserts an empty entry for a new file, so a failed load leaves null here and the
    // next call loads again.
    auto& kept = Kept_Pictures[file];
    if (!kept) {
        kept = plat::LoadImage(GFXpath + file);
        plat::MidHandleImage(kept);
    }
    return kept;
}

void Forget_Projectile_Pictures() {
    Kept_Pictures.clear();
}

const TProjectileKind& Projectile_Kind(const std::string& name, int32_t projectile_type) {
    // With type 0, "Arrow" finds index 7 by name; with type 9, any name gives "Electric".
    if (projectile_type >= 1 && projectile_type <= NUMBERED_KINDS) return kKinds[size_t(projectile_type)];
    for (size_t i = 1; i < kKinds.size(); ++i) {
        if (name == kKinds[i].name) return kKinds[i];
    }
    return kAnyOtherKind;
}

int32_t Projectile_Ground_X(int32_t t) {
    return GetXPixelFromTile(t) + TILE_WIDTH / 2;
}
int32_t Projectile_Ground_Y(int32_t t) {
    return GetYPixelFromTile(t) + TILE_HEIGHT / 2;
}

int32_t TLinePlot::Create(int32_t from, int32_t to, const std::string& kind, const std::shared_ptr<TEntity>& origin) {
    // Without this the shooter, already set to wait for the flight, would wait forever.
    const auto refuse = [&origin] {
        if (origin) origin->ActionStage = STAGE_PROJECTILE_ARRIVED;
        return 0;
    };
    if (from == to) return refuse();
    // A tile from data or a script outside the map is refused like a target out of reach.
    if (!Valid_Tile(from) || !Valid_Tile(to)) return refuse();
    int32_t x0 = Projectile_Ground_X(from), y0 = Projectile_Ground_Y(from);
    int32_t x1 = Projectile_Ground_X(to), y1 = Projectile_Ground_Y(to);
    if (x1 < PROJECTILE_TARGET_MIN_X || x1 > PROJECTILE_TARGET_MAX_X || y1 < PROJECTILE_TARGET_MIN_Y ||
        y1 > PROJECTILE_TARGET_MAX_Y) {
        return refuse();
    }
    auto p = std::make_shared<TLinePlot>();
    const TProjectileKind& k = Projectile_Kind(kind, origin ? origin->NPC_ProjectileType : 0);
    p->OriginEnt = origin;
    // atan2(dx, -dy) measures clockwise from straight up; a target due right gives atan2(dx, 0) =
    // 90 degrees.
    p->Angle =
        static_cast<float>(std::atan2(static_cast<double>(x1 - x0), static_cast<double>(y0 - y1)) * 180.0 / M_PI);
    // Steep lines swap axes so x is always the major axis; from (0,0) to (10,40), x then runs 0 to
    // 40.
    p->Steep = std::abs(y1 - y0) > std::abs(x1 - x0) ? 1 : 0;
    if (p->Steep == 1) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    p->DeltaX = std::abs(x1 - x0);
    p->DeltaY = std::abs(y1 - y0);
    p->DeltaError = p->DeltaY;
    p->x = x0;
    p->y = y0;
    p->XStep = x0 < x1 ? 1 : -1;
    p->YStep = y0 < y1 ? 1 : -1;
    p->EndX = x1;
    // A picture that fails to load leaves the projectile undrawn; its flight goes on.
    p->GFXObj = Projectile_Picture(k.image);
    p->Speed = k.speed;
    p->Glow = k.glow;
    p->Rotation = k.rotation;
    if (k.sound[0] != '\0') ADVANCED_SFX(k.sound, from);
    // The launch tile carries the projectile flag; CurrentTile records which tile holds it.
    SetBit(Map_Tile[from].Flag, TFLAG_PROJECTILE);
    p->CurrentTile = from;
    Projectile_List.AddLast(std::move(p));
    return 0;
}
