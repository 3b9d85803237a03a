// The zone in memory: the 20,000 map cells, the extended records of the object cells and the
// burning tiles. Every subsystem reads and writes these fields directly; the value tables below
// fix what each code and bit means so that all of them agree.
//
// Cell vocabulary (bit n of a bit set is worth 2^n, tested and changed with CheckBit, SetBit,
// ClearBit and ToggleBit):
//
// Barrier: 0 open; 1 solid obstacle (walls, obstacle objects, closed door, lowered portcullis,
//   shown scripted object), blocks movers and sight; 2 wall, blocks movers and sight, and a step
//   straight north (south) is refused while the north-east or north-west (south-east or
//   south-west) neighbour has barrier 2; 5 low obstacle (a set-down powder keg), blocks only
//   movers that cannot cross, sight in the lenient mode looks past it. Any other nonzero value
//   counts where a test asks for any barrier at all and does not block passability.
// Base (floor, frame Base-1 of Iso_Base): 0 no floor (impassable, nothing drawn, skipped by fire,
//   blasts and drops); 33..80 sheltered from weather; 53 never catches fire; 97 passable only
//   with crossing; 108 and below may take a powder keg; 109 lava; 110 swamp; 111..255 water, of
//   which 111..113 deep (passable only with crossing); 97, 109, 111..113, 119, 120 never a drop
//   space; 110 and above keep no scorch mark.
// Base_Decal (frame n-1 of Iso_BaseDecal): 24 scorch mark, 61 ceramic shards, 101 fire pit,
//   116..119 blood splatter stages, 120 blood pool, 166 trap marker, 181/182 burnt remains,
//   183 keg crater, 197/198 bones, 215 broken door planks; 89 goes with an emptied pile.
// Obj: 0 none; 1..255 frame Obj-1 of Iso_Obj (251..255 also a tree: tree frames 3, 4, 0, 1, 2);
//   256..415 frame Obj-256 of Iso_Walls; 1000..1003 the zone's special images SpGFX1..4. Named
//   objects: 25 pile of dropped things, 83/84 campfire, 98 and 129..133 bushes, 165 glowing
//   mushrooms, 347/348 lanterns, 351 lamp, 349/350 wall torches.
// Obj_Decal (frame n-1 of Iso_ObjDecal, 64 px above the cell): 2/4 sconce with a burning torch,
//   3/5 the same empty; 81/97 lowered portcullis, 82/98 raised; 6/7 door-frame remains. Wall
//   objects of tile codes 9 and 12 with decals 2, 3, 14, 15, 16, 47, 61 cannot be reached facing
//   east, south-east or south; with 4, 5, 30, 31, 32, 48, 62 not facing south, south-west or west.
// Tile_Code: 0 nothing; 1 searchable object or pile; 2 closable container (State 1 closed,
//   2 open, 3 broken); 3 pile without object (its floor decal is the picture); 4 pile of dropped
//   loot; 5 door (State 1 closed with Barrier 1, 2 open with Barrier 0); 6 scripted obstacle;
//   7 damage-triggered object; 8 unused; 9 wall-mounted readable; 10 readable; 11 breakable
//   barrel or urn; 12 wall sconce; 13 proximity trigger; 14 floor trigger or trap plate;
//   15 powder keg; 16 well; 17 archery target; 18 special breakable (may release creature
//   XT_FLAG); 19 live zapper; 20 zapper switched off; 21 special object image (file in
//   Description2); 22 collapsible object; 23 blast-only vessel; 24 keg with a burning fuse;
//   25..29 coloured light source; 30..48 local ambient sound, slot code-29.
// Flag bits: 1 never a drop space; 2 object hidden; 4 effect particles bound to the cell;
//   5 trap known to the player; 6 burning; 7 occupied; 8 reserved by a mover stepping in;
//   9 projectile overhead; 10 open flame on the floor; 11 no disease; 14 blast ring drawn.
// Light bits: 1 fire (170,155,130); 2 blue (70,140,250); 3 red (220,40,20); 4 green
//   (70,180,110); 5 yellow (200,180,20); 6 fireball (220,120,5); 7 magick (220,120,20).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/tlist.h"

class TItem;

// Barrier values.
inline constexpr int32_t BARRIER_OPEN = 0;
inline constexpr int32_t BARRIER_SOLID = 1;
inline constexpr int32_t BARRIER_WALL = 2;
inline constexpr int32_t BARRIER_LOW = 5;

