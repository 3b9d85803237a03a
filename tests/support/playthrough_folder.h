// A recorded play-through's folder (tests/playthrough, tests/playthrough_premade) and how it is replayed:
// route.txt, the scripted run made from route.src, with its checkpoints; recording.txt, the input
// recorded while route.txt played; expected/, the compared lines of each checkpoint's dump; and,
// when there is one, env, the NAME=value settings its program runs with, one a line ("#" starts a
// comment line). The replay is the recording with the route's checkpoints put back in: each
// checkpoint's dump and shot, and the "seed" that pins the generator after it (without the seeds
// the replay's draws, and then its route, part from the recording's). The play-through test and
// playthrough_bench replay a folder through these, so both play the same route.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace playthrough {

// The dump lines a checkpoint compares.
inline const std::set<std::string> kComparedDumpKeys = {
    "frame", "clock", "screen", "zone", "player", "hp", "mp", "game_clock", "PInv", "Gold", "Keys", "Torches", "quest"};

inline std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text's lines that are not empty.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) out.push_back(line);
    return out;
}

// The folder's settings of the program's environment, "NAME=value" each (none without an env file).
inline std::vector<std::string> Settings(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(Read_File(folder / "env")))
        if (line[0] != '#') out.push_back(line);
    return out;
}

// A line of the route that a recording does not keep and the replay puts back: a checkpoint's
// `dump` or `shot` with the file it names, or the `seed` that pins the generator after it.
struct TCheckpoint {
    std::string line;  // the script line, "<frame> dump <file>", "<frame> shot <file>" or "<frame> seed <state>"
    std::string command;
    std::string file;  // the file named; for a seed, the state
};

inline std::vector<TCheckpoint> Checkpoints(const std::string& route) {
    std::vector<TCheckpoint> out;
    for (const std::string& line : Lines(route)) {
        std::istringstream words(line);
        int64_t frame = 0;
        std::string command, file;
        if (line[0] == '#' || !(words >> frame >> command) ||
            (command != "dump" && command != "shot" && command != "seed"))
            continue;
        std::getline(words >> std::ws, file);
        out.push_back({line, command, file});
    }
    return out;
}

// The script's lines in the order of their frames (lines of one frame keep their order), so that
// pieces written apart can be joined.
inline std::string Sorted_Script(const std::string& script) {
    std::vector<std::pair<int64_t, std::string>> lines;
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int64_t frame = 0;
        if (!(words >> frame)) continue;
        lines.push_back({frame, line});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (const auto& l : lines) out += l.second + "\n";
    return out;
}

// The recording with the checkpoints put back in, in the order of their frames.
inline std::string Replay_Script(const std::string& recording, const std::vector<TCheckpoint>& checkpoints) {
    std::string replay = recording;
    for (const TCheckpoint& c : checkpoints) replay += c.line + "\n";
    return Sorted_Script(replay);
}

// The dump's compared lines, in their order.
inline std::string Compared_Lines(const std::string& dump) {
    std::string out;
    for (const std::string& line : Lines(dump))
        if (kComparedDumpKeys.count(line.substr(0, line.find(' ')))) out += line + "\n";
    return out;
}

}  // namespace playthrough
