// Elderoak's glade as the sample world makes it: Wenna by the waystone and the old stones, whose
// scripts act on the zone when used (the lever lifts the hedge gate, the pry bar shifts the
// boulder); the glade drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/entity.h"
#include "script/parse_script.h"
#include "script/portcullis.h"
#include "support/sample_scene.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kGladeX = 41, kGladeY = 100;

class KeywordGlade : public SampleScene {
protected:
    KeywordGlade() : SampleScene("keyword_glade", "4949") {}
    // The zone's record described as `description`; null when there is none.
    static std::shared_ptr<TTInfo> Object(const std::string& description) {
        for (const auto& rec : Ext_Tile_List)
            if (rec->Description == description) return rec;
        return nullptr;
    }
    // The first cell matching `pred`, -1 when none does.
    template <class Pred>
    static int32_t Cell(Pred pred) {
        for (int32_t t = 0; t < MAP_TILES; ++t)
            if (pred(Map_Tile[size_t(t)])) return t;
        return -1;
    }
};

TEST_F(KeywordGlade, TheGladesStonesActOnTheZone) {
    bool wenna = false;
    for (const auto& e : Entity_List) wenna = wenna || (e->ID == 106 && e->Name == "Wenna");
    EXPECT_TRUE(wenna);
    for (const char* d : {"a sundial of weathered bronze.", "a shrine of the morning light.", "a bone totem.",
                          "a stone of forgetting.", "a dreaming stone.", "a standing stone of insight."})
        EXPECT_TRUE(Object(d)) << d;

    const std::shared_ptr<TTInfo> lever = Object("a lever by the hedge gate.");
    ASSERT_TRUE(lever);
    const int32_t gate = Cell([](const TTile& c) { return c.Obj_Decal == PORTCULLIS_A_DOWN; });
    ASSERT_GE(gate, 0);
    Parse_Script("", lever->Tile, 0, 1);
    EXPECT_EQ(Map_Tile[size_t(gate)].Obj_Decal, PORTCULLIS_A_UP);
    EXPECT_EQ(Map_Tile[size_t(gate)].Barrier, 0);

    const std::shared_ptr<TTInfo> bar = Object("an old pry bar wedged under a boulder.");
    ASSERT_TRUE(bar);
    const int32_t boulder = Cell([](const TTile& c) { return c.Obj == 85 && c.Barrier != 0; });
    ASSERT_GE(boulder, 0);
    Parse_Script("", bar->Tile, 0, 1);
    EXPECT_EQ(Map_Tile[size_t(boulder)].Barrier, 0);

    Player->Set_Position(kGladeX, kGladeY);
    Global_Map_HandleX = kGladeX - 8;
    Global_Map_HandleY = kGladeY - 18;
    EXPECT_TRUE(Shot("keyword_glade.png"));
}

}  // namespace
