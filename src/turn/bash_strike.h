// The strike of an attack aimed at a map object (the player's FLAG bit 29). The blow's rules
// need the weapon in hand, which lives above the turn engine, so the game gives them at
// start-up (`Connect_Interface`).
#pragma once

using TBashStrike = int (*)();
void Set_Bash_Strike(TBashStrike strike);

// The player's action timeline calls this at the strike tick while FLAG bit 29 is set, in place
// of an attack on a creature. Without rules given, it only clears bit 29. Returns 0.
int Strike_Map_Object();
