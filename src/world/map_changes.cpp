#include "world/map_changes.h"

#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "model/entity.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// The cell at index t, or null when t is off the map (a record or caller with a bad index
// changes nothing rather than writing outside the table).
TTile* Cell(int32_t t) {
    return Valid_Tile(t) ? &Map_Tile[t] : nullptr;
}

void Remove_Record(const std::shared_ptr<TTInfo>& record) {
    Ext_Tile_List.Remove(record);
}

TStatsUpdater stats_updater = nullptr;
TExperienceRule experience_rule = nullptr;

void Update_Player_Stats() {
    if (Player && stats_updater) stats_updater(*Player);
}

// A keg holds something when its first slot names an item; "RANDOM" marks a slot still waiting
// for generated contents and counts as empty.
bool Keg_Holds_Something(const TTInfo& record) {
    const auto& item = record.Item[0];
    return item && !item->Description.empty() && item->Description != "RANDOM";
}

const char* const KEG_REMAINS_MESSAGE = "There appears to be something laying in the remains of the powder keg!";
const char* const KEG_REMAINS_DESCRIPTION = "the remains of a blasted powder keg.";

void Torch_Out(TTile& c) {
    if (c.Obj_Decal == 3 || c.Obj_Decal == 5) return;
    c.Obj_Decal += 1;
    ClearBit(c.Light, CLIGHT_FIRE);
}

void Torch_In(TTile& c) {
    if (c.Obj_Decal == 2 || c.Obj_Decal == 4) return;
    c.Obj_Decal -= 1;
    SetBit(c.Light, CLIGHT_FIRE);
}

bool Takes_Blood(const TTile& c) {
    return c.Base != 0 && c.Barrier <= 0;
}

void Blood_Splatter(TTile& c) {
    if (!Takes_Blood(c)) return;
    if (c.Base_Decal == 0)
        c.Base_Decal = 116;
    else if (c.Base_Decal >= 116 && c.Base_Decal <= 118)
        c.Base_Decal += 1;
}

void Blood_Pool(TTile& c) {
    if (!Takes_Blood(c)) return;
    if (c.Base_Decal >= 61 && c.Base_Decal <= 63) c.Base_Decal = 120;
    if (c.Base_Decal == 0) c.Base_Decal = 120;
}

void Port_Up(TTile& c, int32_t tile) {
    if (c.Obj_Decal == 82 || c.Obj_Decal == 98) return;
    c.Obj_Decal += 1;
    c.Barrier = 0;
    ADVANCED_SFX("SFX_Port_Up", tile);
}

void Port_Down(TTile& c, int32_t tile) {
    if (c.Obj_Decal == 81 || c.Obj_Decal == 97) return;
    c.Obj_Decal -= 1;
    c.Barrier = 1;
    ADVANCED_SFX("SFX_Port_Down", tile);
    Add_Effect("Colored Smoke", tile, 4);
}

void Container_Open(TTInfo& r, TTile& c) {
    const int32_t o = c.Obj;
    const char* sound = nullptr;
    if (o == 5 || o == 7)
        sound = "2_cabinet";
    else if (o == 9 || o == 11)
        sound = "wood_drawer";
    else if (o == 17 || o == 19 || o == 21 || o == 23 || o == 91 || o == 93)
        sound = "SFX_Chest_Open";
    else if (o == 139)
        sound = "clam_open";
    else if (o == 75)
        sound = "vase_open";
    else if (o >= 124 && o <= 127)
        sound = "wood_drawer";
    if (sound) ADVANCED_SFX(sound, r.Tile);
    r.State = 2;
    c.Obj += 1;
}

void Container_Close(TTInfo& r, TTile& c) {
    const int32_t o = c.Obj;
    const char* sound = "SFX_Chest_Close";
    if ((o >= 124 && o <= 127) || o == 10 || o == 12)
        sound = "wood_drawer";
    else if (o == 140)
        sound = "clam_close";
    else if (o == 76)
        sound = "equip_pot";
    ADVANCED_SFX(sound, r.Tile);
    r.State = 1;
    c.Obj -= 1;
}

