#include "turn/stage.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/armour_wear.h"
#include "creatures/damage.h"
#include "creatures/derived_values.h"
#include "creatures/healing.h"
#include "creatures/light.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/fire_pass.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/object_damage.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

TUpkeepHooks g_upkeep_hooks;

void Update_Overlays() {
    if (g_upkeep_hooks.overlay_update) g_upkeep_hooks.overlay_update();
}

// ---- Rounds and the noise range ------------------------------------------------------------

struct NoiseFactors {
    int32_t base;
    int32_t k_silent;  // per point of net Move Silently
    int32_t k_dex;     // per point of net Dexterity
};

// The noise of the player's last action; false for an action that leaves NoiseRange alone.
bool Noise_Of_Action(int32_t action, NoiseFactors& out) {
    switch (action) {
    case ACTION_IDLE: out = {80, 3, 1}; return true;
    case ACTION_MELEE: out = {450, 12, 4}; return true;
    case ACTION_WALK: out = {300, 12, 4}; return true;
    case ACTION_BOW: out = {300, 12, 4}; return true;
    case ACTION_RANGED: out = {150, 12, 4}; return true;
    case ACTION_CAST: out = {400, 12, 4}; return true;
    case ACTION_SWAP: out = {250, 12, 4}; return true;
    default: return false;
    }
}

int32_t Worn_Skill(int32_t slot) {
    if (!PInv) return 0;
    const auto& item = PInv->Item[size_t(slot)];
    return item ? item->Skill_Req : 0;
}

// Heavy armour on torso, legs or boots makes the most noise, light armour some.
float Armour_Noise_Factor() {
    const int32_t worn[] = {Worn_Skill(SLOT_TORSO), Worn_Skill(SLOT_LEGS), Worn_Skill(SLOT_BOOTS)};
    for (int32_t s : worn)
        if (s == SKILL_ARMOR_HEAVY) return 1.3f;
    for (int32_t s : worn)
        if (s == SKILL_ARMOR_LIGHT) return 1.15f;
    return 1.0f;
}

void Set_Noise_Range(TEntity& p) {
    NoiseFactors f{};
    if (!Noise_Of_Action(p.ActionLastTurn, f)) return;
    // The single-precision factor is widened, not rounded back: 80 x 1.15f is 91.99999809,
    // which truncates to 91 (and less 100 to -8).
    const double m = double(Armour_Noise_Factor());
    const double noise = double(f.base) * m - double(f.k_silent) * p.NET_SKILL[SKILL_MOVE_SILENT] -
                         double(f.k_dex) * p.NET_ATT[ATT_DEXTERITY];
    p.NoiseRange = int32_t(noise);
}

// Whether the round just counted is the player's last of the turn. A rounds-per-turn value the
// stages do not know counts as 1: waiting for a count it never reaches would keep the turn from
// the creatures for good. So would a count already past the rounds (one counted before the game
// began), hence "reached", not "equal".
bool Rounds_Spent(int32_t rounds_per_turn, int32_t round_count) {
    if (rounds_per_turn < 2 || rounds_per_turn > ROUNDS_PER_TURN_MAX) return true;
    return round_count >= rounds_per_turn;
}

// ---- The clock -----------------------------------------------------------------------------

constexpr int32_t TURNS_PER_DAY_PHASE = 4;

void Advance_Clock(int32_t n) {
    Sys.TGTurns = std::min(Sys.TGTurns, SYS_CLOCK_TURNS_MAX - n) + n;
    Sys.Cycle = Sys.TGTurns % TURNS_PER_DAY;
    if (Sys.Cycle == 0) Sys.TGDays += 1;
    Sys.DayPhase = float(Sys.Cycle / TURNS_PER_DAY_PHASE);
}

// ---- The weather ---------------------------------------------------------------------------

// Ages of an event, in turns since it began.
constexpr int32_t WEATHER_DARKENING_END = 70;   // the clouds darken while younger
constexpr int32_t WEATHER_FALL_START = 80;      // rain or snow from this age
constexpr int32_t WEATHER_FALL_SOUND = 81;      // the ambient loop turns to the weather's
constexpr int32_t WEATHER_CLEARING = 520;       // the fall stops; the clouds start to clear
constexpr int32_t WEATHER_CLEARED_SOUND = 521;  // the ambient loop turns back
constexpr int32_t WEATHER_EVENT_END = 600;      // the event ends when older
constexpr int32_t WEATHER_COLOUR = 6;

void Choose_Ambience() {
    if (g_upkeep_hooks.atmosphere_sound) g_upkeep_hooks.atmosphere_sound();
}

