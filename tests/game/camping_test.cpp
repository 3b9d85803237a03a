// Camping: the refusals and warnings before the question, the camp on the map while the rest runs,
// the rested time, the restored message, the tending of worn equipment, the lantern, and the
// random encounter that ends a long rest.
#include "game/player_camp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/flat_ground.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "ui/message_box.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// The player camps on the tent tile, and the camp also needs the tile after it, where the fire is
// placed while the rest runs.
constexpr int32_t kTent = Cell(50, 100);
constexpr int32_t kSide = kTent + 1;

// The rest stops once this many frames were shown (0: never by the keys).
int32_t g_stop_after = 1;
// Counts the calls to Frame during a rest; Stop_Held compares it with g_stop_after, and the
// rested-time cases show one frame per turn.
int32_t g_frames = 0;
// The camp as the first frame of the rest saw it.
TTile g_tent_seen, g_side_seen;
std::string g_lantern_seen;

// Only the first call takes a snapshot, because the camp is struck and the lantern restored before
// Player_Camp returns, so this is the only view of the camp mid-rest.
void Frame() {
    if (g_frames++ == 0) {
        g_tent_seen = Map_Tile[size_t(kTent)];
        g_side_seen = Map_Tile[size_t(kSide)];
        g_lantern_seen = PInv->Item[SLOT_SHIELD]->Description;
    }
}
// With g_stop_after 0 the keys never end the rest, so only something else, such as an encounter,
// can end it; with 60 the rest stops after 60 frames.
bool Stop_Held() {
    return g_stop_after > 0 && g_frames >= g_stop_after;
}

// A flat map with the player standing at (50, 100), and the rest's view hooked to the globals
// above so each test controls how long a rest lasts.
class Camping : public FlatGround {
protected:
    void SetUp() override {
        FlatGround::SetUp();
        TEntity& p = Stand_Player(50, 100, 100);
        p.MAX_MP = p.Current_MP = 20;
        p.GROSS_HP = 100;  // the values recomputed keep these maximums
        p.GROSS_MP = 20;
        p.Hunger = p.Thirst = 1000;
        p.RoundsPerTurn = 1;
        // The view's origin is (42, 82): a wanderer at column 42 + 16 counts as in view, and one
        // at 42 + 17 does not.
        Global_Map_HandleX = 42;
        Global_Map_HandleY = 82;
        Map_Filename = "4950";
        // Pushes the next weather event far out of reach, so no weather change occurs during a
        // long rest.
        Weather.NextEvent = 1 << 30;
        // The globals outlive each test, so they are reset here before every one.
        g_stop_after = 1;
        g_frames = 0;
        TCampView view;
        view.frame = &Frame;
        view.stop_held = &Stop_Held;
        Set_Camp_View(view);
        // By default the camping question is answered 1, which lets the rest go ahead; the tests
        // that expect a cancel answer 2.
        Answer(1);
    }
    void TearDown() override {
        // Unhooks the view so no later test calls Frame or Stop_Held.
        Set_Camp_View({});
        FlatGround::TearDown();
    }
    // Puts a single item in the given slot, with the helm category whatever the slot, and returns
    // it so the test can read its condition after the rest.
    static std::shared_ptr<TItem> Worn(int32_t slot, const std::string& name, int32_t cond, int32_t max) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Item_Category = IC_HELM;
        item->Quantity = 1;
        item->CondCurrent = cond;
        item->CondMax = max;
        PInv->Item[size_t(slot)] = item;
        return item;
    }
    // Mobility 1 makes a wanderer that prevents camping when in view; a creature with 0 is
    // ignored.
    static std::shared_ptr<TEntity> Creature_At(int32_t tile, int32_t mobility) {
        auto e = Test_Creature("Shade", tile, 5);
        e->Mobility = mobility;
        Entity_List.AddLast(e);
        return e;
    }
};

