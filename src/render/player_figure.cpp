/*
 * Draws the player's figure in the world view's object pass. Draw_Player_Figure tints with the
 * shader of the player's tile and applies the see-through alpha of invisibility or the chameleon
 * effect. It then draws either the stone statue or the body sheet, followed by the torso, legs and
 * boots layers, then cloak, off-hand and weapon in an order that depends on the facing, then the
 * helm. The lights above the head are drawn last in every case. Each layer picks its cell from
 * Player->Frame and Player->Facing in the same way. The worn-layer globals are filled elsewhere;
 * this file only reads them and clears them in its reset.
 */
#include "render/player_figure.h"

#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/map_cells.h"

std::shared_ptr<plat::Image> Player_GFX;
int32_t COL_Torso = 0, COL_Legs = 0, COL_Boots = 0, COL_Helm = 0, COL_Shield = 0, COL_Weapon = 0;
std::shared_ptr<plat::Image> OL_Torso, OL_Legs, OL_Boots, OL_Helm, OL_Shield, OL_Weapon;
int32_t Weapon_Frames = 0;

void Reset_Player_Figure_Globals() {
    Player_GFX.reset();
    COL_Torso = COL_Legs = COL_Boots = COL_Helm = COL_Shield = COL_Weapon = 0;
    OL_Torso.reset();
    OL_Legs.reset();
    OL_Boots.reset();
    OL_Helm.reset();
    OL_Shield.reset();
    OL_Weapon.reset();
    Weapon_Frames = 0;
}

namespace {

// The flame's tint, the orb's picture and size, and the degrees of one full turn of the orb.
constexpr int32_t FLAME_R = 255, FLAME_G = 100, FLAME_B = 0;
constexpr int32_t ORB_BITMAP = 8;
constexpr float ORB_SCALE = 0.5f;
constexpr int32_t ORB_TURN_DEGREES = 360;

// The default view cell of the player, and the slides past which a step moves it.
constexpr int32_t VIEW_ROW = 18;
constexpr int32_t VIEW_COLUMN = 8;
constexpr int32_t SOUTH_ROW = 20;
constexpr int32_t SOUTH_SLIDE = -16;
constexpr int32_t NORTH_SLIDE = 16;
constexpr int32_t DIAGONAL_COLUMN = 7;
constexpr int32_t DIAGONAL_SLIDE = 6;
// Off-hand kinds drawn in their own colours: the burning torch and the fuelled lantern.
constexpr int32_t SHIELD_FULL_COLOUR_BELOW = 3;
// Frames from which the off-hand layer hides: facings 1 to 5, and 6 to 8.
constexpr int32_t SHIELD_FRAME_LIMIT = 23;
constexpr int32_t SHIELD_FRAME_LIMIT_WEST = 20;

// Unpacks a 0xRRGGBB shade into the draw colour: 0x804020 gives red 128, green 64, blue 32.
void Set_Shade(int32_t shade) {
    plat::SetColor((shade >> 16) & 255, (shade >> 8) & 255, shade & 255);
}

// Every layer and the statue share this x, so they all move together with Sys.RendXOffset.
float Figure_X() {
    return static_cast<float>(Sys.RendXOffset + PLAYER_FIGURE_X);
}

// One cell of a layer sheet; a cell outside the sheet draws nothing.
void Draw_Layer(const std::shared_ptr<plat::Image>& sheet, int32_t cells_per_facing) {
    // Facings count from 1, so the cell is Frame + (Facing - 1) * cells_per_facing. For example,
    // facing 3, frame 5 on a 27-cell sheet gives cell 5 + 54 = 59.
    Draw_Strip_Cell(sheet, Player->Frame + (Player->Facing - 1) * cells_per_facing, Figure_X(), PLAYER_FIGURE_Y);
}

void Draw_Cloak(bool worn) {
    if (worn) Draw_Layer(OL_CLOAK, PLAYER_FACING_CELLS);
}

void Draw_Weapon() {
    // The weapon is hidden while casting.
    if (COL_Weapon > 0 && Player->Action != ACTION_CAST) Draw_Layer(OL_Weapon, Weapon_Frames);
}

void Draw_Shield(int32_t shade, bool west) {
    const int32_t a = Player->Action;
    // The off-hand is hidden while casting or shooting the bow. It is also hidden during death for
    // the facings after FACING_S, and from frame 20 on for those facings instead of frame 23.
    if (COL_Shield <= 0 || a == ACTION_CAST || a == ACTION_BOW) return;
    if (west && a == ACTION_DEATH) return;
    if (Player->Frame >= (west ? SHIELD_FRAME_LIMIT_WEST : SHIELD_FRAME_LIMIT)) return;
    // Kinds 1 and 2 are drawn untinted in white, so the tile shade is set back afterwards for the
    // weapon and helm drawn later.
    if (COL_Shield < SHIELD_FULL_COLOUR_BELOW) plat::SetColor(255, 255, 255);
    Draw_Layer(OL_Shield, SHIELD_FACING_CELLS);
    Set_Shade(shade);
}

// Cloak, off-hand and weapon in the order of the facing, then the headgear.
void Draw_Equipment_Layers(int32_t shade, bool cloak) {
    // The layer order depends on the facing. Facing south gives cloak, off-hand, weapon. Facings
    // after south give weapon, cloak, off-hand. Facings before south give off-hand, cloak, weapon.
    // The helm is always drawn last and over all of them.
    const int32_t facing = Player->Facing;
    if (facing == FACING_S) {
        Draw_Cloak(cloak);
        Draw_Shield(shade, false);
        Draw_Weapon();
    } else if (facing > FACING_S) {
        Draw_Weapon();
        Draw_Cloak(cloak);
        Draw_Shield(shade, true);
    } else {
        Draw_Shield(shade, false);
        Draw_Cloak(cloak);
        Draw_Weapon();
    }
    if (COL_Helm > 0) Draw_Layer(OL_Helm, PLAYER_FACING_CELLS);
}

}  // namespace

