#include "world/zone_files.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/notes.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "world/automap.h"

int32_t Map_Flags = 0;
int32_t Map_Color = 0;
int32_t PALX_OFFX = 0;
int32_t PALX_OFFY = 0;
float PALX_X = 0.0f;
float PALX_Y = 0.0f;

std::string Map_Filename;
std::string Map_Version;
std::string Map_Name;
std::string Entrance_Script;
std::string Return_Script;
std::string Exit_Script;
std::string Parallax_Map_Name;
std::string Map_Atmosphere_Day;
std::string Map_Atmosphere_Night;
std::string Map_RandSound1;
std::string Map_RandSound2;
int32_t Zone_Serial = 0;
int32_t Rand_Enc_1 = 0;
int32_t Rand_Enc_2 = 0;
int32_t Map_Treegroup = 0;
float Cloud_Offset_X = 0.0f;
float Cloud_Offset_Y = 0.0f;

void Reset_Zone_Header() {
    Zone_Serial = 0;
    Map_Flags = 0;
    Map_Color = 0;
    PALX_OFFX = 0;
    PALX_OFFY = 0;
    PALX_X = 0.0f;
    PALX_Y = 0.0f;
    Map_Filename.clear();
    Map_Version.clear();
    Map_Name.clear();
    Entrance_Script.clear();
    Return_Script.clear();
    Exit_Script.clear();
    Parallax_Map_Name.clear();
    Map_Atmosphere_Day.clear();
    Map_Atmosphere_Night.clear();
    Map_RandSound1.clear();
    Map_RandSound2.clear();
    Rand_Enc_1 = 0;
    Rand_Enc_2 = 0;
    Map_Treegroup = 0;
    Cloud_Offset_X = 0.0f;
    Cloud_Offset_Y = 0.0f;
}

namespace {

constexpr size_t kShortTileRecord = 7;  // Barrier, Base, Base_Decal, Obj (2), Obj_Decal, Tile_Code
constexpr size_t kFlagTileRecord = 11;  // + Flag
constexpr size_t kFullTileRecord = 15;  // + Flag, Cart

size_t Tile_Record_Size(int32_t layout, int32_t record_version) {
    if (layout != ZONE_VISITED) return kShortTileRecord;
    return record_version == ZONE_RECORD_VERSION ? kFullTileRecord : kFlagTileRecord;
}

uint8_t Low_Byte(int32_t v) {
    return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu);
}
int16_t Low_Short(int32_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu));
}

