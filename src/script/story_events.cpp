/*
 * Dispatches story event ids to their scene functions and counts down the scene timers kept in
 * Sys.Quest, firing an event when its timer reaches zero. Ids 1 to 21 index a table of scenes,
 * while ids 280 to 283 all go to the reinforcement scene with the id as the wave. While watching
 * is on, each dispatched id is recorded in order.
 */
#include "script/story_events.h"

#include <array>

#include "core/system.h"

namespace {

// The watch flag and the record of dispatched ids, which Watch_Story_Events and the reset clear
// together.
bool g_watch = false;
std::vector<int32_t> g_run;

using TScene = int32_t (*)(int32_t tile);
// The scenes of ids 1 to 21, in order.
constexpr std::array<TScene, 21> SCENES = {&Scene_Fires_Lit,
                                           &Scene_Woodland_Path,
                                           &Scene_Viewing_Glass,
                                           &Scene_Own_Bed,
                                           &Scene_Crux_Lifted,
                                           &Scene_Kingspawn_Head,
                                           &Scene_Grandfather_Tree,
                                           &Scene_Gem_Guardians,
                                           &Scene_Lava_Path,
                                           &Scene_Nectar_Elixir,
                                           &Scene_Blast_Chain,
                                           &Scene_Floor_Code,
                                           &Scene_Karamiklan_Greeting,
                                           &Scene_Dice_Game,
                                           &Scene_Trap_Burst,
                                           &Scene_Blasts_And_Fires,
                                           &Scene_Choice_Of_Side,
                                           &Scene_Erubor_Eye_Slain,
                                           &Scene_Malkur_Eye_Slain,
                                           &Scene_End_Sequence,
                                           &Scene_Epilogue};

}  // namespace

int32_t Special_Event(int32_t id, int32_t tile) {
    // Ids outside both ranges return here before being recorded.
    const bool scene = (id >= 1 && id <= int32_t(SCENES.size())) || (id >= STORY_TIMER_FIRST && id <= STORY_WAVE_LAST);
    if (!scene) return 0;
    if (g_watch) g_run.push_back(id);
    // The table index is the id minus one: id 1 runs SCENES[0].
    if (id <= int32_t(SCENES.size())) return SCENES[size_t(id - 1)](tile), 0;
    Scene_Reinforcements(id, tile);
    return 0;
}

void Run_Scene_Timers() {
    // Timer 284 also counts down, but Special_Event rejects its id, so reaching 0 runs nothing.
    for (int32_t n = STORY_TIMER_FIRST; n <= STORY_TIMER_LAST; ++n) {
        int32_t& timer = Sys.Quest[size_t(n)];
        if (timer <= 0) continue;
        // A timer of 1 becomes 0 on this pass and fires; a negative timer is skipped, as 0 is.
        if (--timer == 0) Special_Event(n, 0);
    }
}

void Watch_Story_Events(bool on) {
    g_watch = on;
    g_run.clear();
}

const std::vector<int32_t>& Story_Events_Run() {
    return g_run;
}

void Reset_Story_Event_Globals() {
    g_watch = false;
    g_run.clear();
}
