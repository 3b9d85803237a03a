// The combination lock: its buttons, the wheels' rolls, and the puzzle played frame by frame on a
// locked door with scripted pointer states: released (the door opens in the same use), given up
// (nothing spent), and the cases around the frame of the release.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "game/obj_action.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "support/flat_ground.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kPlayerTile = Cell(40, 80);
constexpr int32_t kDoorTile = kPlayerTile - 200;

// The pointer of one frame of the puzzle.
struct TInput {
    int32_t x = 0, y = 0, m1 = 0, m2 = 0;
    bool escape = false;
};

// The frames the scripted view plays, one per poll; past the end the right button gives up.
std::vector<TInput> g_script;
size_t g_frame = 0;
int32_t g_drawn = 0;
bool g_escape = false;

void Poll() {
    const TInput in = g_frame < g_script.size() ? g_script[g_frame] : TInput{0, 0, 0, 1};
    ++g_frame;
    Pointer->X = in.x;
    Pointer->Y = in.y;
    Pointer->M1 = in.m1;
    Pointer->M2 = in.m2;
    g_escape = in.escape;
}
void Draw(const TComboWheels&) {
    ++g_drawn;
}
bool Escape() {
    return g_escape;
}

// A press of a wheel's button: above it (up) or below it (down), wheel 0 the thousands.
TInput Up(int32_t wheel) {
    return {110 + 38 * wheel, 70, 1, 0};
}
TInput Down(int32_t wheel) {
    return {110 + 38 * wheel, 150, 1, 0};
}
// The pointer still over the button, the left button held.
TInput Hold(const TInput& press) {
    return {press.x, press.y, 2, 0};
}

class CombinationLock : public FlatGround {
protected:
    void SetUp() override {
        FlatGround::SetUp();
        Stand_Player(40, 80, 30).UpdateZones();
        Pointer = std::make_shared<TPointer>();
        Sys.STAGE = 1;
        g_script.clear();
        g_frame = 0;
        g_drawn = 0;
        TCombinationView view;
        view.poll = &Poll;
        view.draw = &Draw;
        view.escape_down = &Escape;
        Set_Combination_View(view);
        Map_Tile[size_t(kDoorTile)].Tile_Code = TC_DOOR;
        Map_Tile[size_t(kDoorTile)].Obj = 100;
        Map_Tile[size_t(kDoorTile)].Barrier = 1;
        door_ = std::make_shared<TTInfo>();
        door_->Tile = kDoorTile;
        door_->Description = "a vault door.";
        door_->State = 1;
        door_->Lock = LOCK_COMBINATION;
        Ext_Tile_List.AddLast(door_);
    }
    void TearDown() override {
        Set_Combination_View({});
        FlatGround::TearDown();
    }
    void Use() {
        HL_Tile = kDoorTile;
        Obj_Action();
    }
    // The pointer brought over the button (a press counts the button under the pointer as the last
    // frame left it), the press, and the 23 frames of its roll.
    static void Turn(const TInput& press) {
        g_script.push_back({press.x, press.y, 0, 0});
        g_script.push_back(press);
        for (int i = 0; i < 23; ++i) g_script.push_back(Hold(press));
    }

    std::shared_ptr<TTInfo> door_;
};

