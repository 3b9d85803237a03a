// ConvertLine runs on every line of every table and on every script before it is parsed.
#include "resources/qx_consts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string Plain_Line =
    "\"Long Sword\",1,0,\"A plain blade of good steel\",3.5,25,40,40,"
    "1,2,12,150,0,1,8,0,(0,0,0),(0,0,0),\"\"";
const std::string Named_Line =
    "\"Flaming Blade\",IC_WEAPON,0,\"Flaming Blade\",4.5,"
    "SKILL_WEAPON_SWORD,60,60,1,3,12,450,0,1,8,0,"
    "(EFFECT_ENKINDLE,DAMAGE_FIRE,0),(2,3,0),\"\"";

void BM_ConvertLine_NoNames(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ConvertLine(Plain_Line));
}
BENCHMARK(BM_ConvertLine_NoNames);

void BM_ConvertLine_WithNames(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ConvertLine(Named_Line));
}
BENCHMARK(BM_ConvertLine_WithNames);

// A long script with a name on every tenth line, converted as one text.
void BM_ConvertLine_Script(benchmark::State& state) {
    std::string script;
    for (int i = 0; i < 2000; ++i)
        script += i % 10 == 0 ? "learn_skill SKILL_PICK_LOCKS\n" : "say \"Well met, traveller.\"\n";
    for (auto _ : state) benchmark::DoNotOptimize(ConvertLine(script));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(script.size()));
}
BENCHMARK(BM_ConvertLine_Script);

}  // namespace
