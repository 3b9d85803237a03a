// The player file: its exact layout, the three kinds of format byte, a write read back, files cut
// short or damaged refused whole, and a failed write that keeps the previous file.
#include "save/player_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/item.h"
#include "platform/stream.h"
#include "save/save_io.h"
#include "support/full_disk.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Where the fixed fields before the effects end, counted from the format byte: the format byte,
// 8 attributes, 26 skills, 2 point counts and 15 ints (vital counters and feat cooldowns).
constexpr size_t kFormatToEffects = 1 + 8 + 26 + 2 + 15 * 4;
constexpr size_t kIntEffects = 240;   // 30 pairs of two ints
constexpr size_t kByteEffects = 150;  // 30 pairs of a byte and an int

// A hero whose every field holds a value of its own, with a few items and the game's tables.
TPlayer_File Sample_Hero() {
    TPlayer_File f;
    f.Name = "Arwen Quill";
    f.Sex = 2;
    f.Origin = 3;
    f.Axiom = 4;
    f.Class = 5;
    for (int32_t i = 1; i < ENTITY_ATTRIBUTE_SLOTS; ++i) f.ATTRIBUTE[i] = 10 + i;
    for (int32_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i) f.SKILL[i] = i;
    f.Available_Attribute_Points = 2;
    f.Available_Skill_Points = 7;
    f.GROSS_HP = 40;
    f.GROSS_MP = 12;
    f.Current_HP = 33;
    f.Current_MP = 9;
    f.Current_XP = 123456;
    f.Current_Level = 6;
    f.Hunger = 870;
    f.Thirst = -3;
    f.SFT_BLOW = 1;
    f.SFT_CLEAVE = 2;
    f.SFT_DSTRIKE = 3;
    f.SFT_FOCUS = 4;
    f.SFT_FURY = 5;
    f.SFT_RIPOSTE = 6;
    f.SFT_VOLLEY = 7;
    for (int32_t i = 1; i < ENTITY_EFFECT_SLOTS; ++i) {
        f.Effect[i] = 1000 + i;  // durations beyond a byte
        f.Effect_Level[i] = -i;
    }
    f.Portal_Tile[2] = 5050;
    f.Portal_MapFile[2] = "5050";
    f.Portal_MapName[2] = "The Crossing";
    f.Spell[0] = 1;
    f.Spell[17] = 1;
    f.Readied_Spell[0] = "Spark";
    f.Readied_Spell_Level[0] = 3;
    f.Readied_Spell[10] = "Heal";
    f.Readied_Spell_Level[10] = 6;
    for (int32_t i = 1; i <= PLAYER_FILE_LAST_KEPT_RECIPE; ++i) f.Recipe[i] = i % 2;
    f.Facing = 5;
    f.X = 47;
    f.Y = 131;
    f.Light = 6;
    f.Light_Falloff = 0.35f;
    f.LightR = 250;
    f.LightG = -1;
    f.LightB = 100000;
    f.RoundsPerTurn = 2;
    f.FLAG = (1 << 18) | (1 << 30);
    f.Portrait = -1;
    f.Gold = 4321;
    f.Torches = 3;
    f.Torch_Time = 77;
    f.Keys[0] = "Rusty Key";
    f.Keys[19] = "Crypt Key";
    for (auto& item : f.Item) item = std::make_shared<TItem>();
    f.Item[5]->Item_Category = 1;
    f.Item[5]->Description = "Iron Sword";
    f.Item[5]->Weight = 4.5f;
    f.Item[5]->CondMax = 900;
    f.Item[5]->CondCurrent = 850;
    f.Item[5]->Value = 120;
    f.Item[5]->BonusVal[2] = -70000;
    f.Item[86]->Item_Category = 2;
    f.Item[86]->Description = "Leather Jerkin";
    f.Item[86]->Script = "sound sfx_notice";
    f.Layout[0][5] = "Iron Sword";
    f.Layout[1][5] = "EMPTY";
    f.Layout[1][12] = "Wooden Shield";
    f.DNA = "ABCD";
    return f;
}

std::string Bytes_Of(const TPlayer_File& f) {
    TByte_Sink sink;
    EXPECT_TRUE(Write_Player_File(sink, f));
    return sink.Bytes();
}

