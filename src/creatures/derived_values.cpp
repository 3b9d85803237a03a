// The player's derived values: everything that follows from base attributes and skills,
// conditions, timed effects, combat mode and the equipment carried in PInv.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/system.h"
#include "creatures/entity.h"
#include "items/inventory.h"
#include "items/item.h"
#include "render/equipment_overlay.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/challenges.h"
#include "script/parse_script.h"
#include "script/story_events.h"
#include "sound/sound_engine.h"
#include "ui/message_log.h"

namespace {

const TItem& Blank() {
    static const TItem blank;
    return blank;
}

// The item in slot s; a blank item where the inventory or the slot is missing.
const TItem& Slot(size_t s) {
    if (!PInv || s >= PInv->Item.size() || !PInv->Item[s]) return Blank();
    return *PInv->Item[s];
}

bool Holds(const TItem& item) {
    return !item.Description.empty();
}

// The item's skill id as an index of NET_SKILL; a value outside the skill ids reads entry 0.
size_t SkillIndex(const TItem& item) {
    return item.Skill_Req >= 0 && item.Skill_Req < ENTITY_NET_SKILL_SLOTS ? size_t(item.Skill_Req)
                                                                           : 0;
}

// v times a single-precision factor, the product taken exactly and truncated toward zero.
int32_t Times(int32_t v, float factor) {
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
    static constexpr int32_t grades[] = {1,  2,  3,  4,  5,  7,  9,  11, 14,
                                         18, 23, 28, 33, 38, 43, 48, 53, 58};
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
        const TItem& item = Slot(s);
        if (item.Skill_Req == skill && item.Skill_Level_Req() > Player->NET_SKILL[size_t(skill)])
            return 1;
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
    return Slot(SLOT_SHIELD).Skill_Req == SKILL_ARMOR_SHIELDS && untrained ? 1 : 0;
}

int32_t TEntity::Update_Stats() {
    auto& att = NET_ATT;
    auto& skill = NET_SKILL;

    // 1. A weapon worn to nothing falls apart.
    {
        const TItem& w = Slot(SLOT_WEAPON);
        if (CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES) && Holds(w) && w.Skill_Req != 0 &&
            w.CondMax != 0 && w.CondCurrent < 1) {
            Add_Message("Your " + w.Description + " just fell apart!!", 1);
            SFX("SFX_Break");
            Action = ACTION_IDLE;
            if (PInv) PInv->Item[SLOT_WEAPON] = std::make_shared<TItem>();
            Overlay_Update();
        }
    }

    // 2. Reset what this pass owns.
    for (int32_t bit : {EFLAG_HEAVY_ARMOR_PENALTY, EFLAG_LIGHT_ARMOR_PENALTY, EFLAG_WEAPON_PENALTY,
                        EFLAG_SHIELD_PENALTY, EFLAG_ENCUMBERED, EFLAG_OVERBURDENED})
        ClearBit(FLAG, bit);
    FLAG_BONUS_R1 = FLAG_BONUS_R2 = FLAG_BONUS_R3 = FLAG_BONUS_R4 = 0;
    Mean_Weapon_Wear = 1.0f;
    Mean_Armor_Wear = 1.0f;

    // 3. Base copies; a concussion halves every skill.
    for (size_t i = 1; i < ENTITY_ATTRIBUTE_SLOTS; ++i) att[i] = ATTRIBUTE[i];
    const bool concussed = CheckBit(FLAG, EFLAG_CONCUSSION) != 0;
    for (size_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i)
        skill[i] = concussed ? Times(SKILL[i], 0.5f) : SKILL[i];

    // 4.
    BASE_DAMAGE = BASE_TOHIT = BASE_AR = DamageRed = 0;
    NET_DAMAGE = BONUS_DAMAGE = NET_TOHIT = NET_AR = 0;

    // 5. Attribute effects.
    if (Effect[EFFECT_NIMBLE] > 0) att[ATT_DEXTERITY] += 4 * Effect_Level[EFFECT_NIMBLE];
    if (Effect[EFFECT_OGRE] > 0) att[ATT_STRENGTH] += 4 * Effect_Level[EFFECT_OGRE];

