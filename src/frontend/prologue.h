// The prologue cut-scene shown when a new game begins.
#pragma once

#include <cstdint>

// Runs the prologue to its end (it has its own frame loops). Returns 0. Nothing is shown yet.
int32_t Prologue();
