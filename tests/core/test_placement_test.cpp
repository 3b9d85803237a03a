// Each test file stands in the folder of tests/ named for the folder of src/ whose code it tests,
// so that test_<folder> holds the tests of its folder and links what it tests. A test file shows
// what it tests by the headers it includes: it includes a header of its own folder, itself, through
// a header of its own test folder, or through a shared fixture of tests/support/ (the reset and the
// records of support/game_state.h aside: nearly every test uses it, so its includes say nothing of
// what a test tests). The tests that read the source tree include no header of src/ and may stand
// in any folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/include_lines.h"
#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// The shared fixture whose includes say nothing of what a test tests.
const char* const kEveryTestsFixture = "support/game_state.h";

std::vector<std::string> Included_Headers(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line))
        if (std::string header = Included_Header(line); !header.empty()) out.push_back(header);
    return out;
}

class TPlacementScan {
public:
    TPlacementScan(const fs::path& root, const std::set<std::string>& src_folders)
        : tests_(root / "tests"), src_folders_(src_folders) {}

    // The folders of src/ whose headers the test file of `folder` includes, as told above.
    std::set<std::string> Folders_Reached(const fs::path& file, const std::string& folder) {
        std::set<std::string> reached;
        std::set<fs::path> seen;
        Walk(file, folder, reached, seen);
        return reached;
    }

private:
    void Walk(const fs::path& file, const std::string& folder, std::set<std::string>& reached,
              std::set<fs::path>& seen) {
        for (const std::string& header : Included_Headers(file)) {
            const std::string top = Folder_Of(header);
            if (top.empty()) {  // a header of the test's own folder
                const fs::path local = tests_ / folder / header;
                if (fs::exists(local) && seen.insert(local).second) Walk(local, folder, reached, seen);
            } else if (top == "support") {
                if (header == kEveryTestsFixture) continue;
                for (const std::string& inner : Included_Headers(tests_ / header))
                    if (src_folders_.count(Folder_Of(inner))) reached.insert(Folder_Of(inner));
            } else if (src_folders_.count(top)) {
                reached.insert(top);
            }
        }
    }

    fs::path tests_;
    std::set<std::string> src_folders_;
};

TEST(TestPlacement, EveryTestFileStandsInTheFolderOfWhatItTests) {
    const fs::path root = QUENDRITH_SOURCE_DIR;
    std::set<std::string> src_folders;
    for (const auto& entry : fs::directory_iterator(root / "src"))
        if (entry.is_directory()) src_folders.insert(entry.path().filename().string());
    ASSERT_TRUE(src_folders.count("game") && src_folders.count("turn"));

    TPlacementScan placement(root, src_folders);
    int checked = 0;
    for (const std::string& folder : src_folders) {
        if (!fs::is_directory(root / "tests" / folder)) continue;
        for (const auto& entry : fs::directory_iterator(root / "tests" / folder)) {
            const std::string name = entry.path().filename().string();
            if (name.size() < 9 || name.compare(name.size() - 9, 9, "_test.cpp") != 0) continue;
            const std::set<std::string> reached = placement.Folders_Reached(entry.path(), folder);
            if (reached.empty()) continue;  // a test of the source tree
            ++checked;
            if (reached.count(folder)) continue;
            std::string names;
            for (const std::string& f : reached) names += " " + f;
            ADD_FAILURE() << "tests/" << folder << "/" << name << " tests no code of src/" << folder << "/ (it reaches"
                          << names << "): it belongs in the tests folder of what it tests";
        }
    }
    EXPECT_GT(checked, 200);
}

}  // namespace