    // 6. Conditions, before the item bonuses, which they never reduce.
    if (CheckBit(FLAG, EFLAG_BLOODBOIL))
        for (size_t a : {ATT_STRENGTH, ATT_ENDURANCE}) att[a] = Times(att[a], 0.5f);
    if (CheckBit(FLAG, EFLAG_BRAIN_MOLD))
        for (size_t a : {ATT_INTELLIGENCE, ATT_WISDOM, ATT_PERCEPTION})
            att[a] = Times(att[a], 0.5f);
    if (CheckBit(FLAG, EFLAG_SHAMBLES))
        for (size_t a : {ATT_DEXTERITY, ATT_SPEED, ATT_CONCENTRATION}) att[a] = Times(att[a], 0.5f);
    if (CheckBit(FLAG, EFLAG_CURSED))
        for (size_t a = 1; a < ENTITY_ATTRIBUTE_SLOTS; ++a) att[a] = Times(att[a], 0.6f);

    // 7. Equipment pass A: attributes, weapon skills and radiant light, quiver included.
    ClearBit(Light, LIGHT_RADIANT);
    for (size_t s = SLOT_QUIVER; s <= SLOT_BOOTS; ++s) {
        const TItem& item = Slot(s);
        for (size_t k = 0; k < 3; ++k) {
            const int32_t id = item.Bonus[k];
            const int32_t v = item.BonusVal[k];
            if (id >= 1 && id <= 8) att[size_t(id)] += v;
            else if (id == 28) skill[SKILL_UNARMED_COMBAT] += v;
            else if (id >= 29 && id <= 32) skill[size_t(id - 8)] += v;
            else if (id == 34 || id == 35) skill[size_t(id - 9)] += v;
            else if (id == 57) SetBit(Light, LIGHT_RADIANT);
        }
    }

    // 8. Reach and base damage.
    // A copy: scripts run further down may change the inventory.
    const TItem weapon = Slot(SLOT_WEAPON);
    const bool armed = Holds(weapon);
    const size_t weapon_skill = SkillIndex(weapon);
    const bool bow = armed && weapon.Skill_Req == SKILL_WEAPON_BOW;
    const int32_t tiers = armed ? Tiers(skill[weapon_skill]) : 0;
    Range = 70;
    if (!armed) {
        BASE_DAMAGE = (att[ATT_STRENGTH] + att[ATT_SPEED]) / 5 + skill[SKILL_UNARMED_COMBAT] / 2;
    } else {
        switch (weapon.Skill_Req) {
        case SKILL_WEAPON_BOW:
            BASE_DAMAGE = (att[ATT_CONCENTRATION] + att[ATT_DEXTERITY]) / 5 + tiers;
            Range = 600;
            break;
        case SKILL_WEAPON_THROWN:
            BASE_DAMAGE = (att[ATT_SPEED] + att[ATT_DEXTERITY]) / 5 + tiers;
            Range = att[ATT_SPEED] * 32;
            break;
        case SKILL_WEAPON_PIERCING:
            BASE_DAMAGE = (att[ATT_DEXTERITY] + att[ATT_SPEED]) / 5 + tiers;
            break;
        default:
            BASE_DAMAGE = (att[ATT_STRENGTH] + att[ATT_SPEED]) / 5 + tiers;
            break;
        }
        if (weapon.Item_Category == IC_WAND) Range = 600;

        int32_t share = weapon.Base_Damage;
        if (weapon.CondCurrent > 0 && weapon.CondMax > 0) {
            Mean_Weapon_Wear = float(weapon.CondCurrent) / float(weapon.CondMax);
            share = FloatRound(float(double(weapon.Base_Damage) * double(Mean_Weapon_Wear)));
            if (Mean_Weapon_Wear < 0.1f) {
                if (Sys.Message[2] == 0) {
                    Sys.Message[2] = 1;
                    Add_Message("Your weapon is nearly worn out!", 2);
                }
            } else {
                Sys.Message[2] = 0;
            }
        }
        BASE_DAMAGE += share;
        if (bow && Holds(Slot(SLOT_QUIVER))) BASE_DAMAGE += Slot(SLOT_QUIVER).Base_Damage;
    }

