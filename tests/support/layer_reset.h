// The reset every test starts from: that of the layers its program links, and no more. Each test
// program links the top layer its tests include (cmake/Quendrith.cmake) and, with it, a source the
// build makes from support/layer_reset.cpp.in that defines Reset_Linked_Layers as that layer's
// reset (core/core_reset.h): Reset_Game for a program that links game/, Reset_World_Layer for one
// whose top layer is world/, and so on. A program of a lower layer thus never links game/ for its
// reset, and has the interface's hooks unconnected (each does nothing), as its layers have them.
#pragma once

#include <string>

#include "core/core_reset.h"
#include "core/program_state.h"

// The reset of the top layer this program links, and so of every layer it links.
void Reset_Linked_Layers(TResetScope scope);

// Every global of the layers the program links back to its starting state, the program's start-up
// state included: the program's reset in its widest scope. The sound folder is the sample world's,
// so that the sounds the rules play are found (a missing one would add its line to the log); tests
// of missing sounds point it elsewhere.
inline void Reset_Game_State() {
    Reset_Linked_Layers(TResetScope::Program);
    SNDpath = std::string(QUENDRITH_FILES_DIR) + "/sound/";
}
