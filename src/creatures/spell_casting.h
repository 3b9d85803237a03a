// Starting spells: the player's cast at the target the player's action hands it, and a
// spell-casting creature's fixed spell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TEntity;

// What the player aims a spell at, as the player's action reads it from the pointer.
struct TSpellAim {
    bool on_world = true;               // the pointer is over the world view
    int32_t tile = 0;                   // the map object highlighted, 0 for none
    std::shared_ptr<TEntity> creature;  // the creature highlighted, or none
    // The screen centre of the inventory or belt cell under the pointer, for "Lore" cast on an
    // item; (0, 0) off the grid and belt.
    int32_t item_x = 0, item_y = 0;
};

// How a cast of the player ended, for the pointer's part that the action carries out.
enum class TCastEnd {
    STARTED,      // the cast action began
    DROPPED,      // not started, and the pointer's buttons are left as they are
    NEEDS_SHIFT,  // a non-hostile target without Shift: the pointer's buttons are cleared
    REFUSED,      // refused and reported: the buttons are cleared and the input flushed
};

struct TCastOutcome {
    TCastEnd end = TCastEnd::DROPPED;
    // The spell needs no target: whatever the pointer highlighted is forgotten.
    bool drop_highlight = false;
    // Refused for the weight in hand while hostile creatures are near: the action explains the
    // most pounds the player may hold while casting (hold_limit) in a message box.
    bool too_heavy = false;
    int32_t hold_limit = 0;
};

// The player begins spell `name` (of Master_Spell) at `level` 1 to 6; `slot` is the inventory
// slot under the pointer (0 none). Copies the spell into Casting_Spell, takes its target from
// `aim`, checks parry, touch reach, target kind, sight, realm skill, a known item, mana, the
// weight in hand and the pointer's place, rolls the spoiling of hostile idle neighbours, and
// starts the cast action. A refused cast leaves Casting_Spell null (the one refusal reported is
// the last one found; lack of mana overrides them). Called on the player only.
TCastOutcome Cast_Spell(TEntity& self, const std::string& name, int32_t level, int32_t slot, const TSpellAim& aim);

// A spell-casting creature takes the spell of its Ability (6 Fleshboil, 7 Spark, 8 Fireball at
// level 3, 29 Sunder Flesh at level 1) aimed at its Target_Tile, with its sound and log line. A
// creature with no spell to cast goes back to idle (frame 1). Returns 0.
int32_t NPC_Choose_Spell(TEntity& self);
