// The layout of one conversation page: the statement and the responses word-wrapped at 390
// pixels of the game font into one table of display lines, with the "cr" (new line) and "pb"
// (one empty line) tags, and where the statement and each response lie in it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "script/conversation_step.h"

// Display lines 1 to 99 (index 0 unused). A page that runs further keeps counting its line
// indices, but the lines past the table are not stored and never drawn.
inline constexpr int32_t PAGE_LINE_COUNT = 100;
// The widest line of text in pixels; a single word wider than this stands on a line of its own.
inline constexpr int32_t PAGE_WRAP_WIDTH = 390;
// The response list has six rows: only responses 1 to 6 get a row height.
inline constexpr int32_t PAGE_RESPONSE_ROWS = 6;

struct TConversationPage {
    std::array<std::string, PAGE_LINE_COUNT> Page_Line{};
    int32_t Response_Start = 0;  // first line of response 1: the statement's last line + 2
    // Entry k (1 to 6): the line indices response k takes, its empty line included.
    std::array<int32_t, DIALOGUE_RESPONSE_SLOTS> Response_Lines{};
    int32_t Page_End = 0;  // the line index after the last block's empty line

    // The line at index i, or the empty text outside the table.
    const std::string& Line(int32_t i) const;
};

// The width of a text in whole pixels in the font the page is laid out in.
using TTextWidth = std::function<int32_t(const std::string&)>;

// Lays out the statement (text[0]) and the first `count` responses. Sets `no_responses` to 1
// when count is 0 (and leaves it alone otherwise). Text between the literal marks
// (script/literal_text.h) is placed as it is, its "<" read as no tag.
TConversationPage Layout_Conversation_Page(const std::array<std::string, DIALOGUE_RESPONSE_SLOTS>& text, int32_t count,
                                           const TTextWidth& width, int32_t& no_responses);
