// The player's death: the hero's last cry, the death screen over the fallen hero, then the end of
// the game and the way back through the title screen into a new or loaded game.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {
class Channel;
class Image;
class Sound;
}  // namespace plat

// The death screen's timeline, in ticks of the 60 Hz timer counted from its start: input is read
// only after DEATH_INPUT_AFTER ticks, the death text fades in between DEATH_TEXT_AFTER and
// DEATH_TEXT_BEFORE, the prompt after DEATH_PROMPT_AFTER.
inline constexpr int32_t DEATH_INPUT_AFTER = 120;
inline constexpr int32_t DEATH_TEXT_AFTER = 150;
inline constexpr int32_t DEATH_TEXT_BEFORE = 600;
inline constexpr int32_t DEATH_PROMPT_AFTER = 600;
// The veil's start and the steps of each fade per frame; the starfield rises 0.2 pixels a frame.
inline constexpr float DEATH_VEIL_START = -0.1f;
inline constexpr float DEATH_VEIL_STEP = 0.002f;
inline constexpr float DEATH_TEXT_STEP = 0.003f;
inline constexpr float DEATH_PROMPT_STEP = 0.01f;
inline constexpr float DEATH_STAR_RISE = 0.2f;
// The hero's sprite frame under the death screen: lying fallen.
inline constexpr int32_t DEATH_PLAYER_FRAME = 19;

// The state of one death screen; it lives only while the screen runs.
struct TDeathScreen {
    float Veil = DEATH_VEIL_START;  // alpha of the black veil and of the starfield over it
    float Offset = 0.0f;            // the starfield's vertical offset in pixels, with no wrap
    int32_t Start_Tick = 0;         // the 60 Hz tick the timeline counts from
    float Text_Alpha = 0.0f;
    float Prompt_Alpha = 0.0f;
    int32_t Done = 0;
    int32_t Elapsed = 0;  // ticks since Start_Tick at the last frame shown
    // Any of them may be missing: the screen runs without it.
    std::shared_ptr<plat::Image> Starfield;
    std::shared_ptr<plat::Image> Death_Text;
    std::shared_ptr<plat::Sound> Music;
    std::shared_ptr<plat::Channel> Music_Channel;
};

// The death text picture of an axiom (1 to 6); empty text for any other axiom, which has none.
const char* Death_Text_Picture(int32_t axiom);

// Starts the screen: the start tick, the starfield and the axiom's death text, pending mouse
// presses and keys discarded, the death music started on a channel of its own, the hero laid down
// (Player.Frame) and one tick waited.
TDeathScreen Begin_Death_Screen();
// One frame of the screen, paced by the 60 Hz timer: the game view under the rising veil and
// starfield, the death text and the prompt, the input read after DEATH_INPUT_AFTER ticks (a typed
// character waiting or a mouse button pressed or held sets Done), presented. Returns 0.
int32_t Death_Screen_Frame(TDeathScreen& screen);
// Frames until Done. Returns 0.
int32_t Run_Death_Screen(TDeathScreen& screen);
// The music stopped, the pictures and the sound let go.
void End_Death_Screen(TDeathScreen& screen);

// The cry ("sfx_hurt3" for a male hero, "sfx_hurt6" otherwise), every open window closed, the
// world silenced, the death screen, the game cleared and the title screen (Death_Title). Returns 0
// once the title has started or loaded the next game; the caller goes on with that game.
int32_t Death_Sequence();

// The screen a death leaves for: the title screen (Main_Menu), returning once a new or loaded
// game runs. Tests put their own in its place.
extern int32_t (*Death_Title)();
// Death_Title back to the title screen.
void Reset_Death_Title();
