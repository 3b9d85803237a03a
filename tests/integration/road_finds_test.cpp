// The main road's finds and foes as a new hero meets them: in the woods the bandit with the
// foreman's key keeps watch alone on the road, far from the camp, and a poacher's cache by the
// road's end holds a bow, a ring that lends its wearer the skill to pick locks, and lock picks;
// with them the hero picks the miner's chest in the old mine, which holds what a first healing
// elixir is mixed from. A hero with no skill in picking locks cannot open it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "game/obj_action.h"
#include "items/container.h"
#include "items/forging.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/sample_game.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kKeyBandit = 52;
// The nearest another hostile creature of the woods may stand to the key bandit's post, in map
// units: beyond it the camp does not join his fight.
constexpr double kAloneBeyond = 600;

bool Has_Line(const std::string& text) {
    for (const auto& line : Message_List)
        if (line->TextLine.find(text) != std::string::npos) return true;
    return false;
}

// True when an item whose name holds `name` is carried (a bow is named after its wood).
bool Carries(const std::string& name) {
    for (const auto& item : PInv->Item)
        if (item && item->Description.find(name) != std::string::npos) return true;
    return false;
}

class RoadFinds : public SampleGame {
protected:
    RoadFinds() : SampleGame("road_finds") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        SeedRnd(20261215);
        // The attempts run without their question and tumblers.
        Set_Lock_View({});
    }
    void TearDown() override {
        Set_Lock_View(Lock_View());
        SampleGame::TearDown();
    }
    // Tries the miner's chest with a pick until it opens or the hero has no pick left; the
    // attempts made.
    static int32_t Pick_Until_Open(const std::shared_ptr<TTInfo>& chest) {
        Pick_Answer = 1;
        int32_t attempts = 0;
        while (chest->Lock != 0 && PInv->Locate_Item("Lock Pick") > 0 && attempts < 20) {
            Use(chest->Tile);
            ++attempts;
        }
        return attempts;
    }
};

TEST_F(RoadFinds, TheKeyBanditWatchesTheRoadAloneAndTheCacheArmsTheHero) {
    Parse_Script("map_port 5049 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5049");
    std::shared_ptr<TEntity> bandit;
    for (const auto& e : Entity_List)
        if (e && e->ID == kKeyBandit && e->Script.find("Foreman's Key") != std::string::npos) bandit = e;
    ASSERT_TRUE(bandit);
    for (const auto& e : Entity_List) {
        if (!e || e == bandit || e->Alignment != 0) continue;
        EXPECT_GT(Distance(bandit->Tile, e->Tile), kAloneBeyond) << e->Name << " on tile " << e->Tile;
    }

    const auto cache = Described_Object("a poacher's cache.");
    ASSERT_TRUE(cache);
    ASSERT_TRUE(Stand_In_Reach(cache->Tile, OBJECT_USE_DISTANCE));
    Use(cache->Tile);
    Take_All();
    for (const char* name : {"Short Bow", "Ring of Nimble Fingers", "Lock Pick"}) EXPECT_TRUE(Carries(name)) << name;
}

TEST_F(RoadFinds, TheRingAndThePicksOpenTheMinersChest) {
    Parse_Script("map_port old_mine 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "old_mine");
    const auto chest = Described_Object("a miner's chest.");
    ASSERT_TRUE(chest);
    ASSERT_GE(chest->Lock, 1);
    ASSERT_TRUE(Stand_In_Reach(chest->Tile, OBJECT_USE_DISTANCE));
    Player->SKILL[SKILL_PICK_LOCKS] = 0;
    PInv->Item[1] = Forge_Specific("Lock Pick", Sys.Rules, 0);
    PInv->Item[1]->Quantity = 5;
    Update_Stats(*Player);

    // Without the skill the picks are no use.
    Message_List.Clear();
    Pick_Answer = 1;
    Use(chest->Tile);
    EXPECT_TRUE(Has_Line("you are unskilled in using them"));
    EXPECT_NE(chest->Lock, 0);

    // The ring worn, the lock gives way.
    PInv->Item[SLOT_RING_1] = Forge_Specific("Ring of Nimble Fingers", Sys.Rules, 0);
    Update_Stats(*Player);
    EXPECT_GT(Player->NET_SKILL[SKILL_PICK_LOCKS], 0);
    EXPECT_GE(Pick_Chance(chest->Lock), 50);
    Pick_Until_Open(chest);
    ASSERT_EQ(chest->Lock, 0);
    if (!GUI_Container) Use(chest->Tile);
    Take_All();
    for (const char* name : {"Empty Flask", "Willow Bark", "Sulfur"}) EXPECT_GT(PInv->Locate_Item(name), 0) << name;
}

}  // namespace
