// The slot folders of the saved-games folder and the two ways a save reaches one without ever
// losing the save that was there: the running game's files are written into the working folder
// "tmp", each write checked; "tmp" is copied into a fresh folder beside the slot, put on the
// disk and read back whole; only then is the fresh folder swapped into the slot's place. A
// failure at any point leaves the previous save as it was; a program ended in the middle of a
// swap is set right at the next start (Recover_Save_Slots).
//
// Loading the other way round reads a copy of the slot whole (Check_Save_Folder) before the
// running game is touched.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "save/header_file.h"
#include "save/player_file.h"

// Slots 1 to 20; slot 1 is the quick-save slot, always named "QuickSave".
inline constexpr int32_t SAVE_SLOTS = 20;
inline constexpr int32_t QUICKSAVE_SLOT = 1;
inline constexpr const char* QUICKSAVE_NAME = "QuickSave";
// The header and the player file inside a save folder.
inline constexpr const char* SAVE_HEADER_FILE = "savename";
inline constexpr const char* SAVE_PLAYER_FILE = "char";
// The list of every file of a save folder with its size and CRC-32, written by the save: a load
// refuses a folder whose files differ from it (a file cut at a record's edge reads as a smaller
// zone otherwise). A folder without it (a save of an older build) is judged by its readers alone.
inline constexpr const char* SAVE_MANIFEST_FILE = "contents";
// The fresh folder a save is built in beside its slot ("slot3.new"), and the name the previous
// save steps aside under while the fresh one takes its place ("slot3.old", "slot3.old2", ...).
inline constexpr const char* SAVE_FRESH_SUFFIX = ".new";
inline constexpr const char* SAVE_ASIDE_SUFFIX = ".old";
// The fresh folder a load reads a slot's copy in, inside the saved-games folder.
inline constexpr const char* LOAD_FRESH_FOLDER = "load.new";

// Sys.SavePath + "slot" + n (no leading zero, no trailing "/").
std::string Slot_Folder(int32_t slot);
// Sys.SavePath + "tmp".
std::string Work_Folder();

// Writes the running game into the working folder: the header "savename" under `name`, the
// player file "char" and the zone in memory. False, with the reason in `error`, at the first
// write that fails (every file written is whole: the previous one stays on a failure).
bool Write_Working_Folder(const std::string& name, std::string& error);

// Puts the working folder into slot `slot`: copied into the fresh folder beside the slot, every
// file put on the disk, its "savename" and "char" read back whole, then swapped into the slot's
// place. False, with the reason in `error`, when any step fails: the slot then holds the save it
// held before (or nothing, when it held nothing) and no fresh folder is left.
bool Commit_Save_Slot(int32_t slot, std::string& error);

// The manifest of `folder`: one line per file under it (but the manifest), "<size> <crc32> <path>"
// in sorted order, then "end <count>". False, with the reason in `error`, when a file cannot be
// read or the manifest cannot be written whole.
bool Write_Save_Manifest(const std::string& folder, std::string& error);
// True when `folder` holds no manifest, or every file it lists is there with its size and CRC-32
// and the manifest is whole.
bool Check_Save_Manifest(const std::string& folder, std::string& error);
// One file of a manifest.
struct TSave_Manifest_Entry {
    uint64_t Size = 0;
    uint32_t Crc = 0;
    std::string Path;  // inside the save folder: plain file names joined by "/"
};
// Parses a manifest's text whole. False, with the reason in `error`, when a line is not
// "<size> <8 hex digits> <path>", a path is not made of plain file names (no "..", no absolute
// path), a path comes twice, or the closing "end <count>" is missing, wrong or followed by more.
bool Parse_Save_Manifest(const std::string& text, std::vector<TSave_Manifest_Entry>& out, std::string& error);

// A save folder read whole: its header, its player file and the files of the zone the header
// names (the map file, and the creature and fire files when present).
struct TSave_Folder_Read {
    TSave_Header Header;
    TPlayer_File Player;
};
// Reads the save folder `folder` ("/" at its end or not) whole into `out`. False, with the reason
// in `error`, when a file differs from the manifest, is missing, damaged or cut short, or the
// header's zone has no map file. A folder without its manifest is read strictly, every file of
// it: the header and the player file whole with nothing after them, every zone's map, creature,
// fire and automap files and every merchant stock file whole, and each value among those the
// rules can bring it to (the codes and bit sets, the items' codes,
// positions on the map, turns not after the save's), and each visited zone's map must carry the
// title of the world's zone it is named for; the message names the file and the field.
bool Check_Save_Folder(const std::string& folder, TSave_Folder_Read& out, std::string& error);

// Sets right what a program ended in the middle of a save left beside the slots, in a saved-games
// folder that carries the game's mark only (nothing is deleted elsewhere): a fresh folder of an
// unfinished save is deleted; a slot moved aside whose place is empty is put back; an aside left
// beside a slot that is in place is deleted. Also the fresh folder of an unfinished load and the
// working folder its swap moved aside. Returns
// the number of slots set right.
int32_t Recover_Save_Slots();
// The same for one slot, whatever the mark (the save calls it after its own swap failed).
bool Recover_Save_Slot(int32_t slot);

// True when `folder` is a folder that lists, with nothing in it.
bool Empty_Folder(const std::string& folder);

// A slot folder that is missing is made again (empty): true when it is a folder afterwards.
bool Ensure_Slot_Folder(int32_t slot);
