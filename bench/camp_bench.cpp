// One night's rest: the camp pitched in a zone of 12 creatures (all out of sight of the camp, so
// the camp is allowed), then 600 rest steps (20:00 to 6:00 by the game clock), each one turn of the
// end-of-turn upkeep and the rest's own tests, the camp struck at the end. The game frame of each
// step is left out (a step draws and presents one frame in play, measured by frame_bench), so the
// figure is the rest's own work: the turns passed and the time per turn.
//
// Run from the release build:
//     cmake --build build --target camp_bench && build/bench/camp_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "game/game_reset.h"
#include "game/player_camp.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "ui/message_box.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t kNightTurns = 600;
constexpr int32_t kCreatures = 12;
constexpr int32_t kDusk = 720;  // 20:00: the clock shows turn 0 as 8:00

int32_t g_steps = 0;
void No_Frame() {
    ++g_steps;
}
bool Morning() {
    return g_steps >= kNightTurns;
}

void Set_Up_Zone() {
    Reset_Game(TResetScope::Program);
    for (auto& c : Map_Tile) c = {.Base = 1};
    Map_Filename = "4950";
    Player = std::make_shared<TEntity>();
    TEntity& p = *Player;
    p.Name = "Hero";
    p.Set_Position(50, 100);
    p.Action = ACTION_IDLE;
    p.RoundsPerTurn = 1;
    p.GROSS_HP = p.MAX_HP = 60;
    p.GROSS_MP = p.MAX_MP = 20;
    p.Current_HP = 10;
    p.Current_MP = 2;
    p.Hunger = p.Thirst = 1000;
    p.SKILL[SKILL_REPAIR] = 4;  // tending every third turn
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    auto helm = std::make_shared<TItem>();
    helm->Description = "Leather Cap";
    helm->Item_Category = IC_HELM;
    helm->Quantity = 1;
    helm->CondMax = 400;
    PInv->Item[SLOT_HELM] = helm;
    Update_Stats(p);
    Global_Map_HandleX = p.X - 8;
    Global_Map_HandleY = p.Y - 18;
    // Twelve wanderers out of sight, to the south of the view.
    for (int32_t k = 0; k < kCreatures; ++k) {
        auto e = std::make_shared<TEntity>();
        e->ID = 3;
        e->Name = "Wolf";
        e->Mobility = 1;
        e->Action = ACTION_IDLE;
        e->Tile = (40 + 2 * k) + 160 * 100;
        e->Current_HP = e->MAX_HP = 14;
        Entity_List.AddLast(e);
    }
    Weather.NextEvent = 1 << 30;
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    TCampView view;
    view.frame = &No_Frame;
    view.stop_held = &Morning;
    Set_Camp_View(view);
}

void BM_NightsRest(benchmark::State& state) {
    Set_Up_Zone();
    int64_t turns = 0;
    for (auto _ : state) {
        Sys.TGTurns = kDusk;
        Sys.Cycle = kDusk;
        g_steps = 0;
        Message_List.Clear();
        PInv->Item[SLOT_HELM]->CondCurrent = 0;
        Player->Current_HP = 10;
        Player_Camp();
        turns += g_steps;
    }
    benchmark::DoNotOptimize(Sys.TGTurns);
    state.counters["turns_per_night"] = benchmark::Counter(double(g_steps));
    state.counters["time_per_turn"] =
        benchmark::Counter(double(turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Set_MSGBox_Answer(nullptr);
    Set_Camp_View({});
}
BENCHMARK(BM_NightsRest)->Unit(benchmark::kMicrosecond);

}  // namespace
