#include "ui/message_box.h"

#include <utility>

namespace {

MSGBoxAnswer g_answer;

}  // namespace

int32_t MSGBox(const std::string& text, const std::string& button1, const std::string& button2) {
    if (g_answer) {
        // Copied first: the function may replace itself.
        const MSGBoxAnswer answer = g_answer;
        return answer(text, button1, button2);
    }
    return 1;
}

void Set_MSGBox_Answer(MSGBoxAnswer answer) {
    g_answer = std::move(answer);
}

void Reset_Message_Box_Globals() {
    g_answer = nullptr;
}
