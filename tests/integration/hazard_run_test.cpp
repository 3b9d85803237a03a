// The hazards and the map's objects of "weeping_mountain", played in the test's own process with
// scripted input and shots: the lock-pick question and the tumblers at the battered strongbox,
// the disarm question at a trapped chest, a keg chain going off, a patch of burning floor, the
// home's door opened and its lit sconce taken dark. The shots stay in the test's folder, copied
// for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/trap_lock_texts.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "game/obj_action.h"
#include "items/container.h"
#include "items/inventory.h"
#include "items/item.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "turn/scatter.h"
#include "ui/message_log.h"
#include "world/blast.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/object_damage.h"

namespace fs = std::filesystem;

namespace {

// The three kegs of the hazard field stand from this row on (the fuse box's kegs stand higher).
constexpr int32_t kHazardKegRow = 150;

std::vector<std::shared_ptr<TTInfo>> Objects(const std::string& description) {
    std::vector<std::shared_ptr<TTInfo>> found;
    for (const auto& r : Ext_Tile_List)
        if (r->Description == description) found.push_back(r);
    return found;
}

// The record of that description nearest to the tile.
std::shared_ptr<TTInfo> Nearest(const std::string& description, int32_t tile) {
    std::shared_ptr<TTInfo> best;
    for (const auto& r : Objects(description))
        if (!best || Distance(r->Tile, tile) < Distance(best->Tile, tile)) best = r;
    return best;
}

class HazardRun : public SampleGame {
protected:
    HazardRun() : SampleGame("hazard_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        SeedRnd(20261215);
        Init_Trap_Lock_Texts();
        // Trained enough to try the strongbox's lock.
        Player->SKILL[SKILL_PICK_LOCKS] = 5;
        Player->Update_Stats();
    }
    // Frames presented until the log's new lines have slid into view (and at least `least`
    // frames, for the effects to play), then the shot.
    void Log_Shot(const std::string& name, int least = 0) {
        for (int frame = 0; frame < 120 && (frame < least || Message_Scroller != MSG_WINDOW_HANDLE); ++frame) {
            Close_Frame(0);
            plat::Flip(false);
        }
        Shot(name);
    }
    // The player uses the object as a click on it would.
    void Use(const std::shared_ptr<TTInfo>& record) {
        HL_Tile = record->Tile;
        Obj_Action();
    }
    void Done() {
        plat::EndScriptedRun();
        plat::ResetInput();
    }
    bool Written(const std::string& name) {
        Keep(name);
        return fs::exists(work_.path() / name);
    }
};

TEST_F(HazardRun, LocksTrapsKegsFireDoorAndSconce) {
    // ---- The battered strongbox: lock picks asked for with their odds, then the tumblers.
    const auto strongbox = Nearest("a battered strongbox.", 0);
    ASSERT_TRUE(strongbox);
    // The player stands on the diagonal neighbour below: nothing stands between them.
    Parse_Script("port_to " + std::to_string(strongbox->Tile + MAP_COLUMNS), 0, 0, 1);
    ASSERT_EQ(PInv->AddToInventory(TItem::Forge_Specific("Lockpicks", Sys.Rules, 0)), 1);
    Message_List.Clear();
    Script({{3, "shot pick_question.png"}, {4, "type y"}, {12, "shot tumblers.png"}}, work_.path());
    Use(strongbox);
    Done();
    EXPECT_TRUE(Written("pick_question.png"));
    EXPECT_TRUE(Written("tumblers.png"));
    Log_Shot("pick_result.png");
    // The strongbox stands open; its window closes before the player moves on.
    if (GUI_Container) TContainer::Close();

    // ---- A chest whose trap the player has spotted: the disarm question, declined.
    const auto chest = Nearest("a chest with a fused lock.", 0);
    ASSERT_TRUE(chest);
    chest->Trap = 3;
    SetBit(Map_Tile[size_t(chest->Tile)].Flag, TFLAG_TRAP_KNOWN);
    Parse_Script("port_to " + std::to_string(chest->Tile + MAP_COLUMNS), 0, 0, 1);
    Script({{3, "shot disarm_question.png"}, {4, "type n"}}, work_.path());
    Use(chest);
    Done();
    EXPECT_TRUE(Written("disarm_question.png"));
    EXPECT_EQ(chest->Trap, 3);

    // ---- The three kegs: one struck hard goes off and sets off the others, one frame shown for
    // each object the blasts reach; the player watches from four columns east, out of reach.
    std::vector<std::shared_ptr<TTInfo>> kegs;
    for (const auto& keg : Objects("a keg of black powder."))
        if (keg->Tile / MAP_COLUMNS >= kHazardKegRow) kegs.push_back(keg);
    ASSERT_EQ(kegs.size(), 3u);
    Parse_Script("port_to " + std::to_string(kegs[0]->Tile + 4), 0, 0, 1);
    Shot("kegs_before.png");
    Script({{2, "shot keg_chain.png"}}, work_.path());
    TileTrauma(kegs[0], 50.0f, 10);
    Done();
    EXPECT_TRUE(Written("keg_chain.png"));
    for (const auto& keg : kegs) EXPECT_EQ(Map_Tile[size_t(keg->Tile)].Tile_Code, TC_NONE) << keg->Tile;
    EXPECT_GT(Player->Current_HP, 0);
    // The blast rings grow with every frame drawn after the chain.
    Log_Shot("keg_rings.png", 15);

    // ---- A fire burst on the open ground beside the player.
    const int32_t burst = Player->Tile - 4 * MAP_COLUMNS;
    ScatterEffect(burst, SCATTER_FIRE, 3);
    EXPECT_TRUE(CheckBit(Map_Tile[size_t(burst)].Flag, TFLAG_BURNING));
    Log_Shot("burning.png", 30);

    // ---- Back home: the door opened, the lit sconce taken dark.
    Parse_Script("port_to 11960", 0, 0, 1);
    const auto door = Nearest("a wooden door.", 11960);
    ASSERT_TRUE(door);
    // In front of the door, which faces south-west: its south-western neighbour.
    Parse_Script("port_to " + std::to_string(door->Tile + (door->Tile / MAP_COLUMNS % 2 == 0 ? MAP_COLUMNS - 1 : MAP_COLUMNS)), 0, 0, 1);
    Message_List.Clear();
    const int32_t door_obj = Map_Tile[size_t(door->Tile)].Obj;
    Use(door);
    EXPECT_NE(Map_Tile[size_t(door->Tile)].Obj, door_obj) << Last_Line();
    Log_Shot("door_open.png", 10);

    // The home's lit sconce on its upper-right back wall. Furniture stands on every cell in reach
    // of it (and a cell's own barrier blocks the sight from it): the chest below the sconce is
    // moved aside for the player to stand there.
    std::shared_ptr<TTInfo> sconce;
    for (const auto& s : Objects("a wall sconce."))
        if (s->Value == 1 && Map_Tile[size_t(s->Tile)].Obj_Decal == 2 && Distance(s->Tile, 11960) < 400) sconce = s;
    ASSERT_TRUE(sconce);
    ASSERT_EQ(sconce->Tile / MAP_COLUMNS % 2, 1);
    const int32_t stand = sconce->Tile + MAP_COLUMNS;  // its south-western neighbour
    Map_Tile[size_t(stand)].Obj = 0;
    Map_Tile[size_t(stand)].Barrier = BARRIER_OPEN;
    Parse_Script("port_to " + std::to_string(stand), 0, 0, 1);
    const int32_t lit_decal = Map_Tile[size_t(sconce->Tile)].Obj_Decal;
    Message_List.Clear();
    Use(sconce);
    EXPECT_NE(Map_Tile[size_t(sconce->Tile)].Obj_Decal, lit_decal) << Last_Line();
    Log_Shot("sconce_dark.png", 10);
}

}  // namespace
