// Files and folders: types, listings, creating, deleting and copying, whole-text loading, the
// case-insensitive fall-back look-up and the program's folders. Streams are in stream.h.
// Nothing here throws: failures come back as return values.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace plat {

// What a path names: 0 nothing, 1 a file, 2 a folder (after the case-insensitive look-up).
// A registered "incbin::" resource is a file.
enum FileKind : int32_t { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };
int32_t FileType(const std::string& path);
// True when something that is not a folder holds the name: a file, a device, or a symbolic link
// that leads to no folder, a dangling one included (which FileType, following the link, reads as
// nothing there).
bool TakenByNonFolder(const std::string& path);

// The path as it exists on disk. A path that exists as written comes back unchanged; otherwise
// each component is matched without regard to case (ASCII and the accented Latin-1 letters),
// through an index of lower-case names built once per folder and dropped when this layer
// creates, deletes or copies something inside it. Components are matched as far as they exist;
// the rest comes back as written. An exact match wins over a case-insensitive one; among several
// case-insensitive matches the first in byte order wins. "incbin::" paths come back unchanged.
std::string ResolvePath(const std::string& path);
// Forgets every cached folder index (tests, or after outside changes to the files folder).
void ForgetPathIndex();
// Forgets the index of the folder that holds `changed` and the indexes of `changed` and of
// everything under it (after something was created or deleted there outside this layer).
void ForgetPathIndex(const std::string& changed);

// Names of the entries of a folder (no "." or ".."), sorted; empty when it cannot be read.
// `ok`, when given, tells whether the folder could be read.
std::vector<std::string> ReadDir(const std::string& path, bool* ok = nullptr);

// Folders and files the game makes are the user's alone, whatever the umask: saves, settings
// and captures are nobody else's to read or change.
inline constexpr unsigned NEW_FOLDER_MODE = 0700;
inline constexpr unsigned NEW_FILE_MODE = 0600;

// Creates a folder (NEW_FOLDER_MODE); with `recurse` also its missing parents. True when it
// exists afterwards; otherwise the system's reason is in `why` (and errno).
bool CreateDir(const std::string& path, bool recurse = false, std::string* why = nullptr);
// Deletes a folder; with `recurse` its contents too. A missing folder counts as deleted (true);
// a file at the path is not deleted (false). On false the reason is in `why`.
bool DeleteDir(const std::string& path, bool recurse = false, std::string* why = nullptr);
// Copies a folder with everything in it into `to` (created when missing; files there are
// replaced, made new as CreateNewFile makes them, never written through a link). Stops at the
// first failure and returns false with its reason in `error`. Copying a folder into itself is
// refused.
bool CopyDir(const std::string& from, const std::string& to, std::string* error = nullptr);
// Deletes one file. True when it is gone afterwards (a missing file counts as deleted; a folder
// is not deleted: false).
bool DeleteFile(const std::string& path);

// Asks the system to put a file's written bytes on the disk (fsync), so that a crash after it
// cannot leave the file empty or cut short. False when the file cannot be opened or synced.
bool SyncFile(const std::string& path);
// The same for a folder's entries, so that renames and deletions inside it survive a crash.
// A file system that cannot sync folders counts as done (true).
bool SyncDir(const std::string& path);

