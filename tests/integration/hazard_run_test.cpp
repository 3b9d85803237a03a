// The hazards and map objects of the sample start zone, played in the test's own process with
// scripted input and shots: the disarm question over the spotted trap on the path and its
// tumblers, the lock-pick question with its odds and the tumbler frame at the strongbox, a chain
// of powder kegs going off, a burning patch, the home's door opened and a lit sconce taken dark.
// The shots stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a
// folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "creatures/derived_values.h"
#include "game/obj_action.h"
#include "items/forging.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "support/world_state.h"
#include "turn/disarm.h"
#include "turn/scatter.h"
#include "ui/pointer.h"
#include "world/blast.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/object_damage.h"

namespace fs = std::filesystem;

namespace {

// The first record of the zone that the test accepts.
int32_t Code(const TTInfo& r) {
    return Map_Tile[size_t(r.Tile)].Tile_Code;
}

template <typename Test>
std::shared_ptr<TTInfo> Find(Test test) {
    for (const auto& r : Ext_Tile_List)
        if (r && test(*r)) return r;
    return nullptr;
}

int32_t Burning_Cells() {
    int32_t n = 0;
    for (const TTile& c : Map_Tile) n += CheckBit(c.Flag, TFLAG_BURNING) ? 1 : 0;
    return n;
}

class HazardRun : public SampleGame {
protected:
    HazardRun() : SampleGame("hazard_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        Player->Current_Level = 30;
        SeedRnd(20261214);
    }
    // The player two rows below the tile (the cell in front of it on screen).
    static void Stand_Before(int32_t tile) { Parse_Script("port_to " + std::to_string(tile + 200), 0, 0, 1); }
};

TEST_F(HazardRun, DisarmTheSpottedTrapAndPickTheStrongbox) {
    // The spotted trap on the path: its question with the chance, answered yes; the tumblers.
    // Its marker is in the zone; the spotted bit itself is kept only by a visited zone's file.
    const auto trap = Find([](const TTInfo& r) {
        return Code(r) == TC_FLOOR_TRIGGER && Map_Tile[size_t(r.Tile)].Base_Decal == DECAL_TRAP_MARKER;
    });
    ASSERT_TRUE(trap);
    SetBit(Map_Tile[size_t(trap->Tile)].Flag, TFLAG_TRAP_KNOWN);
    Stand_Before(trap->Tile);
    Message_List.Clear();
    Script({{3, "shot disarm_question.png"}, {4, "type y"}, {8, "shot disarm_tumblers.png"}}, work_.path());
    const int32_t result = DisarmTrap(trap);
    End_Script();
    Keep("disarm_question.png");
    Keep("disarm_tumblers.png");
    EXPECT_TRUE(fs::exists(work_.path() / "disarm_question.png"));
    EXPECT_TRUE(fs::exists(work_.path() / "disarm_tumblers.png"));
    EXPECT_NE(result, -1) << "answered yes: the attempt is made";
    EXPECT_EQ(trap->Trap, 0) << "disarmed or sprung, the trap is gone";

    // The strongbox beside the bones: lock picks in the pack, the question with its odds, the
    // tumbler frame.
    const auto box = Described_Object("a battered strongbox.");
    ASSERT_TRUE(box);
    PInv->Item[SLOT_FIRST_PACK + 5] = Forge_Specific("Lockpicks", 0, 0);
    ASSERT_TRUE(PInv->Item[SLOT_FIRST_PACK + 5]);
    ASSERT_EQ(PInv->Item[SLOT_FIRST_PACK + 5]->Description, "Lockpicks");
    Player->SKILL[SKILL_PICK_LOCKS] = 3;
    Update_Stats(*Player);
    ASSERT_TRUE(Stand_In_Reach(box->Tile, OBJECT_USE_DISTANCE));
    Script({{3, "shot lockpick_question.png"}, {4, "type y"}, {9, "shot lockpick_tumblers.png"}}, work_.path());
    Message_List.Clear();
    Use(box->Tile);
    End_Script();
    Keep("lockpick_question.png");
    Keep("lockpick_tumblers.png");
    EXPECT_TRUE(fs::exists(work_.path() / "lockpick_question.png"));
    EXPECT_TRUE(fs::exists(work_.path() / "lockpick_tumblers.png"));
    EXPECT_TRUE(Log_Has_Line("You have successfully picked the lock!") ||
                Log_Has_Line("You have failed to pick the lock on this attempt. Try again."))
        << Last_Line();
}

TEST_F(HazardRun, KegChainBurningPatchDoorAndSconce) {
    // Three kegs in reach of each other: the first blast sets the others off, each once; a shot
    // while the chain runs (every coded object hit presents a frame).
    int32_t kegs = 0;
    for (const auto& r : Ext_Tile_List) kegs += Code(*r) == TC_KEG ? 1 : 0;
    // The keg of the three (the zone has others, alone or in pairs).
    const auto keg = Find([](const TTInfo& r) {
        if (Code(r) != TC_KEG) return false;
        int32_t near = 0;
        for (const auto& o : Ext_Tile_List) near += Code(*o) == TC_KEG && std::abs(o->Tile - r.Tile) <= 101 ? 1 : 0;
        return near == 3;
    });
    ASSERT_TRUE(keg);
    Stand_Before(keg->Tile + 400);
    Script({{1, "shot keg_chain.png"}}, work_.path());
    TileTrauma(keg, 10.0f, DAMAGE_BLAST);
    End_Script();
    Keep("keg_chain.png");
    EXPECT_TRUE(fs::exists(work_.path() / "keg_chain.png"));
    int32_t left = 0;
    for (const auto& r : Ext_Tile_List) left += Code(*r) == TC_KEG ? 1 : 0;
    EXPECT_EQ(left, kegs - 3) << "the three kegs went off";

    // A fire burst on the open ground before the player.
    const int32_t before = Burning_Cells();
    ScatterEffect(Player->Tile - 400, SCATTER_FIRE, 3);
    EXPECT_GT(Burning_Cells(), before + 3);
    Shot("burning_patch.png");

    // The home's door opened, then the home's lit sconce taken dark.
    const auto door = Find([](const TTInfo& r) { return Code(r) == TC_DOOR; });
    ASSERT_TRUE(door);
    ASSERT_TRUE(Stand_In_Reach(door->Tile, OBJECT_USE_DISTANCE));
    const int32_t door_state = door->State;
    Use(door->Tile);
    EXPECT_NE(door->State, door_state);
    Shot("door_opened.png");

    const auto sconce = Find([](const TTInfo& r) { return Code(r) == TC_SCONCE && r.Value == 1; });
    ASSERT_TRUE(sconce);
    ASSERT_TRUE(Stand_In_Reach(sconce->Tile, OBJECT_USE_DISTANCE));
    Use(sconce->Tile);
    EXPECT_EQ(Last_Line(), "Torch added to inventory.");
    Shot("sconce_dark.png");
}

// An object whose script takes the player to another zone: the use ends there, so its trap does
// not spring on the player in the new zone.
TEST_F(HazardRun, AnObjectsScriptLeavingTheZoneEndsItsUse) {
    const auto box = Described_Object("a battered strongbox.");
    ASSERT_TRUE(box);
    box->Lock = 0;
    box->Trap = 3;
    box->Script = "map_port 5050 0";
    ASSERT_TRUE(Stand_In_Reach(box->Tile, OBJECT_USE_DISTANCE));
    Message_List.Clear();
    Use(box->Tile);
    EXPECT_EQ(Map_Filename, "5050");
    EXPECT_FALSE(Log_Has_Line("A trap has been sprung: " + Trap_Name_Of(3))) << Last_Line();
}

}  // namespace
