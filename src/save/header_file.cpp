/*
 * Turns the running game's state into the saved-game header file and back. Walk_Save_Header is the
 * one field list, driven by a TSave_Reader when reading and a TSave_Writer when writing, so both
 * sides keep the same order. A read walks every field, then refuses values that pick a table entry
 * or size a loop, then holds the counters to their ranges; each step runs only if the one before
 * it succeeded. Save_Header_Of_Game copies `Sys` and `Weather` into a header, and
 * Apply_Save_Header copies one back; a header must be read and checked whole before it is applied.
 */
#include "save/header_file.h"

#include <utility>

#include "core/checks.h"
#include "core/program_state.h"
#include "platform/stream.h"
#include "platform/timers.h"
#include "save/save_io.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// The one list of the header's fields, in stream order, walked by the reader and the writer.
// `Header` is TSave_Header or its const form.
template <class Io, class Header>
bool Walk_Save_Header(Io& io, Header& h) {
    io.Line(h.Save_Name, "the save name (line 1)");
    io.Line(h.Date, "the date (line 2)");
    io.Line(h.Time, "the time (line 3)");
    io.Line(h.Edition, "the edition (line 4)");
    io.Line(h.Zone, "the zone (line 5)");
    io.Section("the clock");
    io.Int(h.TotalSecs);
    io.Int(h.TGTurns);
    io.Int(h.TGDays);
    io.Int(h.Map_Coloration);
    io.Section("the options");
    // Index 0 of the options is neither written nor read, so it stays 0 in a header that was read.
    for (int32_t i = 1; i <= SYS_NUMBER_OF_OPTIONS; ++i) io.Byte(h.GameOption[i]);
    io.Section("the narrative flags");
    for (auto& v : h.Narrative_Exp) io.Byte(v);
    io.Section("the quest states");
    // The bound is strict and starts at 1, so the last index and index 0 of Quest are not stored;
    // this is why the quest block is 1,200 bytes.
    for (int32_t i = 1; i < SYS_QUEST_SIZE; ++i) io.Int(h.Quest[i]);
    io.Section("the conversation flags");
    for (auto& v : h.NPCHistory) io.Clamped_Byte(v, "A conversation flag");
    io.Section("the rules and challenges");
    io.Int(h.QuickTravel);
    io.Int(h.CombatMode);
    io.Int(h.Rules);
    io.Int(h.Seed);
    io.Int(h.Challenges);
    io.Section("the statistics");
    for (int32_t i = 1; i <= SAVE_HEADER_LAST_STAT; ++i) io.Int(h.GameStats[i]);
    io.Section("the weather");
    io.Int(h.Weather.EventType);
    io.Int(h.Weather.EventDuration);
    io.Int(h.Weather.EventStart);
    io.Int(h.Weather.NextEvent);
    io.Int(h.Weather.Cloud_darkener);
    io.Float(h.Weather.CloudAlpha);
    io.Int(h.Weather.num_of_elem);
    io.Int(h.Weather.IsElementsActive);
    // No step returns early, so every field is visited even after a failed read or write; the
    // outcome is read once, here.
    return io.Ok();
}

// Values that choose a table entry or size a loop must lie in the range every game writes.
bool Check_Ranges(const TSave_Header& h, std::string& error) {
    // The checks run in order and the first failure sets the message, so only one reason is ever
    // reported.
    if (!Plain_File_Name(h.Zone)) {
        error = "the zone \"" + h.Zone + "\" is not a plain file name";
        return false;
    }
    if (h.CombatMode < COMBAT_NORMAL || h.CombatMode > COMBAT_PARRY) {
        error = "the combat mode " + std::to_string(h.CombatMode) + " is not 0 to 3";
        return false;
    }
    if (h.Weather.EventType < WEATHER_NONE || h.Weather.EventType > WEATHER_WINTER_STORM) {
        error = "the weather kind " + std::to_string(h.Weather.EventType) + " is not 0 to 4";
        return false;
    }
    // The count sizes the weather's element loop; a value above 300 would overrun the elements a
    // storm keeps.
    if (h.Weather.num_of_elem < 0 || h.Weather.num_of_elem > SAVE_WEATHER_ELEMENTS_MAX) {
        error = "the weather element count " + std::to_string(h.Weather.num_of_elem) + " is not 0 to " +
                std::to_string(SAVE_WEATHER_ELEMENTS_MAX);
        return false;
    }
    return true;
}

