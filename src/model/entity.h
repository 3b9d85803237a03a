// The creatures: the record shared by the player and every creature of the zone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tlist.h"

class TSpell;
class TTInfo;

// Entries of TEntity::ATTRIBUTE and NET_ATT: index = attribute id 1 to 8, entry 0 unused.
inline constexpr int32_t ENTITY_ATTRIBUTE_SLOTS = 9;
// Entries of TEntity::SKILL and NET_SKILL: index = skill id 1 to 26, entry 0 unused.
inline constexpr int32_t ENTITY_NET_SKILL_SLOTS = 27;
// Entries of TEntity::Effect and Effect_Level: index = effect id 1 to 30, entry 0 unused.
inline constexpr int32_t ENTITY_EFFECT_SLOTS = 31;
// Entries of the portal anchors: index = anchor 1 to 6, entry 0 unused.
inline constexpr int32_t ENTITY_PORTAL_SLOTS = 7;
// Entries of the quick spells: 0 (readied without a key) and 1 to 10 (keys 1 to 9, then 0).
inline constexpr int32_t ENTITY_QUICK_SPELL_SLOTS = 11;
// Creature ids index the 200 animation sheets and are stored in one byte: 0 to 199.
inline constexpr int32_t ENTITY_ID_LIMIT = 200;
// Ids below this are beasts and monsters, the others people.
inline constexpr int32_t ENTITY_FIRST_PERSON_ID = 50;
// A creature drawn with fewer cells per facing (FrameCount) than this has only its standing
// cells: no walk and no attack animation, so it never steps and never fights.
inline constexpr int32_t ENTITY_FULL_ANIMATION_FRAMES = 15;

// Action codes of TEntity::Action. ACTION_MELEE (3), ACTION_RANGED (4), ACTION_BOW (5) and
// ACTION_CAST (7) are the data's symbolic constants (resources/qx_consts.h).
inline constexpr int32_t ACTION_DEATH = 0;
inline constexpr int32_t ACTION_IDLE = 1;
inline constexpr int32_t ACTION_WALK = 2;
inline constexpr int32_t ACTION_HIT = 6;
inline constexpr int32_t ACTION_WAND = 8;
inline constexpr int32_t ACTION_HELD = 9;
inline constexpr int32_t ACTION_FROZEN = 10;
inline constexpr int32_t ACTION_STUNNED = 11;
inline constexpr int32_t ACTION_BASH = 12;
inline constexpr int32_t ACTION_CAMPING = 13;
inline constexpr int32_t ACTION_DYING = 14;
inline constexpr int32_t ACTION_RETREAT = 15;
inline constexpr int32_t ACTION_SWAP = 16;

// The player's food and water stores (Hunger, Thirst) when full; nothing fills them further.
inline constexpr int32_t STORE_FULL = 1000;

// Values of TEntity::Mobility that the rules test.
inline constexpr int32_t MOBILITY_WANDERS = 1;  // steps by itself
inline constexpr int32_t MOBILITY_STAYS = 2;    // keeps its place until attacked

// Pictures of the player's sheet within a facing's row: 0 to 9 walking, 11 and 12 standing.
inline constexpr int32_t PLAYER_FRAME_STAND = 11;
inline constexpr int32_t PLAYER_FRAME_STAND_ALT = 12;

// Facings, clockwise from north.
inline constexpr int32_t FACING_N = 1;
inline constexpr int32_t FACING_NE = 2;
inline constexpr int32_t FACING_E = 3;
inline constexpr int32_t FACING_SE = 4;
inline constexpr int32_t FACING_S = 5;
inline constexpr int32_t FACING_SW = 6;
inline constexpr int32_t FACING_W = 7;
inline constexpr int32_t FACING_NW = 8;