    // 9. Maxima and bases.
    MAX_HP = GROSS_HP;
    MAX_MP = GROSS_MP;
    BASE_AR = (att[ATT_DEXTERITY] + att[ATT_SPEED]) / 5;
    BASE_TOHIT = (att[ATT_DEXTERITY] + att[ATT_CONCENTRATION]) / 5 +
                 (armed ? tiers : skill[SKILL_UNARMED_COMBAT] / 2);

    // 10. Resistances, from the skills as pass A left them.
    NET_ELM_RESIST =
        BaseResist(att[ATT_CONCENTRATION], att[ATT_INTELLIGENCE]) + skill[SKILL_MEDITATION];
    NET_TOX_RESIST = BaseResist(att[ATT_ENDURANCE], att[ATT_STRENGTH]) + skill[SKILL_MEDICINE];
    NET_MAG_RESIST =
        BaseResist(att[ATT_CONCENTRATION], att[ATT_PERCEPTION]) + skill[SKILL_MEDITATION];
    NET_DIS_RESIST = BaseResist(att[ATT_ENDURANCE], att[ATT_WISDOM]) + skill[SKILL_MEDICINE];

    // 11.
    NET_DAMAGE = BASE_DAMAGE;
    NET_TOHIT = BASE_TOHIT;
    int32_t armour_sum = 0;

    // 12. Equipment pass B: armour, other skills, combat values, resistances and maxima.
    for (size_t s = SLOT_HELM; s <= SLOT_BOOTS; ++s) {
        const TItem& item = Slot(s);
        if (item.Base_AR != 0) {
            armour_sum += item.Base_AR;
            FailChallenge(CHALLENGE_UNTOUCHABLE);
        }
        for (size_t k = 0; k < 3; ++k) {
            const int32_t id = item.Bonus[k];
            const int32_t v = item.BonusVal[k];
            if (id >= 9 && id <= 19) skill[size_t(id - 8)] += v;
            else if (id == 20) skill[SKILL_MEDITATION] += v;
            else if (id >= 21 && id <= 26) skill[size_t(id - 7)] += v;
            else if (id == 27) skill[SKILL_MEDICINE] += v;
            else if (id == 36) NET_TOHIT += v;
            else if (id == 37) BONUS_DAMAGE += v;
            else if (id == 38) armour_sum += v;
            else if (id == 40) {
                NET_ELM_RESIST += v;
                FLAG_BONUS_R1 = 1;
            } else if (id == 41) {
                NET_TOX_RESIST += v;
                FLAG_BONUS_R2 = 1;
            } else if (id == 42) {
                NET_MAG_RESIST += v;
                FLAG_BONUS_R3 = 1;
            } else if (id == 43) {
                NET_DIS_RESIST += v;
                FLAG_BONUS_R4 = 1;
            } else if (id == 44) {
                NET_ELM_RESIST += v;
                NET_TOX_RESIST += v;
                NET_MAG_RESIST += v;
                NET_DIS_RESIST += v;
                FLAG_BONUS_R1 = FLAG_BONUS_R2 = FLAG_BONUS_R3 = FLAG_BONUS_R4 = 1;
            } else if (id == 45) MAX_HP += v;
            else if (id == 46) MAX_MP += v;
        }
    }

    // 13. Equipment carries no resistance past 99; effects later may.
    for (int32_t* r : {&NET_ELM_RESIST, &NET_TOX_RESIST, &NET_MAG_RESIST, &NET_DIS_RESIST})
        *r = std::min(*r, 99);

    // 14. Combat mode.
    if (Sys.CombatMode == COMBAT_POWER_STRIKE) {
        NET_DAMAGE = RoundedTimes(NET_DAMAGE, 1.3f);
        NET_TOHIT = RoundedTimes(NET_TOHIT, 0.7f);
    } else if (Sys.CombatMode == COMBAT_FINESSE_STRIKE) {
        NET_DAMAGE = RoundedTimes(NET_DAMAGE, 0.7f);
        NET_TOHIT = RoundedTimes(NET_TOHIT, 1.3f);
    }

