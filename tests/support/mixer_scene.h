// What the alchemy mixer's tests share: a headless frame over a reset game with the sample world's
// data folders and item table, the player "Aldis" with an empty pack, the pointer and the mixer
// open; presses on the mixer's window and its slots.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "magic/mixer.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/window.h"
#include "support/game_state.h"
#include "ui/pointer.h"

class MixerScene : public ::testing::Test {
protected:
    // `hp`: the player's hit points.
    explicit MixerScene(int32_t hp) : hp_(hp) {}

    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Load_Master_Items();
        Test_Player("Aldis", 5050, hp_);
        Test_Inventory();
        Pointer = std::make_shared<TPointer>();
        Before_Opening();
        TMixer::Create();
        ASSERT_TRUE(GUI_Mixer);
    }
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
        plat::CloseGraphics();
    }

    // What a suite sets up once the pack and the pointer are there, before the mixer opens: the
    // message box's answers, the sounds it listens to.
    virtual void Before_Opening() {}

    // A left press at (rx, ry) of the window, the mixer's pass for this frame.
    static void Press(int32_t rx, int32_t ry, int32_t m1 = BUTTON_PRESSED) {
        const std::shared_ptr<TMixer> m = GUI_Mixer;
        Pointer->X = m->x + rx;
        Pointer->Y = m->y + ry;
        Pointer->Focus = FOCUS_MIXER;
        Pointer->M1 = m1;
        m->Do_Functions();
    }
    static void Press_Mix() { Press(80, 185); }
    static std::shared_ptr<TItem>& Slot(int32_t n) { return GUI_Mixer->Mixer_Slot[size_t(n)]; }

private:
    int32_t hp_;
    std::unique_ptr<TSampleWorldPaths> paths_;
};
