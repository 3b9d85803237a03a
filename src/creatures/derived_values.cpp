// The player's derived values: everything that follows from base attributes and skills,
// conditions, timed effects, combat mode and the equipment carried in PInv.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/challenges.h"
#include "core/message_log.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/armour_wear.h"
#include "creatures/attack_start.h"
#include "creatures/derived_values.h"
#include "creatures/light.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

const TItem& BlankItem() {
    static const TItem blank;
    return blank;
}

// The item in slot s; a blank item where the inventory or the slot is missing.
const TItem& SlotOrBlank(size_t s) {
    if (!PInv || s >= PInv->Item.size() || !PInv->Item[s]) return BlankItem();
    return *PInv->Item[s];
}

bool Holds(const TItem& item) {
    return !item.Description.empty();
}

// The item's skill id as an index of NET_SKILL; a value outside the skill ids reads entry 0.
size_t SkillIndex(const TItem& item) {
    return item.Skill_Req >= 0 && item.Skill_Req < ENTITY_NET_SKILL_SLOTS ? size_t(item.Skill_Req) : 0;
}

// v times a single-precision factor, the product taken exactly and truncated toward zero.
int32_t ExactTimes(int32_t v, float factor) {
    return int32_t(double(v) * double(factor));
}

// base + v times a single-precision factor, taken exactly and truncated toward zero.
int32_t AddTimes(int32_t base, int32_t v, float factor) {
    return int32_t(double(base) + double(v) * double(factor));
}

// FloatRound of v times a single-precision factor, the product first rounded to single
// precision.
int32_t RoundedTimes(int32_t v, float factor) {
    return FloatRound(float(double(v) * double(factor)));
}

// Grades of weapon skill: the tier count is how many of them the skill reaches.
int32_t Tiers(int32_t skill) {
    static constexpr int32_t grades[] = {1, 2, 3, 4, 5, 7, 9, 11, 14, 18, 23, 28, 33, 38, 43, 48, 53, 58};
    int32_t n = 0;
    for (int32_t g : grades)
        if (g <= skill) ++n;
    return n;
}

// A base resistance from the mean h of two attributes: 100 - e^((160 - h) x 0.029), truncated.
int32_t BaseResist(int32_t a, int32_t b) {
    const int32_t h = (a + b) / 2;
    const double v = 100.0 - std::exp(double(160 - h) * double(0.029f));
    // Absurdly low attributes would push the value beyond any integer.
    return int32_t(std::max(v, -1.0e9));
}

// The armour-skill test for one armour kind over the worn armour pieces.
int32_t ArmourAboveSkill(int32_t skill) {
    static constexpr size_t slots[] = {SLOT_HELM,      SLOT_TORSO, SLOT_LEGS, SLOT_BOOTS,
                                       SLOT_GAUNTLETS, SLOT_CLOAK, SLOT_BELT};
    if (!Player) return 0;
    for (size_t s : slots) {
        const TItem& item = SlotOrBlank(s);
        if (item.Skill_Req == skill && item.Skill_Level_Req() > Player->NET_SKILL[size_t(skill)]) return 1;
    }
    return 0;
}

bool CannotParry(const TItem& weapon) {
    return weapon.Description.find("Demon Oil") != std::string::npos ||
           weapon.Description.find("Flask") != std::string::npos;
}

}  // namespace

int32_t Check_For_LA_Skill() {
    return ArmourAboveSkill(SKILL_ARMOR_LIGHT);
}

int32_t Check_For_HA_Skill() {
    return ArmourAboveSkill(SKILL_ARMOR_HEAVY);
}

int32_t Check_For_SH_Skill() {
    if (!Player) return 0;
    const bool untrained = Player->NET_SKILL[SKILL_ARMOR_SHIELDS] == 0;
    return SlotOrBlank(SLOT_SHIELD).Skill_Req == SKILL_ARMOR_SHIELDS && untrained ? 1 : 0;
}

