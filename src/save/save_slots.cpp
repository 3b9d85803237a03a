#include "save/save_slots.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/checks.h"
#include "core/config_file.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "items/merchant.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/checksum.h"
#include "platform/files.h"
#include "resources/qx_consts.h"
#include "world/zone_files.h"

namespace {

std::string With_Slash(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

// Every file under `folder` put on the disk, then every folder's entries, all before the caller
// renames anything: the files were all written first, so the syncs follow one another. The
// manifest, which its own write put on the disk already, is not synced again. False at the first
// that cannot be.
bool Sync_Tree(const std::string& folder, bool top = true) {
    bool ok = false;
    const std::vector<std::string> names = plat::ReadDir(folder, &ok);
    if (!ok) return false;
    for (const std::string& name : names) {
        if (top && name == SAVE_MANIFEST_FILE) continue;
        const std::string path = With_Slash(folder) + name;
        const int32_t kind = plat::FileType(path);
        if (kind == plat::FILETYPE_DIR ? !Sync_Tree(path, false) : !plat::SyncFile(path)) return false;
    }
    return plat::SyncDir(folder);
}

// Deletes a folder left by an unfinished save or load. True when it is gone.
bool Drop_Folder(const std::string& folder) {
    if (plat::FileType(folder) == plat::FILETYPE_NONE) return true;
    std::string why;
    if (plat::DeleteDir(folder, true, &why)) return true;
    std::fprintf(stderr, "Cannot delete the folder %s: %s\n", folder.c_str(), why.c_str());
    return false;
}

// The aside folders of a slot that exist, in the order SwapDir names them (the last is the
// newest).
std::vector<std::string> Aside_Folders(int32_t slot) {
    std::vector<std::string> found;
    const std::string base = Slot_Folder(slot) + SAVE_ASIDE_SUFFIX;
    if (plat::FileType(base) == plat::FILETYPE_DIR) found.push_back(base);
    for (int32_t n = 2; n <= 1000; ++n) {
        const std::string path = base + std::to_string(n);
        if (plat::FileType(path) != plat::FILETYPE_DIR) break;
        found.push_back(path);
    }
    return found;
}

// Every file under `folder` by its path inside it, sorted (the manifest left out).
bool List_Files(const std::string& folder, const std::string& prefix, std::vector<std::string>& out) {
    bool ok = false;
    const std::vector<std::string> names = plat::ReadDir(folder, &ok);
    if (!ok) return false;
    for (const std::string& name : names) {
        const std::string path = With_Slash(folder) + name;
        if (plat::FileType(path) == plat::FILETYPE_DIR) {
            if (!List_Files(path, prefix + name + "/", out)) return false;
        } else if (!(prefix.empty() && name == SAVE_MANIFEST_FILE)) {
            out.push_back(prefix + name);
        }
    }
    return true;
}

// "<size> <crc32> <path>" of one file.
bool Manifest_Line(const std::string& folder, const std::string& name, std::string& line, std::string& error) {
    std::string bytes, why;
    if (!plat::LoadBytes(With_Slash(folder) + name, bytes, plat::DataKind::Zone, &why)) {
        error = "Cannot read " + With_Slash(folder) + name + ": " + why;
        return false;
    }
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", plat::Crc32(bytes));
    line = std::to_string(bytes.size()) + " " + crc + " " + name;
    return true;
}

// ---- A save without its list of files, read strictly -------------------------------------------

// The values of a file just read held to what the rules can bring them to: the first outside
// names the field and refuses the file.
class TDomain {
public:
    explicit TDomain(std::string& error) : error_(error) {}
    void Range(int32_t v, int32_t lo, int32_t hi, const std::string& what) {
        if (v < lo || v > hi)
            Fail(what + " is " + std::to_string(v) + ", not " + std::to_string(lo) + " to " + std::to_string(hi));
    }
    // A bit set whose bits lie in first to last (CheckBit's numbering).
    void Bits(int32_t v, int32_t first, int32_t last, const std::string& what) {
        const uint32_t known = ((last >= 31 ? 0u : (1u << (last + 1))) - 1u) & ~((1u << first) - 1u);
        if ((static_cast<uint32_t>(v) & ~known) != 0)
            Fail(what + " is " + std::to_string(v) + ", with bits outside " + std::to_string(first) + " to " +
                 std::to_string(last));
    }
    void Require(bool holds, const std::string& why) {
        if (!holds) Fail(why);
    }
    bool Ok() const { return ok_; }

private:
    void Fail(const std::string& why) {
        if (!ok_) return;
        error_ = why;
        ok_ = false;
    }
    std::string& error_;
    bool ok_ = true;
};

// The skills an item can ask for: none, the three armour skills and the six weapon skills.
bool Item_Skill(int32_t skill) {
    return skill == 0 || (skill >= SKILL_ARMOR_LIGHT && skill <= SKILL_ARMOR_SHIELDS) ||
           (skill >= SKILL_WEAPON_BLUDGEONING && skill <= SKILL_WEAPON_THROWN);
}

// One item record: its category, quest mark, skill, material and level are codes of the rules,
// its weight a number of pounds.
void Check_Item(TDomain& d, const std::shared_ptr<TItem>& item, const std::string& what) {
    if (!item) return;
    d.Range(item->Item_Category, 0, IC_POWDERKEG, "the category of " + what);
    d.Range(item->Quest, 0, 1, "the quest mark of " + what);
    d.Require(Item_Skill(item->Skill_Req),
              "the skill of " + what + " is " + std::to_string(item->Skill_Req) + ", no skill an item asks for");
    d.Range(item->MaterialType, 0, MATERIAL_LEATHER, "the material of " + what);
    d.Range(item->Rarity, 0, MATERIAL_LADDER_GRADES, "the level of " + what);
    d.Require(std::isfinite(item->Weight) && item->Weight >= 0.0f, "the weight of " + what + " is not a weight");
}

// The header's codes and bit sets among those the rules know.
bool Check_Header_Values(const TSave_Header& h, std::string& error) {
    TDomain d(error);
    d.Range(h.Map_Coloration, 0, 0xFFFFFF, "the map shade");
    // The quest states are not judged: a script may store any state in any quest.
    d.Bits(h.QuickTravel, 0, QT_COUNT, "the quick-travel points");
    d.Bits(h.Rules, RULE_FOOD_REQUIRED, RULE_NOT_RANDOM, "the game rules");
    d.Bits(h.Challenges, CHALLENGE_TRUE_THIEF, CHALLENGE_JACK_OF_ALL_TRADES, "the challenges");
    for (int32_t i = 1; i <= SAVE_HEADER_LAST_STAT; ++i)
        d.Range(h.GameStats[size_t(i)], 0, SAVE_COUNTER_LIMIT, "game statistic " + std::to_string(i));
    d.Range(h.Weather.NextEvent, 0, SYS_CLOCK_TURNS_MAX, "the next weather event");
    return d.Ok();
}

// The hero's values: the player's id, a direction, stores, portal anchors on the map, the items.
bool Check_Player_Values(const TPlayer_File& f, std::string& error) {
    TDomain d(error);
    d.Range(f.ID, 0, 0, "the hero's id");
    d.Range(f.Facing, FACING_N, FACING_NW, "the hero's facing");
    d.Range(f.Hunger, 0, STORE_FULL, "the hero's food");
    d.Range(f.Thirst, 0, STORE_FULL, "the hero's water");
    for (int32_t i = 1; i < ENTITY_PORTAL_SLOTS; ++i) {
        d.Range(f.Portal_Tile[size_t(i)], 0, MAP_TILES - 1, "the tile of portal anchor " + std::to_string(i));
        d.Require(f.Portal_MapFile[size_t(i)].empty() || Plain_File_Name(f.Portal_MapFile[size_t(i)]),
                  "the zone of portal anchor " + std::to_string(i) + " is not a plain file name");
    }
    for (int32_t c : {f.LightR, f.LightG, f.LightB}) d.Range(c, 0, 255, "a channel of the hero's light");
    for (size_t i = 0; i < f.Item.size(); ++i) Check_Item(d, f.Item[i], "the item of slot " + std::to_string(i));
    return d.Ok();
}

// Flag bits a saved cell may carry: those the rules set and keep (the frame drawing's own bits
// included, which an older build stored).
constexpr int32_t kSavedFlagBits = (1 << TFLAG_NO_DROP) | (1 << TFLAG_HIDDEN) | (1 << TFLAG_PARTICLES) |
                                   (1 << TFLAG_TRAP_KNOWN) | (1 << TFLAG_BURNING) | (1 << TFLAG_OCCUPIED) |
                                   (1 << TFLAG_RESERVED) | (1 << TFLAG_PROJECTILE) | (1 << TFLAG_FLAME) |
                                   (1 << TFLAG_NO_DISEASE) | (1 << TFLAG_BLAST_RING);
// The highest lock and trap kinds.
constexpr int32_t kLastLock = 13;
constexpr int32_t kLastTrap = 10;

// A visited zone's map as the game writes it: its header's fixed bytes, colour, start tile, tree
// sheet and turn (not after the save's own), each cell's flags and automap level, each record's
// lock, trap and items.
bool Check_Zone_Map_Values(const TZone_Map& m, int32_t save_turn, std::string& error) {
    TDomain d(error);
    const TZone_Header& h = m.Header;
    d.Range(h.Record_Version, ZONE_RECORD_VERSION, ZONE_RECORD_VERSION, "the record version");
    d.Range(h.Reserved, 1, 1, "the reserved header byte");
    d.Range(h.Map_Color, 0, 0xFFFFFF, "the day colour");
    d.Range(h.Start_Tile, 0, MAP_TILES - 1, "the start tile");
    d.Range(h.Map_Treegroup, 0, 255, "the tree sheet");
    d.Range(h.Saved_Turn, 0, save_turn, "the turn the zone was written");
    for (size_t t = 0; t < m.Tiles.size() && d.Ok(); ++t) {
        const TTile& cell = m.Tiles[t];
        d.Require((cell.Flag & ~kSavedFlagBits) == 0, "the flags of tile " + std::to_string(t) + " are " +
                                                          std::to_string(cell.Flag) + ", with bits no rule sets");
        d.Range(cell.Cart, 0, SAVE_COUNTER_LIMIT, "the automap level of tile " + std::to_string(t));
    }
    for (size_t r = 0; r < m.Ext_Tiles.size() && d.Ok(); ++r) {
        const TTInfo& rec = *m.Ext_Tiles[r];
        const std::string what = "extended tile record " + std::to_string(r + 1);
        d.Range(rec.Lock, 0, kLastLock, "the lock of " + what);
        d.Range(rec.Trap, 0, kLastTrap, "the trap of " + what);
        for (size_t i = 0; i < rec.Item.size(); ++i)
            Check_Item(d, rec.Item[i], "item slot " + std::to_string(i) + " of " + what);
    }
    return d.Ok();
}

// A creature of a visited zone: its state counters and home on the map.
bool Check_Creature_Values(const std::vector<TZone_Creature>& creatures, std::string& error) {
    TDomain d(error);
    for (size_t n = 0; n < creatures.size() && d.Ok(); ++n) {
        const TZone_Creature& c = creatures[n];
        const std::string what = "creature record " + std::to_string(n + 1);
        d.Range(c.HomeTile, 0, MAP_TILES - 1, "the home tile of " + what);
        d.Range(c.Current_HP, -SAVE_COUNTER_LIMIT, SAVE_COUNTER_LIMIT, "the hit points of " + what);
        for (int32_t e = 1; e <= 30; ++e)
            d.Range(c.Effect[size_t(e)], -SAVE_COUNTER_LIMIT, SAVE_COUNTER_LIMIT,
                    "effect " + std::to_string(e) + " of " + what);
    }
    return d.Ok();
}

// A visited zone's map keeps the title of the world's zone of its name, which every visit writes
// back: another title is another zone's map under this one's name.
bool Check_Zone_Title(const std::string& zone, const std::string& title, std::string& error) {
    std::string own;
    if (!World_Zone_Title(zone, own) || own == title) return true;
    error = "its title \"" + title + "\" is another zone's: " + zone + " is \"" + own + "\"";
    return false;
}

// The automap picture ends with its end chunk: bytes after it, or a damaged end, are not the
// picture the game wrote.
bool Png_Ends_Whole(const std::string& path) {
    static const std::string kEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    std::string bytes;
    return plat::LoadBytes(path, bytes, plat::DataKind::Zone) && bytes.size() >= kEnd.size() &&
           bytes.compare(bytes.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
}

// A file of the save by its kind (its extension), read strictly.
bool Check_Save_File(const std::string& base, const std::string& name, const TSave_Folder_Read& read,
                     std::string& error) {
    const std::string path = base + name;
    const size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    std::string why;
    auto damaged = [&](const char* kind) {
        error = std::string("Damaged ") + kind + " " + path + ": " + why;
        return false;
    };
    if (ext == ".map") {
        TZone_Map map;
        if (!Read_Zone_Map_File(path, ZONE_VISITED, map, error)) return false;
        return (Check_Zone_Map_Values(map, read.Header.TGTurns, why) &&
                Check_Zone_Title(name.substr(0, dot), map.Header.Map_Name, why)) ||
               damaged("zone file");
    }
    if (ext == ".ent") {
        std::vector<TZone_Creature> creatures;
        if (!Read_Zone_Creature_File(path, ZONE_VISITED, creatures, error, TZone_Read::Strict)) return false;
        return Check_Creature_Values(creatures, why) || damaged("zone file");
    }
    if (ext == ".fir") {
        std::vector<TFire_Tile> fires;
        if (!Read_Zone_Fire_File(path, fires, error)) return false;
        TDomain d(why);
        // The game writes the file only while something burns.
        d.Require(plat::StampOf(path).size > 0, "it holds no fire, and the game writes it only while something burns");
        for (size_t n = 0; n < fires.size(); ++n)
            d.Range(fires[n].Duration, 0, SAVE_COUNTER_LIMIT, "the turns of fire record " + std::to_string(n + 1));
        return d.Ok() || damaged("zone file");
    }
    if (ext == ".opq") {
        if (!Load_Zone_Automap(path, error)) return false;
        why = "bytes follow its end, or its end is damaged";
        return Png_Ends_Whole(path) || damaged("automap picture");
    }
    if (ext == MERCHANT_STOCK_EXT) {
        std::string bytes;
        if (!Load_Save_File(path, "merchant stock file", PLAYER_FILE_MAX, bytes, error)) return false;
        TMerchantStock stock;
        if (!Read_Merchant_Stock(bytes, stock, false, why)) return damaged("merchant stock file");
        TDomain d(why);
        d.Range(stock.day, 0, read.Header.TGDays, "the day of the last restock");
        d.Range(stock.gold, 0, SAVE_COUNTER_LIMIT, "the merchant's gold");
        for (size_t i = 0; i < stock.items.size(); ++i) Check_Item(d, stock.items[i], "item " + std::to_string(i + 1));
        return d.Ok() || damaged("merchant stock file");
    }
    // No file of the game's: nothing reads it.
    return true;
}

// Every file of a save without its list, each read whole and its values held to their domains.
bool Check_Save_Strictly(const std::string& base, const TSave_Folder_Read& read, std::string& error) {
    std::string why;
    if (!Check_Header_Values(read.Header, why)) {
        error = "Damaged saved-game header " + base + SAVE_HEADER_FILE + ": " + why;
        return false;
    }
    // The player file ends with the line end of its last line, which a read takes as ended by
    // the end of the file too.
    std::string player;
    if (!Load_Save_File(base + SAVE_PLAYER_FILE, "player file", PLAYER_FILE_MAX, player, error)) return false;
    if (player.empty() || player.back() != '\n') why = "the file ends inside the quick-travel log";
    if (!why.empty() || !Check_Player_Values(read.Player, why)) {
        error = "Damaged player file " + base + SAVE_PLAYER_FILE + ": " + why;
        return false;
    }
    std::vector<std::string> names;
    if (!List_Files(base, "", names)) {
        error = "Cannot list the folder " + base;
        return false;
    }
    for (const std::string& name : names)
        if (name.find('/') == std::string::npos && !Check_Save_File(base, name, read, error)) return false;
    return true;
}

}  // namespace

bool Empty_Folder(const std::string& folder) {
    bool ok = false;
    const bool empty = plat::ReadDir(folder, &ok).empty();
    return ok && empty;
}

bool Write_Save_Manifest(const std::string& folder, std::string& error) {
    std::vector<std::string> names;
    if (!List_Files(folder, "", names)) {
        error = "Cannot list the folder " + folder;
        return false;
    }
    std::string text;
    for (const std::string& name : names) {
        std::string line;
        if (!Manifest_Line(folder, name, line, error)) return false;
        text += line + "\r\n";
    }
    text += "end " + std::to_string(names.size()) + "\r\n";
    return plat::WriteFileWhole(With_Slash(folder) + SAVE_MANIFEST_FILE, text, &error);
}

bool Parse_Save_Manifest(const std::string& text, std::vector<TSave_Manifest_Entry>& out, std::string& error) {
    out.clear();
    std::set<std::string> seen;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) break;
        const std::string line = text.substr(pos, end - pos);
        pos = end + 2;
        if (line == "end " + std::to_string(out.size())) {
            if (pos == text.size()) return true;
            error = "something follows the end of the list of files";
            return false;
        }
        TSave_Manifest_Entry e;
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        const std::string size = line.substr(0, first);
        const std::string crc =
            second == std::string::npos ? std::string() : line.substr(first + 1, second - first - 1);
        if (second == std::string::npos || size.empty() || size.size() > 12 ||
            size.find_first_not_of("0123456789") != std::string::npos || crc.size() != 8 ||
            crc.find_first_not_of("0123456789abcdef") != std::string::npos) {
            error = "line " + std::to_string(out.size() + 1) + " of the list of files is damaged";
            return false;
        }
        e.Size = std::stoull(size);
        e.Crc = static_cast<uint32_t>(std::stoul(crc, nullptr, 16));
        e.Path = line.substr(second + 1);
        // Only names inside the save folder: a damaged list must not name files elsewhere.
        for (size_t at = 0;;) {
            const size_t slash = e.Path.find('/', at);
            if (!Plain_File_Name(e.Path.substr(at, slash == std::string::npos ? std::string::npos : slash - at))) {
                error = "the list of files names \"" + e.Path + "\", not a file of the save";
                return false;
            }
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
        if (!seen.insert(e.Path).second) {
            error = "the list of files names \"" + e.Path + "\" twice";
            return false;
        }
        out.push_back(std::move(e));
    }
    error = "the list of files is cut short";
    return false;
}

bool Check_Save_Manifest(const std::string& folder, std::string& error) {
    const std::string path = With_Slash(folder) + SAVE_MANIFEST_FILE;
    if (plat::FileType(path) == plat::FILETYPE_NONE) return true;
    std::string text, why;
    if (!plat::LoadBytes(path, text, plat::DataKind::Zone, &why)) {
        error = "Cannot read " + path + ": " + why;
        return false;
    }
    std::vector<TSave_Manifest_Entry> entries;
    if (!Parse_Save_Manifest(text, entries, why)) {
        error = path + ": " + why;
        return false;
    }
    for (const TSave_Manifest_Entry& e : entries) {
        std::string bytes;
        if (!plat::LoadBytes(With_Slash(folder) + e.Path, bytes, plat::DataKind::Zone, &why)) {
            error = "Cannot read " + With_Slash(folder) + e.Path + ": " + why;
            return false;
        }
        if (bytes.size() != e.Size || plat::Crc32(bytes) != e.Crc) {
            error = With_Slash(folder) + e.Path + " differs from the save's list of its files";
            return false;
        }
    }
    return true;
}

std::string Slot_Folder(int32_t slot) {
    return Sys.SavePath + "slot" + std::to_string(slot);
}

std::string Work_Folder() {
    return Sys.SavePath + "tmp";
}

bool Write_Working_Folder(const std::string& name, std::string& error) {
    const std::string work = With_Slash(Work_Folder());
    if (!Write_Save_Header_At(work + SAVE_HEADER_FILE, Save_Header_Of_Game(name), error)) return false;
    if (AccessPlayer(work + SAVE_PLAYER_FILE, 2, &error) != 0) return false;
    if (Save_World(&error) != 0) return false;
    return true;
}

bool Commit_Save_Slot(int32_t slot, std::string& error) {
    const std::string target = Slot_Folder(slot);
    const std::string fresh = target + SAVE_FRESH_SUFFIX;
    auto fail = [&](const std::string& why) {
        error = why;
        Drop_Folder(fresh);
        return false;
    };
    // A file under the slot's name is not the game's to move aside.
    if (plat::TakenByNonFolder(target)) return fail(target + " is not a folder");
    // A leftover of an earlier attempt would mix its files into this save.
    if (!Drop_Folder(fresh)) return fail("Cannot delete the leftover folder " + fresh);
    std::string why;
    if (!plat::CopyDir(Work_Folder(), fresh, &why)) return fail(why);
    // A manifest left in the working folder by a load lists the loaded save's files.
    plat::DeleteFile(With_Slash(fresh) + SAVE_MANIFEST_FILE);
    if (!Write_Save_Manifest(fresh, why)) return fail(why);
    if (!Sync_Tree(fresh)) return fail("Cannot put the save in " + fresh + " on the disk");
    // What is about to replace the slot must read back whole.
    if (!Check_Save_Manifest(fresh, why)) return fail(why);
    TSave_Header header;
    if (!Read_Save_Header_At(With_Slash(fresh) + SAVE_HEADER_FILE, header, why)) return fail(why);
    TPlayer_File player;
    if (!Read_Player_File_At(With_Slash(fresh) + SAVE_PLAYER_FILE, player, why)) return fail(why);
    if (!plat::SwapDir(fresh, target, &why)) {
        // A failed swap may have left the slot aside; it goes back now.
        Recover_Save_Slot(slot);
        return fail(why);
    }
    // Only a leftover aside folder: the save stands (the next start deletes it).
    if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
    if (!plat::SyncDir(Sys.SavePath)) std::fprintf(stderr, "Cannot sync the folder %s\n", Sys.SavePath.c_str());
    return true;
}

bool Check_Save_Folder(const std::string& folder, TSave_Folder_Read& out, std::string& error) {
    const std::string base = With_Slash(folder);
    if (!Check_Save_Manifest(folder, error)) return false;
    // Without the list nothing else tells a damaged file from a whole one.
    const TSave_Read mode =
        plat::FileType(base + SAVE_MANIFEST_FILE) == plat::FILETYPE_NONE ? TSave_Read::Strict : TSave_Read::Lenient;
    if (!Read_Save_Header_At(base + SAVE_HEADER_FILE, out.Header, error, mode)) return false;
    if (!Valid_Save_Edition(out.Header.Edition)) {
        error = Invalid_Edition_Reason(base + SAVE_HEADER_FILE, out.Header.Edition);
        return false;
    }
    if (!Read_Player_File_At(base + SAVE_PLAYER_FILE, out.Player, error, mode)) return false;
    // The zone the hero stands in must read whole: a save always holds it.
    const std::string zone = base + out.Header.Zone;
    TZone_Map map;
    if (!Read_Zone_Map_File(zone + ".map", ZONE_VISITED, map, error)) return false;
    if (mode == TSave_Read::Strict) return Check_Save_Strictly(base, out, error);
    std::vector<TZone_Creature> creatures;
    if (!Read_Zone_Creature_File(zone + ".ent", ZONE_VISITED, creatures, error)) return false;
    std::vector<TFire_Tile> fires;
    if (!Read_Zone_Fire_File(zone + ".fir", fires, error)) return false;
    if (plat::FileType(zone + ".opq") != plat::FILETYPE_NONE && !Load_Zone_Automap(zone + ".opq", error)) return false;
    return true;
}

bool Recover_Save_Slot(int32_t slot) {
    const std::string target = Slot_Folder(slot);
    bool ok = Drop_Folder(target + SAVE_FRESH_SUFFIX);
    std::vector<std::string> asides = Aside_Folders(slot);
    // The start-up makes every missing slot folder, empty, before the swap is set right: an empty
    // slot beside an aside is the place the cut swap left vacant, not a save that replaced it.
    if (!asides.empty() && Empty_Folder(target)) plat::DeleteDir(target);
    if (plat::FileType(target) == plat::FILETYPE_NONE && !asides.empty()) {
        // The swap was cut after the slot stepped aside: the newest aside is the slot.
        std::string why;
        if (plat::RenameFile(asides.back(), target, &why)) {
            asides.pop_back();
        } else {
            std::fprintf(stderr, "Cannot put the save back in %s: %s\n", target.c_str(), why.c_str());
            return false;
        }
    }
    // With the slot in place, an aside is an older save already replaced.
    if (plat::FileType(target) == plat::FILETYPE_DIR)
        for (const std::string& aside : asides) ok = Drop_Folder(aside) && ok;
    plat::SyncDir(Sys.SavePath);
    return ok;
}

int32_t Recover_Save_Slots() {
    if (Sys.SavePath.empty() || plat::FileType(Sys.SavePath + SAVE_FOLDER_MARK) != plat::FILETYPE_FILE) return 0;
    Drop_Folder(Sys.SavePath + LOAD_FRESH_FOLDER);
    // The working folder a load's swap moved aside: the start empties the working folder anyway.
    const std::string work_aside = Work_Folder() + SAVE_ASIDE_SUFFIX;
    Drop_Folder(work_aside);
    for (int32_t n = 2; n <= 1000 && plat::FileType(work_aside + std::to_string(n)) != plat::FILETYPE_NONE; ++n)
        Drop_Folder(work_aside + std::to_string(n));
    int32_t mended = 0;
    for (int32_t slot = 1; slot <= SAVE_SLOTS; ++slot) {
        const std::string target = Slot_Folder(slot);
        const bool leftover =
            plat::FileType(target + SAVE_FRESH_SUFFIX) != plat::FILETYPE_NONE || !Aside_Folders(slot).empty();
        if (leftover && Recover_Save_Slot(slot)) ++mended;
    }
    return mended;
}

bool Ensure_Slot_Folder(int32_t slot) {
    const std::string folder = Slot_Folder(slot);
    if (plat::FileType(folder) == plat::FILETYPE_DIR) return true;
    return plat::CreateDir(folder);
}
