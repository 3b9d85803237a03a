// The running game's weather: rain, thunderstorms, snow and winter storms, with their falling
// elements and the darkening of the sky. The map's rules read it, so it lives with the map;
// drawing it is the renderer's work (render/). The end-of-turn upkeep moves an event along.
#pragma once

#include <array>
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

// The weather field in screen pixels: elements are made along its top (x 1 to 700, y -50 to 0),
// its left edge (winter storm, y -50 to 500) or its right edge (thunderstorm, y 1 to 700), and
// leave it past its bottom, past x -16 (rain) or past its right edge (winter storm).
inline constexpr int32_t WEATHER_FIELD_W = 700;
inline constexpr int32_t WEATHER_FIELD_H = 560;
inline constexpr int32_t WEATHER_SPAWN_TOP = -50;
inline constexpr int32_t WEATHER_STORM_SPAWN_BOTTOM = 500;
inline constexpr int32_t WEATHER_RAIN_EXIT_X = -16;

// The lightning sequence: a flash, a gap and a flash, in half the strikes followed by a gap and a
// flash (entries 0 to 4, frames each); a strike starts when a draw from 1 to 550 gives 10.
inline constexpr int32_t LIGHTNING_PULSES = 5;
inline constexpr int32_t LIGHTNING_ODDS = 550;
inline constexpr int32_t LIGHTNING_STRIKE = 10;
inline constexpr int32_t LIGHTNING_FLASH = 255;

// One falling raindrop or snowflake, in screen pixels; it does not follow the map.
struct TWeatherElement {
    float X = 0.0f;
    float Y = 0.0f;
    float XSPEED = 0.0f;    // sideways: rain moves left by it each frame, snow right
    float YSPEED = 0.0f;    // downwards
    int32_t Layer = 0;      // the picture's frame, 0 or 1; layer 0 falls twice as fast
    float xsinsize = 0.0f;  // the sway of a snowflake (0 for rain)
};

// What one frame's motion did to an element.
enum class TElementFate {
    Stays,      // still in the field
    Respawned,  // left it and came back at the event's edge (the fall goes on)
    Gone,       // left it while nothing falls any more: the caller removes it
};

class TWeather {
public:
    int32_t EventType = 0;                                   // WEATHER_ code of the running event, 0 none
    int32_t EventStart = 0;                                  // the turn at which the running event began
    int32_t EventDuration = 0;                               // the running event's age in turns
    int32_t NextEvent = 0;                                   // the next event begins at the first turn above this
    int32_t IsElementsActive = 0;                            // 1 while rain or snow falls (event age 80 to 519)
    int32_t Cloud_darkener = 0;                              // added to the base light outdoors; 0 or below
    int32_t Lightning = 0;                                   // added to the base light outdoors: 255 in a flash frame
    int32_t TriggerLightning = 0;                            // 1 while a lightning sequence runs
    std::array<int32_t, LIGHTNING_PULSES> LightningPulse{};  // frames left of each pulse
    float CloudAlpha = 0.0f;                                 // the cloud layer's opacity, from 0 as an event begins
    int32_t num_of_elem = 0;                                 // falling elements of the running event
    std::vector<TWeatherElement> ElementList;                // the rain and snow particles

    // Starts an event: schedules the next one 1500 to 4400 turns on; a rain zone (zone flag 6)
    // gets rain or a thunderstorm, a snow zone (flag 7, also with 6) snow or a winter storm, any
    // other zone keeps its type. Announces the event outdoors (flag 3) in colour 6 and sets the
    // element count by type. Returns 0.
    int32_t BeginEvent();
    // Ends the running event: no type, age or falling elements, and no lightning sequence left
    // running. Returns 0.
    int32_t EventEnd();
    // Makes one falling element for the running event, at its edge of the field with its speeds
    // (layer 0 twice as fast), and appends it. Returns 0.
    int32_t Add_Event_Element();
    // One frame of a thunderstorm's lightning: during the fall a strike may start (with thunder
    // in half the strikes); a running sequence spends one frame of its first pulse left, and
    // Lightning is 255 while that pulse is a flash, else 0.
    void Lightning_Step();
    // One frame's motion of an element of the running event, and what became of it: one that
    // left the field comes back at the event's edge while the fall goes on, else it is gone.
    TElementFate Move_Element(TWeatherElement& e) const;
};

// The running game's weather; no event outside a game.
extern TWeather Weather;

// No weather event.
void Reset_Weather();
