#include "script/conversation_page.h"

#include <algorithm>

#include "script/literal_text.h"

namespace {

// The layout's working state: the current line index, the word and the tag in progress.
struct TPageCursor {
    TConversationPage& page;
    const TTextWidth& width;
    int32_t line = 1;
    std::string word;
    std::string tag;
    bool in_tag = false;
    bool literal = false;  // inside a name put in as typed

    TPageCursor(TConversationPage& p, const TTextWidth& w) : page(p), width(w) {}

    void Set_Line(const std::string& text) {
        if (line >= 1 && line < PAGE_LINE_COUNT) page.Page_Line[size_t(line)] = text;
    }
    // The word joins the current line when the two fit in the wrap width, else begins the next.
    void Place_Word() {
        const std::string joined = page.Line(line) + word;
        if (width(joined) > PAGE_WRAP_WIDTH) {
            ++line;
            Set_Line(word);
        } else {
            Set_Line(joined);
        }
        word.clear();
    }
    // The tag just closed: "cr" and "pb" move the word in progress one or two lines down.
    void End_Tag() {
        if (tag == "cr" || tag == "pb") {
            line += tag == "cr" ? 1 : 2;
            Set_Line(word);
            word.clear();
        }
        in_tag = false;
        tag.clear();
    }
    void Take(char c) {
        if (c == LITERAL_OPEN || c == LITERAL_CLOSE)
            literal = c == LITERAL_OPEN;
        else if (literal)
            Take_Plain(c);
        else if (c == '<' && !in_tag)
            in_tag = true;
        else if (c == '>' && in_tag)
            End_Tag();
        else if (in_tag)
            tag += c;
        else
            Take_Plain(c);
    }
    void Take_Plain(char c) {
        word += c;
        if (c == ' ') Place_Word();
    }
};

}  // namespace

const std::string& TConversationPage::Line(int32_t i) const {
    static const std::string none;
    return i >= 1 && i < PAGE_LINE_COUNT ? Page_Line[size_t(i)] : none;
}

TConversationPage Layout_Conversation_Page(const std::array<std::string, DIALOGUE_RESPONSE_SLOTS>& text, int32_t count,
                                           const TTextWidth& width, int32_t& no_responses) {
    if (count == 0) no_responses = 1;
    count = std::clamp(count, 0, DIALOGUE_MAX_RESPONSES);
    TConversationPage page;
    TPageCursor cursor(page, width);
    int32_t taken = 0;  // line indices of responses 1 to b - 1
    for (int32_t b = 0; b <= count; ++b) {
        for (char c : text[size_t(b)]) cursor.Take(c);
        cursor.Place_Word();
        cursor.line += 2;
        if (b == 0) page.Response_Start = cursor.line;
        if (b >= 1 && b <= PAGE_RESPONSE_ROWS) {
            page.Response_Lines[size_t(b)] = cursor.line - (page.Response_Start + taken);
            taken += page.Response_Lines[size_t(b)];
        }
    }
    page.Page_End = cursor.line;
    return page;
}
