// make_playthrough_route <route.src> <route.txt>: writes the play-through's scripted run from its
// route source (route_source.h). Exit status 1 on a
// source that cannot be read or understood, or a script that cannot be written.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "route_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <route.src> <route.txt>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::stringstream source;
    source << in.rdbuf();
    std::string script;
    std::string error;
    if (!playthrough::Make_Route(source.str(), script, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string part = std::string(argv[2]) + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << script;
    out.close();
    if (!out || std::rename(part.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
