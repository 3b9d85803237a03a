// Screen effects: short-lived particles, sparkles and flying item icons in screen pixels, drawn
// over everything of a frame (world view, panel, interface bar, windows, modal screens) and under
// the pointer and the held item. They belong to no map tile and outlive screens and games: a zone
// change, clearing a game, the title and the character editor leave them running.
//
// The rules of every layer ask for them by kind number (TScreenFX::Create); the frame present
// runs the frame pass (TScreenFX::Draw) once per presented frame. The pass ages, moves and
// removes the particles here and hands each one that shows to the drawer the game sets
// (render/screen_particle.h); without a drawer (tests, tools) the particles move unseen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/tlist.h"

// The kinds of screen effect, by the number the callers pass.
inline constexpr int32_t SCREEN_FX_MOUSE_GLOW = 1;        // a fading glow at the mouse
inline constexpr int32_t SCREEN_FX_STAR_BURST = 2;        // a spell learned: falling stars
inline constexpr int32_t SCREEN_FX_LORE_FLARE = 3;        // an item read by lore: a flickering flare
inline constexpr int32_t SCREEN_FX_LOG_SPARKLES = 4;      // a narrative line at the log
inline constexpr int32_t SCREEN_FX_STAR_PAIR = 5;         // a quick-travel point activated
inline constexpr int32_t SCREEN_FX_NEW_SKILL = 6;         // a skill newly learned, in the editor
inline constexpr int32_t SCREEN_FX_QUEST_STARTED = 7;     // sinking sparkles at the journal button
inline constexpr int32_t SCREEN_FX_TORCH = 8;             // a spark at the torch button
inline constexpr int32_t SCREEN_FX_TAKEN_ITEM = 9;        // an item flying out of a container
inline constexpr int32_t SCREEN_FX_BUBBLES = 10;          // a potion brewed: rising bubbles
inline constexpr int32_t SCREEN_FX_IMBUE_BURST = 11;      // an item imbued or enhanced
inline constexpr int32_t SCREEN_FX_CHOICE_BURST = 12;     // an editor choice or an epilogue slide
inline constexpr int32_t SCREEN_FX_BLUE_SPARK = 13;       // one fading blue spark
inline constexpr int32_t SCREEN_FX_DISCARD = 14;          // the held stack thrown away
inline constexpr int32_t SCREEN_FX_SPRINGS = 15;          // a trap disarmed: springs and cogs
inline constexpr int32_t SCREEN_FX_TOSSED_TORCH = 16;     // a torch taken out of the pack
inline constexpr int32_t SCREEN_FX_QUEST_COMPLETED = 17;  // rising sparkles at the journal button
inline constexpr int32_t SCREEN_FX_JOURNAL_RISE = 18;     // rising stars at the journal button
inline constexpr int32_t SCREEN_FX_POP_SPARKS = 19;       // an item icon popping
inline constexpr int32_t SCREEN_FX_BULLSEYE = 20;         // a bullseye on an archery target
inline constexpr int32_t SCREEN_FX_BIG_BURST = 21;        // a hundred yellow sparks
inline constexpr int32_t SCREEN_FX_KINDS = 21;

// The spring and the cog of FX_Bitmap: solid metal, the only effect pictures of a screen particle
// not drawn as light.
inline constexpr int32_t FX_BITMAP_SPRING = 21;
inline constexpr int32_t FX_BITMAP_COG = 22;

// One screen particle or item icon.
class TScreenFX {
public:
    float X = 0;              // screen x of the picture's centre
    float Y = 0;              // screen y of the picture's centre (down the screen)
    int32_t Bitmap = 0;       // above 0: FX_Bitmap index; on an icon 0 or minus its cell
    int32_t IconSheet = 0;    // 0 no icon; else the item group that picks the icon sheet
    int32_t Birth = 0;        // passes during which the particle stays hidden and still
    int32_t Age = 0;          // passes seen so far
    int32_t Death = 0;        // the pass on which Age reaches it removes the particle
    float Xspeed = 0;         // added to X per pass
    float Yspeed = 0;         // added to Y per pass, after gravity
    float Alpha = 1;          // opacity; above 1 draws fully opaque
    float Alpha_Tick = 0;     // added to Alpha per pass
    float Rotation = 0;       // degrees
    float Rotation_Tick = 0;  // added to Rotation per pass
    float Scale = 1;          // the same on both axes
    float Scale_Tick = 0;     // added to Scale per pass
    float Gravity = 0;        // added to Yspeed per pass; positive pulls down
    int32_t cR = 255;         // tint; -1 asks for a new random colour on every pass
    int32_t cG = 255;
    int32_t cB = 255;
    int32_t Flag = 0;  // magic overlay of an icon: 0 none, 1 to 3 bonuses
    std::string Text;  // never set by a kind and never drawn

    static TList<TScreenFX> List;

    // The frame pass: every particle of List, oldest first, one pass older; a born one (Age
    // above Birth) moved, faded, turned, scaled and handed to the drawer; any whose Age reached
    // Death or whose Scale or Alpha fell to 0 or below removed after its pass. Returns 0.
    static int32_t Draw();
    // Appends the particles of effect kind `kind` (1 to 21) at screen point (x, y); `param` is
    // the container slot of kind 9 and unused otherwise. Another kind makes nothing. Draws from
    // the game's one generator in a fixed order. Returns 0.
    static int32_t Create(int32_t kind, int32_t x, int32_t y, int32_t param);
};

// Draws one particle that shows on this pass with colour (r, g, b), leaving alpha 1, scale 1
// and rotation 0 (colour and blend mode as its drawing left them).
using TScreenFXDrawer = void (*)(const TScreenFX& particle, int32_t r, int32_t g, int32_t b);
// Sets the drawer; nullptr removes it. It is wiring: no reset drops it.
void Set_Screen_FX_Drawer(TScreenFXDrawer drawer);

// Where the mouse is, for the glow of kind 1, which shows at the mouse whatever point is asked.
// The world reads no input: the game passes the input layer's mouse position in through this
// source. Without one (tests, tools) the glow shows at the point asked.
using TScreenFXMouse = void (*)(int32_t& x, int32_t& y);
// Sets the source; nullptr removes it. It is wiring: no reset drops it.
void Set_Screen_FX_Mouse(TScreenFXMouse mouse);
// The mouse position the source gives, for a rule whose effect shows at the mouse (a spell
// learned); without a source, x and y are left as they are.
void Screen_FX_Mouse_Position(int32_t& x, int32_t& y);

// Told of every screen effect asked for (kind, x, y, param) before it is made: for tests and
// diagnostics of the screens that ask for them. An empty one (the default) is told nothing.
using TScreenFXRecorder = std::function<void(int32_t kind, int32_t x, int32_t y, int32_t param)>;
void Set_Screen_FX_Recorder(TScreenFXRecorder recorder);

// Empties TScreenFX::List, which lives for the whole run (a game's end leaves it as it is), and
// forgets the recorder.
void Reset_Screen_Effects();