TEST_F(Camping, RefusalsComeBeforeTheQuestion) {
    const char* kRoom =
        "It seems you may not have enough room to pitch your tent here. Find a location with more free "
        "space before camping.";
    const char* kWet = "This area is a bit too wet to pitch your tent. Find a drier location for a campsite.";
    const char* kUneasy =
        "You think for a moment that this is a good area to make camp and tend to your wounds, but you "
        "are suddenly overcome with a sense of uneasiness. You conclude that resting in this area "
        "is not a good idea.";
    struct Case {
        const char* what;
        void (*setup)();
        const char* refusal;  // nullptr: the question is asked
    };
    const Case cases[] = {
        {"battlefield", [] { Map_Filename = "battlefield"; },
         "You are currently engaged in a battle for the future of Orvelian! You cannot camp right now!"},
        {"side barrier", [] { Map_Tile[size_t(kSide)].Barrier = BARRIER_LOW; }, kRoom},
        {"side object", [] { Map_Tile[size_t(kSide)].Obj = 3; }, kRoom},
        {"tent object 25", [] { Map_Tile[size_t(kTent)].Obj = 25; }, kRoom},
        {"tent object 24", [] { Map_Tile[size_t(kTent)].Obj = 24; }, nullptr},
        {"last column", [] {}, kRoom},
        {"wet side", [] { Map_Tile[size_t(kSide)].Base = 110; }, kWet},
        {"wet tent", [] { Map_Tile[size_t(kTent)].Base = 110; }, kWet},
        {"lava is dry enough", [] { Map_Tile[size_t(kTent)].Base = 109; }, nullptr},
        {"wanderer in view", [] { Creature_At(Cell(42 + 16, 82 + 42), 1); }, kUneasy},
        {"still creature in view", [] { Creature_At(Cell(45, 90), 0); }, nullptr},
        {"wanderer just outside", [] { Creature_At(Cell(42 + 17, 90), 1); }, nullptr},
    };
    // Each case starts from bare ground, no creatures, the ordinary map, empty logs and the answer
    // 2, so a case that gets to the question cancels it and leaves nothing behind for the next
    // case.
    for (const Case& c : cases) {
        for (auto& t : Map_Tile) t = {.Base = 1};
        Entity_List.Clear();
        Map_Filename = "4950";
        Message_List.Clear();
        asked_.clear();
        Answer(2);
        // At column 99 the tile after the player's falls outside the row, so the room check
        // refuses.
        if (std::string(c.what) == "last column") {
            Player->Tile = Cell(99, 100);
        } else {
            Player->Tile = kTent;
        }
        c.setup();
        Player_Camp();
        // A refusal is the last logged line and comes before the question, so nothing may have
        // been asked.
        if (c.refusal) {
            EXPECT_EQ(Last_Line(), c.refusal) << c.what;
            EXPECT_TRUE(asked_.empty()) << c.what;
        } else {
            EXPECT_EQ(asked_.size(), 1u) << c.what << ": " << Last_Line();
        }
    }
}

// Cursed and blood-boiling together still give only the cursed warning; the cancel afterwards
// leaves the tiles, the turn count and the frame count as they were.
TEST_F(Camping, TheWarningStaysAfterCancelAndNothingElseChanges) {
    SetBit(Player->FLAG, EFLAG_CURSED);
    SetBit(Player->FLAG, EFLAG_BLOODBOIL);
    Answer(2);
    Player_Camp();
    EXPECT_EQ(Log_Lines(),
              std::vector<std::string>{"You are cursed. Your wounds will continue to fester until this hex "
                                       "is lifted. Resting will not help you."});
    EXPECT_EQ(Map_Tile[size_t(kTent)].Obj, 0);
    EXPECT_EQ(Map_Tile[size_t(kSide)].Obj, 0);
    EXPECT_EQ(Sys.TGTurns, 0);
    EXPECT_EQ(g_frames, 0);

    // The fifth disease is no warning.
    Player->FLAG = 0;
    SetBit(Player->FLAG, EFLAG_SHAMBLES);
    Message_List.Clear();
    Player_Camp();
    EXPECT_TRUE(Message_List.IsEmpty());
}