TEST_F(CombinationLock, ButtonsLieAboveAndBelowTheirWheels) {
    struct Case {
        int32_t x, y, button;
    };
    const Case cases[] = {
        {100, 59, 1},   {132, 79, 1},   {138, 70, 2},   {170, 59, 2},   {176, 79, 3},  {246, 70, 4},
        {100, 143, -1}, {132, 162, -1}, {214, 150, -4}, {246, 162, -4}, {99, 70, 0},   {247, 70, 0},
        {133, 70, 0},   {120, 58, 0},   {120, 80, 0},   {120, 142, 0},  {120, 163, 0}, {120, 110, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Combo_Button(c.x, c.y), c.button) << c.x << ", " << c.y;
}

TEST_F(CombinationLock, AWheelRollsTwoPixelsAFrameAndWraps) {
    TComboWheels w;
    ASSERT_TRUE(w.Press(-1)) << "below wheel 1: down";
    EXPECT_FALSE(w.Press(-1)) << "a rolling wheel takes no press";
    EXPECT_FALSE(w.Press(1));
    EXPECT_TRUE(w.Press(4)) << "another wheel turns at the same time";
    std::vector<int32_t> offsets;
    for (int i = 0; i < 24; ++i) {
        offsets.push_back(w.Offset[0]);
        EXPECT_EQ(w.Value(), 0) << "the old digits count while rolling";
        w.Roll();
    }
    EXPECT_EQ(offsets.front(), 1);
    EXPECT_EQ(offsets.back(), 47);
    EXPECT_EQ(w.Offset[0], 0);
    EXPECT_EQ(w.Digit[0], 9) << "0 turned down shows 9";
    EXPECT_EQ(w.Offset[3], 0);
    EXPECT_EQ(w.Digit[3], 1);
    EXPECT_EQ(w.Value(), 9001);
    w.Digit[2] = 9;
    w.Press(3);
    for (int i = 0; i < 24; ++i) w.Roll();
    EXPECT_EQ(w.Digit[2], 0) << "9 turned up shows 0";
}

TEST_F(CombinationLock, TheRightSettingOpensTheDoorInTheSameUse) {
    door_->Value = 9100;
    Turn(Down(0));
    Turn(Up(1));
    Use();
    EXPECT_EQ(door_->Lock, 0);
    EXPECT_EQ(door_->State, 2) << "the unlocked use goes on: the door opens";
    EXPECT_EQ(g_frame, 50u) << "released on the frame the last roll ends";
    EXPECT_TRUE(Log_Has_Line("You've set the combination to the correct sequence, releasing the lock!"));
    EXPECT_EQ(Sys.RoundCount, 1) << "the door's use spends its round";
}

TEST_F(CombinationLock, GivingUpSpendsNothing) {
    for (const TInput quit : {TInput{0, 0, 0, 1}, TInput{0, 0, 0, 2}, TInput{0, 0, 0, 0, true}}) {
        door_->Value = 1234;
        g_script = {{110, 150, 0, 0}, Down(0), quit};
        g_frame = 0;
        Message_List.Clear();
        Use();
        EXPECT_EQ(door_->Lock, LOCK_COMBINATION);
        EXPECT_EQ(door_->State, 1);
        EXPECT_EQ(g_frame, 3u);
        EXPECT_EQ(Sys.RoundCount, 0);
        EXPECT_EQ(Last_Line(),
                  "[LOCKED] This is an advanced combination lock that can't be picked. Set the numbers to the proper "
                  "sequence to release the lock. Press ESC to exit.");
    }
}

TEST_F(CombinationLock, EdgesOfTheRelease) {
    // A press without the pointer over the button a frame earlier turns nothing.
    door_->Value = 9000;
    g_script = {Down(0), Hold(Down(0))};
    for (int i = 0; i < 30; ++i) g_script.push_back(Hold(Down(0)));
    Use();
    EXPECT_EQ(door_->Lock, LOCK_COMBINATION);
    EXPECT_EQ(g_frame, 33u);

    // Combination 0: released on the first frame without any input.
    g_frame = 0;
    g_script.clear();
    door_->Value = 0;
    Use();
    EXPECT_EQ(door_->Lock, 0);
    EXPECT_EQ(g_frame, 1u);

    // Escape on the frame the setting becomes right still releases.
    door_->Lock = LOCK_COMBINATION;
    door_->State = 1;
    door_->Value = 10;
    g_frame = 0;
    g_script.clear();
    Turn(Up(2));
    g_script.back().escape = true;
    Use();
    EXPECT_EQ(door_->Lock, 0);

    // No key opens it, whatever the ring holds; without a view's input the puzzle is left at once.
    door_->Lock = LOCK_COMBINATION;
    door_->Description2 = "Vault Key";
    PInv->Keys[0] = "Vault Key";
    Set_Combination_View({});
    door_->Value = 4321;
    Use();
    EXPECT_EQ(door_->Lock, LOCK_COMBINATION);

    // In developer mode the lock is gone before the puzzle.
    Sys.DevMode = 1;
    Use();
    EXPECT_EQ(door_->Lock, 0);
}

}  // namespace
