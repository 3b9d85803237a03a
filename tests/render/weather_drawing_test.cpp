// The layers over the world view: rain and snow falling with the storm's lightning and the day
// dial's cloud cover, the zone's cloud picture and fog, the day dial and the compass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/random.h"
#include "core/system.h"
#include "render/startup_assets.h"
#include "render/world_layers.h"
#include "resources/tw_framework.h"
#include "support/world_view.h"
#include "world/geometry.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class Weather : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        Rain = Opaque_Strip(1, 32, 2);
        Snow = Opaque_Strip(8, 8, 2);
        Map_Flags = 1 << ZONE_FLAG_OUTDOORS;
    }
    // The drawing calls of one weather frame.
    static std::vector<plat::DrawCall> Step() {
        plat::StartDrawRecording();
        Draw_Weather_Elements(::Weather);
        return plat::StopDrawRecording();
    }
    static TWeather& W() { return ::Weather; }
};

// Indoors nothing moves, fades, flashes or is drawn, even in a thunderstorm.
TEST_F(Weather, IndoorsNothingMoves) {
    Map_Flags = 0;
    W().EventType = WEATHER_THUNDERSTORM;
    W().IsElementsActive = 1;
    W().num_of_elem = 150;
    W().CloudAlpha = 0.5f;
    W().TriggerLightning = 1;
    W().LightningPulse = {3, 0, 0, 0, 0};
    W().ElementList.push_back({100.0f, 100.0f, 12.0f, 12.0f, 1, 0.0f});
    const int32_t seed = RndSeed();
    EXPECT_TRUE(Step().empty());
    EXPECT_EQ(W().CloudAlpha, 0.5f);
    EXPECT_EQ(W().ElementList.size(), 1u);
    EXPECT_EQ(W().ElementList[0].X, 100.0f);
    EXPECT_EQ(W().LightningPulse[0], 3);
    EXPECT_EQ(RndSeed(), seed);
}

// The day dial's cloud cover: in by 0.001 a frame during any event, out without one, past 1 and
// below 0 by one step at most.
TEST_F(Weather, CloudCoverFades) {
    W().CloudAlpha = 0.9995f;
    W().EventType = WEATHER_RAIN;  // gathering: nothing falls yet
    Step();
    EXPECT_EQ(W().CloudAlpha, 0.9995f + 0.001f);
    Step();
    EXPECT_EQ(W().CloudAlpha, 0.9995f + 0.001f);
    W().EventType = WEATHER_NONE;
    W().CloudAlpha = 0.0005f;
    Step();
    EXPECT_EQ(W().CloudAlpha, 0.0005f - 0.001f);
    Step();
    EXPECT_EQ(W().CloudAlpha, 0.0005f - 0.001f);
}

// One element per frame by kind: its place and speeds in the order of the draws, layer 0 twice as
// fast; it is drawn and moved in the frame that makes it.
TEST_F(Weather, ElementsByKind) {
    for (int32_t kind = WEATHER_RAIN; kind <= WEATHER_WINTER_STORM; ++kind) {
        SCOPED_TRACE(kind);
        W().ElementList.clear();
        W().EventType = kind;
        W().IsElementsActive = 1;
        W().num_of_elem = 1;
        for (int32_t seed = 1; seed < 40; ++seed) {
            W().ElementList.clear();
            SeedRnd(seed);
            W().Add_Event_Element();
            SeedRnd(seed);
            TWeatherElement e;
            e.Layer = Rand(0, 1);
            switch (kind) {
            case WEATHER_RAIN:
                e.X = float(Rand(1, 700));
                e.Y = float(Rand(-50, 0));
                e.YSPEED = 10;
                break;
            case WEATHER_THUNDERSTORM:
                e.XSPEED = e.YSPEED = 12;
                if (Rand(1, 2) == 1) {
                    e.X = float(Rand(1, 700));
                    e.Y = float(Rand(-50, 0));
                } else {
                    e.X = 700;
                    e.Y = float(Rand(1, 700));
                }
                break;
            case WEATHER_SNOW:
                e.X = float(Rand(1, 700));
                e.YSPEED = float(Rnd(0.5, 2.0));
                e.xsinsize = float(Rnd(0.5, 1.5));
                break;
            default:
                e.Y = float(Rand(-50, 500));
                e.YSPEED = float(Rnd(0.5, 2.0));
                e.xsinsize = float(Rnd(0.5, 1.5));
                e.XSPEED = float(Rand(6, 11));
            }
            if (e.Layer == 0) {
                e.XSPEED *= 2;
                e.YSPEED *= 2;
            }
            const TWeatherElement& got = W().ElementList.back();
            EXPECT_EQ(got.X, e.X);
            EXPECT_EQ(got.Y, e.Y);
            EXPECT_EQ(got.XSPEED, e.XSPEED);
            EXPECT_EQ(got.YSPEED, e.YSPEED);
            EXPECT_EQ(got.xsinsize, e.xsinsize);
            EXPECT_EQ(got.Layer, e.Layer);
        }
        // The frame that makes it draws and moves it; a full list gets no more.
        W().ElementList.clear();
        const auto calls = Step();
        ASSERT_EQ(W().ElementList.size(), 1u);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].image, kind <= WEATHER_THUNDERSTORM ? Rain : Snow);
        EXPECT_EQ(calls[0].frame, W().ElementList[0].Layer);
        Step();
        EXPECT_EQ(W().ElementList.size(), 1u);
    }
}

