#include "world/weather.h"

#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "resources/tw_framework.h"
#include "world/zone_files.h"

TWeather Weather;

namespace {

// The announcement of each event type outdoors (index WEATHER_ code).
const char* const WEATHER_ANNOUNCEMENT[] = {
    "",
    "Clouds are approaching. It looks like rain is imminent.",
    "A dark line of towering clouds build on the horizon. A strong thunderstorm is approaching.",
    "A cold wind blows in from the west carrying with it the scent of snow.",
    "The frigid wind brings in dark clouds. A strong winter storm is coming.",
};
constexpr int32_t WEATHER_MESSAGE_COLOUR = 6;

bool Known_Type(int32_t type) {
    return type >= WEATHER_NONE && type <= WEATHER_WINTER_STORM;
}

}  // namespace

int32_t TWeather::BeginEvent() {
    NextEvent = Sys.TGTurns + WEATHER_EVENT_SPACING +
                WEATHER_EVENT_SPACING_STEP * Rand(1, WEATHER_EVENT_SPACING_STEPS);
    if (CheckBit(Map_Flags, ZONE_FLAG_RAIN)) EventType = Rand(WEATHER_RAIN, WEATHER_THUNDERSTORM);
    if (CheckBit(Map_Flags, ZONE_FLAG_SNOW)) EventType = Rand(WEATHER_SNOW, WEATHER_WINTER_STORM);
    EventStart = Sys.TGTurns;
    CloudAlpha = 0.0f;
    // A type kept from before (a zone without weather of its own) may be none: nothing to say.
    if (!Known_Type(EventType)) return 0;
    if (CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS) && EventType != WEATHER_NONE)
        Add_Message(WEATHER_ANNOUNCEMENT[EventType], WEATHER_MESSAGE_COLOUR);
    if (EventType != WEATHER_NONE) num_of_elem = WEATHER_ELEMENTS[EventType];
    return 0;
}

int32_t TWeather::EventEnd() {
    EventType = WEATHER_NONE;
    EventDuration = 0;
    IsElementsActive = 0;
    ElementList.clear();
    return 0;
}

void Reset_Weather() {
    Weather.ElementList.clear();
    Weather = TWeather();
}
