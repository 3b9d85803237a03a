#include "game/frame_close.h"

#include <string>

#include "core/checks.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "game/check_menu_controls.h"
#include "game/developer_panel.h"
#include "game/fight_estimate.h"
#include "game/tactical_overlay.h"
#include "items/inventory_window.h"
#include "items/item_tooltip.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

// How a highlighted cell's picture is drawn again, by the cell's tile code.
enum class Glow {
    FloorDecal,     // the floor decal at the cell position
    Object,         // the object, from the object strip below 256, else from the wall strip
    DecalOrObject,  // the object decal when there is one, else as Object
    ObjectStrip,    // the object strip whatever the number
    Wall,           // the wall strip whatever the number
    ObjectDecal,    // the object decal
    Examined,       // walls as Wall; objects 2 and 3 with the piece of their diagonal neighbour
};

struct THighlightRow {
    int32_t code;
    Glow glow;
};

// Every tile code that glows, in the order the codes are tested; any other code glows not.
constexpr THighlightRow HIGHLIGHT_ROWS[] = {
    {3, Glow::FloorDecal},  {1, Glow::Object},       {8, Glow::DecalOrObject}, {11, Glow::ObjectStrip},
    {4, Glow::ObjectStrip}, {23, Glow::ObjectStrip}, {2, Glow::ObjectStrip},   {5, Glow::Wall},
    {7, Glow::ObjectStrip}, {12, Glow::ObjectDecal}, {9, Glow::ObjectDecal},   {15, Glow::ObjectStrip},
    {10, Glow::Examined},   {16, Glow::ObjectStrip}, {17, Glow::ObjectStrip},  {18, Glow::Object},
    {6, Glow::Object},
};

// The first wall number: objects from here on come from the wall strip.
constexpr int32_t FIRST_WALL_OBJECT = 256;
// Examined objects 2 and 3 are drawn with a piece on a diagonal neighbour: object 2 with frame 0
// below and to the left, object 3 with frame 3 below and to the right.
constexpr int32_t EXAMINED_LEFT_PAIR = 2;
constexpr int32_t EXAMINED_RIGHT_PAIR = 3;
constexpr int32_t EXAMINED_LEFT_PIECE = 0;
constexpr int32_t EXAMINED_RIGHT_PIECE = 3;

// The heights above the cell position at which each strip's frames stand.
constexpr int32_t OBJECT_RISE = 32;
constexpr int32_t WALL_RISE = 64;
constexpr int32_t OBJECT_DECAL_RISE = 64;

void Glow_Frame(const std::shared_ptr<plat::Image>& strip, int32_t frame, int32_t x, int32_t y) {
    // A frame outside its strip (a cell whose numbers do not fit its code) draws nothing.
    Draw_Strip_Cell(strip, frame, float(x), float(y));
}

void Glow_Object_Strip(const TTile& cell) {
    Glow_Frame(Iso_Obj, cell.Obj - 1, HL_X, HL_Y - OBJECT_RISE);
}
void Glow_Wall(const TTile& cell) {
    Glow_Frame(Iso_Walls, cell.Obj - FIRST_WALL_OBJECT, HL_X, HL_Y - WALL_RISE);
}
void Glow_Object_Decal(const TTile& cell) {
    Glow_Frame(Iso_ObjDecal, cell.Obj_Decal - 1, HL_X, HL_Y - OBJECT_DECAL_RISE);
}

void Glow_Object(const TTile& cell) {
    if (cell.Obj < FIRST_WALL_OBJECT) {
        Glow_Object_Strip(cell);
    } else {
        Glow_Wall(cell);
    }
}

void Glow_Examined(const TTile& cell) {
    if (cell.Obj >= FIRST_WALL_OBJECT) {
        Glow_Wall(cell);
        return;
    }
    Glow_Object_Strip(cell);
    const int32_t piece_y = HL_Y - OBJECT_RISE / 2;
    if (cell.Obj == EXAMINED_LEFT_PAIR) Glow_Frame(Iso_Obj, EXAMINED_LEFT_PIECE, HL_X - 32, piece_y);
    if (cell.Obj == EXAMINED_RIGHT_PAIR) Glow_Frame(Iso_Obj, EXAMINED_RIGHT_PIECE, HL_X + 32, piece_y);
}

void Draw_Glow(Glow glow, const TTile& cell) {
    switch (glow) {
    case Glow::FloorDecal: Glow_Frame(Iso_BaseDecal, cell.Base_Decal - 1, HL_X, HL_Y); break;
    case Glow::Object: Glow_Object(cell); break;
    case Glow::DecalOrObject:
        if (cell.Obj_Decal == 0) {
            Glow_Object(cell);
        } else {
            Glow_Object_Decal(cell);
        }
        break;
    case Glow::ObjectStrip: Glow_Object_Strip(cell); break;
    case Glow::Wall: Glow_Wall(cell); break;
    case Glow::ObjectDecal: Glow_Object_Decal(cell); break;
    case Glow::Examined: Glow_Examined(cell); break;
    }
}

