// Scripts: one object script run through the interpreter (a chest's gates and a quest step), a
// run of words the keyword table lacks (every comparison made), and a long script of many
// statements. Scripts run inside the turn, so a run must stay far below the frame.
//
// Run from the release build:
//     cmake --build build --target script_bench && build/bench/script_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "game/game_reset.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/parse_script.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t CHEST = 5052;

void Fixture() {
    Reset_Game(TResetScope::Program);
    Player = std::make_shared<TEntity>();
    Player->MAX_HP = 40;
    Player->Current_HP = 30;
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    PInv->Gold = 100;
    PInv->Item[40]->Description = "Iron Helm";
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = CHEST;
    chest->State = 1;
    chest->Script = "cond_quest 20 1 cond_state 5052 1 cond_item (Iron Helm) cond_gold 10 cond_health quest 150 3";
    Ext_Tile_List.AddLast(chest);
    Sys.Quest[20] = 1;
}

void BM_ObjectScript(benchmark::State& state) {
    Fixture();
    for (auto _ : state) Parse_Script("", CHEST, 0, 1);
    benchmark::DoNotOptimize(Sys.Quest[150]);
}
BENCHMARK(BM_ObjectScript);

void BM_UnknownWords(benchmark::State& state) {
    Fixture();
    for (auto _ : state) {
        Parse_Script("zzz_one zzz_two zzz_three zzz_four", 0, 0, 1);
        Message_List.Clear();
    }
}
BENCHMARK(BM_UnknownWords);

void BM_LongScript(benchmark::State& state) {
    Fixture();
    std::string text;
    for (int32_t n = 0; n < 200; ++n) text += "quest " + std::to_string(100 + n) + " 3 ; ";
    for (auto _ : state) Parse_Script(text, 0, 0, 1);
}
BENCHMARK(BM_LongScript);

}  // namespace
