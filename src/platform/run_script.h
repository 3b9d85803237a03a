// Scripted-run files: the input of a scripted run (QUENDRITH_SCRIPT) and the output of a recorded
// one (QUENDRITH_RECORD). The format:
//
//   # comment lines and blank lines are ignored
//   <frame> <command> [arguments]
//
// The file may start with a UTF-8 byte-order mark (EF BB BF), which is skipped. Lines end in LF or
// CR LF. <frame> is a non-negative integer (at most 1000000000): the number of
// frames presented so far when the command takes effect. Frame numbers never decrease from one
// line to the next; commands of the same frame take effect in the order of their lines. Fields
// are separated by blanks or tabs; blanks or tabs before the frame number are allowed, and a
// comment line is one whose first other character is "#". Commands are lower case:
//
//   keydown <code>      a key goes down, by the game's key number (Windows virtual-key
//   keyup <code>        numbering, 1..255): 13 Enter, 27 Escape, 65..90 letters, 112.. F1...
//   type <text>         typed characters: the rest of the line after one blank (or tab), at
//                       least one character. Blanks inside are typed as they stand. Escapes:
//                         \\ backslash          \s blank (for a blank at either end)
//                         \n or \r Enter (13)   \b Backspace (8)    \e Escape (27)
//                         \t tab (9)            \xHH the byte HH (two hex digits, 01..ff)
//                       Other control bytes (below 32, and 127) must be written as escapes.
//                       The text is bytes; \x00 is refused (0 means "nothing typed").
//   move <x> <y>        the pointer to game pixel (x, y): x 0..1023, y 0..767
//   buttondown <b>      a mouse button goes down / up: 1 left, 2 right, 3 middle
//   buttonup <b>
//   wheel <steps>       the wheel turns by signed steps, -1000..1000, not 0 (positive away
//                       from the user)
//   shot <file>         saves a PNG of the frame being presented
//   dump <file>         writes the state dump
//   quit                a window close request, as a click on the close box
//   message <text>      a line the game writes to its message log (what a test needs on
//                       screen, such as a line long enough to wrap): the rest of the line,
//                       with the escapes of "type"; never recorded
//   seed <state>        the game's random generator is set to this state, 1..2147483646 (the
//                       "rnd" line of a dump reads it), so a long scripted run can pin the
//                       generator at its checkpoints and a change to one stretch of play leaves
//                       the draws of the stretches after it alone; never recorded
//
// A file name is the rest of the line after one blank (or tab), kept whole (it may contain
// blanks); it must not be empty or hold control bytes. Where the file goes is the runner's
// business. Arguments are decimal integers with an optional leading "-" (the frame number has
// none); an argument out of its range is an error, never clamped.
//
// Example:
//   # start a new game and look at the first screen
//   0 move 512 384
//   30 buttondown 1
//   31 buttonup 1
//   120 type Aldric\n
//   180 shot title.png
//   181 quit
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class RunCommand : int32_t {
    KeyDown,     // a = key code
    KeyUp,       // a = key code
    Type,        // text = the characters, escapes resolved
    Move,        // a = x, b = y
    ButtonDown,  // a = button
    ButtonUp,    // a = button
    Wheel,       // a = steps
    Shot,        // text = file name
    Dump,        // text = file name
    Quit,
    Message,  // text = the line, escapes resolved
    Seed,     // a = the generator's state
};

// One command of a script. Fields a command does not use are 0 and empty.
struct RunEvent {
    int64_t frame = 0;
    RunCommand kind = RunCommand::Quit;
    int32_t a = 0, b = 0;
    std::string text;
    int line = 0;  // line of the script it came from (1-based); 0 for made-up events
};

// Equal in everything but the source line.
bool SameRunEvent(const RunEvent& x, const RunEvent& y);

// The UTF-8 byte-order mark a script may start with.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Parses a whole script into `out` (replaced). On the first fault returns false with `error` set
// to "line N: reason"; `out` then holds the events before that line.
bool ParseRunScript(const std::string& text, std::vector<RunEvent>& out, std::string& error);

// One line (without its line end) that parses back to the same event. The event's values must
// be within their ranges (as any parsed event is).
std::string FormatRunEvent(const RunEvent& event);
// The events as a script, one line each, every line ending in LF.
std::string FormatRunScript(const std::vector<RunEvent>& events);

// The command's word in the script ("keydown", ...).
const char* RunCommandName(RunCommand kind);

}  // namespace plat
