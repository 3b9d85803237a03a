#include "items/paperdoll.h"

#include <string>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "items/inventory_window.h"
#include "items/item_tooltip.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"
#include "ui/window_drawing.h"

std::shared_ptr<TPaperdoll> GUI_Paperdoll;

namespace {

// The share of the remaining way the window glides each frame.
constexpr float DOLL_GLIDE = 0.3f;
// The warning frame lies this far up and left of a slot's box.
constexpr int32_t WARN_FRAME_OFFSET = 7;
// The condition bar under a slot's box: its black back (from one pixel left, 52 x 4) and the two
// red rows; below a quarter of its condition it blinks.
constexpr int32_t COND_BAR_TOP = 51;
constexpr int32_t COND_BAR_BACK_W = 52;
constexpr int32_t COND_BAR_BACK_H = 4;
constexpr int32_t COND_BAR_ROW_1 = 52;
constexpr int32_t COND_BAR_ROW_2 = 53;
constexpr int32_t COND_BAR_LONGEST = 49;
constexpr float COND_BAR_BLINK_BELOW = 0.25f;
// The veil over the shield slot.
constexpr float SHIELD_VEIL_ALPHA = 0.4f;
// The slot row (1 to 13) of the weapon and the shield.
constexpr int32_t DOLL_ROW_WEAPON = 6;
constexpr int32_t DOLL_ROW_SHIELD = 12;

bool Trading() {
    return CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE) != 0;
}

bool Lacks_Skill(const TItem& item) {
    return Player_Net_Skill(item.Skill_Req) < item.Skill_Level_Req();
}

// Whether slot row n (1 to 13) takes the item: its category, a wand in the weapon slot, the
// lantern in the shield slot.
bool Row_Takes(int32_t n, const TItem& item) {
    if (Accepted_Item[n] == item.Item_Category) return true;
    if (n == DOLL_ROW_SHIELD && item.Description == "Lantern") return true;
    return n == DOLL_ROW_WEAPON && item.Item_Category == IC_WAND;
}

// The edge of a box that takes the held item the player can identify: green, amber when the
// player lacks its skill.
void Held_Item_Frame(int32_t n, int32_t sx, int32_t sy) {
    if (!Held_Item || !Player || Player->Ability_ID(Held_Item->Rarity) != 1) return;
    if (!Row_Takes(n, *Held_Item)) return;
    if (Lacks_Skill(*Held_Item))
        plat::SetColor(255, 200, 0);
    else
        plat::SetColor(0, 255, 0);
    const float left = float(sx), top = float(sy);
    Draw_Box_Edges(left, top, left + float(EQUIP_SLOT_BOX - 1), top + float(EQUIP_SLOT_BOX - 1));
}

void Condition_Bar(const TItem& item, int32_t sx, int32_t sy) {
    if (!CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES) || item.CondMax <= 0 || item.Item_Category == IC_WAND) return;
    plat::SetColor(0, 0, 0);
    plat::DrawRect(float(sx - 1), float(sy + COND_BAR_TOP), float(COND_BAR_BACK_W), float(COND_BAR_BACK_H));
    plat::SetColor(255, 0, 0);
    const auto r = float(double(item.CondCurrent) / double(item.CondMax));
    if (r < COND_BAR_BLINK_BELOW) plat::SetAlpha(Sys.PulseAlpha);
    const int32_t w = Condition_Bar_Width(item.CondCurrent, item.CondMax);
    plat::DrawLine(float(sx), float(sy + COND_BAR_ROW_1), float(sx + w), float(sy + COND_BAR_ROW_1));
    plat::DrawLine(float(sx), float(sy + COND_BAR_ROW_2), float(sx + w), float(sy + COND_BAR_ROW_2));
    plat::SetAlpha(1);
}

// The shield slot veiled red while a bow is wielded or a torch burns, at the window's unrounded
// place.
void Shield_Veil(const TPaperdoll& w, const TEquipSlot& s) {
    const auto& weapon = PInv->Item[size_t(SLOT_WEAPON)];
    const bool bow = weapon && weapon->Skill_Req == SKILL_WEAPON_BOW;
    const bool torch = Player && CheckBit(Player->Light, LIGHT_TORCH);
    if (!bow && !torch) return;
    plat::SetAlpha(SHIELD_VEIL_ALPHA);
    plat::SetColor(255, 0, 0);
    plat::DrawRect(w.x + float(s.x), w.y + float(s.y), float(EQUIP_SLOT_BOX), float(EQUIP_SLOT_BOX));
    plat::SetAlpha(1);
}

