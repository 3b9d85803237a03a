// Karamiklan's greeting: a short cut-scene over the game view (a backdrop, two paws that slide
// apart to the sound of coins, a head that grows and fades in while it sways), then the
// conversation with him.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "script/parse_script.h"
#include "script/story_events.h"
#include "script/story_scene.h"

namespace {

// The scene's length, and when the head starts to show and the paws to move (milliseconds).
constexpr int32_t GREETING_LENGTH_MS = 6000;
constexpr int32_t HEAD_SHOWS_MS = 1500;
constexpr int32_t PAWS_MOVE_MS = 2000;

// The head sways round this point, once every 3.6 seconds (a degree every 10 milliseconds).
constexpr float HEAD_X = 365.0f;
constexpr float HEAD_Y = 251.0f;
constexpr double HEAD_SWAY_X = 3.0;
constexpr double HEAD_SWAY_Y = 1.5;
constexpr int32_t MS_PER_DEGREE = 10;
constexpr float HEAD_GROWTH = 0.001f;
constexpr float HEAD_FADE_IN = 0.004f;

// The paws: where they rest, how fast they start and how their speed decays each frame.
constexpr float LEFT_PAW_Y = 280.0f;
constexpr float RIGHT_PAW_Y = 270.0f;
constexpr float PAW_SPEED = 0.5f;
constexpr float LEFT_PAW_DECAY = 0.97f;
constexpr float RIGHT_PAW_DECAY = 0.98f;

// The cursor style that draws none, and the walking arrow shown after the scene.
constexpr int32_t NO_CURSOR = 0;
constexpr int32_t CURSOR_AFTER_SCENE = 8;

constexpr double DEGREES_TO_RADIANS = 3.14159265358979323846 / 180.0;

struct TGreeting {
    std::shared_ptr<plat::Image> back, right_paw, left_paw, head, eyes;
    std::shared_ptr<plat::Sound> greet, left_coins, right_coins;
    float left_x = 430.0f, left_speed = PAW_SPEED;
    float right_x = 190.0f, right_speed = PAW_SPEED;
    float scale = 0.75f, alpha = 0.0f;
    bool coins_played = false;
};

// A missing picture stays undrawn and a missing sound silent.
std::shared_ptr<plat::Image> Picture(const std::string& name, bool centred) {
    auto image = plat::LoadImage(GFXpath + name);
    if (image && centred) plat::MidHandleImage(image);
    return image;
}

std::shared_ptr<plat::Sound> Sound_File(const std::string& name) {
    return plat::LoadSound(SNDpath + name, false);
}

void Play(const std::shared_ptr<plat::Sound>& sound) {
    if (sound) plat::PlaySound(sound);
}

void Draw_Greeting(const TGreeting& g, float head_x, float head_y) {
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    Draw_Game_Screen();
    plat::DrawImage(g.back, 0.0f, 0.0f);
    plat::DrawImage(g.right_paw, g.right_x, RIGHT_PAW_Y);
    plat::DrawImage(g.left_paw, g.left_x, LEFT_PAW_Y);
    plat::SetScale(g.scale, g.scale);
    plat::DrawImage(g.eyes, head_x, head_y);
    plat::SetAlpha(g.alpha);
    plat::DrawImage(g.head, head_x, head_y);
}

}  // namespace

int32_t Scene_Karamiklan_Greeting(int32_t) {
    TGreeting g;
    g.back = Picture("kam_back.png", false);
    g.right_paw = Picture("kam_rpaw.png", false);
    g.left_paw = Picture("kam_lpaw.png", false);
    g.head = Picture("kam_head.png", true);
    g.eyes = Picture("kam_eyes.png", true);
    g.greet = Sound_File("kam_greet.wav");
    g.left_coins = Sound_File("lpaw_coins.wav");
    g.right_coins = Sound_File("rpaw_coins.wav");
    const int32_t start = plat::MilliSecs();
    Play(g.greet);
    SFX("2_dramatic_cue");
    int32_t t = 0;
    do {
        t = plat::MilliSecs() - start;
        plat::Cls();
        const double angle = double(t / MS_PER_DEGREE) * DEGREES_TO_RADIANS;
        const float head_x = float(HEAD_X + HEAD_SWAY_X * std::sin(angle));
        const float head_y = float(HEAD_Y + HEAD_SWAY_Y * std::cos(angle));
        if (t > HEAD_SHOWS_MS) {
            if (g.scale < 1.0f) g.scale += HEAD_GROWTH;
            if (g.alpha < 1.0f) g.alpha += HEAD_FADE_IN;
        }
        if (t > PAWS_MOVE_MS) {
            if (!g.coins_played) {
                Play(g.left_coins);
                Play(g.right_coins);
                g.coins_played = true;
            }
            g.left_x += g.left_speed;
            g.right_x -= g.right_speed;
            if (g.left_speed > 0.0f) g.left_speed *= LEFT_PAW_DECAY;
            if (g.right_speed > 0.0f) g.right_speed *= RIGHT_PAW_DECAY;
        }
        Draw_Greeting(g, head_x, head_y);
        if (Pointer) Pointer->Style = NO_CURSOR;
        Flip_Scene_Frame();
    } while (t <= GREETING_LENGTH_MS);
    if (Pointer) Pointer->Style = CURSOR_AFTER_SCENE;
    Parse_Script("npc_interact (Karamiklan)", 0, 0, 1);
    return 0;
}
