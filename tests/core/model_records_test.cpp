// The records of src/model/ hold data and the methods that stay inside it: what the player sees
// and hears of a change (sounds, the interface bar's flares) is the rules' above them, and a
// creature's position changes only through the record's setters, which keep it whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(QUENDRITH_SOURCE_DIR) / "src";

bool In_Model(const std::string& path) {
    return path.rfind("model/", 0) == 0;
}

std::string Report(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(ModelRecords, AskForNoSoundAndLightNoButton) {
    int files = 0;
    const std::regex pattern(R"(#\s*include\s*"core/(sound_requests|startup_assets)\.h"|\bMenuFlare\b|\bSFX\s*\()");
    const auto found = Scan_Sources(kSource, In_Model, pattern, files, {"include", "MenuFlare", "SFX"});
    EXPECT_GT(files, 5);
    EXPECT_TRUE(found.empty()) << Report(found);
}

TEST(ModelRecords, PositionIsSetOnlyThroughTheSetters) {
    // The row's parity is derived from the row, and only the record's setters derive it.
    int files = 0;
    const std::regex pattern(R"(\bIsYOdd\s*=[^=])");
    const auto outside_record = [](const std::string& path) { return path.rfind("model/entity.", 0) != 0; };
    const auto found = Scan_Sources(kSource, outside_record, pattern, files, {"IsYOdd"});
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.empty()) << Report(found);
}

}  // namespace
