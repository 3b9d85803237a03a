// What a player reads on screen in play, on the sample world in the test's own process: the Tab
// overlay over a fight, the statistics window, the tooltips of a magic, a broken, a too-skilled
// and an unidentified item, and the loading bar over the yard as the village loads. The frames are
// the game's own (Close_Frame and the zone load's); the shots stay in the test's folder, copied for a reviewer when
// QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "creatures/generation.h"
#include "game/frame_close.h"
#include "game/stats_window_open.h"
#include "game/zone_loading.h"
#include "items/forging.h"
#include "items/item_tooltip.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/yard_scene.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"
#include "ui/wait_bar.h"
#include "world/geometry.h"

namespace {

class InterfaceReadouts : public YardScene {
protected:
    InterfaceReadouts() : YardScene("interface_readouts") {}
};

TEST_F(InterfaceReadouts, TabOverlayOverAFight) {
    auto archer = Generate_Entity(kArcher, kArcherTile);
    ASSERT_TRUE(archer);
    archer->Alignment = ALIGNMENT_HOSTILE;
    Entity_List.AddLast(archer);
    Player->Readied_Spell[1] = "Spark";
    Player->Readied_Spell_Level[1] = 1;
    Sys.CntlKey = plat::KEY_TAB;
    Close_Frame(0);  // the frame records where the archer stands
    Close_Frame(0);
    Grab("tab_overlay.png");
    plat::Flip(false);
    EXPECT_EQ(Pointer->Style, POINTER_STYLE_NORMAL);
    int r = 0, g = 0, b = 0;
    // The header's red letters at the top left, the readout's white ones low on the map view.
    int red = 0, white = 0;
    for (int y = 32; y < 48; ++y)
        for (int x = 10; x < 130; ++x) {
            Pixel(x, y, r, g, b);
            if (r > 200 && g < 90 && b < 90) ++red;
        }
    for (int y = 520; y < 536; ++y)
        for (int x = 9; x < 300; ++x) {
            Pixel(x, y, r, g, b);
            if (r > 240 && g > 240 && b > 240) ++white;
        }
    EXPECT_GT(red, 40);
    EXPECT_GT(white, 100);
    // The archer's marker: the place the frame drew it, brighter than without Tab.
    const int32_t mx = archer->Pixel_X - archer->XoFF / 2 + (64 + archer->XoFF) / 2;
    const int32_t my = archer->Pixel_Y - 32 - archer->YoFF + (64 + archer->YoFF) / 2;
    Pixel(mx, my, r, g, b);
    const int with_tab = r + g + b;
    Sys.CntlKey = 0;
    Close_Frame(0);
    Grab("no_tab.png");
    plat::Flip(false);
    Pixel(mx, my, r, g, b);
    EXPECT_GT(with_tab, r + g + b);
}

TEST_F(InterfaceReadouts, StatisticsWindow) {
    Create_Stats_Window();
    ASSERT_TRUE(GUI_Stats);
    for (int i = 0; i < STATS_POP_UP_FRAMES; ++i) Shot("stats_opening.png");
    Close_Frame(0);
    Grab("stats_window.png");
    plat::Flip(false);
    EXPECT_EQ(GUI_Stats->x, 15);
    EXPECT_EQ(GUI_Stats->PopUpLoop, STATS_POP_UP_FRAMES);
    EXPECT_GT(GUI_Stats->Total_Known_Skills, 0);
    // The parchment inside the window and the portrait in its frame, where the world was.
    int r = 0, g = 0, b = 0;
    Pixel(15 + 250, 20 + 150, r, g, b);
    EXPECT_GT(r, 150);
    EXPECT_GT(r, b + 40);
    ASSERT_TRUE(GUI_Stats->Player_Port);
    EXPECT_EQ(GUI_Stats->Player_Port->Width(), 64);
}

TEST_F(InterfaceReadouts, TooltipsOfFourItems) {
    SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    const int32_t rules = Sys.Rules;
    // Magic: the dragon-scale shield, known to all, its bonuses in green and gold.
    auto magic = Forge_Specific("Dragon Scale Shield", rules, 0);
    // Broken: a short sword worn to nothing.
    auto broken = Forge_Specific("Short Sword", rules, 0);
    broken->CondCurrent = 0;
    // Too skilled: the mistral longbow, once known, asks for more Bow skill than the fighter has.
    auto skilled = Forge_Specific("Mistral Longbow", rules, 0);
    skilled->Rarity = 1;
    // Unidentified: Emberfang as found.
    auto unknown = Forge_Specific("Emberfang", rules, 0);
    struct Case {
        const char* shot;
        std::shared_ptr<TItem> item;
    };
    const Case cases[] = {{"tip_magic.png", magic},
                          {"tip_broken.png", broken},
                          {"tip_skilled.png", skilled},
                          {"tip_unknown.png", unknown}};
    for (const Case& c : cases) {
        Close_Frame(0);
        Item_Tooltip(c.item, TOOLTIP_PLAIN);
        Grab(c.shot);
        plat::Flip(false);
    }
    const TTooltipLines m = Tooltip_Lines(*magic, TOOLTIP_PLAIN);
    EXPECT_EQ(m[4], "&+10 Element Resistance");
    EXPECT_EQ(m[5], "&+10 Toxin Resistance");
    EXPECT_EQ(m[6], "&Radiant");
    EXPECT_EQ(Tooltip_Lines(*broken, TOOLTIP_PLAIN)[8], "*Condition: %Worthless");
    const TTooltipLines s = Tooltip_Lines(*skilled, TOOLTIP_PLAIN);
    EXPECT_EQ(s[4], "&+2 Bow");
    EXPECT_EQ(s[13], "Requires Bow skill of 6");
    const TTooltipLines u = Tooltip_Lines(*unknown, TOOLTIP_PLAIN);
    EXPECT_EQ(u[0], "Unknown");
    EXPECT_EQ(u[4], "");
    EXPECT_EQ(unknown->Rarity, 9);
    // The last shot: the dark box beside the pointer.
    int r = 0, g = 0, b = 0;
    Pixel(Pointer->X + 12, Pointer->Y + 16, r, g, b);
    EXPECT_LT(r, 80);
    EXPECT_GT(b, r);
}

TEST_F(InterfaceReadouts, LoadingBarDuringAZoneLoad) {
    // The yard as the player last saw it, then the village loaded over it: each frame the load
    // presents is kept as it was built.
    Close_Frame(0);
    plat::Flip(false);
    std::vector<std::shared_ptr<plat::Pixmap>> frames;
    plat::SetPresentWatch([&frames] { frames.push_back(plat::GrabPixmap(0, 0, 1024, 768)); }, {});
    std::string failure;
    Load_Zone("5050", 0, ZONE_TRAVEL, &failure);
    plat::SetPresentWatch({}, {});
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(Map_Filename, "5050");
    EXPECT_EQ(Sys.barpos, 0);
    ASSERT_GE(frames.size(), size_t(WAIT_BAR_STEPS));
    // The bar half way: four sevenths red, the rest dark, in its orange outline at the top left.
    last_ = frames[4];
    ASSERT_TRUE(plat::SavePixmapPNG(*last_, (work_.path() / "loading_bar.png").string()));
    Keep("loading_bar.png");
    int r = 0, g = 0, b = 0;
    Pixel(100, 15, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{180, 0, 0}));
    Pixel(250, 15, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{30, 0, 0}));
    Pixel(10, 10, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 128, 0}));
}

}  // namespace
