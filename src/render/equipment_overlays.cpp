/*
 * Turns the player's worn items and torch into one picture code per overlay slot, and loads a
 * slot's picture sheet only when its code changes. Choose_Overlays reads each slot through
 * Worn_Item and a rule per slot in which later tests overwrite earlier ones.
 * Update_Equipment_Overlays feeds it the player's inventory and light, then hands each code to
 * Load_Slot together with that slot's COL_ code and OL_ image globals. Codes index the sheet
 * tables, whose entry 0 and gaps are NO_SHEET. Because Load_Slot compares against the stored code,
 * repeated updates read no file unless a choice changed.
 */
#include "render/equipment_overlays.h"

#include <cstdio>
#include <string>

#include "core/checks.h"
#include "core/program_state.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/image.h"
#include "render/player_figure.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

constexpr int32_t SEX_FEMALE = 2;
// Base_AR a helm must exceed to be drawn as a helm without a naming word, so 3 or more qualifies.
constexpr int32_t HELM_AR_ABOVE = 2;
constexpr int32_t CHAIN_LEGS_ICON = 62;

// Tests run from weakest to strongest, and each true one overwrites code. A heroine's empty helm
// slot gives 1, a helm with Base_AR 3 gives 2, and one whose name also has "Magus" ends at 4. Code
// 3 is never produced.
int32_t Helm_Code(const TItem& helm, int32_t sex) {
    int32_t code = 0;
    if (helm.Description.empty() && sex == SEX_FEMALE) code = OVERLAY_PONYTAIL;
    if (helm.Base_AR > HELM_AR_ABOVE) code = OVERLAY_HELM;
    if (Description_Has(helm, "Coif")) code = OVERLAY_HELM;
    if (Description_Has(helm, "'s Hat")) code = OVERLAY_WIZARD_HAT;
    if (Description_Has(helm, "Magus")) code = OVERLAY_WIZARD_HAT;
    return code;
}

// Torso codes by icon: leather jerkin, leather hauberk, chain jerkin, scale, plate.
int32_t Torso_Code(int32_t icon) {
    if (icon == 30 || icon == 31) return 1;
    if (icon == 32) return 2;
    if (icon == 33 || icon == 34) return 3;
    if (icon == 35 || icon == 36) return 4;
    if (icon == 37 || icon == 38) return 5;
    return 0;
}

// The weapon's sheet: by category and skill first, then by words of its name, each test that
// holds overwriting the one before ("Short Sword" after "Sword", "Machete" after the axes).
struct TWeaponWord {
    const char* word;
    int32_t code;
};
constexpr TWeaponWord WEAPON_WORDS[] = {
    {"Bow", 1},         {"Dagger", 2}, {"Stiletto", 2},    {"Knife", 2},   {"Fishgutter", 2}, {"Sword", 4},
    {"Short Sword", 3}, {"Hammer", 5}, {"Splitsunder", 5}, {"Maul", 5},    {"Mace", 6},       {"Cudgel", 6},
    {"Morning", 6},     {"Spear", 8},  {"Axe", 9},         {"Machete", 3}, {"staff", 7}};

// Worked case: a cleaving weapon named "Machete" is set to 9 by its skill, then to 3 by the word
// table, and draws with the short-sword sheet. An item matching no skill, category or word stays 0
// and shows nothing.
int32_t Weapon_Code(const TItem& weapon) {
    int32_t code = 0;
    if (weapon.Item_Category == IC_WAND) code = 2;
    if (weapon.Skill_Req == SKILL_WEAPON_SWORD) code = 4;
    if (weapon.Skill_Req == SKILL_WEAPON_BOW) code = 1;
    if (weapon.Skill_Req == SKILL_WEAPON_PIERCING) code = 8;
    if (weapon.Skill_Req == SKILL_WEAPON_CLEAVING) code = 9;
    for (const TWeaponWord& w : WEAPON_WORDS)
        if (Description_Has(weapon, w.word)) code = w.code;
    return code;
}

