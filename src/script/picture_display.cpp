#include "script/picture_display.h"

#include <memory>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"

namespace {

// The name as a path below the graphics folder: plain names joined by "/", nothing that climbs out
// of the folder or starts from the root.
bool Picture_Name_Safe(const std::string& name) {
    size_t from = 0;
    while (true) {
        const size_t slash = name.find('/', from);
        const std::string part = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (!Plain_File_Name(part)) return false;
        if (slash == std::string::npos) return true;
        from = slash + 1;
    }
}

// Whether the player dismissed the picture on this frame: a typed character, else a fresh press of
// the first button, else of the second.
bool Dismissed() {
    if (plat::GetChar() != 0) return true;
    if (!Pointer) return false;
    return Pointer->M1 == 1 || Pointer->M2 == 1;
}

}  // namespace

void Picture_Place(int32_t w, int32_t h, int32_t& x, int32_t& y) {
    if (w == WORLD_VIEW_W && h == WORLD_VIEW_H) {
        x = 0;
        y = 0;
        return;
    }
    // Centred on the screen's middle.
    x = SCREEN_W / 2 - w / 2;
    y = SCREEN_H / 2 - h / 2;
}

bool Display_Picture(const std::string& name) {
    const std::string path = GFXpath + name;
    std::shared_ptr<plat::Image> picture;
    if (Picture_Name_Safe(name)) {
        picture = plat::LoadImage(path);
    } else if (!name.empty()) {
        Safe_File_Name(name, "display");  // the refusal on standard error; the picture counts as missing
    }
    if (!picture) {
        Add_Message("Asked to display, graphic not found: " + path, PICTURE_MISSING_COLOUR);
        return false;
    }
    int32_t x = 0, y = 0;
    Picture_Place(plat::ImageWidth(picture), plat::ImageHeight(picture), x, y);
    float alpha = 0.0f;
    plat::SetColor(255, 255, 255);
    do {
        if (Pointer) Pointer->UpdatePointer();
        Draw_Game_Screen();
        plat::SetColor(255, 255, 255);
        if (alpha < 1.0f) {
            plat::SetAlpha(alpha);
            plat::DrawImage(picture, float(x), float(y));
            alpha = alpha + PICTURE_FADE_STEP;
        } else {
            plat::SetAlpha(1.0f);
            plat::DrawImage(picture, float(x), float(y));
        }
        Sys.Xflip();
    } while (!Dismissed());
    FlushAll();
    return true;
}