namespace {

// The weapon in hand as the later steps read it: a copy, since scripts run while the load is
// weighed may change the inventory.
struct WieldedWeapon {
    TItem item;
    bool armed = false;
    size_t skill = 0;  // index of NET_SKILL
    bool bow = false;
    int32_t tiers = 0;  // grades of weapon skill reached
};

WieldedWeapon Wielded(const TEntity& p) {
    WieldedWeapon w;
    w.item = SlotOrBlank(SLOT_WEAPON);
    w.armed = Holds(w.item);
    w.skill = SkillIndex(w.item);
    w.bow = w.armed && w.item.Skill_Req == SKILL_WEAPON_BOW;
    w.tiers = w.armed ? Tiers(p.NET_SKILL[w.skill]) : 0;
    return w;
}

void SetAllBonusResistFlags(TEntity& p) {
    p.FLAG_BONUS_R1 = p.FLAG_BONUS_R2 = p.FLAG_BONUS_R3 = p.FLAG_BONUS_R4 = 1;
}

// A weapon worn to nothing falls apart, when equipment degrades under the game's rules.
void DropBrokenWeapon(TEntity& p) {
    const TItem& w = SlotOrBlank(SLOT_WEAPON);
    if (CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES) && Holds(w) && w.Skill_Req != 0 && w.CondMax != 0 &&
        w.CondCurrent < 1) {
        Add_Message("Your " + w.Description + " just fell apart!!", 1);
        SFX("SFX_Break");
        // Whatever the player was doing ends, except a step under way (as a worn-out armour
        // piece): the slide and the step end set the player idle themselves.
        if (p.Travel_Dir == 0) p.Action = ACTION_IDLE;
        if (PInv) PInv->Item[SLOT_WEAPON] = std::make_shared<TItem>();
        Overlay_Update();
    }
}

// Clears what this pass recomputes and copies the base attributes and skills to the net ones;
// a concussion halves every skill.
void StartFromBaseValues(TEntity& p) {
    for (int32_t bit : {EFLAG_HEAVY_ARMOR_PENALTY, EFLAG_LIGHT_ARMOR_PENALTY, EFLAG_WEAPON_PENALTY,
                        EFLAG_SHIELD_PENALTY, EFLAG_ENCUMBERED, EFLAG_OVERBURDENED})
        ClearBit(p.FLAG, bit);
    p.FLAG_BONUS_R1 = p.FLAG_BONUS_R2 = p.FLAG_BONUS_R3 = p.FLAG_BONUS_R4 = 0;
    p.Mean_Weapon_Wear = 1.0f;
    p.Mean_Armor_Wear = 1.0f;

    for (size_t i = 1; i < ENTITY_ATTRIBUTE_SLOTS; ++i) p.NET_ATT[i] = p.ATTRIBUTE[i];
    const bool concussed = CheckBit(p.FLAG, EFLAG_CONCUSSION) != 0;
    for (size_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i)
        p.NET_SKILL[i] = concussed ? ExactTimes(p.SKILL[i], 0.5f) : p.SKILL[i];

    p.BASE_DAMAGE = p.BASE_TOHIT = p.BASE_AR = p.DamageRed = 0;
    p.NET_DAMAGE = p.BONUS_DAMAGE = p.NET_TOHIT = p.NET_AR = 0;
}

// Attribute effects, then the conditions, which come before the item bonuses and so never
// reduce them.
void ApplyAttributeEffectsAndConditions(TEntity& p) {
    auto& att = p.NET_ATT;
    if (p.Effect[EFFECT_NIMBLE] > 0) att[ATT_DEXTERITY] += 4 * p.Effect_Level[EFFECT_NIMBLE];
    if (p.Effect[EFFECT_OGRE] > 0) att[ATT_STRENGTH] += 4 * p.Effect_Level[EFFECT_OGRE];

    if (CheckBit(p.FLAG, EFLAG_BLOODBOIL))
        for (size_t a : {ATT_STRENGTH, ATT_ENDURANCE}) att[a] = ExactTimes(att[a], 0.5f);
    if (CheckBit(p.FLAG, EFLAG_BRAIN_MOLD))
        for (size_t a : {ATT_INTELLIGENCE, ATT_WISDOM, ATT_PERCEPTION}) att[a] = ExactTimes(att[a], 0.5f);
    if (CheckBit(p.FLAG, EFLAG_SHAMBLES))
        for (size_t a : {ATT_DEXTERITY, ATT_SPEED, ATT_CONCENTRATION}) att[a] = ExactTimes(att[a], 0.5f);
    if (CheckBit(p.FLAG, EFLAG_CURSED))
        for (size_t a = 1; a < ENTITY_ATTRIBUTE_SLOTS; ++a) att[a] = ExactTimes(att[a], 0.6f);
}

