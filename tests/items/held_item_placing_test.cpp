// Putting the held item into a slot through the turn's slot click: the equipment slots' rules and
// their messages, the owed round, stacking, swapping and identifying by comparison.
#include "items/held_item_placing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "turn/slot_placing.h"

namespace {

// Each message is compared whole against the logged lines in the refusal cases, so its wording
// must match the placing rule's text exactly.
const char* const TWO_HANDED = "You are currently using a two-handed weapon and cannot use a shield at the same time.";
const char* const TORCH_SHIELD = "You are currently using a torch and cannot use a shield at the same time.";
const char* const HOLDING_SHIELD =
    "You are currently holding a shield and cannot use a two-handed weapon at the same time.";
const char* const UNKNOWN = "You cannot equip or use an unknown item.";
const char* const TORCH_LANTERN = "You are currently using a torch and cannot use a Lantern at the same time.";
const char* const SHIELD_SLOT_FULL =
    "You are currently holding something in your Shield slot. Remove this item before equiping a Lantern.";
const char* const IDENTIFIED = "You have compared an unknown item to a known item, successfully identifying it!";

// Lore 2: the player knows items of rarity 1 and 2, not of 3 and above.
constexpr int32_t KNOWN = 2;
// Any rarity above the Lore of 2 set in SetUp would do here; an item made with it is refused on
// the equipment slots tried below.
constexpr int32_t UNKNOWN_RARITY = 5;

class Placing : public ::testing::Test {
protected:
    // Tests that loop over cases call SetUp again themselves, so each case starts from a fresh
    // game state, player and inventory. SKILL and NET_SKILL both get Lore 2, so the known and
    // unknown split holds whichever of them the rule reads.
    void SetUp() override {
        Reset_Game_State();
        TEntity& p = Test_Player("Aldis", 5050, 20);
        p.SKILL[SKILL_LORE] = 2;
        p.NET_SKILL[SKILL_LORE] = 2;
        Test_Inventory();
        Set_Slot_Placer(&Put_Held_Item_In_Slot);  // the turn's entry reaches the items' rule
    }
    void TearDown() override {
        // Unhooked so that no later test reaches this rule through the turn's entry once this
        // fixture's state is gone.
        Set_Slot_Placer(nullptr);
        Reset_Game_State();
    }

    // Returns a reference into the player's inventory, so assigning through it fills a slot
    // directly, past every placing rule and without owing a round.
    static std::shared_ptr<TItem>& Slot(int32_t s) { return PInv->Item[size_t(s)]; }
    // Holds `item` and clicks slot `s` through the turn's entry.
    static void Drop(const std::shared_ptr<TItem>& item, int32_t s) {
        Held_Item = item;
        Place_Held_Item(s);
    }
};

// Builds a single known item: quantity 1 and, unless another rarity is given, rarity 1, which Lore
// 2 covers.
std::shared_ptr<TItem> Item(const std::string& name, int32_t category, int32_t skill = 0, int32_t rarity = 1) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Skill_Req = skill;
    item->Rarity = rarity;
    item->Quantity = 1;
    return item;
}

// Stackable items are quiver ammunition with Combinable set; as StacksCombine shows, they combine
// only when their names match.
std::shared_ptr<TItem> Stack(const std::string& name, int32_t quantity, int32_t rarity = 1) {
    auto item = Item(name, IC_QUIVER, SKILL_WEAPON_BOW, rarity);
    item->Combinable = 1;
    item->Quantity = quantity;
    return item;
}

