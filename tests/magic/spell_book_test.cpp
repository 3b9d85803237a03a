// The spell book: opening and closing, the pages and their scrolling, choosing, the number keys,
// forgetting, readying (Portal included), binding, and the quick-spell keys of the closed book.
#include "magic/spell_book.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "magic/quick_spells.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "world/zone_files.h"

namespace {

// Master indices of the sample table: Elemental spells 1 to 23 (Portal 23), Divination 24 on.
constexpr int32_t kSpark = 1;
constexpr int32_t kPortal = 23;
constexpr int32_t kBless = 25;

class SpellBook : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        plat::ResetInput();
        paths_ = std::make_unique<TSampleWorldPaths>();
        TSpell::Initialize();
        Test_Player("Aldis", 5050, 20);
        Player->Current_MP = 50;
        Pointer = std::make_shared<TPointer>();
        Set_MSGBox_Answer([this](const std::string& text, const std::string&, const std::string&) {
            asked = text;
            return answer;
        });
    }
    void TearDown() override {
        paths_.reset();
        plat::ResetInput();
        Reset_Game_State();
        plat::CloseGraphics();
    }

    static void Know(int32_t first, int32_t count) {
        for (int32_t i = first; i < first + count; ++i) Sys.Spell[size_t(i)] = 1;
    }
    // One pass of the open book with the pointer at (rx, ry) inside it.
    static void Pass(int32_t rx, int32_t ry, int32_t m1 = BUTTON_UP, int32_t m2 = BUTTON_UP, int32_t wheel = 0) {
        const std::shared_ptr<TSpell_Selector> book = GUI_Spell;
        Pointer->X = book->x + rx;
        Pointer->Y = book->y + ry;
        Pointer->Focus = FOCUS_SPELL_BOOK;
        Pointer->M1 = m1;
        Pointer->M2 = m2;
        Pointer->Wheel = wheel;
        book->Do_Functions();
    }
    static void Click(int32_t rx, int32_t ry) { Pass(rx, ry, BUTTON_PRESSED); }
    static void Click_Row(int32_t row) { Click(50, 105 + 16 * row); }
    static void Click_Level(int32_t level) { Click(50 * (level - 1) + 20, 290); }
    static void Click_Ready() { Click(150, 330); }
    // Chooses the spell on `row` and `level` in an open book.
    static void Choose(int32_t row, int32_t level) {
        Click_Row(row);
        Click_Level(level);
    }
    // A fresh press of the key (released first, so that it counts again after a flush).
    static void Press_Key(int32_t code) {
        plat::FeedKey(code, false);
        plat::FeedKey(code, true);
    }

    std::unique_ptr<TSampleWorldPaths> paths_;
    int32_t answer = 0;
    std::string asked;
};

TEST_F(SpellBook, OpensCentredWithItsOutlineHintsAndRemembersItsPage) {
    Know(kSpark, 3);
    Know(kBless, 2);
    TSpell_Selector::Create();
    ASSERT_TRUE(GUI_Spell);
    const TSpell_Selector& b = *GUI_Spell;
    EXPECT_EQ(b.WIDE, 299);
    EXPECT_EQ(b.HIGH, 339);
    EXPECT_EQ(b.x, 251);
    EXPECT_EQ(b.y, 131);
    EXPECT_EQ(b.X1, 400.0f);
    EXPECT_EQ(b.Y2, 300.0f);
    EXPECT_EQ(b.XStep, 14.0f);
    EXPECT_EQ(b.YStep, 16.0f);
    EXPECT_EQ(b.Spell_List_Handle, 0);
    EXPECT_EQ(Last_Line(), "Press a number key (0-9) to Quick Set the spell into the corresponding hotkey.");

    Click(200, 55);  // the Divination tab
    EXPECT_EQ(GUI_Spell->Selected_Realm, REALM_DIVINATION);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 3);
    GUI_Spell->x = 10;  // dragged away
    Click(290, 10);     // the close button
    EXPECT_FALSE(GUI_Spell);
    EXPECT_EQ(SpellSelectorRealm, REALM_DIVINATION);
    EXPECT_EQ(Pointer->M1, BUTTON_UP);

    TSpell_Selector::Create();
    EXPECT_EQ(GUI_Spell->x, 251);
    EXPECT_EQ(GUI_Spell->Selected_Realm, REALM_DIVINATION);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 3);
    EXPECT_EQ(GUI_Spell->Selected_Spell, 0);
}

