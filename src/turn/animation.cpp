#include "turn/animation.h"

// Until actions play, nothing runs here.
int32_t Animation_Controller() { return 0; }
