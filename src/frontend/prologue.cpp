#include "frontend/prologue.h"

int32_t Prologue() { return 0; }