// The first equipment pass, quiver included: attribute and weapon-skill bonuses and radiant
// light. Resistances and the weapon's grade are read from what it leaves.
void AddAttributeAndWeaponSkillBonuses(TEntity& p) {
    ClearBit(p.Light, LIGHT_RADIANT);
    for (size_t s = SLOT_QUIVER; s <= SLOT_BOOTS; ++s) {
        const TItem& item = SlotOrBlank(s);
        for (size_t k = 0; k < 3; ++k) {
            const int32_t id = item.Bonus[k];
            const int32_t v = item.BonusVal[k];
            if (id >= 1 && id <= 8)
                p.NET_ATT[size_t(id)] += v;
            else if (id == 28)
                p.NET_SKILL[SKILL_UNARMED_COMBAT] += v;
            else if (id >= 29 && id <= 32)
                p.NET_SKILL[size_t(id - 8)] += v;
            else if (id == 34 || id == 35)
                p.NET_SKILL[size_t(id - 9)] += v;
            else if (id == 57)
                SetBit(p.Light, LIGHT_RADIANT);
        }
    }
}

// Reach and base damage: bare hands, or the weapon's kind plus its worn share of damage (with a
// notice once when it is nearly worn out) and a bow's arrows.
void SetReachAndBaseDamage(TEntity& p, const WieldedWeapon& w) {
    const auto& att = p.NET_ATT;
    p.Range = 70;
    if (!w.armed) {
        p.BASE_DAMAGE = (att[ATT_STRENGTH] + att[ATT_SPEED]) / 5 + p.NET_SKILL[SKILL_UNARMED_COMBAT] / 2;
        return;
    }
    switch (w.item.Skill_Req) {
    case SKILL_WEAPON_BOW:
        p.BASE_DAMAGE = (att[ATT_CONCENTRATION] + att[ATT_DEXTERITY]) / 5 + w.tiers;
        p.Range = 600;
        break;
    case SKILL_WEAPON_THROWN:
        p.BASE_DAMAGE = (att[ATT_SPEED] + att[ATT_DEXTERITY]) / 5 + w.tiers;
        p.Range = att[ATT_SPEED] * 32;
        break;
    case SKILL_WEAPON_PIERCING: p.BASE_DAMAGE = (att[ATT_DEXTERITY] + att[ATT_SPEED]) / 5 + w.tiers; break;
    default: p.BASE_DAMAGE = (att[ATT_STRENGTH] + att[ATT_SPEED]) / 5 + w.tiers; break;
    }
    if (w.item.Item_Category == IC_WAND) p.Range = 600;

    int32_t share = w.item.Base_Damage;
    if (w.item.CondCurrent > 0 && w.item.CondMax > 0) {
        p.Mean_Weapon_Wear = float(w.item.CondCurrent) / float(w.item.CondMax);
        share = FloatRound(float(double(w.item.Base_Damage) * double(p.Mean_Weapon_Wear)));
        if (p.Mean_Weapon_Wear < 0.1f) {
            if (Sys.Message[2] == 0) {
                Sys.Message[2] = 1;
                Add_Message("Your weapon is nearly worn out!", 2);
            }
        } else {
            Sys.Message[2] = 0;
        }
    }
    p.BASE_DAMAGE += share;
    if (w.bow && Holds(SlotOrBlank(SLOT_QUIVER))) p.BASE_DAMAGE += SlotOrBlank(SLOT_QUIVER).Base_Damage;
}

