// The keywords on gold, a cell's light, a positioned sound and the player's noise: each hands its
// work to the service that owns the data, says nothing itself and lets the run go on.
#include <string>

#include "core/sound_requests.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"
#include "world/map_cells.h"

namespace {

// The noise range "alert_npcs" gives the player: a little over 15 straight steps.
constexpr int32_t ALERT_NOISE_RANGE = 1000;

}  // namespace

TScriptEnd Cmd_Add_Gold(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    if (PInv) GoldTransaction(*PInv, amount);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Alter_Light(TScriptRun& run) {
    const int32_t tile = run.Next_Int();
    const int32_t code = run.Next_Int();
    // A number outside the zone names no cell: nothing changes, and it is reported as a script
    // error; like the other light and sound commands this one never ends the run.
    if (!Script_Tile_Argument("alter_light", tile)) return TScriptEnd::Go_On;
    TTile& cell = Map_Tile[size_t(tile)];
    cell.Tile_Code = code;
    cell.Light = 0;
    if (const int32_t bit = Light_Bit_Of_Tile_Code(code); bit != 0) SetBit(cell.Light, bit);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Asfx(TScriptRun& run) {
    const std::string name = run.Next();
    const int32_t tile = run.Next_Int();
    ADVANCED_SFX(name, tile);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Alert_Npcs(TScriptRun&) {
    if (Player) Player->NoiseRange = ALERT_NOISE_RANGE;
    return TScriptEnd::Go_On;
}
