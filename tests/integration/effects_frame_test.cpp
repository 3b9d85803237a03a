// The game frame's effects on the sample world, played in the test's own process: a new game in
// "weeping_mountain", the hero out in the yard, and two ranged creatures of the sample table, a
// bandit archer (arrows) and a cinder adept (fireballs, which light the cells they cross), shooting
// at him. The frames are the game's own (Close_Frame: the game frame, the cursor and the glow of
// what lies under the pointer); the shots stay in the test's folder, copied for a reviewer when
// QUENDRITH_KEEP_SHOTS names a folder.
//
// Until the main loop plays a creature's attack, the test plays its frames itself, the way the
// seeded fights do: it lets the creature decide (its attack action starts), launches the missile
// as the attack's playback will, draws frames until the flight tells the shooter of its arrival
// (ActionStage 10), and then lands the missile with Ranged_Missile_Arrival, unless
// Animation_Controller has already done so.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "creatures/generation.h"
#include "creatures/projectiles.h"
#include "game/frame_close.h"
#include "game/sample_hero.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/sample_game.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "turn/animation.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

// The sample table's kinds.
constexpr int32_t kArcher = 53;
constexpr int32_t kAdept = 12;
// The hero in the yard south of the home, the archer on the path to the west, the adept on the
// grass to the south-east; both shooters between half their reach and their reach of him.
constexpr int32_t kHeroYardTile = Cell(60, 127);
constexpr int32_t kArcherTile = Cell(56, 127);
constexpr int32_t kAdeptTile = Cell(64, 129);
// The home's door and its lit sconces (see the sample world's start zone).
constexpr int32_t kDoorTile = Cell(58, 121);
constexpr int32_t kSconceTile = Cell(61, 112);
// A minute of the night.
constexpr int32_t kNightMinute = 900;