// Maxima, the bases of armour and to-hit, and the resistances from the skills as the first
// equipment pass left them; the net damage and to-hit start from their bases.
void SetMaximaBasesAndResistances(TEntity& p, const WieldedWeapon& w) {
    const auto& att = p.NET_ATT;
    const auto& skill = p.NET_SKILL;
    p.MAX_HP = p.GROSS_HP;
    p.MAX_MP = p.GROSS_MP;
    p.BASE_AR = (att[ATT_DEXTERITY] + att[ATT_SPEED]) / 5;
    p.BASE_TOHIT =
        (att[ATT_DEXTERITY] + att[ATT_CONCENTRATION]) / 5 + (w.armed ? w.tiers : skill[SKILL_UNARMED_COMBAT] / 2);

    p.NET_ELM_RESIST = BaseResist(att[ATT_CONCENTRATION], att[ATT_INTELLIGENCE]) + skill[SKILL_MEDITATION];
    p.NET_TOX_RESIST = BaseResist(att[ATT_ENDURANCE], att[ATT_STRENGTH]) + skill[SKILL_MEDICINE];
    p.NET_MAG_RESIST = BaseResist(att[ATT_CONCENTRATION], att[ATT_PERCEPTION]) + skill[SKILL_MEDITATION];
    p.NET_DIS_RESIST = BaseResist(att[ATT_ENDURANCE], att[ATT_WISDOM]) + skill[SKILL_MEDICINE];

    p.NET_DAMAGE = p.BASE_DAMAGE;
    p.NET_TOHIT = p.BASE_TOHIT;
}

// The second equipment pass over the worn pieces: armour, the other skills, combat values,
// resistances and maxima. Equipment carries no resistance past 99 (effects later may). Returns
// the armour points summed over the pieces and their bonuses.
int32_t AddArmourAndOtherBonuses(TEntity& p) {
    int32_t armour_sum = 0;
    for (size_t s = SLOT_HELM; s <= SLOT_BOOTS; ++s) {
        const TItem& item = SlotOrBlank(s);
        if (item.Base_AR != 0) {
            armour_sum += item.Base_AR;
            FailChallenge(CHALLENGE_UNTOUCHABLE);
        }
        for (size_t k = 0; k < 3; ++k) {
            const int32_t id = item.Bonus[k];
            const int32_t v = item.BonusVal[k];
            if (id >= 9 && id <= 19)
                p.NET_SKILL[size_t(id - 8)] += v;
            else if (id == 20)
                p.NET_SKILL[SKILL_MEDITATION] += v;
            else if (id >= 21 && id <= 26)
                p.NET_SKILL[size_t(id - 7)] += v;
            else if (id == 27)
                p.NET_SKILL[SKILL_MEDICINE] += v;
            else if (id == BONUS_TO_HIT)
                p.NET_TOHIT += v;
            else if (id == BONUS_EXTRA_DAMAGE)
                p.BONUS_DAMAGE += v;
            else if (id == BONUS_ARMOUR_RATING)
                armour_sum += v;
            else if (id == 40) {
                p.NET_ELM_RESIST += v;
                p.FLAG_BONUS_R1 = 1;
            } else if (id == 41) {
                p.NET_TOX_RESIST += v;
                p.FLAG_BONUS_R2 = 1;
            } else if (id == 42) {
                p.NET_MAG_RESIST += v;
                p.FLAG_BONUS_R3 = 1;
            } else if (id == 43) {
                p.NET_DIS_RESIST += v;
                p.FLAG_BONUS_R4 = 1;
            } else if (id == 44) {
                p.NET_ELM_RESIST += v;
                p.NET_TOX_RESIST += v;
                p.NET_MAG_RESIST += v;
                p.NET_DIS_RESIST += v;
                SetAllBonusResistFlags(p);
            } else if (id == 45)
                p.MAX_HP += v;
            else if (id == 46)
                p.MAX_MP += v;
        }
    }
    for (int32_t* r : {&p.NET_ELM_RESIST, &p.NET_TOX_RESIST, &p.NET_MAG_RESIST, &p.NET_DIS_RESIST})
        *r = std::min(*r, 99);
    return armour_sum;
}

