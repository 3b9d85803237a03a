// Starting spells: the player's cast with its target, its refusals and the spoiling roll of hostile
// neighbours, and a spell-casting creature's fixed spell.
#include "creatures/spell_casting.h"

#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/spell_resolver.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace {

constexpr double TOUCH_REACH = 70.0;

// Refusals recorded on the way; only the last one recorded is reported.
enum class Cast_Refusal {
    NONE,
    OBSCURED,
    NOT_AN_ITEM,
    TOO_HEAVY,
    NOT_A_CREATURE,
    SILENT,
    SKILL,
    NEEDS_AN_OBJECT,
    OUT_OF_REACH,
    NEEDS_ENEMY_OR_OBJECT,
    NO_TARGET,
};

// The item in an inventory slot; nullptr without an inventory, outside the slots or in a slot
// holding no record.
std::shared_ptr<TItem> Inventory_Slot_Item(int32_t slot) {
    if (!PInv || slot < 0 || slot >= INVENTORY_SLOTS) return nullptr;
    return PInv->Item[static_cast<size_t>(slot)];
}

bool Holds_Item(int32_t slot) {
    const auto item = Inventory_Slot_Item(slot);
    return item && !item->Description.empty();
}

float Slot_Weight(size_t slot) {
    const auto item = Inventory_Slot_Item(static_cast<int32_t>(slot));
    return item ? item->Weight : 0.0f;
}

bool Busy_Creature(const TEntity& e) {
    switch (e.Action) {
    case ACTION_DEATH:
    case ACTION_DYING:
    case ACTION_MELEE:
    case ACTION_BOW:
    case ACTION_RANGED:
    case ACTION_CAST: return true;
    default: return false;
    }
}

// Twice the number of idle, non-neutral creatures on the caster's eight neighbouring tiles.
int32_t Neighbour_Pressure(const TEntity& caster) {
    int32_t count = 0;
    for (size_t i = 1; i <= 8; ++i) {
        const int32_t tile = caster.AreaTile[i];
        if (!Valid_Tile(tile) || !CheckBit(Map_Tile[tile].Flag, TFLAG_OCCUPIED)) continue;
        for (const auto& e : Entity_List) {
            if (e->Tile == tile && e->Alignment != ALIGNMENT_NEUTRAL && e->Action == ACTION_IDLE) count += 2;
        }
    }
    return count;
}

void Report(Cast_Refusal refusal, const TSpell& spell, int32_t required) {
    switch (refusal) {
    case Cast_Refusal::NONE:
    case Cast_Refusal::SILENT: break;
    case Cast_Refusal::OBSCURED: Add_Message("This target is obscured!", 1); break;
    case Cast_Refusal::NOT_AN_ITEM:
        Add_Message("This spell must be cast on an inventory item.", 1);
        SFX("SFX_SpellFail");
        break;
    case Cast_Refusal::TOO_HEAVY: break;  // the player's action explains it in a message box
    case Cast_Refusal::NOT_A_CREATURE:
        Add_Message("This spell works only when focused directly on living creatures!", 1);
        SFX("SFX_Notice");
        break;
    case Cast_Refusal::SKILL:
        Add_Message(std::string(spell.Realm == REALM_ELEMENTAL ? "Elemental" : "Divination") + " skill of [" +
                        std::to_string(required) + "] is required to cast " + spell.Name + " at level " +
                        std::to_string(spell.Level) + ".",
                    1);
        Play_Notice();
        break;
    case Cast_Refusal::NEEDS_AN_OBJECT:
        Add_Message("You must target a non-living object to cast this spell!", 1);
        SFX("SFX_Notice");
        break;
    case Cast_Refusal::OUT_OF_REACH:
        Add_Message("You must be able to touch your target for this spell to have an affect.", 1);
        SFX("SFX_Notice");
        break;
    case Cast_Refusal::NEEDS_ENEMY_OR_OBJECT:
        Add_Message("You must target an enemy or an object to cast this spell!", 1);
        SFX("SFX_Notice");
        break;
    case Cast_Refusal::NO_TARGET:
        Add_Message("You must select a target before casting this spell!", 1);
        SFX("SFX_Notice");
        break;
    }
}