// Rain's look: its colour, and the storm's streak twice as long turned 45 degrees, set back after.
TEST_F(Weather, RainPassLook) {
    W().EventType = WEATHER_THUNDERSTORM;
    W().ElementList.push_back({300.0f, 200.0f, 12.0f, 12.0f, 1, 0.0f});
    SeedRnd(3);  // no strike starts (the fall has stopped)
    const auto calls = Step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].state.rotation, 45.0f);
    EXPECT_EQ(calls[0].state.scale_y, 2.0f);
    EXPECT_EQ(Packed(calls[0].state.red, calls[0].state.green, calls[0].state.blue), Packed(160, 140, 130));
    EXPECT_EQ(W().ElementList[0].X, 288.0f);
    EXPECT_EQ(W().ElementList[0].Y, 212.0f);
    EXPECT_EQ(plat::GetRotation(), 0.0f);
}

// After the fall the pass ends at the first element that leaves: it is removed and the ones after
// it are neither drawn nor moved; during the fall a leaving drop comes back along the top.
TEST_F(Weather, WindDownEndsThePassAtTheFirstLeaver) {
    W().EventType = WEATHER_RAIN;
    W().ElementList = {{10.0f, 100.0f, 0.0f, 10.0f, 1, 0.0f},
                       {20.0f, 555.0f, 0.0f, 10.0f, 1, 0.0f},
                       {30.0f, 100.0f, 0.0f, 10.0f, 1, 0.0f}};
    const auto calls = Step();
    EXPECT_EQ(calls.size(), 2u);
    ASSERT_EQ(W().ElementList.size(), 2u);
    EXPECT_EQ(W().ElementList[0].Y, 110.0f);
    EXPECT_EQ(W().ElementList[1].Y, 100.0f);

    W().IsElementsActive = 1;
    W().num_of_elem = 2;
    W().ElementList[0].Y = 555.0f;
    SeedRnd(9);
    Step();
    SeedRnd(9);
    const float x = float(Rand(1, 700)), y = float(Rand(-50, 0));
    EXPECT_EQ(W().ElementList[0].X, x);
    EXPECT_EQ(W().ElementList[0].Y, y);
}

// Snow is tinted by the lit ground under each flake, 20 / 20 / 30 lighter, and sways with its
// fall taken as degrees.
TEST_F(Weather, SnowTintAndSway) {
    W().EventType = WEATHER_SNOW;
    W().ElementList.push_back({200.0f, 100.0f, 0.0f, 2.0f, 1, 1.0f});
    Map_Tile[size_t(GetTileFromPixel(200, 100))].Shader = Packed(100, 240, 230);
    const auto calls = Step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(Packed(calls[0].state.red, calls[0].state.green, calls[0].state.blue), Packed(120, 255, 255));
    EXPECT_EQ(W().ElementList[0].Y, 102.0f);
    EXPECT_EQ(W().ElementList[0].X, float(200.0 + std::sin(102.0 * M_PI / 180.0)));
}

// A strike: flash, gap, flash (and in half the strikes gap and flash), a frame each step from the
// frame it starts; the sequence ends the frame after its last pulse.
TEST_F(Weather, LightningPulses) {
    W().EventType = WEATHER_THUNDERSTORM;
    W().TriggerLightning = 1;
    W().LightningPulse = {2, 1, 1, 0, 1};
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 7; ++i) {
        Step();
        seen.push_back(W().Lightning);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{255, 255, 0, 255, 255, 0, 0}));
    EXPECT_EQ(W().TriggerLightning, 0);
    // A strike starts only during the fall, when the draw from 1 to 550 gives 10.
    W().IsElementsActive = 1;
    W().num_of_elem = 0;
    int32_t seed = 1;
    for (;; ++seed) {
        SeedRnd(seed);
        if (Rand(1, 550) == 10) break;
    }
    SeedRnd(seed);
    Step();
    SeedRnd(seed);
    Rand(1, 550);
    const int32_t first = Rand(2, 15);
    EXPECT_EQ(W().TriggerLightning, 1);
    EXPECT_EQ(W().Lightning, 255);
    EXPECT_EQ(W().LightningPulse[0], first - 1);
    // The storm's end puts out a flash in progress.
    W().EventEnd();
    EXPECT_EQ(W().TriggerLightning, 0);
    EXPECT_EQ(W().Lightning, 0);
    EXPECT_EQ(W().LightningPulse[0], 0);
}