// Renames a file to `to`, replacing a file there (both on one file system). The path index learns
// of both. False, with the system's reason in `error`, when the system refuses.
bool RenameFile(const std::string& from, const std::string& to, std::string* error = nullptr);
// What a file made new (CreateNewFile, WriteFileWhole's "<path>.part") does with a file or link
// already under its name. It is always made afresh, so nothing is ever written through a link or
// into a file that was there before.
enum class LeftoverPart {
    Replace,  // the name is removed first (the game's own files: a part a stopped write left)
    Refuse,   // the write fails and the part stays (names that outside input chose)
};
// Whether a whole-file write puts its bytes on the disk before the rename.
enum class WriteSync {
    Synced,   // a crash of the system after the write finds the new bytes whole under the name
    Scratch,  // a file of a folder the next start empties (the game's working folder): renamed into
              // place without waiting for the disk, whole for this run of the program only
};
// Writes `bytes` as the whole of the file `path` so that no partial file is ever found under that
// name: the bytes go to "<path>.part", are put on the disk (WriteSync::Synced), and only then is
// the part renamed over `path`. On any failure (missing folder, full disk, `path` a folder or a
// device) the part it made is deleted, `path` is as it was, and false is returned with the reason
// in `error`. The path is used as written (no case-insensitive look-up).
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string* error = nullptr,
                    LeftoverPart leftover = LeftoverPart::Replace, WriteSync sync = WriteSync::Synced);
// Makes the file `path` new for writing (NEW_FILE_MODE), created exclusively: the bytes can only
// land in a file made here, never through a symbolic link nor into a file that was already there.
// What is already under the name is dealt with as `leftover` says (a folder is never removed;
// unlink removes a link itself, never what it points at); a name taken again between the removal
// and the creation makes it fail. The descriptor, or -1 with the reason in `why`. The path is used
// as written (no case-insensitive look-up).
int CreateNewFile(const std::string& path, LeftoverPart leftover, std::string* why = nullptr);
// CreateNewFile with LeftoverPart::Refuse, as a stdio file: the name must be free (not even a
// link). Null, with the reason in `error`, when it cannot.
std::FILE* CreateFileExclusive(const std::string& path, std::string* error = nullptr);
// The path made absolute from the working folder, links and ".." kept as written; empty when the
// working folder is unknown.
std::string AbsolutePath(const std::string& path);
// The path with every symbolic link, "." and ".." resolved; empty when it does not exist.
std::string CanonicalPath(const std::string& path);
// True when the two paths name the same file on disk (through links too); false when either is
// missing.
bool SameFile(const std::string& a, const std::string& b);

// Puts the folder `fresh` in the place of the folder `target` so that the previous contents are
// never lost: `target` is renamed aside, `fresh` renamed into its place, then the old one is
// deleted. When `target` does not exist, `fresh` is simply renamed. Both must be on one file
// system. On a failure of either rename the previous `target` is back in place, `fresh` is left
// as it was, and false is returned with the reason in `error`. When only deleting the old folder
// fails, the swap stands: true is returned, with a note in `error` naming the leftover folder.
bool SwapDir(const std::string& fresh, const std::string& target, std::string* error = nullptr);

// The changes of the disk a test can make fail: putting a file's bytes down (a copied file, a
// whole-file write, a write stream opened), putting them on the disk (a file or folder sync) and
// renaming (a file or a folder).
enum class FileOp : int32_t { Write, Sync, Rename };
// Asked before each such change with the path it touches; true makes the change fail as the
// system would refuse it (EIO). For tests of what a failure at any point leaves behind; empty (the
// start) asks nothing.
using FileFaultHook = std::function<bool(FileOp op, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);
bool FileFaultHookSet();
// Asks the hook about a change made elsewhere in this layer (the write streams); true when it
// fails (errno is then EIO).
bool FaultInjected(FileOp op, const std::string& path);