void Smash_Door(const std::shared_ptr<TTInfo>& record, int32_t tile) {
    const int32_t c = record->Tile;
    TTile* cell = Cell(c);
    if (!cell) return;
    // The frame remains go on the neighbour the door leaned against; a door on the map's top or
    // side edge has no such neighbour and leaves only its planks.
    if (cell->Obj == 268 || cell->Obj == 284) {
        cell->Base_Decal = 215;
        if (TTile* nw = Cell(Adjacent_Tile(c, 8))) nw->Obj_Decal = 6;
    }
    if (cell->Obj == 266 || cell->Obj == 282) {
        cell->Base_Decal = 215;
        if (TTile* ne = Cell(Adjacent_Tile(c, 2))) ne->Obj_Decal = 7;
    }
    cell->Obj = 0;
    cell->Barrier = 0;
    cell->Tile_Code = TC_NONE;
    Add_Effect("Colored Smoke", tile, 4);
    Add_Effect("Big Wood Chips", tile, 0);
    Add_Effect("Chest Open", tile, 6);
    ADVANCED_SFX("loot_sound", tile);
    ADVANCED_SFX("SFX_Bash_Break", c);
    Remove_Record(record);
}

void Smash_Container(TTInfo& r, TTile& c, int32_t tile) {
    c.Barrier = 0;
    r.Lock = 0;
    r.Trap = 0;
    auto broken_wood = [&](int32_t obj, const char* description) {
        c.Obj = obj;
        r.Description = description;
        ADVANCED_SFX("SFX_Bash_Break", r.Tile);
        Add_Effect("Big Wood Chips", tile, 0);
    };
    // The ranges do not overlap and each writes an Obj outside all of them, so at most one applies.
    if (c.Obj >= 5 && c.Obj <= 8)
        broken_wood(49, "a broken cupboard.");
    else if (c.Obj >= 9 && c.Obj <= 12)
        broken_wood(49, "a broken chest of drawers.");
    else if (c.Obj >= 17 && c.Obj <= 24)
        broken_wood(50, "a broken chest.");
    else if (c.Obj >= 91 && c.Obj <= 94)
        broken_wood(50, "a broken chest.");
    else if (c.Obj == 75 || c.Obj == 76) {
        c.Tile_Code = TC_PILE;
        c.Obj = 0;
        c.Base_Decal = 61;
        r.Description = "a broken ceramic vase.";
        ADVANCED_SFX("sfx_ceramicbreak", r.Tile);
    }
    r.State = 3;
    Add_Effect("Colored Smoke", tile, 4);
    Add_Effect("Chest Open", tile, 6);
    ADVANCED_SFX("loot_sound", tile);
}

void Smash_Barrel(TTInfo& r, TTile& c, int32_t tile) {
    if (c.Obj == 13 || c.Obj == 14) {
        c.Obj = 53;
        c.Barrier = 0;
        c.Tile_Code = TC_REMAINS;
        r.Description = "a broken barrel.";
        r.State = 3;
        Add_Effect("Colored Smoke", tile, 4);
        Add_Effect("Big Wood Chips", tile, 0);
        Add_Effect("Chest Open", tile, 6);
        ADVANCED_SFX("loot_sound", tile);
        ADVANCED_SFX("SFX_Bash_Break", r.Tile);
    } else if (c.Obj == 80) {
        c.Obj = 0;
        c.Barrier = 0;
        c.Base_Decal = 61;
        c.Tile_Code = TC_PILE;
        r.Description = "broken ceramics.";
        r.State = 3;
        Add_Effect("Colored Smoke", tile, 4);
        Add_Effect("Chest Open", tile, 6);
        ADVANCED_SFX("loot_sound", tile);
        ADVANCED_SFX("sfx_ceramicbreak", r.Tile);
    }
}

