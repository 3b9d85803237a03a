// A fresh folder for the files one test writes: unique to the process (so concurrent runs and
// other users never collide) and removed with everything in it when the test is done. The files
// layer's case-insensitive look-up forgets what it knew of the folder both times, so that a look-up
// a test made before (of the temporary folder that holds it) never hides it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files.h"

class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = name + "_" + std::to_string(::getpid());
        if (info) leaf += std::string("_") + info->name();
        for (char& c : leaf)
            if (c == '/') c = '_';
        path_ = std::filesystem::path(::testing::TempDir()) / leaf;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
        plat::ForgetPathIndex(path_.string());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        plat::ForgetPathIndex(path_.string());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The whole content of a file as bytes ("" when it cannot be read).
inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes as the file's whole content.
inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