// Object 24 does not block the tent, and the camp is struck back to it; the lantern in the shield
// slot is shown unlit while the rest runs and is lit again afterwards.
TEST_F(Camping, ARestStandsTheCampAndReportsItsTime) {
    Map_Tile[size_t(kTent)].Obj = 24;  // stands there again when the camp is struck
    Worn(SLOT_SHIELD, "Lantern", 30, 100);
    struct Case {
        int32_t frames;
        const char* report;
    };
    // One frame is one minute: 1 gives 0 hours 1 minute, 60 gives 1 hour 0 minutes, and 61 gives 1
    // hour 1 minute.
    for (const Case c :
         {Case{1, "You have rested for 0 hours, 1 minutes."}, Case{60, "You have rested for 1 hours, 0 minutes."},
          Case{61, "You have rested for 1 hours, 1 minutes."}}) {
        g_stop_after = c.frames;
        g_frames = 0;
        Sys.TGTurns = 0;
        Player_Camp();
        EXPECT_EQ(Last_Line(), c.report);
        EXPECT_EQ(Sys.TGTurns, c.frames);
        EXPECT_EQ(Player->Action, ACTION_IDLE);
    }
    EXPECT_TRUE(Log_Has_Line("You make a campsite.")) << "no Repair skill";
    EXPECT_EQ(g_tent_seen.Obj, CAMP_TENT_OBJECT);
    EXPECT_EQ(g_side_seen.Obj, CAMP_FIRE_OBJECT);
    EXPECT_EQ(CheckBit(g_side_seen.Light, 1), 1);
    EXPECT_EQ(CheckBit(g_side_seen.Flag, TFLAG_FLAME), 1);
    EXPECT_EQ(Map_Tile[size_t(kSide)].ClearToMove(0), 0) << "struck";
    EXPECT_EQ(Map_Tile[size_t(kTent)].Obj, 24);
    EXPECT_EQ(Map_Tile[size_t(kSide)].Obj, 0);
    EXPECT_EQ(Map_Tile[size_t(kSide)].Light, 0);
    EXPECT_EQ(g_lantern_seen, "LanternOFF");
    EXPECT_EQ(PInv->Item[SLOT_SHIELD]->Description, "Lantern");
    EXPECT_EQ(PInv->Item[SLOT_SHIELD]->CondCurrent, 30) << "no oil burnt or mended";
}

// The player starts with full points from SetUp, so the message could come on every one of the 5
// turns, yet it is logged only once.
TEST_F(Camping, FullPointsAreToldOnceAndTheRestGoesOn) {
    g_stop_after = 5;
    Player_Camp();
    int32_t told = 0;
    for (const std::string& line : Log_Lines())
        told += line == "You have restored all of your Mana and Hit Points. Press ESC to end resting." ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Sys.TGTurns, 5);
}

// Update_Stats turns the raw skill into NET_SKILL, which is what the camp reads to decide to tend
// equipment.
TEST_F(Camping, RepairTendsTheWornEquipmentFirstThenThePack) {
    Player->SKILL[SKILL_REPAIR] = 5;
    Update_Stats(*Player);
    ASSERT_EQ(Player->NET_SKILL[SKILL_REPAIR], 5);
    const auto helm = Worn(SLOT_HELM, "Leather Cap", 10, 14);
    const auto pack = Worn(4, "Old Boots", 1, 50);
    const auto skin = Worn(5, "Waterskin", 0, 10);
    skin->Item_Category = IC_WATERSKIN;
    g_stop_after = 9;  // turns 1 to 9: tending on turns 3, 6 and 9
    Player_Camp();
    EXPECT_TRUE(Log_Has_Line("You make a camp. Time to rest and tend to your equipment."));
    // The helm goes 10, 12, 14 over turns 3 and 6, and on turn 9 stays at 14 because it is already
    // at its maximum.
    EXPECT_EQ(helm->CondCurrent, 14) << "2 a pass, capped at its maximum";
    EXPECT_EQ(pack->CondCurrent, 3) << "the pack waits for the helm, then all of it at once";
    EXPECT_EQ(skin->CondCurrent, 0) << "a waterskin holds water, not condition";
}

// The random-encounter globals, the level and the fixed seed make the encounter reproducible; with
// g_stop_after 0 only the encounter can end the rest, which must come between turns 201 and 2700.
TEST_F(Camping, AnEncounterEndsALongRest) {
    TSampleWorldPaths paths;
    Rand_Enc_1 = 3;
    Rand_Enc_2 = 3;
    Player->Current_Level = 8;
    Update_Stats(*Player);
    g_stop_after = 0;
    SeedRnd(4242);
    Player_Camp();
    EXPECT_GE(Sys.TGTurns, 201);
    EXPECT_LE(Sys.TGTurns, 2700);
    EXPECT_EQ(Last_Line(), "You have been startled awake by a nearby sound!");
    EXPECT_FALSE(Log_Has_Line("You have rested for"));
    ASSERT_GE(Entity_List.Count(), 3);
    ASSERT_LE(Entity_List.Count(), 4);
    // Each creature that arrived stands idle and out of sight of the tent.
    for (const auto& e : Entity_List) {
        EXPECT_EQ(e->Action, ACTION_IDLE);
        EXPECT_EQ(LineOfSight(e->Tile, kTent, 0), 0);
    }
    EXPECT_EQ(Map_Tile[size_t(kTent)].Obj, 0) << "the camp is struck";
    EXPECT_EQ(Player->Action, ACTION_IDLE);
}

}  // namespace