void Put_Int(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>((u >> 8) & 0xFF);
    p[2] = static_cast<uint8_t>((u >> 16) & 0xFF);
    p[3] = static_cast<uint8_t>(u >> 24);
}
int32_t Get_Int(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// Reads the text lines of one file against the file's text budget.
class Line_Reader {
public:
    explicit Line_Reader(plat::Stream& s) : s_(s) {}

    // False with a message naming `what` when the line is missing or too long, or the file holds
    // too much text.
    bool Line(std::string& out, const std::string& what, std::string& error) {
        const int32_t r = Read_Zone_Line(s_, out);
        if (r == 1) {
            error = "the file ends before " + what;
            return false;
        }
        if (r == 2) {
            error = what + " is longer than " + std::to_string(ZONE_LINE_MAX) + " bytes";
            return false;
        }
        return Count(out.size(), error);
    }
    // Counts text read by others (item records).
    bool Count(size_t bytes, std::string& error) {
        text_ += bytes;
        if (text_ > ZONE_TEXT_MAX) {
            error =
                "the file holds more than " + std::to_string(ZONE_TEXT_MAX) + " bytes of text: too large for a zone";
            return false;
        }
        return true;
    }

private:
    plat::Stream& s_;
    size_t text_ = 0;
};

bool Read_Header(plat::Stream& s, Line_Reader& lines, TZone_Header& h, std::string& error) {
    std::string* texts[12] = {&h.Map_Version,          &h.Map_Name,       &h.Entrance_Script,
                              &h.Return_Script,        &h.Exit_Script,    &h.Parallax_Map_Name,
                              &h.Music_Track[0],       &h.Music_Track[1], &h.Map_Atmosphere_Day,
                              &h.Map_Atmosphere_Night, &h.Map_RandSound1, &h.Map_RandSound2};
    for (int i = 0; i < 12; ++i)
        if (!lines.Line(*texts[i], "header line " + std::to_string(i + 1), error)) return false;
    h.Record_Version = s.ReadByte();
    h.Reserved = s.ReadByte();
    h.Rand_Enc_1 = s.ReadByte();
    h.Rand_Enc_2 = s.ReadByte();
    h.Map_Color = s.ReadInt();
    h.PALX_OFFX = s.ReadInt();
    h.PALX_OFFY = s.ReadInt();
    h.Cloud_X = s.ReadInt();
    h.Cloud_Y = s.ReadInt();
    h.Map_Flags = s.ReadInt();
    h.Start_Tile = s.ReadInt();
    h.Map_Treegroup = s.ReadInt();
    h.Saved_Turn = s.ReadInt();
    if (s.Failed()) {
        error = "the file ends inside the zone header";
        return false;
    }
    std::string skipped;
    for (int i = 0; i < 3; ++i)
        if (!lines.Line(skipped, "header line " + std::to_string(26 + i), error)) return false;
    return true;
}

bool Read_Tiles(plat::Stream& s, int32_t layout, int32_t record_version, std::vector<TTile>& tiles,
                std::string& error) {
    const size_t size = Tile_Record_Size(layout, record_version);
    tiles.assign(MAP_TILES, TTile());
    // The records are read a batch at a time: a buffer for all of them would be fresh memory
    // (fresh pages cost a fault each) on every zone load.
    constexpr size_t kBatchRecords = 256;
    uint8_t batch[kBatchRecords * kFullTileRecord];
    for (size_t first = 0; first < tiles.size(); first += kBatchRecords) {
        const size_t count = std::min(kBatchRecords, tiles.size() - first);
        if (s.ReadBytes(batch, count * size) != count * size) {
            error = "the file ends inside the tile records (" + std::to_string(MAP_TILES) + " records of " +
                    std::to_string(size) + " bytes expected)";
            return false;
        }
        const uint8_t* p = batch;
        for (size_t t = first; t < first + count; ++t, p += size) {
            TTile& cell = tiles[t];
            cell.Barrier = p[0];
            cell.Base = p[1];
            cell.Base_Decal = p[2];
            cell.Obj = p[3] | (p[4] << 8);
            cell.Obj_Decal = p[5];
            cell.Tile_Code = p[6];
            if (size >= kFlagTileRecord) cell.Flag = Get_Int(p + 7);
            if (size >= kFullTileRecord) cell.Cart = Get_Int(p + 11);
        }
    }
    return true;
}

// After a record's tile was read: the file must not have ended. A tile off the map is not an
// error here: the game has written such records itself, so the record is read whole and dropped.
bool Record_Tile_Read(const plat::Stream& s, const std::string& what, std::string& error) {
    if (s.Failed()) {
        error = "the file ends inside " + what;
        return false;
    }
    return true;
}

// Counts records dropped for naming a tile off the map, and says so once per file.
class Off_Map_Records {
public:
    explicit Off_Map_Records(const char* kind) : kind_(kind) {}
    ~Off_Map_Records() {
        if (count_ == 0) return;
        std::fprintf(stderr,
                     "Zone file: %d %s record(s) naming a tile off the map dropped (first: "
                     "tile %d)\n",
                     int(count_), kind_, int(first_));
    }
    Off_Map_Records(const Off_Map_Records&) = delete;
    Off_Map_Records& operator=(const Off_Map_Records&) = delete;

    // True when the record is to be kept.
    bool Keep(int32_t tile) {
        if (Valid_Tile(tile)) return true;
        if (count_++ == 0) first_ = tile;
        return false;
    }

private:
    const char* kind_;
    int32_t count_ = 0;
    int32_t first_ = 0;
};

bool Read_Ext_Tile(plat::Stream& s, Line_Reader& lines, int32_t layout, TTInfo& rec, const std::string& what,
                   std::string& error) {
    rec.Tile = s.ReadInt();
    if (!Record_Tile_Read(s, what, error)) return false;
    if (!lines.Line(rec.Description, "the description of " + what, error)) return false;
    // A misspelt name in the shipped zones.
    if (rec.Description == "a leaked, rotted barrel.") rec.Description = "a leaking, rotted barrel.";
    if (!lines.Line(rec.Description2, "the second description of " + what, error)) return false;
    rec.HP = s.ReadInt();
    rec.MAX_HP = s.ReadInt();
    rec.XT_FLAG = s.ReadByte();
    rec.Lock = s.ReadByte();
    rec.Trap = s.ReadByte();
    // Signed, so that -1 (the loot level by the player's level) comes back as written; every
    // value the game stores here (-1 to 10, 0 and 1, experience) fits.
    rec.Value = s.ReadShort();
    rec.State = s.ReadByte();
    if (s.Failed()) {
        error = "the file ends inside " + what;
        return false;
    }
    if (!lines.Line(rec.Script, "the script of " + what, error)) return false;
    for (int32_t slot = 0; slot < EXT_TILE_ITEMS; ++slot) {
        auto item = std::make_shared<TItem>();
        const std::string slot_name = "item slot " + std::to_string(slot) + " of " + what;
        if (layout == ZONE_VISITED) {
            if (item->Load_Item(s) != 0) {
                error = "the file ends inside " + slot_name + ", or a text in it is too long";
                return false;
            }
            if (!lines.Count(item->Description.size() + item->Script.size() + item->Spell.size(), error)) return false;
        } else if (!lines.Line(item->Description, slot_name, error)) {
            return false;
        }
        rec.Item[size_t(slot)] = std::move(item);
    }
    return true;
}

bool Read_Ext_Records(plat::Stream& s, Line_Reader& lines, int32_t layout, std::vector<std::shared_ptr<TTInfo>>& out,
                      std::string& error) {
    Off_Map_Records off_map("extended tile");
    for (size_t n = 0; !s.Eof(); ++n) {  // n counts the dropped records too
        if (n >= size_t(ZONE_RECORDS_MAX)) {
            error = "more than " + std::to_string(ZONE_RECORDS_MAX) + " extended tile records: too large for a zone";
            return false;
        }
        auto rec = std::make_shared<TTInfo>();
        if (!Read_Ext_Tile(s, lines, layout, *rec, "extended tile record " + std::to_string(n + 1), error))
            return false;
        if (off_map.Keep(rec->Tile)) out.push_back(std::move(rec));
    }
    if (s.Failed()) {
        error = "the file could not be read to its end";
        return false;
    }
    return true;
}

}  // namespace

