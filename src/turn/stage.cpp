#include "turn/stage.h"

#include <memory>

#include "core/system.h"
#include "creatures/entity.h"
#include "items/inventory.h"
#include "items/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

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
    // which truncates to 91.
    const double m = double(Armour_Noise_Factor());
    const double noise = double(f.base) * m - double(f.k_silent) * p.NET_SKILL[SKILL_MOVE_SILENT] -
                         double(f.k_dex) * p.NET_ATT[ATT_DEXTERITY];
    p.NoiseRange = int32_t(noise);
}

bool Rounds_Spent(int32_t rounds_per_turn, int32_t round_count) {
    switch (rounds_per_turn) {
        case 1: return true;
        case 2: return round_count == 2;
        case 3: return round_count == 3;
        default: return false;
    }
}

// One feat's cool-down: lowered every turn, below 0 as well; the feat is ready on the turn the
// count reaches exactly 0.
void Count_Down_Feat(TEntity& p, int32_t TEntity::*count, int32_t ready_bit) {
    p.*count -= 1;
    if (p.*count == 0) SetBit(p.FLAG, ready_bit);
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
    Sys.TGTurns += n;
    if (!Player) return 0;
    TEntity& p = *Player;
    ClearBit(p.FLAG, EFLAG_CRIME);
    Count_Down_Feat(p, &TEntity::SFT_BLOW, EFLAG_BLOW_READY);
    Count_Down_Feat(p, &TEntity::SFT_FOCUS, EFLAG_FOCUS_READY);
    Count_Down_Feat(p, &TEntity::SFT_CLEAVE, EFLAG_CLEAVE_READY);
    Count_Down_Feat(p, &TEntity::SFT_DSTRIKE, EFLAG_DSTRIKE_READY);
    Count_Down_Feat(p, &TEntity::SFT_RIPOSTE, EFLAG_RIPOSTE_READY);
    Count_Down_Feat(p, &TEntity::SFT_VOLLEY, EFLAG_VOLLEY_READY);
    Count_Down_Feat(p, &TEntity::SFT_FURY, EFLAG_FURY_READY);
    return 0;
}
