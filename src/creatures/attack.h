// One attack of one creature (or the player) on another, from the to-hit roll to the wear of the
// equipment. AI_Attack runs a fixed order of steps; the steps between the entry checks and the
// closing steps live in their own files and share the attack's state through TAttack.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TEntity;

// An attacker standing at this distance or nearer strikes from a neighbouring tile (a step is 64,
// a diagonal step about 45); farther away it shoots or throws.
inline constexpr int32_t MELEE_REACH = 70;

// The state of one attack: made by AI_Attack, shared by its steps, dropped when it returns.
struct TAttack {
    std::shared_ptr<TEntity> Attacker;  // never null
    std::shared_ptr<TEntity> Defender;  // not null once the guards have passed
    int32_t DamageType = 0;
    int32_t ByPlayer = 0;   // 1 when the attacker is Player itself
    int32_t MsgColor = 1;   // 5 for the player's attacks, else 1
    int32_t FarFight = 0;   // two creatures fighting more than 600 from the player
    int32_t ToHit = 0;      // percent, 1 to 99 once clamped
    int32_t HitRoll = 0;    // d100; above ToHit misses
    std::string ToHitMods;  // one label per to-hit modifier, each starting with a blank
    std::string Verb;       // the announcement's verb, chosen by the damage type
    int32_t MissKind = 0;   // 1 plain miss, 2 glancing blow, 3 parried
    int32_t HitDamage = 0;
    float DamageMult = 1.0f;
    std::string DamageMods;
    int32_t CritHit = 0;
};

// Resolves one attack of `attacker` on `defender` (which may be null) with a damage type
// (DAMAGE_*, 0 a plain wand bolt). Returns 0.
int32_t AI_Attack(const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& defender,
                  int32_t damage_type);

// The steps of AI_Attack, in the order it calls them. Those returning bool return true when the
// attack ends there.
void Attack_ToHit_Modifiers(TAttack& a);  // scales ToHit and appends the labels
void Attack_Clamp_ToHit(TAttack& a);      // ToHit into 1..99
void Attack_Choose_Verb(TAttack& a);      // Verb by the damage type
void Attack_Announce(TAttack& a);         // the line with attacker, verb, defender and ToHit
bool Attack_Dodge(TAttack& a);            // a dodge ends the attack
void Attack_Modifier_Line(TAttack& a);    // ToHitMods logged when not empty
bool Attack_Miss(TAttack& a);             // HitRoll above ToHit: the miss, shown and heard
bool Attack_Riposte(TAttack& a);          // the player's Masterful Riposte parries and strikes back
void Attack_Hit(TAttack& a);              // HitDamage rolled, scaled, dealt; DamageMods logged
void Attack_Afflictions(TAttack& a);      // concussion, enkindled fire, bonus damage, abilities