// Bit numbers of TEntity::FLAG (bit n is worth 2 to the power n; use CheckBit, SetBit, ClearBit).
inline constexpr int32_t EFLAG_INJURY_LEFT = 1;  // critical injuries, cleared only by cures
inline constexpr int32_t EFLAG_INJURY_RIGHT = 2;
inline constexpr int32_t EFLAG_CONCUSSION = 3;  // halves every net skill
inline constexpr int32_t EFLAG_STARVING = 4;
inline constexpr int32_t EFLAG_DEHYDRATED = 5;
inline constexpr int32_t EFLAG_CURSED = 6;  // net attributes fall to six tenths
// Diseases 7 to 11: Tapeworms, Deadman's Thirst, Bloodboil, Brain Mold, The Shambles
// (DiseaseName entry = bit - 7).
inline constexpr int32_t EFLAG_TAPEWORMS = 7;
inline constexpr int32_t EFLAG_DEADMANS_THIRST = 8;
inline constexpr int32_t EFLAG_BLOODBOIL = 9;
inline constexpr int32_t EFLAG_BRAIN_MOLD = 10;
inline constexpr int32_t EFLAG_SHAMBLES = 11;
// Penalties recomputed with the derived values.
inline constexpr int32_t EFLAG_WEAPON_PENALTY = 12;
inline constexpr int32_t EFLAG_LIGHT_ARMOR_PENALTY = 13;
inline constexpr int32_t EFLAG_HEAVY_ARMOR_PENALTY = 14;
inline constexpr int32_t EFLAG_SHIELD_PENALTY = 15;
inline constexpr int32_t EFLAG_ENCUMBERED = 16;
inline constexpr int32_t EFLAG_OVERBURDENED = 17;
inline constexpr int32_t EFLAG_HIDDEN = 18;  // the player hides in shadows
// Bits 19 to 22 mean one thing on the player and another on a creature.
inline constexpr int32_t EFLAG_UNNOTICED = 19;     // player: no creature noticed them last pass
inline constexpr int32_t EFLAG_OPENS_DOORS = 19;   // creature: opens closed, unlocked doors
inline constexpr int32_t EFLAG_BLOW_READY = 20;    // player: Devastating Blow ready
inline constexpr int32_t EFLAG_FLIES = 20;         // creature: flies or hovers
inline constexpr int32_t EFLAG_CLEAVE_READY = 21;  // player
inline constexpr int32_t EFLAG_HEARD = 21;         // creature: heard the player this turn
inline constexpr int32_t EFLAG_FURY_READY = 22;    // player
inline constexpr int32_t EFLAG_RETURNING = 22;     // creature: walking back home
inline constexpr int32_t EFLAG_FOCUS_READY = 23;
inline constexpr int32_t EFLAG_RIPOSTE_READY = 24;
inline constexpr int32_t EFLAG_VOLLEY_READY = 25;
inline constexpr int32_t EFLAG_DSTRIKE_READY = 26;
inline constexpr int32_t EFLAG_BASH = 29;      // the current attack strikes a map object
inline constexpr int32_t EFLAG_CRIME = 30;     // a crime was committed this turn
inline constexpr int32_t EFLAG_NO_CRIME = 31;  // next take from an owned container is allowed

// Attribute ids: indexes of TEntity::ATTRIBUTE and NET_ATT.
inline constexpr int32_t ATT_STRENGTH = 1;
inline constexpr int32_t ATT_DEXTERITY = 2;
inline constexpr int32_t ATT_ENDURANCE = 3;
inline constexpr int32_t ATT_SPEED = 4;
inline constexpr int32_t ATT_INTELLIGENCE = 5;
inline constexpr int32_t ATT_WISDOM = 6;
inline constexpr int32_t ATT_PERCEPTION = 7;
inline constexpr int32_t ATT_CONCENTRATION = 8;

