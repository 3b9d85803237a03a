// The spell descriptions of "magick_descriptions.txt" in the data folder.
#pragma once

#include <string>

inline constexpr const char* MAGICK_DESCRIPTIONS_FILE = "magick_descriptions.txt";

// The description of the spell `name`: the text line after the first "<name>" tag line of the
// file (read as pairs of a tag line and a text line, each ending at a line feed or a zero byte,
// carriage returns dropped), with "<dur>", "<min>" and "<max>" replaced
// by the Duration, MinVal and MaxVal of the master spell of that name. A spell without an entry,
// or no readable file, gives an empty text and a line on standard error: a missing description
// costs the player a line of help, not the game. A file that cannot be read (a folder, too large)
// or holds no text (empty, binary) is told first with its reason, on standard error and in the
// message log.
std::string Magick_Description(const std::string& name);
