// Putting on a stored equipment configuration: exchanges, taking off and putting on by name, the
// rounds owed, the refusals, a full pack, unknown items, twin rings and the torch.
#include "turn/equipment_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/turn_fixture.h"

namespace {

constexpr int32_t kLayout = 0;

class Layouts : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (auto& entry : PInv->Layout[kLayout]) entry = LAYOUT_EMPTY_SLOT;
    }
    // An item the player knows (rarity 0 needs no lore).
    static std::shared_ptr<TItem> Put(int32_t slot, const std::string& name, int32_t rarity = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Item_Category = IC_WEAPON;
        item->Quantity = 1;
        item->Rarity = rarity;
        PInv->Item[size_t(slot)] = item;
        return item;
    }
    static void Want(int32_t slot, const std::string& name) {
        PInv->Layout[kLayout][size_t(slot - SLOT_QUIVER)] = name;
    }
    static const std::string& In(int32_t slot) { return PInv->Item[size_t(slot)]->Description; }
    static void Fill_Pack() {
        for (int32_t s = SLOT_FIRST_PACK; s <= SLOT_LAST_PACK; ++s) Put(s, "Stone " + std::to_string(s));
    }
};

TEST_F(Layouts, EachSlotChangedOwesOneRound) {
    Put(SLOT_WEAPON, "Old Sword");
    Put(SLOT_HELM, "Leather Cap");
    const auto axe = Put(5, "Battle Axe");
    const auto boots = Put(SLOT_FIRST_BELT + 2, "Low Boots");  // the belt is searched too
    Want(SLOT_WEAPON, "Battle Axe");                           // an exchange
    // The helm's entry is "EMPTY": taken off
    Want(SLOT_BOOTS, "Low Boots");  // put on
    Sys.Skip_Turns = 7;
    SetLayout(kLayout);
    // Slot by slot from 81: the cap comes off first, into the first free pack slot.
    EXPECT_EQ(In(SLOT_HELM), "");
    EXPECT_EQ(In(1), "Leather Cap");
    EXPECT_EQ(PInv->Item[SLOT_WEAPON], axe);
    EXPECT_EQ(In(2), "Old Sword");
    EXPECT_EQ(In(5), "") << "the axe's slot is left empty";
    EXPECT_EQ(PInv->Item[SLOT_BOOTS], boots);
    EXPECT_EQ(Last_Line(), "This equipment swap takes 3 rounds...");
    EXPECT_EQ(Sys.Skip_Turns, 3) << "replaces the rounds still owed";
    EXPECT_EQ(Player->ActionLastTurn, ACTION_SWAP);
    EXPECT_EQ(Player->Action, ACTION_IDLE);

    // The set already worn: nothing moves, 0 rounds.
    Want(SLOT_HELM, LAYOUT_EMPTY_SLOT);
    SetLayout(kLayout);
    EXPECT_EQ(Last_Line(), "This equipment swap takes 0 rounds...");
    EXPECT_EQ(Sys.Skip_Turns, 0);
}

TEST_F(Layouts, RefusedInParryModeAndWhileStunned) {
    Put(SLOT_WEAPON, "Old Sword");
    Sys.Skip_Turns = 2;
    Sys.CombatMode = COMBAT_PARRY;
    SetLayout(kLayout);
    EXPECT_EQ(Last_Line(), "Cannot swap equipment sets while in Parry Mode!");
    Sys.CombatMode = 0;
    Player->Effect[EFFECT_STUNNED] = 2;
    SetLayout(kLayout);
    EXPECT_EQ(Last_Line(), "Cannot swap equipment sets while you are stunned!");
    EXPECT_EQ(In(SLOT_WEAPON), "Old Sword");
    EXPECT_EQ(Sys.Skip_Turns, 2);
}

