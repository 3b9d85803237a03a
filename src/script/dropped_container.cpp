/*
 * Carries out the script commands that put items on the map or give items, experience or healing
 * to the player. Each command reads its arguments in order from the TScriptRun cursor. It then
 * returns Go_On to carry on, End_Run to stop, or the result of Script_Error. A drop searches for a
 * free tile near the script's tile and builds a TTInfo record, which is appended to Ext_Tile_List,
 * and it marks the map cell. Drop_Container adds the announcement on top of Lay_Container.
 */
#include "script/dropped_container.h"

#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "creatures/healing.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "script/script_commands.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// "drop_item" drops when a roll of 1 to 100 is at most the chance; left out, it always drops.
constexpr int32_t ALWAYS = 101;
// "drop_loot" drops when a roll of 1 to 10 is at most this.
constexpr int32_t LOOT_CHANCE_IN_10 = 6;

// Where a drop near `loc` lands. Tile 0 is always blocked, so a search that ends there found
// nothing: the pile goes to the player's own tile, where the player can reach it.
int32_t Drop_Spot(int32_t loc, bool& nowhere) {
    const int32_t spot = Get_Drop_Space(loc);
    nowhere = spot == 0;
    // Falls back to the player's tile only when a player stands on a valid tile. Otherwise the 0
    // from the search is returned, with `nowhere` set.
    if (nowhere && Player && Valid_Tile(Player->Tile)) return Player->Tile;
    return spot;
}

// Only the description is set, and every other field keeps TItem's defaults, so the item is known
// by its name alone.
std::shared_ptr<TItem> Named(const std::string& name) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    return item;
}

}  // namespace

std::shared_ptr<TTInfo> Lay_Container(int32_t spot, const std::string& description, int32_t tile_code,
                                      int32_t loot_level, const std::shared_ptr<TItem>& contents) {
    auto record = std::make_shared<TTInfo>();
    record->Tile = spot;
    record->Description = description;
    record->Value = loot_level;
    // Every slot gets its own blank item before slot 0 is replaced, so no slot is left null. Null
    // contents leave slot 0 blank as well.
    for (auto& slot : record->Item) slot = std::make_shared<TItem>();
    if (contents) record->Item[0] = contents;
    record->XT_FLAG = XT_DROPPED;
    if (Valid_Tile(spot)) {
        Map_Tile[size_t(spot)].Tile_Code = tile_code;
        Map_Tile[size_t(spot)].Obj = DROPPED_CONTAINER_OBJ;
    }
    Ext_Tile_List.AddLast(record);
    return record;
}

std::shared_ptr<TTInfo> Drop_Container(int32_t spot, const std::string& description, int32_t tile_code,
                                       int32_t loot_level, const std::shared_ptr<TItem>& contents) {
    std::shared_ptr<TTInfo> record = Lay_Container(spot, description, tile_code, loot_level, contents);
    Add_Message("Something has been dropped!", 3);
    Add_Effect("Flare", spot, 4);
    Add_Effect("Becon", spot, 0);
    ADVANCED_SFX("sfx_loot", spot);
    return record;
}

std::shared_ptr<TItem> Gold_Pile(int32_t amount) {
    auto gold = std::make_shared<TItem>();
    gold->Item_Category = IC_GOLD;
    gold->Description = std::to_string(amount) + " Gold Pieces";
    // The icon follows the pile's size: 19 coins gives the few-coins icon, 20 gives the middle one
    // and 100 gives the largest.
    gold->Icon = amount > 99 ? GOLD_ICON_MANY : amount > 19 ? GOLD_ICON_SOME : GOLD_ICON_FEW;
    gold->Value = amount;
    return gold;
}

TScriptEnd Cmd_Drop_Item(TScriptRun& run) {
    if (run.Loc == 0) Add_Message("NO REF TILE!!", 2);
    const std::string name = run.Next();
    // With no argument left, ALWAYS (101) is used, and no roll of 1 to 100 is above it. With a
    // chance of 30, rolls of 31 to 100 drop nothing. The roll comes before the tile check, so a
    // missed roll never reports a bad tile.
    const int32_t chance = run.Cursor < run.Count ? run.Next_Int() : ALWAYS;
    if (Rand(1, 100) > chance) return TScriptEnd::Go_On;
    if (!Valid_Tile(run.Loc)) return Script_Error("drop_item: no tile " + std::to_string(run.Loc));
    bool nowhere = false;
    const int32_t spot = Drop_Spot(run.Loc, nowhere);
    // The warning does not stop the drop: the container still goes to the spot that Drop_Spot
    // returned.
    if (nowhere) Add_Message("CRITICAL ERROR ... NO FREE SPOT FOUND TO DROP ITEM ... PLEASE RELOAD LAST SAVE.", 2);
    Drop_Container(spot, "a dropped item.", TC_REMAINS, 0, Named(name));
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Drop_Gold(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    if (amount < 0 || amount > DROPPED_GOLD_MAX) return Script_Error("drop_gold: amount " + std::to_string(amount));
    if (!Valid_Tile(run.Loc)) return Script_Error("drop_gold: no tile " + std::to_string(run.Loc));
    bool nowhere = false;
    const int32_t spot = Drop_Spot(run.Loc, nowhere);
    Drop_Container(spot, "a dropped item.", TC_REMAINS, 0, Gold_Pile(amount));
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Drop_Loot(TScriptRun& run) {
    // The roll comes before the level is read, so a miss (a roll of 7 to 10) ends the run with the
    // argument left unread.
    if (Rand(1, 10) > LOOT_CHANCE_IN_10) return TScriptEnd::End_Run;
    const int32_t level = run.Next_Int();
    if (!Valid_Tile(run.Loc)) return Script_Error("drop_loot: no tile " + std::to_string(run.Loc));
    const int32_t spot = Get_Drop_Space(run.Loc);
    // Unlike the other drops, finding no free spot ends the run quietly, with no fallback to the
    // player's tile.
    if (spot == 0) return TScriptEnd::End_Run;
    Drop_Container(spot, "dropped loot.", TC_DROPPED_LOOT, level, Named("RANDOM"));
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Give_Item(TScriptRun& run) {
    const std::string name = run.Next();
    const int32_t level = run.Next_Int();
    if (!Player || !PInv) return Script_Error("give_item: no player");
    // A nonzero result ends the command here; only zero falls through to the pile beside the
    // player.
    if (AddToInventory(*PInv, Forge_Specific(name, Sys.Rules, level)) != 0) return TScriptEnd::Go_On;
    // No room: the pile beside the player holds the name; opening it makes the item anew.
    Add_Message("Your inventory is full- an item has been dropped on the ground!", 2);
    bool nowhere = false;
    const int32_t spot = Drop_Spot(Player->Tile, nowhere);
    // Lay_Container is used rather than Drop_Container, because the full-inventory message above
    // stands in for the announcement, and only the flare follows. The pile keeps the item's name
    // but not its level.
    Lay_Container(spot, "a dropped item.", TC_REMAINS, 0, Named(name));
    Add_Effect("Flare", spot, 4);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Gain_Xp(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    if (Player) Gain_Experience(*Player, float(amount));
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Heal(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    const int32_t quiet = run.Next_Int();
    // Healing only adds: a negative amount would hurt, past god mode's floor.
    if (!Script_Amount_Argument("heal", "amount", amount)) return TScriptEnd::End_Run;
    if (Player) Heal(*Player, amount, quiet);
    return TScriptEnd::Go_On;
}