void Run_Weather() {
    TWeather& w = Weather;
    if (w.NextEvent < Sys.TGTurns) w.BeginEvent();
    w.IsElementsActive = 0;
    if (w.EventType <= WEATHER_NONE) {
        w.Cloud_darkener = 0;
        return;
    }
    const int32_t age = Sys.TGTurns - w.EventStart;
    w.EventDuration = age;
    if (age >= WEATHER_FALL_START && age < WEATHER_CLEARING) w.IsElementsActive = 1;
    if (age == WEATHER_FALL_SOUND) Choose_Ambience();
    if (age == WEATHER_CLEARED_SOUND) Choose_Ambience();
    if (age < WEATHER_DARKENING_END) w.Cloud_darkener -= 1;
    if (age > WEATHER_CLEARING && w.Cloud_darkener < 0) w.Cloud_darkener += 1;
    if (age == WEATHER_CLEARING && CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS))
        Add_Message("The clouds are beginning to clear.", WEATHER_COLOUR);
    if (age > WEATHER_EVENT_END) w.EventEnd();
}

// ---- The player's timed effects ------------------------------------------------------------

constexpr int32_t POISON_DOSE_TURNS = 8;  // a dose strikes on turns divisible by this

// World damage: harm that no creature dealt.
void World_Damage(TEntity& p, int32_t amount, int32_t type) {
    Trauma(p, amount, type, 0, 0, "");
}

void Count_Down_Effects(TEntity& p) {
    for (int32_t id = 1; id < ENTITY_EFFECT_SLOTS; ++id) {
        auto& turns = p.Effect[size_t(id)];
        if (turns <= 0) continue;
        if (id == EFFECT_POISONED) {
            if (Sys.TGTurns % POISON_DOSE_TURNS != 0) continue;
            World_Damage(p, p.Effect_Level[size_t(EFFECT_POISONED)], DAMAGE_POISON);
            turns -= 1;
        } else {
            turns -= 1;
        }
        if (turns == 0) Remove_Effect(p, id);
    }
}

// ---- Regeneration --------------------------------------------------------------------------

constexpr int32_t HP_INTERVAL_BASE = 50;
constexpr double MP_INTERVAL_BASE = 35.0;
constexpr float MP_INTERVAL_FACTOR = 0.8f;  // widened from single precision, as the game keeps it
constexpr float DRUID_OUTDOOR_FACTOR = 0.6f;
constexpr float DRUID_INDOOR_FACTOR = 1.5f;

// The mana regained at each interval: 1, one more for every 5 that the computed interval lies
// below -5 (at most 5).
int32_t Mana_Amount(int32_t interval) {
    int32_t amount = 1;
    if (interval < -5) amount = 2;
    if (interval < -10) amount = 3;
    if (interval < -15) amount = 4;
    if (interval < -20) amount = 5;
    return amount;
}

void Regenerate_Player(TEntity& p) {
    if (CheckBit(p.FLAG, EFLAG_CURSED)) return;
    const int32_t body = p.NET_ATT[ATT_ENDURANCE] + p.NET_SKILL[SKILL_MEDICINE];
    const int32_t mind = p.NET_ATT[ATT_PERCEPTION] + p.NET_SKILL[SKILL_MEDITATION];
    int32_t hp_interval = HP_INTERVAL_BASE - body;
    int32_t mp_interval = int32_t(MP_INTERVAL_BASE - double(MP_INTERVAL_FACTOR) * double(mind));
    const int32_t amount = Mana_Amount(mp_interval);
    if (p.Axiom == AXIOM_DRUIDIC) {
        const bool outdoors = CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS);
        const float f = outdoors ? DRUID_OUTDOOR_FACTOR : DRUID_INDOOR_FACTOR;
        hp_interval = int32_t(double(hp_interval) * double(f));
        mp_interval = int32_t(double(mp_interval) * double(f));
    }
    mp_interval = std::max(mp_interval, 1);
    hp_interval = std::max(hp_interval, 1);
    if (Sys.TGTurns % hp_interval == 0 && p.Current_HP < p.MAX_HP) Heal(p, 1, 1);
    if (Sys.TGTurns % mp_interval == 0 && p.Current_MP < p.MAX_MP)
        p.Current_MP = std::min(p.Current_MP + amount, p.MAX_MP);
}

// ---- Light fuel ----------------------------------------------------------------------------

constexpr int32_t TORCH_TURNS = 300;
// Floors from this base to the next shelter a torch from the weather.
constexpr int32_t SHELTERED_BASE_FIRST = 16;
constexpr int32_t SHELTERED_BASE_LAST = 72;
constexpr const char* LANTERN_NAME = "Lantern";

// The odds (1 in n) that falling weather of a type blows a torch out, 0 for never.
int32_t Torch_Blow_Odds(int32_t event_type) {
    switch (event_type) {
    case WEATHER_RAIN: return 50;
    case WEATHER_THUNDERSTORM: return 20;
    case WEATHER_SNOW: return 70;
    case WEATHER_WINTER_STORM: return 30;
    default: return 0;
    }
}