class EffectsFrame : public SampleGame {
protected:
    EffectsFrame() : SampleGame("effects_frame") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Map_Filename, "weeping_mountain");
        Player->Name = "Hero";
        // Hit points to spare: the figures after every change of them start from GROSS_HP.
        Player->GROSS_HP = Player->MAX_HP = Player->Current_HP = 500;
        Move_Hero(kHeroYardTile);
        // The pointer rests over the world view, away from everything.
        Pointer->X = 620;
        Pointer->Y = 520;
        Pointer->Focus = FOCUS_WORLD;
        Pointer->Angle = 4;
        SeedRnd(20261214);
    }

    static void Move_Hero(int32_t t) {
        ClearBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);
        Player->Set_Tile(t);
        Global_Map_HandleX = Player->X - 8;
        Global_Map_HandleY = Player->Y - 18;
        SetBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED);
    }
    // A creature of the sample table on a free cell in sight of the hero.
    static std::shared_ptr<TEntity> Shooter(int32_t id, int32_t t) {
        EXPECT_EQ(Map_Tile[size_t(t)].ClearToMove(0), 0) << "tile " << t;
        EXPECT_EQ(LineOfSight(t, Player->Tile, LOS_SIGHT), 0) << "tile " << t;
        auto c = Generate_Entity(id, t);
        if (!c) return c;
        Entity_List.AddLast(c);
        return c;
    }
    // The screen corner of a cell's floor tile in this frame's view (no slide, no view shift).
    static int32_t Cell_X(int32_t t) {
        const int32_t r = t / 100 - Global_Map_HandleY;
        const int32_t shift = (r & 1) == 0 ? 0 : ((Global_Map_HandleY & 1) == 1 ? -32 : 32);
        return 64 * (t % 100 - Global_Map_HandleX) - 192 + shift + Sys.RendXOffset;
    }
    static int32_t Cell_Y(int32_t t) { return 16 * (t / 100 - Global_Map_HandleY); }

    // One frame of the main loop's close, its clocks a 60th of a second on.
    static void Frame() {
        Close_Frame(0);
        plat::Flip(false);
        plat::Delay(17);
    }
    // The shot of the frame as drawn, kept for the pixel checks (no close of its own).
    void Shot(const std::string& name) {
        auto pixmap = plat::GrabPixmap(0, 0, 1024, 768);
        ASSERT_TRUE(pixmap);
        ASSERT_TRUE(plat::SavePixmapPNG(*pixmap, (work_.path() / name).string()));
        Keep(name);
        last_ = pixmap;
    }

    // The creature's attack: its decision, the launch at the hero, the flight drawn frame by
    // frame (`during` called after each frame with the projectile, while it flies), and the
    // landing. Returns the frames the flight took.
    template <typename F>
    int32_t Volley(const std::shared_ptr<TEntity>& c, F during) {
        c->Target_Entity = Player;
        Creature_Decide(c);
        EXPECT_EQ(c->Action, c->AttackMethod) << c->Name << " does not shoot";
        if (c->Action != c->AttackMethod) return 0;
        c->ActionStage = STAGE_PROJECTILE_FLYING;
        TLinePlot::Create(c->Tile, Player->Tile, "", c);
        EXPECT_EQ(Projectile_List.Count(), 1);
        int32_t frames = 0;
        while (c->ActionStage == STAGE_PROJECTILE_FLYING && frames < 300) {
            Frame();
            ++frames;
            if (Projectile_List.Count() > 0) during(*Projectile_List.begin(), frames);
        }
        EXPECT_EQ(c->ActionStage, STAGE_PROJECTILE_ARRIVED);
        EXPECT_EQ(Projectile_List.Count(), 0);
        Animation_Controller(0);  // the left button up
        if (c->Action == c->AttackMethod && c->ActionStage == STAGE_PROJECTILE_ARRIVED) {
            // The arrival the animation will play.
            Ranged_Missile_Arrival(c);
            c->Action = ACTION_IDLE;
            c->ActionStage = 0;
            c->Frame = 1;
        }
        return frames;
    }
    // Volleys until one hits the hero; the log lines of that volley.
    template <typename F>
    std::vector<std::string> Volley_Until_Hit(const std::shared_ptr<TEntity>& c, F during) {
        for (int32_t k = 0; k < 12; ++k) {
            const int32_t hp = Player->Current_HP;
            Message_List.Clear();
            Volley(c, during);
            if (Player->Current_HP < hp) return Log_Lines();
        }
        ADD_FAILURE() << c->Name << " never hit";
        return {};
    }
    static bool Has_Line_With(const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    static int32_t Particles_On(int32_t t) {
        int32_t n = 0;
        for (const auto& p : FX_List) n += p->Tile == t ? 1 : 0;
        return n;
    }
    static std::string Texts() {
        std::string out;
        for (const auto& p : FX_List) out += std::to_string(p->Tile) + ":" + p->text + " ";
        return out;
    }
    static bool Floatie_On(int32_t t, const std::string& text) {
        for (const auto& p : FX_List)
            if (p->Tile == t && p->text == text) return true;
        return false;
    }
    static int32_t Brightness(const plat::Pixmap& p, int32_t x0, int32_t y0, int32_t w, int32_t h) {
        int32_t sum = 0;
        for (int32_t y = y0; y < y0 + h; ++y)
            for (int32_t x = x0; x < x0 + w; ++x) {
                const uint32_t c = p.ReadPixel(x, y);
                sum += int32_t(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255));
            }
        return sum;
    }

    std::shared_ptr<plat::Pixmap> last_;
};

// By day the archer's arrows fly at the hero and one hits: the arrow is drawn in flight, blood and
// the damage number rise over the hero, and the log tells the shot.
TEST_F(EffectsFrame, ArcherShootsTheHeroByDay) {
    auto archer = Shooter(kArcher, kArcherTile);
    ASSERT_TRUE(archer);
    ASSERT_EQ(archer->AttackMethod, ACTION_BOW);
    bool shot_in_flight = false;
    const auto lines = Volley_Until_Hit(archer, [&](const std::shared_ptr<TLinePlot>& p, int32_t frame) {
        // Half way along its flight, the arrow (the catch-all kind of the bow, no light).
        EXPECT_EQ(p->Glow, 0);
        if (!shot_in_flight && frame == 10) {
            Shot("arrow.png");
            shot_in_flight = true;
        }
    });
    EXPECT_TRUE(shot_in_flight);
    EXPECT_TRUE(Has_Line_With(lines, "Bandit Archer")) << testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line_With(lines, "Hero suffers")) << testing::PrintToString(lines);
    // Blood and the floating number of the damage stand on the hero's cell; some frames later
    // the number has risen above his head.
    EXPECT_GT(Particles_On(kHeroYardTile), 1);
    EXPECT_TRUE(Floatie_On(kHeroYardTile, std::to_string(500 - Player->Current_HP))) << Texts();
    for (int32_t i = 0; i < 16; ++i) Frame();
    Shot("hit.png");
    EXPECT_GT(Particles_On(kHeroYardTile), 0);
}

