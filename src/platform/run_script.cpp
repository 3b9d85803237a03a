/*
 * Parses scripted-run text into RunEvent values and formats events back into lines the parser
 * accepts. ParseRunScript splits the text into lines, skips blank and comment lines, reads the
 * frame number with ParseNumber, and hands the rest to ParseCommand, which finds the word in
 * kCommands and reads arguments through LineReader, IntArgument, DecodeText or FileName. Each
 * helper reports a fault by setting an error string and returning false; ParseRunScript prefixes
 * it with the line number and stops at the first. FormatRunEvent writes the inverse of
 * DecodeText's escapes.
 */
#include "platform/run_script.h"

#include <string_view>

namespace plat {

namespace {

// Upper limits of the frame number and of a wheel command's steps; the wheel range is symmetric,
// -1000..1000.
constexpr int64_t kMaxFrame = 1'000'000'000;
constexpr int32_t kMaxWheel = 1000;
// A seed is one of the game generator's states, 1 to 2^31 - 2.
constexpr int32_t kMaxSeed = 2'147'483'646;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
// Bytes below 32 and DEL; the tab counts, so a literal tab inside a type or message text is
// refused though it separates fields elsewhere.
bool IsControl(unsigned char c) {
    return c < 32 || c == 127;
}

// A token for an error message: at most 24 bytes, control and non-ASCII bytes shown as "?".
std::string Show(std::string_view token) {
    std::string s;
    for (size_t i = 0; i < token.size() && i < 24; ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        s += (c < 32 || c >= 127) ? '?' : static_cast<char>(c);
    }
    // Example: a 30-byte token shows its first 24 bytes then "...", all inside single quotes.
    if (token.size() > 24) s += "...";
    return "'" + s + "'";
}

enum class Number { Ok, Bad, Huge };

// A decimal integer, optionally with a leading "-" when `signed_ok`. Magnitudes beyond 10^12
// are Huge (and never overflow however many digits follow).
Number ParseNumber(std::string_view token, bool signed_ok, int64_t& value) {
    size_t i = 0;
    bool negative = false;
    if (signed_ok && i < token.size() && token[i] == '-') {
        negative = true;
        ++i;
    }
    // An empty token, or a lone "-", is Bad rather than zero.
    if (i == token.size()) return Number::Bad;
    int64_t v = 0;
    bool huge = false;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') return Number::Bad;
        // Once past 10^12 the value stops growing, so v stays below about 10^13 and cannot
        // overflow; the remaining digits are still checked, so "99999999999999x" is Bad, not Huge.
        if (!huge) {
            v = v * 10 + (c - '0');
            if (v > 1'000'000'000'000) huge = true;
        }
    }
    if (huge) return Number::Huge;
    value = negative ? -v : v;
    return Number::Ok;
}

// A cursor over one line: Token skips blanks and tabs and returns the next run of non-blank bytes,
// empty at the end; pos is left on the separator that ended the token.
struct LineReader {
    std::string_view line;
    size_t pos = 0;

    void SkipBlanks() {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
    }
    std::string_view Token() {
        SkipBlanks();
        const size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos])) ++pos;
        return line.substr(start, pos - start);
    }
    bool AtEnd() {
        SkipBlanks();
        return pos == line.size();
    }
    // What follows the single blank after the token just read; false when nothing follows it.
    bool Rest(std::string_view& rest) {
        // pos sits on the blank or tab that ended the last token, so pos + 1 skips exactly that
        // one separator and any further blanks stay part of the text; for "type  a" the text is "
        // a".
        if (pos >= line.size()) return false;
        rest = line.substr(pos + 1);
        return true;
    }
};