// Every equipment slot takes its own category; a wrong one is refused without a word.
TEST_F(Placing, EquipmentSlotsTakeTheirCategory) {
    // Listed in slot order, so index s - SLOT_QUIVER gives each slot's category. The two rings
    // fill the two ring slots, which assumes the thirteen equipment slots are numbered without
    // gaps.
    const int32_t categories[] = {IC_QUIVER, IC_HELM, IC_CLOAK, IC_AMULET, IC_TORSO,  IC_WEAPON, IC_BELT,
                                  IC_GAUNTS, IC_LEGS, IC_RING,  IC_RING,   IC_SHIELD, IC_BOOTS};
    for (int32_t s = SLOT_QUIVER; s <= SLOT_BOOTS; ++s) {
        SCOPED_TRACE(s);
        const int32_t category = categories[s - SLOT_QUIVER];
        // Boots for the helm slot and a helm everywhere else, so the item is never the slot's own
        // category.
        const auto wrong = Item("Wrong", category == IC_HELM ? IC_BOOTS : IC_HELM);
        Drop(wrong, s);
        EXPECT_EQ(Held_Item, wrong);
        EXPECT_TRUE(Slot(s)->Description.empty());
        EXPECT_EQ(Sys.Skip_Turns, 0);

        const auto right = Item("Right", category);
        Drop(right, s);
        EXPECT_EQ(Slot(s), right);
        EXPECT_EQ(Held_Item, nullptr);
        // Only the accepted placement owes a round; the counter is cleared so that the next slot's
        // check starts from zero.
        EXPECT_EQ(Sys.Skip_Turns, 1);
        Sys.Skip_Turns = 0;
    }
    // None of the thirteen wrong-category refusals logged a line.
    EXPECT_TRUE(Message_List.IsEmpty());
    // Pack and belt slots take anything, unknown items too, and owe nothing.
    Drop(Item("Mystery Ring", IC_RING, 0, UNKNOWN_RARITY), 5);
    Drop(Item("Shield", IC_SHIELD), 99);
    EXPECT_EQ(Slot(5)->Description, "Mystery Ring");
    EXPECT_EQ(Slot(99)->Description, "Shield");
    EXPECT_EQ(Sys.Skip_Turns, 0);
    // The gold cell never takes an item.
    Drop(Item("Apple", IC_FOOD), SLOT_GOLD_CELL);
    // The refused item stays held, and the cell keeps its empty record.
    EXPECT_NE(Held_Item, nullptr);
    EXPECT_TRUE(Slot(SLOT_GOLD_CELL)->Description.empty());
}

