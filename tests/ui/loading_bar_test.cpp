// The loading bar: the pixels of each step as the frame is presented, the shadow only under the
// empty bar, the step's cycle over two loads, and a zone load's eight presented frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/system.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "support/game_state.h"
#include "ui/wait_bar.h"

namespace {

constexpr uint32_t DARK_RED = 0xFF1E0000;
constexpr uint32_t RED = 0xFFB40000;
constexpr uint32_t ORANGE = 0xFFFF8000;
constexpr uint32_t WHITE = 0xFFFFFFFF;

class LoadingBar : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        // Each presented frame is kept as it was built.
        plat::SetPresentWatch([this] { frames_.push_back(plat::GrabPixmap(0, 0, 280, 40)); }, {});
    }
    void TearDown() override {
        plat::SetPresentWatch({}, {});
        plat::CloseGraphics();
        Reset_Game_State();
    }
    // One call over a white frame; the frame it presented.
    std::shared_ptr<plat::Pixmap> Step() {
        plat::SetClsColor(255, 255, 255);
        plat::Cls();
        EXPECT_EQ(WaitBar(), 0);
        EXPECT_FALSE(frames_.empty());
        return frames_.empty() ? nullptr : frames_.back();
    }
    // The last pixel column of the bar drawn red, 0 when none (row 15, inside the outline).
    static int32_t Last_Red(const plat::Pixmap& p) {
        int32_t last = 0;
        for (int32_t x = 11; x <= 259; ++x)
            if (p.ReadPixel(x, 15) == RED) last = x;
        return last;
    }
    std::vector<std::shared_ptr<plat::Pixmap>> frames_;
};

TEST_F(LoadingBar, EachStepFillsASeventhAndTheEighthEmptiesTheStep) {
    // The red part ends on the last pixel whose centre lies inside 250 / 7 x step.
    const int32_t last_red[8] = {0, 46, 81, 117, 153, 189, 224, 260};
    for (int32_t step = 0; step < WAIT_BAR_STEPS; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Sys.barpos, step);
        const auto p = Step();
        ASSERT_TRUE(p);
        EXPECT_EQ(Last_Red(*p), step == 7 ? 259 : last_red[step]);
        if (step < 7) {
            EXPECT_EQ(p->ReadPixel(259, 15), DARK_RED);
        }
        // The orange outline, corners included; nothing outside it but the shadow.
        for (const auto& [x, y] : {std::pair{10, 10}, {260, 10}, {260, 20}, {10, 20}, {135, 10}, {10, 15}})
            EXPECT_EQ(p->ReadPixel(x, y), ORANGE) << x << "," << y;
        EXPECT_EQ(p->ReadPixel(270, 30), WHITE);
    }
    EXPECT_EQ(Sys.barpos, 0);
    EXPECT_EQ(frames_.size(), 8u);
}

TEST_F(LoadingBar, ShadowOnlyUnderTheEmptyBarAndAgainForTheNextLoad) {
    for (int32_t call = 0; call < 2 * WAIT_BAR_STEPS; ++call) {
        SCOPED_TRACE(call);
        const auto p = Step();
        ASSERT_TRUE(p);
        const bool shaded = call % WAIT_BAR_STEPS == 0;
        // The first ring, one pixel outside the outline, at alpha 0.8 over white.
        const uint32_t ring = p->ReadPixel(135, 9);
        if (shaded) {
            EXPECT_LT(ring & 0xFF, 0x40u) << std::hex << ring;
            EXPECT_NE(p->ReadPixel(266, 26), WHITE);  // the outermost ring's corner
            EXPECT_EQ(Last_Red(*p), 0);
        } else {
            EXPECT_EQ(ring, WHITE);
        }
    }
    EXPECT_EQ(Sys.barpos, 0);
}

}  // namespace