// The creature glow's strength.
constexpr float CREATURE_GLOW_ALPHA = 0.5f;

void Set_Alpha_Blending() {
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetAlpha(1.0f);
}

int32_t Wielded_Skill_Id() {
    const auto& weapon = PInv ? PInv->Item[SLOT_WEAPON] : nullptr;
    return weapon ? weapon->Skill_Req : 0;
}

// The attack cursors' extras below and above the pointer: the target's health bar in its dark
// frame (full at 20 pixels), and over it the count box of a bow's arrows or a thrown weapon's
// number. The cursor styles up to this one carry no extras.
constexpr int32_t LAST_PLAIN_CURSOR = 11;
constexpr int32_t HEALTH_FRAME_TOP = 23, HEALTH_FRAME_W = 22, HEALTH_FRAME_H = 4;
constexpr float HEALTH_BAR_FULL = 20;
constexpr int32_t HEALTH_BAR_H = 2;
constexpr int32_t COUNT_BOX_TOP = 14, COUNT_BOX_H = 9, COUNT_TEXT_TOP = 12;

// A red bar of `share` of the full 20 pixels in its dark 22 x 4 frame, the frame's top-left
// corner at (x, y).
void Draw_Health_Bar(float share, int32_t x, int32_t y) {
    plat::SetColor(20, 20, 20);
    plat::DrawRect(float(x), float(y), float(HEALTH_FRAME_W), float(HEALTH_FRAME_H));
    plat::SetColor(255, 0, 0);
    plat::DrawRect(float(x + 1), float(y + 1), share * HEALTH_BAR_FULL, float(HEALTH_BAR_H));
}

// The share of its hit points a creature or an object has left; a full one when it has no
// maximum (a damaged record), rather than no bar at all.
float Health_Share(int32_t hp, int32_t max_hp) {
    return max_hp > 0 ? float(hp) / float(max_hp) : 1.0f;
}

void Draw_Count(int32_t count, int32_t x, int32_t y) {
    const std::string text = std::to_string(count);
    plat::SetColor(20, 20, 20);
    plat::DrawRect(float(x), float(y + COUNT_BOX_TOP), float(plat::TextWidth(text) + 2), float(COUNT_BOX_H));
    plat::SetColor(255, 255, 255);
    plat::DrawText(text, float(x + 1), float(y + COUNT_TEXT_TOP));
}

int32_t Slot_Quantity(int32_t slot) {
    const auto& item = PInv ? PInv->Item[size_t(slot)] : nullptr;
    return item ? item->Quantity : 0;
}

// The skill feats in the order they are tested: the player's ready bit, the wielded weapon's
// skill and the cursor shown while the feat is ready. Fury Strike is also the empty hand's.
struct TFeatCursor {
    int32_t ready_bit, skill, style;
};
constexpr TFeatCursor FEAT_CURSORS[] = {
    {EFLAG_BLOW_READY, SKILL_WEAPON_BLUDGEONING, POINTER_STYLE_MELEE_FEAT},
    {EFLAG_CLEAVE_READY, SKILL_WEAPON_CLEAVING, POINTER_STYLE_MELEE_FEAT},
    {EFLAG_RIPOSTE_READY, SKILL_WEAPON_SWORD, POINTER_STYLE_MELEE_FEAT},
    {EFLAG_DSTRIKE_READY, SKILL_WEAPON_PIERCING, POINTER_STYLE_MELEE_FEAT},
    {EFLAG_FURY_READY, SKILL_UNARMED_COMBAT, POINTER_STYLE_MELEE_FEAT},
    {EFLAG_FURY_READY, 0, POINTER_STYLE_MELEE_FEAT},
    {EFLAG_VOLLEY_READY, SKILL_WEAPON_THROWN, POINTER_STYLE_MELEE_FEAT},
    {EFLAG_FOCUS_READY, SKILL_WEAPON_BOW, POINTER_STYLE_RANGED_FEAT},
};

void Show_Slot_Tooltip(int32_t InvSlot) {
    if (InvSlot <= 0 || InvSlot >= INVENTORY_SLOTS || !PInv) return;
    Item_Tooltip(PInv->Item[size_t(InvSlot)], TOOLTIP_PLAIN);
}

}  // namespace

int32_t Frame_Cursor_Style(int32_t focus, int32_t angle, int32_t inventory_gui) {
    int32_t style = angle;
    if (focus != FOCUS_WORLD) style = POINTER_STYLE_NORMAL;
    if (inventory_gui != 0) style = POINTER_STYLE_NORMAL;
    return style;
}

void Draw_Object_Highlight() {
    if (HL_Tile == 0 || !Pointer) return;
    Pointer->Style = POINTER_STYLE_NORMAL;
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::LIGHTBLEND);
    // A tile outside the map (none the frame sets) has no cell to draw.
    const TTile* cell = Valid_Tile(HL_Tile) ? &Map_Tile[size_t(HL_Tile)] : nullptr;
    for (const THighlightRow& row : HIGHLIGHT_ROWS) {
        if (cell && row.code == cell->Tile_Code) {
            Draw_Glow(row.glow, *cell);
            return;
        }
    }
    Pointer->Style = Pointer->Angle;
}

