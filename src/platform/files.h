// Files and folders: types, listings, creating, deleting and copying, whole-text loading, the
// case-insensitive fall-back look-up and the program's folders. Streams are in stream.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// What a path names: 0 nothing, 1 a file, 2 a folder (after the case-insensitive look-up).
enum FileKind : int32_t { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };
int32_t FileType(const std::string& path);

// The path as it exists on disk. A path that exists as written comes back unchanged; otherwise
// each component is matched without regard to case (through an index of lower-case names built
// once per folder and dropped when this layer creates or deletes something inside it). A path
// with no match comes back unchanged.
std::string ResolvePath(const std::string& path);
// Forgets every cached folder index (tests, or after outside changes to the files folder).
void ForgetPathIndex();

// Names of the entries of a folder (no "." or ".."), sorted; empty when it cannot be read.
// `ok`, when given, tells whether the folder could be read.
std::vector<std::string> ReadDir(const std::string& path, bool* ok = nullptr);

// Creates a folder; with `recurse` also its missing parents. True when it exists afterwards.
bool CreateDir(const std::string& path, bool recurse = false);
// Deletes a folder; with `recurse` its contents too. A missing folder counts as deleted (true).
bool DeleteDir(const std::string& path, bool recurse = false);
// Copies a folder with everything in it into `to` (created when missing; files there are
// overwritten). Stops at the first failure and returns false with its reason in `error`.
bool CopyDir(const std::string& from, const std::string& to, std::string* error = nullptr);
// Deletes one file. True when it is gone afterwards (a missing file counts as deleted).
bool DeleteFile(const std::string& path);

// Whole-file reading as bytes; false when the file cannot be read.
bool LoadBytes(const std::string& path, std::string& out);
// Whole text with byte-order-mark detection: EF BB BF is UTF-8, FE FF UTF-16 big-endian, FF FE
// UTF-16 little-endian (the mark is dropped); without a mark every byte is one character
// (Latin-1). The result is UTF-8. False when the file cannot be read.
bool LoadText(const std::string& path, std::string& out);
// Converts text bytes as LoadText does (exposed for the fuzzers and the resource loader).
std::string DecodeText(const std::string& bytes);

// The folder that holds the running program, ending in "/".
std::string AppDir();
// The per-user data folder: $XDG_DATA_HOME, else $HOME/.local/share; ending in "/".
std::string UserDataDir();

}  // namespace plat
