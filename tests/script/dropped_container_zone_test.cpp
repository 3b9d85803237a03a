// A dropped container belongs to its zone: written with it when the player leaves, read back when
// the player returns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "core/system.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "script/dropped_container.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

// Writes one zone as a map file of all-base-1 tiles plus a creature file with no creatures. The
// folder is joined straight to the name, so it must end with a separator. An ASSERT failure here
// returns only from this helper, not from the test.
void Write_Zone(const std::string& folder, const std::string& name) {
    TZone_Map map;
    map.Header.Map_Version = "v1";
    map.Header.Map_Name = name;
    map.Header.Parallax_Map_Name = "EMPTY";
    map.Header.Start_Tile = 5050;
    map.Tiles.assign(MAP_TILES, TTile());
    for (auto& c : map.Tiles) c.Base = 1;
    auto m = plat::WriteFile(folder + name + ".map");
    ASSERT_TRUE(m);
    ASSERT_TRUE(Write_Zone_Map(*m, map, ZONE_FRESH));
    ASSERT_TRUE(m->Close());
    auto e = plat::WriteFile(folder + name + ".ent");
    ASSERT_TRUE(e);
    ASSERT_TRUE(Write_Zone_Creatures(*e, {}, ZONE_FRESH));
    ASSERT_TRUE(e->Close());
}

TEST(DroppedContainerZoneTest, ContainerComesBackWithItsZone) {
    Reset_Game_State();
    TempFolder dir("dropped_container");
    // The global data paths are saved here so the end of the test can put them back for later
    // tests.
    const std::string saved_map = MAPpath, saved_mod = MODpath, saved_gfx = GFXpath, saved_snd = SNDpath,
                      saved_dat = DATpath;
    Sys.SavePath = dir.string() + "/";
    std::filesystem::create_directories(dir / "tmp");
    std::filesystem::create_directories(dir / "maps");
    MAPpath = dir.string() + "/maps/";
    MODpath = dir.string() + "/mods/";
    GFXpath = dir.string() + "/gfx/";
    SNDpath = dir.string() + "/sound/";
    // Creature data is read from the fixtures folder, while maps, mods, graphics and sound point
    // into the temporary folder.
    DATpath = QUENDRITH_FIXTURES "/creatures/";
    Write_Zone(MAPpath, "home");
    Write_Zone(MAPpath, "away");
    // Called once the zone files exist, and again after the paths are restored.
    plat::ForgetPathIndex();
    Player = std::make_shared<TEntity>();
    Test_Inventory();

    Load_Zone("home", 0, ZONE_IN_PLACE);
    ASSERT_EQ(Map_Filename, "home");
    // Leaves gold on tile 6000 and the helm on a nearby tile while the player is in "home".
    Parse_Script("drop_gold 150 drop_item (Iron Helm)", 6000, 0, 1);
    Load_Zone("away", 0, ZONE_TRAVEL);
    ASSERT_EQ(Map_Filename, "away");
    // The "away" zone starts with no tile records, so "home"'s containers did not follow the
    // player there.
    EXPECT_TRUE(Ext_Tile_List.IsEmpty());
    Load_Zone("home", 0, ZONE_TRAVEL);
    ASSERT_EQ(Map_Filename, "home");

    // These records exist only if leaving "home" wrote them out and returning read them back in.
    const auto gold = TTInfo::Get(6000);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->XT_FLAG, XT_DROPPED);
    EXPECT_EQ(gold->Description, "a dropped item.");
    EXPECT_EQ(gold->Item[0]->Item_Category, IC_GOLD);
    EXPECT_EQ(gold->Item[0]->Value, 150);
    EXPECT_EQ(gold->Item[0]->Icon, GOLD_ICON_MANY);
    EXPECT_EQ(gold->Item[0]->Description, "150 Gold Pieces");
    EXPECT_EQ(Map_Tile[6000].Obj, DROPPED_CONTAINER_OBJ);
    EXPECT_EQ(Map_Tile[6000].Tile_Code, TC_REMAINS);
    const auto helm = TTInfo::Get(5800);  // north of the gold, the first free tile
    ASSERT_NE(helm, nullptr);
    EXPECT_EQ(helm->Item[0]->Description, "Iron Helm");

    // Reset comes before the paths are restored, and the paths before the index is dropped.
    Reset_Game_State();
    MAPpath = saved_map;
    MODpath = saved_mod;
    GFXpath = saved_gfx;
    SNDpath = saved_snd;
    DATpath = saved_dat;
    plat::ForgetPathIndex();
}

}  // namespace
