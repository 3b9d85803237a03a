// The item windows over the start zone with the sample world's own pictures: the inventory window
// with its icons and gold, the equipment window glided beside it with a held ring framing the two
// ring slots, and the container window. Set QUENDRITH_KEEP_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/zone_loading.h"
#include "items/container.h"
#include "items/forging.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/embedded_fonts.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/sample_scene.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

class ItemWindowsScene : public SampleScene {
protected:
    ItemWindowsScene() : SampleScene("item_windows_scene", "weeping_mountain") {}
};

TEST_F(ItemWindowsScene, InventoryAndEquipmentWindowsWithIcons) {
    const char* pack[] = {"Long Sword",      "Kite Shield",   "Healing Elixir I",       "Arrow",
                          "Ring of Warding", "Bread",         "Recipe: Healing Elixir", "Ruby",
                          "Lantern",         "Wand of Sparks"};
    int32_t slot = 1;
    for (const char* name : pack) {
        auto item = Forge_Specific(name, 0, 1);
        ASSERT_FALSE(item->Description.empty()) << name;
        PInv->Item[size_t(slot)] = item;
        slot += 3;
    }
    PInv->Item[10]->Quantity = 24;
    PInv->Gold = 1234;
    PInv->Item[86] = Forge_Specific("Broadsword", 0, 1);
    PInv->Item[85] = Forge_Specific("Chain Shirt", 0, 1);
    PInv->Item[86]->Bonus[0] = 3;
    TPaperdoll::Create();
    for (int k = 0; k < 12; ++k) Draw_Game_Screen();
    Open(GUI_Inventory);  // the equipment window glides aside
    for (int k = 0; k < 30; ++k) Draw_Game_Screen();
    ASSERT_EQ(int32_t(GUI_Paperdoll->x), 439);
    Held_Item = Forge_Specific("Plain Band", 0, 1);
    Player->NET_SKILL[size_t(SKILL_LORE)] = 30;  // the player knows the ring: its slots are framed
    Pointer->X = 600;
    Pointer->Y = 600;
    const auto frame = Shot("inventory_and_equipment.png");
    ASSERT_TRUE(frame);
    // The gold cell: golden where no text is.
    const uint32_t gold = frame->ReadPixel(20 + 352, 30 + 452);
    EXPECT_GT(Red(gold), 100);
    // A grid line in grey between two cells of the pack.
    EXPECT_EQ(frame->ReadPixel(20 + 250, 30 + 20) & 0xFFFFFF, 0x414141u);
    // The ring slots framed in green at their boxes' corners: (439 + 25, 34 + 271), (439 + 193, ...).
    EXPECT_EQ(frame->ReadPixel(439 + 25 + 20, 34 + 271) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(frame->ReadPixel(439 + 193 + 20, 34 + 271) & 0xFFFFFF, 0x00FF00u);
    // The weapon slot holds an icon: its centre is not the empty box's dark leather.
    const uint32_t weapon = frame->ReadPixel(439 + 26 + 25, 34 + 205 + 25);
    EXPECT_GT(Red(weapon) + Green(weapon), 120);
}

TEST_F(ItemWindowsScene, ContainerWindowWithIcons) {
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = Player->Tile + 1;
    chest->Item[0] = Forge_Specific("Torch", 0, 1);
    chest->Item[1] = Forge_Specific("Apple", 0, 1);
    chest->Item[5] = Forge_Specific("Short Bow", 0, 1);
    Selected_Ext_Tile = chest;
    TContainer::Create(CONTAINER_CHEST);
    const auto frame = Shot("container.png");
    ASSERT_TRUE(frame);
    // The close box's red in the top-right corner.
    const int32_t right = CONTAINER_X + GUI_Container->WIDE;
    EXPECT_GT(Red(frame->ReadPixel(right - 3, CONTAINER_Y + 3)), 100);
}

TEST_F(ItemWindowsScene, StartChestGivesUpItsContentsToTakeAll) {
    std::shared_ptr<TTInfo> chest;
    for (const auto& rec : Ext_Tile_List)
        if (rec->Description == "a travelling chest.") chest = rec;
    ASSERT_TRUE(chest);
    Selected_Ext_Tile = chest;
    TContainer::Create(CONTAINER_CHEST);
    EXPECT_EQ(chest->Item[0]->Item_Category, IC_GOLD);  // the names became items
    GUI_Container->Item_Pointer = 4;
    Pointer->X = 600;
    Pointer->Y = 150;
    Shot("start_chest.png");

    Sys.STAGE = 1;
    Sys.Key_GetAll = 'g';
    Sys.KeyPress = 'g';
    const int32_t gold = chest->Item[0]->Value;
    GUI_Container->Do_Functions();
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(PInv->Gold, gold);
    EXPECT_EQ(PInv->Keys[0], "Cellar Key");
    EXPECT_EQ(PInv->Torches, 1);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), 1);  // someone's chest
    int32_t stored = 0;
    for (int32_t s = 1; s <= 79; ++s) stored += PInv->Item[size_t(s)]->Description.empty() ? 0 : 1;
    EXPECT_EQ(stored, 3);  // the arrows, the knife and the cloak
    for (const auto& item : chest->Item) EXPECT_TRUE(item->Description.empty());

    Open(GUI_Inventory);
    for (int k = 0; k < 10; ++k) Draw_Game_Screen();
    const auto frame = Shot("after_take_all.png");
    ASSERT_TRUE(frame);
    // The first pack cell shows an icon over the dark leather.
    const uint32_t first = frame->ReadPixel(20 + 25, 30 + 25);
    EXPECT_NE(first & 0xFFFFFF, frame->ReadPixel(20 + 225, 30 + 225) & 0xFFFFFF);
}

}  // namespace