// Flag bits (bit numbers).
inline constexpr int32_t TFLAG_NO_DROP = 1;
inline constexpr int32_t TFLAG_HIDDEN = 2;
inline constexpr int32_t TFLAG_PARTICLES = 4;
inline constexpr int32_t TFLAG_TRAP_KNOWN = 5;
inline constexpr int32_t TFLAG_BURNING = 6;
inline constexpr int32_t TFLAG_OCCUPIED = 7;
inline constexpr int32_t TFLAG_RESERVED = 8;
inline constexpr int32_t TFLAG_PROJECTILE = 9;
inline constexpr int32_t TFLAG_FLAME = 10;
inline constexpr int32_t TFLAG_NO_DISEASE = 11;
inline constexpr int32_t TFLAG_BLAST_RING = 14;

// Floors (Base) that the rules name.
inline constexpr int32_t BASE_LAVA = 109;
inline constexpr int32_t BASE_SWAMP = 110;

// Base_Decal of a cell whose trap the player has found.
inline constexpr int32_t DECAL_TRAP_MARKER = 166;

// Tile codes that the rules name (the whole list is above).
inline constexpr int32_t TC_NONE = 0;
inline constexpr int32_t TC_REMAINS = 1;  // searchable object or pile
inline constexpr int32_t TC_CONTAINER = 2;
inline constexpr int32_t TC_PILE = 3;  // pile without object: its floor decal shows it
inline constexpr int32_t TC_DOOR = 5;
inline constexpr int32_t TC_SCRIPTED_OBSTACLE = 6;  // walking into it runs its script
inline constexpr int32_t TC_HIT_TRIGGER = 7;        // damage-triggered object
inline constexpr int32_t TC_WALL_READABLE = 9;      // wall-mounted readable
inline constexpr int32_t TC_READABLE = 10;
inline constexpr int32_t TC_BARREL = 11;  // breakable barrel or urn
inline constexpr int32_t TC_SCONCE = 12;
inline constexpr int32_t TC_PROXIMITY_TRIGGER = 13;
inline constexpr int32_t TC_FLOOR_TRIGGER = 14;  // floor trigger or trap plate
inline constexpr int32_t TC_KEG = 15;
inline constexpr int32_t TC_WELL = 16;
inline constexpr int32_t TC_SPECIAL = 18;  // special breakable
inline constexpr int32_t TC_ZAPPER_ON = 19;
inline constexpr int32_t TC_ZAPPER_OFF = 20;
inline constexpr int32_t TC_SPECIAL_IMAGE = 21;
inline constexpr int32_t TC_FUSED_KEG = 24;
inline constexpr int32_t TC_FIRST_LOCAL_SOUND = 30;  // local ambient sounds 30 to 48
inline constexpr int32_t TC_LAST_LOCAL_SOUND = 48;

// Light bits (bit numbers) of a cell.
inline constexpr int32_t CLIGHT_FIRE = 1;
inline constexpr int32_t CLIGHT_BLUE = 2;
inline constexpr int32_t CLIGHT_RED = 3;
inline constexpr int32_t CLIGHT_GREEN = 4;
inline constexpr int32_t CLIGHT_YELLOW = 5;
inline constexpr int32_t CLIGHT_FIREBALL = 6;
inline constexpr int32_t CLIGHT_MAGICK = 7;

// Passability codes of TTile::ClearToMove.
inline constexpr int32_t MOVE_FREE = 0;
inline constexpr int32_t MOVE_DOORWAY = 1;
inline constexpr int32_t MOVE_HAZARD = 2;
inline constexpr int32_t MOVE_BLOCKED = 3;

// Number of item slots of an extended record.
inline constexpr int32_t EXT_TILE_ITEMS = 8;

class TTInfo;

// One map cell. A new cell has every field 0.
class TTile {
public:
    int32_t Barrier = 0;      // what stops movers and sight
    int32_t Base = 0;         // floor: 0 none, n frame n-1 of the floor sheet
    int32_t Base_Decal = 0;   // floor decal: 0 none
    int32_t Obj = 0;          // object standing on the cell: 0 none
    int32_t Obj_Decal = 0;    // decal on the object or wall: 0 none
    int32_t Tile_Code = 0;    // what the object is for
    int32_t BaseShader = 0;   // 0xRRGGBB light reaching the cell before the player's own light
    int32_t Shader = 0;       // 0xRRGGBB the cell is drawn with
    int32_t Flag = 0;         // bit set of cell states
    int32_t Light = 0;        // bit set of light sources on the cell
    int32_t LUM = 0;          // brightness 0..255 of the cell's final light
    int32_t Cart = 0;         // automap level: 0 never mapped; only rises
    float Blast_Ring = 0.0f;  // scale of the blast ring drawn while flag bit 14 is set

    // Marks the cell burnt: a scorch mark on a bare dry floor, burnable objects burnt away.
    // Returns 0.
    int32_t ScorchGround();
    // The passability code of the cell: 0 free, 1 open doorway, 2 passable hazard, 3 blocked.
    // crossing is nonzero for movers that cross deep water, floor 97 and low obstacles.
    int32_t ClearToMove(int32_t crossing) const;