// A damaged tablet picture is told once, with its file and reason, however often the book opens;
// the book opens without it.
TEST_F(SpellBook, ADamagedTabletIsToldOnceAndTheBookOpensWithoutIt) {
    const TempFolder gfx("spell_book_gfx");
    GFXpath = gfx.string() + "/";
    WriteFileBytes(gfx / "spell_tablet.png", std::string("\0\1\2\3 not a picture", 18));
    Message_List.Clear();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        GUI_Spell = nullptr;
        TSpell_Selector::Create();
        ASSERT_TRUE(GUI_Spell);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string told = "\"" + GFXpath + "spell_tablet.png\": ";
    ASSERT_NE(err.find(told), std::string::npos) << err;
    EXPECT_EQ(err.find(told, err.find(told) + 1), std::string::npos) << err;
    EXPECT_NE(Log_Text().find(told), std::string::npos) << Log_Text();
}

TEST_F(SpellBook, ScrollsTwelveElementalAndElevenDivinationSpells) {
    Know(kSpark, 12);
    Know(kBless, 11);
    TSpell_Selector::Create();
    Pass(50, 150, BUTTON_UP, BUTTON_UP, -1);
    Pass(50, 150, BUTTON_UP, BUTTON_UP, -1);
    Pass(50, 150, BUTTON_UP, BUTTON_UP, -1);
    Pass(50, 150, BUTTON_UP, BUTTON_UP, -1);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 3);  // 12 - 9
    Pass(50, 150, BUTTON_UP, BUTTON_UP, 1);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 2);

    Click(200, 55);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 12);
    Pass(50, 150, BUTTON_UP, BUTTON_UP, -1);
    Pass(50, 150, BUTTON_UP, BUTTON_UP, -1);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 14);
    Pass(50, 150, BUTTON_UP, BUTTON_UP, -1);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 14);  // 12 + 11 - 9
    Pass(288, 105, BUTTON_HELD);                  // the up arrow held
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 13);
    Pass(288, 105, BUTTON_PRESSED);  // pressed on this frame: no step yet
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 13);
    Pass(288, 230, BUTTON_HELD);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 14);
}

TEST_F(SpellBook, RowsOfTheOtherRealmHighlightButCannotBeChosen) {
    Know(kSpark, 2);
    Know(kBless, 1);
    TSpell_Selector::Create();
    Click_Row(2);  // the first Divination spell, below the two Elemental ones
    EXPECT_EQ(GUI_Spell->Highlighted_Spell, kBless);
    EXPECT_EQ(GUI_Spell->Selected_Spell, 0);
    Pass(50, 105 + 32, BUTTON_UP, BUTTON_PRESSED);  // no description of it either
    EXPECT_NE(Last_Line(), ".: Bless :.");
    Click_Row(1);
    EXPECT_EQ(GUI_Spell->Selected_Spell, kSpark + 1);
    Click(150, 55);  // between the tabs
    EXPECT_EQ(GUI_Spell->Selected_Realm, REALM_ELEMENTAL);
    Pass(50, 105, BUTTON_UP, BUTTON_PRESSED);
    const auto lines = Log_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], ".: Spark :.");
    EXPECT_NE(lines.back().find("electric"), std::string::npos);
}

TEST_F(SpellBook, ReadiesAfterTheSkillTestAndBlessNeedsNoneForTheVirtuous) {
    Know(kSpark, 1);
    Know(kBless, 1);
    TSpell_Selector::Create();
    Click_Ready();
    EXPECT_EQ(Last_Line(),
              "Both a Spell and a Casting Level must be selected before the spell can be readied for use.");
    ASSERT_TRUE(GUI_Spell);

    Player->Axiom = 3;
    Click(200, 55);
    Choose(0, 2);  // Bless at level 2, the first row of its page
    Click_Ready();
    EXPECT_EQ(Last_Line(), "Divination skill of [3] is required to cast Bless at level 2.");
    ASSERT_TRUE(GUI_Spell);
    Click_Level(1);
    Sys.SelectQuickSpell = Sys.Old_SelectedQuickSpell = 4;
    Click_Ready();
    EXPECT_FALSE(GUI_Spell);
    EXPECT_EQ(Player->Readied_Spell[0], "Bless");
    EXPECT_EQ(Player->Readied_Spell_Level[0], 1);
    EXPECT_EQ(Sys.SelectQuickSpell, 0);
    EXPECT_EQ(Last_Line(), "Bless, Level 1 has been readied. Right-click to cast.");

    // A skill equal to the requirement passes; the click on row 319 picks the level and readies.
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 3;
    TSpell_Selector::Create();
    Click(200, 55);
    Click(80, 55);
    Click_Row(0);
    Click(70, 319);
    EXPECT_FALSE(GUI_Spell);
    EXPECT_EQ(Player->Readied_Spell[0], "Spark");
    EXPECT_EQ(Player->Readied_Spell_Level[0], 2);
}

