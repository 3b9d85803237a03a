// A world click with an item on the pointer: the powder keg set down in front of the player (or
// refused), the potion poured into an empty flask, any other item thrown away after its question,
// quest items kept.
#include "game/held_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/flat_ground.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "ui/message_box.h"
#include "world/map_cells.h"
#include "world/screen_effects.h"

namespace {

constexpr int32_t kHolderTile = Cell(40, 80);
constexpr int32_t kFront = kHolderTile - 200;  // the tile north of the player, who faces north

class HeldItems : public FlatGround {
protected:
    // The player stands at column 40, row 80, facing 1, which the tests treat as north. Every
    // question box is answered 1 until a test changes it.
    void SetUp() override {
        FlatGround::SetUp();
        TEntity& p = Stand_Player(40, 80, 30);
        p.UpdateZones();
        p.Facing = 1;
        p.ATTRIBUTE[1] = p.ATTRIBUTE[8] = 10;
        Answer(1);
        // Screen effects are recorded instead of drawn, keeping their kind and position so tests
        // can check where discarded icons fly from.
        Set_Screen_FX_Recorder([this](int32_t kind, int32_t x, int32_t y, int32_t) {
            effects_.push_back({kind, x, y});
        });
    }
    void TearDown() override {
        // The recorder captures this fixture, so it is removed before the base teardown runs.
        Set_Screen_FX_Recorder(nullptr);
        FlatGround::TearDown();
    }
    // Puts a new item on the pointer and recomputes the player's stats, so Current_Weight counts
    // the held stack: 3 kegs of 15 give at least 45.
    static std::shared_ptr<TItem> Hold(int32_t category, const std::string& name, int32_t quantity, float weight) {
        auto item = std::make_shared<TItem>();
        item->Item_Category = category;
        item->Description = name;
        item->Quantity = quantity;
        item->Weight = weight;
        Held_Item = item;
        Update_Stats(*Player);
        return item;
    }

    struct TEffect {
        int32_t kind, x, y;
    };
    std::vector<TEffect> effects_;
};

TEST_F(HeldItems, AKegIsSetDownInFrontOfThePlayerByItsName) {
    struct Case {
        const char* name;
        int32_t code;  // the tile code left in front, 0 for none
        const char* line;
        int32_t fuses;
    };
    const Case cases[] = {
        {"Powder Keg", 15, "You set the keg of black powder on the ground in front of you.", 0},
        {"Fused Powder Keg", 24, "You set the fused powder keg on the ground and lit it!", 1},
        {"powder keg", 0, "", 0},  // any other name: gone, nothing set down
    };
    for (const Case& c : cases) {
        // Each case starts from plain ground in front and from empty tile, fire and message lists,
        // so the counts and the last line belong to that case alone.
        Map_Tile[size_t(kFront)] = {.Base = 1};
        Ext_Tile_List.Clear();
        Fire_List.Clear();
        Message_List.Clear();
        Hold(IC_POWDERKEG, c.name, 3, 15.0f);
        EXPECT_GE(Player->Current_Weight, 45.0f) << c.name;
        // Only the exact names Powder Keg and Fused Powder Keg set anything down, and the fused
        // one also adds one Fire_List entry. A lowercase name still loses the whole stack.
        Set_Down_Powder_Keg();
        EXPECT_EQ(Held_Item, nullptr) << c.name << ": the whole stack leaves the hand";
        EXPECT_FLOAT_EQ(Player->Current_Weight, 0.0f) << c.name;
        EXPECT_EQ(Map_Tile[size_t(kFront)].Tile_Code, c.code) << c.name;
        EXPECT_EQ(Last_Line(), c.line) << c.name;
        EXPECT_EQ(Fire_List.Count(), c.fuses) << c.name;
    }
}

TEST_F(HeldItems, NoRoomInFrontKeepsTheKeg) {
    struct Case {
        const char* what;
        int32_t facing;
        TTile front;
    };
    const Case cases[] = {
        {"a creature", 1, {.Base = 1, .Flag = 1 << TFLAG_OCCUPIED}},
        {"a burning tile", 1, {.Base = 1, .Flag = 1 << TFLAG_BURNING}},
        {"a door", 1, {.Base = 1, .Tile_Code = 5}},
        {"a wall", 1, {.Barrier = BARRIER_WALL, .Base = 1}},
    };
    // An occupied or burning flag, a nonzero tile code or a wall barrier in front each refuse the
    // keg. The keg stays on the pointer and the tile code is left untouched.
    for (const Case& c : cases) {
        Map_Tile[size_t(kFront)] = c.front;
        Message_List.Clear();
        const auto keg = Hold(IC_POWDERKEG, "Powder Keg", 1, 15.0f);
        Set_Down_Powder_Keg();
        EXPECT_EQ(Held_Item, keg) << c.what;
        EXPECT_EQ(Last_Line(), "There is no room to drop this powder keg here.") << c.what;
        EXPECT_EQ(Map_Tile[size_t(kFront)].Tile_Code, c.front.Tile_Code) << c.what;
    }
    // At the map's edge, facing off it.
    TEntity& edge = Test_Player("Hero", Cell(40, 1), 30);
    edge.X = 40;
    edge.Y = 1;
    edge.UpdateZones();
    Player->Facing = 1;
    Message_List.Clear();
    Hold(IC_POWDERKEG, "Powder Keg", 1, 15.0f);
    Set_Down_Powder_Keg();
    EXPECT_NE(Held_Item, nullptr);
    EXPECT_EQ(Last_Line(), "There is no room to drop this powder keg here.");
}

TEST_F(HeldItems, PouringMakesTheSameStackEmptyFlasks) {
    auto potion = Hold(IC_POTION, "Healing Elixir I", 5, 0.5f);
    potion->Icon = 41;
    potion->Value = 25;
    potion->Rarity = 3;
    potion->Quest = 1;
    potion->Script = "heal 15 0 ; to_flask";
    potion->BonusVal = {1, 2, 3};
    // Pouring changes the held item in place rather than making a new one. Name, weight 0.1, icon,
    // value, rarity and script are replaced, while quantity, category and quest mark stay, so 5
    // flasks weigh 5 × 0.1 = 0.5.
    Pour_Out_Potion();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], "Are you sure you want to pour these 5 potions onto the ground?")
        << "the question names the stack that the pour empties";
    ASSERT_EQ(Held_Item, potion) << "the same item stays on the pointer";
    EXPECT_EQ(potion->Description, "Empty Flask");
    EXPECT_EQ(potion->Weight, 0.1f);
    EXPECT_EQ(potion->Icon, 29);
    EXPECT_EQ(potion->Value, 1);
    EXPECT_EQ(potion->Rarity, 1);
    EXPECT_EQ(potion->Script, "");
    EXPECT_EQ(potion->Quantity, 5);
    EXPECT_EQ(potion->Item_Category, IC_POTION);
    EXPECT_EQ(potion->Quest, 1);
    EXPECT_NEAR(Player->Current_Weight, 0.5f, 1e-5);
    EXPECT_TRUE(Message_List.IsEmpty()) << "no line, and the pour sound is found: " << Last_Line();

    // Answer 2 and answer 0 (escape) both leave the potion unchanged. A single potion gets the
    // singular wording of the question.
    for (const int32_t answer : {2, 0}) {
        Answer(answer);
        auto kept = Hold(IC_POTION, "Mana Potion I", 1, 0.5f);
        Pour_Out_Potion();
        EXPECT_EQ(asked_.back(), "Are you sure you want to pour this potion onto the ground?");
        EXPECT_EQ(kept->Description, "Mana Potion I") << answer;
        EXPECT_EQ(kept->Weight, 0.5f) << answer;
    }
}

