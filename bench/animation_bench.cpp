// The animation pass (Animation_Controller) with a zone of 100 creatures at work, frame after
// frame on the virtual clock: half of them step back and forth across open floor, the other half
// strike at the player (each strike rolled by AI_Attack), every action started again as soon as it
// ends. Budget: the game's own work in a frame, 1 ms median. The median frame is reported as the
// counter "median_us".
//
// Run from the release build, after the sample world is built (its pointer tile map is read):
//     cmake --build build --target animation_bench sample_world && build/bench/animation_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/steps.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/animation.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kPlayerTile = 100 * MAP_COLUMNS + 50;
constexpr int32_t kCreatures = 100;

std::shared_ptr<TEntity> Creature(int32_t tile, bool walker) {
    auto c = std::make_shared<TEntity>();
    c->ID = 3;
    c->Name = "Wolf";
    c->Set_Tile(tile);
    c->HomeTile = tile;
    c->Directions = 8;
    c->FrameCount = 17;
    c->MoveSpeed = 2.5f;
    c->AnimRate = 4;
    c->Mobility = 1;
    c->MAX_HP = c->Current_HP = 14;
    c->NET_TOHIT = 4;
    c->NET_AR = 4;
    c->NET_DAMAGE = 5;
    c->Attack_Damage_Type = DAMAGE_BITE;
    c->Action = ACTION_IDLE;
    c->Frame = 1;
    c->UpdateZones();
    SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_OCCUPIED);
    if (!walker) c->Target_Entity = Player;
    return c;
}

// Open lit floor, the player in the middle (god mode: he never falls), 50 walkers on rows above
// him and 50 strikers below. False, with the benchmark skipped, when the sample world is missing.
bool Busy_Zone(benchmark::State& state) {
    Reset_Entity_Globals();
    Reset_Inventory_Globals();
    Reset_Message_Log_Globals();
    Reset_System_Globals();
    Reset_Map_Cells();
    Reset_Shake_And_Flare();
    std::string error;
    MouseMap = plat::LoadPixmapPNG(QUENDRITH_FILES_DIR "/gfx/iso_mousemap.png", &error);
    if (!MouseMap) {
        state.SkipWithError(("the sample world is not built: " + error).c_str());
        return false;
    }
    for (auto& cell : Map_Tile) {
        cell.Base = 1;
        cell.LUM = 255;
    }
    plat::UseVirtualClock(0);
    Sys._60hz = std::make_shared<plat::Timer>(60.0);
    Sys._10hz = std::make_shared<plat::Timer>(10.0);
    Sys.GodMode = 1;
    SeedRnd(20261215);
    Player = std::make_shared<TEntity>();
    TEntity& p = *Player;
    p.Name = "Hero";
    p.Set_Tile(kPlayerTile);
    p.Action = ACTION_IDLE;
    p.RoundsPerTurn = 1;
    p.MAX_HP = p.Current_HP = 100000;
    p.UpdateZones();
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    for (int32_t i = 0; i < kCreatures; ++i) {
        const bool walker = i < kCreatures / 2;
        const int32_t row = (walker ? 60 : 140) + 2 * (i % 25);
        const int32_t column = 20 + 6 * ((i % 50) / 25) * 5 + (i % 5);
        Entity_List.AddLast(Creature(row * MAP_COLUMNS + column, walker));
    }
    return true;
}

// An idle creature starts its next action: a walker steps east from an even column and west
// from an odd one, a striker strikes again. The player recovers at once from a blow.
// Counts the strikes and steps started.
void Restart_Actions(int64_t& strikes, int64_t& steps) {
    for (const auto& c : Entity_List) {
        if (c->Action != ACTION_IDLE) continue;
        if (c->Target_Entity) {
            c->SetAction(ACTION_MELEE);
            ++strikes;
        } else {
            Approved_To_Walk(*c, c->X % 2 == 0 ? FACING_E : FACING_W);
            ++steps;
        }
    }
    if (Player->Action == ACTION_HIT) Player->Action = ACTION_IDLE;
}

void BM_AnimationPass(benchmark::State& state) {
    if (!Busy_Zone(state)) return;
    std::vector<double> frames;
    frames.reserve(1 << 16);
    int64_t strikes = 0, steps = 0;
    for (auto _ : state) {
        Restart_Actions(strikes, steps);
        const auto start = std::chrono::steady_clock::now();
        Animation_Controller(0);  // the left button up
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // Effects and messages of the strikes pile up as in play, where the frame drawing ages
        // the effects: keep them from growing past a zone's worth.
        if (FX_List.Count() > 2000) FX_List.Clear();
        plat::OnFramePresented();
    }
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    state.counters["median_us"] = frames.empty() ? 0 : frames[frames.size() / 2];
    // Per frame: about 50 / 31 strikes and 50 / 13 steps begin.
    state.counters["strikes"] = benchmark::Counter(double(strikes), benchmark::Counter::kAvgIterations);
    state.counters["steps"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
    for (const auto& c : Entity_List) c->Target_Entity.reset();
    Reset_Entity_Globals();
    plat::UseRealClock();
}
BENCHMARK(BM_AnimationPass)->Unit(benchmark::kMicrosecond);

}  // namespace