TEST_F(Layouts, WhatIsNotFoundStaysAndTheRestSwitches) {
    Put(SLOT_WEAPON, "Old Sword");
    Put(7, "Great Helm", 10);  // beyond the player's lore
    Put(8, "Iron Ring");
    Want(SLOT_WEAPON, "Lost Blade");
    Want(SLOT_HELM, "Great Helm");
    Want(SLOT_RING_1, "Iron Ring");
    SetLayout(kLayout);
    EXPECT_EQ(In(SLOT_WEAPON), "Old Sword");
    EXPECT_EQ(In(SLOT_HELM), "") << "an item the player cannot identify is not found";
    EXPECT_EQ(In(SLOT_RING_1), "Iron Ring");
    EXPECT_TRUE(Log_Has_Line("Unable to locate 'Lost Blade' in your inventory!"));
    EXPECT_TRUE(Log_Has_Line("Unable to locate 'Great Helm' in your inventory!"));
    EXPECT_EQ(Sys.Skip_Turns, 1);

    // Put on from the last belt slot, the unknown item is taken all the same.
    Put(SLOT_LAST_BELT, "Great Helm", 10);
    SetLayout(kLayout);
    EXPECT_EQ(In(SLOT_HELM), "Great Helm");
}

TEST_F(Layouts, TwinRingsGoOneToEachHand) {
    const auto a = Put(3, "Iron Ring");
    const auto b = Put(9, "Iron Ring");
    Want(SLOT_RING_1, "Iron Ring");
    Want(SLOT_RING_2, "Iron Ring");
    SetLayout(kLayout);
    EXPECT_EQ(PInv->Item[SLOT_RING_1], a);
    EXPECT_EQ(PInv->Item[SLOT_RING_2], b);

    // An exchange into the second hand never takes the first hand's ring back.
    Put(SLOT_RING_2, "Copper Ring");
    Put(SLOT_RING_1, "Iron Ring");
    SetLayout(kLayout);
    EXPECT_EQ(In(SLOT_RING_1), "Iron Ring");
    EXPECT_EQ(In(SLOT_RING_2), "Copper Ring");
    EXPECT_TRUE(Log_Has_Line("Unable to locate 'Iron Ring' in your inventory!"));
}

TEST_F(Layouts, AFullPackStopsTakingOffAndExchanging) {
    Fill_Pack();
    Put(SLOT_QUIVER, "Arrow")->Quantity = 20;
    Put(SLOT_HELM, "Leather Cap");
    Put(SLOT_WEAPON, "Old Sword");
    Put(SLOT_FIRST_BELT, "Battle Axe");
    Put(SLOT_FIRST_BELT + 1, "Low Boots");
    Want(SLOT_QUIVER, "Arrow");
    Want(SLOT_HELM, "Leather Cap");
    Want(SLOT_WEAPON, "Battle Axe");  // no free place for the sword
    Want(SLOT_BOOTS, "Low Boots");    // putting on still works
    Want(SLOT_SHIELD, "EMPTY");
    SetLayout(kLayout);
    EXPECT_EQ(In(SLOT_WEAPON), "Old Sword");
    EXPECT_TRUE(Log_Has_Line("Unable to locate 'Battle Axe' in your inventory!"));
    EXPECT_EQ(In(SLOT_BOOTS), "Low Boots");
    EXPECT_EQ(Last_Line(), "This equipment swap takes 1 rounds...");

    // Taking off with nowhere to put it ends the switch there, with no rounds owed.
    Sys.Skip_Turns = 0;
    Message_List.Clear();
    Want(SLOT_QUIVER, "EMPTY");
    Want(SLOT_BOOTS, "EMPTY");
    SetLayout(kLayout);
    EXPECT_EQ(Last_Line(), "SWAP FAILED! Unable to locate free space in your inventory to remove: Arrow");
    EXPECT_EQ(In(SLOT_BOOTS), "Low Boots");
    EXPECT_EQ(Sys.Skip_Turns, 0);
    EXPECT_FALSE(Log_Has_Line("This equipment swap takes 0 rounds..."));

    // With room the arrows go whole into the free slot, not onto another stack.
    Put(4, "");
    Put(2, "Arrow")->Quantity = 5;
    Put(1, "");
    SetLayout(kLayout);
    EXPECT_EQ(In(1), "Arrow");
    EXPECT_EQ(PInv->Item[1]->Quantity, 20);
    EXPECT_EQ(PInv->Item[2]->Quantity, 5);
}

TEST_F(Layouts, AShieldPutsTheTorchOut) {
    Put(6, "Round Shield");
    Want(SLOT_SHIELD, "Round Shield");
    SetBit(Player->Light, LIGHT_TORCH);
    SetLayout(kLayout);
    EXPECT_EQ(In(SLOT_SHIELD), "Round Shield");
    EXPECT_EQ(CheckBit(Player->Light, LIGHT_TORCH), 0);
}

}  // namespace
