// The player's vital values: healing, mana, thirst, and the heartbeat at low hit points.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/healing.h"
#include "model/entity.h"
#include "world/effects.h"

namespace {

// At and below this many hit points (or half the maximum, when that is lower) the heart beats.
constexpr int32_t HEARTBEAT_THRESHOLD = 15;
constexpr int32_t HEARTBEAT_FULL_THRESHOLD_HP = 30;

// min(limit, value + amount) without overflow for any amount a script may pass.
int32_t Add_Up_To(int32_t value, int32_t amount, int32_t limit) {
    return int32_t(std::min<int64_t>(int64_t(value) + amount, limit));
}

}  // namespace

int32_t Heal(TEntity& self, int32_t amount, int32_t quiet) {
    if (self.Current_HP == self.MAX_HP) return 0;
    const int64_t shown = std::min<int64_t>(amount, int64_t(self.MAX_HP) - self.Current_HP);
    self.Current_HP = Add_Up_To(self.Current_HP, amount, self.MAX_HP);
    if (quiet == 0) {
        const int32_t tile = self.X + 100 * self.Y;
        Add_Effect("Sparkles", tile, 3);
        Add_Effect("Flare", tile, 4);
        Add_Message('+' + std::to_string(shown) + " Hit Points (" + std::to_string(self.Current_HP) + "/" +
                        std::to_string(self.MAX_HP) + ")",
                    4);
    }
    AdjHeartBeat(self);
    return 0;
}

int32_t Restore(TEntity& self, int32_t amount) {
    if (self.Current_MP == self.MAX_MP) return 0;
    const int64_t shown = std::min<int64_t>(amount, int64_t(self.MAX_MP) - self.Current_MP);
    self.Current_MP = Add_Up_To(self.Current_MP, amount, self.MAX_MP);
    const int32_t tile = self.X + 100 * self.Y;
    Add_Effect("Flare", tile, 3);
    Add_Effect("Sparkles", tile, 2);
    Add_Message('+' + std::to_string(shown) + " Mana Points (" + std::to_string(self.Current_MP) + "/" +
                    std::to_string(self.MAX_MP) + ")",
                4);
    return 0;
}

int32_t Drink_Water(TEntity& /*self*/, int32_t amount) {
    // The water always goes to the player, whichever record the call came through.
    if (Player) Player->Thirst = Add_Up_To(Player->Thirst, amount, STORE_FULL);
    Add_Message("You drink some water...", 3);
    SFX("2_swallow");
    return 0;
}

int32_t AdjHeartBeat(TEntity& self) {
    if (Sys.GodMode == 1) {
        Pause_Heartbeat();
        return 0;
    }
    // A maximum of 1 hit point or less would give a threshold of 0 and a division by it below;
    // the threshold never goes under 1.
    const int32_t threshold =
        self.MAX_HP >= HEARTBEAT_FULL_THRESHOLD_HP ? HEARTBEAT_THRESHOLD : std::max(self.MAX_HP / 2, 1);
    if (self.Current_HP > threshold) {
        Pause_Heartbeat();
        return 0;
    }
    const float t = float(threshold);
    // 1 at the threshold, one more for each hit point below it.
    const int64_t k = int64_t(threshold) - self.Current_HP + 1;
    // Below 0 hit points the beat would grow louder than full volume; it stays at full.
    const float volume = std::min(0.25f + float(k) * (0.6f / t), 1.0f);
    const float rate = 1.1f + float(k) * (1.4f / t);
    Beat_Heartbeat(volume, rate);
    return 0;
}
