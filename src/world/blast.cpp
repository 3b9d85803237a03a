#include "world/blast.h"

int32_t (*Blast_Probe)(int32_t tile, int32_t power) = nullptr;

void Reset_Blast_Probe() {
    Blast_Probe = nullptr;
}

int32_t Blast(int32_t tile, int32_t power) {
    if (Blast_Probe) Blast_Probe(tile, power);
    return 0;
}