// MAP_KEG_BLOW and MAP_KEG_BLOW_PORT. The keg leaves its cell (or turns into remains) and its
// script runs before the blast starts, so the blast, which may set off further kegs and come back
// to this cell, finds no keg here to set off again.
void Blow_Keg(const std::shared_ptr<TTInfo>& record, TTile& c, int32_t tile, int32_t power) {
    const bool holds = record && Keg_Holds_Something(*record);
    if (record && !record->Script.empty()) Script_Request(record->Script, record->Tile, 0, 0);
    if (!holds) {
        c.Tile_Code = TC_NONE;
        c.Obj = 0;
        if (power == 100) c.Obj_Decal = 0;
        c.Base_Decal = power == 100 ? 183 : 24;
        c.Barrier = 0;
        if (record) Remove_Record(record);
    } else {
        Add_Message(KEG_REMAINS_MESSAGE, 5);
        c.Tile_Code = TC_CONTAINER;
        c.Obj = power == 100 ? 78 : 53;
        c.Barrier = 0;
        record->Description = KEG_REMAINS_DESCRIPTION;
    }
    Blast(tile, power);
}

void Drop_Keg(TTile& c, int32_t tile, bool fused) {
    if (c.Tile_Code == TC_FLOOR_TRIGGER) {
        // A keg set down on a trap plate sets the trap off; no keg stays there.
        const auto plate = TTInfo::Get(tile);
        if (plate && plate->Trap > 0) {
            Add_Message("You've set the powder keg down directly on a trap!!", 2);
            Blast(tile, 200);
            plate->Trap = 0;
            ClearBit(Map_Tile[tile].Flag, TFLAG_TRAP_KNOWN);
        }
    } else {
        c.Tile_Code = fused ? TC_FUSED_KEG : TC_KEG;
        c.Obj = 32;
        c.Barrier = BARRIER_LOW;
        auto keg = std::make_shared<TTInfo>();
        keg->Tile = tile;
        keg->Description = fused ? "a fused keg of black powder." : "a keg of black powder.";
        keg->HP = 5;
        keg->MAX_HP = 5;
        Ext_Tile_List.AddFirst(keg);
        ADVANCED_SFX("2_keg_drop", tile);
        if (fused) {
            auto fuse = std::make_shared<TFire_Tile>();
            fuse->Tile = tile;
            fuse->Duration = 5;
            Fire_List.AddLast(fuse);
            SFX("fuse");
            Add_Effect("Small Smoke", tile, 4);
        }
    }
    Update_Player_Stats();
}

void Machine_Breaks(TTile& c, int32_t tile, int32_t door_code_cell, int32_t door_cell) {
    Add_Message("The machine breaks! Nearby, a door has been opened.", 5);
    Add_Effect("Colored Smoke", tile, 4);
    Add_Effect("Electric", tile, 0);
    ADVANCED_SFX("2_electric", tile);
    ADVANCED_SFX("computer_down", tile);
    c.Tile_Code = TC_NONE;
    Map_Tile[door_code_cell].Tile_Code = TC_NONE;
    Map_Tile[door_cell].Obj = 0;
    Map_Tile[door_cell].Barrier = 0;
}

void Destroy_Special(const std::shared_ptr<TTInfo>& record, TTile& c, int32_t tile) {
    const std::string& d = record->Description;
    if (d == "a Bog Roach egg sack.") {
        Add_Message("The egg sack is ruptured and collapses to the ground like a soggy leather bag.", 4);
        c.Obj = 0;
        c.Tile_Code = TC_NONE;
        c.Barrier = 0;
        c.Flag = 0;
        Add_Effect("Colored Smoke", tile, 2);
        Add_Effect("Gibs", tile, 2);
        Add_Effect("Flare Burst", tile, 1);
        if (Player && experience_rule) experience_rule(*Player, float(record->Value));
        ADVANCED_SFX("egg_sack_slosh", tile);
        Add_Effect("Flare Burst", tile, 2);
    } else if (d == "a large distilling vessel. A condensed, blue liquid boils inside.") {
        Add_Message("The distilling vessel shatters and its contents flow back into the pool!", 4);
        c.Obj = 0;
        c.Barrier = 0;
        ADVANCED_SFX("sfx_glass", tile);
    } else if (d == "3") {
        Machine_Breaks(c, tile, 12677, 12169);
    } else if (d == "4") {
        Machine_Breaks(c, tile, 15858, 15857);
    }
    Remove_Record(record);
}

void Collapse(const std::shared_ptr<TTInfo>& record, int32_t tile) {
    if (TTile* c = Cell(record->Tile)) {
        c->Base_Decal = 24;
        c->Obj = 0;
        c->Obj_Decal = 0;
        c->Barrier = 0;
        c->Tile_Code = TC_NONE;
    }
    Add_Effect("Colored Smoke", tile, 4);
    ADVANCED_SFX("stone_collapse", record->Tile);
    Remove_Record(record);
}