// The parry mode's notices, each said once until a weapon can parry again.
void NoteWhyParryGivesNothing(const TEntity& p, const WieldedWeapon& w) {
    if (Sys.CombatMode != COMBAT_PARRY || !w.armed) return;
    if (CannotParry(w.item)) {
        if (Sys.Message[1] == 0) {
            Add_Message(
                "You are in Parry Mode, but you cannot parry with this weapon. You "
                "will receive no defense bonus from it.",
                2);
            Sys.Message[1] = 1;
        }
    } else if (p.NET_SKILL[w.skill] < 1) {
        if (Sys.Message[1] == 0) {
            Add_Message(
                "You are in Parry Mode, but you are not skilled with this weapon. You "
                "will receive no defense bonus from it.",
                2);
            Sys.Message[1] = 1;
        }
    } else {
        Sys.Message[1] = 0;
    }
}

// The combat mode trades damage against to-hit; the parry notices; a weapon above the player's
// grade in its skill is marked; hit and mana points are held within the new maxima; a quiver's
// to-hit and damage bonuses serve only a bow.
void ApplyCombatModeAndWeaponGrade(TEntity& p, const WieldedWeapon& w) {
    if (Sys.CombatMode == COMBAT_POWER_STRIKE) {
        p.NET_DAMAGE = RoundedTimes(p.NET_DAMAGE, 1.3f);
        p.NET_TOHIT = RoundedTimes(p.NET_TOHIT, 0.7f);
    } else if (Sys.CombatMode == COMBAT_FINESSE_STRIKE) {
        p.NET_DAMAGE = RoundedTimes(p.NET_DAMAGE, 0.7f);
        p.NET_TOHIT = RoundedTimes(p.NET_TOHIT, 1.3f);
    }

    NoteWhyParryGivesNothing(p, w);

    if (w.armed && w.item.Item_Category != IC_WAND && p.NET_SKILL[w.skill] < w.item.Skill_Level_Req())
        SetBit(p.FLAG, EFLAG_WEAPON_PENALTY);

    p.Current_HP = std::min(p.Current_HP, p.MAX_HP);
    p.Current_MP = std::min(p.Current_MP, p.MAX_MP);

    if (w.bow) {
        const TItem& quiver = SlotOrBlank(SLOT_QUIVER);
        for (size_t k = 0; k < 3; ++k) {
            if (quiver.Bonus[k] == BONUS_TO_HIT)
                p.NET_TOHIT += quiver.BonusVal[k];
            else if (quiver.Bonus[k] == BONUS_EXTRA_DAMAGE)
                p.BONUS_DAMAGE += quiver.BonusVal[k];
        }
    }
}

// The timed effects on the combat values, resistances and cartography.
void ApplyEffectsOnCombatValues(TEntity& p, const WieldedWeapon& w) {
    const auto& effect = p.Effect;
    const auto& level = p.Effect_Level;
    if (effect[EFFECT_ENCHANT] != 0 && w.armed) p.NET_DAMAGE += 2 * level[EFFECT_ENCHANT];
    if (effect[EFFECT_GREAT_PROT] != 0) {
        for (int32_t* r : {&p.NET_ELM_RESIST, &p.NET_TOX_RESIST, &p.NET_MAG_RESIST, &p.NET_DIS_RESIST}) *r += 20;
        SetAllBonusResistFlags(p);
    }
    if (effect[EFFECT_ENCHANT] > 0) p.BONUS_DAMAGE += 2;
    if (effect[EFFECT_BLESS] > 0) {
        p.NET_DAMAGE += level[EFFECT_BLESS];
        p.NET_TOHIT += level[EFFECT_BLESS];
    }
    if (effect[EFFECT_EARMOR] > 0) {
        p.NET_ELM_RESIST += 10 * level[EFFECT_EARMOR];
        p.FLAG_BONUS_R1 = 1;
    }
    if (effect[EFFECT_KEENSIGHT] > 0) p.NET_TOHIT += 8;
    if (effect[EFFECT_REVEAL_MAP] > 0) p.NET_SKILL[SKILL_CARTOGRAPHY] += 3 * level[EFFECT_REVEAL_MAP];
    if (effect[EFFECT_LEATHERSKIN] > 0) {
        p.BASE_AR += 5;
        p.DamageRed += 5;
    }
    if (effect[EFFECT_STONESKIN] > 0) {
        p.BASE_AR += 10;
        p.DamageRed += 15;
    }
}

