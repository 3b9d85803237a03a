// The sample game in the yard south of the home, as the frame tests of play see it: the hero in
// the yard, the pointer over the world view, and a bandit archer (of the sample table) to be set
// on the path two cells to the west. A frame is grabbed and kept for a reviewer, and its pixels
// read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/pixmap.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "support/sample_game.h"
#include "ui/pointer.h"
#include "world/geometry.h"

class YardScene : public SampleGame {
protected:
    static constexpr int32_t kHeroTile = 127 * 100 + 60;
    static constexpr int32_t kArcherTile = 127 * 100 + 58;
    static constexpr int32_t kArcher = 53;

    explicit YardScene(const char* folder) : SampleGame(folder) {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Parse_Script("port_to " + std::to_string(kHeroTile), 0, 0, 1);
        Pointer->X = 400;
        Pointer->Y = 300;
        Pointer->Tile = GetTileFromPixel(400, 300);
        Pointer->Focus = FOCUS_WORLD;
        Pointer->Angle = 3;
    }
    // The frame's pixel (x, y) of the shot grabbed last.
    void Pixel(int x, int y, int& r, int& g, int& b) const {
        const uint32_t p = last_->ReadPixel(x, y);
        r = int(p >> 16 & 255);
        g = int(p >> 8 & 255);
        b = int(p & 255);
    }
    void Grab(const std::string& name) {
        last_ = plat::GrabPixmap(0, 0, 1024, 768);
        ASSERT_TRUE(last_);
        ASSERT_TRUE(plat::SavePixmapPNG(*last_, (work_.path() / name).string()));
        Keep(name);
    }
    std::shared_ptr<plat::Pixmap> last_;
};
