#include "save/save_slots.h"

#include <cstdio>
#include <set>
#include <vector>

#include "core/checks.h"
#include "core/config_file.h"
#include "core/system.h"
#include "platform/checksum.h"
#include "platform/files.h"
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
        const std::string crc = second == std::string::npos ? std::string() : line.substr(first + 1, second - first - 1);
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

std::string Slot_Folder(int32_t slot) { return Sys.SavePath + "slot" + std::to_string(slot); }

std::string Work_Folder() { return Sys.SavePath + "tmp"; }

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
    if (const int32_t type = plat::FileType(target); type != plat::FILETYPE_NONE && type != plat::FILETYPE_DIR)
        return fail(target + " is not a folder");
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
        error = base + SAVE_HEADER_FILE + ": not a saved game of this edition (\"" + out.Header.Edition + "\")";
        return false;
    }
    if (!Read_Player_File_At(base + SAVE_PLAYER_FILE, out.Player, error, mode)) return false;
    // The zone the hero stands in must read whole: a save always holds it.
    const std::string zone = base + out.Header.Zone;
    TZone_Map map;
    if (!Read_Zone_Map_File(zone + ".map", ZONE_VISITED, map, error)) return false;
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
    if (Sys.SavePath.empty() || plat::FileType(Sys.SavePath + SAVE_FOLDER_MARK) != plat::FILETYPE_FILE)
        return 0;
    Drop_Folder(Sys.SavePath + LOAD_FRESH_FOLDER);
    // The working folder a load's swap moved aside: the start empties the working folder anyway.
    const std::string work_aside = Work_Folder() + SAVE_ASIDE_SUFFIX;
    Drop_Folder(work_aside);
    for (int32_t n = 2; n <= 1000 && plat::FileType(work_aside + std::to_string(n)) != plat::FILETYPE_NONE; ++n)
        Drop_Folder(work_aside + std::to_string(n));
    int32_t mended = 0;
    for (int32_t slot = 1; slot <= SAVE_SLOTS; ++slot) {
        const std::string target = Slot_Folder(slot);
        const bool leftover = plat::FileType(target + SAVE_FRESH_SUFFIX) != plat::FILETYPE_NONE ||
                              !Aside_Folders(slot).empty();
        if (leftover && Recover_Save_Slot(slot)) ++mended;
    }
    return mended;
}

bool Ensure_Slot_Folder(int32_t slot) {
    const std::string folder = Slot_Folder(slot);
    if (plat::FileType(folder) == plat::FILETYPE_DIR) return true;
    return plat::CreateDir(folder);
}
