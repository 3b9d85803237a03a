// The player file: everything about the hero that is not part of a zone (identity, attributes and
// skills, points, vital counters, feat cooldowns, timed effects, portal anchors, known spells and
// recipes, readied spells, position, light, condition flags, portrait, the whole inventory and the
// quick-travel log). "char" in the working folder and in every slot folder, and the premade
// characters "fighter", "rogue", "magickuser", "healer" and "ranger" in the data folder, all in
// this one layout: a little-endian stream of fixed-width values and text lines with no header,
// count or checksum; its only variant mark is the format byte, which sets the width of the
// effect durations.
//
// Reading parses the whole file into a TPlayer_File first and changes no game state; only a file
// read whole, end to end, is applied. Writing builds the file in memory and puts it on the disk in
// one atomic step, so a failed write leaves the previous file as it was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "save/save_io.h"
#include "world/zone_files.h"

namespace plat {
class Stream;
}
class TItem;

// Format bytes: the width of each effect duration. Any other value stores no effects at all.
inline constexpr int32_t PLAYER_FORMAT_BYTE_EFFECTS = 1;  // a byte of turns, an int of power
inline constexpr int32_t PLAYER_FORMAT_INT_EFFECTS = 5;   // two ints; what the writer writes

// Recipes above this come back unknown from every read.
inline constexpr int32_t PLAYER_FILE_LAST_KEPT_RECIPE = 27;

// Bounds beyond which a file is refused as not a player file: the longest text line (the one
// item records use too) and the whole file, far above what any hero carries.
inline constexpr size_t PLAYER_FILE_LINE_MAX = ZONE_LINE_MAX;
inline constexpr size_t PLAYER_FILE_MAX = 4 * 1024 * 1024;

// The player file's fields, by their places in the game; the indexes stored are noted.
struct TPlayer_File {
    int32_t ID = 0;
    std::string Name;
    int32_t Sex = 0;  // 1 male, 2 female; any other value is refused on reading
    int32_t Origin = 0;
    int32_t Axiom = 0;
    int32_t Class = 0;
    int32_t Format = PLAYER_FORMAT_INT_EFFECTS;               // as read; the writer always writes 5
    std::array<int32_t, ENTITY_ATTRIBUTE_SLOTS> ATTRIBUTE{};  // 1 to 8
    std::array<int32_t, ENTITY_NET_SKILL_SLOTS> SKILL{};      // 1 to 26
    int32_t Available_Attribute_Points = 0;
    int32_t Available_Skill_Points = 0;
    int32_t GROSS_HP = 0;
    int32_t GROSS_MP = 0;
    int32_t Current_HP = 0;
    int32_t Current_MP = 0;
    int32_t Current_XP = 0;
    int32_t Current_Level = 0;
    int32_t Hunger = 0;
    int32_t Thirst = 0;
    int32_t SFT_BLOW = 0;
    int32_t SFT_CLEAVE = 0;
    int32_t SFT_DSTRIKE = 0;
    int32_t SFT_FOCUS = 0;
    int32_t SFT_FURY = 0;
    int32_t SFT_RIPOSTE = 0;
    int32_t SFT_VOLLEY = 0;
    // Effects 1 to 30; read only with format byte 1 or 5 (Has_Effects()).
    std::array<int32_t, ENTITY_EFFECT_SLOTS> Effect{};
    std::array<int32_t, ENTITY_EFFECT_SLOTS> Effect_Level{};
    std::array<int32_t, ENTITY_PORTAL_SLOTS> Portal_Tile{};  // 1 to 6
    std::array<std::string, ENTITY_PORTAL_SLOTS> Portal_MapFile;
    std::array<std::string, ENTITY_PORTAL_SLOTS> Portal_MapName;
    std::array<int32_t, SYS_SPELL_SIZE> Spell{};                      // 0 to 48, entry 0 stored too
    std::array<std::string, ENTITY_QUICK_SPELL_SLOTS> Readied_Spell;  // 0 to 10
    std::array<int32_t, ENTITY_QUICK_SPELL_SLOTS> Readied_Spell_Level{};
    std::array<int32_t, SYS_RECIPE_SIZE> Recipe{};  // 1 to 39; a read keeps 1 to 27
    int32_t Facing = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Light = 0;
    float Light_Falloff = 0.0f;
    int32_t LightR = 0;
    int32_t LightG = 0;
    int32_t LightB = 0;
    int32_t RoundsPerTurn = 0;
    int32_t FLAG = 0;
    int32_t Portrait = 0;
    int32_t Gold = 0;
    int32_t Torches = 0;
    int32_t Torch_Time = 0;
    std::array<std::string, KEY_RING_PLACES> Keys;
    // Every slot 0 to 103; an empty slot is a blank item. A slot left null is written blank.
    std::array<std::shared_ptr<TItem>, INVENTORY_SLOTS> Item;
    // Layout[l][s]: configuration l + 1, equipment slot 81 + s.
    std::array<std::array<std::string, EQUIPMENT_SLOT_COUNT>, EQUIPMENT_LAYOUTS> Layout;
    std::string DNA;  // the quick-travel log

