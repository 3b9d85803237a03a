#include "frontend/title.h"

int32_t Intro() { return 0; }

int32_t Main_Menu() { return 0; }
