// The hero's equipment overlays: which helm (or ponytail), torso, legs, boots, weapon and off-hand
// (shield, torch or lantern) sheets the player's figure lays over the body, chosen whenever the
// worn equipment or the light changes, never per frame. A sheet is read from the graphics folder
// only when its slot's choice changes.
#pragma once

#include <cstdint>

#include "model/inventory.h"

// The codes of the six overlay slots, as COL_Helm ... COL_Shield hold them (0 shows nothing).
struct TOverlayCodes {
    int32_t helm = 0, torso = 0, legs = 0, boots = 0, weapon = 0, shield = 0;
};

// Helm codes: the ponytail of a bareheaded heroine, a helm, a wizard's hat.
inline constexpr int32_t OVERLAY_PONYTAIL = 1;
inline constexpr int32_t OVERLAY_HELM = 2;
inline constexpr int32_t OVERLAY_WIZARD_HAT = 4;
// Weapon code of the bow, whose sheet has 27 cells per facing; the others have 20.
inline constexpr int32_t OVERLAY_BOW = 1;
inline constexpr int32_t BOW_FACING_CELLS = 27;
inline constexpr int32_t WEAPON_FACING_CELLS = 20;
// Off-hand codes: the lit torch, the lantern with oil and without, the two shields.
inline constexpr int32_t OVERLAY_TORCH = 1;
inline constexpr int32_t OVERLAY_LANTERN_LIT = 2;
inline constexpr int32_t OVERLAY_LANTERN_OUT = 3;
inline constexpr int32_t OVERLAY_SHIELD = 4;
inline constexpr int32_t OVERLAY_SHIELD2 = 5;

// The codes the worn items decide, for a hero of sex `sex` (2 female) whose torch is lit or not.
// An empty slot counts as an item with an empty name and every number 0.
TOverlayCodes Choose_Overlays(const TInventory& inv, int32_t sex, bool torch_lit);

// The sheet file of a slot's code ("" for none); the slot is 0 helm, 1 torso, 2 legs, 3 boots,
// 4 weapon, 5 off-hand.
enum class TOverlaySlot { Helm, Torso, Legs, Boots, Weapon, Shield };
const char* Overlay_File(TOverlaySlot slot, int32_t code);

// Overlay_Update's work: the codes of the player's equipment (PInv, Player), Weapon_Frames, and
// every slot whose code changed to a non-zero one loaded anew (slots in the order helm, boots,
// legs, torso, weapon, off-hand). A code of 0 keeps the old sheet, undrawn. A sheet that cannot
// be read leaves its slot at 0 (not drawn), told on the error stream. Nothing without a player.
void Update_Equipment_Overlays();
