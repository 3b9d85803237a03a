// The running game's weather: rain, thunderstorms, snow and winter storms, with their falling
// elements and the darkening of the sky. The map's rules read it, so it lives with the map;
// drawing it is the renderer's work (render/). The end-of-turn upkeep moves an event along.
#pragma once

#include <cstdint>

#include <vector>

// Weather event types.
inline constexpr int32_t WEATHER_NONE = 0;
inline constexpr int32_t WEATHER_RAIN = 1;
inline constexpr int32_t WEATHER_THUNDERSTORM = 2;
inline constexpr int32_t WEATHER_SNOW = 3;
inline constexpr int32_t WEATHER_WINTER_STORM = 4;

// The next event begins this many turns after one begins, plus 100 x Rand(1, 30).
inline constexpr int32_t WEATHER_EVENT_SPACING = 1400;
inline constexpr int32_t WEATHER_EVENT_SPACING_STEP = 100;
inline constexpr int32_t WEATHER_EVENT_SPACING_STEPS = 30;
// A new game's first event waits a day, plus the same random steps.
inline constexpr int32_t WEATHER_FIRST_EVENT = 1440;

// The number of falling elements of each event type (index WEATHER_ code; none without an event).
inline constexpr int32_t WEATHER_ELEMENTS[] = {0, 60, 150, 150, 300};

// One falling raindrop or snowflake, in screen pixels.
struct TWeatherElement {
    float X = 0.0f;
    float Y = 0.0f;
    float Speed = 0.0f;
};

class TWeather {
public:
    int32_t EventType = 0;         // WEATHER_ code of the running event, 0 none
    int32_t EventStart = 0;        // the turn at which the running event began
    int32_t EventDuration = 0;     // the running event's age in turns
    int32_t NextEvent = 0;         // the next event begins at the first turn above this
    int32_t IsElementsActive = 0;  // 1 while rain or snow falls (event age 80 to 519)
    int32_t Cloud_darkener = 0;    // added to the base light outdoors; 0 or below
    int32_t Lightning = 0;         // added to the base light outdoors
    float CloudAlpha = 0.0f;       // the cloud layer's opacity, from 0 as an event begins
    int32_t num_of_elem = 0;       // falling elements of the running event
    std::vector<TWeatherElement> ElementList;  // the rain and snow particles

    // Starts an event: schedules the next one 1500 to 4400 turns on; a rain zone (zone flag 6)
    // gets rain or a thunderstorm, a snow zone (flag 7, also with 6) snow or a winter storm, any
    // other zone keeps its type. Announces the event outdoors (flag 3) in colour 6 and sets the
    // element count by type. Returns 0.
    int32_t BeginEvent();
    // Ends the running event: no type, age or falling elements. Returns 0.
    int32_t EventEnd();
};

// The running game's weather; no event outside a game.
extern TWeather Weather;

// No weather event.
void Reset_Weather();
