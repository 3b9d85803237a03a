// The sample world's zones load through the game's own zone loading with every file they name
// present, and their edges lead into each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "creatures/target_choice.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "world/automap.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

class SampleZones : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        folders_.Use(work_.path());
        Player = std::make_shared<TEntity>();
    }
    void TearDown() override {
        Reset_Game_State();
        folders_.Restore();
    }
    // Every line the loading wrote: a missing file or a damaged zone shows here.
    static std::string Log() {
        std::string all;
        for (const auto& line : Message_List) all += line->TextLine + "\n";
        return all;
    }

    TempFolder work_{"sample_zones"};
    SampleWorldFolders folders_;
};

TEST_F(SampleZones, EveryZoneLoadsWithEveryFileItNames) {
    for (const char* name : {"weeping_mountain", "5050", "5049", "4950", "old_mine", "4949", "4951"}) {
        SCOPED_TRACE(name);
        Message_List.Clear();
        Load_Zone(name, 0, ZONE_IN_PLACE);
        EXPECT_EQ(Map_Filename, name) << Log();
        EXPECT_TRUE(Iso_Trees) << "tree sheet " << int(Map_Treegroup);
        EXPECT_TRUE(Valid_Tile(Player->Tile));
    }
}

TEST_F(SampleZones, TheTopEdgeOf5050LeadsTo5049) {
    Load_Zone("5050", 150, ZONE_TRAVEL);
    ASSERT_EQ(Map_Filename, "5050") << Log();
    AutoLoad_Map(1);
    EXPECT_EQ(Map_Filename, "5049") << Log();
    EXPECT_EQ(Player->Tile, 19750);
    // The zone left behind was written into the game's working folder.
    EXPECT_TRUE(fs::exists(work_.path() / "tmp" / "5050.map"));
}

// The start zone's villager lives: the bandit stands at least 500 from every creature of another
// kind (nearer ones are his prey, and he killed the villager a few turns into every game), so far
// from her that neither's wandering brings her within his reach, and
// she cannot see the spotted trap on the path or a hero beside it (a failed disarm there is a
// crime, and any clear line in the zone makes her its witness).
TEST_F(SampleZones, StartVillagerLivesApartFromTheBanditAndOutOfSightOfThePathTrap) {
    Load_Zone("weeping_mountain", 0, ZONE_IN_PLACE);
    ASSERT_EQ(Map_Filename, "weeping_mountain") << Log();
    std::shared_ptr<TEntity> villager, bandit;
    for (const auto& c : Entity_List) {
        if (c->ID == 50) villager = c;
        if (c->ID == 52) bandit = c;
    }
    ASSERT_TRUE(villager && bandit);
    for (const auto& c : Entity_List) {
        if (c == Player || c->Species == bandit->Species) continue;
        EXPECT_GE(Distance(bandit->Tile, c->Tile), PREY_FIRST_BOUND) << c->Name << " at " << c->X << "," << c->Y;
    }
    EXPECT_GT(Distance(bandit->Tile, villager->Tile), PREY_FIRST_BOUND + 2 * HOME_LEASH);

    int32_t trap = -1;
    for (const auto& rec : Ext_Tile_List) {
        const TTile& cell = Map_Tile[size_t(rec->Tile)];
        if (rec->Trap > 0 && cell.Base_Decal == DECAL_TRAP_MARKER && cell.Tile_Code == TC_FLOOR_TRIGGER)
            trap = rec->Tile;
    }
    ASSERT_GE(trap, 0);
    EXPECT_EQ(LineOfSight(villager->Tile, trap, LOS_SIGHT), 1);
    for (int32_t dir = 1; dir <= 8; ++dir)
        EXPECT_EQ(LineOfSight(villager->Tile, Adjacent_Tile(trap, dir), LOS_SIGHT), 1) << "beside the trap, " << dir;
}

}  // namespace
