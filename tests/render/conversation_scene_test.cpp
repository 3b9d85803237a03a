// Conversations with the townsfolk of Rockhammer drawn over "5050" with the sample world's own
// pictures: the first page of each, a page with only END, and the elder met again. Set
// QUENDRITH_KEEP_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/quest_texts.h"
#include "game/zone_loading.h"
#include "items/forging.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/embedded_fonts.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "render/game_images.h"
#include "script/conversation_window.h"
#include "script/npc_interact.h"
#include "support/frame_script.h"
#include "support/sample_scene.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

namespace {

class ConversationScene : public SampleScene {
protected:
    ConversationScene() : SampleScene("conversation_scene", "5050") {}
    void SetUp() override {
        SampleScene::SetUp();
        Player->Name = "Hero";
        Player->Portrait = 1;
    }
    void TearDown() override {
        Set_Conversation_Chooser(nullptr);
        SampleScene::TearDown();
    }
    std::shared_ptr<TEntity> Townsfolk(int32_t id) {
        for (const auto& e : Entity_List)
            if (e->ID == id) return e;
        return nullptr;
    }
    // Talks with the character: every page is drawn over the game frame (the pointer on the
    // first response) and kept; `picks` answers the pages in turn, END after them.
    std::vector<std::shared_ptr<plat::Pixmap>> Talk(int32_t id, const std::vector<int32_t>& picks,
                                                    const std::string& name) {
        std::vector<std::shared_ptr<plat::Pixmap>> frames;
        Set_Conversation_Chooser([&](const TConversationView& v) {
            const auto tops = Response_Row_Tops(*v.page);
            // The portraits and the name plate as they stand once the slide-in is over.
            v.talk->Portrait_Slide = 0;
            v.talk->Nameplate_Slide = 0;
            Pointer->X = 300;
            Pointer->Y = tops[1] + 8;
            Draw_Game_Screen();
            Draw_Conversation_Window(*v.talk, *v.step, *v.page);
            frames.push_back(Grab(name + "_" + std::to_string(frames.size()) + ".png"));
            return frames.size() <= picks.size() ? picks[frames.size() - 1] : 0;
        });
        const auto npc = Townsfolk(id);
        EXPECT_TRUE(npc) << id;
        if (npc) NPC_INTERACT(npc);
        return frames;
    }
};

// Dark text pixels in a band of the screen.
int Dark_Pixels(const plat::Pixmap& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Red(p.ReadPixel(x, y)) < 60) ++n;
    return n;
}

TEST_F(ConversationScene, FirstPagesOfTheTownsfolk) {
    const char* names[] = {"elder", "healer", "merchant", "teacher", "innkeeper"};
    uint32_t last_face = 0;
    for (int32_t id = 100; id <= 104; ++id) {
        const auto frames = Talk(id, {}, std::string("talk_") + names[id - 100]);
        ASSERT_FALSE(frames.empty()) << id;
        const plat::Pixmap& f = *frames[0];
        // The parchment of the window, the statement and the responses written on it.
        const uint32_t paper = f.ReadPixel(600, 250);
        EXPECT_GT(Red(paper), 180) << id;
        EXPECT_GT(Red(paper), Blue(paper)) << id;
        EXPECT_GT(Dark_Pixels(f, 265, 114, 650, 134), 20) << id;
        EXPECT_GT(Dark_Pixels(f, 267, 364, 650, 384), 20) << id;
        // Each has a face of its own in the portrait panel (its ground colour, 6 pixels into the frame).
        const uint32_t face = f.ReadPixel(171 + 3, 116 + 3);
        EXPECT_NE(face, last_face) << id;
        last_face = face;
    }
}

TEST_F(ConversationScene, EndPageAndTheElderAgain) {
    // The healer's farewell leads to a page with END only.
    auto frames = Talk(101, {2}, "talk_healer_end");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(Dark_Pixels(*frames[1], 440, 80 + 490 - 55, 480, 80 + 490 - 40), 5) << "END on its button";
    // The elder: the first time branch 0, then branch 1.
    frames = Talk(100, {}, "talk_elder_first");
    frames = Talk(100, {}, "talk_elder_again");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Sys.NPCHistory[0], 1);
}

TEST_F(ConversationScene, TheHealersOffer) {
    // Wounded: the healer's script asks in a message box over the game, which is shot and
    // refused with Escape; the conversation then goes on to the healer's next page.
    Player->MAX_HP = 40;
    Player->Current_HP = 12;
    plat::ResetInput();
    Run_Frame_Script({{3, "shot talk_healer_offer.png"}, {4, "type \\e"}}, work_.string());
    const auto frames = Talk(101, {1}, "talk_healer_heal");
    plat::EndScriptedRun();
    plat::UseRealClock();
    plat::ResetInput();
    ASSERT_EQ(frames.size(), 2u);
    const auto offer = plat::LoadPixmapPNG((work_ / "talk_healer_offer.png").string());
    ASSERT_TRUE(offer);
    if (const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS"); keep)
        plat::SavePixmapPNG(*offer, std::string(keep) + "/talk_healer_offer.png");
    EXPECT_EQ(Player->Current_HP, 12) << "refused: no healing";
}

TEST_F(ConversationScene, TheLogAfterTheQuestIsHandedIn) {
    Load_Quest_Texts("english", "");
    Sys.NPCHistory[0] = 1;
    Sys.Quest[2] = 1;
    PInv->Item[5] = Forge_Specific("Wolf Pelt", 0, 0);
    const auto frames = Talk(100, {1}, "talk_elder_pelt");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(Sys.Quest[2], 9);
    EXPECT_TRUE(Log_Has_Line("[Quest Complete] : 'Wolves at the Gate'")) << Last_Line();
    // The game frame once the conversation is over: the log shows the hand-in.
    Message_Scroller = 0;
    MSG_WINDOW_HANDLE = 0;
    ASSERT_TRUE(Shot("talk_log_after_quest.png"));
}

}  // namespace
