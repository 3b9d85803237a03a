// The message log's record: the lines the game writes for the player, newest first. Rules in
// every layer write to it, so it lives in core/; its panel on the game screen, which slides new
// lines in and scrolls back, is the interface's (ui/message_log.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/tlist.h"
#include "resources/tw_framework.h"

namespace plat {
class Font;
}

// The log holds this many lines; older ones are dropped.
inline constexpr int32_t MESSAGE_LOG_LINES = 60;
// The widest line of the log, in pixels of the game font.
inline constexpr int32_t MESSAGE_LINE_WIDTH = 680;

// The message log of the running game (newest line first); its lines are TTextLine.
extern TList<TTextLine> Message_List;

// Puts the text at the front of the message log in the colour of the code: 1 (250, 180, 120),
// 2 (250, 100, 100), 3 (160, 160, 260: the drawing clamps the blue), 4 (150, 250, 150),
// 5 (222, 222, 222), 6 (120, 120, 120), 7 (200, 90, 180), any other (0, 0, 0). Returns 0.
//
// The text is cut at blanks into lines of at most 680 pixels of the game font (the message font
// below, which it leaves as the current font), each line but the last keeping the blank it was cut at; the
// first piece goes in first, so it lies deepest. A word that fits on no line of its own is cut
// after the last character that fits. An empty text gives one empty line. Then the log is
// trimmed to its 60 newest lines and the panel is told how many lines came (see below).
int32_t Add_Message(const std::string& text, int32_t colour);

// The mark around a speaker's own words in a message or a box: Lucky: "Roll again!".
inline constexpr char SPOKEN_QUOTE[] = "\"";

// The colour of a line that tells of damaged or missing data: red.
inline constexpr int32_t DATA_FAULT_COLOUR = 2;
// Tells of data the game goes on without (a damaged file, a name no table holds): the text on
// standard error and in the message log in DATA_FAULT_COLOUR. Data the game cannot go on without
// is a fatal error instead.
void Report_Data_Fault(const std::string& text);
// The one form of a file the game cannot use: `what`, the file's path and the reason, as in
// "Cannot read the merchant table /.../merchants.csv: a folder, not a file".
std::string File_Fault(const std::string& what, const std::string& path, const std::string& why);
// Report_Data_Fault(text), but only the first time for `file` in the running game: for a picture
// or a sound that a window or a player loads again each time it opens or plays.
void Report_Data_Fault_Once(const std::string& file, const std::string& text);
// The system's reason for the call that failed last (errno), in words; "no reason given" when the
// system gave none.
std::string System_Reason();

// Called by Add_Message after each message with the number of lines it added, so that the log's
// panel (ui/message_log.h) can slide them in; the game's wiring sets it. Null, the log is kept
// without a panel. It is wiring, not game state: no reset drops it.
using TMessageLinesAdded = void (*)(int32_t lines);
void Set_Message_Lines_Added(TMessageLinesAdded hook);

// The font Add_Message measures with: the game font, whose holder the start-up's font loading
// names here (render/startup_assets.h); what the holder holds at each message is used. Unnamed or
// empty, no font is current and every text measures 0 pixels wide. Wiring, like the hook above.
void Set_Message_Font(const std::shared_ptr<plat::Font>* holder);

// Empties the message log and forgets which files Report_Data_Fault_Once has told of.
void Reset_Message_Log_Globals();
