// What the spell tests share: a headless frame over a reset game with the sample world's data
// folders and spell table, the player "Aldis" on kPlayerTile with kHP hit points, and a wolf two
// tiles east of him on the entity list.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/entity.h"
#include "model/spell.h"
#include "platform/window.h"
#include "support/game_state.h"

class SpellScene : public ::testing::Test {
protected:
    static constexpr int32_t kPlayerTile = 5050;
    static constexpr int32_t kWolfTile = 5052;
    static constexpr int32_t kHP = 500;

    // `wolf_hp`: the wolf's hit points.
    explicit SpellScene(int32_t wolf_hp) : wolf_hp_(wolf_hp) {}

    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        TSpell::Initialize();
        Test_Player("Aldis", kPlayerTile, kHP);
        wolf = Test_Creature("Wolf", kWolfTile, wolf_hp_);
        Entity_List.AddLast(wolf);
    }
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
        plat::CloseGraphics();
    }

    std::shared_ptr<TEntity> wolf;

private:
    int32_t wolf_hp_;
    std::unique_ptr<TSampleWorldPaths> paths_;
};