    // True when the file carried the effects (format byte 1 or 5).
    bool Has_Effects() const { return Format == PLAYER_FORMAT_BYTE_EFFECTS || Format == PLAYER_FORMAT_INT_EFFECTS; }
};

// Reads a whole player file. Refused, with the reason in `error`, when the file ends before its
// last field (cut anywhere), an item record is damaged, a line is longer than
// PLAYER_FILE_LINE_MAX, or Sex is neither 1 nor 2. The counters the rules work with (vital
// counters, cooldowns, effects, torches) are held to plus or minus SAVE_COUNTER_LIMIT (torches
// 0 up, experience down to the int's end), the gold to nothing narrower than the int the purse
// holds, the position to the map; a strict read refuses a value outside instead
// (and Read_Player_File_At bytes after the last field, which a lenient read ignores).
// Recipes 28 to 39 are read and then set to 0; byte fields come back as 0 to 255. On failure
// `out` is partly read and must not be used.
bool Read_Player_File(plat::Stream& s, TPlayer_File& out, std::string& error, TSave_Read mode = TSave_Read::Lenient);
// Writes the player file with format byte 5 (whatever `file.Format` holds). Byte fields keep
// their low 8 bits; line-end and zero bytes in texts are left out (standard error). False when
// the stream refused a write.
bool Write_Player_File(plat::Stream& s, const TPlayer_File& file);

// The same on files: the read is bounded by PLAYER_FILE_MAX; the write is atomic (the previous
// file stays on any failure). Messages name the file.
bool Read_Player_File_At(const std::string& path, TPlayer_File& out, std::string& error,
                         TSave_Read mode = TSave_Read::Lenient);
bool Write_Player_File_At(const std::string& path, const TPlayer_File& file, std::string& error);

// The player file of the running game: `Player`, `PInv` and the known spells and recipes of
// `Sys`. Items are shared, not copied.
TPlayer_File Player_File_Of_Game();
// Puts a player file read whole into the running game: every stored field of `Player`, a new item
// object for each of the 104 slots of `PInv`, `Sys.Spell` and `Sys.Recipe`; the effects only when
// the file carried them. Fields not stored keep their values. Returns 0.
int32_t Apply_Player_File(const TPlayer_File& file);

// The hero's sprite sheet a read loads by Sex from the graphics folder: 216 cells of 64 x 64,
// handle at (0, 32).
inline constexpr const char* PLAYER_SHEET_MALE = "player_male.png";
inline constexpr const char* PLAYER_SHEET_FEMALE = "player_female.png";
inline constexpr int32_t PLAYER_SHEET_CELL = 64;
inline constexpr int32_t PLAYER_SHEET_CELLS = 216;
inline constexpr int32_t PLAYER_SHEET_HANDLE_Y = 32;
// Loads Player_GFX for `Player.Sex` (1 male, 2 female). Returns 0. A sheet that is missing,
// damaged or too small ends the program (a fatal error naming the file).
int32_t Load_Player_Sheet();

// Reads (mode 1) or writes (any other mode) the player file at `path` for `Player`, `PInv` and
// `Sys`, which must exist. A read applies the file only once it has been read whole. After either
// mode the derived values are recomputed (Update_Stats) and `Player.Alignment` and
// `Player.Mobility` are 1; a read also loads the hero's sprite sheet (Load_Player_Sheet). Returns 0, or 1 when the file
// could not be read or written (the reason on standard error and in `error` when given); a failed read changes nothing.
int32_t AccessPlayer(const std::string& path, int32_t mode, std::string* error = nullptr);