bool Read_Bytes(const std::string& bytes, TPlayer_File& out, std::string& error) {
    auto s = plat::MemoryStream(bytes);
    return Read_Player_File(*s, out, error);
}

size_t Item_Record_Size(const std::shared_ptr<TItem>& item) {
    TByte_Sink sink;
    item->Save_Item(sink);
    return sink.Bytes().size();
}

// The bytes of the texts of the file, each with its CR LF: 71 lines.
size_t Line_Bytes(const TPlayer_File& f, int32_t* lines) {
    size_t n = 0;
    *lines = 0;
    auto add = [&](const std::string& text) {
        n += text.size() + 2;
        ++*lines;
    };
    add(f.Name);
    for (int32_t i = 1; i < ENTITY_PORTAL_SLOTS; ++i) {
        add(f.Portal_MapFile[i]);
        add(f.Portal_MapName[i]);
    }
    for (const auto& s : f.Readied_Spell) add(s);
    for (const auto& k : f.Keys) add(k);
    for (const auto& layout : f.Layout)
        for (const auto& s : layout) add(s);
    add(f.DNA);
    return n;
}

// Where the format byte of a file of this hero stands.
size_t Format_Offset(const TPlayer_File& f) {
    return 1 + f.Name.size() + 2 + 4;
}

TEST(PlayerFile, LayoutIsTheFixedFieldsTheLinesAndTheItemRecordsAndNothingElse) {
    const TPlayer_File hero = Sample_Hero();
    const std::string bytes = Bytes_Of(hero);
    int32_t lines = 0;
    const size_t text = Line_Bytes(hero, &lines);
    size_t items = 0;
    for (const auto& item : hero.Item) items += Item_Record_Size(item);
    EXPECT_EQ(lines, 71);
    EXPECT_EQ(bytes.size(), 629 + text + items);

    // Identity at the front, the format byte 5, then durations as full ints.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes.substr(1, 13), "Arwen Quill\r\n");
    const size_t fo = Format_Offset(hero);
    EXPECT_EQ(bytes[fo - 4], 2);  // Sex
    EXPECT_EQ(bytes[fo], PLAYER_FORMAT_INT_EFFECTS);
    const size_t effects = fo + kFormatToEffects;
    EXPECT_EQ(static_cast<uint8_t>(bytes[effects]), (1000 + 1) & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[effects + 1]), (1000 + 1) >> 8);
    // The first portal tile follows the 240 bytes of effects.
    EXPECT_EQ(static_cast<uint8_t>(bytes[effects + kIntEffects]), 0);
    // The quick-travel log ends the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "ABCD\r\n");

    // Whatever format the record came with, the writer writes 5.
    TPlayer_File old = hero;
    old.Format = 0;
    EXPECT_EQ(Bytes_Of(old), bytes);
}

TEST(PlayerFile, WriteThenReadGivesEveryStoredFieldBack) {
    TPlayer_File hero = Sample_Hero();
    // Bytes keep their low 8 bits; recipes past 27 come back unknown.
    hero.Origin = 300;
    hero.SKILL[4] = -1;
    hero.Recipe[28] = 1;
    hero.Recipe[39] = 1;
    TPlayer_File back;
    std::string error;
    ASSERT_TRUE(Read_Bytes(Bytes_Of(hero), back, error)) << error;
    EXPECT_EQ(back.Origin, 44);
    EXPECT_EQ(back.SKILL[4], 255);
    EXPECT_EQ(back.Recipe[28], 0);
    EXPECT_EQ(back.Recipe[39], 0);
    EXPECT_EQ(back.Recipe[27], 1);
    EXPECT_EQ(back.Effect[30], 1030);
    EXPECT_EQ(back.Effect_Level[30], -30);
    EXPECT_EQ(back.LightB, 100000);
    EXPECT_EQ(back.Light_Falloff, 0.35f);
    EXPECT_EQ(back.Item[5]->Description, "Iron Sword");
    EXPECT_EQ(back.Item[5]->BonusVal[2], -70000);
    EXPECT_EQ(back.Item[86]->Script, "sound sfx_notice");
    EXPECT_EQ(back.Layout[1][12], "Wooden Shield");
    EXPECT_EQ(back.Keys[19], "Crypt Key");
    // Every other field: the file written from what was read is the same file.
    hero.Origin = 44;
    hero.SKILL[4] = 255;
    hero.Recipe[28] = hero.Recipe[39] = 0;
    EXPECT_EQ(Bytes_Of(back), Bytes_Of(hero));
}

