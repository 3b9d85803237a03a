/*
 * Evaluates numbered puzzle conditions called from scripts, each reading the player's inventory,
 * the clock or container records at fixed map tiles. Special_Condition hands each number to one
 * helper. Several helpers also change the map, grant experience, play sounds or run a script line
 * when a puzzle is solved. The helpers share Sys.Quest entries: some clear their flag first and
 * set it again only while the condition holds, while the clam gate flag, once set, stops that
 * helper for good.
 */
#include "script/special_condition.h"

#include <array>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "items/container.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// Fixed places of the puzzles.
constexpr int32_t RING_SLOT_LEFT = 90;
constexpr int32_t RING_SLOT_RIGHT = 91;
constexpr int32_t NIGHT_FROM = 800;    // the sigil works after this minute of the day
constexpr int32_t NIGHT_UNTIL = 1320;  // and before this one
constexpr int32_t MINUTES_PER_DAY = 1440;
constexpr int32_t PLATE_CHEST = 3106;
constexpr int32_t PLATE_DECALS[] = {3206, 3207};
constexpr int32_t PLATE_DECAL_SUNK = 39;
constexpr int32_t SECRET_DOOR = 2906;
constexpr int32_t PEARLS_NEEDED = 10;
constexpr int32_t CLAM_CLOSED_OBJ = 139;
constexpr int32_t CLAM_CLOSED_CODE = 10;
constexpr int32_t TILE_CODE_CONTAINER = 1;
constexpr int32_t CLAM_GATE[] = {5182, 5283};
constexpr int32_t CRYSTAL_HOLDER = 15241;
constexpr int32_t QUEST_CRUX = 7;
constexpr int32_t LAST_CARRIED_SLOT = 103;

struct TClam {
    int32_t tile;
    const char* gem;
};
constexpr TClam CLAMS[] = {{5777, "Large Ruby"}, {5578, "Large Emerald"}, {5379, "Large Diamond"}};

bool Holds(const TTInfo& record, const std::string& name) {
    for (const auto& item : record.Item)
        if (item && item->Description == name) return true;
    return false;
}

const std::string& Slot_Name(int32_t slot) {
    static const std::string none;
    // No inventory or an empty slot gives the shared empty name, so callers can compare names
    // without checking for null.
    if (!PInv || !PInv->Item[size_t(slot)]) return none;
    return PInv->Item[size_t(slot)]->Description;
}

int32_t Sigil_At_Night() {
    // The flag is cleared first, so it reads 1 only after a call in which the sigil was worn
    // during the window.
    Sys.Quest[QUEST_FLAG_SIGIL_AT_NIGHT] = 0;
    // Either ring slot may hold the sigil.
    if (Slot_Name(RING_SLOT_LEFT) != "Sigil of Fire" && Slot_Name(RING_SLOT_RIGHT) != "Sigil of Fire") return 0;
    // Taking the cycle modulo a day gives the minute of the day: cycle 3000 is minute 120.
    const int32_t m = Sys.Cycle % MINUTES_PER_DAY;
    // Both bounds are excluded: minutes 800 and 1320 fail, while minute 900 passes.
    if (m <= NIGHT_FROM || m >= NIGHT_UNTIL) return 0;
    Sys.Quest[QUEST_FLAG_SIGIL_AT_NIGHT] = 1;
    return 1;
}

int32_t Pressure_Plate() {
    const auto chest = TTInfo::Get(PLATE_CHEST);
    if (!chest) return 0;
    double load = 0;
    for (const auto& item : chest->Item) {
        if (!item) continue;
        // A stack adds its weight times its quantity: three items of weight 1.5 add 4.5.
        load += item->Quantity > 1 ? double(item->Weight) * item->Quantity : double(item->Weight);
    }
    if (round(float(load)) != "5.0") return 0;
    Add_Message(
        "As soon as 5 pounds of weight has been added to the chest, the pressure plate sinks into "
        "the floor and a secret door opens.",
        5);
    for (int32_t t : PLATE_DECALS) Map_Tile[size_t(t)].Base_Decal = 0;
    Map_Tile[PLATE_CHEST].Base_Decal = PLATE_DECAL_SUNK;
    Map_Tile[SECRET_DOOR].Obj = 0;
    Map_Tile[SECRET_DOOR].Barrier = 0;
    Add_Effect("Flare", SECRET_DOOR, 1);
    ADVANCED_SFX("2_gate", SECRET_DOOR);
    if (Player) Gain_Experience(*Player, 300.0f);
    chest->Script.clear();
    return 0;
}