TEST_F(SpellBook, PortalIsRefusedByTheZoneAndByMana) {
    Know(kPortal, 1);
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 50;
    const int32_t cost = Master_Spell[kPortal]->Mana_Cost(1);

    TSpell_Selector::Create();
    Choose(0, 1);
    Click_Ready();
    EXPECT_FALSE(GUI_Spell);
    EXPECT_EQ(Last_Line(), "Some kind of magick dampener in this area is preventing the Portal spell from working.");
    EXPECT_FALSE(Player->Casting_Spell);

    SetBit(Map_Flags, ZONE_FLAG_PORTAL);
    Player->Current_MP = cost - 1;
    TSpell_Selector::Create();
    Choose(0, 1);
    Click_Ready();
    EXPECT_EQ(Last_Line(), "Unable to cast! The power of the spell exceeds your available Mana Points.");
    EXPECT_FALSE(Player->Casting_Spell);

    Player->Current_MP = cost;
    TSpell_Selector::Create();
    Choose(0, 1);
    Click_Ready();
    ASSERT_TRUE(Player->Casting_Spell);
    EXPECT_EQ(Player->Casting_Spell->Name, "Portal Set");
    EXPECT_EQ(Player->Casting_Spell->Level, 1);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Player->Current_MP, cost);  // paid when it resolves
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Player->Readied_Spell[0], "");
}

TEST_F(SpellBook, AnAnchoredPortalAsksWhetherToSetOrOpen) {
    Know(kPortal, 1);
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 50;
    SetBit(Map_Flags, ZONE_FLAG_PORTAL);
    Player->Portal_MapFile[3] = "home";
    Player->Portal_MapName[3] = "Home Vale";

    answer = 0;  // Escape
    TSpell_Selector::Create();
    Choose(0, 3);
    const size_t lines = Log_Lines().size();
    Click_Ready();
    EXPECT_NE(asked.find("anchored in 'Home Vale'"), std::string::npos);
    EXPECT_FALSE(GUI_Spell);
    EXPECT_FALSE(Player->Casting_Spell);
    EXPECT_EQ(Log_Lines().size(), lines);

    answer = 2;
    TSpell_Selector::Create();
    Choose(0, 3);
    Click_Ready();
    ASSERT_TRUE(Player->Casting_Spell);
    EXPECT_EQ(Player->Casting_Spell->Name, "Portal Recall");
    EXPECT_EQ(Player->Casting_Spell->Realm, REALM_ELEMENTAL);
    EXPECT_EQ(Player->Casting_Spell->Difficulty, 3);
}

