// The kegs of the turn's upkeep in a running game: a fused keg set down by a script goes off and
// sets off its neighbour, and a keg's script that loads another zone stops the walk over the fires.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/system.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "support/turn_fixture.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

class UpkeepKegsTest : public TurnTest {};

// A keg set down by a script with its fuse lit goes off in the fifth upkeep pass, not before,
// and its blast sets off the plain keg two cells away: both cells left scorched and empty.
TEST_F(UpkeepKegsTest, FusedKegGoesOffInTheFifthPassAndChains) {
    const int32_t fused = kTile + 1000, plain = kTile + 1002;
    Map_Tile[size_t(plain)].Tile_Code = TC_KEG;
    Map_Tile[size_t(plain)].Obj = 32;
    auto keg = std::make_shared<TTInfo>();
    keg->Tile = plain;
    keg->HP = keg->MAX_HP = 5;
    Ext_Tile_List.AddLast(keg);
    Parse_Script("drop_fusedkeg " + std::to_string(fused), 0, 0, 0);
    ASSERT_EQ(Map_Tile[size_t(fused)].Tile_Code, TC_FUSED_KEG);
    for (int pass = 1; pass <= 4; ++pass) {
        EndOfTurn(1);
        ASSERT_EQ(Map_Tile[size_t(fused)].Tile_Code, TC_FUSED_KEG) << pass;
        ASSERT_EQ(Map_Tile[size_t(plain)].Tile_Code, TC_KEG) << pass;
    }
    EndOfTurn(1);
    for (const int32_t t : {fused, plain}) {
        EXPECT_EQ(Map_Tile[size_t(t)].Tile_Code, TC_NONE) << t;
        EXPECT_EQ(Map_Tile[size_t(t)].Base_Decal, 24) << t;
        EXPECT_EQ(TTInfo::Get(t), nullptr) << t;
    }
}

// A script run by a burning object may load another zone: a fused keg's, as it goes off, in the
// sample world. The walk over the fires stops there: the fires it would go on to are the new
// zone's, and so is the cell of the fire it stood on. The zone loaded has a fire of its own, which
// this turn's walk must not reach.
TEST_F(UpkeepKegsTest, KegScriptLoadingAZoneStopsTheFires) {
    TempFolder dir("upkeep_keg");
    SampleWorldFolders folders;
    folders.Use(dir.path());
    constexpr int32_t kOtherFireTile = 777;
    {
        auto f = plat::WriteFile(Sys.SavePath + "tmp/5049.fir");
        ASSERT_TRUE(f && Write_Zone_Fires(*f, {TFire_Tile{kOtherFireTile, 12}}));
        ASSERT_TRUE(f->Close());
    }
    Load_Zone("5050", 0, ZONE_IN_PLACE);
    ASSERT_EQ(Map_Filename, "5050");
    Fire_List.Clear();
    const int32_t keg_tile = Player->Tile + 2, floor_tile = Player->Tile + 4;
    Map_Tile[size_t(keg_tile)].Tile_Code = TC_FUSED_KEG;
    auto keg = std::make_shared<TTInfo>();
    keg->Tile = keg_tile;
    keg->HP = keg->MAX_HP = 1;
    keg->Script = "dev_map 5049";
    Ext_Tile_List.AddLast(keg);
    std::vector<std::shared_ptr<TFire_Tile>> old_fires;
    for (const int32_t t : {keg_tile, floor_tile}) {
        auto fire = std::make_shared<TFire_Tile>();
        fire->Tile = t;
        fire->Duration = 5;
        Fire_List.AddLast(fire);
        old_fires.push_back(fire);
    }
    EndOfTurn(1);
    EXPECT_EQ(Map_Filename, "5049");
    EXPECT_EQ(old_fires[1]->Duration, 5);  // the old zone's next fire was not walked
    for (const auto& f : old_fires) EXPECT_FALSE(Fire_List.Contains(f));
    ASSERT_EQ(Fire_List.Count(), 1);
    EXPECT_EQ(Fire_List.First()->Tile, kOtherFireTile);
    EXPECT_EQ(Fire_List.First()->Duration, 12);  // nor the new zone's fire
    folders.Restore();
}

}  // namespace