// Bit numbers of TEntity::Light, the player's light sources.
inline constexpr int32_t LIGHT_TORCH = 1;
inline constexpr int32_t LIGHT_GRAVEFLAME = 2;     // red flame above the head
inline constexpr int32_t LIGHT_CATEYES = 3;        // dark sight
inline constexpr int32_t LIGHT_LANTERN = 4;        // a lit lantern in the shield hand
inline constexpr int32_t LIGHT_RADIANT = 5;        // a radiant equipped item
inline constexpr int32_t LIGHT_GUIDING_LIGHT = 6;  // blue orb above the head

// Values of TEntity::Alignment.
inline constexpr int32_t ALIGNMENT_HOSTILE = 0;
inline constexpr int32_t ALIGNMENT_NEUTRAL = 1;
inline constexpr int32_t ALIGNMENT_ANGERED = 2;  // a neutral turned hostile

// Values of TEntity::Axiom that the rules test.
inline constexpr int32_t AXIOM_ATHEISTIC = 1;
inline constexpr int32_t AXIOM_DRUIDIC = 2;  // regenerates faster outdoors, slower indoors
inline constexpr int32_t AXIOM_VIRTUOUS = 3;
inline constexpr int32_t AXIOM_NEFARIOUS = 4;
inline constexpr int32_t AXIOM_STONE = 6;  // turned to stone: picks the stone death text

// Values of TEntity::BloodType that the rules test.
inline constexpr int32_t BLOOD_ETHEREAL = 4;

// Values of TEntity::FleeCond, the creature kind's flight and charm rule; any other value never
// flees.
inline constexpr int32_t FLEE_WHEN_HURT = 0;  // may take flight when critically hurt
inline constexpr int32_t FLEE_NEVER = 1;      // never flees
inline constexpr int32_t FLEE_UNDEAD = 2;     // never flees, cannot be charmed, is turned by "Turn Undead"
inline constexpr int32_t FLEE_FROM_FIRE = 3;  // may take flight from fire

// Values of TEntity::Ability, a creature's special ability. Abilities 6 to 10 carry diseases 7 to
// 11 in order; ability 9 also regenerates.
inline constexpr int32_t ABILITY_POISON_WEAK = 1;
inline constexpr int32_t ABILITY_POISON = 2;
inline constexpr int32_t ABILITY_POISON_STRONG = 3;
inline constexpr int32_t ABILITY_PARALYSE = 4;
inline constexpr int32_t ABILITY_PARALYSE_HEAVY = 5;
inline constexpr int32_t ABILITY_DISEASE_FIRST = 6;
inline constexpr int32_t ABILITY_REGENERATION = 9;
inline constexpr int32_t ABILITY_DISEASE_LAST = 10;
inline constexpr int32_t ABILITY_CURSE = 11;
inline constexpr int32_t ABILITY_CONCUSS = 12;
inline constexpr int32_t ABILITY_BOMB = 13;
inline constexpr int32_t ABILITY_RANGED_ATTACK = 16;
inline constexpr int32_t ABILITY_TOXIC_SPRAY = 17;
inline constexpr int32_t ABILITY_FREEZING_BOLT = 23;
inline constexpr int32_t ABILITY_SONIC_BLAST = 25;
inline constexpr int32_t ABILITY_SCREECH = 26;
inline constexpr int32_t ABILITY_BATTLE_CRY = 27;
inline constexpr int32_t ABILITY_DEATH_GAZE = 28;
inline constexpr int32_t ABILITY_SUMMON_SKELETON = 29;

// Damage classes of TEntity::NPC_Immunity and NPC_Resistance.
inline constexpr int32_t CLASS_FIRE = 1;
inline constexpr int32_t CLASS_COLD = 2;
inline constexpr int32_t CLASS_ELECTRIC = 4;
inline constexpr int32_t CLASS_MAGICK = 5;
inline constexpr int32_t CLASS_POISON = 6;
inline constexpr int32_t CLASS_PIERCE = 8;  // arrows too
inline constexpr int32_t CLASS_SLASH = 9;
inline constexpr int32_t CLASS_BLUDGEON = 11;
inline constexpr int32_t CLASS_PROJECTILE = 12;

