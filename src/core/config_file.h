// The system set-up's pieces: the player's configuration file "general.cfg" (key bindings, the
// language of the text files, the saved-games folder) and the saved-games folders with their
// twenty slots and the working folder "tmp". TSystem::Init_System runs them in order; they are
// separate so each can be tried on its own.
#pragma once

#include <cstdint>
#include <string>

class TSystem;
namespace plat {
class Stream;
struct FolderAccess;
}  // namespace plat

// The language of the text files, from "language=" in "general.cfg"; empty when the file does not
// set it. "english" selects the game font "tw.ttf"; any other value "unifont.ttf" and a folder of
// that name beside the application, tried first by the readers of text files.
extern std::string Language;

// Empties Language.
void Reset_Config_Globals();

// The saved-games folder used when "general.cfg" names none: the per-user data folder followed by
// "Tarnwick Games/Quendrith Saved Games/", with every "\" turned into "/".
std::string Default_Save_Path();

// The eleven option captions and defaults, and the 25 default key bindings.
void Set_Default_Options(TSystem& sys);
void Set_Default_Keys(TSystem& sys);

// Applies one line of "general.cfg" (without its line end) to the system object and Language.
// A "savedgamepath=" value that is refused or relative gets one line on standard error naming the
// value, the reason and the folder used.
// A line whose first character is "/" is a comment; every other line is read in lower case. Each
// key whose text (its "=" included) stands anywhere in the line takes a value from the line;
// "stats=" counts only where it is not the end of "gamestats=". A line that names no key changes
// nothing.
void Apply_Config_Line(TSystem& sys, const std::string& line);

// Reads "general.cfg" (or another file, relative to the working folder: the program's folder)
// line by line through Apply_Config_Line, and names the file read in full on standard error.
// False, with nothing changed, when there is no file there (silently: the file is optional) or
// it cannot be read (a folder, a device, unreadable, larger than a settings file may be: one line
// on standard error with the path and the reason).
bool Read_General_Config(TSystem& sys, const std::string& path = "general.cfg");
// The same over an open stream, to its end.
void Read_General_Config(TSystem& sys, plat::Stream& in);

// Left in a saved-games folder once the game has made its working folder "tmp" there: the game
// empties "tmp" at every start, so only where it is known to be the game's.
inline constexpr const char* SAVE_FOLDER_MARK = ".quendrith-saves";

// Why a folder with this access may not be the saved-games folder, or empty when it may: it
// must belong to the player, and no other user may write to it (not every user, nor the members
// of its group unless the group is the player's own private group). The game deletes and
// replaces folders inside it, which others could otherwise redirect or read.
std::string Save_Folder_Refusal(const plat::FolderAccess& access);

// The saved-games folder a "savedgamepath=" value names, in its safe form: the existing folder
// made canonical (absolute, no "." or ".." or links) with a closing "/". Empty when the value is
// "default" (any case) or the folder is refused; then `note` says why: the value is empty,
// starts with "~", names nothing or a file, names the file system root or the home folder
// itself, fails Save_Folder_Refusal, or holds a "tmp" that is a file or a folder with entries
// while the folder lacks SAVE_FOLDER_MARK. A relative value is taken from the working folder
// (the program's folder) and noted as such. Decided before anything is made in the folder.
std::string Config_Save_Folder(const std::string& value, std::string* note = nullptr);

// Makes sure the saved-games folder, its slot folders "slot1" to "slot20" and its working folder
// "tmp" exist; existing folders are left as they are, new ones are the player's alone. A folder
// that cannot be made is a fatal error ("Error 003", "Error 002" and "Error 001"; "tmp" is tried
// twice, 300 ms apart); so is a saved-games folder, the default one too, that fails
// Save_Folder_Refusal ("Error 003", the reason in the detail), before anything is made in it.
void Make_Save_Folders(const std::string& save_path);
