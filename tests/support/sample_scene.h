// What the scenes drawn with the sample world's own pictures share: the world view's headless
// frame over a zone of the sample world loaded in place, with the start-up fonts and pictures,
// the item table and a fresh inventory; a frame drawn and grabbed, kept in the folder named by
// QUENDRITH_KEEP_SHOTS when it is set.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/zone_loading.h"
#include "model/inventory.h"
#include "model/master_items.h"
#include "platform/embedded_fonts.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "support/world_view.h"

// The red, green and blue of a grabbed pixel (0xAARRGGBB).
inline int Red(uint32_t c) {
    return int((c >> 16) & 255);
}
inline int Green(uint32_t c) {
    return int((c >> 8) & 255);
}
inline int Blue(uint32_t c) {
    return int(c & 255);
}

class SampleScene : public WorldView {
protected:
    // `folder` names the test's working folder; `zone` the sample world's zone shown.
    SampleScene(const char* folder, const char* zone) : work_(folder), zone_(zone) {}

    void SetUp() override {
        WorldView::SetUp();
        folders_.Use(work_.path());
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        Load_Startup_Images();
        Load_First_Image_Set();
        Load_Tables();
        Load_Zone(zone_, 0, ZONE_IN_PLACE);
        Test_Inventory();  // with the sample world's picture
    }
    void TearDown() override {
        WorldView::TearDown();
        Clear_Master_Items();
        folders_.Restore();
    }
    // The tables read before the zone loads: the item table.
    virtual void Load_Tables() { Load_Master_Items(); }

    // The screen as drawn so far, grabbed (and kept as `name`).
    static std::shared_ptr<plat::Pixmap> Grab(const std::string& name) {
        auto frame = plat::GrabPixmap(0, 0, 1024, 768);
        if (const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS"); keep && frame)
            plat::SavePixmapPNG(*frame, std::string(keep) + "/" + name);
        return frame;
    }
    // One frame of the game screen, grabbed (and kept as `name`).
    static std::shared_ptr<plat::Pixmap> Shot(const std::string& name) {
        Draw_Game_Screen();
        return Grab(name);
    }

    TempFolder work_;
    SampleWorldFolders folders_;
    std::string zone_;
};