// At night the adept's fireballs light the cells they cross (light bit 6, only while over them)
// and the home's lit sconce burns; a hit leaves blood and the number over the hero.
TEST_F(EffectsFrame, AdeptsFireballLightsItsWayAtNight) {
    Sys.TGTurns = kNightMinute;
    Sys.Cycle = kNightMinute;
    Sys.Update_Map_Color();
    Frame();
    Shot("night_before.png");
    const auto before = last_;
    auto adept = Shooter(kAdept, kAdeptTile);
    ASSERT_TRUE(adept);
    ASSERT_EQ(adept->AttackMethod, ACTION_RANGED);
    ASSERT_EQ(adept->NPC_ProjectileType, 14);
    bool lit = false, shot = false;
    std::vector<int32_t> crossed;
    const auto lines = Volley_Until_Hit(adept, [&](const std::shared_ptr<TLinePlot>& p, int32_t frame) {
        EXPECT_EQ(p->Glow, 6);
        if (p->CurrentTile != kAdeptTile && CheckBit(Map_Tile[size_t(p->CurrentTile)].Light, 6)) {
            lit = true;
            crossed.push_back(p->CurrentTile);
        }
        if (!shot && frame == 4) {
            Shot("bolt_night.png");
            shot = true;
        }
    });
    EXPECT_TRUE(lit);
    EXPECT_TRUE(shot);
    // The light went with the fireball: no cell it crossed keeps bit 6.
    for (const int32_t t : crossed) EXPECT_EQ(CheckBit(Map_Tile[size_t(t)].Light, 6), 0) << t;
    EXPECT_TRUE(Has_Line_With(lines, "Cinder Adept")) << testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line_With(lines, "Hero suffers")) << testing::PrintToString(lines);
    for (int32_t i = 0; i < 6; ++i) Frame();
    Shot("night_hit.png");
    EXPECT_GT(Particles_On(kHeroYardTile), 0);

    // The lit sconce of the home: its cell carries fire light and its flame is drawn.
    ASSERT_EQ(Map_Tile[kSconceTile].Tile_Code, TC_SCONCE);
    ASSERT_EQ(Map_Tile[kSconceTile].Obj_Decal, 2);
    EXPECT_TRUE(CheckBit(Map_Tile[kSconceTile].Light, CLIGHT_FIRE));
    plat::StartDrawRecording();
    Close_Frame(0);
    const auto calls = plat::StopDrawRecording();
    bool flame = false;
    for (const auto& d : calls) {
        flame = flame || (d.image == Torch_Flame && d.x == float(Cell_X(kSconceTile) + 45) &&
                          d.y == float(Cell_Y(kSconceTile) - 21));
    }
    EXPECT_TRUE(flame);
    plat::Flip(false);
    // The sconce's flame stands out of the dark wall.
    Frame();
    Shot("sconce_night.png");
    EXPECT_GT(Brightness(*last_, Cell_X(kSconceTile) + 38, Cell_Y(kSconceTile) - 50, 14, 30), 14 * 30 * 150);
    (void)before;
}

// The pointer on the home's door: it glows (its picture drawn again in light blending) and the
// cursor is the normal one; away from it, the walking arrow.
TEST_F(EffectsFrame, DoorGlowsUnderThePointer) {
    Frame();
    EXPECT_EQ(HL_Tile, 0);
    EXPECT_EQ(Pointer->Style, 4);
    Shot("no_door.png");
    const auto plain = last_;
    ASSERT_EQ(Map_Tile[kDoorTile].Tile_Code, TC_DOOR);
    Pointer->X = Cell_X(kDoorTile) + 40;
    Pointer->Y = Cell_Y(kDoorTile) - 20;
    Frame();
    Shot("door.png");
    EXPECT_EQ(HL_Tile, kDoorTile);
    EXPECT_EQ(Pointer->Style, POINTER_STYLE_NORMAL);
    // The door's pixels are brighter than without the pointer on it.
    const int32_t x = Cell_X(kDoorTile) + 16, y = Cell_Y(kDoorTile) - 50;
    EXPECT_GT(Brightness(*last_, x, y, 32, 60), Brightness(*plain, x, y, 32, 60) + 32 * 60 * 10);
}

}  // namespace