    // 15. Parry notices, each said once until a weapon can parry again.
    if (Sys.CombatMode == COMBAT_PARRY && armed) {
        if (CannotParry(weapon)) {
            if (Sys.Message[1] == 0) {
                Add_Message("You are in Parry Mode, but you cannot parry with this weapon. You "
                            "will receive no defense bonus from it.",
                            2);
                Sys.Message[1] = 1;
            }
        } else if (skill[weapon_skill] < 1) {
            if (Sys.Message[1] == 0) {
                Add_Message("You are in Parry Mode, but you are not skilled with this weapon. You "
                            "will receive no defense bonus from it.",
                            2);
                Sys.Message[1] = 1;
            }
        } else {
            Sys.Message[1] = 0;
        }
    }

    // 16. A weapon above the player's grade in its skill.
    if (armed && weapon.Item_Category != IC_WAND && skill[weapon_skill] < weapon.Skill_Level_Req())
        SetBit(FLAG, EFLAG_WEAPON_PENALTY);

    // 17.
    Current_HP = std::min(Current_HP, MAX_HP);
    Current_MP = std::min(Current_MP, MAX_MP);

    // 18. The quiver's to-hit and damage bonuses serve only a bow.
    if (bow) {
        const TItem& quiver = Slot(SLOT_QUIVER);
        for (size_t k = 0; k < 3; ++k) {
            if (quiver.Bonus[k] == 36) NET_TOHIT += quiver.BonusVal[k];
            else if (quiver.Bonus[k] == 37) BONUS_DAMAGE += quiver.BonusVal[k];
        }
    }

    // 19. Effects on the combat values.
    if (Effect[EFFECT_ENCHANT] != 0 && armed) NET_DAMAGE += 2 * Effect_Level[EFFECT_ENCHANT];
    if (Effect[EFFECT_GREAT_PROT] != 0) {
        for (int32_t* r : {&NET_ELM_RESIST, &NET_TOX_RESIST, &NET_MAG_RESIST, &NET_DIS_RESIST})
            *r += 20;
        FLAG_BONUS_R1 = FLAG_BONUS_R2 = FLAG_BONUS_R3 = FLAG_BONUS_R4 = 1;
    }
    if (Effect[EFFECT_ENCHANT] > 0) BONUS_DAMAGE += 2;
    if (Effect[EFFECT_BLESS] > 0) {
        NET_DAMAGE += Effect_Level[EFFECT_BLESS];
        NET_TOHIT += Effect_Level[EFFECT_BLESS];
    }
    if (Effect[EFFECT_EARMOR] > 0) {
        NET_ELM_RESIST += 10 * Effect_Level[EFFECT_EARMOR];
        FLAG_BONUS_R1 = 1;
    }
    if (Effect[EFFECT_KEENSIGHT] > 0) NET_TOHIT += 8;
    if (Effect[EFFECT_REVEAL_MAP] > 0)
        skill[SKILL_CARTOGRAPHY] += 3 * Effect_Level[EFFECT_REVEAL_MAP];
    if (Effect[EFFECT_LEATHERSKIN] > 0) {
        BASE_AR += 5;
        DamageRed += 5;
    }
    if (Effect[EFFECT_STONESKIN] > 0) {
        BASE_AR += 10;
        DamageRed += 15;
    }

    // 20.
    if (CheckBit(FLAG, EFLAG_WEAPON_PENALTY)) {
        NET_TOHIT = Times(NET_TOHIT, 0.75f);
        NET_DAMAGE = Times(NET_DAMAGE, 0.75f);
    }

