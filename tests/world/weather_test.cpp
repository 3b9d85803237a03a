// Weather events: how one begins by the zone's flags (its type, the next event's turn, the
// announcement outdoors, the number of falling elements) and how one ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }
};

int32_t Flags(bool outdoors, bool rain, bool snow) {
    int32_t f = 0;
    if (outdoors) SetBit(f, ZONE_FLAG_OUTDOORS);
    if (rain) SetBit(f, ZONE_FLAG_RAIN);
    if (snow) SetBit(f, ZONE_FLAG_SNOW);
    return f;
}

// The type comes from the zone: rain or a thunderstorm, snow or a winter storm (snow wins when
// both are flagged, after the rain's draw), and a zone with neither keeps the type it had.
TEST_F(WeatherTest, TypeByZone) {
    struct Case {
        const char* what;
        bool rain, snow;
        int32_t kept;   // the type before
        int32_t draws;  // draws of the type after the spacing's: 0, 1 or 2
    };
    const Case cases[] = {
        {"rain zone", true, false, 0, 1},
        {"snow zone", false, true, 0, 1},
        {"both: snow", true, true, 0, 2},
        {"neither: none kept", false, false, 0, 0},
        {"neither: a storm kept", false, false, WEATHER_THUNDERSTORM, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Reset_Game_State();
        Map_Flags = Flags(false, k.rain, k.snow);
        Sys.TGTurns = 5000;
        Weather.EventType = k.kept;
        Weather.CloudAlpha = 0.7f;
        SeedRnd(77);
        const int32_t spacing = Rand(1, 30);
        int32_t type = k.kept;
        if (k.draws >= 1) type = Rand(k.rain ? 1 : 3, k.rain ? 2 : 4);
        if (k.draws == 2) type = Rand(3, 4);
        const int32_t next = Rand(1, 1000);
        SeedRnd(77);
        EXPECT_EQ(Weather.BeginEvent(), 0);
        EXPECT_EQ(Weather.NextEvent, 5000 + 1400 + 100 * spacing);
        EXPECT_EQ(Weather.EventType, type);
        EXPECT_EQ(Weather.EventStart, 5000);
        EXPECT_EQ(Weather.CloudAlpha, 0.0f);
        EXPECT_EQ(Rand(1, 1000), next);
    }
}

// Outdoors each type is announced in colour 6 and gets its number of elements; indoors the event
// comes unannounced.
TEST_F(WeatherTest, AnnouncementAndElementsByType) {
    struct Case {
        int32_t type;
        const char* text;
        int32_t elements;
    };
    const Case cases[] = {
        {WEATHER_RAIN, "Clouds are approaching. It looks like rain is imminent.", 60},
        {WEATHER_THUNDERSTORM,
         "A dark line of towering clouds build on the horizon. "
         "A strong thunderstorm is approaching.",
         150},
        {WEATHER_SNOW, "A cold wind blows in from the west carrying with it the scent of snow.", 150},
        {WEATHER_WINTER_STORM, "The frigid wind brings in dark clouds. A strong winter storm is coming.", 300},
    };
    for (const bool outdoors : {true, false}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(k.type) + (outdoors ? " outdoors" : " indoors"));
            Reset_Message_Log_Globals();
            Map_Flags = Flags(outdoors, false, false);  // no weather of its own: the type is kept
            Weather.EventType = k.type;
            Weather.num_of_elem = 0;
            Weather.BeginEvent();
            EXPECT_EQ(Weather.num_of_elem, k.elements);
            if (outdoors) {
                EXPECT_EQ(Last_Line(), k.text);
                EXPECT_EQ(Last_Line_Green(), 120);  // colour 6
            } else {
                EXPECT_TRUE(Message_List.IsEmpty());
            }
        }
    }
}

// A zone with neither weather keeps no event: nothing to announce, the elements as they were.
TEST_F(WeatherTest, NoEventKeptSaysNothing) {
    Map_Flags = Flags(true, false, false);
    Weather.num_of_elem = 42;
    Weather.BeginEvent();
    EXPECT_EQ(Weather.EventType, WEATHER_NONE);
    EXPECT_EQ(Weather.num_of_elem, 42);
    EXPECT_TRUE(Message_List.IsEmpty());
}

TEST_F(WeatherTest, EventEndClearsTheEvent) {
    Weather.EventType = WEATHER_WINTER_STORM;
    Weather.EventDuration = 601;
    Weather.EventStart = 99;
    Weather.NextEvent = 3000;
    Weather.IsElementsActive = 1;
    Weather.Cloud_darkener = -70;
    Weather.ElementList.resize(300);
    EXPECT_EQ(Weather.EventEnd(), 0);
    EXPECT_EQ(Weather.EventType, WEATHER_NONE);
    EXPECT_EQ(Weather.EventDuration, 0);
    EXPECT_EQ(Weather.IsElementsActive, 0);
    EXPECT_TRUE(Weather.ElementList.empty());
    // What the next event and the sky need is left.
    EXPECT_EQ(Weather.NextEvent, 3000);
    EXPECT_EQ(Weather.EventStart, 99);
    EXPECT_EQ(Weather.Cloud_darkener, -70);
}

}  // namespace