bool Sheltered(const TTile& cell) {
    return cell.Base >= SHELTERED_BASE_FIRST && cell.Base <= SHELTERED_BASE_LAST;
}

void Burn_Torch(TEntity& p) {
    if (!PInv || !CheckBit(p.Light, LIGHT_TORCH)) return;
    TInventory& inv = *PInv;
    inv.Torch_Time += 1;
    if (inv.Torch_Time >= TORCH_TURNS) {
        Add_Message("You have used up a torch.", 1);
        inv.Torches -= 1;
        inv.Torch_Time = 0;
        Update_Stats(p);
        TorchOff(p);
        return;
    }
    if (Weather.IsElementsActive == 0 || !Valid_Tile(p.Tile)) return;
    if (Sheltered(Map_Tile[size_t(p.Tile)])) return;
    const int32_t odds = Torch_Blow_Odds(Weather.EventType);
    if (odds == 0 || Rand(1, odds) != 1) return;
    TorchOff(p);
    Add_Message("Your torch has blown out!", 6);
}

void Burn_Lantern(TEntity& p) {
    if (!PInv) return;
    const auto& lantern = PInv->Item[size_t(SLOT_SHIELD)];
    if (!lantern || lantern->Description != LANTERN_NAME) return;
    lantern->CondCurrent -= 1;
    if (lantern->CondCurrent == 0) {
        Add_Message("Your lantern has run out of oil.", 1);
        SFX("SFX_TorchOff");
        ClearBit(p.Light, LIGHT_LANTERN);
        Adjust_Light(p);
        Update_Overlays();
    }
    // A lantern worn dry stays at 0 and reports once.
    if (lantern->CondCurrent < 0) lantern->CondCurrent = 0;
}

// ---- The floor under the player ------------------------------------------------------------

constexpr int32_t LAVA_BASE = 109;

void Hazardous_Floor(TEntity& p) {
    if (!Valid_Tile(p.Tile)) return;
    const int32_t tile = p.Tile;
    const TTile& cell = Map_Tile[size_t(tile)];
    if (CheckBit(cell.Flag, TFLAG_BURNING)) World_Damage(p, Rand(4, 6), DAMAGE_FIRE);
    if (cell.Base == LAVA_BASE) {
        ADVANCED_SFX("lava_step", tile);
        Add_Effect("Floor Steam", tile, 0);
        World_Damage(p, Rand(15, 20), DAMAGE_FIRE);
        Damage_Armor(SLOT_BOOTS, DAMAGE_LAVA_HEAT, Rand(30, 50));
        Damage_Armor(SLOT_LEGS, DAMAGE_LAVA_HEAT, Rand(10, 20));
    }
    if (cell.Tile_Code == TC_ZAPPER_ON) World_Damage(p, 20 + Rand(1, 10), DAMAGE_ELECTRIC);
}

// ---- Feats ---------------------------------------------------------------------------------

// One feat's cool-down: lowered every turn, below 0 as well; the feat is ready on the turn the
// count reaches exactly 0.
void Count_Down_Feat(TEntity& p, int32_t TEntity::*count, int32_t ready_bit) {
    p.*count -= 1;
    if (p.*count == 0) SetBit(p.FLAG, ready_bit);
}

void Count_Down_Feats(TEntity& p) {
    Count_Down_Feat(p, &TEntity::SFT_BLOW, EFLAG_BLOW_READY);
    Count_Down_Feat(p, &TEntity::SFT_FOCUS, EFLAG_FOCUS_READY);
    Count_Down_Feat(p, &TEntity::SFT_CLEAVE, EFLAG_CLEAVE_READY);
    Count_Down_Feat(p, &TEntity::SFT_DSTRIKE, EFLAG_DSTRIKE_READY);
    Count_Down_Feat(p, &TEntity::SFT_RIPOSTE, EFLAG_RIPOSTE_READY);
    Count_Down_Feat(p, &TEntity::SFT_VOLLEY, EFLAG_VOLLEY_READY);
    Count_Down_Feat(p, &TEntity::SFT_FURY, EFLAG_FURY_READY);
}

// ---- Food and water ------------------------------------------------------------------------

constexpr int32_t HUNGER_TURNS = 4;  // food runs down on turns divisible by this
constexpr int32_t THIRST_TURNS = 3;  // water on these
constexpr int32_t WANT_DAMAGE_TURNS = 20;
constexpr int32_t WANT_DAMAGE_STEP = 20;  // one more point for every 20 below 0
constexpr int32_t DISEASE_EXTRA_WANT = 3;
constexpr int32_t RESERVE_WARNING = 75;

