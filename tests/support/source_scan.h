// Structure tests that read the source tree: the places where a pattern stands in code.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// "file:line: match" for every match of `pattern` in the code of a text (the part of a line
// before "//" is code).
inline std::vector<std::string> Code_Matches(const std::string& file, const std::string& text,
                                             const std::regex& pattern) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        for (std::sregex_iterator m(code.begin(), code.end(), pattern), end; m != end; ++m)
            out.push_back(file + ":" + std::to_string(number) + ": " + m->str());
    }
    return out;
}

// Code_Matches over every file below `folder` (named by its path relative to `folder`) that
// `take` accepts; `files` counts the files read.
inline std::vector<std::string> Scan_Sources(const std::filesystem::path& folder,
                                             const std::function<bool(const std::string&)>& take,
                                             const std::regex& pattern, int& files) {
    std::vector<std::string> found;
    files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = entry.path().lexically_relative(folder).generic_string();
        if (!take(rel)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto matches = Code_Matches(rel, text.str(), pattern);
        found.insert(found.end(), matches.begin(), matches.end());
        ++files;
    }
    return found;
}
