// The creature table "entities.csv" of the data folder: one row per creature kind, 39 columns
// split at every comma (name, id, species, sheet layout, portrait, sheet, stats, sounds, script),
// symbolic constants written by name. Reading it reports and never throws: a row of an id is
// found, refused (a wrong number of fields, a number too large) or not found, and every field of
// a row found converts to a value (a field without a number to 0).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/stream.h"

class TEntity;

inline constexpr const char* ENTITY_TABLE_FILE = "entities.csv";
// A row holds 39 columns; the row of a creature with more or fewer fields is refused.
inline constexpr size_t ENTITY_TABLE_COLUMNS = 39;
// The columns a row is found by and names its sheet by.
inline constexpr size_t ENTITY_COLUMN_ID = 2;
inline constexpr size_t ENTITY_COLUMN_SPRITE = 9;

// Fields 1 to 39 of a row, as written (nothing trimmed, quotes kept); entry 0 unused.
using TEntity_Row = std::array<std::string, ENTITY_TABLE_COLUMNS + 1>;

// The next line of the table, its constants turned into numbers, split into `row`. Every field
// starts empty, so a short row never shows the texts of a row read before it.
void Read_Entity_Row(plat::Stream& s, TEntity_Row& row);
// Reads on to the first row whose id column is exactly the decimal text of `id`. False at the
// end of the table (`why` empty), or when that row does not hold exactly 39 fields (cut short, or
// its columns shifted by a comma too many or too few) or holds a number too large to be read
// (Number_Field_Fault): then `why` tells the line and the count or the field.
bool Find_Entity_Row(plat::Stream& s, int32_t id, TEntity_Row& row, std::string* why = nullptr);
// How a kind's sheet is cut, as its row gives it (the columns of the same names).
struct TEntity_Sheet_Layout {
    int32_t Directions = 0;
    int32_t FrameCount = 0;
    int32_t XoFF = 0;
    int32_t YoFF = 0;
};
TEntity_Sheet_Layout Entity_Row_Sheet_Layout(const TEntity_Row& row);
// The creature's table values from its row: name, kind, sheet layout, stats, flags, sounds and
// script (columns 34 to 39: "*" means none and leaves the field as it was).
void Fill_Entity_From_Row(TEntity& e, const TEntity_Row& row);
