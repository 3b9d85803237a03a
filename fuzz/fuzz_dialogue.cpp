// A dialogue file over arbitrary bytes, then one conversation step and its page: the reader must
// end without reading past the last line, the step must keep at most ten responses, and the
// page must never write past its line table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "resources/tw_framework.h"
#include "script/conversation_page.h"
#include "script/conversation_step.h"
#include "script/conversation_window.h"
#include "script/dialogue_file.h"
#include "script/literal_text.h"

namespace {

int32_t Eight_Per_Byte(const std::string& text) {
    return int32_t(text.size()) * 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = plat::DecodeText(std::string(reinterpret_cast<const char*>(data), size));
    const auto list = Dialogue_Branches(TextBlockToLines(text));
    if (list.empty()) std::abort();
    // Start where the file's first branch jumps, so jumps and missing targets are reached.
    int32_t branch = size == 0 ? 0 : data[0] % 2 ? list[0].Child_Node : data[0] % 3;
    const TConversationStep step = Select_Dialogue_Step(list, branch, "Hero <en>", "Elder <pn>");
    if (step.Response_Count < 0 || step.Response_Count > DIALOGUE_MAX_RESPONSES) std::abort();
    int32_t no_responses = 0;
    const TConversationPage page =
        Layout_Conversation_Page(step.Page_Text, step.Response_Count, &Eight_Per_Byte, no_responses);
    if (page.Page_End < page.Response_Start || (no_responses == 1) != (step.Response_Count == 0)) std::abort();
    // The marks around the player's name are never drawn.
    for (int32_t i = 1; i < PAGE_LINE_COUNT; ++i)
        if (page.Line(i).find_first_of(std::string{LITERAL_OPEN, LITERAL_CLOSE}) != std::string::npos) std::abort();
    const auto tops = Response_Row_Tops(page);
    for (int32_t y = 0; y < 800; y += 7)
        if (Hovered_Row(tops, 450, 300, y) > step.Response_Count) std::abort();
    return 0;
}
