// The spell descriptions: every spell of the sample table has one, with its numbers filled in;
// a spell without one gives an empty text instead of ending the game.
#include "magic/magick_description.h"

#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "model/spell.h"
#include "support/damaged_files.h"
#include "support/game_state.h"

namespace {

class MagickDescription : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        TSpell::Initialize();
    }
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
    }
    std::unique_ptr<TSampleWorldPaths> paths_;
};

TEST_F(MagickDescription, EverySampleSpellHasOneWithItsNumbers) {
    for (int32_t i = 1; i <= SPELL_TABLE_SPELLS; ++i) {
        const std::string& name = Master_Spell[size_t(i)]->Name;
        const std::string text = Magick_Description(name);
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.find('<'), std::string::npos) << name;
    }
    // Spark: 2 to 6 per level.
    EXPECT_NE(Magick_Description("Spark").find("dealing 2 to 6 points"), std::string::npos);
}

TEST_F(MagickDescription, ASpellWithoutOneOrNoFileGivesNoText) {
    EXPECT_EQ(Magick_Description("Unheard Of"), "");
    DATpath = "/nonexistent/";
    EXPECT_EQ(Magick_Description("Spark"), "");
}

TEST_F(MagickDescription, AnUnusableFileIsToldWithItsReason) {
    const TempFolder data("magick");
    DATpath = data.string() + "/";
    for (const DamagedFile& d : Damaged_Files(plat::DataKind::Text)) {
        Make_Damaged(data / MAGICK_DESCRIPTIONS_FILE, d.kind, plat::DataKind::Text);
        Expect_Told(DATpath + MAGICK_DESCRIPTIONS_FILE + ": " + d.reason, d.name,
                    [] { EXPECT_EQ(Magick_Description("Spark"), ""); });
    }
}

}  // namespace
