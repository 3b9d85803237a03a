#include "game/main_loop.h"

#include "core/system.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "ui/pointer.h"

void MainLoop() {
    // Until the game's loop exists: empty frames, ended by the frame present's quit handling.
    for (;;) {
        if (Pointer) Pointer->UpdatePointer();
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        Sys.Xflip();
    }
}
