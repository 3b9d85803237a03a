// The inn's night: "rent_room" runs 1440 passes of the end-of-turn upkeep in one call, behind the
// black screen, with no frame between them. The fades are replaced by an empty frame, so the
// figure is the night's upkeep and the keyword's own work.
//
// Run from the release build:
//     cmake --build build --target inn_night_bench && build/bench/inn_night_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "game/game_reset.h"
#include "game/view_player.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "script/parse_script.h"
#include "ui/message_box.h"

namespace {

void BM_InnNight(benchmark::State& state) {
    Reset_Game(TResetScope::Program);
    Player = std::make_shared<TEntity>();
    Player->Tile = 5250;
    Player->MAX_HP = 40;
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    // The inn's fades step unseen; any other moment the game's view player shows.
    Set_View_Player([](TViewMoment moment, int32_t tile) {
        if (moment != TViewMoment::FADE_FRAME) Play_View(moment, tile);
    });
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    for (auto _ : state) {
        Sys.TGTurns = 0;  // a whole day: 1440 passes
        Message_List.Clear();
        Parse_Script("rent_room 0 5050", 0, 0, 1);
    }
    benchmark::DoNotOptimize(Sys.TGTurns);
    Set_MSGBox_Answer(nullptr);
    Set_View_Player(&Play_View);
}
BENCHMARK(BM_InnNight)->Unit(benchmark::kMicrosecond);

}  // namespace
