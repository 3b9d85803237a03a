/*
 * Resolves the player's bash once it lands. Player_Bash looks up the record at Player.Target_Tile
 * and either damages the map object through TileTrauma or, on an archery-target tile, shoots
 * through Shoot_Target, which gets its odds from Archery_Odds and its message from Score. Both
 * paths then play a sound picked by tile code, wear the weapon when equipment degrades, mark doors
 * and containers as a crime and refresh the stats. The bash flag is cleared on every path that has
 * a player. A shot leaves the mark's position in the globals xpos and ypos.
 */
#include "game/player_bash.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/challenges.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/object_damage.h"
#include "world/screen_effects.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t kCodeArcheryTarget = 17;
constexpr int32_t kCodeBlastOnly = 23;
constexpr int32_t kChallengeNoViolence = 2;
// Single precision, as the range was measured: a diagonal step comes out at 60 inches.
constexpr float kInchesPerUnit = 1.3258252f;
constexpr float kCardX = 864.0f, kCardY = 162.0f;
constexpr int32_t kMissFrom = 120;
// Uses of Wear_Weapon: a bash.
constexpr int32_t kWearBash = 2;
// The passage a bullseye opens in the archery range's zone.
const char* const kArcheryZone = "4948";
constexpr int32_t kPassageCells[] = {8033, 7933, 8034, 8133};

// Hands back a static blank item when there is no inventory or no weapon, so callers always get an
// item. Its empty Description then stands for bare hands in Player_Bash.
TItem& Weapon() {
    static TItem blank;
    if (!PInv || !PInv->Item[size_t(SLOT_WEAPON)]) return blank;
    return *PInv->Item[size_t(SLOT_WEAPON)];
}

void Open_Passage() {
    // Four passes go over the same cells: all decals go, then all barriers, then a mist effect on
    // each.
    for (const int32_t c : kPassageCells) Map_Tile[size_t(c)].Base_Decal = 0;
    for (const int32_t c : kPassageCells) Map_Tile[size_t(c)].Barrier = 0;
    for (const int32_t c : kPassageCells) Add_Effect("Colored Mist", c, 4);
    SFX("sfx_port_up");
}

void Score(int32_t r, int32_t tile) {
    // Scoring bands on the roll r: 1 to 32 is a bullseye, 33 to 54 eight points, 55 to 76 six, 77
    // to 96 four, 97 to 119 two, and 120 and up a miss. Only a bullseye in the archery range's
    // zone opens the passage.
    if (r <= 32) {
        Add_Message("BULLSEYE! 10 points!", 5);
        Add_Effect("Power", tile, 0);
        TScreenFX::Create(SCREEN_FX_BULLSEYE, int32_t(xpos), int32_t(ypos), 0);
        SFX("2_featsmash");
        if (Map_Filename == kArcheryZone) Open_Passage();
        return;
    }
    if (r >= kMissFrom) {
        Add_Message("Missed Target.", 2);
        Add_Effect("Dirt", tile, 0);
        return;
    }
    const char* text = r <= 54 ? "8 points." : r <= 76 ? "6 points." : r <= 96 ? "4 points." : "2 points.";
    Add_Message(text, 5);
    SFX("combat_range_miss");
}

void Shoot_Target(int32_t tile, const TItem& weapon) {
    const int32_t skill = weapon.Skill_Req;
    // Any other weapon skill shoots nothing, though Player_Bash still plays its sound and wears
    // the weapon.
    if (skill != SKILL_WEAPON_BOW && skill != SKILL_WEAPON_THROWN) return;
    const int32_t net = skill >= 0 && skill < int32_t(Player->NET_SKILL.size()) ? Player->NET_SKILL[size_t(skill)] : 0;
    const TArcheryOdds odds = Archery_Odds(Distance(Player->Tile, tile), net);
    Add_Message("Distance to target: " + std::to_string(odds.feet) + " feet " + std::to_string(odds.inches) +
                    " inches. Chance of hitting bullseye: " + std::to_string(odds.percent) + "%",
                3);
    const int32_t r = Rand(1, odds.bound);
    xpos = kCardX;
    ypos = kCardY;
    // The step is drawn once, and the mark walks along that line until its distance from the card
    // centre reaches r. With dx 2, dy 0 and r 10, five steps take it to x 874, where the distance
    // is 10 and the loop stops.
    const auto dx = float(Rnd(-2, 2)), dy = float(Rnd(-2, 2));
    do {
        xpos += dx;
        ypos += dy;
        // A step of zero never moves the mark; it stays at the centre.
        if (dx == 0.0f && dy == 0.0f) break;
    } while (std::hypot(xpos - kCardX, ypos - kCardY) < double(r));
    Score(r, tile);
    SetBit(Sys.GUI_Mode, GUI_MODE_ARCHERY);
    // Only a roll that scores shakes the tile. The shake is stamped with the 60 Hz tick count, or
    // 0 without that timer.
    if (r < kMissFrom) {
        Tile_Shake[0] = tile;
        Tile_Shake[1] = Sys._60hz ? Sys._60hz->Ticks() : 0;
    }
}