bool Read_Zone_Map(plat::Stream& s, int32_t layout, TZone_Map& out, std::string& error) {
    Line_Reader lines(s);
    out = TZone_Map();
    if (!Read_Header(s, lines, out.Header, error)) return false;
    if (!Read_Tiles(s, layout, out.Header.Record_Version, out.Tiles, error)) return false;
    return Read_Ext_Records(s, lines, layout, out.Ext_Tiles, error);
}

bool Read_Zone_Header(plat::Stream& s, TZone_Header& out, std::string& error) {
    Line_Reader lines(s);
    out = TZone_Header();
    return Read_Header(s, lines, out, error);
}

bool Read_Ext_Tiles(plat::Stream& s, int32_t layout, std::vector<std::shared_ptr<TTInfo>>& out, std::string& error) {
    Line_Reader lines(s);
    out.clear();
    return Read_Ext_Records(s, lines, layout, out, error);
}

bool Read_Zone_Creatures(plat::Stream& s, int32_t layout, std::vector<TZone_Creature>& out, std::string& error,
                         TZone_Read read) {
    const bool strict = read == TZone_Read::Strict && layout == ZONE_VISITED;
    Line_Reader lines(s);
    out.clear();
    while (!s.Eof()) {
        if (out.size() >= size_t(ZONE_RECORDS_MAX)) {
            error = "more than " + std::to_string(ZONE_RECORDS_MAX) + " creature records: too large for a zone";
            return false;
        }
        const std::string what = "creature record " + std::to_string(out.size() + 1);
        TZone_Creature c;
        c.ID = s.ReadByte();
        if (c.ID == 0 && strict) {
            error = what + " has the id 0 of an end record, which the game never writes here";
            return false;
        }
        if (c.ID == 0) {
            // The end record. Its other two bytes do not matter and may be missing: a file cut
            // after the id still ends here, and nothing is read past its end.
            for (int i = 0; i < 2 && !s.Eof(); ++i) s.ReadByte();
            return true;
        }
        c.X = s.ReadByte();
        c.Y = s.ReadByte();
        c.Facing = s.ReadByte();
        if (s.Failed()) {
            error = "the file ends inside " + what;
            return false;
        }
        if (strict && (c.X >= MAP_COLUMNS || c.Y >= MAP_ROWS || c.Facing < FACING_N || c.Facing > FACING_NW)) {
            error = what + " stands at column " + std::to_string(c.X) + ", row " + std::to_string(c.Y) + " facing " +
                    std::to_string(c.Facing) + ": not a place on the map and a direction 1 to 8";
            return false;
        }
        if (!lines.Line(c.Script, "the script of " + what, error)) return false;
        if (layout == ZONE_VISITED) {
            c.Alignment = s.ReadByte();
            c.Mobility = s.ReadByte();
            c.Current_HP = s.ReadInt();
            c.Frame = s.ReadByte();
            c.HomeTile = s.ReadInt();
            for (int32_t e = 1; e <= 30; ++e) c.Effect[size_t(e)] = s.ReadInt();
            if (s.Failed()) {
                error = "the file ends inside " + what;
                return false;
            }
        }
        out.push_back(std::move(c));
    }
    return true;
}