// A shield counts only when named and of icon 40 to 44. A lit torch replaces it, and a "Lantern"
// replaces both. So a lit torch with a lantern at CondCurrent 0 gives 3, the dark lantern.
int32_t Shield_Code(const TItem& off_hand, bool torch_lit) {
    int32_t code = 0;
    const bool named = !off_hand.Description.empty();
    const int32_t icon = off_hand.Icon;
    if (named && icon >= 40 && icon <= 42) code = OVERLAY_SHIELD;
    if (named && (icon == 43 || icon == 44)) code = OVERLAY_SHIELD2;
    if (torch_lit) code = OVERLAY_TORCH;
    // Compared whole rather than through Description_Has, so only an item named exactly "Lantern"
    // counts.
    const bool lantern = off_hand.Description == "Lantern";
    if (lantern && off_hand.CondCurrent > 0) code = OVERLAY_LANTERN_LIT;
    if (lantern && off_hand.CondCurrent <= 0) code = OVERLAY_LANTERN_OUT;
    return code;
}

// Empty slots read as the one static default item, so every rule reads fields without a null
// check, and the reference stays valid for the program's life.
const TItem& Worn_Item(const TInventory& inv, int32_t slot) {
    static const TItem empty;
    const auto& item = inv.Item[size_t(slot)];
    return item ? *item : empty;
}

// One sheet: its file, cell size, cells and handle.
struct TSheet {
    const char* file;
    int32_t cell_w, cell_h, cells;
    float handle_x, handle_y;
};

constexpr TSheet NO_SHEET = {"", 0, 0, 0, 0, 0};
// Indexed by helm code; entry 3 is empty because Helm_Code yields only 0, 1, 2 or 4.
constexpr TSheet HELM_SHEETS[] = {NO_SHEET,
                                  {"ol_ponytail.png", 64, 32, 216, 0, 32},
                                  {"ol_helm.png", 64, 32, 216, 0, 32},
                                  NO_SHEET,
                                  {"ol_wizhat.png", 64, 48, 216, 0, 64}};
constexpr TSheet TORSO_SHEETS[] = {NO_SHEET,
                                   {"ol_ljerk.png", 64, 64, 216, 0, 32},
                                   {"ol_lhauberk.png", 64, 32, 216, 0, 32},
                                   {"ol_cjerk.png", 64, 32, 216, 0, 32},
                                   {"ol_scale_torso.png", 64, 32, 216, 0, 32},
                                   {"ol_plate_torso.png", 64, 32, 216, 0, 32}};
// Code 2, the plate legs, is loaded but the legs rule never chooses it (it gives 0 or 1).
constexpr TSheet LEGS_SHEETS[] = {NO_SHEET, {"ol_clegs.png", 64, 64, 216, 0, 32}, {"ol_plegs.png", 64, 64, 216, 0, 32}};
constexpr TSheet BOOTS_SHEETS[] = {NO_SHEET, {"ol_boots.png", 64, 64, 216, 0, 32}};
constexpr TSheet WEAPON_SHEETS[] = {NO_SHEET,
                                    {"ol_bow.png", 64, 64, 216, 0, 32},
                                    {"ol_dagger.png", 64, 64, 160, 0, 32},
                                    {"ol_shortsword.png", 96, 96, 160, 16, 64},
                                    {"ol_sword.png", 96, 96, 160, 16, 64},
                                    {"ol_bludge.png", 96, 96, 160, 16, 64},
                                    {"ol_mace.png", 96, 96, 160, 16, 64},
                                    {"ol_staff.png", 96, 96, 160, 16, 64},
                                    {"ol_spear.png", 96, 96, 160, 16, 64},
                                    {"ol_cleave.png", 96, 96, 160, 16, 64}};
constexpr TSheet SHIELD_SHEETS[] = {NO_SHEET,
                                    {"ol_torch.png", 64, 64, 160, 0, 32},
                                    {"ol_lantern.png", 64, 64, 160, 0, 32},
                                    {"ol_lantern_off.png", 64, 64, 160, 0, 32},
                                    {"ol_shield.png", 64, 64, 160, 0, 32},
                                    {"ol_shield2.png", 64, 64, 160, 0, 32}};

// N is the table's length, so a code below 0 or past the end reads NO_SHEET, as legs code 5 does
// against the three-entry LEGS_SHEETS.
template <size_t N>
const TSheet& Sheet_Of(const TSheet (&sheets)[N], int32_t code) {
    return code >= 0 && size_t(code) < N ? sheets[size_t(code)] : NO_SHEET;
}

