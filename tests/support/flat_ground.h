// The fixture of the rules a player starts by hand on open ground (a held item used on the world,
// a camp, a lock): every game global reset, every cell plain floor, an empty pack, the player on
// the cell of the map the test names, and the message box's questions answered by the test and
// kept in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/entity.h"
#include "model/inventory.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "world/map_cells.h"

class FlatGround : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        for (auto& c : Map_Tile) c.Base = 1;
        Test_Inventory();
    }
    void TearDown() override {
        Set_MSGBox_Answer(nullptr);
        Reset_Game_State();
    }
    // The player named "Hero" standing on the cell (x, y) with `hp` hit points; his zones are
    // left for the test to update (a camp's refusals read them as they are).
    static TEntity& Stand_Player(int32_t x, int32_t y, int32_t hp) {
        TEntity& p = Test_Player("Hero", y * 100 + x, hp);
        p.X = x;
        p.Y = y;
        return p;
    }
    // Every question the message box asks from now on is answered with button `a`.
    void Answer(int32_t a) {
        Set_MSGBox_Answer([this, a](const std::string& text, const std::string&, const std::string&) {
            asked_.push_back(text);
            return a;
        });
    }

    std::vector<std::string> asked_;
};
