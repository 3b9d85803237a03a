// Writing files and copying the hand-written sample data.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "sample_world.h"

namespace fs = std::filesystem;

namespace sample {

// Any existing file at `path` is replaced. On failure the partial file is deleted and SampleError
// gives the path and the reason.
void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw SampleError(path + ": cannot create (" + std::strerror(errno) + ")");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    // errno is saved before fclose can change it, so a failed write reports its own cause.
    const int saved_errno = errno;
    if (std::fclose(f) != 0 || !written) {
        // If the write succeeded, the failure came from fclose, so errno at that point holds the
        // cause.
        const std::string reason = std::strerror(written ? errno : saved_errno);
        std::remove(path.c_str());
        throw SampleError(path + ": cannot write (" + reason + ")");
    }
}

namespace {

std::string ReadWholeFile(const fs::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw SampleError(path.string() + ": cannot open (" + std::strerror(errno) + ")");
    std::string bytes;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw SampleError(path.string() + ": cannot read");
    return bytes;
}

}  // namespace

// Each regular file is copied to the same relative path under data_dir. The iterator reaches a
// directory before its contents, so the directory is created before any file inside it is written.
void CopyData(const std::string& source_dir, const std::string& data_dir) {
    std::error_code ec;
    fs::recursive_directory_iterator it(source_dir, ec), end;
    if (ec) throw SampleError(source_dir + ": cannot list (" + ec.message() + ")");
    // increment(ec) is used instead of ++, so a listing failure becomes a SampleError rather than
    // a filesystem_error.
    for (; it != end; it.increment(ec)) {
        if (ec) throw SampleError(source_dir + ": cannot list (" + ec.message() + ")");
        const fs::path relative = fs::relative(it->path(), source_dir, ec);
        if (ec) throw SampleError(it->path().string() + ": " + ec.message());
        // Editors' and systems' hidden files (".swp", ".DS_Store") are not data.
        if (relative.filename().string().starts_with(".")) {
            // Skipping a hidden directory also skips everything inside it.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        const fs::path target = fs::path(data_dir) / relative;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            if (ec) throw SampleError(target.string() + ": cannot create (" + ec.message() + ")");
        } else if (it->is_regular_file(ec)) {
            WriteWholeFile(target.string(), ReadWholeFile(it->path()));
        }
    }
}

}  // namespace sample
