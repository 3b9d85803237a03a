// The zone files: a zone on disk is up to four files named after the zone, the zone map file
// (".map": header, 20,000 tile records, extended tile records), the creature file (".ent"), the
// fire file (".fir": burning tiles) and the automap picture (".opq", PNG). Shipped zones (the
// maps folder and "mods/") hold only ".map" and ".ent", in the short "fresh" layout; a zone the
// game has written (the working folder "tmp") uses the "visited" layout, which also keeps each
// cell's flags and automap level, the creatures' state and the full item records.
//
// The files carry no format mark that tells the layouts apart: the folder a file came from
// decides how it is read. Readers parse into plain records first and change no game state, so a
// damaged file leaves the zone in memory as it was; the caller decides what to do with the error.
// A file cut short, or one too large to be a zone (an over-long line, too many records, too much
// text), is refused with a message instead of being read past its end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "model/zone_lines.h"
#include "world/map_cells.h"

namespace plat {
class Stream;
class Pixmap;
}  // namespace plat
class TEntity;

// ---- The zone header globals (the zone in memory) ------------------------------------------

// The zone's flags, bit n worth 2^n.
extern int32_t Map_Flags;
inline constexpr int32_t ZONE_FLAG_QUICK_TRAVEL = 1;  // quick travel may start here
inline constexpr int32_t ZONE_FLAG_PORTAL = 2;        // the Portal spell works here
inline constexpr int32_t ZONE_FLAG_OUTDOORS = 3;      // day-and-night tint, weather, night ambience
inline constexpr int32_t ZONE_FLAG_FIREFLIES = 4;     // fireflies at night
inline constexpr int32_t ZONE_FLAG_FOG = 5;           // fog layer
inline constexpr int32_t ZONE_FLAG_RAIN = 6;          // rain weather
inline constexpr int32_t ZONE_FLAG_SNOW = 7;          // snow weather
inline constexpr int32_t ZONE_FLAG_CLOUDS = 8;        // cloud layer
// The zone's day colour, 0xRRGGBB: the tint of an indoor zone at every hour, of an outdoor one by
// day.
extern int32_t Map_Color;
// Offsets of the zone's backdrop picture, added to the position the view handle gives it.
extern int32_t PALX_OFFX;
extern int32_t PALX_OFFY;
// Where the backdrop's top-left corner is drawn: moved with the view handle, at half the speed of
// the map.
extern float PALX_X;
extern float PALX_Y;

// Counts the zones made the zone in memory (each header applied). A pass that runs scripts, which
// may load another zone, compares it before and after to know its zone is gone.
extern int32_t Zone_Serial;
// The name of the zone in memory (the file name without extension).
extern std::string Map_Filename;
extern std::string Map_Version;        // header line 1, not checked
extern std::string Map_Name;           // the title shown on entering
extern std::string Entrance_Script;    // run when a fresh zone is entered
extern std::string Return_Script;      // run when a visited zone is entered
extern std::string Exit_Script;        // run when the zone is left in travel mode
extern std::string Parallax_Map_Name;  // backdrop file in the graphics folder; "" or "EMPTY": none
extern std::string Map_Atmosphere_Day;
extern std::string Map_Atmosphere_Night;
extern std::string Map_RandSound1;
extern std::string Map_RandSound2;
extern int32_t Rand_Enc_1;  // camp-encounter creature ids, 0 for none
extern int32_t Rand_Enc_2;
extern int32_t Map_Treegroup;  // number of the tree sheet "iso_trees<n>.png"
extern float Cloud_Offset_X;   // scroll position of the cloud layer
extern float Cloud_Offset_Y;

// The header values of no zone.
void Reset_Zone_Header();

// ---- Formats -------------------------------------------------------------------------------

// The layout of a zone file, decided by the folder it lives in.
inline constexpr int32_t ZONE_FRESH = 0;    // maps folder or "mods/"
inline constexpr int32_t ZONE_VISITED = 1;  // the working folder

// The record version the writer stores; with it a visited zone's tile records carry Cart.
inline constexpr int32_t ZONE_RECORD_VERSION = 2;
// Cell flag bits that only the frame drawing uses (effect particles, projectile overhead, blast
// ring): never written into a saved zone.
inline constexpr int32_t ZONE_UNSAVED_FLAGS =
    (1 << TFLAG_PARTICLES) | (1 << TFLAG_PROJECTILE) | (1 << TFLAG_BLAST_RING);

