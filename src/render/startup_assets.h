// The second set of start-up pictures and the fonts: the interface and weather pictures, the
// effect pictures by index, the panel backdrop, the cloak overlay and the six fonts. The second
// stage of start-up loads them once, before the window opens, and they stay for the whole run.
// The drawing code names them through these globals, effect particles by their index in
// `FX_Bitmap` (world/effects.h), so names, indices and cell layouts are fixed. The same stage
// fills the pictures the layers below keep as well: the mouse map (world/geometry.h), the effect
// pictures, the automap picture (world/automap.h) and the empty creature sprite table
// (creatures/generation.h); the start-up sounds are sound/startup_sounds.h's.
//
// Every file named here is required: a missing, unreadable or too small one is fatal, naming it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "world/effects.h"

// ---- Images, in the order of loading ------------------------------------------------------

extern std::shared_ptr<plat::Image> menu_active;        // single
extern std::shared_ptr<plat::Image> menu_combatmode;    // 4 of 45 x 45
extern std::shared_ptr<plat::Image> LevelUp;            // single
extern std::shared_ptr<plat::Image> gui;                // single: the interface frame
extern std::shared_ptr<plat::Image> Compass;            // 8 of 32 x 32
extern std::shared_ptr<plat::Image> Color_Bar;          // 8 of 100 x 15
extern std::shared_ptr<plat::Image> MiniNumbers;        // 10 of 5 x 7
extern std::shared_ptr<plat::Image> StatusIcons;        // 64 of 32 x 32
extern std::shared_ptr<plat::Image> Player_Marker;      // single, handle (1, 1)
extern std::shared_ptr<plat::Image> fireproof_flame;    // single
extern std::shared_ptr<plat::Image> PixelPoint;         // single: the pointer's probe image
extern std::shared_ptr<plat::Image> Reticle;            // 10 of 64 x 32
extern std::shared_ptr<plat::Image> TactReticle;        // single
extern std::shared_ptr<plat::Image> Rain;               // 2 of 1 x 32, centre
extern std::shared_ptr<plat::Image> Snow;               // 2 of 8 x 8, handle (7, 7)
extern std::shared_ptr<plat::Image> Cloud;              // single, centre
extern std::shared_ptr<plat::Image> SunMoon;            // single, centre
extern std::shared_ptr<plat::Image> PhaseDial;          // single
extern std::shared_ptr<plat::Image> minispell;          // single
extern std::shared_ptr<plat::Image> Swirl;              // single, centre
extern std::shared_ptr<plat::Image> target_image;       // single, centre
extern std::shared_ptr<plat::Image> target_mark;        // single, handle (15, 15)
extern std::shared_ptr<plat::Image> armor_icon_blank;   // single, centre
extern std::shared_ptr<plat::Image> weapon_icon_blank;  // single, centre
extern std::shared_ptr<plat::Image> icon_frame;         // single, centre
extern std::shared_ptr<plat::Image> combcorn;           // single
extern std::shared_ptr<plat::Image> MagFrame;           // 4 of 50 x 50, centre
extern std::shared_ptr<plat::Image> MagFrame2;          // 4 of 50 x 50, centre
extern std::shared_ptr<plat::Image> MagFrame3;          // 4 of 50 x 50, centre

// The files of the effect pictures (`FX_Bitmap`) in index order; entries 0, 11 and 26 keep the
// handle at (0, 0), the others centre.
extern const char* const kFX_Bitmap_File[FX_BITMAP_COUNT];

extern std::shared_ptr<plat::Image> blast_fx;      // single, centre
extern std::shared_ptr<plat::Image> AutoMap_Back;  // single: the right panel's backdrop
// The player's cloak: 27 frames for each of the 8 facings, 64 x 64, handle (0, 32).
inline constexpr int32_t OL_CLOAK_CELLS = 216;
extern std::shared_ptr<plat::Image> OL_CLOAK;

// ---- Fonts --------------------------------------------------------------------------------

extern std::shared_ptr<plat::Font> GameFont;     // tw.ttf 14 for "english", else unifont.ttf 13
extern std::shared_ptr<plat::Font> SmallFont;    // smallfont.ttf 8
extern std::shared_ptr<plat::Font> StatFont;     // celtic.ttf 14
extern std::shared_ptr<plat::Font> QTFont;       // celtic.ttf 18
extern std::shared_ptr<plat::Font> LabelFont;    // kelt.ttf 19
extern std::shared_ptr<plat::Font> TooltipFont;  // tw.ttf 12

// ---- Loading ------------------------------------------------------------------------------

// Every picture above and the mouse map, the effect pictures and the automap backdrop from the
// graphics folder `GFXpath`, in order, with its handle; makes `AutoMap_Pixmap` and the empty
// `Entity_Sprite` table at their places in that order.
void Load_Startup_Images();

// The game font for the language (exactly "english" selects tw.ttf at 14; anything else, the
// empty text included, unifont.ttf at 13), then the five other fonts. An embedded font that
// cannot be opened is fatal.
void Load_Startup_Fonts(const std::string& language);

// Makes ready in the open game window what the first game frame draws, so that frame (drawn
// inside the first zone's load) pays for none of it: the glyphs of the printable ASCII and
// Latin-1 characters in every start-up font, and the renderer's copies of the map's sheets, of
// the interface pictures every game frame draws and of the item icons the belt shows
// (plat::PrepareGlyphs, plat::PrepareImageTextures). Changes nothing that is drawn.
void Prepare_Game_Screen_Drawing();

// Every picture and font of this file back to absent, and the pictures it fills below:
// `MouseMap`, `FX_Bitmap`, `AutoMap_Pixmap` and `Entity_Sprite`.
void Reset_Startup_Assets();