void Layout_Button_Outline(int32_t X, int32_t Y) {
    if (Trading() || !Pointer) return;
    int32_t left = 0, right = 0;
    if (Pointer->Focus == FOCUS_LAYOUT_1)
        left = LAYOUT_BUTTON_1_LEFT, right = LAYOUT_BUTTON_1_RIGHT;
    else if (Pointer->Focus == FOCUS_LAYOUT_2)
        left = LAYOUT_BUTTON_2_LEFT, right = LAYOUT_BUTTON_2_RIGHT;
    else
        return;
    plat::SetColor(0, 255, 0);
    Draw_Box_Edges(float(X + left), float(Y + LAYOUT_BUTTON_TOP), float(X + right), float(Y + LAYOUT_BUTTON_BOTTOM));
    plat::SetColor(255, 255, 255);
}

}  // namespace

int32_t Condition_Bar_Width(int32_t current, int32_t maximum) {
    if (maximum <= 0) return 0;
    const auto r = float(double(current) / double(maximum));
    const auto w = int32_t(50.0 * double(r));
    if (w < 0) return 0;  // a broken item's negative condition shows an empty bar
    return w > COND_BAR_LONGEST ? COND_BAR_LONGEST : w;
}

int32_t TPaperdoll::Create() {
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    TPaperdoll& w = *GUI_Paperdoll;
    w.Warn = plat::LoadImage(GFXpath + WARNING_FRAME_FILE);
    w.GFX = plat::LoadImage(GFXpath + PAPERDOLL_FILE);
    w.WIDE = float(plat::ImageWidth(w.GFX) - 1);
    w.HIGH = float(plat::ImageHeight(w.GFX) - 1);
    w.x = PAPERDOLL_X, w.y = PAPERDOLL_Y;
    if (PInv && GUI_Inventory.gui != 0) w.x = PAPERDOLL_BESIDE_X, w.y = PAPERDOLL_BESIDE_Y;
    if (Trading()) w.x = PAPERDOLL_TRADE_X, w.y = PAPERDOLL_TRADE_Y;
    w.X1 = w.X2 = w.x + w.WIDE / 2;
    w.Y1 = w.Y2 = w.y + w.HIGH / 2;
    w.XStep = w.WIDE / 2 / 10;
    w.YStep = w.HIGH / 2 / 10;
    SFX("SFX_OpenWin");
    return 0;
}

int32_t TPaperdoll::Close() {
    SFX("SFX_CloseWin");
    GUI_Paperdoll.reset();
    return 0;
}

void TPaperdoll::Glide() {
    float tx = PAPERDOLL_X, ty = PAPERDOLL_Y;
    if (PInv && GUI_Inventory.gui != 0) tx = PAPERDOLL_BESIDE_X, ty = PAPERDOLL_BESIDE_Y;
    if (Trading()) x = PAPERDOLL_TRADE_X, y = PAPERDOLL_TRADE_Y;
    if (x != tx) x = x + (tx - x) * DOLL_GLIDE;
    if (y != ty) y = y + (ty - y) * DOLL_GLIDE;
}

int32_t TPaperdoll::Draw_Window() {
    plat::SetColor(255, 255, 255);
    if (Draw_Pop_Up_Outline(*this, WINDOW_OUTLINE_FRAMES)) return 0;
    Glide();
    const auto X = int32_t(x), Y = int32_t(y);
    plat::DrawImage(GFX, float(X), float(Y));
    GUI_SHADE(X, Y, int32_t(WIDE), int32_t(HIGH));
    for (size_t k = 0; k < EQUIPMENT_SLOTS.size(); ++k) {
        const TEquipSlot& s = EQUIPMENT_SLOTS[k];
        const auto n = int32_t(k) + 1;
        const int32_t sx = X + s.x, sy = Y + s.y;
        Held_Item_Frame(n, sx, sy);
        plat::SetColor(255, 255, 255);
        const auto& item = PInv ? PInv->Item[size_t(s.slot)] : nullptr;
        if (item && !item->Description.empty()) {
            if (item->Skill_Req > 0 && Lacks_Skill(*item))
                plat::DrawImage(Warn, float(sx - WARN_FRAME_OFFSET), float(sy - WARN_FRAME_OFFSET));
            DrawIcon(item, sx + EQUIP_SLOT_BOX / 2, sy + EQUIP_SLOT_BOX / 2);
            Condition_Bar(*item, sx, sy);
        }
        if (n == DOLL_ROW_SHIELD && PInv) Shield_Veil(*this, s);
    }
    Layout_Button_Outline(X, Y);
    return 0;
}

void Reset_Paperdoll_Globals() {
    GUI_Paperdoll.reset();
}
