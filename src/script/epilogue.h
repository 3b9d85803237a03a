// Story event 21, the epilogue: six captioned stages of the ending of the side the hero took, over
// a sky with drifting clouds that pans up, then a turning star field under the scrolling credits
// while the ending music gives way to the harp. Each typed key fades the stage out and the next
// in; Escape ends the scene at once.
#pragma once

#include <cstdint>

// The stages: captions 0 to 5, the credits, and the last frame.
inline constexpr int32_t EPILOGUE_CAPTIONS = 6;
inline constexpr int32_t EPILOGUE_CREDITS = 6;
inline constexpr int32_t EPILOGUE_END = 7;
// The side flag (Sys.Quest) of the final battle: 0 before the choice, then the side the hero
// fights for. It chooses the captions: the first side's, else the second's.
inline constexpr int32_t QUEST_FINAL_SIDE = 140;
inline constexpr int32_t FINAL_SIDE_ERUBOR = 1;
inline constexpr int32_t FINAL_SIDE_MALKUR = 2;

// What moves in the epilogue from frame to frame.
struct TEpilogue {
    int32_t phase = 0;
    float stage_alpha = 0.0f;   // the caption's fade, and the pictures' where the phase says
    float target_alpha = 1.0f;  // 1: fading in, then holding; 0: fading out after a key
    int32_t burst_phase = 0;    // the phase whose sparkle burst last fired
    float spin = 0.0f;          // the star field's turn in degrees
    float sky_y = -732.0f;      // the top of the sky picture
    float sky_speed = 0.0f;
    float credits_y = 618.0f;  // the top of the credits
    float music_mix = 0.0f;    // 0 the ending music alone, 1 the harp alone
    int32_t key = 0;           // the character typed this frame; 27 ends the scene
};

// The end of one frame after its present: the sky's pan, the typed character `typed` (0 none),
// the last phase's end, the fade with its step to the next phase, and the star field's turn.
void Epilogue_After_Frame(TEpilogue& e, int32_t typed);
