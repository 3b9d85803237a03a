#include "world/map_cells.h"

#include "model/item.h"
#include "resources/tw_framework.h"

std::array<TTile, MAP_TILES> Map_Tile;
TList<TTInfo> Ext_Tile_List;
TList<TFire_Tile> Fire_List;
std::shared_ptr<TTInfo> Selected_Ext_Tile = std::make_shared<TTInfo>();

namespace {

// The first record of the tile in list order; records of one tile are not merged, so a later
// record of the same tile is only reached by walking the list.
std::shared_ptr<TTInfo> First_Record(int32_t t) {
    for (const auto& rec : Ext_Tile_List)
        if (rec && rec->Tile == t) return rec;
    return nullptr;
}

}  // namespace

// ---- TTile ---------------------------------------------------------------------------------

int32_t TTile::ScorchGround() {
    // Water and swamp keep no mark, and an existing decal stays (burnt remains replace it below).
    if (Base_Decal == 0 && Base <= 109) Base_Decal = 24;

    // Each rule sees what the rules before it left: once the object is gone, nothing more burns.
    if (Obj == 81) {
        Barrier = 0;
        Obj = 0;
        Base_Decal = 181;
    }
    if (Obj == 82 || Obj == 97 || Obj == 98 || Obj == 113 || Obj == 114 || Obj == 115 || Obj == 129) {
        Obj = 0;  // bushes and the like burn away; whatever barrier the cell has stays
    }
    if (Obj == 47) {
        Barrier = 0;
        Obj = 0;
        Base_Decal = 182;
    }
    if (Obj == 48) {
        Barrier = 0;
        Obj = 0;
        Base_Decal = 181;
    }
    if (Obj >= 61 && Obj <= 64) {
        Barrier = 0;
        Obj = 0;
        Base_Decal = 182;
    }
    if (Obj >= 28 && Obj <= 31) {
        Barrier = 0;
        Obj = 0;
        Base_Decal = 181;
    }
    if (Obj >= 44 && Obj <= 46) {
        Barrier = 0;
        Obj = 0;
        Base_Decal = 181;
    }
    return 0;
}

int32_t TTile::ClearToMove(int32_t crossing) const {
    if (Base == 0) return MOVE_BLOCKED;
    if (Base >= 111 && Base <= 113 && crossing == 0) return MOVE_BLOCKED;
    if (Base == 97 && crossing == 0) return MOVE_BLOCKED;
    if (Barrier == BARRIER_SOLID) return MOVE_BLOCKED;
    if (Barrier == BARRIER_WALL) return MOVE_BLOCKED;
    if (Barrier == BARRIER_LOW && crossing == 0) return MOVE_BLOCKED;
    if (CheckBit(Flag, TFLAG_OCCUPIED)) return MOVE_BLOCKED;
    if (CheckBit(Flag, TFLAG_RESERVED)) return MOVE_BLOCKED;
    if (CheckBit(Flag, TFLAG_FLAME)) return MOVE_HAZARD;
    if (CheckBit(Flag, TFLAG_BURNING)) return MOVE_HAZARD;
    if (Tile_Code == TC_ZAPPER_ON) return MOVE_HAZARD;
    if (Tile_Code == TC_DOOR) return MOVE_DOORWAY;
    return MOVE_FREE;
}

std::shared_ptr<TTInfo> TTile::GetExtTile(int32_t t) {
    return First_Record(t);
}

TTile TTile::Clone(int32_t t) {
    TTile copy;
    if (!Valid_Tile(t)) return copy;
    const TTile& src = Map_Tile[t];
    copy.Barrier = src.Barrier;
    copy.Base = src.Base;
    copy.Base_Decal = src.Base_Decal;
    copy.Obj = src.Obj;
    copy.Obj_Decal = src.Obj_Decal;
    copy.Tile_Code = src.Tile_Code;
    copy.BaseShader = src.BaseShader;
    copy.Shader = src.Shader;
    copy.Flag = src.Flag;
    return copy;
}

// ---- TTInfo --------------------------------------------------------------------------------

TTInfo::TTInfo() {
    // Every slot holds an item from the start, so a record read before it is filled (the
    // selected record at start-up) shows eight empty slots rather than missing ones.
    for (auto& slot : Item) slot = std::make_shared<TItem>();
}

int32_t TTInfo::Compare(const TTInfo* other) const {
    if (!other || other->Tile == Tile) return 0;
    return Tile < other->Tile ? -1 : 1;
}

std::shared_ptr<TTInfo> TTInfo::Get(int32_t t) {
    return First_Record(t);
}

std::string TTInfo::Get_Script(int32_t t) {
    const std::shared_ptr<TTInfo> rec = First_Record(t);
    return rec ? rec->Script : std::string();
}

// ---- Cells of a zone -----------------------------------------------------------------------

void New_Map_Tiles() {
    Map_Tile.fill(TTile());
}

int32_t Light_Bit_Of_Tile_Code(int32_t code) {
    switch (code) {
    case 25: return CLIGHT_FIRE;
    case 26: return CLIGHT_RED;
    case 27: return CLIGHT_GREEN;
    case 28: return CLIGHT_BLUE;
    case 29: return CLIGHT_YELLOW;
    default: return 0;
    }
}

int32_t Set_Load_Light(TTile& cell) {
    const int32_t coloured = Light_Bit_Of_Tile_Code(cell.Tile_Code);
    if (coloured) SetBit(cell.Light, coloured);
    if (cell.Obj_Decal == 2 || cell.Obj_Decal == 4) SetBit(cell.Light, CLIGHT_FIRE);
    if (cell.Obj == 349 || cell.Obj == 350) SetBit(cell.Light, CLIGHT_FIRE);
    if (cell.Base_Decal == 101) {
        SetBit(cell.Light, CLIGHT_FIRE);
        SetBit(cell.Flag, TFLAG_FLAME);
    }
    if (cell.Tile_Code == TC_ZAPPER_ON) SetBit(cell.Light, CLIGHT_BLUE);
    return 0;
}

int32_t Light_Colour(int32_t light) {
    // Listed in the order of precedence: a later set bit overrides an earlier one.
    struct Entry {
        int32_t bit;
        int32_t colour;
    };
    static constexpr Entry kOrder[] = {
        {CLIGHT_FIRE, 0xAA9B82},   {CLIGHT_GREEN, 0x46B46E},  {CLIGHT_RED, 0xDC2814},      {CLIGHT_BLUE, 0x468CFA},
        {CLIGHT_YELLOW, 0xC8B414}, {CLIGHT_MAGICK, 0xDC7814}, {CLIGHT_FIREBALL, 0xDC7805},
    };
    int32_t colour = 0;
    for (const Entry& e : kOrder)
        if (CheckBit(light, e.bit)) colour = e.colour;
    return colour;
}

void Reset_Map_Cells() {
    New_Map_Tiles();
    Ext_Tile_List.Clear();
    Fire_List.Clear();
    Selected_Ext_Tile = std::make_shared<TTInfo>();
}
