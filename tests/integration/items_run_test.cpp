// The item windows on the sample world, played in the test's own process: the start chest's window
// with its icons, everything taken (the log, the inventory window with icons and gold, the state
// dump), the equipment window beside it with a held ring framing the ring slots, a magic weapon's
// tooltip, and the giant clam snapping at the reaching hand. The shots stay in the test's folder,
// copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "game/frame_close.h"
#include "game/state_dump.h"
#include "items/container.h"
#include "items/forging.h"
#include "items/inventory_window.h"
#include "items/item_tooltip.h"
#include "items/paperdoll.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

class ItemsRun : public SampleGame {
protected:
    ItemsRun() : SampleGame("items_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        SeedRnd(20261215);
    }
    // The start zone's container record described so.
    static std::shared_ptr<TTInfo> Container(const std::string& description) {
        for (const auto& rec : Ext_Tile_List)
            if (rec && rec->Description == description) return rec;
        return nullptr;
    }
    // Opens the container as the object use does.
    static void Open(const std::shared_ptr<TTInfo>& rec) {
        Selected_Ext_Tile = rec;
        TContainer::Create(CONTAINER_CHEST);
    }
    static bool Dump_Has(const std::string& line) {
        return ("\n" + Game_State_Dump()).find("\n" + line + "\n") != std::string::npos;
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            Close_Frame(0);
            plat::Flip(false);
        }
    }
};

TEST_F(ItemsRun, ChestTakenIntoThePackThenWornAndLooked) {
    const auto chest = Container("a travelling chest.");
    ASSERT_TRUE(chest);
    Open(chest);
    ASSERT_TRUE(GUI_Container);
    EXPECT_EQ(chest->Item[4]->Description, "Gravewarden's Knife");
    Pointer->Focus = 0;
    Shot("items_chest_window.png");

    const int32_t gold = PInv->Gold;
    Take_All();
    EXPECT_EQ(GUI_Container, nullptr);
    for (const auto& item : chest->Item) EXPECT_TRUE(item->Description.empty()) << item->Description;
    EXPECT_GT(PInv->Gold, gold + 29);
    EXPECT_TRUE(Log_Has_Line("Torch added to inventory."));
    EXPECT_TRUE(Dump_Has("Keys 1"));
    const int32_t knife = PInv->Locate_Item("Gravewarden's Knife");
    ASSERT_GE(knife, SLOT_FIRST_PACK);
    EXPECT_TRUE(Dump_Has("PInv " + std::to_string(knife) + " 1 Gravewarden's Knife"));
    EXPECT_TRUE(Dump_Has("Gold " + std::to_string(PInv->Gold)));
    ::Open(GUI_Inventory);  // the inventory window, not the fixture's container
    Frames(WINDOW_OUTLINE_FRAMES + 1);
    Shot("items_taken_inventory.png");

    // The equipment window glides in beside the pack; a ring on the pointer frames the ring slots.
    // The frame shows for a ring the hero can identify: this hero is made learned enough.
    Held_Item = Forge_Specific("Plain Band", 0, 0);
    ASSERT_FALSE(Held_Item->Description.empty());
    TPaperdoll::Create();
    Pointer->X = 560;
    Pointer->Y = 500;
    Frames(40);
    Player->NET_SKILL[SKILL_LORE] = 20;
    ASSERT_EQ(Player->Ability_ID(Held_Item->Rarity), 1);
    Shot("items_equipment_ring.png");
    Held_Item.reset();

    // The magic weapon's tooltip, the pointer on its pack cell.
    Pointer->X = INVENTORY_GRID_X + ITEM_CELL * ((knife - 1) % INVENTORY_COLUMNS) + ITEM_CELL / 2;
    Pointer->Y = INVENTORY_GRID_Y + ITEM_CELL * ((knife - 1) / INVENTORY_COLUMNS) + ITEM_CELL / 2;
    const TTooltipLines lines = Tooltip_Lines(*PInv->Item[size_t(knife)], TOOLTIP_PLAIN);
    EXPECT_EQ(lines[0], "Gravewarden's Knife");
    Close_Frame(0);
    Item_Tooltip(PInv->Item[size_t(knife)], TOOLTIP_PLAIN);
    auto pixmap = plat::GrabPixmap(0, 0, 1024, 768);
    ASSERT_TRUE(pixmap);
    ASSERT_TRUE(plat::SavePixmapPNG(*pixmap, (work_.path() / "items_weapon_tooltip.png").string()));
    plat::Flip(false);
    Keep("items_weapon_tooltip.png");
}

TEST_F(ItemsRun, ClamSnapsAtTheReachingHand) {
    const auto clam = Container("a giant clam.");
    ASSERT_TRUE(clam);
    Open(clam);
    ASSERT_TRUE(GUI_Container);
    const int32_t hp = Player->Current_HP;
    Take_All();
    EXPECT_TRUE(Log_Has_Line("The clam instinctively snaps closed when it feels you reach into the shell!"));
    EXPECT_TRUE(Log_Has_Line("You pull your hand out just in time!") || Player->Current_HP < hp);
    EXPECT_GE(PInv->Locate_Item("Garnet"), SLOT_FIRST_PACK);
    Frames(40);  // the log scrolls its new lines in
    Shot("items_clam_snapped.png");
}

}  // namespace
