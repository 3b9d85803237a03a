/*
 * Loads the pictures and fonts of the game screen at start-up and drops them at program reset.
 * Most pictures are described by two tables of rows, each giving the target global, the file, the
 * strip size and the handle. Load_Startup_Images first prefetches every request, then loads in a
 * fixed order: the first table, the mouse-map pixmap, the second table, the effect bitmaps and the
 * remaining pictures. Load_Startup_Fonts must be called before Prepare_Game_Screen_Drawing, which
 * readies glyphs and textures from what the globals then hold.
 */
#include "render/startup_assets.h"

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "creatures/generation.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "render/game_images.h"
#include "world/automap.h"
#include "world/geometry.h"

std::shared_ptr<plat::Image> menu_active;
std::shared_ptr<plat::Image> menu_combatmode;
std::shared_ptr<plat::Image> LevelUp;
std::shared_ptr<plat::Image> gui;
std::shared_ptr<plat::Image> Compass;
std::shared_ptr<plat::Image> Color_Bar;
std::shared_ptr<plat::Image> MiniNumbers;
std::shared_ptr<plat::Image> StatusIcons;
std::shared_ptr<plat::Image> Player_Marker;
std::shared_ptr<plat::Image> fireproof_flame;
std::shared_ptr<plat::Image> PixelPoint;
std::shared_ptr<plat::Image> Reticle;
std::shared_ptr<plat::Image> TactReticle;
std::shared_ptr<plat::Image> Rain;
std::shared_ptr<plat::Image> Snow;
std::shared_ptr<plat::Image> Cloud;
std::shared_ptr<plat::Image> SunMoon;
std::shared_ptr<plat::Image> PhaseDial;
std::shared_ptr<plat::Image> minispell;
std::shared_ptr<plat::Image> Swirl;
std::shared_ptr<plat::Image> target_image;
std::shared_ptr<plat::Image> target_mark;
std::shared_ptr<plat::Image> armor_icon_blank;
std::shared_ptr<plat::Image> weapon_icon_blank;
std::shared_ptr<plat::Image> icon_frame;
std::shared_ptr<plat::Image> combcorn;
std::shared_ptr<plat::Image> MagFrame;
std::shared_ptr<plat::Image> MagFrame2;
std::shared_ptr<plat::Image> MagFrame3;
std::shared_ptr<plat::Image> blast_fx;
std::shared_ptr<plat::Image> AutoMap_Back;
std::shared_ptr<plat::Image> OL_CLOAK;

std::shared_ptr<plat::Font> GameFont;
std::shared_ptr<plat::Font> SmallFont;
std::shared_ptr<plat::Font> StatFont;
std::shared_ptr<plat::Font> QTFont;
std::shared_ptr<plat::Font> LabelFont;
std::shared_ptr<plat::Font> TooltipFont;

// Entry i names the file loaded into FX_Bitmap slot i.
const char* const kFX_Bitmap_File[FX_BITMAP_COUNT] = {
    "pixelpoint.png",
    "fx_element.png",
    "fx_element_smoke.png",
    "fx_gib.png",
    "fx_blast.png",
    "fx_divine.png",
    "gfx_red_star.png",
    "gfx_green_star.png",
    "gfx_blue_star.png",
    "gfx_white_star.png",
    "densenimb.png",
    "fx_entangle.png",
    "fx_woodgib.png",
    "fx_snowflake.png",
    "flare_ring.png",
    "gfx_item_flare.png",
    "fx_firering.png",
    "firefly.png",
    "fx_div_hori.png",
    "fx_blue_spark.png",
    "fx_yellow_spark.png",
    "spring.png",
    "cog.png",
    "ground_blast.png",
    "proj_arrow.png",
    "proj_dart.png",
    "fx_rapidstrike.png",
    "water_fx.png",
    "proj_bigspear.png",
    "gfx_swirl.png",
    "fx_vert_beam.png",
};