    // The first record of Ext_Tile_List whose Tile is t, or nullptr.
    static std::shared_ptr<TTInfo> GetExtTile(int32_t t);
    // A new cell with the stored and drawing fields of cell t copied (Barrier, Base, Base_Decal,
    // Obj, Obj_Decal, Tile_Code, BaseShader, Shader, Flag); Light, LUM, Cart and Blast_Ring 0.
    // A t outside the map gives a new empty cell.
    static TTile Clone(int32_t t);
};

// The extended record of one object cell: name, texts, hit points, lock, trap, state, script and
// contents.
class TTInfo {
public:
    int32_t Tile = 0;          // the cell the record belongs to; never changes once placed
    std::string Description;   // name: "You see " + Description
    std::string Description2;  // text of a readable object; image file for tile code 21
    int32_t HP = 0;            // hit points of a breakable object
    int32_t MAX_HP = 0;
    int32_t XT_FLAG = 0;  // 1 pile of dropped things, 2 clam; tile code 18: creature id released
    int32_t Lock = 0;     // 0 unlocked, 1..13 lock kind (Lock_Name)
    int32_t Trap = 0;     // 0 none, 1..10 trap kind (Trap_Name)
    int32_t Value = 0;    // loot level of a container; sconce 1: relit at dusk; egg sack: experience
    int32_t State = 0;    // doors 1 closed 2 open; containers 1 closed 2 open 3 broken; levers 4, 5
    std::string Script;   // run on use, approach, step, hit or taking; empty: none
    // Contents. Every slot always holds an item; a blank Description marks an empty slot, "RANDOM"
    // (any case) in slot 0 asks for generated contents, "EMPTY" for none.
    std::array<std::shared_ptr<TItem>, EXT_TILE_ITEMS> Item;

    // Tile and every number 0, the texts empty, eight blank items.
    TTInfo();

    // Orders records by Tile only: 0 when other is null or has the same Tile, -1 when this Tile is
    // smaller, 1 when larger. Nothing removes or finds records by it: Ext_Tile_List removes and
    // finds a record by identity, so two records of one tile stay apart. Matching by tile would
    // remove the cell's older record when the newer one is named, losing the older one's
    // contents and leaving the named one in place.
    int32_t Compare(const TTInfo* other) const;
    int32_t Compare(const std::shared_ptr<TTInfo>& other) const { return Compare(other.get()); }

    // The first record of Ext_Tile_List whose Tile is t, or nullptr.
    static std::shared_ptr<TTInfo> Get(int32_t t);
    // The Script of the first record of tile t; the empty text when there is no record.
    static std::string Get_Script(int32_t t);
};

// One burning cell or lit fuse. Removed from Fire_List by identity.
class TFire_Tile {
public:
    int32_t Tile = 0;      // the burning cell
    int32_t Duration = 0;  // turns it still burns
};

// The cells of the zone, indexed by tile index (Y * 100 + X). The table lives for the whole run;
// a zone load replaces every entry by a new cell (New_Map_Tiles), so nothing a cell held survives
// a zone change.
extern std::array<TTile, MAP_TILES> Map_Tile;
// The cell of a tile index (Y * 100 + X) the caller has checked.
inline TTile& Map_Cell(int32_t t) {
    return Map_Tile[size_t(t)];
}
// The extended records of the current zone's object cells, in insertion order, never sorted.
extern TList<TTInfo> Ext_Tile_List;
// The burning tiles and lit fuses of the current zone.
extern TList<TFire_Tile> Fire_List;
// The record of the map object being used, opened or searched (may be null after a use of a cell
// without a record); a fresh empty record before the first use.
extern std::shared_ptr<TTInfo> Selected_Ext_Tile;

// Replaces all 20,000 cells by new cells (every field 0).
void New_Map_Tiles();

// The light bit a coloured light source of this tile code carries (25 -> 1, 26 -> 3, 27 -> 4,
// 28 -> 2, 29 -> 5), 0 for any other code.
int32_t Light_Bit_Of_Tile_Code(int32_t code);
// Derives the cell's light sources from its contents, as a zone load does on every cell: the
// light bit of tile codes 25..29, bit 1 for a lit sconce (object decal 2 or 4), for wall torches
// (object 349, 350) and for a fire pit (floor decal 101, which also sets flag bit 10), bit 2 for a
// live zapper (tile code 19). Bits already set stay. Returns 0.
int32_t Set_Load_Light(TTile& cell);
// The packed colour 0xRRGGBB of the light of a Light bit set: with several bits set, the last set
// bit in the order 1, 4, 3, 2, 5, 7, 6 decides; 0 when no light bit 1..7 is set.
int32_t Light_Colour(int32_t light);

// New cells, empty lists and a fresh selected record, as at start-up.
void Reset_Map_Cells();