    // 21. Armour and shields above the player's skill.
    if (Check_For_LA_Skill() != 0) {
        SetBit(FLAG, EFLAG_LIGHT_ARMOR_PENALTY);
        BASE_AR = Times(BASE_AR, 0.7f);
    }
    if (Check_For_HA_Skill() != 0) {
        SetBit(FLAG, EFLAG_HEAVY_ARMOR_PENALTY);
        BASE_AR = Times(BASE_AR, 0.4f);
    }
    if (Check_For_SH_Skill() != 0) {
        SetBit(FLAG, EFLAG_SHIELD_PENALTY);
        NET_TOHIT = Times(NET_TOHIT, 0.7f);
    }

    // 22. The Gravedigger's Amulet keeps a lasting flame; a flame from the spell is not ours.
    const bool amulet = Slot(SLOT_AMULET).Description == "Gravedigger's Amulet";
    if (amulet && Effect[EFFECT_GRAVEFLAME] == 0) {
        Apply_Effect(EFFECT_GRAVEFLAME, -1, -1);
    } else if (!amulet && Effect[EFFECT_GRAVEFLAME] < 0) {
        Remove_Effect(EFFECT_GRAVEFLAME);
        Effect[EFFECT_GRAVEFLAME] = 0;
    }

    // 23. Lantern.
    const TItem& lantern = Slot(SLOT_SHIELD);
    if (lantern.Description == "Lantern" && lantern.CondCurrent > 0) SetBit(Light, LIGHT_LANTERN);
    else ClearBit(Light, LIGHT_LANTERN);

    // 24. Load, wealth and the story items.
    float load = 0.0f;
    int64_t wealth = 0;  // wide enough for any damaged stack
    for (size_t s = 1; s <= SLOT_LAST_BELT; ++s) {
        // Held here: a script run below may replace the slot's item.
        const std::shared_ptr<TItem> item = PInv ? PInv->Item[s] : nullptr;
        if (!item) continue;
        if (item->Item_Category == IC_WATERSKIN)
            item->Weight = 1.0f + 0.5f * float(item->CondCurrent);
        load += item->Quantity < 1 ? item->Weight : item->Weight * float(item->Quantity);
        if (Holds(*item))
            wealth += item->Combinable == 1 && item->Quantity > 1
                          ? int64_t(item->Value) * item->Quantity
                          : int64_t(item->Value);
        if (item->Description == "Crux of Terra" && Sys.Quest[QUEST_FLAG_CRUX_LIFTED] == 0) {
            Special_Event(5, 0);
            Parse_Script("quest 19 9", 0, 0, 1);
        }
        if (item->Description == "Akadai Withered Head" &&
            Sys.Quest[QUEST_FLAG_AKADAI_HEAD_HINT] == 0 &&
            (Sys.Quest[21] == 1 || Sys.Quest[13] == -2)) {
            Add_Message("Perhaps this Withered Akadai Head would be a suitable gift for Alundar? "
                        "How would he know what the current Kingspawn looks like?",
                        5);
            Parse_Script("quest 21 9", 0, 0, 1);
            Sys.Quest[QUEST_FLAG_AKADAI_HEAD_HINT] = 1;
        }
        // A script run above may have replaced the inventory.
        if (!PInv) break;
    }
    if (Held_Item) load += Held_Item->Weight * float(Held_Item->Quantity);
    Current_Weight = load + float(PInv ? PInv->Torches : 0) * 0.2f;
    if (wealth + (PInv ? PInv->Gold : 0) > 79999)
        SetBit(Sys.Challenges, CHALLENGE_WEALTHY_LORD);
    else
        ClearBit(Sys.Challenges, CHALLENGE_WEALTHY_LORD);
    Maximum_Weight = (float(att[ATT_STRENGTH]) + 0.5f * float(att[ATT_CONCENTRATION])) * 4.0f;
    // Load over maximum above 0.89, compared exactly without dividing: a maximum of 0 (no
    // strength nor concentration left) only makes the player overburdened below.
    const double limit = double(0.89f) * double(Maximum_Weight);
    const double carried = double(Current_Weight);
    const bool encumbered = Maximum_Weight > 0.0f   ? carried > limit
                            : Maximum_Weight < 0.0f ? carried < limit
                                                    : carried > 0.0;
    if (encumbered) SetBit(FLAG, EFLAG_ENCUMBERED);
    if (Current_Weight >= Maximum_Weight) {
        SetBit(FLAG, EFLAG_OVERBURDENED);
        ClearBit(FLAG, EFLAG_ENCUMBERED);
    }