const char* Bash_Sound(int32_t code, int32_t obj) {
    switch (code) {
    case TC_DOOR: return "sfx_door_bash";
    case TC_REMAINS:
    case TC_BARREL: return "sfx_barrel_bash";
    case kCodeBlastOnly: return "sfx_ceramic_bash";
    case TC_CONTAINER: return obj == 75 || obj == 76 ? "sfx_ceramic_bash" : "SFX_Bash";
    default: return "SFX_Bash";
    }
}

}  // namespace

TArcheryOdds Archery_Odds(double distance, int32_t skill) {
    TArcheryOdds o;
    const float inches = float(distance) * kInchesPerUnit;
    o.feet = int32_t(inches / 12.0f);
    o.inches = int32_t(std::fmod(inches, 12.0f));
    // Worked example: distance 200 gives 265.165 inches, which is 22 feet 1 inch. Then m = 44, and
    // with skill 5, s = -15, so bound = 33 + 44 - 15 = 62 and percent = int(100 * 33 / 62) = 53.
    // Skill 0 or less adds 80 instead.
    const int32_t m = o.feet > 10 ? 2 * o.feet : o.feet >= 6 ? -20 : -40;
    const int32_t s = skill > 0 ? -3 * skill : 80;
    o.bound = 33 + m + s;
    // A zero bound, or any bound below 33 including negative ones, leaves c outside 0 to 1, and it
    // is shown as 100%.
    double c = o.bound == 0 ? 2.0 : 33.0 / double(o.bound);
    if (c < 0.0 || c > 1.0) c = 1.0;
    o.percent = int32_t(100.0 * c);
    return o;
}

int32_t Player_Bash() {
    if (!Player) return 0;
    TEntity& p = *Player;
    const int32_t d = Rand(p.NET_DAMAGE / 2, p.NET_DAMAGE);
    const std::shared_ptr<TTInfo> rec = TTInfo::Get(p.Target_Tile);
    if (rec && Valid_Tile(rec->Tile)) {
        TItem& weapon = Weapon();
        const int32_t tile = rec->Tile;
        const int32_t code = Map_Tile[size_t(tile)].Tile_Code;
        if (code != kCodeArcheryTarget) {
            TileTrauma(rec, float(d), weapon.Get_Damage_Type());
            if (weapon.Description.empty() && p.NET_SKILL[size_t(SKILL_UNARMED_COMBAT)] == 0 &&
                p.Action == ACTION_MELEE) {
                Add_Message(
                    "You are not skilled in 'Unarmed Combat' and are bashing an object with your bare fists! Ouch!", 2);
                Trauma(p, Rand(1, 3), DAMAGE_BLUDGEON, 0, 0, "");
            }
            FailChallenge(kChallengeNoViolence);
            if (code == kCodeBlastOnly)
                Add_Message(
                    "This object cannot be opened by smashing it. It can only be cracked opened with a blast...", 1);
        } else {
            Shoot_Target(tile, weapon);
        }
        ADVANCED_SFX(Bash_Sound(code, Map_Tile[size_t(tile)].Obj), tile);
        if (CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES)) {
            const int32_t skill = weapon.Skill_Req;
            weapon.Wear_Weapon(kWearBash,
                               skill >= 0 && skill < int32_t(p.NET_SKILL.size()) ? p.NET_SKILL[size_t(skill)] : 0);
        }
        // Forcing a door or a container is a crime even when it holds.
        if (code == TC_CONTAINER || code == TC_DOOR) SetBit(p.FLAG, EFLAG_CRIME);
        Update_Stats(p);
    }
    ClearBit(p.FLAG, EFLAG_BASH);
    return 0;
}
