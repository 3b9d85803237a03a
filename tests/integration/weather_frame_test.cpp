// The sample coast ("4950") under its weather, played in the test's own process: rain, a
// thunderstorm with a lightning flash, the fog and the drifting clouds, the zone's edge fading to
// black, the right panel's automap with the markers, and the day dial and compass by day and by
// night. The shots stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS
// names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/random.h"
#include "core/system.h"
#include "game/day_night.h"
#include "game/frame_close.h"
#include "model/entity.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/world_layers.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "support/map_cell.h"
#include "support/sample_game.h"
#include "world/automap.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class WeatherFrame : public SampleGame {
protected:
    WeatherFrame() : SampleGame("weather_frame") {}

    // Frames drawn and presented without a shot.
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            Close_Frame(0);
            plat::Flip(false);
        }
    }
    // The hour of the day (minute of the game day), with its tint.
    static void At_Minute(int32_t cycle) {
        Sys.TGTurns = 1440 + cycle;
        Sys.Cycle = cycle;
        Sys.DayPhase = float(cycle / 4);
        Update_Map_Color();
    }
    // A weather event in its fall, with the sky darkened and the dial's cloud cover full.
    static void Event(int32_t kind) {
        Weather.EventType = kind;
        Weather.EventStart = Sys.TGTurns - 200;
        Weather.EventDuration = 200;
        Weather.IsElementsActive = 1;
        Weather.num_of_elem = WEATHER_ELEMENTS[kind];
        Weather.Cloud_darkener = -70;
        Weather.CloudAlpha = 1.0f;
        Weather.ElementList.clear();
    }
    // The mean brightness of the world view (every 4th pixel).
    double View_Brightness(const std::string& name) {
        auto shot = plat::LoadPixmapPNG((work_.path() / name).string());
        if (!shot) return -1;
        double sum = 0;
        int n = 0;
        for (int y = 0; y < 560; y += 4)
            for (int x = 0; x < 704; x += 4) {
                const uint32_t p = shot->ReadPixel(x, y);
                sum += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
                ++n;
            }
        return sum / n;
    }
    uint32_t Pixel(const std::string& name, int x, int y) {
        auto shot = plat::LoadPixmapPNG((work_.path() / name).string());
        return shot ? shot->ReadPixel(x, y) & 0xFFFFFF : 0xFFFFFFFF;
    }
};

TEST_F(WeatherFrame, RainStormFogEdgePanelAndDial) {
    SeedRnd(20261216);
    Parse_Script("map_port 4950 " + std::to_string(Cell(60, 60)), 0, 0, 1);
    ASSERT_EQ(Map_Filename, "4950");
    ASSERT_TRUE(CheckBit(Map_Flags, ZONE_FLAG_RAIN));
    Sys.GameOption[OPTION_COMPASS] = 1;
    At_Minute(200);

    // Clear day first, then the rain's fall filling in one drop a frame.
    Shot("clear.png");
    Event(WEATHER_RAIN);
    Frames(70);
    EXPECT_EQ(Weather.ElementList.size(), 60u);
    Shot("rain.png");

    // The storm: its drops driven down to the left, and a flash lighting the world a frame on.
    Event(WEATHER_THUNDERSTORM);
    Frames(160);
    EXPECT_EQ(Weather.ElementList.size(), 150u);
    Weather.TriggerLightning = 0;
    Weather.Lightning = 0;
    Shot("storm.png");
    Weather.TriggerLightning = 1;
    Weather.LightningPulse = {6, 0, 0, 0, 0};
    Frames(1);
    Shot("lightning.png");
    EXPECT_GT(View_Brightness("lightning.png"), View_Brightness("storm.png") + 20);

    // The storm over: fog and clouds by day (the fog at full strength).
    Weather.EventEnd();
    Weather.Cloud_darkener = 0;
    Sys.FogFade = 1.0f;
    Shot("fog.png");

    // The zone's bottom edge: black below its line.
    Parse_Script("port_to " + std::to_string(Cell(60, 196)), 0, 0, 1);
    Shot("edge.png");
    EXPECT_EQ(Pixel("edge.png", 100, 555), 0u);

    // The right panel's automap: a cartographer sees the map, himself and the creatures near him.
    Parse_Script("port_to " + std::to_string(Cell(47, 150)), 0, 0, 1);
    Player->NET_SKILL[SKILL_CARTOGRAPHY] = 20;
    AutoMapUpdate(AUTOMAP_REVEAL_MAX);
    for (const auto& e : Entity_List) e->Dist_To_Player = 100;
    Shot("panel.png");
    const uint32_t panel_marker = Pixel("panel.png", 714 + 3 * Player->X + (Player->IsYOdd ? 3 : 1),
                                        12 + int(1.5 * Player->Y) + (Player->IsYOdd ? 2 : 1));
    EXPECT_NE(panel_marker, Pixel("clear.png", 714 + 3 * Player->X + 1, 12 + int(1.5 * Player->Y) + 1));

    // The dial and compass by day and by night under a clear sky: the disc turned.
    Parse_Script("port_to " + std::to_string(Cell(60, 60)), 0, 0, 1);
    Weather.CloudAlpha = 0.0f;
    Shot("dial_day.png");
    At_Minute(900);
    Shot("dial_night.png");
    auto day = plat::LoadPixmapPNG((work_.path() / "dial_day.png").string());
    auto night = plat::LoadPixmapPNG((work_.path() / "dial_night.png").string());
    ASSERT_TRUE(day && night);
    int differ = 0;
    for (int x = 300; x < 408; x += 2)
        for (int y = 0; y < 40; y += 2) differ += day->ReadPixel(x, y) != night->ReadPixel(x, y);
    EXPECT_GT(differ, 50);
}

}  // namespace