int32_t Creature_Cursor_Style(const TEntity& creature, int32_t force_attack, int32_t weapon_skill) {
    const int32_t attack = weapon_skill == SKILL_WEAPON_BOW ? POINTER_STYLE_RANGED : POINTER_STYLE_MELEE;
    int32_t style = POINTER_STYLE_TALK;
    if (creature.Effect[EFFECT_CHARMED] > 0) style = POINTER_STYLE_NORMAL;
    if (creature.Alignment == ALIGNMENT_HOSTILE) style = attack;
    if (creature.Alignment == ALIGNMENT_ANGERED) style = attack;
    if (force_attack != 0) style = attack;
    return style;
}

void Draw_Creature_Highlight() {
    if (!HL_Entity) return;
    const TEntity& e = *HL_Entity;
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetAlpha(CREATURE_GLOW_ALPHA);
    // A kind without a sheet has nothing to glow; the creature was still picked by its tile.
    if (e.ID >= 0 && e.ID < ENTITY_SPRITE_COUNT) {
        Draw_Strip_Cell(Entity_Sprite[size_t(e.ID)], e.Frame + (e.Facing - 1) * e.FrameCount,
                        float(e.Pixel_X - e.XoFF / 2), float(e.Pixel_Y - CREATURE_RISE - e.YoFF));
    }
    Set_Alpha_Blending();
}

int32_t Feat_Cursor_Style(int32_t style, int32_t force_attack, int32_t player_flag, int32_t weapon_skill) {
    if (style != POINTER_STYLE_MELEE && style != POINTER_STYLE_RANGED) return style;
    if (force_attack == 0) return style;
    for (const TFeatCursor& feat : FEAT_CURSORS) {
        if (CheckBit(player_flag, feat.ready_bit) == 1 && weapon_skill == feat.skill) style = feat.style;
    }
    return style;
}

void Draw_Force_Attack_Mark(int32_t force_attack) {
    if (force_attack == 0 || !Pointer) return;
    const std::shared_ptr<TTInfo> record = TTInfo::Get(HL_Tile);
    if (record && record->HP > 0) {
        Set_Alpha_Blending();
        Draw_Health_Bar(Health_Share(record->HP, record->MAX_HP), HL_X, HL_Y + HEALTH_FRAME_TOP);
    }
    plat::SetColor(255, 255, 255);
    Pointer->Style = Wielded_Skill_Id() == SKILL_WEAPON_BOW ? POINTER_STYLE_RANGED : POINTER_STYLE_MELEE;
}

void Draw_Target_Bar(int32_t style, const TEntity& creature, int32_t x, int32_t y) {
    if (style <= LAST_PLAIN_CURSOR) return;
    plat::SetAlpha(1.0f);
    if (creature.Current_HP > 0) {
        Draw_Health_Bar(Health_Share(creature.Current_HP, creature.MAX_HP), x, y + HEALTH_FRAME_TOP);
    } else {
        plat::SetColor(20, 20, 20);
        plat::DrawRect(float(x), float(y + HEALTH_FRAME_TOP), float(HEALTH_FRAME_W), float(HEALTH_FRAME_H));
    }
    plat::SetImageFont(SmallFont);
    const int32_t skill = Wielded_Skill_Id();
    if (skill == SKILL_WEAPON_BOW) Draw_Count(Slot_Quantity(SLOT_QUIVER), x, y);
    if (skill == SKILL_WEAPON_THROWN) Draw_Count(Slot_Quantity(SLOT_WEAPON), x, y);
}

namespace {

// The cursor and the glow of what lies under the pointer.
void Hover_Steps() {
    Pointer->Style = Frame_Cursor_Style(Pointer->Focus, Pointer->Angle, PInv ? GUI_Inventory.gui : 0);
    Draw_Object_Highlight();
    if (HL_Tile != 0) {
        Set_Alpha_Blending();
        Draw_Force_Attack_Mark(Sys.ForceAttack);
    }
    if (!HL_Entity) return;
    Draw_Creature_Highlight();
    if (Sys.GodMode == 1) Draw_Fight_Estimate(*HL_Entity);
    Pointer->Style = Creature_Cursor_Style(*HL_Entity, Sys.ForceAttack, Wielded_Skill_Id());
    Draw_Target_Bar(Pointer->Style, *HL_Entity, Pointer->X, Pointer->Y);
    Pointer->Style = Feat_Cursor_Style(Pointer->Style, Sys.ForceAttack, Player->FLAG, Wielded_Skill_Id());
}

}  // namespace

void Close_Frame(int32_t InvSlot) {
    Check_Menu_Controls();
    Draw_Game_Screen();
    Show_Slot_Tooltip(InvSlot);
    // Without a game no frame was drawn, and what lies under the pointer is not this frame's.
    if (Pointer && Player) Hover_Steps();
    Release_Walk_Lock();
    Draw_Tactical_Overlay();
    Draw_Developer_Panel();
    Developer_Frame_End();
}