// The cloud picture: the day's light tinted bluer (a channel may pass 255), drawn before it
// drifts; camping drifts faster; past the bounds both restart at minus the picture's size.
TEST_F(Weather, CloudLayer) {
    const auto cloud = Opaque_Strip(256, 200, 1);
    Sys.Map_Coloration = Packed(250, 250, 250);
    Cloud_Offset_X = 10.0f;
    Cloud_Offset_Y = 20.0f;
    plat::StartDrawRecording();
    Draw_Cloud_Layer(cloud);
    const auto calls = plat::StopDrawRecording();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, 10.0f);
    EXPECT_EQ(calls[0].state.green, 255);
    EXPECT_EQ(Cloud_Offset_X, 10.0f + 0.15f);
    EXPECT_EQ(Cloud_Offset_Y, 20.0f + 0.07f);
    Player->Action = ACTION_CAMPING;
    Draw_Cloud_Layer(cloud);
    EXPECT_EQ(Cloud_Offset_X, 10.0f + 0.15f + 0.15f + 1.0f);
    Cloud_Offset_X = 1999.9f;
    Player->Action = 1;
    Draw_Cloud_Layer(cloud);
    EXPECT_EQ(Cloud_Offset_X, -256.0f);
    EXPECT_EQ(Cloud_Offset_Y, -200.0f);
    Cloud_Offset_X = 0.0f;
    Cloud_Offset_Y = 1800.0f;
    Draw_Cloud_Layer(cloud);
    EXPECT_EQ(Cloud_Offset_X, -256.0f);
}

// Fog: 25 copies on the 300 grid at the fog's opacity, drifting right with its wraps and resets;
// it fades out in the night window (700 to 1399) and in outside it.
TEST_F(Weather, FogLayer) {
    const auto fog = Opaque_Strip(300, 300, 1);
    Map_Flags |= 1 << ZONE_FLAG_FOG;
    GFX_Offset_X = 299.9f;
    GFX_Offset_Y = 301.0f;
    Sys.Cycle = 700;
    Sys.FogFade = 0.0005f;
    plat::StartDrawRecording();
    Draw_Fog_Layer(fog);
    const auto calls = plat::StopDrawRecording();
    ASSERT_EQ(calls.size(), 25u);
    EXPECT_EQ(calls[0].x, -300.0f + (299.9f + 0.3f));
    EXPECT_EQ(calls[0].y, -300.0f);
    EXPECT_EQ(calls[24].x, 900.0f + (299.9f + 0.3f));
    EXPECT_EQ(Sys.FogFade, 0.0005f - 0.001f);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    Draw_Fog_Layer(fog);
    EXPECT_EQ(GFX_Offset_X, 0.0f);  // 300.2: wraps instead of drifting
    Sys.Cycle = 1400;
    Draw_Fog_Layer(fog);
    EXPECT_EQ(Sys.FogFade, 0.0005f - 0.001f + 0.001f);
    // No fog flag: nothing drawn, nothing moves.
    Map_Flags = 1 << ZONE_FLAG_OUTDOORS;
    GFX_Offset_X = -301.0f;
    plat::StartDrawRecording();
    Draw_Fog_Layer(fog);
    EXPECT_TRUE(plat::StopDrawRecording().empty());
    EXPECT_EQ(GFX_Offset_X, -301.0f);
}

// The day dial outdoors with its option: the disc and the cloud cover turned by the hour, the
// cover at the weather's opacity, the dial upright; white always. The compass: eight markers.
TEST_F(Weather, DayDialAndCompass) {
    SunMoon = Opaque_Strip(128, 128, 1);
    Cloud = Opaque_Strip(128, 128, 1);
    PhaseDial = Opaque_Strip(128, 72, 1);
    Compass = Opaque_Strip(32, 32, 8);
    Sys.GameOption[OPTION_DAY_DIAL] = 1;
    Sys.DayPhase = 180.0f;
    W().CloudAlpha = 0.25f;
    plat::StartDrawRecording();
    Draw_Day_Dial();
    Draw_Compass();
    auto calls = plat::StopDrawRecording();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].image, SunMoon);
    EXPECT_EQ(calls[0].state.rotation, 180.0f);
    EXPECT_EQ(calls[0].x, 353.0f);
    EXPECT_EQ(calls[1].state.alpha, 0.25f);
    EXPECT_EQ(calls[1].state.rotation, 180.0f);
    EXPECT_EQ(calls[2].state.rotation, 0.0f);
    EXPECT_EQ(calls[2].state.alpha, 1.0f);
    EXPECT_EQ(calls[2].x, 289.0f);
    // Indoors no dial; the compass with its option, frame 2 three pixels further right.
    Map_Flags = 0;
    Sys.GameOption[OPTION_COMPASS] = 1;
    plat::SetColor(0, 0, 0);
    plat::StartDrawRecording();
    Draw_Day_Dial();
    Draw_Compass();
    calls = plat::StopDrawRecording();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[2].frame, 2);
    EXPECT_EQ(calls[2].x, 673.0f);
    EXPECT_EQ(calls[7].x, -1.0f);
    EXPECT_EQ(calls[7].y, -6.0f);
    EXPECT_EQ(calls[0].state.red, 255);
}

}  // namespace
