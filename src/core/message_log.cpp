#include "core/message_log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/draw.h"
#include "resources/tw_framework.h"

TList<TTextLine> Message_List;

namespace {

TMessageLinesAdded g_lines_added = nullptr;
const std::shared_ptr<plat::Font>* g_message_font = nullptr;

// The files Report_Data_Fault_Once has told of since the last reset.
std::set<std::string> g_told_files;

// Builds the lines of one message in the colour of its code and counts them.
class TMessageLines {
public:
    explicit TMessageLines(int32_t colour) {
        switch (colour) {
        case 1: r_ = 250, g_ = 180, b_ = 120; break;
        case 2: r_ = 250, g_ = 100, b_ = 100; break;
        // The blue channel is above 255 as the game gives it; the drawing clamps it.
        case 3: r_ = 160, g_ = 160, b_ = 260; break;
        case 4: r_ = 150, g_ = 250, b_ = 150; break;
        case 5: r_ = 222, g_ = 222, b_ = 222; break;
        case 6: r_ = 120, g_ = 120, b_ = 120; break;
        case 7: r_ = 200, g_ = 90, b_ = 180; break;
        default: break;
        }
    }

    void Emit(std::string text) {
        auto line = std::make_shared<TTextLine>();
        line->TextLine = std::move(text);
        line->mR = r_, line->mG = g_, line->mB = b_;
        Message_List.AddFirst(std::move(line));
        ++count_;
    }

    // Emits the leading pieces of a word too wide for a line of its own, each cut after the last
    // whole character that fits (at least one character, so the cutting always ends), and leaves
    // the rest, which fits, in `word`.
    void Emit_Overwide(std::string& word) {
        while (plat::TextWidth(word) > MESSAGE_LINE_WIDTH) {
            // Character boundaries of the word; the widest fitting prefix is found by halving.
            std::vector<size_t> ends;
            for (size_t i = 0; i < word.size(); i += Utf8_Char_Length(static_cast<unsigned char>(word[i])))
                ends.push_back(std::min(word.size(), i + Utf8_Char_Length(static_cast<unsigned char>(word[i]))));
            size_t lo = 0, hi = ends.size() - 1;  // ends[lo] always taken; ends[hi] too wide
            while (hi - lo > 1) {
                const size_t mid = (lo + hi) / 2;
                if (plat::TextWidth(word.substr(0, ends[mid])) <= MESSAGE_LINE_WIDTH)
                    lo = mid;
                else
                    hi = mid;
            }
            Emit(word.substr(0, ends[lo]));
            word.erase(0, ends[lo]);
        }
    }

    int32_t Count() const { return count_; }

private:
    int32_t r_ = 0, g_ = 0, b_ = 0;
    int32_t count_ = 0;
};

bool Fits(const std::string& line, const std::string& word) {
    return plat::TextWidth(line + word) <= MESSAGE_LINE_WIDTH;
}

// Wraps the text into `lines`: words run up to and including the blank that ends them; a word
// that would carry its line past the width begins the next line. (A line is never emitted empty
// for want of room: a word too wide for any line is cut instead.)
void Wrap(const std::string& text, TMessageLines& lines) {
    std::string line;
    std::string word;
    const auto break_before_word = [&] {
        if (!line.empty()) lines.Emit(line);
        line.clear();
        lines.Emit_Overwide(word);
    };
    for (const char c : text) {
        word += c;
        if (c != ' ') continue;
        if (!Fits(line, word)) break_before_word();
        line += word;
        word.clear();
    }
    if (!Fits(line, word)) break_before_word();
    lines.Emit(line + word);
}

}  // namespace

void Report_Data_Fault(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    Add_Message(text, DATA_FAULT_COLOUR);
}

std::string File_Fault(const std::string& what, const std::string& path, const std::string& why) {
    return what + " " + path + ": " + why;
}

void Report_Data_Fault_Once(const std::string& file, const std::string& text) {
    if (g_told_files.insert(file).second) Report_Data_Fault(text);
}

std::string System_Reason() {
    return errno != 0 ? std::strerror(errno) : "no reason given";
}

int32_t Add_Message(const std::string& text, int32_t colour) {
    plat::SetImageFont(g_message_font ? *g_message_font : nullptr);
    TMessageLines lines(colour);
    Wrap(text, lines);
    while (Message_List.Count() > MESSAGE_LOG_LINES) Message_List.Remove(Message_List.Last());
    if (g_lines_added) g_lines_added(lines.Count());
    return 0;
}

void Set_Message_Lines_Added(TMessageLinesAdded hook) {
    g_lines_added = hook;
}

void Set_Message_Font(const std::shared_ptr<plat::Font>* holder) {
    g_message_font = holder;
}

void Reset_Message_Log_Globals() {
    Message_List.Clear();
    g_told_files.clear();
}