// Each case starts fresh and builds its scene directly through Slot and the light bits. It then
// checks that the refusal leaves the held item, the slot and the owed rounds as they were, and
// that exactly the listed lines are logged in order. Cases with several lines show that the rules
// do not stop at the first refusal.
TEST_F(Placing, RefusalsWithTheirMessagesInRuleOrder) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::shared_ptr<TItem> held;
        int32_t slot;
        std::vector<std::string> lines;
    };
    auto bow = [] { Slot(SLOT_WEAPON) = Item("Hunting Bow", IC_WEAPON, SKILL_WEAPON_BOW); };
    auto torch = [] { SetBit(Player->Light, LIGHT_TORCH); };
    auto shield = [] { Slot(SLOT_SHIELD) = Item("Buckler", IC_SHIELD); };
    // The helm case shows that the two-handed check runs before the category check, which would
    // otherwise refuse without a word. The unknown lantern case fixes the whole order: torch,
    // unknown, torch with lantern, then full shield slot. The lowercase lantern gets none of the
    // lantern rules, so it meets only the silent category refusal.
    const Case cases[] = {
        {"shield beside a bow", bow, Item("Buckler", IC_SHIELD), SLOT_SHIELD, {TWO_HANDED}},
        {"helm on the shield slot beside a bow", bow, Item("Cap", IC_HELM), SLOT_SHIELD, {TWO_HANDED}},
        {"shield while the torch burns", torch, Item("Buckler", IC_SHIELD), SLOT_SHIELD, {TORCH_SHIELD}},
        {"bow and torch",
         [&] {
             bow();
             torch();
         },
         Item("Buckler", IC_SHIELD),
         SLOT_SHIELD,
         {TWO_HANDED, TORCH_SHIELD}},
        {"bow beside a shield",
         shield,
         Item("Hunting Bow", IC_WEAPON, SKILL_WEAPON_BOW),
         SLOT_WEAPON,
         {HOLDING_SHIELD}},
        {"unknown helm", [] {}, Item("Cap", IC_HELM, 0, UNKNOWN_RARITY), SLOT_HELM, {UNKNOWN}},
        {"unknown wand", [] {}, Item("Wand of Sparks", IC_WAND, 0, UNKNOWN_RARITY), SLOT_WEAPON, {UNKNOWN}},
        {"lantern while the torch burns", torch, Item("Lantern", IC_MISC), SLOT_SHIELD, {TORCH_SHIELD, TORCH_LANTERN}},
        {"lantern beside a bow", bow, Item("Lantern", IC_MISC), SLOT_SHIELD, {TWO_HANDED}},
        {"lantern onto a shield", shield, Item("Lantern", IC_MISC), SLOT_SHIELD, {SHIELD_SLOT_FULL}},
        {"unknown lantern, torch, full slot",
         [&] {
             torch();
             shield();
         },
         Item("Lantern", IC_MISC, 0, UNKNOWN_RARITY),
         SLOT_SHIELD,
         {TORCH_SHIELD, UNKNOWN, TORCH_LANTERN, SHIELD_SLOT_FULL}},
        {"lantern in other case", [] {}, Item("lantern", IC_MISC), SLOT_SHIELD, {}},
        {"wand on another equipment slot", [] {}, Item("Wand of Sparks", IC_WAND), SLOT_HELM, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.setup();
        const auto before = Slot(c.slot);
        // A nonzero starting value shows that a refusal neither adds a round nor clears the count.
        Sys.Skip_Turns = 3;
        Drop(c.held, c.slot);
        EXPECT_EQ(Held_Item, c.held);
        EXPECT_EQ(Slot(c.slot), before);
        EXPECT_EQ(Sys.Skip_Turns, 3);
        // Compared as a whole vector, so an extra, missing or reordered line fails the case.
        EXPECT_EQ(Log_Lines(), c.lines);
    }
}

TEST_F(Placing, ExemptionsForTheLanternAndWands) {
    // IC_MISC would be refused on the shield slot by category, yet an item named exactly Lantern
    // goes in and owes a round like equipment.
    const auto lantern = Item("Lantern", IC_MISC);
    Drop(lantern, SLOT_SHIELD);
    EXPECT_EQ(Slot(SLOT_SHIELD), lantern);
    EXPECT_EQ(Sys.Skip_Turns, 1);

    // A known wand swaps with the weapon in the weapon slot.
    const auto sword = Item("Short Sword", IC_WEAPON, SKILL_WEAPON_SWORD);
    Slot(SLOT_WEAPON) = sword;
    const auto wand = Item("Wand of Sparks", IC_WAND);
    // The wand is allowed into the weapon slot, and the sword it displaces becomes the held item.
    Drop(wand, SLOT_WEAPON);
    EXPECT_EQ(Slot(SLOT_WEAPON), wand);
    EXPECT_EQ(Held_Item, sword);
    // A bow goes in beside an empty shield slot.
    SetUp();
    Drop(Item("Hunting Bow", IC_WEAPON, SKILL_WEAPON_BOW), SLOT_WEAPON);
    EXPECT_EQ(Slot(SLOT_WEAPON)->Description, "Hunting Bow");
    EXPECT_TRUE(Message_List.IsEmpty());
}

