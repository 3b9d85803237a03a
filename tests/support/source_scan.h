// Structure tests that read the source tree: the places where a pattern stands in code.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// Words of which every match of a pattern holds one: a line of code holding none of them is
// passed over without running the pattern (std::regex is slow in the sanitized build). Empty:
// every line is tried.
using TScanHints = std::vector<std::string>;

// "file:line: match" for every match of `pattern` in the code of a text (the part of a line
// before "//" is code), trying only the lines that hold one of `hints`.
inline std::vector<std::string> Code_Matches(const std::string& file, const std::string& text,
                                             const std::regex& pattern, const TScanHints& hints = {}) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        if (!hints.empty() && std::none_of(hints.begin(), hints.end(),
                                           [&](const std::string& h) { return code.find(h) != std::string::npos; }))
            continue;
        for (std::sregex_iterator m(code.begin(), code.end(), pattern), end; m != end; ++m)
            out.push_back(file + ":" + std::to_string(number) + ": " + m->str());
    }
    return out;
}

// The code of a text as Code_Matches reads it: each line up to its "//".
inline std::string Code_Of(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) out += line.substr(0, line.find("//")) + "\n";
    return out;
}

// Code_Matches over every file below `folder` (named by its path relative to `folder`) that
// `take` accepts; `files` counts the files read.
inline std::vector<std::string> Scan_Sources(const std::filesystem::path& folder,
                                             const std::function<bool(const std::string&)>& take,
                                             const std::regex& pattern, int& files, const TScanHints& hints = {}) {
    std::vector<std::string> found;
    files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = entry.path().lexically_relative(folder).generic_string();
        if (!take(rel)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto matches = Code_Matches(rel, text.str(), pattern, hints);
        found.insert(found.end(), matches.begin(), matches.end());
        ++files;
    }
    return found;
}

// Every file below `folder`, by its path relative to `folder` (with "/"), and its bytes.
inline std::map<std::string, std::string> Source_Files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[entry.path().lexically_relative(folder).generic_string()] = text.str();
    }
    return files;
}

// The first component of a slash-separated path, or "" when it has none.
inline std::string Folder_Of(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}