// The clock and the counters the rules work with, held to their ranges (see TSave_Ranges).
bool Keep_Header_Ranges(TSave_Header& h, TSave_Read mode, std::string& error) {
    // The mode decides whether a value out of range is held to the bound (lenient) or refuses the
    // read (strict).
    TSave_Ranges r(mode, error);
    r.Keep(h.TotalSecs, 0, SYS_CLOCK_TURNS_MAX, "the play time");
    r.Keep(h.TGTurns, 0, SYS_CLOCK_TURNS_MAX, "the game clock");
    r.Keep(h.TGDays, 0, SYS_CLOCK_TURNS_MAX, "the game days");
    // The quest states keep the int's whole range: scripts store any state, and a step stops at
    // the top rather than wrap.
    for (int32_t i = 1; i <= SAVE_HEADER_LAST_STAT; ++i)
        r.Counter(h.GameStats[i], "game statistic " + std::to_string(i));
    r.Counter(h.Weather.EventDuration, "the weather event's duration");
    r.Keep(h.Weather.EventStart, 0, SYS_CLOCK_TURNS_MAX, "the weather event's start");
    r.Counter(h.Weather.Cloud_darkener, "the cloud darkening");
    return r.Ok();
}

}  // namespace

bool Read_Save_Header(plat::Stream& s, TSave_Header& out, std::string& error, TSave_Read mode) {
    // Cleared so that a reason left over from an earlier call cannot remain after a successful
    // read.
    error.clear();
    TSave_Reader reader(s, SAVE_HEADER_LINE_MAX, error);
    // The `&&` chain keeps the order walk, check, hold: the range checks never see a header that
    // was only partly read.
    return Walk_Save_Header(reader, out) && Check_Ranges(out, error) && Keep_Header_Ranges(out, mode, error);
}

bool Write_Save_Header(plat::Stream& s, const TSave_Header& header) {
    TSave_Writer writer(s);
    return Walk_Save_Header(writer, header);
}

bool Read_Save_Header_At(const std::string& path, TSave_Header& out, std::string& error, TSave_Read mode) {
    // Read_Save_File opens the file and applies the size limit, then hands its stream to the
    // lambda; the lambda's `why` receives the inner reason, which Read_Save_File reports as
    // `error`.
    return Read_Save_File(
        path, "saved-game header", SAVE_HEADER_MAX,
        [&](plat::Stream& s, std::string& why) { return Read_Save_Header(s, out, why, mode); }, error, mode);
}

bool Write_Save_Header_At(const std::string& path, const TSave_Header& header, std::string& error) {
    return Write_Save_File(
        path, "saved-game header", [&](plat::Stream& s) { return Write_Save_Header(s, header); }, error);
}

std::vector<std::string> Read_Save_Labels(const std::string& path, int32_t count) {
    std::vector<std::string> lines(static_cast<size_t>(count > 0 ? count : 0));
    auto s = plat::ReadFile(path, plat::DataKind::Zone);
    if (!s) return lines;
    for (auto& line : lines) {
        // Any nonzero result ends the loop. The line that failed is cleared, and no later line is
        // read.
        if (Read_Zone_Line(*s, line, SAVE_HEADER_LINE_MAX) != 0) {
            line.clear();
            break;
        }
        line = plat::Latin1ToUtf8(line);  // one byte per character, as the header is written
    }
    return lines;
}

bool Valid_Save_Edition(const std::string& edition_line) {
    // An rfind starting at position 0 can only match at the start, so this is a prefix test:
    // "quendrith-2.1" passes and "xquendrith" fails.
    return edition_line.rfind(SAVE_EDITION_TAG, 0) == 0;
}

std::string Invalid_Edition_Reason(const std::string& path, const std::string& edition_line) {
    return path + ": not a saved game of this edition (line 4 is \"" + edition_line + "\")";
}

std::string Save_Edition_Line() {
    return std::string(SAVE_EDITION_TAG) + "-" + VersionString;
}

