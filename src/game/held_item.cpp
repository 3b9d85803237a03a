#include "game/held_item.h"

#include <array>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/screen_effects.h"

namespace {

// What a poured potion becomes: an empty flask of the lightest, cheapest kind, with no use.
constexpr float kFlaskWeight = 0.1f;
constexpr int32_t kFlaskIcon = 29;
constexpr int32_t kFlaskValue = 1;
constexpr int32_t kFlaskRarity = 1;

// The screen effect of a discarded item: its icons fly off the click position.

// The two kegs by name: the map change that sets each down, and its line.
struct TKegDrop {
    const char* name;
    int32_t change;
    const char* line;
    int32_t colour;
};
constexpr std::array<TKegDrop, 2> kKegDrops = {{
    {NAME_POWDER_KEG, MAP_KEG_DROP, "You set the keg of black powder on the ground in front of you.", 4},
    {NAME_FUSED_POWDER_KEG, MAP_FUSED_KEG_DROP, "You set the fused powder keg on the ground and lit it!", 1},
}};

// The tile in front of the player: its neighbour in the direction it faces, 0 beyond the map.
int32_t Tile_Player_Faces() {
    const int32_t facing = Player->Facing;
    if (facing < 1 || facing > 8) return 0;
    return Player->AreaTile[size_t(facing)];
}

// The item is gone from the pointer: the player's load no longer counts it.
void Recount_Load() {
    if (Player) Update_Stats(*Player);
}

}  // namespace

int32_t Set_Down_Powder_Keg() {
    if (!Player || !Held_Item) return 0;
    const int32_t t = Tile_Player_Faces();
    // Tile 0 stands for the cells beyond the map's edge: never free.
    if (t == 0 || !Valid_Tile(t) || Map_Tile[size_t(t)].ClearToMove(0) != 0) {
        Add_Message("There is no room to drop this powder keg here.", 1);
        return 0;
    }
    const std::string name = Held_Item->Description;
    // Both names are tested, each on its own; an unknown name sets nothing down and the item is
    // gone all the same.
    for (const TKegDrop& k : kKegDrops) {
        if (name != k.name) continue;
        Alter_Map(k.change, t, nullptr);
        Add_Message(k.line, k.colour);
    }
    Held_Item = nullptr;
    Recount_Load();
    FlushAll();
    return 0;
}

namespace {
// The pour question. Pouring empties everything held, so a stack is asked about as a stack.
std::string Pour_Question(int32_t quantity) {
    if (quantity <= 1) return "Are you sure you want to pour this potion onto the ground?";
    return "Are you sure you want to pour these " + std::to_string(quantity) + " potions onto the ground?";
}
}  // namespace

int32_t Pour_Out_Potion() {
    if (!Held_Item) return 0;
    if (MSGBox(Pour_Question(Held_Item->Quantity), "Yes", "No") != 1) return 0;
    // The box ran frames of its own: the item is read again.
    const std::shared_ptr<TItem> flask = Held_Item;
    if (!flask) return 0;
    flask->Description = NAME_EMPTY_FLASK;
    flask->Weight = kFlaskWeight;
    flask->Icon = kFlaskIcon;
    flask->Value = kFlaskValue;
    flask->Rarity = kFlaskRarity;
    flask->Script.clear();
    // The potion's amounts go with it, so that the flask stacks with the empty flasks of the
    // master table (the bonus ids stay as they were).
    flask->BonusVal.fill(0);
    SFX("pour_potion");
    Recount_Load();
    return 0;
}

int32_t Discard_Held_Item(int32_t click_x, int32_t click_y) {
    if (!Held_Item) return 0;
    if (MSGBox("This item will be lost forever if dropped! Are you sure?", "Yes", "No") != 1) return 0;
    const std::shared_ptr<TItem> item = Held_Item;
    if (!item) return 0;
    if (item->Item_Category == IC_QUEST || item->Quest == 1) {
        Add_Message(
            "Just before you drop this item to the ground, you are suddenly compelled to hang on to it. You "
            "should put it back in your inventory or find an empty chest to store it in.",
            5);
        Play_Notice();
        return 0;
    }
    TScreenFX::Create(SCREEN_FX_DISCARD, click_x, click_y, 0);
    // The item is released for good: on no tile, in no container, in no slot.
    Held_Item = nullptr;
    Overlay_Update();
    Recount_Load();
    return 0;
}

int32_t Held_Item_Branch(TInputExit branch, int32_t click_x, int32_t click_y) {
    switch (branch) {
    case TInputExit::PowderKeg: return Set_Down_Powder_Keg();
    case TInputExit::PourPotion: return Pour_Out_Potion();
    case TInputExit::DiscardHeld: return Discard_Held_Item(click_x, click_y);
    default: return 0;
    }
}
