/*
 * Tests the run-script parser and formatter. Each text line holds a frame number, a command and
 * its arguments, and becomes a RunEvent carrying the kind, two integers a and b, a text and its
 * source line number. Event builds expected events field by field. MustParse fails the test unless
 * parsing succeeds with an empty error. The cases cover every command, blanks and escapes in
 * texts, the exact message for each bad line, keeping the events parsed before a fault, a leading
 * UTF-8 byte-order mark, and formatting followed by parsing back.
 */
#include "platform/run_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::RunCommand;
using plat::RunEvent;

// line is left at its default. The tests compare events with SameRunEvent and check line on its
// own.
RunEvent Event(int64_t frame, RunCommand kind, int32_t a = 0, int32_t b = 0, std::string text = {}) {
    RunEvent e;
    e.frame = frame;
    e.kind = kind;
    e.a = a;
    e.b = b;
    e.text = std::move(text);
    return e;
}

std::vector<RunEvent> MustParse(const std::string& script) {
    std::vector<RunEvent> events;
    std::string error;
    EXPECT_TRUE(plat::ParseRunScript(script, events, error)) << error;
    EXPECT_EQ(error, "");
    return events;
}

TEST(RunScript, ParsesEveryCommand) {
    // The script mixes CRLF and LF endings, empty, blank-only and indented comment lines, tab
    // separators and trailing blanks, and has no final newline.
    const std::string script =
        "# a run through everything\r\n"
        "\n"
        "   \t\n"
        "  # an indented comment\n"
        "0 move 0 767\n"
        "0 move 1023 0\r\n"
        "5 keydown 13\n"
        "5\tkeyup\t255\n"
        "  6 buttondown 1   \n"
        "6 buttonup 3\n"
        "7 wheel -2\n"
        "7 wheel 1000\n"
        "8 type Hello, world\n"
        "9 shot shots/first frame.png\n"
        "9 dump dump 1.txt\r\n"
        "9 message A long line,\\sescaped\n"
        "9 seed 2147483646\n"
        "1000000000 quit";
    const std::vector<RunEvent> want = {
        Event(0, RunCommand::Move, 0, 767),
        Event(0, RunCommand::Move, 1023, 0),
        Event(5, RunCommand::KeyDown, 13),
        Event(5, RunCommand::KeyUp, 255),
        Event(6, RunCommand::ButtonDown, 1),
        Event(6, RunCommand::ButtonUp, 3),
        Event(7, RunCommand::Wheel, -2),
        Event(7, RunCommand::Wheel, 1000),
        Event(8, RunCommand::Type, 0, 0, "Hello, world"),
        Event(9, RunCommand::Shot, 0, 0, "shots/first frame.png"),
        Event(9, RunCommand::Dump, 0, 0, "dump 1.txt"),
        Event(9, RunCommand::Message, 0, 0, "A long line, escaped"),
        Event(9, RunCommand::Seed, 2'147'483'646),
        Event(1'000'000'000, RunCommand::Quit),
    };
    const std::vector<RunEvent> got = MustParse(script);
    ASSERT_EQ(got.size(), want.size());
    const int lines[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (size_t i = 0; i < want.size(); ++i) {
        // FormatRunEvent prints the parsed event so a mismatch shows what was read.
        EXPECT_TRUE(plat::SameRunEvent(got[i], want[i])) << "event " << i << ": " << plat::FormatRunEvent(got[i]);
        EXPECT_EQ(got[i].line, lines[i]);
    }
    // An empty script and one holding only comments and blank lines both succeed with no events.
    EXPECT_TRUE(MustParse("").empty());
    EXPECT_TRUE(MustParse("# nothing\n\n").empty());
}

TEST(RunScript, TextAndFileNamesKeepTheirBlanks) {
    // One blank separates the command from its text; every further blank belongs to the text.
    EXPECT_EQ(MustParse("1 type  two  blanks ").at(0).text, " two  blanks ");
    EXPECT_EQ(MustParse("1 type\tx").at(0).text, "x");
    EXPECT_EQ(MustParse("1 shot  a b ").at(0).text, " a b ");
    // A # starts a comment only at the head of a line. Inside a text it is an ordinary character.
    EXPECT_EQ(MustParse("1 type #not a comment").at(0).text, "#not a comment");
}

TEST(RunScript, ResolvesEscapes) {
    const struct {
        const char* source;
        std::string text;
    } cases[] = {
        {R"(\\)", "\\"},
        {R"(a\sb\s)", "a b "},
        {R"(name\n)", "name\r"},
        {R"(\r\b\e\t)", "\r\b\x1b\t"},
        {R"(\x41\x7e\xFF\x0a\x01)", "A~\xff\n\x01"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},  // bytes above 127 pass as they are
    };
    // The backslash-n escape gives a CR byte, not a line feed; a line feed has to be written \x0a.
    // \x takes exactly two hex digits of either case, and bytes above 127 need no escape.
    for (const auto& c : cases) {
        const std::vector<RunEvent> events = MustParse(std::string("3 type ") + c.source);
        ASSERT_EQ(events.size(), 1u) << c.source;
        EXPECT_EQ(events[0].text, c.text) << c.source;
    }
}

TEST(RunScript, RefusesBadLinesWithTheLineAndReason) {
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"1 jump", "line 1: unknown command 'jump'"},
        {"1 KeyDown 13", "line 1: unknown command 'KeyDown'"},
        {"# comment\n\n7", "line 3: missing command after the frame number"},
        {"x quit", "line 1: bad frame number 'x'"},
        {"-1 quit", "line 1: bad frame number '-1'"},
        {"5quit", "line 1: bad frame number '5quit'"},
        {"1000000001 quit", "line 1: frame number '1000000001' too large (at most 1000000000)"},
        {"99999999999999999999999999 quit",
         "line 1: frame number '999999999999999999999999...' too large (at most 1000000000)"},
        {"5 quit\n4 quit", "line 2: frame 4 comes after frame 5 (frames must not decrease)"},
        {"1 quit now", "line 1: unexpected 'now' after the quit command"},
        {"1 keydown", "line 1: missing key code"},
        {"1 keydown 13 14", "line 1: unexpected '14' after the keydown command"},
        {"1 keydown 0x0d", "line 1: bad key code '0x0d'"},
        {"1 keydown +13", "line 1: bad key code '+13'"},
        {"1 keyup -", "line 1: bad key code '-'"},
        {"1 keydown 0", "line 1: key code '0' out of range 1..255"},
        {"1 keyup 256", "line 1: key code '256' out of range 1..255"},
        {"1 keydown 99999999999999999999", "line 1: key code '99999999999999999999' out of range 1..255"},
        {"1 move 10", "line 1: missing y"},
        {"1 move", "line 1: missing x"},
        {"1 move 1024 0", "line 1: x '1024' out of range 0..1023"},
        {"1 move -1 0", "line 1: x '-1' out of range 0..1023"},
        {"1 move 0 768", "line 1: y '768' out of range 0..767"},
        {"1 buttondown 0", "line 1: button '0' out of range 1..3"},
        {"1 buttonup 4", "line 1: button '4' out of range 1..3"},
        {"1 wheel 0", "line 1: wheel steps must not be 0"},
        {"1 wheel -1001", "line 1: wheel steps '-1001' out of range -1000..1000"},
        {"1 wheel 1.5", "line 1: bad wheel steps '1.5'"},
        // A seed is a state the generator can hold: never 0 nor 2^31 - 1, which would stick it.
        {"1 seed 0", "line 1: seed '0' out of range 1..2147483646"},
        {"1 seed 2147483647", "line 1: seed '2147483647' out of range 1..2147483646"},
        {"1 seed", "line 1: missing seed"},
        {"1 shot", "line 1: missing file name"},
        {"1 dump ", "line 1: empty file name"},
        {"1 dump    ", "line 1: empty file name"},
        {"1 shot a\tb.png", "line 1: control byte 0x09 in the file name"},
        {"1 type", "line 1: missing text"},
        {"1 type ", "line 1: missing text"},
        {"1 type a\tb", "line 1: control byte 0x09 in the text (write it as an escape)"},
        {std::string("1 type a\0b", 10), "line 1: control byte 0x00 in the text (write it as an escape)"},
        {"1 type \\q", "line 1: unknown escape '\\q'"},
        {"1 type abc\\", "line 1: unfinished escape at the end of the text"},
        {"1 type \\x4", "line 1: bad escape '\\x4' (\\x takes two hex digits)"},
        {"1 type \\xg0", "line 1: bad escape '\\xg0' (\\x takes two hex digits)"},
        {"1 type \\x00", "line 1: \\x00 is not a character"},
        {"1 type ok\n2 type \x01", "line 2: control byte 0x01 in the text (write it as an escape)"},
    };
    // Each message starts with the 1-based line, counting comment and blank lines, and quotes the
    // rejected token as written. A very long frame number is quoted cut short with "...". Equal
    // frames on consecutive lines are accepted, as ParsesEveryCommand shows; only a decrease is
    // refused.
    for (const auto& c : cases) {
        std::vector<RunEvent> events;
        std::string error;
        // events is fresh for each case, so a partly parsed script cannot leak into the next one.
        EXPECT_FALSE(plat::ParseRunScript(c.script, events, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

TEST(RunScript, KeepsTheEventsBeforeAFault) {
    std::vector<RunEvent> events;
    std::string error;
    EXPECT_FALSE(plat::ParseRunScript("1 keydown 65\n2 keyup 65\n3 bogus\n4 quit\n", events, error));
    EXPECT_EQ(error, "line 3: unknown command 'bogus'");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, RunCommand::KeyUp);
}

// A UTF-8 byte-order mark is skipped before the first line, whatever that line is; only there.
TEST(RunScript, SkipsAByteOrderMarkAtTheStart) {
    const std::string bom(plat::kUtf8ByteOrderMark);
    // The first line may be an event, a comment or an empty CRLF line; the mark is skipped in each
    // case.
    for (const std::string& first : {std::string("0 move 1 2\n"), std::string("# note\n"), std::string("\r\n")}) {
        const auto events = MustParse(bom + first + "5 quit\n");
        ASSERT_FALSE(events.empty()) << first;
        EXPECT_EQ(events.back().kind, RunCommand::Quit);
        EXPECT_EQ(events.back().line, 2);
    }
    std::vector<RunEvent> events;
    std::string error;
    EXPECT_FALSE(plat::ParseRunScript("0 move 1 2\n" + bom + "5 quit\n", events, error));
    // rfind with position 0 only matches at the start, so this checks that the error begins with
    // the line prefix.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    EXPECT_FALSE(plat::ParseRunScript(bom + "x quit\n", events, error));
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
}

TEST(RunScript, FormattedEventsParseBackToThemselves) {
    std::string every_byte;
    // Byte 0 is left out because the parser refuses \x00 in a text. Bytes 1..255 must all survive
    // the round trip.
    for (int c = 1; c < 256; ++c) every_byte += static_cast<char>(c);
    const std::vector<RunEvent> events = {
        Event(0, RunCommand::KeyDown, 1),
        Event(0, RunCommand::KeyUp, 255),
        Event(1, RunCommand::Move, 1023, 767),
        Event(2, RunCommand::ButtonDown, 2),
        Event(2, RunCommand::ButtonUp, 3),
        Event(3, RunCommand::Wheel, -1000),
        Event(3, RunCommand::Wheel, 7),
        Event(4, RunCommand::Type, 0, 0, every_byte),
        Event(4, RunCommand::Type, 0, 0, " "),
        Event(4, RunCommand::Type, 0, 0, "  a  b  "),
        Event(4, RunCommand::Type, 0, 0, "\\s\\x41\\"),
        Event(4, RunCommand::Type, 0, 0, "# hi"),
        Event(5, RunCommand::Shot, 0, 0, " odd name #1 \\.png "),
        Event(6, RunCommand::Dump, 0, 0, "dump.txt"),
        Event(1'000'000'000, RunCommand::Quit),
    };
    const std::string script = plat::FormatRunScript(events);
    // A recorded script is plain ASCII whatever was typed.
    for (const char c : script) {
        // Every byte outside printable ASCII has to come out as an escape, and lines are joined
        // with LF alone.
        ASSERT_TRUE(c == '\n' || (c >= 32 && c < 127)) << static_cast<int>(c);
    }
    const std::vector<RunEvent> back = MustParse(script);
    ASSERT_EQ(back.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_TRUE(plat::SameRunEvent(back[i], events[i])) << plat::FormatRunEvent(events[i]);
        // Each event takes exactly one line, so the lines are numbered 1..15 with no header or
        // blank lines.
        EXPECT_EQ(back[i].line, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(plat::FormatRunEvent(events[2]), "1 move 1023 767");
    // The leading and trailing blanks become \s, so the one-blank separator and line trimming
    // cannot eat them; the inner blanks stay as they are. CR is written \n and ESC \e.
    EXPECT_EQ(plat::FormatRunEvent(Event(9, RunCommand::Type, 0, 0, " a b\r\x1b ")), "9 type \\sa b\\n\\e\\s");
}

}  // namespace
