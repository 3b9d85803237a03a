// The five premade heroes the build writes into the data folder: each knows and can use what it
// starts with, and its figure and portrait show the sex its file gives.
#include <gtest/gtest.h>

#include <string>

#include "model/entity.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "save/player_file.h"
#include "support/sample_files.h"

namespace {

// The stock portraits 1 to 6 show men, 7 to 12 women (tools/sample_world/pictures_player.cpp).
constexpr int32_t kLastMalePortrait = 6;
// The slots whose weight a caster's strength must hold while casting: weapon, shield, gauntlets.
constexpr int32_t kCastingSlots[] = {86, 92, 88};
constexpr int32_t kFirstEquipmentSlot = 81, kLastEquipmentSlot = 93;

TEST(PremadeHeroes, EachCanUseTheKitItStartsWith) {
    for (const char* name : {"fighter", "rogue", "magickuser", "healer", "ranger"}) {
        SCOPED_TRACE(name);
        TPlayer_File hero;
        std::string error;
        ASSERT_TRUE(Read_Player_File_At((kFiles / "data" / name).string(), hero, error)) << error;
        EXPECT_EQ(hero.Sex == 2, hero.Portrait > kLastMalePortrait) << "portrait " << hero.Portrait;
        // Every piece worn or wielded is within the hero's skill (no penalty from the first step).
        for (int32_t slot = kFirstEquipmentSlot; slot <= kLastEquipmentSlot; ++slot) {
            const auto& item = hero.Item[size_t(slot)];
            if (!item || item->Description.empty() || item->Skill_Req < 1 || item->Skill_Req > 26) continue;
            EXPECT_LE(item->Skill_Level_Req(), hero.SKILL[size_t(item->Skill_Req)])
                << item->Description << " in slot " << slot;
        }
        // A hero knows what they start with: every item, worn or carried, is identified to them
        // (its tooltip names it), whatever their Lore and Intelligence.
        TEntity knower;
        knower.NET_SKILL[SKILL_LORE] = hero.SKILL[SKILL_LORE];
        knower.NET_ATT[ATT_INTELLIGENCE] = hero.ATTRIBUTE[ATT_INTELLIGENCE];
        for (const auto& item : hero.Item) {
            if (!item || item->Description.empty()) continue;
            EXPECT_EQ(knower.Ability_ID(item->Rarity), 1) << item->Description << " unknown to its owner";
        }
        // A hero who carries a spell scroll can cast it with the weapon in hand.
        bool scroll = false;
        for (const auto& item : hero.Item) scroll = scroll || (item && item->Item_Category == IC_SCROLL);
        if (!scroll) continue;
        float weight = 0;
        for (const int32_t slot : kCastingSlots)
            if (hero.Item[size_t(slot)]) weight += hero.Item[size_t(slot)]->Weight;
        EXPECT_LE(weight, float(hero.ATTRIBUTE[1] / 3)) << "strength " << hero.ATTRIBUTE[1];
    }
}

}  // namespace