bool Read_Zone_Fires(plat::Stream& s, std::vector<TFire_Tile>& out, std::string& error) {
    out.clear();
    Off_Map_Records off_map("fire");
    for (size_t n = 0; !s.Eof(); ++n) {  // n counts the dropped records too
        if (n >= size_t(ZONE_RECORDS_MAX)) {
            error = "more than " + std::to_string(ZONE_RECORDS_MAX) + " fire records: too large for a zone";
            return false;
        }
        TFire_Tile f;
        f.Duration = s.ReadInt();
        f.Tile = s.ReadInt();
        if (!Record_Tile_Read(s, "fire record " + std::to_string(n + 1), error)) return false;
        if (off_map.Keep(f.Tile)) out.push_back(f);
    }
    return true;
}

// ---- Writers -------------------------------------------------------------------------------

bool Write_Zone_Header(plat::Stream& s, const TZone_Header& h) {
    for (const std::string* text : {&h.Map_Version, &h.Map_Name, &h.Entrance_Script, &h.Return_Script, &h.Exit_Script,
                                    &h.Parallax_Map_Name, &h.Music_Track[0], &h.Music_Track[1], &h.Map_Atmosphere_Day,
                                    &h.Map_Atmosphere_Night, &h.Map_RandSound1, &h.Map_RandSound2})
        s.WriteLine(*text);
    s.WriteByte(Low_Byte(h.Record_Version));
    s.WriteByte(Low_Byte(h.Reserved));
    s.WriteByte(Low_Byte(h.Rand_Enc_1));
    s.WriteByte(Low_Byte(h.Rand_Enc_2));
    for (int32_t v : {h.Map_Color, h.PALX_OFFX, h.PALX_OFFY, h.Cloud_X, h.Cloud_Y, h.Map_Flags, h.Start_Tile,
                      h.Map_Treegroup, h.Saved_Turn})
        s.WriteInt(v);
    for (int i = 0; i < 3; ++i) s.WriteLine("");
    return !s.Failed();
}

bool Write_Tile_Records(plat::Stream& s, const TTile* tiles, int32_t layout, int32_t record_version) {
    const size_t size = Tile_Record_Size(layout, record_version);
    std::vector<uint8_t> buf(size * MAP_TILES);
    uint8_t* p = buf.data();
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        const TTile& cell = tiles[t];
        p[0] = Low_Byte(cell.Barrier);
        p[1] = Low_Byte(cell.Base);
        p[2] = Low_Byte(cell.Base_Decal);
        p[3] = Low_Byte(cell.Obj);
        p[4] = Low_Byte(cell.Obj >> 8);
        p[5] = Low_Byte(cell.Obj_Decal);
        p[6] = Low_Byte(cell.Tile_Code);
        if (size >= kFlagTileRecord) Put_Int(p + 7, cell.Flag & ~ZONE_UNSAVED_FLAGS);
        if (size >= kFullTileRecord) Put_Int(p + 11, cell.Cart);
        p += size;
    }
    s.WriteBytes(buf.data(), buf.size());
    return !s.Failed();
}

bool Write_Ext_Tile(plat::Stream& s, const TTInfo& rec, int32_t layout) {
    s.WriteInt(rec.Tile);
    s.WriteLine(rec.Description);
    s.WriteLine(rec.Description2);
    s.WriteInt(rec.HP);
    s.WriteInt(rec.MAX_HP);
    s.WriteByte(Low_Byte(rec.XT_FLAG));
    s.WriteByte(Low_Byte(rec.Lock));
    s.WriteByte(Low_Byte(rec.Trap));
    s.WriteShort(Low_Short(rec.Value));
    s.WriteByte(Low_Byte(rec.State));
    s.WriteLine(rec.Script);
    const TItem blank;
    std::vector<std::string> notes;
    for (const auto& item : rec.Item) {
        const TItem& it = item ? *item : blank;
        if (layout == ZONE_VISITED)
            it.Save_Item(s, &notes);
        else
            s.WriteLine(it.Description);
    }
    Write_Notes(notes);
    return !s.Failed();
}

bool Write_Zone_Map(plat::Stream& s, const TZone_Map& map, int32_t layout) {
    if (map.Tiles.size() != size_t(MAP_TILES)) return false;
    if (!Write_Zone_Header(s, map.Header)) return false;
    if (!Write_Tile_Records(s, map.Tiles.data(), layout, map.Header.Record_Version)) return false;
    for (const auto& rec : map.Ext_Tiles)
        if (rec && !Write_Ext_Tile(s, *rec, layout)) return false;
    return !s.Failed();
}