// Starts from column 8, row 18. A southward step with slide below -16 moves to row 20: a slide of
// -20 gives (8, 20). A NW or NE step with slide above 6 moves to column 7: NE with slide 10 gives
// (7, 18).
TViewCell Player_View_Cell(int32_t travel_dir, int32_t slide_y) {
    TViewCell cell{VIEW_COLUMN, VIEW_ROW};
    if (travel_dir == FACING_S && slide_y < SOUTH_SLIDE) cell.row = SOUTH_ROW;
    if (travel_dir == FACING_N && slide_y > NORTH_SLIDE) cell.row = VIEW_ROW;
    if ((travel_dir == FACING_NW || travel_dir == FACING_NE) && slide_y > DIAGONAL_SLIDE) {
        cell.column = DIAGONAL_COLUMN;
    }
    return cell;
}

void Draw_Player_Figure(bool cloak_worn) {
    // An out-of-range tile falls back to tile 0, so the Map_Tile lookup stays inside the array.
    const int32_t t = Player->Tile >= 0 && Player->Tile < MAP_TILES ? Player->Tile : 0;
    const int32_t shade = Map_Tile[t].Shader;
    Set_Shade(shade);
    if (Player->Effect[EFFECT_INVISIBLE] > 0) plat::SetAlpha(INVISIBLE_ALPHA);
    // Chameleon is set after invisibility, so with both effects active the alpha is 0.6.
    if (Player->Effect[EFFECT_CHAMELEON] > 0) plat::SetAlpha(CHAMELEON_ALPHA);
    // A stoned hero gets only the statue, 32 pixels higher and without layers. While camping,
    // nothing of the body is drawn.
    if (Turned_to_Stone == 1) {
        plat::DrawImage(Player_Stoned, Figure_X(), PLAYER_STATUE_Y, 0);
    } else if (Player->Action != ACTION_CAMPING) {
        Draw_Layer(Player_GFX, PLAYER_FACING_CELLS);
        if (COL_Torso > 0) Draw_Layer(OL_Torso, PLAYER_FACING_CELLS);
        if (COL_Legs > 0) Draw_Layer(OL_Legs, PLAYER_FACING_CELLS);
        if (COL_Boots > 0) Draw_Layer(OL_Boots, PLAYER_FACING_CELLS);
        Draw_Equipment_Layers(shade, cloak_worn);
    }
    // Without a 10 Hz timer the lights run at tick 0.
    Draw_Player_Lights(Player->Light, Sys._10hz ? Sys._10hz->Ticks() : 0);
}

void Draw_Player_Lights(int32_t light, int32_t tick10) {
    // Resetting alpha here also ends any translucency left by the figure.
    plat::SetAlpha(1);
    const float x = static_cast<float>(Sys.RendXOffset + PLAYER_LIGHTS_X);
    if (CheckBit(light, LIGHT_GRAVEFLAME)) {
        plat::SetBlend(plat::LIGHTBLEND);
        plat::SetColor(FLAME_R, FLAME_G, FLAME_B);
        Draw_Strip_Cell(Torch_Flame, Flame_Cell(tick10), x, PLAYER_FLAME_Y);
        plat::SetBlend(plat::ALPHABLEND);
    }
    if (CheckBit(light, LIGHT_GUIDING_LIGHT)) {
        plat::SetBlend(plat::LIGHTBLEND);
        plat::SetScale(ORB_SCALE, ORB_SCALE);
        // The orb turns one degree per tick, wrapping at 360. For example, tick 725 draws at 5
        // degrees.
        plat::SetRotation(static_cast<float>(tick10 % ORB_TURN_DEGREES));
        plat::SetColor(255, 255, 255);
        Draw_Strip_Cell(FX_Bitmap[ORB_BITMAP], 0, x, PLAYER_ORB_Y);
        plat::SetBlend(plat::ALPHABLEND);
        plat::SetRotation(0);
        plat::SetScale(1, 1);
    }
}
