/*
 * Gives the program its POSIX file layer: case-insensitive path look-up, folder creation, copying,
 * deletion and swapping, size-limited whole-file reads, whole-file writes made through a ".part"
 * file and a rename, text decoding to UTF-8, and the program's own folders. ResolvePath maps typed
 * names onto the names on disk through a cache of per-folder indexes guarded by one mutex. The
 * calls here that create, rename or remove something then call ForgetPathIndex on the changed
 * paths, so later look-ups list those folders again. The calls that change the disk refuse
 * resource paths, while the stamp, type and load calls answer them from FindResource. A
 * process-wide hook can fail writes, renames and syncs with EIO before they reach the disk.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/resources.h"

namespace plat {

namespace {

// ---- Faults --------------------------------------------------------------------------------

FileFaultHook& Fault_Hook() {
    // One hook for the whole process, made on first use; an empty hook fails nothing.
    static FileFaultHook hook;
    return hook;
}

// True when the test hook fails this change (errno is then EIO).
bool Faulted(FileOp op, const std::string& path) {
    const FileFaultHook& hook = Fault_Hook();
    // The hook is asked only when set, and a true answer sets errno to EIO, so callers that report
    // Reason() show the I/O error text.
    if (!hook || !hook(op, path)) return false;
    errno = EIO;
    return true;
}

// rename() with the test hook asked first.
int Rename(const std::string& from, const std::string& to) {
    // The hook is asked with the target name, not the source.
    if (Faulted(FileOp::Rename, to)) return -1;
    return ::rename(from.c_str(), to.c_str());
}

// ---- Paths ---------------------------------------------------------------------------------

std::string CurrentDir() {
    // Starts at 4096 bytes and doubles on ERANGE, up to eight tries (the last at 512 KiB); any
    // other getcwd failure, or running out of tries, gives an empty string, which callers take as
    // an unknown working folder.
    std::string buffer(4096, '\0');
    for (int tries = 0; tries < 8; ++tries) {
        if (::getcwd(buffer.data(), buffer.size())) return std::string(buffer.c_str());
        if (errno != ERANGE) return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return std::string();
}

// An absolute path without ".", ".." or empty components and without a trailing "/" ("/" for
// the root). Purely textual: symbolic links are not followed.
std::string Normalize(const std::string& absolute) {
    std::vector<std::string> parts;
    size_t pos = 0;
    // The loop runs while pos <= size so that a path ending in "/" still reaches its final empty
    // part. Example: "/a//b/./c/../d/" keeps a, b, c, drops c at "..", adds d, and gives "/a/b/d";
    // ".." at the root stays at the root.
    while (pos <= absolute.size()) {
        size_t slash = absolute.find('/', pos);
        size_t end = slash == std::string::npos ? absolute.size() : slash;
        std::string part = absolute.substr(pos, end - pos);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

// The normalized absolute form of a path (relative paths are taken from the working folder).
std::string AbsoluteKey(const std::string& path) {
    // With an unknown working folder a relative path becomes "/" + path, normalized.
    if (!path.empty() && path[0] == '/') return Normalize(path);
    return Normalize(CurrentDir() + "/" + path);
}

std::string ParentKey(const std::string& key) {
    // The text before the last slash; a top-level key such as "/a", or a key without any slash,
    // has "/" as its parent.
    size_t slash = key.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return key.substr(0, slash);
}

std::string JoinKey(const std::string& key, const std::string& name) {
    // Avoids a doubled slash under the root: ("/", "x") gives "/x", ("/a", "x") gives "/a/x".
    return key == "/" ? "/" + name : key + "/" + name;
}

std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // A lone "/" is kept whole: "a//" becomes "a", "/" stays "/".
    return path;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder leaves the name relative to the working folder; JoinPath(x, "") gives x with
    // exactly one trailing slash, which AppDir and UserDataDir rely on.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool Exists(const std::string& path) {
    struct stat st;
    // lstat looks at the name itself, so a dangling link still exists here, while IsFolder follows
    // links.
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Reason() {
    return std::strerror(errno);
}

// Lower case for the look-up: ASCII letters and the accented Latin-1 capitals in UTF-8.
std::string Lower(const std::string& text) {
    // Byte-wise and length-preserving. In UTF-8 the capitals U+00C0..U+00DE are 0xC3 followed by
    // 0x80..0x9E, and their lower-case forms add 0x20 to the second byte; 0x97 (the multiplication
    // sign) has no lower case. Example: "Ö" (C3 96) becomes "ö" (C3 B6). Other multi-byte
    // characters are left as they are.
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            // The second byte is stepped over whether or not it changed, so it is never taken for
            // a lead byte.
            ++i;
        }
    }
    return out;
}

// The entries of a folder without "." and "..", sorted by bytes.
bool ListFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    // An empty path lists the working folder.
    DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
    if (!dir) return false;
    // readdir returns null both at the end and on failure, so errno is cleared first and only a
    // set errno afterwards marks a failure.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) names.emplace_back(name);
    }
    bool ok = errno == 0;
    ::closedir(dir);
    // The sort makes the order fixed, which decides which of two names differing only in case the
    // index keeps.
    std::sort(names.begin(), names.end());
    return ok;
}

// ---- The case-insensitive index ------------------------------------------------------------

struct FolderIndex {
    // Every entry exactly as on disk, for the exact-spelling first try.
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, std::string> lower;  // lower-case name -> name on disk

    const std::string* Find(const std::string& name) const {
        // Exact spelling wins over a case-folded match, so "README" finds "README" even when
        // "Readme" exists; "readme" finds whichever sorts first by bytes, here "README". The
        // pointer lives as long as this index stays in the cache.
        auto exact = names.find(name);
        if (exact != names.end()) return &*exact;
        auto folded = lower.find(Lower(name));
        return folded == lower.end() ? nullptr : &folded->second;
    }
};

struct IndexCache {
    // Guards folders; Get and Forget expect it held, and a FolderIndex pointer stays valid only
    // until its entry is erased, which is why ResolvePath holds the lock for its whole walk.
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<FolderIndex>> folders;  // by normalized absolute path

    // The index of a folder, built on first use; nullptr when it cannot be listed (not kept, so
    // a folder that appears later is found). Call with the mutex held.
    const FolderIndex* Get(const std::string& key) {
        auto it = folders.find(key);
        if (it != folders.end()) return it->second.get();
        std::vector<std::string> names;
        if (!ListFolder(key, names)) return nullptr;
        auto index = std::make_unique<FolderIndex>();
        for (const std::string& name : names) {
            index->names.insert(name);
            index->lower.emplace(Lower(name), name);  // the first in byte order wins
        }
        // The key was just found absent, so this emplace always inserts.
        return folders.emplace(key, std::move(index)).first->second.get();
    }

    // Drops the parent (whose listing gains or loses a name), the key itself and every folder
    // below it, which the map's order places in one run from lower_bound. Example: forgetting
    // "/a/b" erases "/a", "/a/b" and "/a/b/c" but keeps "/a/bc", because "/a/bc" sorts after every
    // key starting with "/a/b/".
    void Forget(const std::string& key) {
        if (key == "/") {
            folders.clear();
            return;
        }
        folders.erase(ParentKey(key));
        folders.erase(key);
        const std::string prefix = key + "/";
        auto it = folders.lower_bound(prefix);
        while (it != folders.end() && it->first.compare(0, prefix.size(), prefix) == 0) {
            it = folders.erase(it);
        }
    }
};

IndexCache& Cache() {
    // Built on first use and shared by every thread.
    static IndexCache cache;
    return cache;
}

// ---- Copying -------------------------------------------------------------------------------

bool CopyOneFile(const std::string& from, const std::string& to, std::string* error) {
    auto fail = [&](const std::string& what) {
        // Reason() is read when fail runs, so fail must be called straight after the failing call,
        // before anything else sets errno.
        if (error) *error = what + ": " + Reason();
        return false;
    };
    // The hook is asked before the source is opened, so a failed copy touches neither file.
    if (Faulted(FileOp::Write, to)) return fail("cannot write '" + to + "'");
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail("cannot read '" + from + "'");
    std::string refused;
    // Replace removes a non-folder already at the target before the exclusive create, so an
    // existing file is overwritten but a link at that name is replaced, not written through.
    int out = CreateNewFile(to, LeftoverPart::Replace, &refused);
    if (out < 0) {
        if (error) *error = "cannot write '" + to + "': " + refused;
        ::close(in);
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    bool ok = true;
    for (;;) {
        ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = fail("cannot read '" + from + "'");
            break;
        }
        const char* p = buffer.data();
        // write may take fewer bytes than offered, so each chunk is written in a loop; interrupted
        // writes retry the same bytes and a write of 0 ends the copy as a failure.
        while (got > 0) {
            ssize_t put = ::write(out, p, static_cast<size_t>(got));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                ok = fail("cannot write '" + to + "'");
                break;
            }
            p += put;
            got -= put;
        }
        if (!ok) break;
    }
    ::close(in);
    // A failing close can report a delayed write error, so it counts; its message is used only
    // when nothing failed before.
    if (::close(out) != 0 && ok) ok = fail("cannot write '" + to + "'");
    return ok;
}

// Walks the source in sorted order and stops at the first failure, leaving what was copied so far.
// stat follows links, so a link to a folder is copied as a real folder with its contents and a
// link to a file as a copy of that file.
bool CopyTree(const std::string& from, const std::string& to, std::string* error) {
    std::vector<std::string> names;
    if (!ListFolder(from, names)) {
        if (error) *error = "cannot read folder '" + from + "': " + Reason();
        return false;
    }
    for (const std::string& name : names) {
        std::string source = JoinPath(from, name);
        std::string target = JoinPath(to, name);
        struct stat st;
        if (::stat(source.c_str(), &st) != 0) {
            if (error) *error = "cannot read '" + source + "': " + Reason();
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            // A target that already is a folder is reused, so copying onto an earlier copy merges
            // into it and replaces its files.
            if (!IsFolder(target) && ::mkdir(target.c_str(), NEW_FOLDER_MODE) != 0) {
                if (error) *error = "cannot create folder '" + target + "': " + Reason();
                return false;
            }
            if (!CopyTree(source, target, error)) return false;
        } else if (S_ISREG(st.st_mode)) {
            if (!CopyOneFile(source, target, error)) return false;
        }
        // Devices, pipes and sockets are not copied.
    }
    return true;
}

// ---- Text ----------------------------------------------------------------------------------

std::string DecodeUtf16(const std::string& bytes, size_t start, bool big_endian) {
    // start must not exceed the size; DecodeText calls this only after seeing both mark bytes,
    // with start 2.
    const size_t units = (bytes.size() - start) / 2;  // an odd last byte is ignored
    auto unit = [&](size_t i) {
        unsigned a = static_cast<unsigned char>(bytes[start + 2 * i]);
        unsigned b = static_cast<unsigned char>(bytes[start + 2 * i + 1]);
        return static_cast<uint32_t>(big_endian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    out.reserve(units * 2);
    for (size_t i = 0; i < units; ++i) {
        uint32_t u = unit(i);
        // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A lone or reversed surrogate becomes U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            uint32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
    return out;
}

}  // namespace

// ---- Look-up -------------------------------------------------------------------------------

std::string ResolvePath(const std::string& path) {
    // Resource paths and names that exist as typed come back unchanged, so the index is used only
    // when the exact spelling misses. Otherwise each component is matched in its folder's index;
    // the first that cannot be matched ends the walk and the rest is appended as typed. Example:
    // with "Data/Maps" on disk, "data/maps/new.txt" gives "Data/Maps/new.txt".
    if (path.empty() || IsResourcePath(path)) return path;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return path;

    const bool absolute = path[0] == '/';
    std::string folder = "/";
    if (!absolute) {
        std::string cwd = CurrentDir();
        // Without a working folder a relative path cannot be looked up, so it comes back as typed.
        if (cwd.empty()) return path;
        folder = Normalize(cwd);
    }
    std::string result;
    size_t pos = 0;
    if (absolute) {
        result = "/";
        pos = 1;
    }
    IndexCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        size_t end = slash == std::string::npos ? path.size() : slash;
        std::string part = path.substr(pos, end - pos);
        // ".." stays in the result as typed while the look-up folder moves to the textual parent;
        // empty and "." parts are copied as typed and leave the folder as it is.
        if (part == "..") {
            folder = ParentKey(folder);
        } else if (!part.empty() && part != ".") {
            // Get returns null for a folder that cannot be listed, which ends the walk just as a
            // missing name does.
            const FolderIndex* index = cache.Get(folder);
            const std::string* found = index ? index->Find(part) : nullptr;
            if (!found) return result + path.substr(pos);
            // The spelling on disk replaces the typed one and the folder key follows it, so the
            // next part is looked up inside the real folder.
            part = *found;
            folder = JoinKey(folder, part);
        }
        result += part;
        if (slash == std::string::npos) break;
        result += '/';
        pos = slash + 1;
    }
    return result;
}

void ForgetPathIndex() {
    IndexCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    // Every folder is listed again on its next look-up.
    cache.folders.clear();
}

void ForgetPathIndex(const std::string& changed) {
    if (changed.empty() || IsResourcePath(changed)) return;
    // The changed path is made absolute and normalized so that it matches the cache keys, which
    // start from the normalized working folder.
    std::string key = AbsoluteKey(changed);
    IndexCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.Forget(key);
}

FileStamp StampOf(const std::string& path) {
    // A resource that exists reports {0, 0}; anything missing gives a default FileStamp. A file
    // reports its size and modification time in nanoseconds: 1500 bytes written at 12.5 s give
    // {1500, 12500000000}.
    if (IsResourcePath(path)) return FindResource(ResourceName(path), nullptr, nullptr) ? FileStamp{0, 0} : FileStamp{};
    struct stat st;
    if (::stat(ResolvePath(path).c_str(), &st) != 0) return FileStamp{};
#ifdef __APPLE__
    // macOS names the modification time st_mtimespec, other systems st_mtim.
    const struct timespec& written = st.st_mtimespec;
#else
    const struct timespec& written = st.st_mtim;
#endif
    return FileStamp{int64_t(st.st_size), int64_t(written.tv_sec) * 1000000000 + int64_t(written.tv_nsec)};
}

int32_t FileType(const std::string& path) {
    if (IsResourcePath(path)) {
        return FindResource(ResourceName(path), nullptr, nullptr) ? FILETYPE_FILE : FILETYPE_NONE;
    }
    if (path.empty()) return FILETYPE_NONE;
    struct stat st;
    // stat follows links, so a link reports what it points to and a dangling link FILETYPE_NONE;
    // anything that is not a folder, devices and pipes included, counts as a file.
    if (::stat(ResolvePath(path).c_str(), &st) != 0) return FILETYPE_NONE;
    return S_ISDIR(st.st_mode) ? FILETYPE_DIR : FILETYPE_FILE;
}

bool TakenByNonFolder(const std::string& path) {
    if (IsResourcePath(path) || path.empty()) return false;
    struct stat st;
    // lstat sees the name itself, so a dangling link counts as taken; FileType then follows links
    // and rules out folders and links to folders.
    return ::lstat(ResolvePath(path).c_str(), &st) == 0 && FileType(path) != FILETYPE_DIR;
}

// ---- Folders -------------------------------------------------------------------------------

std::vector<std::string> ReadDir(const std::string& path, bool* ok) {
    std::vector<std::string> names;
    // Names come sorted by bytes. On any failure, a resource path included, the list is empty and
    // *ok false, so only ok tells an empty folder from a failure.
    bool read = !path.empty() && !IsResourcePath(path) && ListFolder(ResolvePath(path), names);
    if (!read) names.clear();
    if (ok) *ok = read;
    return names;
}

// Being a folder already is success. Without recurse only the last folder is made; with it each
// prefix is made in turn from the top, so "a/b/c" tries "a", then "a/b", then "a/b/c".
bool CreateDir(const std::string& path, bool recurse, std::string* why) {
    // `at` is the path that could not be made: a thing in the way is named as such.
    auto fail = [&](int reason, const std::string& at = {}) {
        // EEXIST means something other than a folder holds the name, so the message names that
        // path; errno is set so callers reading Reason() see the cause.
        if (why) *why = reason == EEXIST ? at + " is in the way (not a folder)" : std::strerror(reason);
        errno = reason;
        return false;
    };
    if (path.empty() || IsResourcePath(path)) return fail(EINVAL);
    std::string real = StripTrailingSlashes(ResolvePath(path));
    if (IsFolder(real)) return true;
    if (!recurse) {
        if (::mkdir(real.c_str(), NEW_FOLDER_MODE) == 0) {
            ForgetPathIndex(real);
            return true;
        }
        int reason = errno;
        // A mkdir that failed because the folder appeared meanwhile still counts as success.
        if (IsFolder(real)) return true;
        return fail(reason, real);
    }
    // The leading slash of an absolute path is skipped so the empty prefix before it is never
    // tried.
    size_t pos = real[0] == '/' ? 1 : 0;
    for (;;) {
        size_t slash = real.find('/', pos);
        std::string prefix = slash == std::string::npos ? real : real.substr(0, slash);
        // Prefixes ending in "/" come from doubled slashes and are passed over: "a//b" tries "a",
        // skips "a/", then tries "a//b".
        if (!prefix.empty() && prefix.back() != '/' && !IsFolder(prefix)) {
            if (::mkdir(prefix.c_str(), NEW_FOLDER_MODE) == 0) {
                ForgetPathIndex(prefix);
            } else {
                int reason = errno;
                if (!IsFolder(prefix)) return fail(reason, prefix);
            }
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return IsFolder(real) || fail(ENOTDIR);
}

bool DeleteDir(const std::string& path, bool recurse, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty() || IsResourcePath(path)) return fail(std::strerror(EINVAL));
    std::string real = StripTrailingSlashes(ResolvePath(path));
    struct stat st;
    // ENOENT and ENOTDIR mean the folder is already gone, which counts as success.
    if (::lstat(real.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR || fail(Reason());
    if (S_ISLNK(st.st_mode)) {
        // A link to a folder: the link goes, never what it points to.
        if (!IsFolder(real)) return fail("a link to something other than a folder");
        bool gone = ::unlink(real.c_str()) == 0;
        if (!gone) fail(Reason());
        ForgetPathIndex(real);
        return gone;
    }
    if (!S_ISDIR(st.st_mode)) return fail("a file, not a folder");
    std::string reason;
    if (recurse) {
        std::error_code ec;
        // remove_all removes the folder and its contents, taking links inside as links rather than
        // following them; errors come back in ec instead of as exceptions.
        std::filesystem::remove_all(real, ec);
        if (ec) reason = ec.message();
    } else if (::rmdir(real.c_str()) != 0) {
        reason = Reason();
    }
    ForgetPathIndex(real);
    // Success is judged by whether the name is gone, not by the call's answer; a failure without a
    // reason reads "it is still there".
    return !Exists(real) || fail(reason.empty() ? "it is still there" : reason);
}

bool CopyDir(const std::string& from, const std::string& to, std::string* error) {
    // Copies the contents of from into to, making to and any missing parents first.
    if (IsResourcePath(from) || IsResourcePath(to) || from.empty() || to.empty()) {
        if (error) *error = "cannot copy '" + from + "' to '" + to + "': not a folder on disk";
        return false;
    }
    std::string source = StripTrailingSlashes(ResolvePath(from));
    if (!IsFolder(source)) {
        if (error) *error = "cannot copy '" + from + "': not a folder";
        return false;
    }
    std::string target = StripTrailingSlashes(ResolvePath(to));
    std::string source_key = AbsoluteKey(source);
    std::string target_key = AbsoluteKey(target);
    // The target may be neither the source nor inside it; the compare includes the slash after the
    // source key, so copying "/a" to "/a/b" is refused but "/a" to "/ab" is allowed.
    if (target_key == source_key ||
        target_key.compare(0, source_key.size() + 1, source_key == "/" ? "/" : source_key + "/") == 0) {
        if (error) *error = "cannot copy '" + from + "' into itself ('" + to + "')";
        return false;
    }
    if (!CreateDir(target, true)) {
        // CreateDir sets errno on failure, which Reason() reads here.
        if (error) *error = "cannot create folder '" + to + "': " + Reason();
        return false;
    }
    // A failed copy leaves the files copied so far in place.
    bool ok = CopyTree(source, target, error);
    ForgetPathIndex(target);
    return ok;
}

bool DeleteFile(const std::string& path) {
    // A missing name counts as deleted and a folder is refused. lstat means a link is removed
    // itself, never its target, and success is judged by the name being gone afterwards.
    if (path.empty() || IsResourcePath(path)) return false;
    std::string real = ResolvePath(path);
    struct stat st;
    if (::lstat(real.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISDIR(st.st_mode)) return false;
    ::unlink(real.c_str());
    ForgetPathIndex(real);
    return !Exists(real);
}

namespace {

// fsync on an open descriptor, retried when interrupted; closes it.
bool SyncDescriptor(int fd, bool tolerate_unsupported) {
    // The descriptor is closed in every case, so callers hand over one they no longer need. errno
    // is saved before close so the fsync reason is the one checked; with tolerate_unsupported,
    // EINVAL and ENOTSUP count as success.
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    const int reason = errno;
    ::close(fd);
    if (result == 0) return true;
    return tolerate_unsupported && (reason == EINVAL || reason == ENOTSUP);
}

}  // namespace

bool SyncFile(const std::string& path) {
    if (path.empty() || IsResourcePath(path)) return false;
    const std::string real = ResolvePath(path);
    // The hook is asked before the file is opened.
    if (Faulted(FileOp::Sync, real)) return false;
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A file system that cannot sync (some network and virtual ones) holds the file all the same.
    return SyncDescriptor(fd, true);
}

bool SyncDir(const std::string& path) {
    if (IsResourcePath(path)) return false;
    // An empty path syncs the working folder; fsync on a folder puts its entries, new, renamed or
    // removed names, on the disk.
    const std::string real = path.empty() ? std::string(".") : StripTrailingSlashes(ResolvePath(path));
    if (Faulted(FileOp::Sync, real)) return false;
    const int fd = ::open(real.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    return SyncDescriptor(fd, true);
}

bool RenameFile(const std::string& from, const std::string& to, std::string* error) {
    if (from.empty() || to.empty() || IsResourcePath(from) || IsResourcePath(to)) {
        if (error) *error = "cannot rename '" + from + "' to '" + to + "': not files on disk";
        return false;
    }
    // rename replaces an existing file at to in one step. The reason is taken before
    // ForgetPathIndex can change errno, and both names are forgotten even when the rename failed.
    const bool moved = Rename(from, to) == 0;
    const std::string reason = moved ? std::string() : Reason();
    ForgetPathIndex(from);
    ForgetPathIndex(to);
    if (!moved && error) *error = "cannot rename '" + from + "' to '" + to + "': " + reason;
    return moved;
}

// Returns a write descriptor for a file made here, or -1 with the reason in why. Replace first
// removes anything but a folder at the name; Refuse leaves it, and the create then fails with a
// message saying so.
int CreateNewFile(const std::string& path, LeftoverPart leftover, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return -1;
    };
    if (path.empty() || IsResourcePath(path)) return fail("not a file on disk");
    struct stat st;
    if (leftover == LeftoverPart::Replace && ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(path.c_str());
    // O_EXCL refuses any name already taken, a link included (O_NOFOLLOW says so twice), so the
    // bytes can only land in a file made here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
    std::string reason;
    if (fd < 0)
        reason = errno == EEXIST ? path + " is already there and is never overwritten (move or delete it)" : Reason();
    // The folder may have gained a name, so its index is forgotten even when the open failed.
    ForgetPathIndex(path);
    return fd >= 0 ? fd : fail(reason);
}

// Wraps CreateNewFile in a stdio stream and never replaces an existing name.
std::FILE* CreateFileExclusive(const std::string& path, std::string* error) {
    std::string why;
    if (path.empty() || IsResourcePath(path))
        why = "not a file on disk";
    else if (Faulted(FileOp::Write, path))
        why = Reason();
    const int fd = why.empty() ? CreateNewFile(path, LeftoverPart::Refuse, &why) : -1;
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    // If fdopen fails, the descriptor is closed and the empty file just made is removed, so a
    // failure leaves nothing behind.
    if (fd >= 0 && !file) {
        why = Reason();
        ::close(fd);
        ::unlink(path.c_str());
    }
    ForgetPathIndex(path);
    if (!file && error) *error = why;
    return file;
}

// Writes path + ".part", syncs it when asked, then renames it over path, so readers see either the
// old file or the whole new one; "save.dat" is written as "save.dat.part" first. leftover decides
// whether a ".part" left by an earlier interrupted write is removed or makes this call fail.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string* error, LeftoverPart leftover,
                    WriteSync sync) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    if (path.empty() || IsResourcePath(path)) return fail("not a file on disk");
    // Only a plain file is replaced: a rename over a folder or a device is not a write to it.
    struct stat st;
    // stat follows links, so a link to a plain file passes, and the rename below then replaces the
    // link itself, not its target.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail("not a plain file");
    const std::string part = path + ".part";
    if (Faulted(FileOp::Write, path)) return fail("cannot create the file (" + Reason() + ")");
    std::string refused;
    const int fd = CreateNewFile(part, leftover, &refused);
    if (fd < 0) return fail("cannot create the file (" + refused + ")");
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes ends the loop; done then falls short and the write is reported as
        // failed.
        if (n <= 0) break;
        done += size_t(n);
    }
    std::string why = done == bytes.size() ? std::string() : "cannot write it (" + Reason() + ")";
    // The bytes are on the disk before the name points at them, so a crash cannot leave the
    // file empty or cut short under its name.
    if (why.empty() && sync == WriteSync::Synced && (Faulted(FileOp::Sync, path) || !SyncDescriptor(::dup(fd), true)))
        why = "cannot put it on the disk (" + Reason() + ")";
    // The sync above ran on a dup because SyncDescriptor closes what it gets, and fd is still open
    // for this close; a close error counts only when nothing failed before.
    if (::close(fd) != 0 && why.empty()) why = "cannot write it (" + Reason() + ")";
    std::string rename_error;
    if (why.empty() && !RenameFile(part, path, &rename_error)) why = rename_error;
    // On any failure the ".part" is removed, so it cannot make the next write fail under Refuse.
    if (!why.empty()) {
        ::unlink(part.c_str());
        ForgetPathIndex(part);
        return fail(why);
    }
    return true;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty() || IsResourcePath(path)) return path;
    std::error_code ec;
    // absolute prefixes the working folder without touching the disk or resolving links or "..";
    // failure gives an empty string.
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? std::string() : absolute.string();
}

std::string CanonicalPath(const std::string& path) {
    if (path.empty() || IsResourcePath(path)) return {};
    std::error_code ec;
    // canonical needs the path to exist and resolves links, "." and ".."; a missing path gives an
    // empty string, as does a resource path.
    const std::filesystem::path canonical = std::filesystem::canonical(path, ec);
    return ec ? std::string() : canonical.string();
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    // Same device and inode means the same file under different names or links, since stat follows
    // links; a path that cannot be stat'd gives false.
    if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void SetFileFaultHook(FileFaultHook hook) {
    // Replaces the hook for the whole process; an empty hook turns it off.
    Fault_Hook() = std::move(hook);
}

bool FileFaultHookSet() {
    return static_cast<bool>(Fault_Hook());
}

bool FaultInjected(FileOp op, const std::string& path) {
    // Lets callers elsewhere ask the hook about their own operations, with the same EIO effect on
    // errno.
    return Faulted(op, path);
}

// Puts the folder fresh at target's name. With no target it is one rename. Otherwise the old
// target is renamed aside, fresh is renamed into place and the aside folder deleted; the aside
// name is target.old, then .old2, .old3 and so on up to .old1000, so with "saves" and "saves.old"
// both taken the old folder goes to "saves.old2".
bool SwapDir(const std::string& fresh, const std::string& target, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (fresh.empty() || target.empty() || IsResourcePath(fresh) || IsResourcePath(target)) {
        return fail("cannot swap '" + fresh + "' into '" + target + "': not folders on disk");
    }
    std::string source = StripTrailingSlashes(ResolvePath(fresh));
    std::string place = StripTrailingSlashes(ResolvePath(target));
    if (!IsFolder(source)) return fail("cannot swap in '" + fresh + "': not a folder");

    if (!Exists(place)) {
        bool moved = Rename(source, place) == 0;
        // errno is read straight after the rename and used only if the rename failed.
        std::string reason = Reason();
        ForgetPathIndex(source);
        ForgetPathIndex(place);
        if (!moved) return fail("cannot rename '" + fresh + "' to '" + target + "': " + reason);
        return true;
    }

    // The previous folder steps aside under a name that is free (a leftover of an interrupted
    // swap may hold the only copy of an older save, so it is never overwritten).
    std::string aside = place + ".old";
    for (int n = 2; Exists(aside); ++n) {
        if (n > 1000) return fail("cannot swap into '" + target + "': no free name to move it aside");
        aside = place + ".old" + std::to_string(n);
    }
    if (Rename(place, aside) != 0) {
        return fail("cannot move '" + target + "' aside: " + Reason());
    }
    ForgetPathIndex(place);
    ForgetPathIndex(aside);
    if (Rename(source, place) != 0) {
        std::string reason = Reason();
        // The old folder is renamed back so target keeps its earlier contents; if that fails too,
        // the message says where it now lies.
        if (Rename(aside, place) != 0) {
            return fail("cannot rename '" + fresh + "' to '" + target + "': " + reason +
                        "; the previous folder stays at '" + aside + "': " + Reason());
        }
        ForgetPathIndex(place);
        return fail("cannot rename '" + fresh + "' to '" + target + "': " + reason);
    }
    ForgetPathIndex(source);
    ForgetPathIndex(place);
    // The swap is complete here, so a leftover aside folder is reported in error while the result
    // stays true: a set error does not mean failure.
    if (!DeleteDir(aside, true)) {
        if (error) *error = "the previous folder could not be deleted and stays at '" + aside + "'";
    }
    return true;
}

// ---- Whole files ---------------------------------------------------------------------------

const ReadLimit& ReadLimitOf(DataKind kind) {
    // A kind missing from READ_LIMITS falls back to the first entry.
    for (const ReadLimit& limit : READ_LIMITS)
        if (limit.kind == kind) return limit;
    return READ_LIMITS[0];
}

std::string TooLarge(DataKind kind) {
    const ReadLimit& limit = ReadLimitOf(kind);
    // With max_bytes 4096 this reads "larger than 4096 bytes, the limit for a " followed by the
    // limit's what.
    return std::string("larger than ") + std::to_string(limit.max_bytes) + " bytes, the limit for a " + limit.what;
}

// Returns a blocking read descriptor for a regular file within the kind's limit, or -1 with the
// reason. The checks use fstat on the open descriptor, so they describe the very file that will be
// read; O_NONBLOCK is cleared last so reads then wait as usual.
int OpenDataFile(const std::string& real_path, DataKind kind, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return -1;
    };
    if (real_path.empty()) return fail("no file named");
    // Without waiting: opening a pipe that no one writes to would block.
    const int fd = ::open(real_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(Reason());
    struct stat st;
    std::string reason;
    if (::fstat(fd, &st) != 0)
        reason = Reason();
    else if (S_ISDIR(st.st_mode))
        reason = "a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        reason = "not a regular file (a device, a pipe or a socket)";
    else if (static_cast<uint64_t>(st.st_size) > ReadLimitOf(kind).max_bytes)
        reason = TooLarge(kind);
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        reason = Reason();
    if (!reason.empty()) {
        ::close(fd);
        return fail(reason);
    }
    return fd;
}

bool LoadBytes(const std::string& path, std::string& out, DataKind kind, std::string* why) {
    out.clear();
    auto fail = [&](const std::string& reason) {
        out.clear();
        if (why) *why = reason;
        return false;
    };
    // A resource is copied from memory with no size limit applied; a file is read in 64 KiB
    // chunks. On failure out is left empty.
    if (IsResourcePath(path)) {
        const uint8_t* data = nullptr;
        size_t size = 0;
        if (!FindResource(ResourceName(path), &data, &size)) return fail("no such resource");
        if (size) out.assign(reinterpret_cast<const char*>(data), size);
        return true;
    }
    const int fd = OpenDataFile(ResolvePath(path), kind, why);
    if (fd < 0) return false;
    struct stat st;
    // Reserving the stat size spares regrowing out for a file that does not change while read.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    const uint64_t max = ReadLimitOf(kind).max_bytes;
    char buffer[64 * 1024];
    std::string reason;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A read error records its reason and ends the loop; a read of 0 is the end of the file.
        if (got < 0) reason = Reason();
        if (got <= 0) break;
        out.append(buffer, static_cast<size_t>(got));
        // A file that grows while it is read stops at the limit all the same.
        if (out.size() > max) {
            reason = TooLarge(kind);
            break;
        }
    }
    ::close(fd);
    if (!reason.empty()) return fail(reason);
    return true;
}

// Reads the bytes under the same limits, then turns them into UTF-8 by their byte-order mark.
bool LoadText(const std::string& path, std::string& out, DataKind kind, std::string* why) {
    std::string bytes;
    if (!LoadBytes(path, bytes, kind, why)) {
        out.clear();
        return false;
    }
    out = DecodeText(bytes);
    return true;
}

// A UTF-8 mark is dropped and the rest kept as is; the two UTF-16 marks pick the byte order.
// Without a mark the bytes are taken as Latin-1, so marked-less UTF-8 is re-encoded byte by byte:
// "é" stored as C3 A9 becomes the four bytes C3 83 C2 A9.
std::string DecodeText(const std::string& bytes) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        return bytes.substr(3);
    }
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) return DecodeUtf16(bytes, 2, false);
    if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) return DecodeUtf16(bytes, 2, true);
    return Latin1ToUtf8(bytes);
}

std::string Latin1ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each byte is its own code point: 0x41 stays "A", 0xE9 becomes C3 A9.
    for (unsigned char c : bytes) AppendUtf8(out, c);
    return out;
}

std::string Utf8ToLatin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) out.push_back(static_cast<char>(Font::NextCodepoint(utf8, pos) & 0xFF));
    return out;
}

// ---- The program's folders -----------------------------------------------------------------

std::string ExecutablePath() {
    // Reads the /proc/self/exe link. readlink adds no NUL and silently cuts a long target, so a
    // result that fills the whole buffer is retried in one twice as large, up to eight times; any
    // failure gives an empty string.
    std::string buffer(4096, '\0');
    for (int tries = 0; tries < 8; ++tries) {
        ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (got < 0) break;
        if (static_cast<size_t>(got) < buffer.size()) {
            buffer.resize(static_cast<size_t>(got));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::string();
}

std::string AppDir() {
    const std::string exe = ExecutablePath();
    const size_t slash = exe.rfind('/');
    // The executable's folder with its trailing slash: "/opt/game/bin/run" gives "/opt/game/bin/".
    // Without it the working folder is used, or "./" if that is unknown too.
    if (slash != std::string::npos) return exe.substr(0, slash + 1);
    std::string cwd = CurrentDir();
    return cwd.empty() ? std::string("./") : JoinPath(cwd, "");
}

bool SetWorkingDir(const std::string& path) {
    // Relative paths resolve against the new folder afterwards; the index keys are absolute, so
    // they stay valid.
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

std::string HomeDir() {
    // $HOME wins when set and non-empty; otherwise the password entry of the real user id; empty
    // when neither answers.
    if (const char* env = std::getenv("HOME"); env && env[0]) return env;
    struct passwd entry;
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return std::string();
}

// Works on the case-resolved path. group_is_private is set only when the folder's group is the
// user's primary group, bears the user's own name and lists no extra members.
bool GetFolderAccess(const std::string& path, FolderAccess& out, std::string* why) {
    out = FolderAccess();
    struct stat st;
    if (::stat(ResolvePath(path).c_str(), &st) != 0) {
        if (why) *why = Reason();
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (why) *why = "not a folder";
        return false;
    }
    const uid_t uid = ::getuid();
    out.owned_by_user = st.st_uid == uid;
    out.others_may_write = (st.st_mode & S_IWOTH) != 0;
    out.group_may_write = (st.st_mode & S_IWGRP) != 0;

    // One 16 KiB buffer is split in half, the first half for the user entry's strings and the
    // second for the group's, so the two look-ups do not overwrite each other.
    std::vector<char> buffer(16384);
    struct passwd user;
    struct passwd* user_found = nullptr;
    struct group grp;
    struct group* group_found = nullptr;
    if (::getpwuid_r(uid, &user, buffer.data(), buffer.size() / 2, &user_found) == 0 && user_found &&
        user.pw_gid == st.st_gid &&
        ::getgrgid_r(st.st_gid, &grp, buffer.data() + buffer.size() / 2, buffer.size() / 2, &group_found) == 0 &&
        group_found && grp.gr_name && user.pw_name && std::strcmp(grp.gr_name, user.pw_name) == 0) {
        out.group_is_private = !grp.gr_mem || !grp.gr_mem[0];
    }
    return true;
}

std::string UserDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // $XDG_DATA_HOME counts only as an absolute path, as the XDG base directory rules ask;
    // otherwise ~/.local/share/ is used. The result ends in a slash, and without a home folder it
    // is the relative "./.local/share/".
    if (xdg && xdg[0] == '/') return JoinPath(xdg, "");
    std::string home = HomeDir();
    if (home.empty()) home = ".";
    return JoinPath(home, ".local/share/");
}

void AppendUtf8(std::string& out, uint32_t cp) {
    // One to four bytes chosen by range: 0x41 gives 41, 0xE9 gives C3 A9, 0x20AC gives E2 82 AC.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace plat