// The penalties of a weapon above the player's grade, and of armour and shields above the
// player's skill.
void ApplyEquipmentSkillPenalties(TEntity& p) {
    if (CheckBit(p.FLAG, EFLAG_WEAPON_PENALTY)) {
        p.NET_TOHIT = ExactTimes(p.NET_TOHIT, 0.75f);
        p.NET_DAMAGE = ExactTimes(p.NET_DAMAGE, 0.75f);
    }
    if (Check_For_LA_Skill() != 0) {
        SetBit(p.FLAG, EFLAG_LIGHT_ARMOR_PENALTY);
        p.BASE_AR = ExactTimes(p.BASE_AR, 0.7f);
    }
    if (Check_For_HA_Skill() != 0) {
        SetBit(p.FLAG, EFLAG_HEAVY_ARMOR_PENALTY);
        p.BASE_AR = ExactTimes(p.BASE_AR, 0.4f);
    }
    if (Check_For_SH_Skill() != 0) {
        SetBit(p.FLAG, EFLAG_SHIELD_PENALTY);
        p.NET_TOHIT = ExactTimes(p.NET_TOHIT, 0.7f);
    }
}

// The Gravedigger's Amulet keeps a lasting flame (a flame from the spell is not ours to take);
// a lit lantern in the shield hand gives light.
void UpdateAmuletFlameAndLantern(TEntity& p) {
    const bool amulet = SlotOrBlank(SLOT_AMULET).Description == "Gravedigger's Amulet";
    if (amulet && p.Effect[EFFECT_GRAVEFLAME] == 0) {
        Apply_Effect(p, EFFECT_GRAVEFLAME, -1, -1);
    } else if (!amulet && p.Effect[EFFECT_GRAVEFLAME] < 0) {
        Remove_Effect(p, EFFECT_GRAVEFLAME);
        p.Effect[EFFECT_GRAVEFLAME] = 0;
    }

    const TItem& lantern = SlotOrBlank(SLOT_SHIELD);
    if (lantern.Description == "Lantern" && lantern.CondCurrent > 0)
        SetBit(p.Light, LIGHT_LANTERN);
    else
        ClearBit(p.Light, LIGHT_LANTERN);
}

// The story items carried: the first sight of each starts its quest step.
void NoticeStoryItem(const TItem& item) {
    if (item.Description == "Crux of Terra" && Sys.Quest[QUEST_FLAG_CRUX_LIFTED] == 0) {
        Story_Event_Request(5, 0);
        Script_Request("quest 19 9", 0, 0, 1);
    }
    if (item.Description == "Akadai Withered Head" && Sys.Quest[QUEST_FLAG_AKADAI_HEAD_HINT] == 0 &&
        (Sys.Quest[21] == 1 || Sys.Quest[13] == -2)) {
        Add_Message(
            "Perhaps this Withered Akadai Head would be a suitable gift for Alundar? "
            "How would he know what the current Kingspawn looks like?",
            5);
        Script_Request("quest 21 9", 0, 0, 1);
        Sys.Quest[QUEST_FLAG_AKADAI_HEAD_HINT] = 1;
    }
}