// Limits beyond which a file is refused as too large to be a zone.
inline constexpr size_t ZONE_TEXT_MAX = 8 * 1024 * 1024;  // bytes of text in one file
inline constexpr int32_t ZONE_RECORDS_MAX = MAP_TILES;    // extended records, creatures, fires

// The zone header as stored (the music tracks are the sound engine's, the start tile the
// player's, the cloud offsets whole numbers).
struct TZone_Header {
    std::string Map_Version;
    std::string Map_Name;
    std::string Entrance_Script;
    std::string Return_Script;
    std::string Exit_Script;
    std::string Parallax_Map_Name;
    std::array<std::string, 2> Music_Track;
    std::string Map_Atmosphere_Day;
    std::string Map_Atmosphere_Night;
    std::string Map_RandSound1;
    std::string Map_RandSound2;
    int32_t Record_Version = ZONE_RECORD_VERSION;
    int32_t Reserved = 1;
    int32_t Rand_Enc_1 = 0;
    int32_t Rand_Enc_2 = 0;
    int32_t Map_Color = 0;
    int32_t PALX_OFFX = 0;
    int32_t PALX_OFFY = 0;
    int32_t Cloud_X = 0;
    int32_t Cloud_Y = 0;
    int32_t Map_Flags = 0;
    int32_t Start_Tile = 0;
    int32_t Map_Treegroup = 0;
    int32_t Saved_Turn = 0;  // game turn at which the zone was written
};

// A zone map file as read: header, the 20,000 cells (only the stored fields set; a fresh zone's
// Flag and Cart, and a visited zone's Cart below record version 2, are 0) and the extended
// records in file order, each with 8 items.
struct TZone_Map {
    TZone_Header Header;
    std::vector<TTile> Tiles;
    std::vector<std::shared_ptr<TTInfo>> Ext_Tiles;
};

// One record of a zone creature file. A fresh zone stores only ID, X, Y, Facing and Script.
struct TZone_Creature {
    int32_t ID = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Facing = 0;
    std::string Script;  // fresh zone: "" keeps the creature table's script
    int32_t Alignment = 0;
    int32_t Mobility = 0;
    int32_t Current_HP = 0;
    int32_t Frame = 0;
    int32_t HomeTile = 0;
    std::array<int32_t, 31> Effect{};  // turns left by effect id 1 to 30; entry 0 unused
};

// Readers. On failure they return false with a message in `error`; `out` is then unspecified.
bool Read_Zone_Map(plat::Stream& s, int32_t layout, TZone_Map& out, std::string& error);
// The parts of a zone map file on their own: the header, and the extended tile records (with
// their item slots) up to the end of the stream.
bool Read_Zone_Header(plat::Stream& s, TZone_Header& out, std::string& error);
bool Read_Ext_Tiles(plat::Stream& s, int32_t layout, std::vector<std::shared_ptr<TTInfo>>& out, std::string& error);
// How closely a zone file is read. A saved game without its list of files is read strictly,
// as nothing else tells a damaged file from a whole one there.
enum class TZone_Read : int32_t { Lenient, Strict };
// Stops at the end of the stream or at an end record (id 0; the two bytes after it may be
// missing); what follows an end record is ignored. A strict read of a visited zone's file, which
// the game writes without an end record, refuses an id of 0 and a record whose X, Y or facing is
// off the map or not a direction 1 to 8 (a file that is not a creature file, or a flipped byte).
bool Read_Zone_Creatures(plat::Stream& s, int32_t layout, std::vector<TZone_Creature>& out, std::string& error,
                         TZone_Read read = TZone_Read::Lenient);
// Fire records (Duration, Tile) up to the end. Fire and extended tile records that name a tile off
// the map are dropped (one line on standard error) rather than refusing the zone: the game itself
// may have written them.
bool Read_Zone_Fires(plat::Stream& s, std::vector<TFire_Tile>& out, std::string& error);

// Writers; each returns false when the stream refused a write.
bool Write_Zone_Header(plat::Stream& s, const TZone_Header& header);
// The 20,000 tile records of `tiles` (MAP_TILES cells). Visited layout: Flag without the unsaved
// bits, and Cart when the header's record version is 2 (the writer's always is).
bool Write_Tile_Records(plat::Stream& s, const TTile* tiles, int32_t layout,
                        int32_t record_version = ZONE_RECORD_VERSION);
