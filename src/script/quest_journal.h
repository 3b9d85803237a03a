// The two quest journal windows: the quests the player is following, and those that are
// finished, lost, abandoned or updated. Each is modal with frames of its own over the game frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The line list of each window (blank lines included); lines past it are dropped.
inline constexpr int32_t JOURNAL_ACTIVE_LINES = 100;
inline constexpr int32_t JOURNAL_INACTIVE_LINES = 300;
// The rows on show at once.
inline constexpr int32_t JOURNAL_ROWS = 25;
// The width, in pixels of the game font, that a journal text is wrapped at, and that a completed
// quest's name line is shortened to.
inline constexpr int32_t JOURNAL_WRAP_WIDTH = 390;
inline constexpr int32_t JOURNAL_NAME_WIDTH = 460;

// The lines of one window, built from the quest states and texts: `Line` holds the list's
// entries (empty ones are blank lines) and `Last` the index of the last quest's last word, 0
// when nothing is listed.
struct TJournalLines {
    std::vector<std::string> Line;
    int32_t Last = 0;
};
// Builds the active (`active` true) or the inactive journal's lines, text widths measured by
// `width`.
TJournalLines Build_Journal_Lines(bool active, const std::function<int32_t(const std::string&)>& width);

// One frame's reading of the journal's input, the last in the window's order deciding.
enum class TJournalChoice { None, Close, PageUp, PageDown, LineUp, LineDown, WheelDown, WheelUp };
// The top line after a scroll choice, with `bottom` the entry in the last row drawn and `last`
// the last line. Other choices leave it.
int32_t Journal_Scroll(TJournalChoice choice, int32_t top, int32_t bottom, int32_t last);

// Shows the active quests until the player closes the journal (Escape, Q, or a click anywhere);
// clears the new-entry flag. Returns 0.
int32_t Quest_Journal_Active();
// Shows the completed, failed, abandoned and updated quests the same way. Returns 0.
int32_t Quest_Journal_Inactive();