// The player's combat feats, the values of TEntity::SkillFeat (0 none). The two positive values
// are the Double Strike, each with a swing of its own: 2 for a spear, whose second thrust comes
// later, 1 for any other piercing weapon.
inline constexpr int32_t FEAT_DOUBLE_STRIKE = 1;
inline constexpr int32_t FEAT_SPEAR_DOUBLE_STRIKE = 2;
inline constexpr int32_t FEAT_DEVASTATING_BLOW = -1;
inline constexpr int32_t FEAT_FURY_STRIKE = -2;
inline constexpr int32_t FEAT_MASTERFUL_RIPOSTE = -3;
inline constexpr int32_t FEAT_INTENSE_FOCUS = -4;
inline constexpr int32_t FEAT_GREAT_CLEAVE = -5;
inline constexpr int32_t FEAT_VOLLEY = -6;

// One creature or the player. Shared by reference (Player, Entity_List, HL_Entity, other
// creatures' Target_Entity): a creature taken out of Entity_List stays a valid record for whoever
// still holds it, and its Action (DEATH or DYING) and Mobility 0 tell them it is gone.
// Arrays are indexed by id from 1 (entry 0 unused) except the quick spells and AreaTile.
class TEntity {
public:
    int32_t ID = 0;  // creature-table id (0 to 199); 0 for the player
    std::string Name;
    int32_t Sex = 0;        // 1 male, 2 female
    int32_t Origin = 0;     // 1 to 5
    int32_t Axiom = 0;      // 1 Atheistic ... 5 Agnostic; 6 turned to stone
    int32_t Class = 0;      // 1 Fighter, 2 Rogue, 3 Magick User, 4 Healer, 5 Ranger
    int32_t Alignment = 0;  // ALIGNMENT_*
    int32_t Species = 0;
    std::array<int32_t, ENTITY_ATTRIBUTE_SLOTS> ATTRIBUTE{};
    std::array<int32_t, ENTITY_NET_SKILL_SLOTS> SKILL{};
    int32_t GROSS_HP = 0;
    int32_t GROSS_MP = 0;
    int32_t Current_HP = 0;
    int32_t Current_MP = 0;
    int32_t Current_XP = 0;     // experience points, at most 699999
    int32_t Current_Level = 0;  // the level taken, 1 to 30 in play
    int32_t Available_Attribute_Points = 0;
    int32_t Available_Skill_Points = 0;
    int32_t Portrait = 0;  // player: 1 to 12, -1 custom; creature: cell of the portrait strip
    // Turns left of each timed effect: above 0 running, 0 inactive, below 0 held.
    std::array<int32_t, ENTITY_EFFECT_SLOTS> Effect{};
    std::array<int32_t, ENTITY_EFFECT_SLOTS> Effect_Level{};
    std::array<int32_t, ENTITY_PORTAL_SLOTS> Portal_Tile{};
    std::array<std::string, ENTITY_PORTAL_SLOTS> Portal_MapFile;  // empty: anchor not set
    std::array<std::string, ENTITY_PORTAL_SLOTS> Portal_MapName;
    std::array<std::string, ENTITY_QUICK_SPELL_SLOTS> Readied_Spell;
    std::array<int32_t, ENTITY_QUICK_SPELL_SLOTS> Readied_Spell_Level{};
    std::shared_ptr<TSpell> Casting_Spell;  // this cast's own copy of the spell
    int32_t Facing = 0;                     // 1 to 8, clockwise from north
    int32_t X = 0;                          // column, 0 to 99
    int32_t Y = 0;                          // row, 0 to 199
    int32_t Light = 0;                      // bit set of the player's light sources
    float Light_Falloff = 0;
    int32_t LightR = 0;
    int32_t LightG = 0;
    int32_t LightB = 0;
    int32_t RoundsPerTurn = 1;  // 2 while hasted
    int32_t Hunger = 0;         // 0 to 1000, 1000 full
    int32_t Thirst = 0;         // 0 to 1000, 1000 quenched
    int32_t FLAG = 0;           // condition bits, EFLAG_*
    std::string DNA;            // progress trail, four characters per quick-travel point
    std::array<int32_t, ENTITY_ATTRIBUTE_SLOTS> NET_ATT{};
    std::array<int32_t, ENTITY_NET_SKILL_SLOTS> NET_SKILL{};
    int32_t MAX_HP = 0;
    int32_t MAX_MP = 0;
    int32_t NET_ELM_RESIST = 0;  // resistances: chance in percent to avoid
    int32_t NET_TOX_RESIST = 0;
    int32_t NET_MAG_RESIST = 0;
    int32_t NET_DIS_RESIST = 0;
    float Current_Weight = 0;
    float Maximum_Weight = 0;
    int32_t BaseLum = 0;
    int32_t DamageRed = 0;  // chance in percent that a hit is halved
    int32_t BASE_DAMAGE = 0;
    int32_t NET_DAMAGE = 0;
    int32_t BONUS_DAMAGE = 0;
    int32_t BASE_TOHIT = 0;
    int32_t NET_TOHIT = 0;
    int32_t BASE_AR = 0;
    int32_t NET_AR = 0;
    int32_t Current_XP_Tier = 0;
    int32_t Next_XP_Tier = 0;
    float Mean_Weapon_Wear = 0;
    float Mean_Armor_Wear = 0;
    std::string Sprite;      // animation sheet name; empty: none
    int32_t Directions = 0;  // facings (rows) of the sheet
    int32_t FrameCount = 0;  // cells per facing
    int32_t XoFF = 0;        // cell width beyond 64
    int32_t YoFF = 0;        // cell height beyond 64
    int32_t Pixel_X = 0;     // screen position where it was last drawn
    int32_t Pixel_Y = 0;
    int32_t Frame = 0;       // cell within the current facing
    int32_t IsYOdd = 0;      // Y and 1
    int32_t RevDir = 0;      // reverse of the last step's direction; 0 before the first
    int32_t Travel_Dir = 0;  // direction of the step under way; 0 standing
    int32_t Tile = 0;        // Y * 100 + X
    int32_t HomeTile = 0;    // the tile the creature returns to
    // The creature's tile (index 0) and its eight neighbours by direction 1 to 8; 0 where there
    // is none (the map edge).
    std::array<int32_t, 9> AreaTile{};
    int32_t Event_Point = 0;  // 60 Hz tick at which the current action began
    int32_t StepSFX = 0;      // alternates left and right footstep
    int32_t ActionLastTurn = 0;
    int32_t Action = 0;       // ACTION_*
    int32_t ActionStage = 0;  // 1 when an action starts, 0 idle
    int32_t ActionTime = 0;   // 60 Hz tick at which a shot was released
    // The current attack was already put back behind the others that began in its tick: once is
    // enough, or a crowd starting attacks every turn would keep the last of the list waiting.
    bool Staggered = false;
    int32_t NoiseRange = 0;  // map pixels within which creatures hear the player
    int32_t Target_Range = 0;
    // The creature's current target; cleared when the zone's creatures go.
    std::shared_ptr<TEntity> Target_Entity;
    std::shared_ptr<TTInfo> Target_Object;
    int32_t Target_Tile = 0;
    int32_t IsTargeted = 0;
    int32_t SkillFeat = 0;
    // Feat cool-downs in turns.
    int32_t SFT_BLOW = 0;
    int32_t SFT_CLEAVE = 0;
    int32_t SFT_RIPOSTE = 0;
    int32_t SFT_DSTRIKE = 0;
    int32_t SFT_FOCUS = 0;
    int32_t SFT_VOLLEY = 0;
    int32_t SFT_FURY = 0;
    int32_t Dist_To_Player = 0;  // map pixels, truncated
    int32_t Award_XP = 0;
    int32_t Mobility = 0;  // 0 none, 1 wanders, 2 stays, 3 does not wander
    float MoveSpeed = 0;   // pixels slid per frame while stepping
    int32_t AnimRate = 0;
    int32_t TurnRate = 0;
    int32_t Ability = 0;
    int32_t Range = 0;  // reach of attacks in map pixels
    int32_t AttackMethod = 0;
    int32_t Attack_Damage_Type = 0;
    // Sound names of the creature's actions; empty for none.
    std::string SND_IDLE;
    std::string SND_WALK;
    std::string SND_ATTACK;
    std::string SND_HURT;
    std::string SND_DIE;
    float Ent_Slide_X = 0;  // offset from its tile while stepping
    float Ent_Slide_Y = 0;
    int32_t ToX = 0;  // destination of the step under way; 0 when not stepping
    int32_t ToY = 0;
    std::string Script;  // run when the creature dies; empty: none
    int32_t NPC_Vulnerability = 0;
    int32_t NPC_Resistance = 0;  // damage class halved
    int32_t NPC_Immunity = 0;    // damage class ignored
    int32_t NPC_ProjectileType = 0;
    int32_t SightAbility = 0;  // 0 plain, 1 sees the hidden, 2 also the invisible
    int32_t FleeCond = 0;      // FLEE_*
    int32_t BloodType = 0;
    int32_t LoseInterest = 0;
    int32_t FLAG_SCRAMBLE = 0;  // 1: one random step next turn
    int32_t FLAG_BONUS_R1 = 0;  // resistances that carry a bonus
    int32_t FLAG_BONUS_R2 = 0;
    int32_t FLAG_BONUS_R3 = 0;
    int32_t FLAG_BONUS_R4 = 0;