// The target the spell's condition asks for, taken from what the player aims at: nothing
// (condition 0 clears every target and drops the highlight), an item of the player's (1), an
// object (2), a creature (3), or an object and a creature alike (4). Returns the refusal when the
// aim does not fit, else the refusal given.
Cast_Refusal Take_Spell_Target(TEntity& caster, TSpell& spell, int32_t slot, const TSpellAim& aim, Cast_Refusal refusal,
                               TCastOutcome& outcome) {
    auto take_object = [&] {
        caster.Target_Object = TTInfo::Get(aim.tile);
        spell.Target_Tile = aim.tile;
        caster.Face(spell.Target_Tile);
        caster.Target_Entity = nullptr;
    };
    auto take_creature = [&] {
        caster.Target_Entity = aim.creature;
        spell.Target_Tile = aim.creature->Tile;
        caster.Face(spell.Target_Tile);
        caster.Target_Object = nullptr;
    };
    switch (spell.Condition) {
    case 0:
        caster.Target_Entity = nullptr;
        caster.Target_Object = nullptr;
        outcome.drop_highlight = true;
        break;
    case 1:
        if (!Holds_Item(slot))
            refusal = Cast_Refusal::NOT_AN_ITEM;
        else
            spell.Target_Item = slot;
        break;
    case 2:
        if (aim.tile == 0)
            refusal = Cast_Refusal::NEEDS_AN_OBJECT;
        else
            take_object();
        break;
    case 3:
        if (aim.tile != 0)
            refusal = Cast_Refusal::NOT_A_CREATURE;
        else if (!aim.creature)
            refusal = Cast_Refusal::NO_TARGET;
        else
            take_creature();
        break;
    case 4:
        if (aim.tile == 0 && !aim.creature) {
            refusal = Cast_Refusal::NEEDS_ENEMY_OR_OBJECT;
        } else {
            if (aim.tile != 0)
                take_object();
            else
                caster.Target_Object = nullptr;
            if (aim.creature)
                take_creature();
            else
                caster.Target_Entity = nullptr;
        }
        break;
    default: break;
    }
    return refusal;
}

// The caster's skill in the spell's realm against the level's requirement; a level-1 Bless of
// a virtuous caster needs no skill.
Cast_Refusal Check_Realm_Skill(const TEntity& caster, const TSpell& spell, int32_t level, int32_t required,
                               Cast_Refusal refusal) {
    if (spell.Realm == REALM_ELEMENTAL) {
        if (caster.NET_SKILL[SKILL_ARCANE_ELEMENTAL] < required) refusal = Cast_Refusal::SKILL;
    } else if (spell.Realm == REALM_DIVINATION) {
        const bool blessed = spell.Name == "Bless" && level == 1 && caster.Axiom == AXIOM_VIRTUOUS;
        if (caster.NET_SKILL[SKILL_ARCANE_DIVINATION] < required && !blessed) refusal = Cast_Refusal::SKILL;
    }
    return refusal;
}

// Casting with hostile creatures at one's elbow may be spoiled; the roll is made even when the
// cast is already refused.
void Roll_Spoiling(const TEntity& caster, TSpell& spell) {
    const int32_t pressure = Neighbour_Pressure(caster);
    if (pressure <= 0) return;
    const int32_t realm_skill = spell.Realm == REALM_DIVINATION ? caster.NET_SKILL[SKILL_ARCANE_DIVINATION]
                                                                : caster.NET_SKILL[SKILL_ARCANE_ELEMENTAL];
    const int32_t skill = realm_skill + caster.NET_ATT[ATT_CONCENTRATION] / 5;
    if (Rand(1, 20) < pressure + 10 - skill) spell.Failure = 1;
}

}  // namespace

