// The keywords of the clock and the story: the time of day told, every quest and conversation
// flag cleared, and the weather forecast of someone who reads the sky.
#include <string>

#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/system.h"
#include "script/script_commands.h"
#include "turn/stage.h"
#include "world/weather.h"

namespace {

// Turn 0 of a game is 8:00 in the morning.
constexpr int32_t CLOCK_START_MINUTE = 480;
constexpr int32_t MINUTES_PER_HOUR = 60;
constexpr int32_t NOON_HOUR = 12;

// The minute of the day (0 to 1439) at the turn.
int32_t Clock_Minute(int32_t turns) {
    return (turns + CLOCK_START_MINUTE) % TURNS_PER_DAY;
}

// The forecast by the hours until the next weather event, the clock's half of the day deciding
// between the two texts of the same evening.
std::string Forecast_Text(int32_t hours, bool morning) {
    if (hours >= 38) return "It looks to be clear for the next couple of days.";
    if (hours > 24) return "There is something brewing in the sky, but we won't see it for at least another day or so.";
    if (hours > 12) return "There is some precipitation moving in. It should be here tomorrow sometime.";
    if (hours > 6)
        return morning ? "We've got rain clouds moving in this afternoon or evening."
                       : "We've got rain clouds moving in later this evening or early tomorrow.";
    if (hours > 2) return "Looks like we've got some rain coming in real soon, just a few hours from now.";
    return "We have a rain coming! It will be here any time now.";
}

}  // namespace

TScriptEnd Cmd_Time(TScriptRun&) {
    const int32_t minute = Clock_Minute(Sys.TGTurns);
    const int32_t hour = minute / MINUTES_PER_HOUR;
    const int32_t past = minute % MINUTES_PER_HOUR;
    // Midnight's hour reads 0; the afternoon's count again from 1.
    const int32_t dial = hour > NOON_HOUR ? hour - NOON_HOUR : hour;
    Add_Message("The current time is " + std::to_string(dial) + ":" + (past < 10 ? "0" : "") + std::to_string(past) +
                    (hour < NOON_HOUR ? "am" : "pm"),
                5);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Reset(TScriptRun&) {
    Add_Message("Resetting all game quests...", 5);
    Sys.Quest.fill(0);
    Add_Message("Resetting all NPC dialog flags...", 5);
    Sys.NPCHistory.fill(0);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Weather_Report(TScriptRun&) {
    const bool morning = Clock_Minute(Sys.TGTurns) / MINUTES_PER_HOUR < NOON_HOUR;
    // The division truncates toward zero: an event 59 turns past still reads 0 hours.
    const int32_t hours = (Weather.NextEvent - Sys.TGTurns) / MINUTES_PER_HOUR;
    const std::string text =
        Weather.IsElementsActive != 0
            ? "It raining right now. I can't predict the next weather system until this one moves on."
            : Forecast_Text(hours, morning);
    Request_Question(text, "Ok", MSGBOX_ONE_BUTTON);
    return TScriptEnd::Go_On;
}