    // Starts an action: Action = code, ActionStage = 1, Event_Point = the 60 Hz tick now (0
    // before the system's timers exist), not yet staggered. Returns 0.
    int32_t SetAction(int32_t code);
    // Turns the creature toward tile t by the screen angle between the two tile centres; its own
    // tile gives west. Returns 0.
    int32_t Face(int32_t t);
    // Puts the creature on tile t: X and Y from it, IsYOdd from Y, so the four stay in step
    // (AreaTile is left to UpdateZones). Returns 0.
    int32_t Set_Tile(int32_t t);
    // Puts the creature at column x of row y: Tile is y * 100 + x, IsYOdd from y. Returns 0.
    int32_t Set_Position(int32_t x, int32_t y);
    // Fills AreaTile from Tile, X, Y and IsYOdd. Returns 0.
    int32_t UpdateZones();

    // Trap difficulty (40 + 10 x trap, traps 1 to 10) minus the disarming score; 0 for any other
    // trap number.
    int32_t Ability_Disarm(int32_t trap);
    // Lock difficulty (50 + 10 x lock, ratings 1 to 10) minus the lock-picking score; 0 for any
    // other rating.
    int32_t Ability_PickLock(int32_t lock);
    // 1 when the player knows items of this rarity (the identification score beats the rarity's
    // threshold; rarities outside 1 to 10 are always known), else 0.
    int32_t Ability_ID(int32_t rarity);
    // The spotting score: net SPOT_HIDDEN + net PERCEPTION / 5.
    int32_t Ability_Spot();
};

// The player: never in Entity_List; present from the start of a game until it is cleared.
extern std::shared_ptr<TEntity> Player;

// 1 once a death gaze has turned the player to stone (the frame then draws the stoned figure);
// 0 from start-up and again when the game is cleared.
extern int32_t Turned_to_Stone;

// The creatures of the current zone (the player is never in it).
extern TList<TEntity> Entity_List;

// No player, no creatures.
void Reset_Entity_Globals();