// Load and wealth over every slot (the story items noticed on the way), the Wealthy Lord
// challenge, the maximum load and the encumbered and overburdened flags.
void WeighLoadAndWealth(TEntity& p) {
    float load = 0.0f;
    int64_t wealth = 0;  // wide enough for any damaged stack
    for (size_t s = 1; s <= SLOT_LAST_BELT; ++s) {
        // Held here: a script run below may replace the slot's item.
        const std::shared_ptr<TItem> item = PInv ? PInv->Item[s] : nullptr;
        if (!item) continue;
        if (item->Item_Category == IC_WATERSKIN) item->Weight = 1.0f + 0.5f * float(item->CondCurrent);
        load += item->Quantity < 1 ? item->Weight : item->Weight * float(item->Quantity);
        if (Holds(*item))
            wealth += item->Combinable == 1 && item->Quantity > 1 ? int64_t(item->Value) * item->Quantity
                                                                  : int64_t(item->Value);
        NoticeStoryItem(*item);
        // A script run above may have replaced the inventory.
        if (!PInv) break;
    }
    if (Held_Item) load += Held_Item->Weight * float(Held_Item->Quantity);
    p.Current_Weight = load + float(PInv ? PInv->Torches : 0) * 0.2f;
    if (wealth + (PInv ? PInv->Gold : 0) > 79999)
        SetBit(Sys.Challenges, CHALLENGE_WEALTHY_LORD);
    else
        ClearBit(Sys.Challenges, CHALLENGE_WEALTHY_LORD);
    p.Maximum_Weight = (float(p.NET_ATT[ATT_STRENGTH]) + 0.5f * float(p.NET_ATT[ATT_CONCENTRATION])) * 4.0f;
    // Load over maximum above 0.89, compared exactly without dividing: a maximum of 0 (no
    // strength nor concentration left) only makes the player overburdened below.
    const double limit = double(0.89f) * double(p.Maximum_Weight);
    const double carried = double(p.Current_Weight);
    const bool encumbered = p.Maximum_Weight > 0.0f   ? carried > limit
                            : p.Maximum_Weight < 0.0f ? carried < limit
                                                      : carried > 0.0;
    if (encumbered) SetBit(p.FLAG, EFLAG_ENCUMBERED);
    if (p.Current_Weight >= p.Maximum_Weight) {
        SetBit(p.FLAG, EFLAG_OVERBURDENED);
        ClearBit(p.FLAG, EFLAG_ENCUMBERED);
    }
}

// Damage reduction from the armour skills for the helm, torso and legs, and the damage kind of
// the player's blows from the weapon's skill.
void SetDamageReductionAndKind(TEntity& p, const WieldedWeapon& w) {
    for (size_t s : {SLOT_HELM, SLOT_TORSO, SLOT_LEGS}) {
        const TItem& item = SlotOrBlank(s);
        const bool legs = s == SLOT_LEGS;
        if (item.Skill_Req == SKILL_ARMOR_LIGHT && p.NET_SKILL[SKILL_ARMOR_LIGHT] != 0)
            p.DamageRed = AddTimes(p.DamageRed, p.NET_SKILL[SKILL_ARMOR_LIGHT], legs ? 0.2f : 0.3f);
        if (item.Skill_Req == SKILL_ARMOR_HEAVY && p.NET_SKILL[SKILL_ARMOR_HEAVY] != 0)
            p.DamageRed = AddTimes(p.DamageRed, p.NET_SKILL[SKILL_ARMOR_HEAVY], legs ? 0.3f : 0.5f);
    }

    switch (w.item.Skill_Req) {
    case SKILL_WEAPON_SWORD: p.Attack_Damage_Type = DAMAGE_SLASH; break;
    case SKILL_WEAPON_CLEAVING: p.Attack_Damage_Type = DAMAGE_CLEAVE; break;
    case SKILL_WEAPON_PIERCING: p.Attack_Damage_Type = DAMAGE_PIERCE; break;
    case SKILL_WEAPON_BLUDGEONING:
    case SKILL_WEAPON_THROWN:
    case 0: p.Attack_Damage_Type = DAMAGE_BLUDGEON; break;
    case SKILL_WEAPON_BOW: p.Attack_Damage_Type = DAMAGE_ARROW; break;
    default: break;
    }
}

