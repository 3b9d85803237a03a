/*
 * Holds the runner last set; Run_Creature_Script_Of hands each script and its tile to it, or does
 * nothing while none is set.
 */
#include "creatures/creature_scripts.h"

namespace {

TCreatureScriptRunner Runner = nullptr;

}  // namespace

void Set_Creature_Script_Runner(TCreatureScriptRunner runner) {
    Runner = runner;
}

TCreatureScriptRunner Creature_Script_Runner() {
    return Runner;
}

void Run_Creature_Script_Of(const std::string& script, int32_t loc) {
    if (Runner) Runner(script, loc);
}
