// The armour-skill tests: worn light and heavy armour against the player's net skills, and a
// shield carried without the Shields skill.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "creatures/armour_wear.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "support/game_state.h"

namespace {

// Each test starts from a reset game state with a new Player and an inventory whose every slot
// holds a default item, so a check counts only what a test puts in a slot.
class ArmourSkillTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Test_Inventory();
        for (auto& slot : PInv->Item) slot = std::make_shared<TItem>();
    }
    void TearDown() override { Reset_Game_State(); }
    // "Walnut" wood needs grade 3, "Iron" metal grade 2, "Hide" leather grade 1.
    static void Wear(int32_t slot, int32_t skill_req, const std::string& name, int32_t material) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Skill_Req = skill_req;
        item->MaterialType = material;
        // The new item replaces whatever the slot held, so wearing twice into one slot keeps only
        // the later item, as the shield test relies on.
        PInv->Item[size_t(slot)] = item;
    }
};

// Each row wears at most one piece and sets both net skills. A count is 1 when the piece's grade
// is above the matching skill, so the Walnut Vest (grade 3) gives LA 1 at light skill 2 and 0 at
// 3. Pieces in the slots the rows name shield (92) and ring (90) are not counted even at skill 0.
TEST_F(ArmourSkillTest, ArmourNeedingMoreThanTheSkillCounts) {
    struct Row {
        const char* what;
        int32_t slot, kind;
        const char* name;
        int32_t material, light, heavy;
        int32_t la, ha;
    } rows[] = {
        {"nothing worn", 0, 0, "", 0, 0, 0, 0, 0},
        {"light torso at its grade", 85, 4, "Walnut Vest", 1, 3, 0, 0, 0},
        {"light torso above the grade", 85, 4, "Walnut Vest", 1, 2, 0, 1, 0},
        {"heavy helm above the grade", 82, 5, "Iron Helm", 2, 0, 1, 0, 1},
        {"heavy helm at its grade", 82, 5, "Iron Helm", 2, 0, 2, 0, 0},
        {"every armour slot is looked at", 87, 4, "Hide Belt", 3, 0, 0, 1, 0},
        {"light armour in the shield slot", 92, 4, "Walnut Vest", 1, 0, 0, 0, 0},
        {"light armour in a ring slot", 90, 4, "Walnut Vest", 1, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Calling SetUp again clears the earlier row's item and skills, since every row runs
        // inside one test.
        SetUp();
        if (r.slot) Wear(r.slot, r.kind, r.name, r.material);
        Player->NET_SKILL[4] = r.light;
        Player->NET_SKILL[5] = r.heavy;
        EXPECT_EQ(Check_For_LA_Skill(), r.la) << r.what;
        EXPECT_EQ(Check_For_HA_Skill(), r.ha) << r.what;
    }
}

// One light and one heavy piece worn together give 1 on each check, each counted against its own
// skill as a fresh Player has it.
TEST_F(ArmourSkillTest, LightAndHeavyPiecesEachCount) {
    Wear(85, 4, "Walnut Vest", 1);
    Wear(93, 5, "Iron Boots", 2);
    EXPECT_EQ(Check_For_LA_Skill(), 1);
    EXPECT_EQ(Check_For_HA_Skill(), 1);
}

TEST_F(ArmourSkillTest, AnyShieldsSkillCarriesAnyShield) {
    Wear(92, 6, "Ebony Tower Shield", 1);
    EXPECT_EQ(Check_For_SH_Skill(), 1);
    Player->NET_SKILL[6] = 1;
    EXPECT_EQ(Check_For_SH_Skill(), 0);
    Player->NET_SKILL[6] = 0;
    // Slot 92 now holds a Lantern needing skill 0, which the check does not count even with the
    // Shields skill back at 0.
    Wear(92, 0, "Lantern", 2);
    EXPECT_EQ(Check_For_SH_Skill(), 0);
}

}  // namespace