TEST_F(SpellBook, DigitKeysBindTheChosenSpell) {
    Know(kSpark, 1);
    Know(kPortal, 1);
    Player->NET_SKILL[SKILL_ARCANE_ELEMENTAL] = 1;
    TSpell_Selector::Create();
    Press_Key(KEY_CODE_DIGIT_0 + 3);
    Pass(50, 150);
    EXPECT_EQ(Last_Line(),
              "You must have the Spell and Casting Level selected before you press the key that you want to bind the "
              "spell to.");

    Choose(0, 1);
    Press_Key(KEY_CODE_DIGIT_0 + 3);
    Press_Key(KEY_CODE_DIGIT_0 + 7);
    Pass(500, 500);  // wherever the pointer is
    EXPECT_EQ(Player->Readied_Spell[3], "Spark");
    EXPECT_EQ(Player->Readied_Spell[7], "");
    EXPECT_EQ(Last_Line(), "Spark, Level 1 has been bound to number key 3.");
    Pass(50, 150);  // 7 is still held but was flushed
    EXPECT_EQ(Player->Readied_Spell[7], "");

    Press_Key(KEY_CODE_DIGIT_0);
    Pass(50, 150);
    EXPECT_EQ(Player->Readied_Spell[10], "Spark");
    EXPECT_EQ(Last_Line(), "Spark, Level 1 has been bound to number key 0.");

    // Portal at a level beyond the skill: both refusals.
    Choose(1, 2);
    Press_Key(KEY_CODE_DIGIT_0 + 5);
    Pass(50, 150);
    const auto lines = Log_Lines();
    EXPECT_EQ(lines[lines.size() - 2], "Elemental skill of [15] is required to cast Portal at level 2.");
    EXPECT_EQ(lines.back(),
              "Sorry! Due to the special requirements of the Portal spell, it cannot be linked to a Quick Key.");
    EXPECT_EQ(Player->Readied_Spell[5], "");

    // The ready button and a digit in one pass: the key takes it, slot 0 keeps its spell.
    Player->Readied_Spell[0] = "Bless";
    Choose(0, 1);
    Press_Key(KEY_CODE_DIGIT_0 + 6);
    Click_Ready();
    EXPECT_FALSE(GUI_Spell);
    EXPECT_EQ(Player->Readied_Spell[6], "Spark");
    EXPECT_EQ(Player->Readied_Spell[0], "Bless");
}

TEST_F(SpellBook, ForgettingEmptiesTheQuickKeysButNotTheReadiedSpell) {
    Know(kSpark, 2);
    for (size_t k : {0u, 2u, 5u}) {
        Player->Readied_Spell[k] = "Spark";
        Player->Readied_Spell_Level[k] = 2;
    }
    TSpell_Selector::Create();
    Press_Key(plat::KEY_DELETE);
    Pass(50, 150);  // no spell chosen: nothing
    EXPECT_TRUE(asked.empty());
    Click_Row(0);
    answer = 2;  // Cancel
    Pass(50, 150);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(Sys.Spell[kSpark], 1);

    answer = 1;
    plat::FeedKey(plat::KEY_DELETE, false);
    Press_Key(plat::KEY_DELETE);
    Pass(50, 150);
    EXPECT_EQ(Sys.Spell[kSpark], 0);
    EXPECT_EQ(Player->Readied_Spell[2], "");
    EXPECT_EQ(Player->Readied_Spell_Level[5], 0);
    EXPECT_EQ(Player->Readied_Spell[0], "Spark");
    EXPECT_EQ(Last_Line(), "The knowledge of this spell has left your mind...");
    Pass(50, 150);
    EXPECT_EQ(GUI_Spell->Total_Known_Spells, 1);
    EXPECT_EQ(GUI_Spell->Selected_Spell, kSpark);
}

TEST_F(SpellBook, AHeldItemOrADragStopsThePass) {
    Know(kSpark, 1);
    TSpell_Selector::Create();
    Click(10, 10);  // the handle
    EXPECT_EQ(GUI_Spell->Bite, 1);
    Pointer->X = 700;
    Pointer->Y = 40;
    Pointer->M1 = BUTTON_UP;
    GUI_Spell->Do_Functions();
    EXPECT_EQ(GUI_Spell->x, 688);
    EXPECT_EQ(GUI_Spell->y, 28);
    EXPECT_EQ(GUI_Spell->Bite, 0);

    Held_Item = std::make_shared<TItem>();
    Click_Row(0);
    EXPECT_EQ(GUI_Spell->Selected_Spell, 0);
}