std::string Save_Date_Line(const std::string& date) {
    // The four characters before the last two are dropped: "05 Mar 2014" becomes "05 Mar " plus
    // "14". A text shorter than 4 is returned unchanged.
    if (date.size() < 4) return date;
    return date.substr(0, date.size() - 4) + date.substr(date.size() - 2);
}

std::string Save_Time_Line(const std::string& time) {
    // "13:05:09" loses its last three characters and becomes "13:05". A text shorter than 3 gives
    // "".
    if (time.size() < 3) return std::string();
    return time.substr(0, time.size() - 3);
}

TSave_Header Save_Header_Of_Game(const std::string& name) {
    TSave_Header h;
    h.Save_Name = name;
    // The time is taken first, then the date.
    h.Time = Save_Time_Line(plat::CurrentTime());
    h.Date = Save_Date_Line(plat::CurrentDate());
    h.Edition = Save_Edition_Line();
    h.Zone = Map_Filename;
    h.TotalSecs = Sys.TotalSecs;
    h.TGTurns = Sys.TGTurns;
    h.TGDays = Sys.TGDays;
    h.Map_Coloration = Sys.Map_Coloration;
    // Whole arrays are copied, including entries the walk does not store; those entries do not
    // survive a save.
    h.GameOption = Sys.GameOption;
    h.Narrative_Exp = Sys.Narrative_Exp;
    h.Quest = Sys.Quest;
    h.NPCHistory = Sys.NPCHistory;
    h.QuickTravel = Sys.QuickTravel;
    h.CombatMode = Sys.CombatMode;
    h.Rules = Sys.Rules;
    h.Seed = Sys.Seed;
    h.Challenges = Sys.Challenges;
    h.GameStats = Sys.GameStats;
    h.Weather.EventType = Weather.EventType;
    h.Weather.EventDuration = Weather.EventDuration;
    h.Weather.EventStart = Weather.EventStart;
    h.Weather.NextEvent = Weather.NextEvent;
    h.Weather.Cloud_darkener = Weather.Cloud_darkener;
    h.Weather.CloudAlpha = Weather.CloudAlpha;
    h.Weather.num_of_elem = Weather.num_of_elem;
    h.Weather.IsElementsActive = Weather.IsElementsActive;
    return h;
}

int32_t Apply_Save_Header(const TSave_Header& h) {
    constexpr int32_t kMinutesPerDay = 1440;
    Sys.TotalSecs = h.TotalSecs;
    Sys.TGTurns = h.TGTurns;
    // With 1,440 minutes in a day, a TGTurns of 3000 gives a Cycle of 120.
    Sys.Cycle = h.TGTurns % kMinutesPerDay;
    Sys.TGDays = h.TGDays;
    Sys.Map_Coloration = h.Map_Coloration;
    // Only the stored indexes are copied, so Sys's entries that the header does not hold keep
    // their current values.
    for (int32_t i = 1; i <= SYS_NUMBER_OF_OPTIONS; ++i) Sys.GameOption[i] = h.GameOption[i];
    Sys.Narrative_Exp = h.Narrative_Exp;
    for (int32_t i = 1; i < SYS_QUEST_SIZE; ++i) Sys.Quest[i] = h.Quest[i];
    Sys.NPCHistory = h.NPCHistory;
    Sys.QuickTravel = h.QuickTravel;
    Sys.CombatMode = h.CombatMode;
    Sys.Rules = h.Rules;
    Sys.Seed = h.Seed;
    Sys.Challenges = h.Challenges;
    for (int32_t i = 1; i <= SAVE_HEADER_LAST_STAT; ++i) Sys.GameStats[i] = h.GameStats[i];
    // A new weather with the stored values; its falling elements are made anew by the drawing.
    Weather = TWeather();
    Weather.EventType = h.Weather.EventType;
    Weather.EventDuration = h.Weather.EventDuration;
    Weather.EventStart = h.Weather.EventStart;
    Weather.NextEvent = h.Weather.NextEvent;
    Weather.Cloud_darkener = h.Weather.Cloud_darkener;
    Weather.CloudAlpha = h.Weather.CloudAlpha;
    Weather.num_of_elem = h.Weather.num_of_elem;
    Weather.IsElementsActive = h.Weather.IsElementsActive;
    return 0;
}
