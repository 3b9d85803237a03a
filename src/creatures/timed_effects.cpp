// Timed effects: starting an effect (its save, stacking, side changes, message, sound and
// particles) and undoing its side changes when it ends. The upkeep and the creatures' turn
// count the slots down; the Parts of the game that read a slot apply its rule while it runs.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "core/random.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "magic/spell.h"
#include "render/effects.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "ui/message_log.h"

namespace {

// Light, rounds and some particles belong to the player; with no game running the record at
// hand is the only one there is.
TEntity& The_Player(TEntity& self) {
    return Player ? *Player : self;
}

// A new light shows at once, before anything else happens, and may end hiding in shadows.
void Show_New_Light(TEntity& self) {
    Draw_Game_Screen();
    Sys.Xflip();
    self.Check_HideInShadow();
}

void Apply_Poison(TEntity& self, int32_t duration) {
    int32_t& turns = self.Effect[EFFECT_POISONED];
    int32_t& doses = self.Effect_Level[EFFECT_POISONED];
    if (Rand(1, 100) <= self.NET_TOX_RESIST) {
        Add_Message("[Save vs Toxins: SUCCESS!] " + self.Name +
                        " has resisted the effects of the toxin!",
                    4);
        return;
    }
    if (turns == 0) {
        Add_Message("[Save vs Toxins: FAILED!] " + self.Name + " has been poisoned!", 2);
        doses = 1;
    } else {
        ++doses;
        Add_Message("[Save vs Toxins: FAILED!] " + self.Name + " has been further poisoned! [Poison x" +
                        std::to_string(doses) + "]",
                    2);
    }
    // A script can name any number of turns: the sum is kept within the 32-bit range.
    turns = int32_t(std::clamp<int64_t>(int64_t(turns) + duration, INT32_MIN, INT32_MAX));
    // For the player this product is all the damage the poison still has to deal.
    if (int64_t(turns) * int64_t(doses) > int64_t(self.MAX_HP))
        Add_Message(self.Name + " is mortally poisoned...", 2);
    Add_Effect("Colored Mist", self.Tile, 8);
}

// Leatherskin and Stoneskin cannot run together: starting one ends the other on the spot.
void Neutralize(TEntity& self, int32_t other, const std::string& name) {
    if (self.Effect[size_t(other)] == 0) return;
    Add_Message("Your " + name + " effect has been neutralized.", 2);
    self.Effect[size_t(other)] = 0;
    self.Effect_Level[size_t(other)] = 0;
}

}  // namespace

