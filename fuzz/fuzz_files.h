// A scratch folder for the fuzzers of readers that take a path: each input is written to a file
// there and read back through the game's own reader, so the file layer's limits and decoding are
// part of what is tried. The folder is made once per run and removed when the fuzzer exits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz_files {

// The folder, with a trailing "/".
inline const std::string& Folder() {
    // Never destroyed: the exit handler that removes the folder still reads it.
    static const std::string& folder = *new std::string([] {
        std::string name = (std::filesystem::temp_directory_path() / "quendrith-fuzz-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::perror("fuzz scratch folder");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return name + "/";
    }());
    return folder;
}

// Replaces the file `name` of the folder by the bytes; aborts when it cannot be written, which is
// the machine's fault, not the reader's.
inline void Write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = Folder() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

}  // namespace fuzz_files
