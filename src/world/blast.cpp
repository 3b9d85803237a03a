/*
 * Routes each Blast call to the test probe when one is set, otherwise to the rule given to
 * Set_Blast_Rule; with neither, it returns 0.
 */
#include "world/blast.h"

namespace {

TBlastRule g_rule = nullptr;

}  // namespace

int32_t (*Blast_Probe)(int32_t tile, int32_t power) = nullptr;

void Reset_Blast_Probe() {
    Blast_Probe = nullptr;
}

void Set_Blast_Rule(TBlastRule rule) {
    g_rule = rule;
}

int32_t Blast(int32_t tile, int32_t power) {
    if (Blast_Probe) return Blast_Probe(tile, power);
    return g_rule ? g_rule(tile, power) : 0;
}