void Shatter_Vessel(TTInfo& r) {
    TTile* c = Cell(r.Tile);
    if (!c || c->Obj != 78) return;
    c->Obj = 79;
    c->Tile_Code = TC_REMAINS;
    r.Description = "a broken ceramic vessel.";
    ADVANCED_SFX("sfx_ceramicbreak", r.Tile);
    Add_Effect("Flare", r.Tile, 0);
}

// A closed door (state 1) opens: passable, its next picture, state 2.
void Door_Open(TTInfo& rec, TTile& cell) {
    if (rec.State != 1) return;
    cell.Barrier = 0;
    cell.Obj += 1;
    rec.State = 2;
    SFX("SFX_Door_Open");
}

// An open door (state 2) closes: a barrier again, its former picture, state 1.
void Door_Close(TTInfo& rec, TTile& cell) {
    if (rec.State != 2) return;
    cell.Barrier = 1;
    cell.Obj -= 1;
    rec.State = 1;
    SFX("SFX_Door_Close");
}

// The trap of the record named, else of the record at the tile, is disarmed and its marker
// forgotten.
void Remove_Trap(const std::shared_ptr<TTInfo>& rec, TTile* cell, int32_t tile) {
    const auto trapped = rec ? rec : TTInfo::Get(tile);
    if (trapped) trapped->Trap = 0;
    if (cell) ClearBit(cell->Flag, TFLAG_TRAP_KNOWN);
}

// The player takes a keg: the cell is cleared and the keg's record goes.
void Take_Keg(const std::shared_ptr<TTInfo>& rec, TTile& cell) {
    ADVANCED_SFX("2_keg", rec->Tile);
    cell.Barrier = 0;
    cell.Obj = 0;
    cell.Tile_Code = TC_NONE;
    Remove_Record(rec);
}

// A zapper switched on (its blue light lit) or off.
void Switch_Zapper(TTile& cell, bool on) {
    cell.Tile_Code = on ? TC_ZAPPER_ON : TC_ZAPPER_OFF;
    if (on)
        SetBit(cell.Light, CLIGHT_BLUE);
    else
        ClearBit(cell.Light, CLIGHT_BLUE);
}

// What one map change works on: the tile named, the record named (held for the whole change)
// and the cells of both; a cell is nullptr off the map, rec_cell also without a record.
struct TChange {
    int32_t tile;
    const std::shared_ptr<TTInfo>& rec;
    TTile* cell;
    TTile* rec_cell;
};

// One row per map change code; a change whose cell or record is missing does nothing.
struct TChange_Row {
    int32_t code;
    void (*apply)(const TChange& c);
};