namespace {

enum class Handle { TopLeft, Centre, Point };

// One picture of the set: a single picture when `count` is 0, else a strip of `count` cells of
// w x h from cell 0; its handle at the top-left corner, the centre or (hx, hy).
struct AssetRow {
    // LoadRows writes the loaded picture through this pointer.
    std::shared_ptr<plat::Image>* global;
    const char* file;
    int32_t w, h, count;
    Handle handle;
    float hx, hy;
};

// Up to `MagFrame3`, in the order of loading; the mouse map, which is a pixmap, comes between
// `Compass` and `Color_Bar`.
const AssetRow kBeforeMouseMap[] = {
    {&menu_active, "menu_active.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&menu_combatmode, "menu_combatmode.png", 45, 45, 4, Handle::TopLeft, 0, 0},
    {&LevelUp, "levelup.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&gui, "gui.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&Compass, "compasstiles.png", 32, 32, 8, Handle::TopLeft, 0, 0},
};

// Player_Marker has its handle at (1, 1), so its pixel (1, 1) lands on the point computed for a
// marker.
const AssetRow kAfterMouseMap[] = {
    {&Color_Bar, "color_bars.png", 100, 15, 8, Handle::TopLeft, 0, 0},
    {&MiniNumbers, "tinynums.png", 5, 7, 10, Handle::TopLeft, 0, 0},
    {&StatusIcons, "status_icons.png", 32, 32, 64, Handle::TopLeft, 0, 0},
    {&Player_Marker, "player_marker.png", 0, 0, 0, Handle::Point, 1, 1},
    {&fireproof_flame, "fireproof_flame.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&PixelPoint, "pixelpoint.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&Reticle, "reticle.png", 64, 32, 10, Handle::TopLeft, 0, 0},
    {&TactReticle, "pointer_reticle.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&Rain, "rain.png", 1, 32, 2, Handle::Centre, 0, 0},
    {&Snow, "snowflakes.png", 8, 8, 2, Handle::Point, 7, 7},
    {&Cloud, "cloud.png", 0, 0, 0, Handle::Centre, 0, 0},
    {&SunMoon, "sunmoon2.png", 0, 0, 0, Handle::Centre, 0, 0},
    {&PhaseDial, "sunmoon_dial.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&minispell, "minispell_icon.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&Swirl, "swirl.png", 0, 0, 0, Handle::Centre, 0, 0},
    {&target_image, "target.png", 0, 0, 0, Handle::Centre, 0, 0},
    {&target_mark, "target_mark.png", 0, 0, 0, Handle::Point, 15, 15},
    {&armor_icon_blank, "armor_icon_blank.png", 0, 0, 0, Handle::Centre, 0, 0},
    {&weapon_icon_blank, "weapon_icon_blank.png", 0, 0, 0, Handle::Centre, 0, 0},
    {&icon_frame, "icon_frame.png", 0, 0, 0, Handle::Centre, 0, 0},
    {&combcorn, "combcorn.png", 0, 0, 0, Handle::TopLeft, 0, 0},
    {&MagFrame, "magglow.png", 50, 50, 4, Handle::Centre, 0, 0},
    {&MagFrame2, "magglow2.png", 50, 50, 4, Handle::Centre, 0, 0},
    {&MagFrame3, "magglow3.png", 50, 50, 4, Handle::Centre, 0, 0},
};

// TopLeft sets no handle and keeps the one the loader gives. Centre and Point change it after
// loading.
std::shared_ptr<plat::Image> LoadWithHandle(const char* file, int32_t w, int32_t h, int32_t count, Handle handle,
                                            float hx, float hy) {
    std::shared_ptr<plat::Image> image = Load_Core_Image(file, w, h, count);
    if (handle == Handle::Centre) plat::MidHandleImage(image);
    if (handle == Handle::Point) plat::SetImageHandle(image, hx, hy);
    return image;
}

void LoadRows(const AssetRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const AssetRow& r = rows[i];
        *r.global = LoadWithHandle(r.file, r.w, r.h, r.count, r.handle, r.hx, r.hy);
    }
}

// Only slots 0, 11 and 26 (pixelpoint, fx_entangle and fx_rapidstrike) keep the corner handle.
// Every other effect bitmap is centred.
bool FX_Handle_At_Corner(int32_t index) {
    return index == 0 || index == 11 || index == 26;
}

// A font that fails to load ends the program with its name and size, for example "tw.ttf" at 14
// pixels.
std::shared_ptr<plat::Font> Embedded_Font(const std::string& name, int size) {
    std::shared_ptr<plat::Font> font = plat::LoadFont("incbin::resources/" + name, size, true);
    if (!font) Fatal("Cannot open the embedded font \"" + name + "\" at " + std::to_string(size) + " pixels.");
    return font;
}

// Every picture Load_Startup_Images loads, to be made ahead.
std::vector<plat::ImageRequest> Startup_Image_Requests() {
    std::vector<plat::ImageRequest> requests;
    for (const AssetRow& r : kBeforeMouseMap) requests.push_back(Core_Image_Request(r.file, r.w, r.h, r.count));
    for (const AssetRow& r : kAfterMouseMap) requests.push_back(Core_Image_Request(r.file, r.w, r.h, r.count));
    for (const char* file : kFX_Bitmap_File) requests.push_back(Core_Image_Request(file, 0, 0, 0));
    requests.push_back(Core_Image_Request("blast_ring.png", 0, 0, 0));
    requests.push_back(Core_Image_Request("automap_window.png", 0, 0, 0));
    requests.push_back(Core_Image_Request("ol_cloak.png", 64, 64, OL_CLOAK_CELLS));
    return requests;
}

}  // namespace

void Load_Startup_Images() {
    // The prefetch is a local that lives until the function returns, so it spans every load below.
    const TCore_Image_Prefetch prefetch(Startup_Image_Requests());
    LoadRows(kBeforeMouseMap, std::size(kBeforeMouseMap));

    // The geometry reads its pixels; it is never drawn.
    std::string error;
    // The mouse map is read as a pixmap from GFXpath, and a failure is fatal with the loader's
    // error text.
    MouseMap = plat::LoadPixmapPNG(GFXpath + "iso_mousemap.png", &error);
    if (!MouseMap) Fatal("Missing core picture \"iso_mousemap.png\": " + error);

    LoadRows(kAfterMouseMap, std::size(kAfterMouseMap));

    // Slot 0 is a copy of its own: its handle may change without moving `PixelPoint`'s.
    for (int32_t i = 0; i < FX_BITMAP_COUNT; ++i)
        FX_Bitmap[size_t(i)] = LoadWithHandle(kFX_Bitmap_File[i], 0, 0, 0,
                                              FX_Handle_At_Corner(i) ? Handle::TopLeft : Handle::Centre, 0, 0);

    blast_fx = LoadWithHandle("blast_ring.png", 0, 0, 0, Handle::Centre, 0, 0);
    // A fresh square pixmap replaces any earlier automap pixmap on each load.
    AutoMap_Pixmap = std::make_shared<plat::Pixmap>(AUTOMAP_PIXMAP_SIZE, AUTOMAP_PIXMAP_SIZE);
    AutoMap_Back = LoadWithHandle("automap_window.png", 0, 0, 0, Handle::TopLeft, 0, 0);
    Reset_Entity_Sprites();
    // Handle (0, 32) matches the body sheet's handle, so cloak cells line up with the body at the
    // same draw point.
    OL_CLOAK = LoadWithHandle("ol_cloak.png", 64, 64, OL_CLOAK_CELLS, Handle::Point, 0, 32);
}

void Load_Startup_Fonts(const std::string& language) {
    // Only "english" gets tw.ttf at 14. Every other language falls back to unifont.ttf at 13.
    GameFont = language == "english" ? Embedded_Font("tw.ttf", 14) : Embedded_Font("unifont.ttf", 13);
    SmallFont = Embedded_Font("smallfont.ttf", 8);
    StatFont = Embedded_Font("celtic.ttf", 14);
    QTFont = Embedded_Font("celtic.ttf", 18);
    LabelFont = Embedded_Font("kelt.ttf", 19);
    TooltipFont = Embedded_Font("tw.ttf", 12);
    // The message log is given the global's address, not the font itself.
    Set_Message_Font(&GameFont);
}

void Prepare_Game_Screen_Drawing() {
    std::string printable;
    // Code points 32 to 126 and 160 to 255 are encoded as UTF-8, giving 191 characters prepared
    // for each of the six fonts.
    for (char32_t c = 32; c <= 255; ++c) {
        if (c >= 127 && c < 160) continue;  // the control characters
        plat::AppendUtf8(printable, c);
    }
    for (const auto* font : {&GameFont, &SmallFont, &StatFont, &QTFont, &LabelFont, &TooltipFont})
        plat::PrepareGlyphs(*font, printable);
    // This works on whatever the globals hold when it is called, so it belongs after the sheets
    // and fonts are loaded.
    for (const auto* image : {&Iso_Base, &Iso_Obj, &Iso_Walls, &Iso_BaseDecal, &Iso_ObjDecal, &Iso_Trees, &Torch_Flame,
                              &menu_bar, &gui, &menu_combatmode, &Color_Bar, &OL_CLOAK, &armor_sheet, &weapons_sheet,
                              &magic_sheet, &misc_sheet, &weapon_icon_blank, &armor_icon_blank, &icon_frame})
        plat::PrepareImageTextures(*image);
}

void Reset_Startup_Assets() {
    // The table rows are dropped through the same pointers that LoadRows filled.
    for (const AssetRow& r : kBeforeMouseMap) r.global->reset();
    for (const AssetRow& r : kAfterMouseMap) r.global->reset();
    MouseMap.reset();
    Reset_Effect_Pictures();
    blast_fx.reset();
    Reset_Automap_Pixmap();
    AutoMap_Back.reset();
    Reset_Entity_Sprites();
    OL_CLOAK.reset();
    GameFont.reset();
    SmallFont.reset();
    StatFont.reset();
    QTFont.reset();
    LabelFont.reset();
    TooltipFont.reset();
}
