// The keywords on the player character: points waiting for the next level-up, poison, the facing,
// plain injury and the neighbourhood brought up to date with the player's place.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "creatures/damage.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "script/script_commands.h"
#include "world/effects.h"

namespace {

// "player_bonus" kind 1 grants attribute points; any other kind skill points.
constexpr int32_t BONUS_ATTRIBUTE = 1;
// "poison" poisons at this level; the save and the poison's course do not look at it.
constexpr int32_t SCRIPT_POISON_LEVEL = 1;
// Plain physical injury: no save, immunity or resistance.
constexpr int32_t PLAIN_INJURY = 0;

// Points waiting plus the amount granted, held at the ends of the 32-bit range rather than wrap.
int32_t Held_Sum(int32_t points, int32_t amount) {
    return int32_t(std::clamp<int64_t>(int64_t(points) + amount, INT32_MIN, INT32_MAX));
}

}  // namespace

TScriptEnd Cmd_Player_Bonus(TScriptRun& run) {
    const int32_t kind = run.Next_Int();
    const int32_t amount = run.Next_Int();
    if (!Player) return Script_Error("player_bonus: no player");
    // The line speaks of one point whatever the amount, a negative one included.
    if (kind == BONUS_ATTRIBUTE) {
        Player->Available_Attribute_Points = Held_Sum(Player->Available_Attribute_Points, amount);
        Add_Message("You have been granted one extra Attribute point at your next level-up.", 4);
    } else {
        Player->Available_Skill_Points = Held_Sum(Player->Available_Skill_Points, amount);
        Add_Message("You have been granted one extra Skill point at your next level-up.", 4);
    }
    Add_Effect("Flare", Player->Tile, 2);
    SFX("sfx_positive");
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Poison(TScriptRun& run) {
    const int32_t duration = run.Next_Int();
    if (Player) Apply_Effect(*Player, EFFECT_POISONED, SCRIPT_POISON_LEVEL, duration);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Player_Face(TScriptRun& run) {
    const int32_t facing = run.Next_Int();
    // The picture and the tile in front are both taken from the facing: only the eight are kept.
    if (facing < FACING_N || facing > FACING_NW)
        return Script_Error("player_face: no direction " + std::to_string(facing));
    if (Player) Player->Facing = facing;
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Trauma(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    // The player's death, when it comes, is the main loop's: the script goes on.
    if (Player) Trauma(*Player, amount, PLAIN_INJURY, 0, 0, "");
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Updatezones(TScriptRun&) {
    if (Player) Player->UpdateZones();
    return TScriptEnd::Go_On;
}
