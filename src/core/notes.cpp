/*
 * Prints each note to standard error, one per line, in the order given.
 */
#include "core/notes.h"

#include <cstdio>

void Write_Notes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
}
