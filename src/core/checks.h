// The checks applied to anything that comes from data, a script or arithmetic before it is used:
// a tile index must lie on the zone map, a file name must stay inside its folder, and a line of a
// text table must be text (a text file of data is read and refused, with its reason, here).
#pragma once

#include <cstdint>
#include <string>

namespace plat {
enum class DataKind : int32_t;
}

// The zone map: 100 columns by 200 rows, tile index t = Y * 100 + X.
inline constexpr int32_t MAP_COLUMNS = 100;
inline constexpr int32_t MAP_ROWS = 200;
inline constexpr int32_t MAP_TILES = MAP_COLUMNS * MAP_ROWS;

// True when t names a cell of the zone map (0 <= t < 20000).
constexpr bool Valid_Tile(int32_t t) {
    return t >= 0 && t < MAP_TILES;
}

// The index offset of the neighbour in direction dir (1 north, then clockwise to 8 north-west) of
// a cell on an even or odd row; 0 for a direction outside 1 to 8. Rows are staggered, odd rows
// half a cell to the right, so the four diagonals depend on the row's parity. Plain addition of
// the offset does not respect the map's edges: use Adjacent_Tile for that.
constexpr int32_t Direction_Offset(int32_t dir, bool odd_row) {
    constexpr int32_t even[9] = {0, -200, -100, 1, 100, 200, 99, -1, -101};
    constexpr int32_t odd[9] = {0, -200, -99, 1, 101, 200, 100, -1, -100};
    if (dir < 1 || dir > 8) return 0;
    return odd_row ? odd[dir] : even[dir];
}

// The neighbour of cell t in direction dir (1 to 8, clockwise from north), or -1 when t is not a
// cell, dir is not a direction, or the step would leave the map, either over its top or bottom or
// across a row's end (which plain index addition would wrap into the next or previous row).
constexpr int32_t Adjacent_Tile(int32_t t, int32_t dir) {
    if (!Valid_Tile(t) || dir < 1 || dir > 8) return -1;
    // Row and column steps per direction; the column step differs between even and odd rows.
    constexpr int8_t dy[9] = {0, -2, -1, 0, 1, 2, 1, 0, -1};
    constexpr int8_t dx[2][9] = {{0, 0, 0, 1, 0, 0, -1, -1, -1}, {0, 0, 1, 1, 1, 0, 0, -1, 0}};
    const int32_t y = t / MAP_COLUMNS;
    const int32_t odd = y & 1;
    const int32_t nx = t % MAP_COLUMNS + dx[odd][dir];
    const int32_t ny = y + dy[dir];
    if (nx < 0 || nx >= MAP_COLUMNS || ny < 0 || ny >= MAP_ROWS) return -1;
    return ny * MAP_COLUMNS + nx;
}

// True when name is a plain file name of data: only ASCII letters, digits, blank, "_", "-" and
// ".", not empty, no "..", no "/" or "\", and not "." alone. A refused name is reported on
// standard error in one line naming the name and `where` (the file or command that gave it); the
// caller then treats the file as missing.
bool Safe_File_Name(const std::string& name, const char* where);
// The same test without the report, for a caller that only looks ahead (the report comes once,
// from the load itself).
bool Plain_File_Name(const std::string& name);

// Where a line of a text table holds a byte that no text holds, or -1: a control character
// other than tab and carriage return (which text files carry), or DEL. A table with one is
// damaged (a binary file, random bytes), not written by hand. `why` then names the byte.
int32_t Damaged_Text_At(const std::string& line, std::string* why = nullptr);
// Why the whole of a text file is no text the game can use, or "" when it is: the file is empty,
// or a line of it holds a byte that no text holds ("line 3: it holds the byte \x01, which is not
// text"). The lines are those its reader takes: split at line feeds, and with `zero_ends_line`
// at zero bytes too (which then end a line like a line feed and are no damage). The readers of
// the text tables and texts refuse such a file with this reason.
std::string Text_File_Fault(const std::string& text, bool zero_ends_line = false);
// Reads a whole text file of data into `text`: as bytes, whose lines end at a line feed or a
// zero byte (plat::Stream::ReadLine), or with `decode` as plat::LoadText reads it (byte-order
// marks), whose lines end at line feeds only (TextBlockToLines). A file that cannot be read
// (missing, a folder, too large) or holds no text (Text_File_Fault, with the lines its reader
// takes) gives false, told with the file and the reason on standard error and in the message log
// (Report_Data_Fault): "Cannot read the <what> <path>: <reason>" or "Damaged <what> <path>:
// <reason>".
bool Read_Data_Text(const std::string& path, plat::DataKind kind, const char* what, bool decode, std::string& text);
// A text file of the game's language, read by Read_Data_Text (decoded): for a language other than
// "english" the file of the language folder (`app_folder` + "/" + language + "/") when it is
// there, else, and for "english", the data folder's (`DATpath`). A language folder's file that
// cannot be used is told and the data folder's is read instead. A language that is not a plain
// name (it comes from the settings) never names a folder.
bool Read_Language_Text(const std::string& file, const std::string& language, const std::string& app_folder,
                        const char* what, std::string& text);