// A file with another format byte: the effect block rewritten to that width (or left out).
std::string With_Format(const TPlayer_File& hero, int32_t format) {
    const std::string five = Bytes_Of(hero);
    if (format == PLAYER_FORMAT_INT_EFFECTS) return five;
    const size_t fo = Format_Offset(hero);
    const size_t effects = fo + kFormatToEffects;
    std::string block;
    if (format == PLAYER_FORMAT_BYTE_EFFECTS) {
        for (int32_t i = 0; i < 30; ++i) {
            block += five[effects + 8 * i];                // the duration's low byte
            block += five.substr(effects + 8 * i + 4, 4);  // the level
        }
        EXPECT_EQ(block.size(), kByteEffects);
    }
    std::string out = five.substr(0, effects) + block + five.substr(effects + kIntEffects);
    out[fo] = static_cast<char>(format);
    return out;
}

TEST(PlayerFile, FormatByteChoosesTheEffectWidth) {
    const TPlayer_File hero = Sample_Hero();
    struct Case {
        int32_t format;
        bool effects;
        int32_t duration_1;  // as read for effect 1
    };
    for (const Case& c :
         {Case{1, true, (1000 + 1) & 0xFF}, Case{5, true, 1001}, Case{0, false, 0}, Case{7, false, 0}}) {
        SCOPED_TRACE(c.format);
        TPlayer_File back;
        std::string error;
        ASSERT_TRUE(Read_Bytes(With_Format(hero, c.format), back, error)) << error;
        EXPECT_EQ(back.Format, c.format);
        EXPECT_EQ(back.Has_Effects(), c.effects);
        EXPECT_EQ(back.Effect[1], c.duration_1);
        EXPECT_EQ(back.Effect_Level[1], c.effects ? -1 : 0);
        // Everything after the effects still lines up.
        EXPECT_EQ(back.Portal_Tile[2], 5050);
        EXPECT_EQ(back.DNA, "ABCD");
    }
}

TEST(PlayerFile, DamagedFilesAreRefusedWhole) {
    const TPlayer_File hero = Sample_Hero();
    const std::string bytes = Bytes_Of(hero);
    const size_t fo = Format_Offset(hero);
    const size_t effects = fo + kFormatToEffects;
    const size_t items = bytes.find("\r\n", bytes.find("Crypt Key")) + 2;
    struct Cut {
        const char* where;
        size_t length;
    };
    for (const Cut& cut : {Cut{"empty", 0}, Cut{"inside the name", 5}, Cut{"at the format byte", fo},
                           Cut{"inside the effects", effects + 101}, Cut{"before the portals", effects + kIntEffects},
                           Cut{"inside the recipes", bytes.find("Heal\r\n") + 20}, Cut{"before the items", items},
                           Cut{"inside an item", items + 9}, Cut{"inside the layouts", bytes.find("Wooden Shield")},
                           Cut{"before the quick-travel log", bytes.size() - 6}}) {
        TPlayer_File back;
        std::string error;
        EXPECT_FALSE(Read_Bytes(bytes.substr(0, cut.length), back, error)) << cut.where;
        EXPECT_FALSE(error.empty()) << cut.where;
    }
    // The last line may end at the end of the file.
    TPlayer_File back;
    std::string error;
    EXPECT_TRUE(Read_Bytes(bytes.substr(0, bytes.size() - 2), back, error)) << error;
    EXPECT_EQ(back.DNA, "ABCD");

    // A hero of no sex, a line past its bound, a damaged item record.
    for (int32_t sex : {0, 3, 255}) {
        std::string odd = bytes;
        odd[fo - 4] = static_cast<char>(sex);
        EXPECT_FALSE(Read_Bytes(odd, back, error)) << sex;
        EXPECT_NE(error.find("sex"), std::string::npos) << error;
    }
    TPlayer_File long_name = hero;
    long_name.Name.assign(PLAYER_FILE_LINE_MAX + 1, 'a');
    EXPECT_FALSE(Read_Bytes(Bytes_Of(long_name), back, error));
    TPlayer_File long_item = hero;
    long_item.Item[40]->Description.assign(PLAYER_FILE_LINE_MAX + 1, 'b');
    EXPECT_FALSE(Read_Bytes(Bytes_Of(long_item), back, error));
    EXPECT_NE(error.find("slot 40"), std::string::npos) << error;
}