    // 25. Damage reduction from the armour skills, helm, torso and legs.
    for (size_t s : {SLOT_HELM, SLOT_TORSO, SLOT_LEGS}) {
        const TItem& item = Slot(s);
        const bool legs = s == SLOT_LEGS;
        if (item.Skill_Req == SKILL_ARMOR_LIGHT && skill[SKILL_ARMOR_LIGHT] != 0)
            DamageRed = AddTimes(DamageRed, skill[SKILL_ARMOR_LIGHT], legs ? 0.2f : 0.3f);
        if (item.Skill_Req == SKILL_ARMOR_HEAVY && skill[SKILL_ARMOR_HEAVY] != 0)
            DamageRed = AddTimes(DamageRed, skill[SKILL_ARMOR_HEAVY], legs ? 0.3f : 0.5f);
    }

    // 26. Damage type of the player's blows.
    switch (weapon.Skill_Req) {
    case SKILL_WEAPON_SWORD: Attack_Damage_Type = DAMAGE_SLASH; break;
    case SKILL_WEAPON_CLEAVING: Attack_Damage_Type = DAMAGE_CLEAVE; break;
    case SKILL_WEAPON_PIERCING: Attack_Damage_Type = DAMAGE_PIERCE; break;
    case SKILL_WEAPON_BLUDGEONING:
    case SKILL_WEAPON_THROWN:
    case 0: Attack_Damage_Type = DAMAGE_BLUDGEON; break;
    case SKILL_WEAPON_BOW: Attack_Damage_Type = DAMAGE_ARROW; break;
    default: break;
    }

    // 27. Armour rating, scaled by the armour's mean wear, plus the parry bonus.
    int32_t cond_current = 0;
    int32_t cond_max = 0;
    for (size_t s : {SLOT_HELM, SLOT_CLOAK, SLOT_TORSO, SLOT_GAUNTLETS, SLOT_BELT, SLOT_LEGS,
                     SLOT_BOOTS}) {
        const TItem& item = Slot(s);
        if (item.CondMax > 0) {
            cond_current += item.CondCurrent;
            cond_max += item.CondMax;
        }
    }
    if (cond_current > 0 && cond_max > 0) Mean_Armor_Wear = float(cond_current) / float(cond_max);
    NET_AR = BASE_AR + FloatRound(float(double(armour_sum) * double(Mean_Armor_Wear)));
    if (Sys.CombatMode == COMBAT_PARRY && armed && !CannotParry(weapon) && skill[weapon_skill] >= 1)
        NET_AR += skill[weapon_skill];

    // 28. Burden.
    if (CheckBit(FLAG, EFLAG_ENCUMBERED)) {
        NET_TOHIT = Times(NET_TOHIT, 0.8f);
        NET_DAMAGE = Times(NET_DAMAGE, 0.8f);
    }
    if (CheckBit(FLAG, EFLAG_OVERBURDENED)) {
        NET_TOHIT = Times(NET_TOHIT, 0.6f);
        NET_DAMAGE = Times(NET_DAMAGE, 0.6f);
    }

    // 29. Jack Of All Trades: twenty base skills above 4.
    ClearBit(Sys.Challenges, CHALLENGE_JACK_OF_ALL_TRADES);
    int32_t trained = 0;
    for (size_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i)
        if (SKILL[i] > 4) ++trained;
    if (trained >= 20) SetBit(Sys.Challenges, CHALLENGE_JACK_OF_ALL_TRADES);

    // 30. True Warrior: no rings nor amulet.
    for (size_t s : {SLOT_RING_1, SLOT_RING_2, SLOT_AMULET})
        if (Holds(Slot(s))) FailChallenge(CHALLENGE_TRUE_WARRIOR);

    // 31.
    ResetSkillFeat();
    Adjust_Light();
    return 0;
}
