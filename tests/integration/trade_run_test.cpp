// Trading on the sample world, played in the test's own process with scripted input: a new game,
// Hilde's trade screen (both grids, the gold and a stock item's tooltip with its price), a sale's
// offer box, torches bought with the slider and the box answered, a second visit that finds the
// same stock, a "RANDOM" chest of Rockhammer opened, the key ring and combat mode lines, and the
// statistics screen with its marks. The shots stay in the test's folder, copied for a reviewer
// when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "game/check_menu_controls.h"
#include "game/frame_close.h"
#include "game/sample_hero.h"
#include "game/zone_loading.h"
#include "items/container_contents.h"
#include "items/forging.h"
#include "items/merchant.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

class TradeRun : public SampleGame {
protected:
    TradeRun() : SampleGame("trade_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        PInv->Gold = 500;
        SeedRnd(20261214);
    }
    std::string Stock_File() const {
        std::ifstream in(Merchant_Stock_Path("Hilde"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stock as the file holds it.
    std::vector<std::string> Stock_Names() const {
        TMerchantStock stock;
        std::string why;
        EXPECT_TRUE(Read_Merchant_Stock(Stock_File(), stock, false, why)) << why;
        std::vector<std::string> names;
        for (const auto& item : stock.items) names.push_back(item->Description);
        return names;
    }
    static std::string Cell(int32_t left, int32_t slot) {
        return "move " + std::to_string(left + 25 + 50 * ((slot - 1) % 8)) + " " +
               std::to_string(93 + 50 * ((slot - 1) / 8));
    }
};

TEST_F(TradeRun, VisitsSellBuyAndComeBack) {
    // First visit: a stock item's tooltip, then the leave button.
    Script(
        {{2, Cell(596, 1)}, {4, "shot trade_screen.png"}, {5, "move 500 540"}, {6, "buttondown 1"}, {7, "buttonup 1"}},
        work_.path());
    Trade_Mode("Hilde");
    plat::EndScriptedRun();
    Keep("trade_screen.png");
    EXPECT_TRUE(fs::exists(work_.path() / "trade_screen.png"));
    EXPECT_EQ(Merchant, nullptr);
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE), 0);
    EXPECT_TRUE(
        Log_Has_Line("Hilde: I just got some new items recently. I'm sure I've got something of interest "
                     "to you."));
    EXPECT_TRUE(Log_Has_Line("Hilde: Thank you for your business!"));
    const std::vector<std::string> stock = Stock_Names();
    ASSERT_GE(stock.size(), 3u);
    const std::string first_file = Stock_File();

    // Second visit: a sale offered and declined in its box (the box is shot), then Escape.
    auto apple = Forge_Specific("Apple", 0, 0);
    PInv->Item[1] = apple;
    Message_List.Clear();
    Script({{2, Cell(24, 1)},
            {3, "buttondown 1"},
            {4, "buttonup 1"},
            {7, "shot trade_offer.png"},
            {8, "type n"},
            {11, "keydown 27"}},
           work_.path());
    Trade_Mode("Hilde");
    plat::EndScriptedRun();
    plat::ResetInput();
    Keep("trade_offer.png");
    EXPECT_TRUE(
        Log_Has_Line("Hilde: I don't believe I've gotten any new inventory since your last visit, but "
                     "please take a look."));
    EXPECT_TRUE(Log_Has_Line("Hilde: Hmm, you'll get no better deal from any other merchant."));
    EXPECT_EQ(PInv->Item[1], apple);
    EXPECT_EQ(Stock_File(), first_file);  // nothing traded: the same stock, day and gold

    // Third visit: torches bought with the slider and the box answered by the test.
    size_t torch = 0;
    for (size_t k = 0; k < stock.size(); ++k)
        if (stock[k] == "Torch") torch = k + 1;
    ASSERT_GT(torch, 0u);
    Set_Range_Selector_Answer([](const std::string&, int32_t, int32_t, int32_t) { return 2; });
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    const int32_t torches = PInv->Torches;
    Message_List.Clear();
    Script({{2, Cell(596, int32_t(torch))}, {3, "buttondown 1"}, {4, "buttonup 1"}, {6, "keydown 27"}}, work_.path());
    Trade_Mode("Hilde");
    plat::EndScriptedRun();
    plat::ResetInput();
    EXPECT_EQ(PInv->Torches, torches + 2);
    EXPECT_TRUE(Log_Has_Line("2 Torchs added to inventory."));
    Shot("trade_torches_log.png");
}

TEST_F(TradeRun, EscapeClosesTheEquipmentWindowFirst) {
    // The equipment-window button, then Escape (closes the window), released, Escape again (leaves).
    // The script restarts the frame count: the trade's frames are counted from 0, whatever the
    // zone's loading presented before.
    Script({{2, "move 500 400"},
            {3, "buttondown 1"},
            {4, "buttonup 1"},
            {17, "shot trade_equipment.png"},
            {18, "keydown 27"},
            {20, "keyup 27"},
            {23, "keydown 27"}},
           work_.path());
    Trade_Mode("Hilde");
    const int64_t frames = plat::FramesPresented();
    plat::EndScriptedRun();
    plat::ResetInput();
    Keep("trade_equipment.png");
    // The first Escape only closed the equipment window: the trade lasted until the second.
    EXPECT_GE(frames, 23);
    EXPECT_EQ(GUI_Paperdoll, nullptr);
    EXPECT_TRUE(Log_Has_Line("Hilde: Thank you for your business!"));
}

TEST_F(TradeRun, RandomChestKeyRingCombatModeAndStatistics) {
    // A "RANDOM" container of Rockhammer, opened as the container window does.
    Load_Zone("5050", 0, ZONE_TRAVEL);
    ASSERT_EQ(Map_Filename, "5050");
    std::shared_ptr<TTInfo> chest;
    for (const auto& rec : Ext_Tile_List)
        if (rec->Description == "Brann's old chest.") chest = rec;
    ASSERT_TRUE(chest);
    Selected_Ext_Tile = chest;
    Generate_Contents();
    EXPECT_EQ(chest->Value, 1);
    EXPECT_FALSE(chest->Item[0]->Description.empty());

    PInv->Keys[0] = "Cellar Key";
    PInv->Keys[1] = "Iron Key";
    Player->Action = ACTION_IDLE;
    for (const int32_t focus : {17, 24}) {
        Pointer->Focus = focus;
        Pointer->M1 = 1;
        Check_Menu_Controls();
        Pointer->M1 = 0;
    }
    EXPECT_TRUE(Log_Has_Line("Cellar Key : Iron Key"));
    EXPECT_TRUE(Log_Has_Line("You are now in POWER combat mode. (-30% ToHit Ability, +30% Max Damage)"));
    Pointer->Focus = 0;
    Shot("key_ring_and_combat_mode.png");

    // The statistics screen: the introduction answered, one frame shot, then Escape.
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    Sys.Challenges = (1 << 1) | (1 << 3) | (1 << 12);
    Sys.GameStats[2] = 10;
    Sys.GameStats[3] = 8;
    Script({{25, "shot game_stats.png"}, {26, "keydown 27"}}, work_.path());
    Pointer->Focus = 25;
    Pointer->M1 = 1;
    Check_Menu_Controls();
    plat::EndScriptedRun();
    plat::ResetInput();
    Keep("game_stats.png");
    EXPECT_TRUE(fs::exists(work_.path() / "game_stats.png"));
    EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_STATS), 0);
}

}  // namespace