TEST(PlayerFile, LineEndsInTextsAreLeftOutRatherThanShiftingTheFile) {
    TPlayer_File hero = Sample_Hero();
    hero.Name = std::string("Ar\nwen\0", 7);
    TPlayer_File back;
    std::string error;
    ASSERT_TRUE(Read_Bytes(Bytes_Of(hero), back, error)) << error;
    EXPECT_EQ(back.Name, "Arwen");
    EXPECT_EQ(back.DNA, "ABCD");
}

// A line stores one byte per character, the low eight bits of its code, and reads back as
// Latin-1: codes below 256 return as written, higher ones keep their low byte.
TEST(PlayerFile, TextLinesAreOneBytePerCharacter) {
    const struct {
        const char* name;
        const char* stored;
        const char* read;
    } cases[] = {
        {"Arwen", "Arwen", "Arwen"},
        {"J\xC3\xA9r\xC3\xB4me", "J\xE9r\xF4me", "J\xC3\xA9r\xC3\xB4me"},  // é, ô
        {"\xC5\x81ucja", "Aucja", "Aucja"},                                // Ł (U+0141)
    };
    for (const auto& c : cases) {
        TPlayer_File hero = Sample_Hero();
        hero.Name = c.name;
        const std::string bytes = Bytes_Of(hero);
        EXPECT_EQ(bytes.substr(1, std::strlen(c.stored) + 2), std::string(c.stored) + "\r\n") << c.name;
        TPlayer_File back;
        std::string error;
        ASSERT_TRUE(Read_Bytes(bytes, back, error)) << error;
        EXPECT_EQ(back.Name, c.read) << c.name;
    }
}

// ---- AccessPlayer: the file and the running game ----------------------------------------------

class AccessPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        // A read loads the hero's sheet, which must be there (the reset puts the folder back).
        GFXpath = QUENDRITH_FILES_DIR "/gfx/";
        Player = std::make_shared<TEntity>();
        Test_Inventory();
    }
    void TearDown() override { Reset_Game_State(); }

    TempFolder folder_{"player_file"};
    std::string path_ = (folder_.path() / "char").string();
};