int32_t TEntity::Apply_Effect(int32_t id, int32_t level, int32_t duration) {
    const int32_t T = Tile;
    TEntity& hero = The_Player(*this);
    auto set = [this](int32_t slot, int32_t turns) { Effect[size_t(slot)] = turns; };
    auto set_level = [this](int32_t slot, int32_t value) { Effect_Level[size_t(slot)] = value; };

    switch (id) {
    case EFFECT_CHAMELEON:
        set(id, duration);
        Add_Message("You blend in with your surroundings, making it harder for your enemies to target you.", 3);
        SFX("SFX_Compress");
        Add_Effect("Flare", T, 2);
        break;
    case EFFECT_CHARMED:
        set(id, duration);
        Add_Message("An aura of enlightenment surrounds you, You are temporarily immune from curses!", 3);
        SFX("SFX_Compress");
        SFX("2_pos1");
        Add_Effect("Flare", T, 2);
        Add_Effect("Flare", T, 1);
        break;
    case EFFECT_PARALYZED:
        set(id, duration);
        if (Sys.CombatMode == COMBAT_PARRY) Sys.CombatMode = COMBAT_NORMAL;
        Add_Message("You are paralyzed and cannot perform any actions. Press [SPACE] to pass this round.", 5);
        Sys.ConstWalk = 0;
        Update_Stats();
        break;
    case EFFECT_POISONED:
        Apply_Poison(*this, duration);
        break;
    case EFFECT_STUNNED:
        set(id, duration);
        if (Sys.CombatMode == COMBAT_PARRY) Sys.CombatMode = COMBAT_NORMAL;
        Add_Message("You are stunned and cannot perform any actions. Press [SPACE] to pass this round.", 5);
        Update_Stats();
        Sys.ConstWalk = 0;
        break;
    case EFFECT_TRIPPED:
        set(id, 1);
        Add_Message(Name + " is off-balance for one round.", 3);
        Add_Effect("Stunned", T, 0);
        ADVANCED_SFX("sfx_slip", T);
        break;
    case EFFECT_DENSENIM:
        set(id, duration);
        set_level(id, level);
        Add_Message("A bubble of dense air surrounds you, protecting you from " +
                        std::to_string(int64_t(level) * 10 + 30) + "% of all physical projectiles.",
                    3);
        Add_Effect("Bubble", hero.Tile, 0);
        SFX("SFX_Deflect");
        break;
    case EFFECT_ENCHANT:
        set(id, duration);
        Add_Message("Weapons held in your hand now produce an additional 2 points of damage.", 5);
        SFX("SFX_Chimes");
        Add_Effect("Shower", T, 2);
        break;
    case EFFECT_CATEYES:
        set(id, duration);
        SetBit(hero.Light, LIGHT_CATEYES);
        Adjust_Light();
        Add_Message("Your eyesight has become hyper-sensitive to the dark.", 3);
        Add_Effect("Flare", T, 3);
        SFX("2_pos1");
        break;
    case EFFECT_GRAVEFLAME:
        SetBit(hero.Light, LIGHT_GRAVEFLAME);
        Adjust_Light();
        set(id, duration);
        Add_Message("A magickal red flame hovers above your head, illuminating your surroundings.", 3);
        Add_Effect("Flare", T, 3);
        SFX("SFX_TorchOn");
        Show_New_Light(*this);
        break;
    case EFFECT_BLESS:
        Add_Message(Axiom == 4 ? "The gods of the underworld have temporarily granted you heightened combat skills."
                               : "You have been blessed by divinity and temporarily possess heightened combat skills.",
                    3);
        Add_Effect("Flare", T, 4);
        Add_Effect("Divine Light", hero.Tile, 0);
        SFX("SFX_Bless");
        set_level(id, level);
        set(id, 100);
        break;
    case EFFECT_HASTE:
        set(id, duration);
        hero.RoundsPerTurn = 2;
        Add_Message("You feel as if you are moving twice as fast as the world around you.", 3);
        Add_Effect("Flare Burst", T, 4);
        SFX("SFX_Haste");
        break;
    case EFFECT_OGRE:
        set(id, duration);
        set_level(id, level);
        Add_Message("You feel a surge of strength and power.", 3);
        Add_Effect("Flare Burst", T, 1);
        SFX("SFX_Compress");
        break;
    case EFFECT_INVISIBLE:
        set(id, duration);
        Add_Message("You are now invisible!", 3);
        Add_Effect("Flare", T, 4);
        SFX("SFX_Compress");
        for (const auto& creature : Entity_List)
            if (creature && creature->Target_Entity.get() == this) creature->Target_Entity = nullptr;
        break;
    case EFFECT_LEATHERSKIN:
        Neutralize(*this, EFFECT_STONESKIN, "Stoneskin");
        set(id, duration);
        set_level(id, 5);
        Add_Message("Your flesh becomes tough and thickened like leather (+5 Armor Rating, +5 Damage Reduction).", 3);
        Add_Effect("Flare", T, 1);
        Add_Effect("Swirl", T, 0);
        SFX("sfx_entangle");
        break;
    case EFFECT_NIMBLE:
        set(id, duration);
        set_level(id, level);
        Add_Message("You feel much more nimble and swift.", 3);
        Add_Effect("Flare Burst", T, 4);
        SFX("SFX_Haste");
        break;
    case EFFECT_REVEAL_MAP:
        // The mapping itself is the spell's; the slot keeps no running time. A script may start
        // the effect with no spell being cast: the wave then shows at level 1.
        Add_Message("A sonic wave maps your surroundings.", 3);
        SFX("SFX_Ping");
        Add_Effect("Sonic", hero.Tile, Casting_Spell ? Casting_Spell->Level : 1);
        break;
    case EFFECT_STONESKIN:
        Neutralize(*this, EFFECT_LEATHERSKIN, "Leatherskin");
        set(id, duration);
        set_level(id, 15);
        Add_Message("Your flesh becomes hard like stone, yet you still feel light and nimble (+10 Armor Rating, +15 Damage Reduction)", 3);
        Add_Effect("Flare", T, 1);
        Add_Effect("Swirl", T, 0);
        SFX("sfx_entangle");
        break;
    case EFFECT_KEENSIGHT:
        set(id, 100);
        set_level(id, level);
        Add_Message("You feel as if you have a heightened sense of accuracy.", 3);
        Add_Effect("Flare", T, 1);
        SFX("2_pos1");
        break;
    case EFFECT_ENKINDLE:
        set(id, duration);
        set_level(id, level);
        Add_Message("Weapons held in your hand now produce an additional " +
                        std::to_string(int64_t(level) * 2) + " points of fire damage.",
                    5);
        SFX("SFX_Chimes");
        Add_Effect("Shower", T, 2);
        break;
    case EFFECT_EARMOR:
        Add_Message("You have increased your tolerance to elements such as fire, cold and electricity.", 3);
        set(id, duration);
        set_level(id, level);
        Add_Effect("Flare", T, 1);
        Add_Effect("Swirl", T, 0);
        SFX("SFX_Compress");
        break;
    case EFFECT_PREDATOR:
        set(id, duration);
        Add_Message("You can now see the electromagnetic aura that all living creatures produce.", 3);
        Add_Effect("Flare", T, 3);
        SFX("2_pos1");
        break;
    case EFFECT_FORT_MANA:
        set(id, 10);
        Add_Message("For the next 10 rounds, all spells can be cast using half the mana as normal.", 3);
        SFX("2_pos1");
        Add_Effect("Flare", T, 2);
        break;
    case EFFECT_GREAT_PROT:
        set(id, 120);
        Add_Message("You have an overall increased level of protection again poisons, disease, elements and magick.", 3);
        SFX("SFX_Compress");
        Add_Effect("Flare Burst", T, 2);
        break;
    case EFFECT_GUIDING_LIGHT:
        SetBit(hero.Light, LIGHT_GUIDING_LIGHT);
        Adjust_Light();
        set(id, duration);
        Add_Message("A magickal blue orb hovers above your head, illuminating your surroundings.", 3);
        Add_Effect("Flare", T, 3);
        SFX("sfx_cure");
        Show_New_Light(*this);
        break;
    case EFFECT_BLIND:
        Add_Message("You have been temporarily blinded by a toxic spray!", 3);
        set(id, duration);
        break;
    default:
        // 3, 6, 29, 30 and ids outside the table have no steps.
        break;
    }

    // A negative level comes from inside the recomputation of the derived values itself.
    if (level >= 0 && ID == 0) Update_Stats();
    return 0;
}

int32_t TEntity::Remove_Effect(int32_t id) {
    switch (id) {
    case EFFECT_CATEYES:
        ClearBit(The_Player(*this).Light, LIGHT_CATEYES);
        Adjust_Light();
        break;
    case EFFECT_GRAVEFLAME:
        ClearBit(Light, LIGHT_GRAVEFLAME);
        Adjust_Light();
        Show_New_Light(*this);
        break;
    case EFFECT_GUIDING_LIGHT:
        ClearBit(Light, LIGHT_GUIDING_LIGHT);
        Adjust_Light();
        Show_New_Light(*this);
        break;
    case EFFECT_HASTE:
        RoundsPerTurn = 1;
        Effect[EFFECT_HASTE] = 0;
        Update_Stats();
        break;
    case EFFECT_POISONED:
        Add_Message("Your body has successfully neutralized the poisons in your bloodstream.", 4);
        break;
    default:
        Update_Stats();
        break;
    }
    return 0;
}