struct TReserve {
    int32_t TEntity::*value;
    int32_t disease_bit;
    int32_t want_bit;
    const char* warning;  // at 75
    const char* empty;    // at 0
};
constexpr TReserve FOOD = {&TEntity::Hunger, EFLAG_TAPEWORMS, EFLAG_STARVING, "You are hungry!", "You are starving!"};
constexpr TReserve WATER = {&TEntity::Thirst, EFLAG_DEADMANS_THIRST, EFLAG_DEHYDRATED, "You are thirsty!",
                            "You are critically dehydrated!"};

void Run_Down(TEntity& p, const TReserve& r) {
    int32_t& value = p.*r.value;
    value -= 1;
    if (CheckBit(p.FLAG, r.disease_bit)) value -= DISEASE_EXTRA_WANT;
    if (value == RESERVE_WARNING) Add_Message(r.warning, 6);
    if (value == 0) Add_Message(r.empty, 6);
    if (value < 0)
        SetBit(p.FLAG, r.want_bit);
    else
        ClearBit(p.FLAG, r.want_bit);
}

void Suffer_Want(TEntity& p, const TReserve& r, int32_t type) {
    if (!CheckBit(p.FLAG, r.want_bit) || Sys.TGTurns % WANT_DAMAGE_TURNS != 0) return;
    World_Damage(p, std::abs(p.*r.value) / WANT_DAMAGE_STEP + 1, type);
}

void Food_And_Water(TEntity& p) {
    if (!CheckBit(Sys.Rules, RULE_FOOD_REQUIRED)) return;
    if (Sys.TGTurns % HUNGER_TURNS == 0) Run_Down(p, FOOD);
    if (Sys.TGTurns % THIRST_TURNS == 0) Run_Down(p, WATER);
    Suffer_Want(p, FOOD, DAMAGE_HUNGER);
    Suffer_Want(p, WATER, DAMAGE_DEHYDRATE);
}

// ---- Winter-storm frost --------------------------------------------------------------------

constexpr int32_t FROST_BASE_FIRST = 81;
constexpr int32_t FROST_BASE_LAST = 84;
constexpr int32_t FROST_TURNS = 5;  // strikes on turns with remainder 1

void Winter_Frost(TEntity& p) {
    if (Weather.EventType != WEATHER_WINTER_STORM || Weather.IsElementsActive != 1) return;
    if (!Valid_Tile(p.Tile)) return;
    const int32_t base = Map_Tile[size_t(p.Tile)].Base;
    if (base < FROST_BASE_FIRST || base > FROST_BASE_LAST || Sys.TGTurns % FROST_TURNS != 1) return;
    World_Damage(p, Rand(2, 4), DAMAGE_FREEZE);
}

}  // namespace

int32_t Advance_Stage() {
    Sys.RoundCount += 1;
    if (Sys.STAGE == 1) {
        if (Player && Rounds_Spent(Player->RoundsPerTurn, Sys.RoundCount)) {
            Sys.STAGE = 2;
            Set_Noise_Range(*Player);
        }
    } else if (Sys.STAGE == 2) {
        EndOfTurn(1);
        Sys.STAGE = 1;
        Sys.RoundCount = 0;
    }
    return 0;
}

int32_t EndOfTurn(int32_t n) {
    Advance_Clock(n);
    // Held for the whole pass: a scene or a script on the way may drop the global.
    const std::shared_ptr<TEntity> player = Player;
    if (!player) return 0;
    TEntity& p = *player;
    Burn_Fires();
    Run_Weather();
    Count_Down_Effects(p);
    Regenerate_Player(p);
    Burn_Torch(p);
    Burn_Lantern(p);
    Hazardous_Floor(p);
    ClearBit(p.FLAG, EFLAG_CRIME);
    Count_Down_Feats(p);
    Sys.Update_Map_Color();
    Food_And_Water(p);
    Winter_Frost(p);
    Scene_Timers_Request();
    return 0;
}

int32_t Reduce_Quantity(int32_t slot) {
    if (slot < 0 || slot >= INVENTORY_SLOTS || !PInv || !Player) return 0;
    std::shared_ptr<TItem> item = PInv->Item[size_t(slot)];
    // An empty slot has nothing to use up.
    if (!item || item->Description.empty()) return 0;
    TEntity& p = *Player;
    item->Quantity -= 1;
    Update_Stats(p);
    // A stack that held no unit is used up as well, never left counting below 0.
    if (item->Quantity > 0) return 0;
    Add_Message("That was your last equipped " + item->Description + "!", 1);
    Play_Notice();
    PInv->Item[size_t(slot)] = std::make_shared<TItem>();
    Update_Overlays();
    Update_Stats(p);
    return 0;
}

void Set_Upkeep_Hooks(const TUpkeepHooks& hooks) {
    g_upkeep_hooks = hooks;
}

int32_t Reduce_Quiver() {
    return Reduce_Quantity(SLOT_QUIVER);
}
