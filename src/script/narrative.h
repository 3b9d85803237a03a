// Story texts: the narratives of "narrative.txt" (each shown once per game) and the books and
// notes of "books.txt" (shown every time), as a log line, a note sheet or a paged text window,
// and the script each line may carry between brackets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr int32_t NARRATIVE_SOURCE_STORY = 0;  // "narrative.txt", once per game
inline constexpr int32_t NARRATIVE_SOURCE_BOOK = 1;   // "books.txt", every time
inline constexpr int32_t NARRATIVE_FORM_LOG = 0;
inline constexpr int32_t NARRATIVE_FORM_NOTE = 1;
inline constexpr int32_t NARRATIVE_FORM_WINDOW = 2;
inline constexpr size_t NARRATIVE_LOG_LIMIT = 410;  // longer log texts open the text window
inline constexpr int32_t NARRATIVE_PAGE_ROWS = 24;
inline constexpr int32_t NARRATIVE_MAX_LINES = 100;   // the line table; lines past it are dropped
inline constexpr int32_t NARRATIVE_WRAP_MARGIN = 50;  // the wrap width is the picture's less this
inline constexpr float NARRATIVE_FADE_STEP = 0.05f;
inline constexpr int32_t NARRATIVE_LAST_NUMBER = 255;  // narrative marks 0 to 255

// One line of a story file split: the text shown and the script run after it. Window_Text is
// the text for the window's layout, the name in it marked to be shown as typed
// (script/literal_text.h).
struct TNarrativeLine {
    std::string Text;
    std::string Script;
    std::string Window_Text;
};
// Takes the bracketed parts out as the script, then puts the player's name for every "<pn>" of
// the text and the script; a name holding brackets or tags stays plain text.
TNarrativeLine Split_Narrative_Line(const std::string& line, const std::string& player_name);

// The laid-out lines of a window form: Line[1] to Line[Count], with their centring marks.
struct TNarrativeLayout {
    std::vector<std::string> Line;  // index 0 unused
    std::vector<int32_t> Centred;
    int32_t Count = 1;
    int32_t Pages() const { return Count / NARRATIVE_PAGE_ROWS + (Count % NARRATIVE_PAGE_ROWS ? 1 : 0); }
};
// Word wrap of the text at `wrap` pixels as measured by `width`, reading the tags "cr", "pb"
// and "c" and dropping any other tag; text between the literal marks is placed as it is.
TNarrativeLayout Layout_Narrative(const std::string& text, int32_t wrap,
                                  const std::function<int32_t(const std::string&)>& width);

// Shows entry `number` of the source's file in the form; returns 0. A narrative already shown
// in this game does nothing at all. A window returns when the player has closed it; the line's
// script runs after (tile 0, slot 0, narratives allowed).
int32_t Narrative(int32_t number, int32_t source, int32_t form);
// The same, false when the number names no narrative or no line of its file, or the file cannot
// be read: each is reported as a script error ("Script Error!") and nothing is shown.
bool Show_Narrative(int32_t number, int32_t source, int32_t form);

// What a test sees of a window in place of its frames: the form, the layout and the sounds of the
// opening. The window closes when the function returns.
struct TNarrativeView {
    int32_t Form = 0;
    const TNarrativeLayout* Layout = nullptr;
};
using TNarrativeReader = std::function<void(const TNarrativeView& view)>;
// Replaces the frames of every window by the reader; an empty function brings them back.
void Set_Narrative_Reader(TNarrativeReader reader);
// Drops the reader.
void Reset_Narrative_Globals();