namespace {

void Write_Creature(plat::Stream& s, const TZone_Creature& c, int32_t layout) {
    s.WriteByte(Low_Byte(c.ID));
    s.WriteByte(Low_Byte(c.X));
    s.WriteByte(Low_Byte(c.Y));
    s.WriteByte(Low_Byte(c.Facing));
    s.WriteLine(c.Script);
    if (layout != ZONE_VISITED) return;
    s.WriteByte(Low_Byte(c.Alignment));
    s.WriteByte(Low_Byte(c.Mobility));
    s.WriteInt(c.Current_HP);
    s.WriteByte(Low_Byte(c.Frame));
    s.WriteInt(c.HomeTile);
    for (int32_t e = 1; e <= 30; ++e) s.WriteInt(c.Effect[size_t(e)]);
}

}  // namespace

bool Write_Zone_Creatures(plat::Stream& s, const std::vector<TZone_Creature>& creatures, int32_t layout) {
    for (const auto& c : creatures) Write_Creature(s, c, layout);
    if (layout != ZONE_VISITED) {
        const uint8_t end[3] = {0, 0, 0};
        s.WriteBytes(end, sizeof end);
    }
    return !s.Failed();
}

bool Write_Zone_Fires(plat::Stream& s, const std::vector<TFire_Tile>& fires) {
    for (const auto& f : fires) {
        s.WriteInt(f.Duration);
        s.WriteInt(f.Tile);
    }
    return !s.Failed();
}

TZone_Creature Zone_Creature_Of(const TEntity& e) {
    TZone_Creature c;
    c.ID = e.ID;
    c.X = e.X;
    c.Y = e.Y;
    c.Facing = e.Facing;
    c.Script = e.Script;
    c.Alignment = e.Alignment;
    c.Mobility = e.Mobility;
    c.Current_HP = e.Current_HP;
    c.Frame = e.Frame;
    c.HomeTile = e.HomeTile;
    for (int32_t i = 1; i <= 30 && i < ENTITY_EFFECT_SLOTS; ++i) c.Effect[size_t(i)] = e.Effect[size_t(i)];
    return c;
}

TZone_Header Current_Zone_Header() {
    TZone_Header h;
    h.Map_Version = Map_Version;
    h.Map_Name = Map_Name;
    h.Entrance_Script = Entrance_Script;
    h.Return_Script = Return_Script;
    h.Exit_Script = Exit_Script;
    h.Parallax_Map_Name = Parallax_Map_Name;
    h.Music_Track[0] = Music_Track_Name(0);
    h.Music_Track[1] = Music_Track_Name(1);
    h.Map_Atmosphere_Day = Map_Atmosphere_Day;
    h.Map_Atmosphere_Night = Map_Atmosphere_Night;
    h.Map_RandSound1 = Map_RandSound1;
    h.Map_RandSound2 = Map_RandSound2;
    h.Record_Version = ZONE_RECORD_VERSION;
    h.Reserved = 1;
    h.Rand_Enc_1 = Rand_Enc_1;
    h.Rand_Enc_2 = Rand_Enc_2;
    h.Map_Color = Map_Color;
    h.PALX_OFFX = PALX_OFFX;
    h.PALX_OFFY = PALX_OFFY;
    h.Cloud_X = static_cast<int32_t>(Cloud_Offset_X);  // truncated toward zero
    h.Cloud_Y = static_cast<int32_t>(Cloud_Offset_Y);
    h.Map_Flags = Map_Flags;
    h.Start_Tile = Player ? Player->Tile : 0;
    h.Map_Treegroup = Map_Treegroup;
    h.Saved_Turn = Sys.TGTurns;
    return h;
}

