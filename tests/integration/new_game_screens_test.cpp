// The new game's road on the sample world, played in the test's own process as the main menu
// plays it: the character editor (F1 takes the premade fighter and the editor slides off), the
// rules screen, the prologue, the new-game set-up, the first frame of play with its welcome lines
// and the starting chest opened on the kit of the hero's title. The shots stay in the test's
// folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/config_file.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "frontend/char_editor.h"
#include "frontend/front_music.h"
#include "frontend/game_rules.h"
#include "frontend/prologue.h"
#include "frontend/title.h"
#include "game/check_menu_controls.h"
#include "game/frame_close.h"
#include "game/interface_bar_services.h"
#include "game/new_game.h"
#include "items/container.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/master_items.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "support/frame_script.h"
#include "support/front_screen.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

class NewGameScreens : public FrontScreen {
protected:
    NewGameScreens() : FrontScreen("new_game_run") {}
    void SetUp() override {
        FrontScreen::SetUp();
        Map_Filename.clear();
    }
    void TearDown() override {
        plat::SetMessageWriter(nullptr);
        FrontScreen::TearDown();
    }

    void Script(const TFrameScript& lines) { Run_Frame_Script(lines, work_.path().string()); }
    std::shared_ptr<plat::Pixmap> Load(const std::string& name) {
        Keep(name);
        return plat::LoadPixmapPNG((work_.path() / name).string());
    }
    void Keep(const std::string& name) const {
        namespace fs = std::filesystem;
        const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS");
        if (keep && *keep && fs::exists(work_.path() / name))
            fs::copy_file(work_.path() / name, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
    // One close of the game frame, its shot saved and kept, then presented.
    std::shared_ptr<plat::Pixmap> Game_Shot(const std::string& name) {
        Close_Frame(0);
        auto pixmap = plat::GrabPixmap(0, 0, 1024, 768);
        if (pixmap) plat::SavePixmapPNG(*pixmap, (work_.path() / name).string());
        plat::Flip(false);
        Keep(name);
        return pixmap;
    }
    static uint32_t Rgb(const plat::Pixmap& p, int x, int y) { return p.ReadPixel(x, y) & 0xffffffu; }
};

TEST_F(NewGameScreens, FromTheEditorToTheOpenedStartingChest) {
    // The editor: F1 takes the premade fighter and the editor slides off towards the rules.
    Script({{20, "move 300 200"},
            {22, "shot newgame_editor.png"},
            {25, "keydown 112"},
            {27, "keyup 112"},
            {50, "shot newgame_editor_slide.png"}});
    TCharEd::NewCharEd(1);
    while (CharEd) {
        plat::Cls();
        CharEd->Draw();
        CharEd->Update();
        Sys.Xflip();
    }
    plat::EndScriptedRun();
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Aldric");
    auto editor = Load("newgame_editor.png");
    auto slide = Load("newgame_editor_slide.png");
    ASSERT_TRUE(editor && slide);
    // Mid-slide the editor has moved left and the rules screen's stand-in has come in from the
    // right: its tick of "Food Required" stands where the editor's attribute rows stood.
    int moved = 0;
    for (int x = 0; x < 1024; ++x) moved += Rgb(*editor, x, 300) != Rgb(*slide, x, 300);
    EXPECT_GT(moved, 500);
    bool tick = false;
    for (int y = 185; y < 225; ++y)
        for (int x = 820; x < 870; ++x) {
            const uint32_t c = Rgb(*slide, x, y);
            tick = tick || (((c >> 8) & 0xffu) > 150 && (c >> 16) < 150);
        }
    EXPECT_TRUE(tick);

    // The rules screen, the continue arrow under the pointer.
    Script({{3, "move 800 550"}, {6, "shot newgame_rules.png"}, {8, "buttondown 1"}, {9, "buttonup 1"}});
    SetGameRules();
    plat::EndScriptedRun();
    EXPECT_EQ(Sys.Rules, 6);
    EXPECT_FALSE(Title_Channel);
    auto rules = Load("newgame_rules.png");
    ASSERT_TRUE(rules);
    EXPECT_EQ(Rgb(*rules, 777, 556), 0x00ff00u);

    // The prologue: the card runs out, twenty seconds pass at a second a frame, then a key.
    plat::SetMessageWriter([](const std::string&) { plat::Delay(1000); });
    TFrameScript prologue;
    for (int f = 395; f < 415; ++f) prologue.push_back({f, "message later"});
    prologue.push_back({430, "shot newgame_prologue.png"});
    prologue.push_back({440, "type x"});
    plat::SetImageFont(GameFont);
    Script(prologue);
    Prologue();
    plat::EndScriptedRun();
    plat::SetMessageWriter(nullptr);
    auto page = Load("newgame_prologue.png");
    ASSERT_TRUE(page);
    EXPECT_EQ(Rgb(*page, 10, 10), 0u);  // the letterbox

    // The set-up, and the first frame of play with the welcome lines.
    INIT_NEW_GAME();
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(Player->Hunger, 620);
    EXPECT_EQ(PInv->Item[SLOT_FIRST_PACK]->Description, "Crux of Fire");
    bool arrival = false;
    for (const auto& line : Message_List) arrival = arrival || line->TextLine == WELCOME_ARRIVAL;
    EXPECT_TRUE(arrival);
    ASSERT_TRUE(Game_Shot("newgame_first_frame.png"));

    // The starting chest of a Virtuous Fighter holds a short sword in slot 5.
    Selected_Ext_Tile = TTInfo::Get(STARTING_CHEST_TILE);
    ASSERT_TRUE(Selected_Ext_Tile);
    TContainer::Create(CONTAINER_CHEST);
    ASSERT_TRUE(GUI_Container);
    EXPECT_NE(Selected_Ext_Tile->Item[5]->Description.find("Short Sword"), std::string::npos);
    ASSERT_TRUE(Game_Shot("newgame_chest.png"));
}

// A level-up over the sample game: the editor fades in over the darkening game frame, its heading
// dropping into place; Escape asks to leave, the points are kept for later ("Save 'em" twice), "Yes"
// closes it with the gains in the log and the veil lifts.
class LevelUpRun : public SampleGame {
protected:
    LevelUpRun() : SampleGame("level_up_run") {}
};

TEST_F(LevelUpRun, TheEditorOverTheGameClosesOnEscapeAndTheVeilLifts) {
    Player->Current_XP = 1200;
    const int32_t hp = Player->GROSS_HP;
    Script({{40, "shot levelup_editor.png"},
            {45, "type \\e"},
            {55, "type s"},
            {60, "type s"},
            {63, "shot levelup_exit_question.png"},
            {65, "type y"}},
           work_.path());
    const int64_t start = plat::FramesPresented();
    // A left press on the level-up icon of the interface bar opens it.
    Pointer->Focus = 23;
    Pointer->M1 = 1;
    Check_Menu_Controls();
    EXPECT_FALSE(CharEd);
    EXPECT_EQ(Player->Current_Level, 2);
    EXPECT_EQ(Player->Available_Attribute_Points, 3);
    EXPECT_EQ(Player->Available_Skill_Points, 3);
    // The sample fighter (every attribute 12) gains (2 + 1) + 1 hit points and (2 + 1) - 1 mana.
    EXPECT_EQ(Player->GROSS_HP, hp + 4);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    std::string log;
    for (const auto& line : Log_Lines()) log += line;
    EXPECT_NE(log.find(Player->Name + "'s maximum Hit Points have increased by 4. Maximum Mana Points "
                                      "have increased by 2"),
              std::string::npos)
        << log;
    // 46 editor frames (Escape read on the 46th), the three boxes' frames until the "y" typed on
    // frame 65 is read in the next, the closing frame; the veil, at 0.94 then, lifts by 0.03 a
    // frame over 32 more.
    EXPECT_EQ(plat::FramesPresented() - start, 67 + 32);
    Keep("levelup_editor.png");
    Keep("levelup_exit_question.png");
    auto shot = plat::LoadPixmapPNG((work_.path() / "levelup_editor.png").string());
    ASSERT_TRUE(shot);
    // The game frame is nearly black under the veil at 0.8; the heading stands near y 28.
    bool heading = false;
    for (int y = 20; y < 60 && !heading; ++y)
        for (int x = 400; x < 624 && !heading; ++x) heading = (shot->ReadPixel(x, y) & 0xffu) > 120;
    EXPECT_TRUE(heading);

    // Without a level to gain nothing opens.
    const int64_t after = plat::FramesPresented();
    Level_Up_Editor();
    EXPECT_EQ(plat::FramesPresented(), after);
}

}  // namespace
