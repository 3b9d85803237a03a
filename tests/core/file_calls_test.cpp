// Game code reaches files and folders only through the platform's files layer (platform/files.h,
// platform/stream.h): no file-system call of the standard library or the system outside
// src/platform/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file-system header or call: <filesystem>, <fstream>, std::filesystem, the C streams, and the
// system's calls on paths.
const std::regex kFileCall(
    R"((<filesystem>|<fstream>|<dirent\.h>|<sys/stat\.h>|std::filesystem|[io]?fstream\b|\b(fopen|freopen|opendir|readdir|mkdir|rmdir|unlink|realpath|getcwd|chdir)\s*\(|(^|[^\w:])::(stat|lstat|rename|remove|open)\s*\(|std::(rename|remove)\s*\(\s*[^)]*\.c_str))");

// "file:line: match" for each file-system call in the code of a source (comments are not code).
std::vector<std::string> File_Calls(const std::string& file, const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        std::smatch m;
        if (std::regex_search(code, m, kFileCall))
            out.push_back(file + ":" + std::to_string(number) + ": " + m.str());
    }
    return out;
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
              (std::vector<std::string>{"x.cpp:1: <filesystem>", "x.cpp:2: <fstream>",
                                        "x.cpp:3: std::filesystem", "x.cpp:4: fopen(",
                                        "x.cpp:5: ifstream", "x.cpp:6: ::rename(",
                                        "x.cpp:7: std::remove(path.c_str"}));
}

TEST(FileCalls, GameCodeGoesThroughTheFilesLayer) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::vector<std::string> found;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = entry.path().lexically_relative(src).generic_string();
        if (rel.starts_with("platform/")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto calls = File_Calls(rel, text.str());
        found.insert(found.end(), calls.begin(), calls.end());
        ++files;
    }
    EXPECT_GT(files, 50);
    for (const std::string& f : found) ADD_FAILURE() << f;
}

}  // namespace