TEST_F(AccessPlayerTest, GameWrittenAndReadBack) {
    Apply_Player_File(Sample_Hero());
    Sys.Recipe[30] = 1;
    Player->Alignment = 0;
    Player->Mobility = 0;
    ASSERT_EQ(AccessPlayer(path_, 2), 0);
    // Writing leaves the two fixed values and changes nothing else.
    EXPECT_EQ(Player->Alignment, 1);
    EXPECT_EQ(Player->Mobility, 1);
    EXPECT_EQ(Sys.Recipe[30], 1);

    const auto old_sword = PInv->Item[5];
    Player = std::make_shared<TEntity>();
    Test_Inventory();
    Sys.Spell = {};
    Player->Effect[0] = 9;  // not stored: kept
    ASSERT_EQ(AccessPlayer(path_, 1), 0);
    EXPECT_EQ(Player->Name, "Arwen Quill");
    EXPECT_EQ(Player->Sex, 2);
    EXPECT_EQ(Player->Effect[12], 1012);
    EXPECT_EQ(Player->Effect[0], 9);
    EXPECT_EQ(Player->Portal_MapName[2], "The Crossing");
    EXPECT_EQ(Player->Readied_Spell[10], "Heal");
    // The place comes back whole: the tile and the row's parity follow X and Y.
    EXPECT_EQ(Player->X, 47);
    EXPECT_EQ(Player->Y, 131);
    EXPECT_EQ(Player->Tile, 131 * 100 + 47);
    EXPECT_EQ(Player->IsYOdd, 1);
    EXPECT_EQ(Player->DNA, "ABCD");
    EXPECT_EQ(Player->Alignment, 1);
    EXPECT_EQ(Player->Mobility, 1);
    EXPECT_LE(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(Sys.Spell[17], 1);
    EXPECT_EQ(Sys.Recipe[27], 1);
    EXPECT_EQ(Sys.Recipe[30], 0);
    EXPECT_EQ(PInv->Gold, 4321);
    EXPECT_EQ(PInv->Torch_Time, 77);
    EXPECT_EQ(PInv->Keys[19], "Crypt Key");
    EXPECT_EQ(PInv->Layout[1][5], "EMPTY");
    ASSERT_NE(PInv->Item[5], nullptr);
    EXPECT_EQ(PInv->Item[5]->Description, "Iron Sword");
    for (const auto& item : PInv->Item) EXPECT_NE(item, nullptr);
    EXPECT_NE(PInv->Item[5], old_sword);
}

TEST_F(AccessPlayerTest, AFileWithoutEffectsKeepsTheHerosOwn) {
    const std::string bytes = With_Format(Sample_Hero(), 0);
    std::ofstream(path_, std::ios::binary) << bytes;
    Player->Effect[3] = 7;
    Player->Effect_Level[3] = 2;
    ASSERT_EQ(AccessPlayer(path_, 1), 0);
    EXPECT_EQ(Player->Effect[3], 7);
    EXPECT_EQ(Player->Effect_Level[3], 2);
    EXPECT_EQ(Player->Alignment, 1);
    EXPECT_EQ(Player->Portal_Tile[2], 5050);

    // Without a hero nothing is read or written.
    Player = nullptr;
    std::string error;
    EXPECT_EQ(AccessPlayer(path_, 1, &error), 1);
    EXPECT_EQ(AccessPlayer(path_, 2, &error), 1);
}

TEST_F(AccessPlayerTest, AnyModeButOneWrites) {
    Apply_Player_File(Sample_Hero());
    for (int32_t mode : {0, 2, -1}) {
        fs::remove(path_);
        EXPECT_EQ(AccessPlayer(path_, mode), 0) << mode;
        EXPECT_TRUE(fs::exists(path_)) << mode;
    }
}

TEST_F(AccessPlayerTest, AFailedReadChangesNothing) {
    Apply_Player_File(Sample_Hero());
    ASSERT_EQ(AccessPlayer(path_, 2), 0);
    std::string bytes;
    {
        std::ifstream in(path_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    Player->Name = "Before";
    PInv->Gold = 5;
    Player->Alignment = 0;
    std::string error;
    EXPECT_EQ(AccessPlayer(path_, 1, &error), 1);
    EXPECT_NE(error.find("Damaged player file"), std::string::npos) << error;
    EXPECT_EQ(Player->Name, "Before");
    EXPECT_EQ(PInv->Gold, 5);
    EXPECT_EQ(Player->Alignment, 0);
    EXPECT_EQ(AccessPlayer((folder_.path() / "none").string(), 1, &error), 1);
    EXPECT_EQ(Player->Name, "Before");

    // A file far larger than any hero's is not read at all.
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(PLAYER_FILE_MAX + 1, '\x01');
    EXPECT_EQ(AccessPlayer(path_, 1, &error), 1);
    EXPECT_NE(error.find("larger"), std::string::npos) << error;
}

TEST_F(AccessPlayerTest, AFailedWriteKeepsThePreviousFile) {
    Apply_Player_File(Sample_Hero());
    std::ofstream(path_, std::ios::binary) << "previous";
    {
        FullDisk full(64);
        std::string error;
        EXPECT_EQ(AccessPlayer(path_, 2, &error), 1);
        EXPECT_FALSE(error.empty());
    }
    std::ifstream in(path_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous");
    EXPECT_FALSE(fs::exists(path_ + ".part"));
    EXPECT_EQ(Player->Alignment, 1);
    std::string error;
    EXPECT_EQ(AccessPlayer((folder_.path() / "missing" / "char").string(), 2, &error), 1);
}

}  // namespace
