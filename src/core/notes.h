// Notes on data the game goes on with after changing it (a table line's extra fields ignored, a
// value cut to the width of its field): what a record or a table reader noted, handed up to its
// caller, which tells them. The records of model/ write nothing themselves.
#pragma once

#include <string>
#include <vector>

// Writes each note on standard error, one a line.
void Write_Notes(const std::vector<std::string>& notes);