int32_t Apply_Zone_Header(const TZone_Header& h) {
    ++Zone_Serial;
    Map_Version = h.Map_Version;
    Map_Name = h.Map_Name;
    Entrance_Script = h.Entrance_Script;
    Return_Script = h.Return_Script;
    Exit_Script = h.Exit_Script;
    Parallax_Map_Name = h.Parallax_Map_Name;
    Map_Atmosphere_Day = h.Map_Atmosphere_Day;
    Map_Atmosphere_Night = h.Map_Atmosphere_Night.empty() ? h.Map_Atmosphere_Day : h.Map_Atmosphere_Night;
    Map_RandSound1 = h.Map_RandSound1;
    Map_RandSound2 = h.Map_RandSound2;
    Rand_Enc_1 = h.Rand_Enc_1;
    Rand_Enc_2 = h.Rand_Enc_2;
    Map_Color = h.Map_Color;
    PALX_OFFX = h.PALX_OFFX;
    PALX_OFFY = h.PALX_OFFY;
    Cloud_Offset_X = static_cast<float>(h.Cloud_X);
    Cloud_Offset_Y = static_cast<float>(h.Cloud_Y);
    if (h.Cloud_X == 0 && h.Cloud_Y == 0) {
        Cloud_Offset_Y = -400.0f;
        Cloud_Offset_X = static_cast<float>(Rand(-300, 200));
    }
    Map_Flags = h.Map_Flags;
    Map_Treegroup = h.Map_Treegroup & 0xFF;
    return 0;
}

// ---- Folders and files ---------------------------------------------------------------------

std::string Zone_Work_Folder() {
    return Sys.SavePath + "tmp/";
}

namespace {

// True when the zone map file is there; a name taken by a folder is told in `loc.Refused`
// (the first one only) with the reason the system's reader gives.
bool Zone_Map_At(const std::string& path, TZone_Location& loc) {
    const int32_t type = plat::FileType(path);
    if (type == plat::FILETYPE_FILE) return true;
    std::string why;
    if (type != plat::FILETYPE_NONE && loc.Refused.empty() && !plat::ReadFile(path, plat::DataKind::Zone, &why))
        loc.Refused = File_Fault("Cannot read the zone map", path, why);
    return false;
}

}  // namespace

namespace {

// The fresh zone `name` in the maps folder, then in the mods folder, into `loc`.
bool Find_Fresh_Zone(const std::string& name, TZone_Location& loc) {
    for (const std::string* folder : {&MAPpath, &MODpath}) {
        if (Zone_Map_At(*folder + name + ".map", loc)) {
            loc.Found = true;
            loc.Layout = ZONE_FRESH;
            loc.Map_File = *folder + name + ".map";
            loc.Creature_File = *folder + name + ".ent";
            return true;
        }
    }
    return false;
}

}  // namespace

TZone_Location Find_Zone(const std::string& name) {
    TZone_Location loc;
    if (!Safe_File_Name(name, "zone name")) return loc;
    const std::string work = Zone_Work_Folder();
    loc.Fire_File = work + name + ".fir";
    if (Zone_Map_At(work + name + ".map", loc)) {
        loc.Found = true;
        loc.Layout = ZONE_VISITED;
        loc.Map_File = work + name + ".map";
        loc.Creature_File = work + name + ".ent";
        loc.Automap_File = work + name + ".opq";
        return loc;
    }
    Find_Fresh_Zone(name, loc);
    return loc;
}

bool World_Zone_Title(const std::string& name, std::string& title) {
    TZone_Location loc;
    if (!Plain_File_Name(name) || !Find_Fresh_Zone(name, loc)) return false;
    auto s = plat::ReadFile(loc.Map_File, plat::DataKind::Zone);
    TZone_Header header;
    std::string why;
    if (!s || !Read_Zone_Header(*s, header, why)) return false;
    title = header.Map_Name;
    return true;
}

