// The modal message box: a question with one or two buttons over the game screen or the
// character editor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Shows `text` with the buttons `button1` and `button2` ("XXX" as the second label makes a
// one-button box) and waits for an answer: 1 for the first button, 2 for the second, 0 for
// Escape.
//
// Until the box itself is drawn and run, it answers 1 (the first button) at once, or what the
// answer function set below gives.
int32_t MSGBox(const std::string& text, const std::string& button1, const std::string& button2);

// Replaces the immediate answer: called with the box's text and labels, returns the answer. An
// empty function brings back the answer 1. For tests.
using MSGBoxAnswer =
    std::function<int32_t(const std::string& text, const std::string& button1, const std::string& button2)>;
void Set_MSGBox_Answer(MSGBoxAnswer answer);

// Back to the answer 1.
void Reset_Message_Box_Globals();
