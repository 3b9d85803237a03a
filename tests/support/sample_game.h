// What the in-process runs of the sample game share: the sample world's screen
// (support/sample_world_screen.h) and a new sample game in the start zone; scripted input and
// shots of the frame, kept for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/quest_texts.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "game/frame_close.h"
#include "game/obj_action.h"
#include "game/sample_hero.h"
#include "items/container.h"
#include "model/master_items.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/sample_world_screen.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

class SampleGame : public SampleWorldScreen {
protected:
    explicit SampleGame(const char* folder) : SampleWorldScreen(folder) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleWorldScreen::SetUp());
        Map_Filename.clear();
        Load_Master_Items();
        Init_Skill_Names();
        Init_Trap_Lock_Texts();
        Load_Quest_Texts("english", "");
        Start_Sample_Game();
    }
    // Runs the script, its frame numbers counted from the next frame presented; its shots and
    // dumps go to `dir`.
    static void Script(const TFrameScript& lines, const std::filesystem::path& dir) {
        Run_Frame_Script(lines, dir.string());
    }
    // Ends a script run before its last line and drops the input it left.
    static void End_Script() {
        plat::EndScriptedRun();
        plat::ResetInput();
    }
    // Ports the player to the first open, free cell around the tile (two rows below first) from
    // which the tile is in sight and within `reach` map units. False when there is none.
    static bool Stand_In_Reach(int32_t tile, double reach) {
        for (const int32_t step : {200, 100, 101, 99, 1, -1, -99, -100, -101, -200}) {
            const int32_t to = tile + step;
            if (!Valid_Tile(to) || Map_Tile[size_t(to)].Barrier != BARRIER_OPEN) continue;
            if (CheckBit(Map_Tile[size_t(to)].Flag, TFLAG_OCCUPIED)) continue;
            Parse_Script("port_to " + std::to_string(to), 0, 0, 1);
            if (Player->Tile == to && LineOfSight(to, tile, 0) == 0 && Distance(to, tile) <= reach) return true;
        }
        return false;
    }
    // A click on the object of the tile, as the main loop hands it on.
    static void Use(int32_t tile) {
        HL_Tile = tile;
        Obj_Action();
    }
    // The open container's things taken with the take-all key.
    static void Take_All() {
        ASSERT_TRUE(GUI_Container);
        Sys.KeyPress = Sys.Key_GetAll;
        GUI_Container->Do_Functions();
        Sys.KeyPress = 0;
    }
    // Copies a file of the run's folder for a reviewer.
    void Keep(const std::string& name) const {
        namespace fs = std::filesystem;
        const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS");
        if (keep && *keep && fs::exists(work_.path() / name))
            fs::copy_file(work_.path() / name, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
    // One frame of the game as the player sees it: closed, finished by the game's flip (the screen
    // effects over it, the pointer on top) and taken as it is presented; saved and kept. Leaves no
    // present watch behind.
    void Shot(const std::string& name) {
        Close_Frame(0);
        std::shared_ptr<plat::Pixmap> pixmap;
        plat::SetPresentWatch([&pixmap] { pixmap = plat::GrabPixmap(0, 0, 1024, 768); }, {});
        Sys.Xflip();
        plat::SetPresentWatch({}, {});
        ASSERT_TRUE(pixmap);
        ASSERT_TRUE(plat::SavePixmapPNG(*pixmap, (work_.path() / name).string()));
        Keep(name);
    }
};