namespace {

std::string Layout_Name(int32_t layout) {
    return layout == ZONE_VISITED ? "visited" : "fresh";
}

// Runs a reader over an opened file and closes it; the message names the file.
bool Read_File(const std::string& path, bool missing_is_empty,
               const std::function<bool(plat::Stream&, std::string&)>& body, std::string& error) {
    std::string why;
    auto s = plat::ReadFile(path, plat::DataKind::Zone, &why);
    if (!s) {
        if (missing_is_empty && plat::FileType(path) == plat::FILETYPE_NONE) return true;
        error = "Cannot open the zone file " + path + ": " + why;
        return false;
    }
    if (!body(*s, why)) {
        error = "Damaged zone file " + path + ": " + why;
        return false;
    }
    if (!s->Close()) {
        error = "Cannot read the zone file " + path;
        return false;
    }
    return true;
}

// A zone file written in full beside its target, on disk, waiting to be put in place.
struct TPart_File {
    std::string Path;    // the target as named
    std::string Target;  // the target in the spelling it has on disk
    std::string Part;    // "<target>.part"
};

// The place a zone file is written to. The readers find files without regard to case, so a name
// spelt differently from the file already there (or a folder spelt differently) must land on
// that file: writing the name as spelt would leave a second, stale file that a later look-up may
// read instead.
TPart_File Part_Of(const std::string& path) {
    TPart_File p;
    p.Path = path;
    p.Target = plat::ResolvePath(path);
    p.Part = plat::ResolvePath(p.Target + ".part");
    return p;
}

// The folder that holds a file, for syncing it after renames.
std::string Folder_Of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes the part through `body`; synced, its bytes are put on the disk, so that once renamed it
// can never be found empty after a crash. On failure the part is deleted and the reason is in
// `error`.
bool Write_Part(const TPart_File& p, const std::function<bool(const std::string&)>& body, plat::WriteSync sync,
                std::string& error) {
    if (!body(p.Part)) {
        plat::DeleteFile(p.Part);
        if (error.empty()) error = "Cannot write the zone file " + p.Path;
        return false;
    }
    if (sync == plat::WriteSync::Synced && !plat::SyncFile(p.Part)) {
        error = File_Fault("Cannot write the zone file", p.Path + " to the disk", System_Reason());
        plat::DeleteFile(p.Part);
        return false;
    }
    return true;
}

// Puts written parts in their targets' places, in order. A part that cannot be renamed is
// deleted together with those not yet renamed.
bool Commit_Parts(const std::vector<TPart_File>& parts, std::string& error) {
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string why;
        if (!plat::RenameFile(parts[i].Part, parts[i].Target, &why)) {
            for (size_t j = i; j < parts.size(); ++j) plat::DeleteFile(parts[j].Part);
            error = "Cannot replace the zone file " + parts[i].Path + ": " + why;
            return false;
        }
    }
    return true;
}

// Makes the renames and deletions in a folder survive a crash. The files are in place whatever
// happens here, so a folder that cannot be synced is reported on standard error only: failing the
// write would keep the player in a zone already written.
bool Sync_Folder(const std::string& file, std::string&) {
    if (!plat::SyncDir(Folder_Of(file)))
        std::fprintf(stderr, "Could not sync the folder of the zone file %s to the disk\n", file.c_str());
    return true;
}

// The body that writes a part through a stream.
std::function<bool(const std::string&)> Stream_Body(const std::string& path, std::function<bool(plat::Stream&)> body,
                                                    std::string& error) {
    return [path, body = std::move(body), &error](const std::string& part) {
        auto s = plat::WriteNewFile(part);
        if (!s) {
            error = File_Fault("Cannot create the zone file", path, System_Reason());
            return false;
        }
        // The system's reason for a failed write (a full disk) is the one the failing call left.
        errno = 0;
        const bool written = body(*s);
        const bool closed = s->Close();
        if (!written || !closed) {
            error = File_Fault("Cannot write the zone file", path, System_Reason());
            return false;
        }
        return true;
    };
}

// The body that writes an automap picture as PNG.
std::function<bool(const std::string&)> Automap_Body(const plat::Pixmap& pixmap, const std::string& path,
                                                     std::string& error) {
    // Written through a stream like the zone's other parts (which are synced and renamed
    // together), not as a whole file of its own.
    return [&pixmap, path, &error](const std::string& part) {
        std::string bytes, why;
        bool ok = plat::EncodePixmapPNG(pixmap, 5, bytes, &why);
        if (ok) {
            errno = 0;
            auto out = plat::WriteNewFile(part);
            if (out) out->WriteBytes(bytes.data(), bytes.size());
            ok = out && out->Close();
            if (!ok) why = System_Reason();
        }
        if (!ok) error = "Cannot write the automap picture " + path + ": " + why;
        return ok;
    };
}
}  // namespace

bool Read_Zone_Map_File(const std::string& path, int32_t layout, TZone_Map& out, std::string& error) {
    return Read_File(
        path, false,
        [&](plat::Stream& s, std::string& why) {
            if (Read_Zone_Map(s, layout, out, why)) return true;
            why = "(" + Layout_Name(layout) + " zone) " + why;
            return false;
        },
        error);
}

bool Read_Zone_Creature_File(const std::string& path, int32_t layout, std::vector<TZone_Creature>& out,
                             std::string& error, TZone_Read read) {
    out.clear();
    return Read_File(
        path, true, [&](plat::Stream& s, std::string& why) { return Read_Zone_Creatures(s, layout, out, why, read); },
        error);
}

bool Read_Zone_Fire_File(const std::string& path, std::vector<TFire_Tile>& out, std::string& error) {
    out.clear();
    return Read_File(
        path, true, [&](plat::Stream& s, std::string& why) { return Read_Zone_Fires(s, out, why); }, error);
}

