#include "world/weather.h"

#include <cmath>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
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

// Speeds of the falling elements, in pixels per frame: rain falls straight, a thunderstorm's rain
// drives down and to the left, snow falls slowly with a sway, a winter storm's snow drives right.
constexpr float RAIN_FALL = 10.0f;
constexpr float STORM_DRIVE = 12.0f;
constexpr double SNOW_FALL_MIN = 0.5, SNOW_FALL_MAX = 2.0;
constexpr double SNOW_SWAY_MIN = 0.5, SNOW_SWAY_MAX = 1.5;
constexpr int32_t WINTER_DRIVE_MIN = 6, WINTER_DRIVE_MAX = 11;
// The lengths of the pulses in frames: flashes 0 and 2 from 2 to 15, gap 1 from 2 to 10, and in
// the longer strikes gap 3 from 2 to 15 and flash 4 from 2 to 10.
constexpr int32_t PULSE_MIN = 2;
constexpr int32_t PULSE_LONG = 15;
constexpr int32_t PULSE_SHORT = 10;
constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;

bool Known_Type(int32_t type) {
    return type >= WEATHER_NONE && type <= WEATHER_WINTER_STORM;
}

}  // namespace

int32_t TWeather::BeginEvent() {
    NextEvent = Sys.TGTurns + WEATHER_EVENT_SPACING + WEATHER_EVENT_SPACING_STEP * Rand(1, WEATHER_EVENT_SPACING_STEPS);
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
    // A flash cut short by the end of its storm would otherwise stay lit on the outdoors until
    // the next thunderstorm.
    TriggerLightning = 0;
    LightningPulse.fill(0);
    Lightning = 0;
    return 0;
}

int32_t TWeather::Add_Event_Element() {
    TWeatherElement e;
    e.Layer = Rand(0, 1);
    switch (EventType) {
    case WEATHER_RAIN:
        e.X = float(Rand(1, WEATHER_FIELD_W));
        e.Y = float(Rand(WEATHER_SPAWN_TOP, 0));
        e.YSPEED = RAIN_FALL;
        break;
    case WEATHER_THUNDERSTORM:
        e.XSPEED = STORM_DRIVE;
        e.YSPEED = STORM_DRIVE;
        if (Rand(1, 2) == 1) {
            e.X = float(Rand(1, WEATHER_FIELD_W));
            e.Y = float(Rand(WEATHER_SPAWN_TOP, 0));
        } else {
            e.X = float(WEATHER_FIELD_W);
            e.Y = float(Rand(1, WEATHER_FIELD_W));
        }
        break;
    case WEATHER_SNOW:
        e.X = float(Rand(1, WEATHER_FIELD_W));
        e.YSPEED = float(Rnd(SNOW_FALL_MIN, SNOW_FALL_MAX));
        e.xsinsize = float(Rnd(SNOW_SWAY_MIN, SNOW_SWAY_MAX));
        break;
    case WEATHER_WINTER_STORM:
        e.Y = float(Rand(WEATHER_SPAWN_TOP, WEATHER_STORM_SPAWN_BOTTOM));
        e.YSPEED = float(Rnd(SNOW_FALL_MIN, SNOW_FALL_MAX));
        e.xsinsize = float(Rnd(SNOW_SWAY_MIN, SNOW_SWAY_MAX));
        e.XSPEED = float(Rand(WINTER_DRIVE_MIN, WINTER_DRIVE_MAX));
        break;
    default: break;
    }
    if (e.Layer == 0) {
        e.XSPEED *= 2.0f;
        e.YSPEED *= 2.0f;
    }
    ElementList.push_back(e);
    return 0;
}

void TWeather::Lightning_Step() {
    if (IsElementsActive == 1 && TriggerLightning == 0 && Rand(1, LIGHTNING_ODDS) == LIGHTNING_STRIKE) {
        TriggerLightning = 1;
        LightningPulse[0] = Rand(PULSE_MIN, PULSE_LONG);
        LightningPulse[1] = Rand(PULSE_MIN, PULSE_SHORT);
        LightningPulse[2] = Rand(PULSE_MIN, PULSE_LONG);
        if (Rand(1, 2) == 1) {
            LightningPulse[3] = Rand(PULSE_MIN, PULSE_LONG);
            LightningPulse[4] = Rand(PULSE_MIN, PULSE_SHORT);
        }
        if (Rand(1, 2) == 1) SFX(Rand(1, 2) == 1 ? "thunder" : "thunder4");
    }
    if (TriggerLightning != 1) return;
    Lightning = 0;
    for (int32_t i = 0; i < LIGHTNING_PULSES; ++i) {
        if (LightningPulse[size_t(i)] <= 0) continue;
        LightningPulse[size_t(i)] -= 1;
        // The even pulses are flashes, the odd ones the dark between them.
        if (i % 2 == 0) Lightning = LIGHTNING_FLASH;
        return;
    }
    TriggerLightning = 0;
    Lightning = 0;
}

TElementFate TWeather::Move_Element(TWeatherElement& e) const {
    const bool rain = EventType == WEATHER_RAIN || EventType == WEATHER_THUNDERSTORM;
    bool left = false;
    if (rain) {
        e.X -= e.XSPEED;
        e.Y += e.YSPEED;
        left = e.X < float(WEATHER_RAIN_EXIT_X) || e.Y > float(WEATHER_FIELD_H);
    } else {
        e.Y += e.YSPEED;
        e.X = float(double(e.X) + std::sin(double(e.Y) * RADIANS_PER_DEGREE) * double(e.xsinsize));
        e.X += e.XSPEED;
        left = e.Y > float(WEATHER_FIELD_H) || (EventType == WEATHER_WINTER_STORM && e.X > float(WEATHER_FIELD_W));
    }
    if (!left) return TElementFate::Stays;
    if (IsElementsActive == 0) return TElementFate::Gone;
    switch (EventType) {
    case WEATHER_THUNDERSTORM:
        if (Rand(1, 2) == 1) {
            e.X = float(Rand(1, WEATHER_FIELD_W));
            e.Y = 0.0f;
        } else {
            e.X = float(WEATHER_FIELD_W);
            e.Y = float(Rand(1, WEATHER_FIELD_W));
        }
        break;
    case WEATHER_WINTER_STORM:
        e.X = 0.0f;
        e.Y = float(Rand(WEATHER_SPAWN_TOP, WEATHER_STORM_SPAWN_BOTTOM));
        break;
    default:  // rain and snow come back along the top
        e.X = float(Rand(1, WEATHER_FIELD_W));
        e.Y = float(Rand(WEATHER_SPAWN_TOP, 0));
        break;
    }
    return TElementFate::Respawned;
}

void Reset_Weather() {
    Weather.ElementList.clear();
    Weather = TWeather();
}
