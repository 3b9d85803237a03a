/*
 * DisarmTrap puts the question with the chance from Disarm_Chance and returns -1 unless the first
 * button is chosen. It then seeds the random generator from the trap's tile, rolls the outcome and
 * plays the tumbler animation, and hands off to Disarmed or Failed. Both of those remove the trap
 * from the map. Every attempt that gets past the question is bracketed by the DISARM_BEGIN and
 * DISARM_END view requests.
 */
#include "turn/disarm.h"

#include <algorithm>

#include "core/game_stats.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "core/view_requests.h"
#include "creatures/experience.h"
#include "model/entity.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/traps.h"

namespace {

// The tumblers turn until this much progress is made; a click counts double.
constexpr int32_t kTumblerProgress = 30;
// Experience for a success is this times the trap level, so a level 3 trap gives 75.
constexpr int32_t kExperiencePerLevel = 25;

// Each turn adds 1 and a click (one chance in four) adds 2; the loop runs while progress is at
// most 30, so it ends at 31 or 32 after 16 to 31 view moments.
void Tumble() {
    int32_t progress = 0;
    while (progress <= kTumblerProgress) {
        const bool click = Rand(1, 4) == 1;
        Request_View(click ? TViewMoment::DISARM_CLICK : TViewMoment::DISARM_TURN);
        progress += click ? 2 : 1;
    }
}

int32_t Disarmed(const std::shared_ptr<TTInfo>& trap, int32_t level) {
    SFX("sfx_disarm_success");
    Add_Message("You have successfully disarmed the trap!", 4);
    Gain_Experience(*Player, float(kExperiencePerLevel * level));
    SFX("2_pos1");
    Request_View(TViewMoment::TRAP_DISARMED, trap->Tile);
    // The stat only ever rises to the highest trap level disarmed.
    int32_t& best = Sys.GameStats[GAMESTAT_BEST_TRAP];
    best = std::max(best, level);
    Alter_Map(MAP_REMOVE_TRAP, trap->Tile, trap);
    return 1;
}

// The trap springs on the player before it is removed from the map, and the stage is then
// advanced.
int32_t Failed(const std::shared_ptr<TTInfo>& trap) {
    SFX("sfx_disarm_fail");
    Add_Message("DISARM FAILED!", 2);
    Deploy_Trap(trap, Player);
    Alter_Map(MAP_REMOVE_TRAP, trap->Tile, trap);
    Advance_Stage();
    return 0;
}

}  // namespace

int32_t Disarm_Chance(int32_t level) {
    // Without a player the lowest chance is given; otherwise it is 100 minus the disarm ability,
    // clamped, so an ability of 40 gives 60 and one of 120 gives 1.
    if (!Player) return 1;
    return std::clamp(100 - Player->Ability_Disarm(level), 1, 99);
}

int32_t DisarmTrap(const std::shared_ptr<TTInfo>& record) {
    if (!record || !Player) return -1;
    const std::shared_ptr<TTInfo> trap = record;  // held: springing it may drop it from the zone
    const int32_t level = trap->Trap;
    const int32_t chance = Disarm_Chance(level);
    const bool on_object = Valid_Tile(trap->Tile) && Map_Tile[size_t(trap->Tile)].Obj != 0;
    const std::string question = Disarm_Question_Text(level, on_object, chance);
    if (Request_Question(question, "Yes", "No") != 1) return -1;
    Sys.SetSeed(trap->Tile);
    Request_View(TViewMoment::DISARM_BEGIN);
    // The outcome is drawn here, before the tumblers' own draws, so the animation cannot change
    // it.
    const bool success = Rand(1, 100) <= chance;
    SFX("sfx_disarm");
    Tumble();
    const int32_t result = success ? Disarmed(trap, level) : Failed(trap);
    Request_View(TViewMoment::DISARM_END);
    return result;
}