std::shared_ptr<plat::Pixmap> Load_Zone_Automap(const std::string& path, std::string& error) {
    std::string why;
    auto pixmap = plat::LoadPixmapPNG(path, &why);
    if (!pixmap) {
        error = "Cannot read the automap picture " + path + (why.empty() ? "" : ": " + why);
        return nullptr;
    }
    if (pixmap->Width() != AUTOMAP_PIXMAP_SIZE || pixmap->Height() != AUTOMAP_PIXMAP_SIZE) {
        error = "The automap picture " + path + " is " + std::to_string(pixmap->Width()) + " x " +
                std::to_string(pixmap->Height()) + " pixels, not 200 x 200";
        return nullptr;
    }
    return pixmap;
}

bool Save_Zone_Automap(const plat::Pixmap& pixmap, const std::string& path, std::string& error) {
    const TPart_File part = Part_Of(path);
    return Write_Part(part, Automap_Body(pixmap, path, error), plat::WriteSync::Synced, error) &&
           Commit_Parts({part}, error) && Sync_Folder(part.Target, error);
}

int32_t Save_World(std::string* error_out) {
    std::string error;
    std::vector<TPart_File> parts;
    auto fail = [&]() {
        if (error_out) *error_out = error;
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    };
    // A failed writing takes back every part written so far: the old files stay as they were,
    // all of one moment.
    auto abandon = [&]() {
        for (const TPart_File& p : parts) plat::DeleteFile(p.Part);
        return fail();
    };
    auto write = [&](const std::string& path, const std::function<bool(const std::string&)>& body) {
        const TPart_File part = Part_Of(path);
        // The working folder is emptied at every start: a crash of the system loses it whatever
        // was synced, so its files wait for no disk (a save syncs its own copies).
        if (!Write_Part(part, body, plat::WriteSync::Scratch, error)) return false;
        parts.push_back(part);
        return true;
    };
    if (!Safe_File_Name(Map_Filename, "the zone being written")) {
        error = "Cannot write the zone \"" + Map_Filename + "\": not a plain file name";
        return fail();
    }
    const std::string base = Zone_Work_Folder() + Map_Filename;

    // Every file is written beside its old version first; only when all are complete do they
    // take the old ones' places, so a zone on disk never mixes two moments.

    // The automap picture (a blank one when the zone has none yet).
    std::unique_ptr<plat::Pixmap> blank;
    if (!AutoMap_Pixmap) blank = std::make_unique<plat::Pixmap>(AUTOMAP_PIXMAP_SIZE, AUTOMAP_PIXMAP_SIZE);
    const plat::Pixmap& automap = AutoMap_Pixmap ? *AutoMap_Pixmap : *blank;
    if (!write(base + ".opq", Automap_Body(automap, base + ".opq", error))) return abandon();

    // The creatures, in list order.
    std::vector<TZone_Creature> creatures;
    for (const auto& e : Entity_List)
        if (e) creatures.push_back(Zone_Creature_Of(*e));
    auto write_creatures = [&](plat::Stream& s) { return Write_Zone_Creatures(s, creatures, ZONE_VISITED); };
    if (!write(base + ".ent", Stream_Body(base + ".ent", write_creatures, error))) return abandon();

    // The zone map file: header, cells and extended records.
    const TZone_Header header = Current_Zone_Header();
    auto write_map = [&](plat::Stream& s) {
        if (!Write_Zone_Header(s, header)) return false;
        if (!Write_Tile_Records(s, Map_Tile.data(), ZONE_VISITED)) return false;
        for (const auto& rec : Ext_Tile_List)
            if (rec && !Write_Ext_Tile(s, *rec, ZONE_VISITED)) return false;
        return true;
    };
    if (!write(base + ".map", Stream_Body(base + ".map", write_map, error))) return abandon();

    // The burning tiles; without any, an older fire file must not bring old fires back. It is
    // deleted before anything is replaced, so that a failed delete still changes nothing (only a
    // rename failing after it, which a folder of the game's never sees, would leave the old zone
    // without its fires). The delete looks the name up as the reader does, so it removes the file
    // the reader would read.
    if (Fire_List.IsEmpty()) {
        if (!plat::DeleteFile(base + ".fir")) {
            error = "Cannot delete the old fire file " + base + ".fir";
            return abandon();
        }
    } else {
        std::vector<TFire_Tile> fires;
        for (const auto& f : Fire_List)
            if (f) fires.push_back(*f);
        auto write_fires = [&](plat::Stream& s) { return Write_Zone_Fires(s, fires); };
        if (!write(base + ".fir", Stream_Body(base + ".fir", write_fires, error))) return abandon();
    }

    // All written: into place.
    if (!Commit_Parts(parts, error)) return fail();
    return 0;
}
