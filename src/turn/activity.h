// Whether anything in the zone is still acting: the interface asks before it lets the combat
// mode change.
#pragma once

#include <cstdint>

// 1 while the player or any creature of Entity_List is doing anything but standing idle (a walk,
// an attack, a recoil, a death still playing), else 0. No game (no player) counts as the player
// standing idle. No effects.
int32_t AnyActivity();