int32_t Pearls() {
    Sys.Quest[QUEST_FLAG_TEN_PEARLS] = 0;
    int32_t pearls = 0;
    for (int32_t slot = 1; slot <= LAST_CARRIED_SLOT; ++slot)
        if (Slot_Name(slot) == "Pearl") pearls += PInv->Item[size_t(slot)]->Quantity;
    if (pearls >= PEARLS_NEEDED) Sys.Quest[QUEST_FLAG_TEN_PEARLS] = 1;
    return 0;
}

// One clam: closes on its gem; true once it is closed.
bool Clam_Done(const TClam& clam) {
    TTile& cell = Map_Tile[size_t(clam.tile)];
    // Once a clam is closed, its tile code is no longer the container code, so it counts as done
    // and is not closed again.
    if (cell.Tile_Code != TILE_CODE_CONTAINER) return true;
    const auto record = TTInfo::Get(clam.tile);
    if (!record || !Holds(*record, clam.gem)) return false;
    cell.Obj = CLAM_CLOSED_OBJ;
    cell.Tile_Code = CLAM_CLOSED_CODE;
    SFX("clam_close");
    if (Selected_Ext_Tile) Add_Effect("Trap Blast", Selected_Ext_Tile->Tile, 0);
    if (GUI_Container) TContainer::Close();
    return true;
}

int32_t Gem_Clams() {
    if (Sys.Quest[QUEST_FLAG_CLAM_GATE] == 1) return 0;
    // Only the zone of the clams has their records (a closed clam keeps its own).
    for (const TClam& clam : CLAMS)
        if (!TTInfo::Get(clam.tile)) return 0;
    bool all = true;
    // Clam_Done is placed before && so every clam is checked, and closed if it holds its gem, in
    // the same pass, even after an open one is found.
    for (const TClam& clam : CLAMS) all = Clam_Done(clam) && all;
    if (!all) return 0;
    Sys.Quest[QUEST_FLAG_CLAM_GATE] = 1;
    for (int32_t t : CLAM_GATE) {
        Map_Tile[size_t(t)].Obj = 0;
        Map_Tile[size_t(t)].Base_Decal = 0;
        Map_Tile[size_t(t)].Barrier = 0;
    }
    ADVANCED_SFX("2_gate", CLAM_GATE[0]);
    SFX("2_pos1");
    Add_Effect("Sparkles", CLAMS[0].tile, 1);
    Add_Effect("Sparkles", CLAMS[1].tile, 2);
    Add_Effect("Sparkles", CLAMS[2].tile, 4);
    Add_Effect("Flare", CLAM_GATE[0], 3);
    if (Player) Gain_Experience(*Player, 500.0f);
    Add_Message("After the last gemstone was placed in the clam, the nearby metal gate slides open!", 5);
    return 0;
}

int32_t Crux_Carried() {
    if (Sys.Quest[QUEST_FLAG_CRUX_BLOCKED] == 1) return 0;
    const bool carried = PInv && PInv->Locate_Item("Crux of Terra") != 0;
    // This is 1 only when the item is located in the inventory and story entry QUEST_CRUX is
    // nonzero; the blocked flag overrides both.
    return carried && Sys.Quest[QUEST_CRUX] != 0 ? 1 : 0;
}

int32_t Crystal_Holder() {
    const auto holder = TTInfo::Get(CRYSTAL_HOLDER);
    if (!holder) return 0;
    // The holder's contents choose which script line runs for tile 13256. It runs on every call,
    // whatever that tile's state already is.
    Parse_Script(Holds(*holder, "Cheap Glass Crystal") ? "open_port 13256" : "close_port 13256", 0, 0, 0);
    return 0;
}

}  // namespace

int32_t Special_Condition(int32_t n) {
    switch (n) {
    case 1: return Sigil_At_Night();
    case 2: return Pressure_Plate();
    case 3: return Pearls();
    case 4: return Gem_Clams();
    case 5: return Crux_Carried();
    case 6: return Crystal_Holder();
    // Alive means at least 1 hit point; no player counts as 0.
    case 7: return Player && Player->Current_HP >= 1 ? 1 : 0;
    default: return 0;
    }
}
