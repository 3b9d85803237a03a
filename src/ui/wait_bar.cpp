#include "ui/wait_bar.h"

int32_t WaitBar() {
    return 0;
}
