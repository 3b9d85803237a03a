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

// The file read as pairs of a tag line and a text line: lines end at a line feed or a zero byte,
// carriage returns go wherever they stand, the tag matches exactly, and only the master spell's own
// numbers fill the placeholders (Bless: 30 turns, 1 to 2).
TEST_F(MagickDescription, ReadsTagAndTextPairsAsWritten) {
    using namespace std::string_literals;
    const TempFolder data("magick_pairs");
    DATpath = data.string() + "/";
    struct Case {
        const char* what;
        std::string file;
        std::string name;
        std::string text;  // "" with found false: not found
        bool found;
    };
    const Case cases[] = {
        {"a zero byte ends a line", "<Spark>\nCut\0off.\n"s, "Spark", "Cut", true},
        {"zero bytes as the only line ends", "<A>\0x\0<Spark>\0hit\0"s, "Spark", "hit", true},
        {"the last pair", "<A>\nx\n<Spark>\nlast", "Spark", "last", true},
        {"the tag as the last line", "<A>\nx\n<Spark>", "Spark", "", true},
        {"the tag as the last line, a line feed after it", "<A>\nx\n<Spark>\n", "Spark", "", true},
        {"another letter case", "<spark>\nx\n", "Spark", "", false},
        {"a blank after the tag", "<Spark> \nx\n", "Spark", "", false},
        {"a tag on an even line", "<A>\n<Spark>\nx\n", "Spark", "", false},
        {"carriage returns anywhere", "<Spark>\r\nA\rB\r\n", "Spark", "AB", true},
        {"placeholders twice", "<Bless>\n<dur> turns, <dur> again, <min>-<max>\n", "Bless", "30 turns, 30 again, 1-2",
         true},
        {"a potion keeps its placeholders", "<Healing Potion>\nheals <min>\n", "Healing Potion", "heals <min>", true},
    };
    for (const Case& c : cases) {
        WriteFileBytes(data / MAGICK_DESCRIPTIONS_FILE, c.file);
        Message_List.Clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Magick_Description(c.name), c.text) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.found)
            EXPECT_EQ(err, "") << c.what;
        else
            EXPECT_NE(err.find(c.name + " description not found."), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(Joined_Log(), "") << c.what;
    }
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
