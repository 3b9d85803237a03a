// The hero's equipment overlays: the codes the worn items decide, the sheets read only when a
// code changes, and a sheet in the sample world for every code its items decide.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "model/entity.h"
#include "model/master_items.h"
#include "platform/image.h"
#include "render/equipment_overlays.h"
#include "render/player_figure.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"

namespace {

// Every test starts and ends with Reset_Game_State, so the global player, inventory and overlay
// state one test leaves cannot reach the next.
class EquipmentOverlay : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 6040, 20);
        Test_Inventory();
        // Each slot gets its own blank item, so nothing is worn until Wear replaces a slot.
        for (auto& item : PInv->Item) item = std::make_shared<TItem>();
    }
    void TearDown() override { Reset_Game_State(); }

    // Puts a fresh item into the slot, replacing what was worn there; only the fields the overlay
    // choice is tested on are set, and the rest default to 0.
    static void Wear(int32_t slot, const std::string& name, int32_t icon = 0, int32_t skill = 0, int32_t ar = 0,
                     int32_t category = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Icon = icon;
        item->Skill_Req = skill;
        item->Base_AR = ar;
        item->Item_Category = category;
        PInv->Item[size_t(slot)] = item;
    }
    static TOverlayCodes Codes(int32_t sex = 1, bool torch = false) { return Choose_Overlays(*PInv, sex, torch); }
};

// The cases share the helm slot, each replacing the last. A blank helm gives 1 for sex 2 but 0 for
// sex 1. "Nasal Helm" at armour 3 gives 2, yet "Wizard's Hat" at the same armour gives 4 and
// "Magus Crown" at armour 0 also gives 4, so a later test on the name overrides the armour one.
TEST_F(EquipmentOverlay, HelmTestsRunInOrderAndTheLastThatHoldsDecides) {
    struct Case {
        const char* name;
        int32_t ar, sex, code;
    };
    for (const Case c : {Case{"", 0, 2, 1}, Case{"", 0, 1, 0}, Case{"Cap", 1, 2, 0}, Case{"Nasal Helm", 3, 1, 2},
                         Case{"Mail Coif", 2, 2, 2}, Case{"Wizard's Hat", 3, 1, 4}, Case{"Magus Crown", 0, 1, 4}}) {
        Wear(SLOT_HELM, c.name, 0, 0, c.ar);
        EXPECT_EQ(Codes(c.sex).helm, c.code) << c.name;
    }
}

// Pairs that differ only by name show the words deciding within a skill: sword 3 or 4, cleaving 3
// or 9, piercing 2 or 8. A wand with no skill gives 2, and "Quarterstaff" with no skill gives 7,
// while "Thornwood Staff" under bludgeoning gives 0.
TEST_F(EquipmentOverlay, WeaponsBySkillThenByWords) {
    struct Case {
        const char* name;
        int32_t skill, category, code;
    };
    for (const Case c :
         {Case{"Short Sword", SKILL_WEAPON_SWORD, 0, 3}, Case{"Long Sword", SKILL_WEAPON_SWORD, 0, 4},
          Case{"Machete", SKILL_WEAPON_CLEAVING, 0, 3}, Case{"Battle Axe", SKILL_WEAPON_CLEAVING, 0, 9},
          Case{"Cleaver", SKILL_WEAPON_CLEAVING, 0, 9}, Case{"Dagger", SKILL_WEAPON_PIERCING, 0, 2},
          Case{"Rapier", SKILL_WEAPON_PIERCING, 0, 8}, Case{"Rod of Sparks", 0, IC_WAND, 2},
          Case{"Flail", SKILL_WEAPON_BLUDGEONING, 0, 0}, Case{"Spiked Maul", SKILL_WEAPON_BLUDGEONING, 0, 5},
          Case{"Thornwood Staff", SKILL_WEAPON_BLUDGEONING, 0, 0}, Case{"Quarterstaff", 0, 0, 7},
          Case{"Long Bow", SKILL_WEAPON_BOW, 0, 1}, Case{"", 0, 0, 0}}) {
        Wear(SLOT_WEAPON, c.name, 0, c.skill, 0, c.category);
        EXPECT_EQ(Codes().weapon, c.code) << c.name;
    }
}

