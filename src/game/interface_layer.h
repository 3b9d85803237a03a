// The interface layer of the in-play frame: everything Draw_Game_Screen lays over the world view
// once the whole screen is drawable again and the interface frame is down. In order: the
// archery-target view and the interface bar (labels, flares, open-window marks, the journal
// pulse, the buttons, the combat mode, the torch flame); the belt, the torch count, the level-up
// icon, the six vital bars and their numbers, the warning plaques and the god-mode star; the
// status icons, the message log, the title and quick-spell lines. Each stage starts in the
// drawing state the one before leaves (alpha blending, alpha 1, scale 1, rotation 0, white) and
// leaves it so; only the selected font carries over.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"

// Rotations in degrees of the blue (MenuRot1) and the white (MenuRot2) flare star: each flare
// drawn turns them one degree apart. They carry over between frames and games.
extern float MenuRot1;
extern float MenuRot2;

// The two warning plaques, loaded on the first frame that needs each and kept for the run.
inline constexpr int32_t PLAQUE_PARALYZED = 0;
inline constexpr int32_t PLAQUE_STUNNED = 1;
inline constexpr int32_t PLAQUE_COUNT = 2;
struct TWarningPlaques {
    std::array<std::shared_ptr<plat::Image>, PLAQUE_COUNT> image;
    // A load was tried: a missing picture is not looked for again in this run.
    std::array<bool, PLAQUE_COUNT> tried{};
};
extern TWarningPlaques Warning_Plaque;
// The plaques' files in the graphics folder, by plaque.
extern const char* const Warning_Plaque_File[PLAQUE_COUNT];

// The interface bar and the right panel's archery view (first stage).
void Draw_Interface_Bar();
// The belt, torch count, level-up icon, vital bars, numbers, plaques and god-mode star (second).
void Draw_Belt_And_Vitals();
// The status icons, the message log with its easing, the title and quick-spell lines (third).
void Draw_Status_And_Log();

// Half the width of a button label's plaque for a text `text_width` pixels wide: the plaque is
// the text and 10 pixels, halved (truncated); the gradient rows run from centre - half to
// centre + half.
int32_t Label_Plaque_Half(int32_t text_width);

// Whether the health bar flashes: at most 15 of 30 or more, else at most half (truncated).
bool Health_Bar_Flashes(int32_t current_hp, int32_t max_hp);

// The rotations and the plaques back to their state at program start.
void Reset_Interface_Layer_Globals();
