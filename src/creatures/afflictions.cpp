// Afflictions that stay until cured (the curse and the five diseases), the poison cure and the
// charm of a creature. Their penalties while present belong to the derived values and the
// end-of-turn upkeep; these operations only give and take them.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/challenges.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/afflictions.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"

namespace {

// Curse and disease saves read the player's values, whichever record they are called on; with no
// player (nothing in play yet) the record's own stand in.
const TEntity& Player_Or(const TEntity& self) {
    return Player ? *Player : self;
}

// A disease for an exposure that names none: richer diseases for stronger characters. Each band
// the level reaches draws again and the last draw counts. Below level 4 no band applies and the
// first disease of the table is given.
int32_t Pick_Disease(int32_t level) {
    int32_t pick = DISEASE_FIRST_BIT;
    if (level > 3) pick = Rand(7, 8);
    if (level > 6) pick = Rand(8, 9);
    if (level > 9) pick = Rand(9, 10);
    if (level > 12) pick = Rand(10, 11);
    return pick;
}

}  // namespace

int32_t Curse(TEntity& self) {
    // Drawn first, whatever follows, so the sequence of draws does not depend on the outcome.
    const int32_t r = self.Axiom == AXIOM_VIRTUOUS ? Rand(1, 75) : Rand(1, 50);
    if (self.Axiom == AXIOM_ATHEISTIC) {
        Add_Message(
            "A curse was placed upon you, however as an atheist you find the idea absurd "
            "and suffer no effect.",
            5);
        return 0;
    }
    if (self.Effect[EFFECT_PROTECTION_FROM_CURSES] > 0) {
        Add_Message("A curse was placed upon you, but was rebuked by Protection From Curses!", 5);
        return 0;
    }
    if (r > Player_Or(self).NET_ATT[ATT_WISDOM]) {
        SFX("Cursed");
        Add_Effect("Shower", self.Tile, 1);
        Add_Message("[Wisdom check: FAILED!] You have been cursed!!", 2);
        // The penalties count from the next stats pass.
        SetBit(self.FLAG, EFLAG_CURSED);
        return 0;
    }
    Add_Message("[Wisdom check: SUCCESS!] Your Wisdom is strong and you have avoided being cursed!", 5);
    return 0;
}

int32_t Remove_Curse(TEntity& self) {
    if (CheckBit(self.FLAG, EFLAG_CURSED) == 0) return 0;
    ClearBit(self.FLAG, EFLAG_CURSED);
    SFX("dehex");
    Add_Effect("Shower", self.Tile, 2);
    Update_Stats(self);
    Add_Message("A curse has been lifted off of you!", 5);
    return 0;
}

int32_t Catch_Disease(TEntity& self, int32_t id) {
    if (CheckBit(self.FLAG, id) != 0) return 0;  // reads 0 for an id outside 0 to 31
    if (self.ID != 0) {
        // Creatures never carry diseases; they only show the signs.
        Add_Effect("Colored Smoke", self.Tile, 2);
        SFX("SFX_Disease");
        return 0;
    }
    const TEntity& player = Player_Or(self);
    // The pick may be a disease already carried; a failed save then reports it caught again.
    if (!Is_Disease_Bit(id)) id = Pick_Disease(player.Current_Level);
    const std::string& name = DiseaseName[size_t(id - DISEASE_FIRST_BIT)];
    // Strictly below: a resistance of 100 still loses on a roll of 100.
    if (Rand(1, 100) < player.NET_DIS_RESIST) {
        Add_Message("[Save vs Disease: SUCCESS!] You have successfully avoided " + name + ".", 4);
        return 0;
    }
    Add_Message("[Save vs Disease: FAILED!] You have caught '" + name + "'!", 2);
    SetBit(self.FLAG, id);
    Add_Effect("Colored Smoke", self.Tile, 2);
    SFX("SFX_Disease");
    FailChallenge(CHALLENGE_IMMACULATE);
    Update_Stats(self);
    return 0;
}

int32_t Cure_Disease(TEntity& self, int32_t level) {
    // Level 0 reaches the first disease, each level one more; a negative level reaches none.
    const int32_t last = int32_t(std::min<int64_t>(int64_t(level) + DISEASE_FIRST_BIT, DISEASE_LAST_BIT));
    bool cured = false;
    for (int32_t b = DISEASE_FIRST_BIT; b <= last; ++b) {
        if (CheckBit(self.FLAG, b) == 0) continue;
        Add_Message(DiseaseName[size_t(b - DISEASE_FIRST_BIT)] + " has been eliminated from your body.", 5);
        ClearBit(self.FLAG, b);
        Add_Effect("Flare Burst", self.Tile, 3);
        cured = true;
    }
    if (cured) SFX("2_pos1");
    Update_Stats(self);
    return 0;
}

int32_t Cure_Poison(TEntity& self, int32_t level) {
    if (self.Effect[EFFECT_POISONED] == 0) {
        Add_Message("You are not currently poisoned. This has no effect on you.", 1);
        Play_Notice();
        return 0;
    }
    // Level 1 to 6: turns double with each level from 10, doses removed are level - 1.
    int32_t turns = 0;
    int32_t doses = 0;
    if (level >= 1 && level <= 6) {
        turns = 10 << (level - 1);
        doses = level - 1;
    }
    Add_Effect("Sparkles", self.Tile, 2);
    SFX("SFX_Bubble");
    if (self.Effect[EFFECT_POISONED] <= turns) {
        // Ended here without the poison's own ending message and without a stats pass.
        Add_Message("You have removed all toxins from your bloodstream.", 5);
        self.Effect_Level[EFFECT_POISONED] = 0;
        self.Effect[EFFECT_POISONED] = 0;
        return 0;
    }
    Add_Message("The toxins in your bloodstream have been reduced, but you are still poisoned.", 1);
    self.Effect[EFFECT_POISONED] -= turns;
    self.Effect_Level[EFFECT_POISONED] = std::max(self.Effect_Level[EFFECT_POISONED] - doses, 1);
    return 0;
}

int32_t Charm(TEntity& self, int32_t level, int32_t duration) {
    Add_Effect("Flare Burst", self.Tile, 1);
    if (int64_t(self.MAX_HP) > int64_t(level) * 20) {
        Add_Message(self.Name + " is too powerful to be charmed at this casting level!", 5);
        return 0;
    }
    if (self.Effect[EFFECT_CHARMED] > 0) {
        Add_Message(self.Name + " is already charmed.", 5);  // the running charm keeps its turns
        return 0;
    }
    if (Rand(1, 100) < self.NET_MAG_RESIST) {
        Add_Message("[Save vs Magick: SUCCESS!] " + self.Name + " has avoided being charmed!", 5);
        return 0;
    }
    if (self.FleeCond == FLEE_UNDEAD) {
        Add_Message(self.Name + " is too powerful to be charmed!", 5);
        return 0;
    }
    Add_Effect("Shower", self.Tile, 7);
    SFX("sfx_chimes");
    self.Alignment = ALIGNMENT_NEUTRAL;
    self.Target_Entity = nullptr;
    self.Effect[EFFECT_CHARMED] = duration;
    Add_Message("[Save vs Magick: FAILED!] " + self.Name + " has been charmed and will temporarily defend you.", 5);
    return 0;
}