TEST_F(SpellBook, QuickKeysChooseAFilledSlotWhileTheBookIsClosed) {
    Player->Readied_Spell[2] = "Spark";
    Player->Readied_Spell_Level[2] = 3;
    Player->Readied_Spell[10] = "Bless";
    Player->Readied_Spell_Level[10] = 1;
    TQuickKeys down{};
    down[4] = true;  // an empty slot
    Quick_Spell_Keys(down);
    EXPECT_EQ(Sys.SelectQuickSpell, 0);
    down[2] = down[10] = true;
    Quick_Spell_Keys(down);
    EXPECT_EQ(Sys.SelectQuickSpell, 10);  // the last slot down wins
    EXPECT_EQ(Last_Line(), "\"Bless\" Level 1 has been readied. Right-click to cast.");
    const size_t lines = Log_Lines().size();
    Quick_Spell_Keys(down);
    EXPECT_EQ(Log_Lines().size(), lines);

    TSpell_Selector::Create();
    Sys.SelectQuickSpell = Sys.Old_SelectedQuickSpell = 0;
    Quick_Spell_Keys(down);  // the open book takes the keys
    EXPECT_EQ(Sys.SelectQuickSpell, 0);
    // Key n stands for slot n and key 0 for slot 10.
    EXPECT_EQ(Quick_Key_Code(1), KEY_CODE_DIGIT_0 + 1);
    EXPECT_EQ(Quick_Key_Code(9), KEY_CODE_DIGIT_0 + 9);
    EXPECT_EQ(Quick_Key_Code(QUICK_KEY_ZERO_SLOT), KEY_CODE_DIGIT_0);
}

// The open book drawn: the quick keys beside it in gold over their shadows, key 0 last; the list
// in the page's colour with the chosen spell's cost at its chosen level and Portal's anchor; the
// level buttons dark, white under the pointer and red when chosen.
TEST_F(SpellBook, DrawsQuickKeysInGoldBesideTheBookAndTheListOnItsPage) {
    Know(kSpark, 1);
    Know(kPortal, 1);
    Player->Readied_Spell[3] = "Spark";
    Player->Readied_Spell_Level[3] = 2;
    TSpell_Selector::Create();
    TSpell_Selector& b = *GUI_Spell;
    for (int k = 0; k < SPELL_BOOK_POPUP_FRAMES; ++k) b.Draw_Window();  // the growing outline
    Pass(150, 5);                                                       // the known list built
    b.Selected_Spell = kPortal;
    b.Selected_Level = 2;
    b.Highlighted_Level = 4;
    plat::StartDrawRecording();
    b.Draw_Window();
    const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
    // The first text `t` drawn in the colour (r, g, bl), on the line `line` when it is given.
    const auto text = [&](const std::string& t, int r, int g, int bl, float line = -1) -> const plat::DrawCall* {
        for (const auto& c : calls)
            if (c.kind == plat::DrawCall::Kind::Text && c.text == t && c.state.red == r && c.state.green == g &&
                c.state.blue == bl && (line < 0 || c.y == line))
                return &c;
        return nullptr;
    };
    struct Key {
        std::string label, entry;
        int row;
    };
    for (const Key& k : {Key{"1", "none", 1}, Key{"3", "Spark, L-2", 3}, Key{"0", "none", 10}}) {
        SCOPED_TRACE(k.label);
        const float line = float(b.y + 39 + 20 * k.row);
        const plat::DrawCall* entry = text(k.entry, 220, 180, 60, line);
        const plat::DrawCall* shadow = text(k.entry, 5, 5, 5, line + 1);
        const plat::DrawCall* label = text(k.label, 220, 180, 60, line);
        ASSERT_TRUE(entry && shadow && label);
        EXPECT_EQ(entry->x, float(b.x + 338));
        EXPECT_EQ(shadow->x, entry->x + 1);
        EXPECT_EQ(label->x, float(b.x + 318 - plat::TextWidth(k.label) / 2));
    }
    const plat::DrawCall* spark = text("Spark", 255, 230, 180);
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->x, float(b.x + 22));
    EXPECT_EQ(spark->y, float(b.y + 98));
    // Portal is chosen: its anchor at the level under the pointer, its cost at that level.
    EXPECT_TRUE(text("Portal (Anchor not set)", 255, 230, 180));
    int tints_idle = 0, tints_lit = 0, tints_chosen = 0;
    for (const auto& c : calls) {
        if (c.kind != plat::DrawCall::Kind::Image || c.image != b.Spell_Levels) continue;
        EXPECT_EQ(c.x, float(b.x + 50 * c.frame));
        EXPECT_EQ(c.y, float(b.y + 266));
        if (c.state.red == 10) ++tints_idle;
        if (c.state.red == 255 && c.frame == 3) ++tints_lit;
        if (c.state.red == 170 && c.state.green == 40 && c.frame == 1) ++tints_chosen;
    }
    EXPECT_EQ(tints_idle, 4);
    EXPECT_EQ(tints_lit, 1);
    EXPECT_EQ(tints_chosen, 1);
}

}  // namespace