// Reads one integer argument in [lo, hi]; on failure fills `error` with the reason.
bool IntArgument(LineReader& r, const char* what, int64_t lo, int64_t hi, int32_t& out, std::string& error) {
    const std::string_view token = r.Token();
    if (token.empty()) {
        error = std::string("missing ") + what;
        return false;
    }
    int64_t v = 0;
    const Number n = ParseNumber(token, true, v);
    if (n == Number::Bad) {
        error = std::string("bad ") + what + " " + Show(token);
        return false;
    }
    // Huge numbers get the range message too. Example: "move 1024 5" gives "x '1024' out of range
    // 0..1023".
    if (n == Number::Huge || v < lo || v > hi) {
        error =
            std::string(what) + " " + Show(token) + " out of range " + std::to_string(lo) + ".." + std::to_string(hi);
        return false;
    }
    out = static_cast<int32_t>(v);
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string HexByte(unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    return std::string{'\\', 'x', kHex[c >> 4], kHex[c & 15]};
}

bool DecodeText(std::string_view src, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < src.size(); ++i) {
        const auto c = static_cast<unsigned char>(src[i]);
        if (c != '\\') {
            if (IsControl(c)) {
                // HexByte gives "\x09" for a tab; dropping its backslash leaves "x09", so the
                // message reads "control byte 0x09".
                error = "control byte 0" + HexByte(c).substr(1) + " in the text (write it as an escape)";
                return false;
            }
            out += static_cast<char>(c);
            continue;
        }
        if (++i == src.size()) {
            error = "unfinished escape at the end of the text";
            return false;
        }
        switch (src[i]) {
        case '\\': out += '\\'; break;
        case 's': out += ' '; break;
        // \n and \r both become CR (13), the Enter character; FormatRunEvent writes CR back as \n.
        case 'n':
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'e': out += '\x1b'; break;
        case 't': out += '\t'; break;
        case 'x': {
            // Each digit is checked against the end of the text first, so "\x4" at the end is a
            // bad escape rather than a read past the end.
            const int hi = i + 1 < src.size() ? HexDigit(src[i + 1]) : -1;
            const int lo = i + 2 < src.size() ? HexDigit(src[i + 2]) : -1;
            if (hi < 0 || lo < 0) {
                error = "bad escape " + Show(src.substr(i - 1, 4)) + " (\\x takes two hex digits)";
                return false;
            }
            if (hi == 0 && lo == 0) {
                error = "\\x00 is not a character";
                return false;
            }
            // Example: "\x41" gives 4 * 16 + 1 = 65, "A"; i then moves past both digits.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default: error = "unknown escape " + Show(src.substr(i - 1, 2)); return false;
        }
    }
    if (out.empty()) {
        error = "missing text";
        return false;
    }
    return true;
}

bool FileName(LineReader& r, std::string& out, std::string& error) {
    std::string_view rest;
    if (!r.Rest(rest)) {
        error = "missing file name";
        return false;
    }
    // A name of blanks alone is refused; tabs are already refused as control bytes, so only ' '
    // needs checking here.
    bool blank = true;
    for (const char ch : rest) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControl(c)) {
            error = "control byte 0" + HexByte(c).substr(1) + " in the file name";
            return false;
        }
        if (c != ' ') blank = false;
    }
    if (blank) {
        error = "empty file name";
        return false;
    }
    out.assign(rest);
    return true;
}

struct CommandName {
    const char* name;
    RunCommand kind;
};
// The command words in script spelling; ParseCommand looks words up here and RunCommandName looks
// kinds up, so a kind missing here would format as "quit".
constexpr CommandName kCommands[] = {
    {"keydown", RunCommand::KeyDown},
    {"keyup", RunCommand::KeyUp},
    {"type", RunCommand::Type},
    {"move", RunCommand::Move},
    {"buttondown", RunCommand::ButtonDown},
    {"buttonup", RunCommand::ButtonUp},
    {"wheel", RunCommand::Wheel},
    {"shot", RunCommand::Shot},
    {"dump", RunCommand::Dump},
    {"quit", RunCommand::Quit},
    {"message", RunCommand::Message},
    {"seed", RunCommand::Seed},
};

// Parses the command part of a line (after the frame number) into `e`.
bool ParseCommand(LineReader& r, RunEvent& e, std::string& error) {
    const std::string_view word = r.Token();
    if (word.empty()) {
        error = "missing command after the frame number";
        return false;
    }
    bool known = false;
    for (const CommandName& c : kCommands) {
        if (word == c.name) {
            e.kind = c.kind;
            known = true;
            break;
        }
    }
    if (!known) {
        error = "unknown command " + Show(word);
        return false;
    }
    switch (e.kind) {
    case RunCommand::KeyDown:
    case RunCommand::KeyUp:
        if (!IntArgument(r, "key code", 1, 255, e.a, error)) return false;
        break;
    case RunCommand::Move:
        if (!IntArgument(r, "x", 0, 1023, e.a, error)) return false;
        if (!IntArgument(r, "y", 0, 767, e.b, error)) return false;
        break;
    case RunCommand::ButtonDown:
    case RunCommand::ButtonUp:
        if (!IntArgument(r, "button", 1, 3, e.a, error)) return false;
        break;
    case RunCommand::Seed:
        if (!IntArgument(r, "seed", 1, kMaxSeed, e.a, error)) return false;
        break;
    case RunCommand::Wheel:
        if (!IntArgument(r, "wheel steps", -kMaxWheel, kMaxWheel, e.a, error)) return false;
        if (e.a == 0) {
            error = "wheel steps must not be 0";
            return false;
        }
        break;
    case RunCommand::Type:
    case RunCommand::Message: {
        std::string_view rest;
        if (!r.Rest(rest)) {
            error = "missing text";
            return false;
        }
        // Text and file names take the rest of the line, so these cases return at once and skip
        // the trailing-token check below.
        return DecodeText(rest, e.text, error);
    }
    case RunCommand::Shot:
    case RunCommand::Dump: return FileName(r, e.text, error);
    case RunCommand::Quit: break;
    }
    // Every other command must end the line; "quit now" is refused as an unexpected 'now'.
    if (!r.AtEnd()) {
        const std::string_view extra = r.Token();
        error = "unexpected " + Show(extra) + " after the " + std::string(word) + " command";
        return false;
    }
    return true;
}

}  // namespace

