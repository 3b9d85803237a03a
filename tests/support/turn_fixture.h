// What the turn-engine tests share: a running game in miniature (a player on an open floor, a
// blank inventory, a clear sky) and hooks and a script request player that record the upkeep's
// calls upward.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/random.h"
#include "core/script_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "support/game_state.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/weather.h"

// What the upkeep asked of the layers above it.
struct TUpkeepCalls {
    int32_t ambience = 0;      // choices of the ambient loop
    int32_t overlays = 0;      // equipment overlays chosen again
    int32_t scene_timers = 0;  // passes of the story's scene timers (the scripts')
};
inline TUpkeepCalls Upkeep_Calls;

class TurnTest : public ::testing::Test {
public:
    static constexpr int32_t kTile = 6050;  // the player's

protected:
    // Far beyond every turn these tests reach: no weather event begins unless a test starts one.
    static constexpr int32_t kNoWeather = 1 << 30;

    void SetUp() override {
        Reset_Game_State();
        Sys.GameOption[1] = 0;  // silent: a positioned sound would draw its pitch
        Upkeep_Calls = TUpkeepCalls();
        // Only the scene timers' player is replaced: the other script requests stay as connected.
        connected_ = Script_Request_Players();
        Use_Scene_Timers([] { ++Upkeep_Calls.scene_timers; });
        hooks_.atmosphere_sound = [] { return ++Upkeep_Calls.ambience, 0; };
        hooks_.overlay_update = [] { return ++Upkeep_Calls.overlays, 0; };
        Set_Upkeep_Hooks(hooks_);

        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Tile[size_t(t)].Base = 1;
        Player = std::make_shared<TEntity>();
        TEntity& p = *Player;
        p.Name = "Hero";
        p.Set_Tile(kTile);
        p.Action = ACTION_IDLE;
        p.RoundsPerTurn = 1;
        p.MAX_HP = p.Current_HP = 100;
        p.MAX_MP = p.Current_MP = 50;
        p.Hunger = p.Thirst = 1000;
        Test_Inventory();
        Weather.NextEvent = kNoWeather;
    }
    void TearDown() override {
        Set_Upkeep_Hooks({});
        Set_Script_Request_Players(connected_);
        Reset_Game_State();
    }

    // The upkeep's pass of the scene timers through `timers` (the scripts' Run_Scene_Timers, for
    // a test of the scripts) instead of the count.
    void Use_Scene_Timers(void (*timers)()) {
        TScriptRequestPlayers players = connected_;
        players.scene_timers = timers;
        Set_Script_Request_Players(players);
    }

    TUpkeepHooks hooks_;
    TScriptRequestPlayers connected_;  // the script request players as the test found them

    // The draws the next calls of the generator will give, leaving it as it was.
    static std::vector<int32_t> Peek(const std::vector<std::pair<int32_t, int32_t>>& ranges) {
        const int32_t state = RndSeed();
        std::vector<int32_t> out;
        for (const auto& [lo, hi] : ranges) out.push_back(Rand(lo, hi));
        SeedRnd(state);
        return out;
    }
};
