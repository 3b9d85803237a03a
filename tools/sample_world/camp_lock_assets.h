// The sample world's camp and combination lock: the hourglass of a rest, the combination lock's
// face and digits, the sound of a potion poured out, and on the coast ("4950") the guild's
// strongbox with its combination in the ledger beside it, a safe clearing to camp in and the
// graveyard where no camp is safe.
#pragma once

#include <cstdint>
#include <string>

#include "zones.h"

namespace sample {

// The guild's strongbox and the lectern whose ledger gives its combination.
inline constexpr int32_t kVaultX = 38, kVaultY = 53;
inline constexpr int32_t kVaultCode = 9129;
inline constexpr int32_t kLedgerX = 40, kLedgerY = 50;
// The tent's cell in the clearing by the road (the fire goes one cell east).
inline constexpr int32_t kCampX = 76, kCampY = 79;
// The signpost at the graveyard's edge.
inline constexpr int32_t kGraveSignX = 44, kGraveSignY = 146;

// gfx/: "hourglass.png" (10 cells of 60 x 60), "comboframe.png" (250 x 150, clear digit
// windows), "combonumbers.png" (10 cells of 32 x 46, cell k the digit k).
void MakeCampLockPictures(const std::string& gfx_dir);
// sound/: "pour_potion.wav".
void MakeCampLockSounds(const std::string& sound_dir);
// "4950" with the strongbox, the ledger, the clearing and the graveyard's sign.
SampleZone With_Camp_And_Vault(SampleZone zone);

}  // namespace sample
