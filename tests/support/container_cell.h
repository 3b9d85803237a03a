// What the container window's tests share: a headless frame over a reset game with the sample
// world's data folders, the player beside a chest-like object on kTile whose tile record is the
// selected one, an empty inventory, the pointer, and 'g' as the take-all key.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/window.h"
#include "support/game_state.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

class ContainerCell : public ::testing::Test {
protected:
    static constexpr int32_t kTile = 5050;

    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Test_Player("Aldis", kTile + 1, 20);
        Test_Inventory();
        Pointer = std::make_shared<TPointer>();
        record = std::make_shared<TTInfo>();
        record->Tile = kTile;
        Ext_Tile_List.AddLast(record);
        Selected_Ext_Tile = record;
        Map_Tile[kTile].Obj = 17;
        Map_Tile[kTile].Tile_Code = 1;
        Sys.STAGE = 1;
        Sys.Key_GetAll = 'g';
    }
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
        plat::CloseGraphics();
    }

    std::unique_ptr<TSampleWorldPaths> paths_;
    std::shared_ptr<TTInfo> record;  // the container's tile record
};