// One extended record with its 8 item slots: the items' Description lines (fresh) or item
// records (visited). A missing item is written as a blank one.
bool Write_Ext_Tile(plat::Stream& s, const TTInfo& record, int32_t layout);
// A whole zone map file: header, tile records (Tiles must hold MAP_TILES cells), records.
bool Write_Zone_Map(plat::Stream& s, const TZone_Map& map, int32_t layout);
// Creature records; the fresh layout ends with an end record (three zero bytes), the visited one
// has none.
bool Write_Zone_Creatures(plat::Stream& s, const std::vector<TZone_Creature>& creatures, int32_t layout);
bool Write_Zone_Fires(plat::Stream& s, const std::vector<TFire_Tile>& fires);

// What a creature of the zone stores.
TZone_Creature Zone_Creature_Of(const TEntity& e);

// The zone header of the zone in memory, as Save_World writes it: the globals, the sound
// engine's two track names, the player's tile and the game turn.
TZone_Header Current_Zone_Header();
// Makes the header the zone in memory's header globals: an empty night ambience takes the day
// ambience; cloud offsets of 0 and 0 become y -400 and x a random whole number from -300 to 200;
// the tree sheet number keeps its low 8 bits. Map_Filename, the music and the start tile are the
// loader's. Returns 0.
int32_t Apply_Zone_Header(const TZone_Header& header);

// ---- Folders and files ---------------------------------------------------------------------

// The working folder: Sys.SavePath + "tmp/".
std::string Zone_Work_Folder();

// Where a zone's files are. Found is false when no zone map file exists in the working, maps or
// mods folder (in that order), or when the name is not a plain file name. A zone map name taken
// by something that is no file (a folder) is passed over; Refused then tells the first of them,
// with its path and the reason, for the loader to report.
struct TZone_Location {
    bool Found = false;
    std::string Refused;
    int32_t Layout = ZONE_FRESH;
    std::string Map_File;
    std::string Creature_File;  // working folder (visited), else the folder of the map file
    std::string Fire_File;      // always the working folder
    std::string Automap_File;   // visited zones only; "" for a fresh one
};
TZone_Location Find_Zone(const std::string& name);
// The title (header line 2) of the zone `name` as the world holds it, in the maps or mods folder,
// whatever the working folder holds: every visit writes it back unchanged. False when the world
// has no such zone or its header cannot be read.
bool World_Zone_Title(const std::string& name, std::string& title);

// File readers. A missing creature or fire file is no error: true with nothing read.
bool Read_Zone_Map_File(const std::string& path, int32_t layout, TZone_Map& out, std::string& error);
bool Read_Zone_Creature_File(const std::string& path, int32_t layout, std::vector<TZone_Creature>& out,
                             std::string& error, TZone_Read read = TZone_Read::Lenient);
bool Read_Zone_Fire_File(const std::string& path, std::vector<TFire_Tile>& out, std::string& error);
// The automap picture: nullptr with a message when missing, unreadable or not 200 x 200.
std::shared_ptr<plat::Pixmap> Load_Zone_Automap(const std::string& path, std::string& error);
// Saves the automap picture as PNG (compression level 5) in place of the file (in the existing
// file's spelling of the name), synced to the disk; the previous file stays when the writing
// fails.
bool Save_Zone_Automap(const plat::Pixmap& pixmap, const std::string& path, std::string& error);

// Writes the zone in memory into the working folder under Map_Filename: ".opq" (AutoMap_Pixmap),
// ".ent" (Entity_List), ".map" (header, Map_Tile, Ext_Tile_List) and ".fir" (Fire_List; with no
// fire an older ".fir" is deleted). All files are first written beside their old versions
// ("<file>.part"); only when every one is complete are they renamed into place, so a failed
// writing leaves all the previous files as they were. Nothing is put on the disk: the next start
// empties the working folder, and a save puts its own copies on the disk.
// A file that exists under another case of the name (file or folder) is replaced in its own
// spelling, never doubled. Returns 0, or 1 when a file could not be written (the first failure
// stops it, its reason in `error`).
int32_t Save_World(std::string* error = nullptr);
