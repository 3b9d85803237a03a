/*
 * Keeps the log panel's two offsets. New lines push the drawn offset down and return the asked one
 * to 0. Scrolling moves the asked one within 0 to 832, and the drawn one eases 4 pixels a frame
 * toward it.
 */
#include "ui/message_log.h"

#include <algorithm>

#include "core/message_log.h"

int32_t Message_Scroller = 0;
int32_t MSG_WINDOW_HANDLE = 0;

namespace {

void Slide_In(int32_t lines) {
    Message_Scroller += MESSAGE_ROW_HEIGHT * lines;
    MSG_WINDOW_HANDLE = 0;
    // Example: a drawn offset of 150 plus two lines is 182, which is cut to 16.
    if (Message_Scroller >= MESSAGE_SLIDE_CUT) Message_Scroller = MESSAGE_ROW_HEIGHT;
}

}  // namespace

void Connect_Message_Panel() {
    Set_Message_Lines_Added(&Slide_In);
}

void Scroll_Message_Log(int32_t pixels) {
    MSG_WINDOW_HANDLE = std::clamp(MSG_WINDOW_HANDLE + pixels, 0, MESSAGE_SCROLL_MAX);
}

void Ease_Message_Scroller() {
    if (Message_Scroller < MSG_WINDOW_HANDLE)
        Message_Scroller = std::min(Message_Scroller + MESSAGE_SLIDE_STEP, MSG_WINDOW_HANDLE);
    else if (Message_Scroller > MSG_WINDOW_HANDLE)
        Message_Scroller = std::max(Message_Scroller - MESSAGE_SLIDE_STEP, MSG_WINDOW_HANDLE);
}

void Reset_Message_Panel_Globals() {
    Message_Scroller = 0;
    MSG_WINDOW_HANDLE = 0;
}