TEST_F(EquipmentOverlay, BodyPiecesAndTheOffHand) {
    struct Torso {
        int32_t icon, code;
    };
    // Torso codes follow the icon: 30, 32, 34, 35 and 38 give 1 to 5, while 29 and 39, just
    // outside, give none.
    for (const Torso t :
         {Torso{29, 0}, Torso{30, 1}, Torso{32, 2}, Torso{34, 3}, Torso{35, 4}, Torso{38, 5}, Torso{39, 0}}) {
        Wear(SLOT_TORSO, "Armour", t.icon);
        EXPECT_EQ(Codes().torso, t.code) << t.icon;
    }
    // Legs go by icon, where 62 gives 1 and 61 gives 0, and boots by the armour skill, where heavy
    // gives 1 and light gives 0.
    Wear(SLOT_LEGS, "Mail Chausses", 62);
    Wear(SLOT_BOOTS, "Sabatons", 52, SKILL_ARMOR_HEAVY);
    EXPECT_EQ(Codes().legs, 1);
    EXPECT_EQ(Codes().boots, 1);
    Wear(SLOT_LEGS, "Greaves", 61);
    Wear(SLOT_BOOTS, "Low Boots", 50, SKILL_ARMOR_LIGHT);
    EXPECT_EQ(Codes().legs, 0);
    EXPECT_EQ(Codes().boots, 0);

    // The shield code follows the icon, 41 the plain shield and 44 the second, unless the torch
    // flag is passed.
    Wear(SLOT_SHIELD, "Round Shield", 41);
    EXPECT_EQ(Codes().shield, OVERLAY_SHIELD);
    EXPECT_EQ(Codes(1, true).shield, OVERLAY_TORCH);  // the lit torch shows instead
    Wear(SLOT_SHIELD, "Tower Shield", 44);
    EXPECT_EQ(Codes().shield, OVERLAY_SHIELD2);
    Wear(SLOT_SHIELD, "Lantern", 20);
    // Icon 20 with the torch flag: a condition of 5 gives the lit lantern, and 0 the unlit one.
    PInv->Item[SLOT_SHIELD]->CondCurrent = 5;
    EXPECT_EQ(Codes(1, true).shield, OVERLAY_LANTERN_LIT);
    PInv->Item[SLOT_SHIELD]->CondCurrent = 0;
    EXPECT_EQ(Codes(1, true).shield, OVERLAY_LANTERN_OUT);
    Wear(SLOT_SHIELD, "Hooded Lantern", 42);  // not the lantern: judged by its icon
    EXPECT_EQ(Codes(1, true).shield, OVERLAY_TORCH);
    EXPECT_EQ(Codes().shield, OVERLAY_SHIELD);
}

