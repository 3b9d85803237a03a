/*
 * Keeps one process-wide table of request players and forwards each request through it. When the
 * matching pointer is null, it falls back to doing nothing or to an answer of 0.
 */
#include "core/input_requests.h"

namespace {

TInputRequestPlayers Input_Players;

}  // namespace

void Set_Input_Request_Players(const TInputRequestPlayers& players) {
    Input_Players = players;
}

const TInputRequestPlayers& Input_Request_Players() {
    return Input_Players;
}

void Request_Input_Flush() {
    // The value the flush player returns is ignored.
    if (Input_Players.flush_input) Input_Players.flush_input();
}

void Request_Mouse_Clear() {
    if (Input_Players.clear_mouse) Input_Players.clear_mouse();
}

int32_t Request_Question(const std::string& text, const std::string& button1, const std::string& button2) {
    return Input_Players.question ? Input_Players.question(text, button1, button2) : 0;
}

int32_t Request_Amount(const std::string& name, int32_t max, int32_t price, int32_t mode) {
    return Input_Players.amount ? Input_Players.amount(name, max, price, mode) : 0;
}
