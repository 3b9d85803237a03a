// Game code reaches files and folders only through the platform's files layer (platform/files.h,
// platform/stream.h): no file-system call of the standard library or the system outside
// src/platform/.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// A file-system header or call: <filesystem>, <fstream>, std::filesystem, the C streams, and the
// system's calls on paths.
const std::regex kFileCall(
    R"((<filesystem>|<fstream>|<dirent\.h>|<sys/stat\.h>|std::filesystem|[io]?fstream\b|\b(fopen|freopen|opendir|readdir|mkdir|rmdir|unlink|realpath|getcwd|chdir)\s*\(|(^|[^\w:])::(stat|lstat|rename|remove|open)\s*\(|std::(rename|remove)\s*\(\s*[^)]*\.c_str))");

// Every match of kFileCall holds one of these words ("open" stands in fopen, freopen, opendir
// and ::open; "stat" in <sys/stat.h>, ::stat and ::lstat).
const TScanHints kFileCallWords = {"filesystem", "fstream", "dirent",   "stat",   "open",  "readdir", "mkdir",
                                   "rmdir",      "unlink",  "realpath", "getcwd", "chdir", "rename",  "remove"};

std::vector<std::string> File_Calls(const std::string& file, const std::string& text) {
    return Code_Matches(file, text, kFileCall, kFileCallWords);
}

TEST(FileCalls, CheckerFindsFileSystemCallsInCodeOnly) {
    const std::string fixture =
        "#include <filesystem>\n"
        "#include <fstream>\n"
        "std::filesystem::rename(a, b, ec);\n"
        "FILE* f = std::fopen(path.c_str(), \"rb\");\n"
        "std::ifstream in(path);\n"
        "::rename(a.c_str(), b.c_str());\n"
        "std::remove(path.c_str());\n"
        "// std::filesystem in a comment\n"
        "text.erase(std::remove(text.begin(), text.end(), '\"'), text.end());\n"
        "plat::RenameFile(a, b);\n"
        "plat::CreateDir(path);\n";
    EXPECT_EQ(File_Calls("x.cpp", fixture),
              (std::vector<std::string>{"x.cpp:1: <filesystem>", "x.cpp:2: <fstream>", "x.cpp:3: std::filesystem",
                                        "x.cpp:4: fopen(", "x.cpp:5: ifstream", "x.cpp:6: ::rename(",
                                        "x.cpp:7: std::remove(path.c_str"}));
}

TEST(FileCalls, GameCodeGoesThroughTheFilesLayer) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    int files = 0;
    const auto found = Scan_Sources(
        src, [](const std::string& rel) { return !rel.starts_with("platform/"); }, kFileCall, files, kFileCallWords);
    EXPECT_GT(files, 50);
    for (const std::string& f : found) ADD_FAILURE() << f;
}

}  // namespace
