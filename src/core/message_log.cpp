#include "core/message_log.h"

#include <memory>
#include <utility>

TList<TTextLine> Message_List;

int32_t Add_Message(const std::string& text, int32_t colour) {
    auto line = std::make_shared<TTextLine>();
    line->TextLine = text;
    switch (colour) {
        case 1: line->mR = 250, line->mG = 180, line->mB = 120; break;
        case 2: line->mR = 250, line->mG = 100, line->mB = 100; break;
        // The blue channel is above 255 as the code gives it; the drawing clamps it.
        case 3: line->mR = 160, line->mG = 160, line->mB = 260; break;
        case 4: line->mR = 150, line->mG = 250, line->mB = 150; break;
        case 5: line->mR = 222, line->mG = 222, line->mB = 222; break;
        case 6: line->mR = 120, line->mG = 120, line->mB = 120; break;
        case 7: line->mR = 200, line->mG = 90, line->mB = 180; break;
        default: break;
    }
    Message_List.AddFirst(std::move(line));
    return 0;
}

void Reset_Message_Log_Globals() {
    Message_List.Clear();
}