const TSheet& Sheet(TOverlaySlot slot, int32_t code) {
    switch (slot) {
    case TOverlaySlot::Helm: return Sheet_Of(HELM_SHEETS, code);
    case TOverlaySlot::Torso: return Sheet_Of(TORSO_SHEETS, code);
    case TOverlaySlot::Legs: return Sheet_Of(LEGS_SHEETS, code);
    case TOverlaySlot::Boots: return Sheet_Of(BOOTS_SHEETS, code);
    case TOverlaySlot::Weapon: return Sheet_Of(WEAPON_SHEETS, code);
    case TOverlaySlot::Shield: return Sheet_Of(SHIELD_SHEETS, code);
    }
    return NO_SHEET;
}

// A slot's sheet anew when its code changed to a non-zero one; the code stored either way.
void Load_Slot(TOverlaySlot slot, int32_t decided, int32_t& code, std::shared_ptr<plat::Image>& image) {
    // An unchanged choice returns before any file is read, so calling on every equipment or light
    // change loads nothing new.
    if (decided == code) return;
    code = decided;
    // A change to 0 stores the code but keeps the old image, which goes undrawn while the code is
    // 0.
    if (decided == 0) return;
    const TSheet& sheet = Sheet(slot, decided);
    std::string error;
    auto loaded = plat::LoadAnimImage(GFXpath + sheet.file, sheet.cell_w, sheet.cell_h, 0, sheet.cells,
                                      plat::DEFAULT_IMAGE_FLAGS, &error);
    // Because a failure resets code to 0, a later update that still chooses this sheet differs
    // from the stored code and tries, and reports, the file again.
    if (!loaded) {
        // The figure draws a slot only while its sheet is there; the player's log is left alone.
        code = 0;
        std::fprintf(stderr, "Missing overlay picture %s: %s\n", sheet.file, error.c_str());
        return;
    }
    loaded->SetHandle(sheet.handle_x, sheet.handle_y);
    image = loaded;
}

}  // namespace

// Every slot goes through Worn_Item, so empty slots give 0, except the helm, where a heroine's
// bare head gives the ponytail. Boots show only for heavy-armour boots, legs only for icon 62.
TOverlayCodes Choose_Overlays(const TInventory& inv, int32_t sex, bool torch_lit) {
    TOverlayCodes c;
    c.helm = Helm_Code(Worn_Item(inv, SLOT_HELM), sex);
    c.boots = Worn_Item(inv, SLOT_BOOTS).Skill_Req == SKILL_ARMOR_HEAVY ? 1 : 0;
    c.legs = Worn_Item(inv, SLOT_LEGS).Icon == CHAIN_LEGS_ICON ? 1 : 0;
    c.torso = Torso_Code(Worn_Item(inv, SLOT_TORSO).Icon);
    c.weapon = Weapon_Code(Worn_Item(inv, SLOT_WEAPON));
    c.shield = Shield_Code(Worn_Item(inv, SLOT_SHIELD), torch_lit);
    return c;
}

const char* Overlay_File(TOverlaySlot slot, int32_t code) {
    return Sheet(slot, code).file;
}

void Update_Equipment_Overlays() {
    if (!Player || !PInv) return;
    const TOverlayCodes c = Choose_Overlays(*PInv, Player->Sex, CheckBit(Player->Light, LIGHT_TORCH) != 0);
    // Set on every call from the chosen code, whether or not the weapon sheet then loads.
    Weapon_Frames = c.weapon == OVERLAY_BOW ? BOW_FACING_CELLS : WEAPON_FACING_CELLS;
    Load_Slot(TOverlaySlot::Helm, c.helm, COL_Helm, OL_Helm);
    Load_Slot(TOverlaySlot::Boots, c.boots, COL_Boots, OL_Boots);
    Load_Slot(TOverlaySlot::Legs, c.legs, COL_Legs, OL_Legs);
    Load_Slot(TOverlaySlot::Torso, c.torso, COL_Torso, OL_Torso);
    Load_Slot(TOverlaySlot::Weapon, c.weapon, COL_Weapon, OL_Weapon);
    Load_Slot(TOverlaySlot::Shield, c.shield, COL_Shield, OL_Shield);
}
