// The running game's weather: rain, thunderstorms, snow and winter storms, with their falling
// elements and the darkening of the sky. The map's rules read it, so it lives with the map;
// drawing it is the renderer's work (render/).
#pragma once

#include <cstdint>

// Weather event types.
inline constexpr int32_t WEATHER_NONE = 0;
inline constexpr int32_t WEATHER_RAIN = 1;
inline constexpr int32_t WEATHER_THUNDERSTORM = 2;
inline constexpr int32_t WEATHER_SNOW = 3;
inline constexpr int32_t WEATHER_WINTER_STORM = 4;

class TWeather {
public:
    int32_t EventType = 0;         // WEATHER_ code of the running event, 0 none
    int32_t EventStart = 0;        // the turn at which the running event began
    int32_t EventDuration = 0;     // the running event's age in turns
    int32_t IsElementsActive = 0;  // 1 while rain or snow falls (event age 80 to 519)
    int32_t Cloud_darkener = 0;    // added to the base light outdoors
    int32_t Lightning = 0;         // added to the base light outdoors
};

// The running game's weather; no event outside a game.
extern TWeather Weather;

// No weather event.
void Reset_Weather();