TEST_F(Placing, StacksCombine) {
    // Rarity 7 in the slot and 3 held: the combined stack keeps the lower of the two, 3.
    const auto slot_stack = Stack("Arrow", 30, 7);
    Slot(12) = slot_stack;
    // Slot 12 is a pack slot, so combining owes no round. The slot's own object grows by 30 + 12 =
    // 42, and nothing stays held.
    Drop(Stack("Arrow", 12, 3), 12);
    EXPECT_EQ(Slot(12), slot_stack);  // the same object
    EXPECT_EQ(slot_stack->Quantity, 42);
    EXPECT_EQ(slot_stack->Rarity, 3);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(Sys.Skip_Turns, 0);

    // Onto the quiver: the round is owed like any equipment change.
    Slot(SLOT_QUIVER) = Stack("Arrow", 5, 1);
    // 5 + 5 = 10, and of rarities 1 and 2 the lower, 1, is kept.
    Drop(Stack("Arrow", 5, 2), SLOT_QUIVER);
    EXPECT_EQ(Slot(SLOT_QUIVER)->Quantity, 10);
    EXPECT_EQ(Slot(SLOT_QUIVER)->Rarity, 1);
    EXPECT_EQ(Sys.Skip_Turns, 1);

    // A stack stops at the largest quantity a record keeps; the rest stays on the pointer.
    Slot(13) = Stack("Arrow", 65530);
    const auto rest = Stack("Arrow", 10);
    // 65530 + 10 passes the limit, so the slot takes only 5 and reaches ITEM_SHORT_MAX, which is
    // therefore 65535. The held object itself keeps the other 5.
    Drop(rest, 13);
    EXPECT_EQ(Slot(13)->Quantity, ITEM_SHORT_MAX);
    EXPECT_EQ(Held_Item, rest);
    EXPECT_EQ(rest->Quantity, 5);

    // Stackable items of another name change places.
    const auto bolts = Stack("Barbed Arrow", 4);
    const auto arrows = Stack("Arrow", 6);
    Slot(14) = bolts;
    // The names differ, so nothing combines: the whole objects trade places and no line is logged.
    Drop(arrows, 14);
    EXPECT_EQ(Slot(14), arrows);
    EXPECT_EQ(Held_Item, bolts);
    EXPECT_TRUE(Message_List.IsEmpty());
}

// Each case swaps two rings in pack slot 20. When the names match and exactly one of the two rings
// is known, the unknown one takes the known rarity, 2, and the identifying line is logged.
TEST_F(Placing, SwapsIdentifyByComparison) {
    struct Case {
        int32_t held_rarity, slot_rarity;
        const char* held_name;
        bool identified;
    };
    const Case cases[] = {
        {KNOWN, UNKNOWN_RARITY, "Plain Band", true},   // the slot's item is identified
        {UNKNOWN_RARITY, KNOWN, "Plain Band", true},   // the held item is identified
        {KNOWN, 1, "Plain Band", false},               // both known
        {UNKNOWN_RARITY, 7, "Plain Band", false},      // neither known
        {KNOWN, UNKNOWN_RARITY, "Other Band", false},  // names differ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held_rarity) + " on " + std::to_string(c.slot_rarity) + " " + c.held_name);
        SetUp();
        const auto in_slot = Item("Plain Band", IC_RING, 0, c.slot_rarity);
        const auto held = Item(c.held_name, IC_RING, 0, c.held_rarity);
        Slot(20) = in_slot;
        Drop(held, 20);
        EXPECT_EQ(Slot(20), held);
        EXPECT_EQ(Held_Item, in_slot);
        // Worked case: held 2 onto slot 5 is identified, so the slot's ring drops to 2 while the
        // held ring keeps 2. With held 5 onto slot 2, the held ring drops to 2 instead.
        EXPECT_EQ(in_slot->Rarity, c.identified && c.held_rarity == KNOWN ? KNOWN : c.slot_rarity);
        EXPECT_EQ(held->Rarity, c.identified && c.held_rarity != KNOWN ? KNOWN : c.held_rarity);
        // After SetUp the log is empty, so a swap that identifies nothing leaves the last line
        // empty.
        EXPECT_EQ(Last_Line(), c.identified ? IDENTIFIED : "");
        if (c.identified) {
            EXPECT_EQ(Last_Line_Green(), 250);
        }
    }
}

}  // namespace
