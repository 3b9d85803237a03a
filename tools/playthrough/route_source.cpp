// Turns the play-through's route source into its scripted run: relative waits into absolute
// frames, and the route's few shorthands into the script commands they stand for.
#include "route_source.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace playthrough {
namespace {

// A whole non-negative number of at most ten digits, or -1.
long long Number(const std::string& word) {
    // The cap of ten digits keeps std::stoll in range, because 9999999999 fits a long long. An
    // empty word, such as the one after a lone "+", gives -1.
    if (word.empty() || word.size() > 10) return -1;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoll(word);
}

// Writer points at the script being built and keeps the frame of the last command it wrote, which
// the next line's wait counts from. It also keeps the reason for the first failure.
struct Writer {
    std::string& script;
    long long frame = 0;
    std::string error;

    bool Emit(long long at, const std::string& command) {
        // Because frame never passes kLastFrame and each added wait or hold is at most ten digits,
        // every sum stays well inside a long long.
        if (at > kLastFrame) {
            error = "frame " + std::to_string(at) + " is past the last frame a script may name";
            return false;
        }
        // For "key 65 10" at frame 100, the keyup goes at 110 and frame ends at 110, so a
        // following "+5" lands at 115.
        frame = at;
        script += std::to_string(at) + " " + command + "\n";
        return true;
    }
};

// Expands one command taking effect at frame `at`.
bool Expand(Writer& out, long long at, const std::string& command) {
    std::istringstream words(command);
    std::string name;
    words >> name;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    if (name == "key") {
        // A hold of 0 puts the keydown and the keyup on the same frame.
        if (args.size() != 2 || Number(args[0]) < 0 || Number(args[1]) < 0) {
            out.error = "key wants a key code and the frames it is held";
            return false;
        }
        return out.Emit(at, "keydown " + args[0]) && out.Emit(at + Number(args[1]), "keyup " + args[0]);
    }
    if (name == "click") {
        if (args.size() != 2 || Number(args[0]) < 0 || Number(args[1]) < 0) {
            out.error = "click wants the pointer's x and y";
            return false;
        }
        // A click at frame 40 gives move at 40, buttondown 1 at 45 and buttonup 1 at 47, which
        // leaves frame at 47.
        return out.Emit(at, "move " + args[0] + " " + args[1]) && out.Emit(at + kClickSettle, "buttondown 1") &&
               out.Emit(at + kClickSettle + kClickHold, "buttonup 1");
    }
    if (name == "checkpoint") {
        if (args.empty() || args.size() > 2 || (args.size() == 2 && Number(args[1]) < 1)) {
            out.error = "checkpoint wants a name and, if pinned, the generator's state";
            return false;
        }
        // All of a checkpoint's commands share frame `at`. The seed line follows the dump and the
        // shot, and appears only when a state is given.
        return out.Emit(at, "dump " + args[0] + ".txt") && out.Emit(at, "shot " + args[0] + ".png") &&
               (args.size() == 1 || out.Emit(at, "seed " + args[1]));
    }
    if (name.empty()) {
        out.error = "a wait with no command";
        return false;
    }
    // Any other command is copied exactly as written after the gap, inner spacing included.
    return out.Emit(at, command);
}

}  // namespace

bool Make_Route(const std::string& source, std::string& script, std::string& error) {
    Writer out{script, 0, {}};
    // This overwrites whatever `script` held before. Writer refers to the same string, so Emit
    // appends after the header.
    script = kRouteHeader;
    std::istringstream in(source);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Dropping a trailing '\r' lets sources with CRLF line endings parse the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        // Comment lines are copied from their first non-blank character onward and leave the frame
        // unchanged.
        if (line[first] == '#') {
            script += line.substr(first) + "\n";
            continue;
        }
        const size_t gap = line.find(' ', first);
        // "+12 key 65 3" yields 12. "+12\tkey" has no space, so the word runs to the line's end
        // and is rejected.
        const long long wait = line[first] == '+' ? Number(line.substr(first + 1, gap - first - 1)) : -1;
        bool ok = wait >= 0;
        if (!ok)
            out.error = "a line starts with +<frames to wait>";
        else
            ok = Expand(out, out.frame + wait, gap == std::string::npos ? "" : line.substr(gap + 1));
        if (!ok) {
            // Only the first bad line is reported, and `script` keeps what was written before it.
            error = "line " + std::to_string(number) + ": " + out.error;
            return false;
        }
    }
    return true;
}

}  // namespace playthrough