TEST_F(HeldItems, DiscardingThrowsAnyItemButAQuestItemAway) {
    struct Case {
        const char* what;
        int32_t answer, category, quest;
        bool gone;
        const char* line;
    };
    const char* kCompelled =
        "Just before you drop this item to the ground, you are suddenly compelled to hang on to it. You should put it "
        "back in your inventory or find an empty chest to store it in.";
    const Case cases[] = {
        {"plain, yes", 1, IC_WEAPON, 0, true, ""},
        {"plain, no", 2, IC_WEAPON, 0, false, ""},
        {"escape", 0, IC_WEAPON, 0, false, ""},
        {"quest category", 1, IC_QUEST, 0, false, kCompelled},
        {"quest mark", 1, IC_WEAPON, 1, false, kCompelled},
        {"quest, no", 2, IC_QUEST, 1, false, ""},
    };
    // In every case the question is asked first. Only after a yes does a quest category or a
    // nonzero quest mark refuse the drop, while a no or escape ends with no line.
    for (const Case& c : cases) {
        Message_List.Clear();
        effects_.clear();
        asked_.clear();
        Answer(c.answer);
        auto item = Hold(c.category, "Old Sword", 4, 3.0f);
        item->Quest = c.quest;
        Discard_Held_Item(123, 234);
        ASSERT_EQ(asked_.size(), 1u) << c.what << ": the question comes before the quest test";
        EXPECT_EQ(asked_[0], "This item will be lost forever if dropped! Are you sure?");
        EXPECT_EQ(Held_Item == nullptr, c.gone) << c.what;
        EXPECT_EQ(Last_Line(), c.line) << c.what;
        // Throwing away a stack of 4 at weight 3 drops the load from 12 to 0 and fires exactly one
        // effect of kind 14 at the click position. A kept stack leaves 12 and no effect.
        if (c.gone) {
            ASSERT_EQ(effects_.size(), 1u) << c.what;
            EXPECT_EQ(effects_[0].kind, 14);
            EXPECT_EQ(effects_[0].x, 123) << "the icons fly off the click, not the box's button";
            EXPECT_EQ(effects_[0].y, 234);
            EXPECT_FLOAT_EQ(Player->Current_Weight, 0.0f) << "the load drops by 4 x 3";
        } else {
            EXPECT_TRUE(effects_.empty()) << c.what;
            EXPECT_FLOAT_EQ(Player->Current_Weight, 12.0f) << c.what;
        }
    }
}

TEST_F(HeldItems, TheBranchAsksTheQuestionOfItsItem) {
    // A poured flask clicked again is offered for throwing away, not for pouring.
    Hold(IC_POTION, "Healing Elixir I", 1, 0.5f);
    // With the fixture's answer of 1, PourPotion turns the potion into an empty flask, so the
    // following DiscardHeld asks the discard question and throws it away.
    Held_Item_Branch(TInputExit::PourPotion, 0, 0);
    Held_Item_Branch(TInputExit::DiscardHeld, 5, 6);
    ASSERT_EQ(asked_.size(), 2u);
    EXPECT_EQ(asked_[1], "This item will be lost forever if dropped! Are you sure?");
    EXPECT_EQ(Held_Item, nullptr);
    asked_.clear();
    // With the pointer now empty, WorldClickRest asks no question.
    Held_Item_Branch(TInputExit::WorldClickRest, 0, 0);
    EXPECT_TRUE(asked_.empty());
}

}  // namespace