TCastOutcome Cast_Spell(TEntity& self, const std::string& name, int32_t level, int32_t slot, const TSpellAim& aim) {
    TCastOutcome outcome;
    if (self.Action != ACTION_DEATH && self.Action != ACTION_IDLE) return outcome;
    if (Sys.CombatMode == COMBAT_PARRY) {
        Add_Message("You cannot cast a spell while in Parry Combat Mode.", 1);
        Play_Notice();
        return outcome;
    }
    if (aim.creature && Busy_Creature(*aim.creature)) return outcome;

    self.Casting_Spell = TSpell::Fetch_Spell(name, level);
    // A spell the table does not hold cannot be cast: the cast is simply not started.
    if (!self.Casting_Spell) return outcome;
    TSpell& spell = *self.Casting_Spell;
    Cast_Refusal refusal = Cast_Refusal::NONE;

    if (spell.Range == 1) {
        if (aim.tile != 0 && Distance(self.Tile, aim.tile) > TOUCH_REACH) refusal = Cast_Refusal::OUT_OF_REACH;
        if (aim.creature && Distance(self.Tile, aim.creature->Tile) > TOUCH_REACH) refusal = Cast_Refusal::OUT_OF_REACH;
    }

    refusal = Take_Spell_Target(self, spell, slot, aim, refusal, outcome);

    if (self.Target_Entity) {
        if (LineOfSight(self.Tile, self.Target_Entity->Tile, LOS_SIGHT) != 0) {
            refusal = Cast_Refusal::OBSCURED;
        } else if (self.Target_Entity->Alignment == ALIGNMENT_NEUTRAL && Sys.ForceAttack == 0) {
            Add_Message("You must hold down Left Shift to cast a spell on a non-hostile target.", 1);
            Play_Notice();
            self.Casting_Spell = nullptr;
            outcome.end = TCastEnd::NEEDS_SHIFT;
            return outcome;
        }
    }
    if (self.Target_Object && LineOfSight(self.Tile, self.Target_Object->Tile, LOS_SIGHT) != 0)
        refusal = Cast_Refusal::OBSCURED;

    const int32_t required = spell.Skill_Req(level);
    refusal = Check_Realm_Skill(self, spell, level, required, refusal);
    Roll_Spoiling(self, spell);

    if (slot != 0) {
        const auto item = Inventory_Slot_Item(slot);
        if (item && !item->Description.empty() && self.Ability_ID(item->Rarity) == 1) {
            self.Casting_Spell = nullptr;
            return outcome;
        }
    }

    if (spell.Mana_Cost(spell.Level) > self.Current_MP) {
        Play_Notice();
        Add_Message("Unable to cast! The power of the spell exceeds your available Mana Points.", 1);
        self.Casting_Spell = nullptr;
        return outcome;
    }

    const int32_t weight_limit = self.NET_ATT[ATT_STRENGTH] / 3;
    const float held = Slot_Weight(SLOT_WEAPON) + Slot_Weight(SLOT_SHIELD) + Slot_Weight(SLOT_GAUNTLETS);
    if (held > static_cast<float>(weight_limit) && Sys.EntityNearPlayer == 1) refusal = Cast_Refusal::TOO_HEAVY;

    if (!aim.on_world && spell.Name != "Lore") refusal = Cast_Refusal::SILENT;

    if (refusal == Cast_Refusal::NONE) {
        if (spell.Name == "Lore") {
            spell.ItemX = aim.item_x;
            spell.ItemY = aim.item_y;
        }
        self.SetAction(ACTION_CAST);
        outcome.end = TCastEnd::STARTED;
        return outcome;
    }
    Report(refusal, spell, required);
    if (refusal == Cast_Refusal::TOO_HEAVY) {
        outcome.too_heavy = true;
        outcome.hold_limit = weight_limit;
    }
    self.Casting_Spell = nullptr;
    outcome.end = TCastEnd::REFUSED;
    return outcome;
}

int32_t NPC_Choose_Spell(TEntity& self) {
    struct Choice {
        int32_t ability;
        const char* spell;
        int32_t level;
        const char* sound;
    };
    static constexpr Choice choices[] = {
        {6, "Fleshboil", 3, "cast_div"},
        {7, "Spark", 3, "sfx_cast_elem"},
        {8, "Fireball", 3, "sfx_cast_elem"},
        {29, "Sunder Flesh", 1, "cast_div"},
    };
    std::shared_ptr<TSpell> spell;
    for (const Choice& c : choices) {
        if (self.Ability != c.ability) continue;
        spell = TSpell::Fetch_Spell(c.spell, c.level);
        if (!spell) break;
        ADVANCED_SFX(c.sound, self.Tile);
        Add_Message(self.Name + " has cast '" + c.spell + "'.", 1);
        break;
    }
    self.Casting_Spell = spell;
    // A creature with no spell to cast (another ability, or its spell missing from the table)
    // gives up the cast and stands idle again instead of holding the cast pose for ever.
    if (!self.Casting_Spell) {
        self.SetAction(ACTION_IDLE);
        self.Frame = 1;
        return 0;
    }
    self.Casting_Spell->Target_Tile = self.Target_Tile;
    return 0;
}

std::string Casting_Spell_Name(const TEntity& caster) {
    return caster.Casting_Spell ? caster.Casting_Spell->Name : std::string();
}
