// The second set of start-up assets: the interface and weather pictures, the effect pictures by
// index, the panel backdrop, the cloak overlay, the fonts and the sounds that are always at hand.
// The second stage of start-up loads them once, before the window opens, and they stay for the
// whole run. The drawing code names them through these globals, effect particles by their index
// in `FX_Bitmap`, so names, indices and cell layouts are fixed.
//
// Every file named here is required: a missing, unreadable or too small one is fatal, naming it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"

// ---- Images, in the order of loading ------------------------------------------------------

extern std::shared_ptr<plat::Image> menu_active;        // single
extern std::shared_ptr<plat::Image> menu_combatmode;    // 4 of 45 x 45
extern std::shared_ptr<plat::Image> LevelUp;            // single
extern std::shared_ptr<plat::Image> gui;                // single: the interface frame
extern std::shared_ptr<plat::Image> Compass;            // 8 of 32 x 32
// "iso_mousemap.png", which the tile conversions of world/geometry.h read: one 64 x 32 cell
// rectangle whose red channel tells which part of the rectangle a point lies in: 50 the top-left
// corner triangle, 100 top-right, 150 bottom-right, 200 bottom-left, anything else the inscribed
// diamond. Read, never drawn. While it is absent (or smaller than 64 x 32) the missing pixels read
// as inside the diamond. Reset_Geometry empties it too.
extern std::shared_ptr<plat::Pixmap> MouseMap;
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

// The effect pictures by index (0 to 30), all single pictures; see kFX_Bitmap_File.
inline constexpr int32_t FX_BITMAP_COUNT = 31;
extern std::array<std::shared_ptr<plat::Image>, FX_BITMAP_COUNT> FX_Bitmap;
// Their files in index order; entries 0, 11 and 26 keep the handle at (0, 0), the others centre.
extern const char* const kFX_Bitmap_File[FX_BITMAP_COUNT];

extern std::shared_ptr<plat::Image> blast_fx;           // single, centre
// The automap picture: 200 x 200, made (not loaded) with pixels not cleared; zone loading
// prepares it.
inline constexpr int32_t AUTOMAP_PIXMAP_SIZE = 200;
extern std::shared_ptr<plat::Pixmap> AutoMap_Pixmap;
extern std::shared_ptr<plat::Image> AutoMap_Back;       // single: the right panel's backdrop
// The creatures' sprite sheets by creature id, empty at start; creature generation fills them.
inline constexpr int32_t ENTITY_SPRITE_COUNT = 200;
extern std::array<std::shared_ptr<plat::Image>, ENTITY_SPRITE_COUNT> Entity_Sprite;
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

// ---- Sounds -------------------------------------------------------------------------------

// Footsteps by ground, in pairs: hard 0 and 1, soft 2 and 3, dungeon 4 and 5, wood 7 and 8;
// slot 6 stays empty.
inline constexpr int32_t SFX_STEP_COUNT = 9;
extern std::array<std::shared_ptr<plat::Sound>, SFX_STEP_COUNT> SFX_Step;
// The channel of the latest footstep (null before the first): each footstep takes a new channel
// and lets the previous one play out; the options window sounds its volume buttons on it, and the
// sound engine's stop stops it and drops it.
extern std::shared_ptr<plat::Channel> Step_Channel;
extern std::shared_ptr<plat::Sound> MouseClick;
extern std::shared_ptr<plat::Sound> SFX_Notice;
extern std::shared_ptr<plat::Sound> SFX_Mouse_Hover;

// The notice of refusals and warnings: `SFX_Notice` once on a new channel at its own volume, with
// no map position. Not a sound request, so the effects volume does not scale it.
void Play_Notice();

// ---- Loading ------------------------------------------------------------------------------

// Every picture above from the graphics folder `GFXpath`, in order, with its handle; makes
// `AutoMap_Pixmap` and the empty `Entity_Sprite` table at their places in that order.
void Load_Startup_Images();

// The game font for the language (exactly "english" selects tw.ttf at 14; anything else, the
// empty text included, unifont.ttf at 13), then the five other fonts. An embedded font that
// cannot be opened is fatal.
void Load_Startup_Fonts(const std::string& language);

// Makes ready in the open game window what the first game frame draws, so that frame (drawn
// inside the first zone's load) pays for none of it: the glyphs of the printable ASCII and
// Latin-1 characters in every start-up font, and the renderer's copies of the map's sheets and
// of the interface pictures every game frame draws (plat::PrepareGlyphs,
// plat::PrepareImageTextures). Changes nothing that is drawn.
void Prepare_Game_Screen_Drawing();

// One sound file from a folder (`SNDpath` or `MUSpath`); missing or unreadable is fatal, naming
// the file.
std::shared_ptr<plat::Sound> Load_Core_Sound(const std::string& folder, const std::string& file, bool loop);
// The same for a sound a window or a scene can go on without: missing or unreadable gives null,
// told once per file in the running game with the file and the reason (Report_Data_Fault_Once).
std::shared_ptr<plat::Sound> Load_Window_Sound(const std::string& folder, const std::string& file, bool loop);
// The footsteps into `SFX_Step` 0 to 5, 7 and 8, then `MouseClick`, `SFX_Notice` and
// `SFX_Mouse_Hover`, none looping, from the sound folder.
void Load_Startup_Sounds();

// Empties the Entity_Sprite table: creature generation fills it again as creatures appear.
void Reset_Entity_Sprites();
// Every asset of this file back to absent (`MouseMap` too).
void Reset_Startup_Assets();
