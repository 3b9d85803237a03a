// The quest texts: the name, journal text and experience reward of every quest, read once at
// start-up from "quests.txt" and read by the quest journal and the quest functions.
//
// The file is line-oriented. A line that begins exactly with one of the keys "quest_num = ",
// "quest_exp = ", "quest_txt = " or "quest_nam = " (same case, the blanks included) sets the
// current quest number or one field of the current quest; every other line is passed over. The
// value is the line with every copy of its key removed, nothing else trimmed. Numbers are read
// with TextToInt. Fields before the first "quest_num = " line belong to quest 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/system.h"

// Quest numbers run from 0 to 300 (SYS_QUEST_SIZE entries), as in Sys.Quest.
extern std::array<std::string, SYS_QUEST_SIZE> Quest_NA;  // names
extern std::array<std::string, SYS_QUEST_SIZE> Quest_TX;  // journal texts
extern std::array<int32_t, SYS_QUEST_SIZE> Quest_XP;      // experience rewards

// Fills the three tables from the text of a quest file (its byte-order mark already handled),
// after emptying them. A quest number outside 0 to 300 would write past the tables, a number of
// "quest_num = " or "quest_exp = " too large for 32 bits would be read wrapped, and a line that
// is not text (Damaged_Text_At) is no quest file: each is refused with false and `error` naming
// the line; the tables then hold what came before it. Lines that name no key, blank ones too,
// are passed over as the file allows.
bool Parse_Quest_Texts(const std::string& text, std::string& error);

// Reads "quests.txt": for the language exactly "english" only the data folder's file; for any
// other language first `app_folder` + "/" + language + "/quests.txt", then the data folder's.
// A file that cannot be read, an empty one, or a refused line, is fatal with a message naming the
// file ("Damaged quest texts "<path>", it is empty.").
void Load_Quest_Texts(const std::string& language, const std::string& app_folder);

// Empties the three tables.
void Reset_Quest_Texts();
