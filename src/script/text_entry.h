// The text-entry window of "user_input": a sheet of paper over the game picture with the prompt,
// the text typed so far and a blinking quill, until Enter or Escape. The typed text is left in
// Sys.user_input, where "cond_input" reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What one typed character did to the text.
enum class TTextEntryKey { None, Added, Removed, Enter, Escape };

// Applies the typed character `c` (0: nothing typed) to `text`: a character a field takes
// (plat::FieldChar) is appended, Backspace takes the last one off (None on an empty text), Escape
// empties the text, Enter keeps it; every other code is ignored (None).
TTextEntryKey Text_Entry_Key(std::string& text, int32_t c);

// Runs the window with `prompt` until Enter or Escape: Sys.user_input is emptied first and holds
// the typed text afterwards (empty after Escape). The frame that reads the ending key is still
// drawn and presented. Game time stands still meanwhile; the pointer and the frame's common end
// (sound upkeep, quit question) wait until it ends.
void Run_Text_Entry(const std::string& prompt);

// Replaces the window by an immediate answer, the text typed for `prompt`: tests and fuzzers, which
// have no one to type. An empty function brings the window back.
using TTextEntryAnswer = std::function<std::string(const std::string& prompt)>;
void Set_Text_Entry_Answer(TTextEntryAnswer answer);
bool Text_Entry_Answer_Set();
// Drops the immediate answer.
void Reset_Text_Entry_Globals();