// The armour rating: the base plus the armour points scaled by the armour's mean wear, plus
// the weapon skill while parrying with a weapon that can parry.
void SetArmourRating(TEntity& p, const WieldedWeapon& w, int32_t armour_sum) {
    int32_t cond_current = 0;
    int32_t cond_max = 0;
    for (size_t s : {SLOT_HELM, SLOT_CLOAK, SLOT_TORSO, SLOT_GAUNTLETS, SLOT_BELT, SLOT_LEGS, SLOT_BOOTS}) {
        const TItem& item = SlotOrBlank(s);
        if (item.CondMax > 0) {
            cond_current += item.CondCurrent;
            cond_max += item.CondMax;
        }
    }
    if (cond_current > 0 && cond_max > 0) p.Mean_Armor_Wear = float(cond_current) / float(cond_max);
    p.NET_AR = p.BASE_AR + FloatRound(float(double(armour_sum) * double(p.Mean_Armor_Wear)));
    if (Sys.CombatMode == COMBAT_PARRY && w.armed && !CannotParry(w.item) && p.NET_SKILL[w.skill] >= 1)
        p.NET_AR += p.NET_SKILL[w.skill];
}

// Carrying too much costs to-hit and damage.
void ApplyBurden(TEntity& p) {
    if (CheckBit(p.FLAG, EFLAG_ENCUMBERED)) {
        p.NET_TOHIT = ExactTimes(p.NET_TOHIT, 0.8f);
        p.NET_DAMAGE = ExactTimes(p.NET_DAMAGE, 0.8f);
    }
    if (CheckBit(p.FLAG, EFLAG_OVERBURDENED)) {
        p.NET_TOHIT = ExactTimes(p.NET_TOHIT, 0.6f);
        p.NET_DAMAGE = ExactTimes(p.NET_DAMAGE, 0.6f);
    }
}

// Jack Of All Trades holds with twenty base skills above 4; True Warrior fails with a ring or
// an amulet worn.
void UpdateEquipmentChallenges(const TEntity& p) {
    ClearBit(Sys.Challenges, CHALLENGE_JACK_OF_ALL_TRADES);
    int32_t trained = 0;
    for (size_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i)
        if (p.SKILL[i] > 4) ++trained;
    if (trained >= 20) SetBit(Sys.Challenges, CHALLENGE_JACK_OF_ALL_TRADES);

    for (size_t s : {SLOT_RING_1, SLOT_RING_2, SLOT_AMULET})
        if (Holds(SlotOrBlank(s))) FailChallenge(CHALLENGE_TRUE_WARRIOR);
}

}  // namespace

// Recomputes the player's derived values in a fixed order: each step reads what the earlier
// ones left (the resistances read the skills after the first equipment pass only, the
// penalties apply after the effects), and scripts run while the load is weighed.
int32_t Update_Stats(TEntity& self) {
    DropBrokenWeapon(self);
    StartFromBaseValues(self);
    ApplyAttributeEffectsAndConditions(self);
    AddAttributeAndWeaponSkillBonuses(self);
    const WieldedWeapon weapon = Wielded(self);
    SetReachAndBaseDamage(self, weapon);
    SetMaximaBasesAndResistances(self, weapon);
    const int32_t armour_sum = AddArmourAndOtherBonuses(self);
    ApplyCombatModeAndWeaponGrade(self, weapon);
    ApplyEffectsOnCombatValues(self, weapon);
    ApplyEquipmentSkillPenalties(self);
    UpdateAmuletFlameAndLantern(self);
    WeighLoadAndWealth(self);
    SetDamageReductionAndKind(self, weapon);
    SetArmourRating(self, weapon, armour_sum);
    ApplyBurden(self);
    UpdateEquipmentChallenges(self);
    ResetSkillFeat(self);
    Adjust_Light(self);
    return 0;
}