constexpr TChange_Row kChanges[] = {
    {MAP_TORCH_OUT,
     [](const TChange& c) {
         if (c.cell) Torch_Out(*c.cell);
     }},
    {MAP_TORCH_IN,
     [](const TChange& c) {
         if (c.cell) Torch_In(*c.cell);
     }},
    {MAP_BLOOD_SPLATTER,
     [](const TChange& c) {
         if (c.cell) Blood_Splatter(*c.cell);
     }},
    {MAP_BLOOD_POOL,
     [](const TChange& c) {
         if (c.cell) Blood_Pool(*c.cell);
     }},
    {MAP_REMOVE_BARRIER,
     [](const TChange& c) {
         if (c.cell) c.cell->Barrier = 0;
     }},
    {MAP_PORT_UP,
     [](const TChange& c) {
         if (c.cell) Port_Up(*c.cell, c.tile);
     }},
    {MAP_PORT_DOWN,
     [](const TChange& c) {
         if (c.cell) Port_Down(*c.cell, c.tile);
     }},
    {MAP_DOOR_OPEN,
     [](const TChange& c) {
         if (c.rec_cell) Door_Open(*c.rec, *c.rec_cell);
     }},
    {MAP_DOOR_CLOSE,
     [](const TChange& c) {
         if (c.rec_cell) Door_Close(*c.rec, *c.rec_cell);
     }},
    {MAP_UNLOCK,
     [](const TChange& c) {
         if (!c.rec) return;
         c.rec->Lock = 0;
         ADVANCED_SFX("SFX_Lock_Open", c.rec->Tile);
     }},
    {MAP_REMOVE_TRAP, [](const TChange& c) { Remove_Trap(c.rec, c.cell, c.tile); }},
    {MAP_LEVER_4,
     [](const TChange& c) {
         if (!c.rec_cell) return;
         c.rec->State = 4;
         c.rec_cell->Obj -= 1;
     }},
    {MAP_LEVER_5,
     [](const TChange& c) {
         if (!c.rec_cell) return;
         c.rec->State = 5;
         c.rec_cell->Obj += 1;
     }},
    {MAP_CONTAINER_OPEN,
     [](const TChange& c) {
         if (c.rec_cell) Container_Open(*c.rec, *c.rec_cell);
     }},
    {MAP_CONTAINER_CLOSE,
     [](const TChange& c) {
         if (c.rec_cell) Container_Close(*c.rec, *c.rec_cell);
     }},
    {MAP_SMASH_DOOR,
     [](const TChange& c) {
         if (c.rec) Smash_Door(c.rec, c.tile);
     }},
    {MAP_SMASH_CONTAINER,
     [](const TChange& c) {
         if (c.rec && c.cell) Smash_Container(*c.rec, *c.cell, c.tile);
     }},
    {MAP_SMASH_BARREL,
     [](const TChange& c) {
         if (c.rec && c.cell) Smash_Barrel(*c.rec, *c.cell, c.tile);
     }},
    {MAP_KEG_BLOW,
     [](const TChange& c) {
         if (!c.rec || !c.cell) return;
         ADVANCED_SFX("SFX_Bash_Break", c.rec->Tile);
         Blow_Keg(c.rec, *c.cell, c.tile, 200);
     }},
    {MAP_KEG_DROP,
     [](const TChange& c) {
         if (c.cell) Drop_Keg(*c.cell, c.tile, false);
     }},
    {MAP_KEG_TAKE,
     [](const TChange& c) {
         if (c.rec && c.cell) Take_Keg(c.rec, *c.cell);
     }},
    {MAP_DESTROY_SPECIAL,
     [](const TChange& c) {
         if (c.rec && c.cell) Destroy_Special(c.rec, *c.cell, c.tile);
     }},
    // Only a keg still standing: one already blown has left TC_KEG behind.
    {MAP_KEG_BLOW_PORT,
     [](const TChange& c) {
         if (c.cell && c.cell->Tile_Code == TC_KEG) Blow_Keg(TTInfo::Get(c.tile), *c.cell, c.tile, 100);
     }},
    {MAP_ZAPPER_ON,
     [](const TChange& c) {
         if (c.cell) Switch_Zapper(*c.cell, true);
     }},
    {MAP_ZAPPER_OFF,
     [](const TChange& c) {
         if (c.cell) Switch_Zapper(*c.cell, false);
     }},
    {MAP_COLLAPSE,
     [](const TChange& c) {
         if (c.rec) Collapse(c.rec, c.tile);
     }},
    {MAP_SHATTER_VESSEL,
     [](const TChange& c) {
         if (c.rec) Shatter_Vessel(*c.rec);
     }},
    {MAP_FUSED_KEG_DROP,
     [](const TChange& c) {
         if (c.cell) Drop_Keg(*c.cell, c.tile, true);
     }},
};

}  // namespace

int32_t Alter_Map(int32_t code, int32_t tile, const std::shared_ptr<TTInfo>& record) {
    // Hold the record for the whole change: removing it from the list must not free it while a
    // nested explosion still works with it.
    const std::shared_ptr<TTInfo> rec = record;
    const TChange change{tile, rec, Cell(tile), rec ? Cell(rec->Tile) : nullptr};
    // Codes without a row (0, 22 to 25 and anything outside 1 to 32) change nothing.
    for (const TChange_Row& row : kChanges) {
        if (row.code != code) continue;
        row.apply(change);
        break;
    }
    return 0;
}

void Set_Stats_Updater(TStatsUpdater updater) {
    stats_updater = updater;
}

void Set_Experience_Rule(TExperienceRule rule) {
    experience_rule = rule;
}
