#include "game/main_loop.h"

#include "core/system.h"
#include "game/frame_close.h"
#include "ui/pointer.h"

void MainLoop() {
    // Until the game's loop exists: the pointer's poll, the game frame, the present, ended by
    // the frame present's quit handling.
    for (;;) {
        if (!Pointer) TPointer::Create();
        Pointer->UpdatePointer();
        Close_Frame(0);
        Sys.Xflip();
    }
}
