// The unlocked use of a map object: its script and trap, light sconces, then remains, wells,
// dropped loot, containers and doors.
#include <memory>

#include "core/challenges.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/afflictions.h"
#include "creatures/checks_search.h"
#include "creatures/derived_values.h"
#include "creatures/light.h"
#include "game/obj_action.h"
#include "items/container.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/traps.h"
#include "world/zone_files.h"

namespace {

// Sconce decals: burning and empty on the one wall, burning and empty on the other.
constexpr int32_t kSconceLitWest = 2;
constexpr int32_t kSconceDarkWest = 3;
constexpr int32_t kSconceLitNorth = 4;
constexpr int32_t kSconceDarkNorth = 5;
// The torch button of the interface bar.
constexpr size_t kFlareTorch = 0;
// Bones, corpses and coffins that may carry disease; the no-disease mark; the diseases.
constexpr int32_t kBonesFirst = 197, kBonesLast = 198;
constexpr int32_t kCorpseFirst = 87, kCorpseLast = 90;
constexpr int32_t kCoffinFirst = 124, kCoffinLast = 127;
constexpr int32_t kDiseaseOdds = 15;
constexpr int32_t kDiseaseTapeworms = 7;
constexpr int32_t kDiseaseBrainMold = 10;
// Tile code of dropped loot; container states.
constexpr int32_t kCodeDroppedLoot = 4;
constexpr int32_t kContainerClosed = 1, kContainerOpen = 2, kContainerBroken = 3;
constexpr int32_t kDoorClosed = 1;

bool Idle() {
    return Player->Action == ACTION_IDLE;
}
bool Idle_Or_Hit() {
    return Player->Action == ACTION_IDLE || Player->Action == ACTION_HIT;
}

// The player's neighbours on the far side of the sconce's wall.
bool Sconce_Behind_Wall(int32_t t, int32_t decal) {
    const auto& a = Player->AreaTile;
    if (decal == kSconceLitWest || decal == kSconceDarkWest) return t == a[3] || t == a[4] || t == a[5];
    return t == a[5] || t == a[6] || t == a[7];
}

void After_Light_Change() {
    Update_Stats(*Player);
    Draw_Game_Screen();
    Check_HideInShadow(*Player);
}

void Sconce_Torch_In(const std::shared_ptr<TTInfo>& rec, int32_t t) {
    if (!PInv || PInv->Torches < 1) return;
    Alter_Map(MAP_TORCH_IN, t, rec);
    --PInv->Torches;
    SFX("equip_small");
    SFX("sfx_torchon");
    Add_Message("A torch was removed from your inventory and placed in the sconce.", 5);
    TorchOff(*Player);
    After_Light_Change();
}

void Sconce_Torch_Out(const std::shared_ptr<TTInfo>& rec, int32_t t) {
    Alter_Map(MAP_TORCH_OUT, t, rec);
    if (PInv) ++PInv->Torches;
    SFX("equip_small");
    MenuFlare[kFlareTorch] = 1.0f;
    Add_Message("Torch added to inventory.", 4);
    After_Light_Change();
}

// True when the cell is a sconce, which this use then finishes.
bool Use_Sconce(const std::shared_ptr<TTInfo>& rec, int32_t t) {
    const TTile& c = Map_Tile[size_t(t)];
    if (c.Tile_Code != TC_SCONCE) return false;
    const int32_t decal = c.Obj_Decal;
    const bool dark = decal == kSconceDarkWest || decal == kSconceDarkNorth;
    const bool lit = decal == kSconceLitWest || decal == kSconceLitNorth;
    if (!dark && !lit) return false;
    if (Sconce_Behind_Wall(t, decal)) return true;
    if (dark)
        Sconce_Torch_In(rec, t);
    else
        Sconce_Torch_Out(rec, t);
    return true;
}

void Disease_Draw(bool seeded, int32_t t, const char* message, int32_t disease) {
    if (seeded) Sys.SetSeed(t);
    if (Rand(1, kDiseaseOdds) != 1) return;
    Add_Message(message, 1);
    if (disease == kDiseaseBrainMold) Add_Effect("Colored Smoke", t, 2);
    Catch_Disease(*Player, disease);
}

bool In_Range(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

// False when the use ends here without its round.
bool Use_Searchable(const TTile& c, int32_t t) {
    if (!Idle()) return false;
    SFX("sfx_window");
    if (!CheckBit(c.Flag, TFLAG_NO_DISEASE)) {
        if (In_Range(c.Obj, kCorpseFirst, kCorpseLast))
            Disease_Draw(false, t, "This corpse is rife with disease!", kDiseaseTapeworms);
        else if (In_Range(c.Obj, kCoffinFirst, kCoffinLast))
            Disease_Draw(false, t, "This coffin is filled with moldy spores!", kDiseaseBrainMold);
    }
    TContainer::Create(1);
    return true;
}

bool Use_Pile(const TTile& c, int32_t t) {
    if (!Idle()) return false;
    if (In_Range(c.Base_Decal, kBonesFirst, kBonesLast) && !CheckBit(c.Flag, TFLAG_NO_DISEASE))
        Disease_Draw(true, t, "These bones are rife with disease!", kDiseaseTapeworms);
    SFX("SFX_Window");
    TContainer::Create(1);
    return true;
}

void Use_Container(const std::shared_ptr<TTInfo>& rec) {
    if (rec->State == kContainerClosed) {
        Alter_Map(MAP_CONTAINER_OPEN, 0, rec);
        if (Idle_Or_Hit()) TContainer::Create(1);
    } else if (rec->State == kContainerOpen) {
        Alter_Map(MAP_CONTAINER_CLOSE, 0, rec);
        if (GUI_Container) TContainer::Close();
    } else if (rec->State == kContainerBroken) {
        if (Idle_Or_Hit()) TContainer::Create(1);
    }
}

// False when closing is refused (no round).
bool Use_Door(const std::shared_ptr<TTInfo>& rec, int32_t t) {
    if (rec->State == kDoorClosed) {
        Alter_Map(MAP_DOOR_OPEN, t, rec);
        return true;
    }
    if (Player->Tile == t) {
        Add_Message("You are standing in the doorway and cannot close the door!", 1);
        Play_Notice();
        return false;
    }
    if (Map_Tile[size_t(t)].Flag > 0) {
        Add_Message("You cannot close the door because the doorway is blocked!", 1);
        Play_Notice();
        return false;
    }
    Alter_Map(MAP_DOOR_CLOSE, t, rec);
    return true;
}

// The object by its kind; false when the use ends without its round.
bool Use_By_Kind(const std::shared_ptr<TTInfo>& rec, int32_t t) {
    const TTile& c = Map_Tile[size_t(t)];
    switch (c.Tile_Code) {
    case TC_PILE: return Use_Pile(c, t);
    case TC_WELL: Parse_Script("visit_well", 0, 0, 0); return true;
    case kCodeDroppedLoot:
        SFX("SFX_Window");
        if (Idle_Or_Hit()) TContainer::Create(1);
        return true;
    case TC_REMAINS: return Use_Searchable(c, t);
    case TC_CONTAINER: Use_Container(rec); return true;
    case TC_DOOR: return Use_Door(rec, t);
    default: return true;
    }
}

}  // namespace

int32_t Use_Unlocked_Object() {
    const std::shared_ptr<TTInfo> rec = Selected_Ext_Tile;
    if (!rec || !Player) return 0;
    const int32_t t = rec->Tile;
    if (!Valid_Tile(t)) return 0;
    if (!rec->Script.empty()) {
        // The script may load another zone, take the object away or kill the player: the rest of
        // the use would then act on a cell of something else.
        const std::string zone = Map_Filename;
        const std::shared_ptr<TEntity> player = Player;
        Parse_Script(rec->Script, t, 0, 1);
        if (Map_Filename != zone || !Ext_Tile_List.Contains(rec) || Player != player || !Player ||
            Player->Current_HP < 1)
            return 0;
    }
    if (rec->Trap > 0) {
        Deploy_Trap(rec, Player);
        FailChallenge(CHALLENGE_TRUE_THIEF);
        Advance_Stage();
        if (!Player || Player->Current_HP < 1) return 0;
    }
    if (Use_Sconce(rec, t)) return 0;
    if (!Use_By_Kind(rec, t)) return 0;
    Advance_Stage();
    return 0;
}
