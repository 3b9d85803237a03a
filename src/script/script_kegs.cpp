// Powder kegs set down in front of the player or on a named tile, and blown up by name.
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "model/entity.h"
#include "script/script_commands.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

// Floors above this one are water: no keg stands there.
constexpr int32_t KEG_HIGHEST_FLOOR = 108;

// The tile in front of the player, 0 (always blocked) when there is none.
int32_t Tile_In_Front() {
    if (!Player || Player->Facing < 1 || Player->Facing > 8) return 0;
    return Player->AreaTile[size_t(Player->Facing)];
}

// Whether a keg can stand on the tile: no object, no barrier, no water.
bool Keg_Fits(int32_t t) {
    if (!Valid_Tile(t)) return false;
    const TTile& c = Map_Tile[size_t(t)];
    return c.Obj == 0 && c.Barrier == 0 && c.Base <= KEG_HIGHEST_FLOOR;
}

TScriptEnd Refuse_Keg() {
    Add_Message("The area in front of you is not suitable to place a powder keg.", 1);
    return TScriptEnd::End_Run;
}

}  // namespace

TScriptEnd Cmd_Drop_Keg(TScriptRun& /*run*/) {
    const int32_t t = Tile_In_Front();
    if (!Keg_Fits(t)) return Refuse_Keg();
    Add_Message("You set the keg of black powder on the ground in front of you.", 4);
    Alter_Map(MAP_KEG_DROP, t, nullptr);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Drop_Fusedkeg(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    if (n != 0) {
        if (!Valid_Tile(n)) return Script_Error("drop_fusedkeg: no tile " + std::to_string(n));
        Alter_Map(MAP_FUSED_KEG_DROP, n, nullptr);
        return TScriptEnd::Go_On;
    }
    const int32_t t = Tile_In_Front();
    if (!Keg_Fits(t)) return Refuse_Keg();
    Add_Message("You set the keg of black powder on the ground. The fuse is lit!", 4);
    Alter_Map(MAP_FUSED_KEG_DROP, t, nullptr);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Det_Keg(TScriptRun& run) {
    const int32_t t = run.Next_Int();
    if (!Valid_Tile(t)) return Script_Error("det_keg: no tile " + std::to_string(t));
    // Only a powder keg: a fused one burns down by itself.
    if (Map_Tile[size_t(t)].Tile_Code != TC_KEG) return TScriptEnd::Go_On;
    // A keg without its record (only damaged data makes one) has nothing to blow up with.
    const std::shared_ptr<TTInfo> record = TTInfo::Get(t);
    if (record) Alter_Map(MAP_KEG_BLOW, t, record);
    return TScriptEnd::Go_On;
}