// What tells one version of a file from another without reading it: its size and the time it
// was last written (nanoseconds). A file that cannot be found has size -1.
struct FileStamp {
    int64_t size = -1;
    int64_t modified_ns = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a file (after the case-insensitive look-up); "incbin::" resources never change and
// have their size and time 0.
FileStamp StampOf(const std::string& path);

// What a file that is read holds. Each kind has one size limit, so that a damaged file or one
// that never ends cannot be read for ever or fill the memory.
enum class DataKind : int32_t { Config, Script, Table, Text, Zone, Picture, Sound, Font };
struct ReadLimit {
    DataKind kind;
    const char* what;    // names the kind in messages
    uint64_t max_bytes;  // the largest file of the kind that is read
};
// The limits: far above anything the game's data holds (the largest tables and zones are a few
// hundred kilobytes, the largest picture or font a few megabytes).
inline constexpr ReadLimit READ_LIMITS[] = {
    {DataKind::Config, "settings file", 1ull << 20}, {DataKind::Script, "script", 256ull << 20},
    {DataKind::Table, "table", 16ull << 20},         {DataKind::Text, "text file", 16ull << 20},
    {DataKind::Zone, "zone file", 64ull << 20},      {DataKind::Picture, "picture", 64ull << 20},
    {DataKind::Sound, "sound", 256ull << 20},        {DataKind::Font, "font", 64ull << 20},
};
const ReadLimit& ReadLimitOf(DataKind kind);
// Opens a file of data for reading, found as written (no case-insensitive look-up): only a
// regular file of at most the kind's limit is opened (a device, a pipe or a socket never ends
// or may block, so none is read). Returns the open descriptor, or -1 with the reason in `why`.
int OpenDataFile(const std::string& real_path, DataKind kind, std::string* why = nullptr);
// The reason a file grown past its kind's limit while it was read is refused.
std::string TooLarge(DataKind kind);

// Whole-file reading as bytes ("incbin::" resources included) through OpenDataFile; false, with
// the reason in `why`, when the file cannot be read.
bool LoadBytes(const std::string& path, std::string& out, DataKind kind, std::string* why = nullptr);
// Whole text with byte-order-mark detection: EF BB BF is UTF-8, FE FF UTF-16 big-endian, FF FE
// UTF-16 little-endian (the mark is dropped); without a mark every byte is one character
// (Latin-1). The result is UTF-8. False, with the reason in `why`, when the file cannot be read.
bool LoadText(const std::string& path, std::string& out, DataKind kind, std::string* why = nullptr);
// Converts text bytes as LoadText does (exposed for the fuzzers and the resource loader).
// In UTF-16 an unpaired surrogate becomes U+FFFD and an odd last byte is ignored; UTF-8 after
// its mark is passed through as it is.
std::string DecodeText(const std::string& bytes);
// Appends code point `cp` to `out` in UTF-8 (one to four bytes).
void AppendUtf8(std::string& out, uint32_t cp);
// One byte per character for files that store 8-bit text: each character of the UTF-8 text gives
// the low eight bits of its code (a byte that is no valid UTF-8 counts as a Latin-1 character).
std::string Utf8ToLatin1(const std::string& utf8);
// The other way: every byte is one Latin-1 character, so codes below 256 read back as written.
std::string Latin1ToUtf8(const std::string& bytes);

// The folder that holds the running program, ending in "/".
std::string AppDir();
// The full path of the running program; empty when the system does not tell.
std::string ExecutablePath();
// Makes the folder the working folder; false when it cannot.
bool SetWorkingDir(const std::string& path);
// Who may change the entries of a folder: what the game needs to know before it adopts a folder
// it will later empty parts of.
struct FolderAccess {
    bool owned_by_user = false;     // its owner is the user running the program
    bool others_may_write = false;  // every user may write to it (a sticky bit changes nothing)
    bool group_may_write = false;   // the members of its group may write to it
    // Its group is the user's own private group: the user's primary group, named as the user,
    // with no listed members (the usual scheme of one group per user).
    bool group_is_private = false;
};
// Fills `out` for the folder at `path` (links followed). False, with the system's reason in
// `why`, when the path cannot be examined or is not a folder.
bool GetFolderAccess(const std::string& path, FolderAccess& out, std::string* why = nullptr);

// The user's home folder ($HOME, else the password file); empty when unknown.
std::string HomeDir();
// The per-user data folder: $XDG_DATA_HOME when set to an absolute path, else
// $HOME/.local/share; ending in "/".
std::string UserDataDir();

}  // namespace plat
