// The layers the build makes, as cmake/Quendrith.cmake lists them (QUENDRITH_LAYERS): the folders
// of src/, bottom first. For the tests that read the source tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// The folders of QUENDRITH_LAYERS, bottom first; empty when the list is not found.
inline std::vector<std::string> Build_Layers() {
    std::ifstream in(std::filesystem::path(QUENDRITH_SOURCE_DIR) / "cmake" / "Quendrith.cmake");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string opening = "set(QUENDRITH_LAYERS";
    const size_t from = text.find(opening);
    if (from == std::string::npos) return {};
    const size_t to = text.find(')', from);
    if (to == std::string::npos) return {};
    std::istringstream words(text.substr(from + opening.size(), to - from - opening.size()));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}