const char* RunCommandName(RunCommand kind) {
    for (const CommandName& c : kCommands) {
        if (c.kind == kind) return c.name;
    }
    return "quit";
}

bool SameRunEvent(const RunEvent& x, const RunEvent& y) {
    return x.frame == y.frame && x.kind == y.kind && x.a == y.a && x.b == y.b && x.text == y.text;
}

bool ParseRunScript(const std::string& text, std::vector<RunEvent>& out, std::string& error) {
    out.clear();
    error.clear();
    int64_t last_frame = 0;
    int line_number = 0;
    // An editor may have put a UTF-8 byte-order mark before the first line.
    size_t start = text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without LF ends at the text's end; start then passes the size and the loop
        // stops, so a final LF adds no empty line.
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++line_number;
        // Dropping one trailing CR accepts CR LF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        LineReader r{line};
        // AtEnd leaves pos on the first non-blank byte, so a comment may be indented.
        if (r.AtEnd() || line[r.pos] == '#') continue;

        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(line_number) + ": " + reason;
            return false;
        };
        RunEvent e;
        e.line = line_number;
        const std::string_view frame = r.Token();
        // The frame is read unsigned: "-5" is a bad frame number, not a negative one.
        const Number n = ParseNumber(frame, false, e.frame);
        if (n == Number::Bad) return fail("bad frame number " + Show(frame));
        if (n == Number::Huge || e.frame > kMaxFrame) {
            return fail("frame number " + Show(frame) + " too large (at most " + std::to_string(kMaxFrame) + ")");
        }
        if (e.frame < last_frame) {
            return fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(last_frame) +
                        " (frames must not decrease)");
        }
        std::string reason;
        // last_frame advances only after the command parsed, and a failed line leaves out holding
        // only the events before it.
        if (!ParseCommand(r, e, reason)) return fail(reason);
        last_frame = e.frame;
        out.push_back(std::move(e));
    }
    return true;
}

std::string FormatRunEvent(const RunEvent& e) {
    std::string s = std::to_string(e.frame) + " " + RunCommandName(e.kind);
    switch (e.kind) {
    case RunCommand::KeyDown:
    case RunCommand::KeyUp:
    case RunCommand::ButtonDown:
    case RunCommand::ButtonUp:
    case RunCommand::Wheel:
    case RunCommand::Seed:
        s += ' ';
        s += std::to_string(e.a);
        break;
    case RunCommand::Move:
        s += ' ';
        s += std::to_string(e.a);
        s += ' ';
        s += std::to_string(e.b);
        break;
    case RunCommand::Type:
    case RunCommand::Message:
        s += ' ';
        for (size_t i = 0; i < e.text.size(); ++i) {
            const auto c = static_cast<unsigned char>(e.text[i]);
            switch (c) {
            case '\\': s += "\\\\"; break;
            case '\r': s += "\\n"; break;
            case '\b': s += "\\b"; break;
            case 0x1b: s += "\\e"; break;
            case '\t': s += "\\t"; break;
            // A blank at either end is written as \s, so type text " ab" formats as "\sab"; blanks
            // inside stay as they are.
            case ' ': s += (i == 0 || i + 1 == e.text.size()) ? "\\s" : " "; break;
            default:
                // Control and non-ASCII bytes as hex keep recorded files plain ASCII.
                if (c < 32 || c >= 127) {
                    // Example: byte 0xE9 is written as \xe9, which DecodeText reads back as the
                    // same byte.
                    s += HexByte(c);
                } else {
                    s += static_cast<char>(c);
                }
            }
        }
        break;
    case RunCommand::Shot:
    case RunCommand::Dump:
        s += ' ';
        // The name is written as stored: FileName refuses control bytes, so a parsed name fits on
        // one line.
        s += e.text;
        break;
    case RunCommand::Quit: break;
    }
    return s;
}

std::string FormatRunScript(const std::vector<RunEvent>& events) {
    std::string s;
    for (const RunEvent& e : events) {
        s += FormatRunEvent(e);
        s += '\n';
    }
    return s;
}

}  // namespace plat
