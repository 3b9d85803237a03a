// The saved-game header file "savename": the name and moment of a save, the edition and version
// that wrote it, the zone the hero stands in, and the running game's state that lives neither in
// the player file nor in the zone files: the clock and play time, the in-game options, the story
// tables, the rules, the seed, the challenges, the statistics and the weather. Five text lines,
// then 1,667 bytes of little-endian values; no mark, count or checksum. Every slot folder holds
// one, written into the working folder by a save and copied with it.
//
// Reading parses the whole header into a TSave_Header and changes no game state; writing builds
// the file in memory and puts it on the disk in one atomic step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/system.h"
#include "save/save_io.h"

namespace plat {
class Stream;
}

// The first characters of line 4 that mark a saved game of this edition; a hyphen and the
// version follow.
inline constexpr const char* SAVE_EDITION_TAG = "quendrith";
// The bytes after the five lines: the clock (16), options (11), narratives (256), quests (1,200),
// conversations (100), travel points to challenges (20), statistics (32), weather (32).
inline constexpr size_t SAVE_HEADER_VALUE_BYTES = 1667;
// Lines 1 to 5 of the header.
inline constexpr int32_t SAVE_HEADER_LINES = 5;
// Statistics stored: GameStats 1 to 8.
inline constexpr int32_t SAVE_HEADER_LAST_STAT = 8;
// The most falling elements a weather event keeps (a winter storm's).
inline constexpr int32_t SAVE_WEATHER_ELEMENTS_MAX = 300;
// Bounds beyond which a file is refused as not a header.
inline constexpr size_t SAVE_HEADER_LINE_MAX = 4096;
inline constexpr size_t SAVE_HEADER_MAX = 64 * 1024;

// The weather as the header stores it.
struct TSave_Weather {
    int32_t EventType = 0;
    int32_t EventDuration = 0;
    int32_t EventStart = 0;
    int32_t NextEvent = 0;
    int32_t Cloud_darkener = 0;
    float CloudAlpha = 0.0f;
    int32_t num_of_elem = 0;
    int32_t IsElementsActive = 0;
};

// The header's values, in file order; tables keep the game's indexes (entries not stored stay 0).
struct TSave_Header {
    std::string Save_Name;  // line 1: "QuickSave" in slot 1
    std::string Date;       // line 2: "05 Mar 14"
    std::string Time;       // line 3: "13:05"
    std::string Edition;    // line 4: "quendrith-" + VersionString
    std::string Zone;       // line 5: Map_Filename
    int32_t TotalSecs = 0;
    int32_t TGTurns = 0;
    int32_t TGDays = 0;
    int32_t Map_Coloration = 0;
    std::array<int32_t, SYS_NUMBER_OF_OPTIONS + 1> GameOption{};  // 1 to 11
    std::array<int32_t, SYS_NARRATIVE_SIZE> Narrative_Exp{};      // 0 to 255
    std::array<int32_t, SYS_QUEST_SIZE> Quest{};                  // 1 to 300
    std::array<int32_t, SYS_NPCHISTORY_SIZE> NPCHistory{};        // 0 to 99
    int32_t QuickTravel = 0;
    int32_t CombatMode = 0;
    int32_t Rules = 0;
    int32_t Seed = 0;
    int32_t Challenges = 0;
    std::array<int32_t, SYS_GAMESTATS_SIZE> GameStats{};  // 1 to 8
    TSave_Weather Weather;
};

// Reads a whole header. Refused, with the reason in `error`, when the file is short of its five
// lines and 1,667 bytes, a line is longer than SAVE_HEADER_LINE_MAX, the zone is not a plain
// file name, the combat mode is not 0 to 3, the weather kind not 0 to 4 or the element count not
// 0 to 300. The edition line is not judged here (Valid_Save_Edition). The clock, play time and
// days are held to 0 to SYS_CLOCK_TURNS_MAX, the statistics and weather counters to plus or minus
// SAVE_COUNTER_LIMIT (the quest states keep any int); a strict read refuses a value outside instead (and
// Read_Save_Header_At bytes after the values, which a lenient read ignores). Byte fields come back
// as 0 to 255. On failure `out` must not be used.
bool Read_Save_Header(plat::Stream& s, TSave_Header& out, std::string& error, TSave_Read mode = TSave_Read::Lenient);
// Writes the header. The conversation flags, which scripts may push past a byte, are clamped to
// 0 to 255 (standard error); the other byte fields keep their low 8 bits. Line-end and zero bytes
// in the lines are left out. False when the stream refused a write.
bool Write_Save_Header(plat::Stream& s, const TSave_Header& header);

// The same on files: the read is bounded by SAVE_HEADER_MAX; the write is atomic (the previous
// file stays on any failure). Messages name the file.
bool Read_Save_Header_At(const std::string& path, TSave_Header& out, std::string& error,
                         TSave_Read mode = TSave_Read::Lenient);
bool Write_Save_Header_At(const std::string& path, const TSave_Header& header, std::string& error);

// The first `count` lines of a header for a slot list: a missing or unreadable file, or one too
// short to hold them, gives empty texts for the missing lines. Reads no more than it needs.
std::vector<std::string> Read_Save_Labels(const std::string& path, int32_t count);

// True when line 4 is of a saved game of this edition: it begins with the edition tag (the
// version after it may differ).
bool Valid_Save_Edition(const std::string& edition_line);
// Why the header at `path` with line 4 `edition_line` is refused as a save of another kind:
// the file and the line it has.
std::string Invalid_Edition_Reason(const std::string& path, const std::string& edition_line);
// Line 4 as this program writes it: the tag, a hyphen and VersionString.
std::string Save_Edition_Line();
// Lines 2 and 3 from the platform's date ("05 Mar 2014") and time ("13:05:09") texts: the date
// with a two-digit year ("05 Mar 14") and the time without its seconds ("13:05").
std::string Save_Date_Line(const std::string& date);
std::string Save_Time_Line(const std::string& time);

// The header of the running game: `name` as line 1, the local date and time, this edition, the
// zone Map_Filename, and the values of `Sys` and `Weather` (play time as `Sys.TotalSecs` holds
// it: the caller brings it up to date first).
TSave_Header Save_Header_Of_Game(const std::string& name);
// Puts a header read whole into `Sys` and `Weather`: the clock (Cycle derived from TGTurns), play
// time, options, story tables, rules, seed, challenges, statistics and weather. The zone and the
// lines are the loader's. Returns 0.
int32_t Apply_Save_Header(const TSave_Header& header);