TEST_F(EquipmentOverlay, SheetsAreReadOnlyWhenACodeChanges) {
    TSampleWorldPaths paths;
    Wear(SLOT_WEAPON, "Long Bow", 24, SKILL_WEAPON_BOW);
    Wear(SLOT_TORSO, "Plate Cuirass", 37);
    // The bow gives weapon code 1 with 27 frames, and the plate cuirass gives torso code 5 with a
    // sheet of 216 cells.
    Update_Equipment_Overlays();
    EXPECT_EQ(COL_Weapon, 1);
    EXPECT_EQ(Weapon_Frames, 27);
    EXPECT_EQ(COL_Torso, 5);
    ASSERT_TRUE(OL_Torso);
    EXPECT_EQ(OL_Torso->Frames(), 216);
    const auto torso = OL_Torso;
    Update_Equipment_Overlays();
    EXPECT_EQ(OL_Torso, torso);  // nothing changed, nothing read

    Wear(SLOT_WEAPON, "Long Sword", 3, SKILL_WEAPON_SWORD);
    // A blank torso drops its code to 0, and the sword's 20 frames replace the bow's 27.
    PInv->Item[SLOT_TORSO] = std::make_shared<TItem>();
    Update_Equipment_Overlays();
    EXPECT_EQ(Weapon_Frames, 20);
    EXPECT_EQ(COL_Torso, 0);
    EXPECT_EQ(OL_Torso, torso);  // kept, no longer drawn
    // The same cuirass brings code 5 back, yet its sheet is read anew: the code seen last, not the
    // sheet kept, decides whether to read.
    Wear(SLOT_TORSO, "Plate Cuirass", 37);
    Update_Equipment_Overlays();
    EXPECT_NE(OL_Torso, torso);  // read again after the code went through 0

    // A sheet that cannot be read leaves its slot undrawn, and the player's log alone.
    GFXpath = "/nonexistent/";
    // With the blank helm, sex 2 gives helm code 1, as in the helm cases, so a sheet must be read
    // from the missing folder.
    Player->Sex = 2;
    // Cleared first, so any message found would come from this update.
    Message_List.Clear();
    Update_Equipment_Overlays();
    EXPECT_EQ(COL_Helm, 0);
    EXPECT_TRUE(Message_List.IsEmpty());
}

// Every code the sample world's items can decide has its sheet, with the cells the figure reads.
TEST_F(EquipmentOverlay, TheSampleWorldHasASheetForEveryCodeItsItemsDecide) {
    TSampleWorldPaths paths;
    Load_Master_Items();
    std::set<std::string> files;
    const int32_t slots[] = {SLOT_HELM, SLOT_TORSO, SLOT_LEGS, SLOT_BOOTS, SLOT_WEAPON, SLOT_SHIELD};
    // Each master item is worn alone in each of the six overlay slots, with sex 1 and no torch,
    // and every positive code's file name is collected; the set drops repeats.
    for (int32_t i = 1; i <= TOTAL_ITEMS; ++i) {
        if (!Master_Item[i]) continue;
        for (const int32_t slot : slots) {
            // Every slot is blanked on each pass, so one item's codes are decided without the
            // previous item's.
            for (auto& item : PInv->Item) item = std::make_shared<TItem>();
            PInv->Item[size_t(slot)] = Master_Item[i];
            const TOverlayCodes c = Codes(1, false);
            const std::pair<TOverlaySlot, int32_t> picks[] = {
                {TOverlaySlot::Helm, c.helm},   {TOverlaySlot::Torso, c.torso},   {TOverlaySlot::Legs, c.legs},
                {TOverlaySlot::Boots, c.boots}, {TOverlaySlot::Weapon, c.weapon}, {TOverlaySlot::Shield, c.shield}};
            for (const auto& [s, code] : picks)
                if (code > 0) files.insert(Overlay_File(s, code));
        }
    }
    // The sample's helms, body armour, mail legs, heavy boots, shields and each kind of weapon.
    for (const char* f : {"ol_helm.png", "ol_ljerk.png", "ol_lhauberk.png", "ol_cjerk.png", "ol_scale_torso.png",
                          "ol_plate_torso.png", "ol_clegs.png", "ol_boots.png", "ol_bow.png", "ol_dagger.png",
                          "ol_shortsword.png", "ol_sword.png", "ol_bludge.png", "ol_mace.png", "ol_staff.png",
                          "ol_spear.png", "ol_cleave.png", "ol_shield.png", "ol_shield2.png"})
        EXPECT_EQ(files.count(f), 1u) << f;
    // These names are checked for loading too, though the single-item pass with sex 1 and no torch
    // does not require them.
    for (const char* f :
         {"ol_ponytail.png", "ol_wizhat.png", "ol_plegs.png", "ol_torch.png", "ol_lantern.png", "ol_lantern_off.png"})
        files.insert(f);
    for (const std::string& f : files) EXPECT_TRUE(plat::LoadImage(GFXpath + f)) << f;
    // Empties the master table so later tests do not see the sample world's items.
    Clear_Master_Items();
}

}  // namespace
