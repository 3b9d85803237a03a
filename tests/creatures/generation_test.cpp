// Creature generation: the creature table's rows become creatures on a tile, with their kind's
// sheet loaded once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/creatures_reset.h"
#include "creatures/damage.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "platform/pixmap.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/damaged_files.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

// One row of 39 columns: a plain creature without a sheet, changed where `set` says.
std::string Row(const std::string& id, const std::map<int, std::string>& set = {}) {
    std::vector<std::string> f(40, "0");
    f[1] = "Thing";
    f[2] = id;
    f[4] = "8";
    f[5] = "17";
    f[9] = "";
    for (int c = 34; c <= 39; ++c) f[size_t(c)] = "*";
    for (const auto& [col, text] : set) f[size_t(col)] = text;
    std::string line = f[1];
    for (size_t c = 2; c <= 39; ++c) line += "," + f[c];
    return line;
}

class GenerationTest : public testing::Test {
protected:
    void SetUp() override {
        Reset();
        fs::create_directories(dir_.path() / "data");
        fs::create_directories(dir_.path() / "gfx");
        DATpath = dir_.string() + "/data/";
        GFXpath = dir_.string() + "/gfx/";
    }
    void TearDown() override {
        Reset();
        DATpath = saved_dat_;
        GFXpath = saved_gfx_;
    }
    static void Reset() {
        Reset_Game_State();
        for (auto& sheet : Entity_Sprite) sheet.reset();
    }
    void Table(const std::vector<std::string>& lines) {
        std::ofstream out(dir_.path() / "data" / "entities.csv", std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\n";
    }
    // A sheet of `across` x `down` cells of w x h pixels.
    void Sheet(const std::string& name, int w, int h, int across, int down) {
        plat::Pixmap p(w * across, h * down);
        for (int y = 0; y < h * down; ++y)
            for (int x = 0; x < w * across; ++x) p.WritePixel(x, y, 0xFF808080u);
        ASSERT_TRUE(plat::SavePixmapPNG(p, GFXpath + name + ".png"));
    }
    // The message of the fatal error that generating `id` raises ("" when none).
    static std::string FatalOf(int32_t id) {
        try {
            Generate_Entity(id, 5050);
        } catch (const TFatalError& e) {
            return e.what();
        }
        return "";
    }

    TempFolder dir_{"generation"};
    std::string saved_dat_ = DATpath;
    std::string saved_gfx_ = GFXpath;
};

TEST_F(GenerationTest, EveryColumnFillsItsField) {
    Table({Row("42", {{1, "\"Old\" Bob"},
                      {3, "7"},
                      {4, "8"},
                      {5, "17"},
                      {6, "32"},
                      {7, "16"},
                      {8, "5"},
                      {10, "1"},
                      {11, "2"},
                      {12, "44"},
                      {13, "9"},
                      {14, "11"},
                      {15, "13"},
                      {16, "ruined text"},
                      {17, "120"},
                      {18, "1.75"},
                      {19, "6"},
                      {20, "3"},
                      {21, "4"},
                      {22, "12"},
                      {23, "6"},
                      {24, "7"},
                      {25, "ACTION_BOW"},
                      {26, "DAMAGE_FIRE"},
                      {27, "17"},
                      {28, "500"},
                      {29, "1"},
                      {30, "1"},
                      {31, "2"},
                      {32, "3"},
                      {33, "4"},
                      {34, "bob_idle"},
                      {35, "bob_walk"},
                      {36, "bob_attack"},
                      {37, "bob_hurt"},
                      {38, "bob_die"},
                      {39, "msg (Bob is gone.)"}})});
    const auto e = Generate_Entity(42, 5050);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Name, "\"Old\" Bob");  // quotes belong to the field
    EXPECT_EQ(e->ID, 42);
    EXPECT_EQ(e->Species, 7);
    EXPECT_EQ(e->Directions, 8);
    EXPECT_EQ(e->FrameCount, 17);
    EXPECT_EQ(e->XoFF, 32);
    EXPECT_EQ(e->YoFF, 16);
    EXPECT_EQ(e->Portrait, 5);
    EXPECT_EQ(e->Sprite, "");
    EXPECT_EQ(e->Alignment, 1);
    EXPECT_EQ(e->Mobility, 2);
    EXPECT_EQ(e->MAX_HP, 44);
    EXPECT_EQ(e->Current_HP, 44);
    EXPECT_EQ(e->NET_AR, 9);
    EXPECT_EQ(e->NET_TOHIT, 11);
    EXPECT_EQ(e->NET_DAMAGE, 13);
    EXPECT_EQ(e->Award_XP, 120);
    EXPECT_EQ(e->MoveSpeed, 1.75f);
    EXPECT_EQ(e->AnimRate, 6);
    EXPECT_EQ(e->TurnRate, 3);
    EXPECT_EQ(e->NPC_Vulnerability, 4);
    EXPECT_EQ(e->NPC_Resistance, 12);
    EXPECT_EQ(e->NPC_Immunity, 6);
    EXPECT_EQ(e->NPC_ProjectileType, 7);
    EXPECT_EQ(e->AttackMethod, ACTION_BOW);
    EXPECT_EQ(e->Attack_Damage_Type, DAMAGE_FIRE);
    EXPECT_EQ(e->Ability, 17);
    EXPECT_EQ(e->Range, 500);
    EXPECT_EQ(e->FLAG, (1 << EFLAG_OPENS_DOORS) | (1 << EFLAG_FLIES));
    EXPECT_EQ(e->SightAbility, 2);
    EXPECT_EQ(e->FleeCond, 3);
    EXPECT_EQ(e->BloodType, 4);
    EXPECT_EQ(e->SND_IDLE, "bob_idle");
    EXPECT_EQ(e->SND_WALK, "bob_walk");
    EXPECT_EQ(e->SND_ATTACK, "bob_attack");
    EXPECT_EQ(e->SND_HURT, "bob_hurt");
    EXPECT_EQ(e->SND_DIE, "bob_die");
    EXPECT_EQ(e->Script, "msg (Bob is gone.)");
    // Nothing beyond the table: a creature's values are never derived.
    EXPECT_EQ(e->NET_ATT, TEntity().NET_ATT);
    EXPECT_EQ(e->RoundsPerTurn, 1);
}

TEST_F(GenerationTest, TextColumnsTakeStarAsNone) {
    struct Case {
        std::string field;
        std::string stored;
    };
    const std::vector<Case> cases = {{"*", ""}, {"", ""}, {"wolf_idle", "wolf_idle"}, {" *", " *"}, {"\"x\"", "\"x\""}};
    for (const Case& c : cases) {
        Table({Row("4", {{34, c.field}, {39, c.field}})});
        const auto e = Generate_Entity(4, 5050);
        ASSERT_TRUE(e) << c.field;
        EXPECT_EQ(e->SND_IDLE, c.stored) << "[" << c.field << "]";
        EXPECT_EQ(e->Script, c.stored) << "[" << c.field << "]";
    }
}

TEST_F(GenerationTest, DoorAndFloorFlagsOnlyForTheValueOne) {
    struct Case {
        std::string field;
        bool set;
    };
    const std::vector<Case> cases = {{"1", true},    {"2", false},  {"yes", false}, {"", false},  {" 1", true},
                                     {"1abc", true}, {"-1", false}, {"01", true},   {"11", false}};
    for (const Case& c : cases) {
        Table({Row("4", {{29, c.field}}), Row("5", {{30, c.field}})});
        const auto doors = Generate_Entity(4, 5050);
        const auto floats = Generate_Entity(5, 5052);
        ASSERT_TRUE(doors && floats) << c.field;
        EXPECT_EQ(CheckBit(doors->FLAG, EFLAG_OPENS_DOORS), c.set ? 1 : 0) << "[" << c.field << "]";
        EXPECT_EQ(CheckBit(doors->FLAG, EFLAG_FLIES), 0) << c.field;
        EXPECT_EQ(CheckBit(floats->FLAG, EFLAG_FLIES), c.set ? 1 : 0) << "[" << c.field << "]";
        EXPECT_EQ(CheckBit(floats->FLAG, EFLAG_OPENS_DOORS), 0) << c.field;
    }
}

// The id must stand in field 2 exactly as its decimal text; the first such row wins, and a
// heading of column names is simply passed over.
TEST_F(GenerationTest, TheFirstRowWithTheExactIdWins) {
    Table({"Name,ID,Species,Directions,FrameCount", "", Row(" 7", {{1, "Blank"}}), Row("07", {{1, "Zero"}}),
           Row("+7", {{1, "Plus"}}), Row("7", {{1, "First"}}), Row("7", {{1, "Second"}})});
    const auto e = Generate_Entity(7, 5050);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Name, "First");
}

TEST_F(GenerationTest, UnknownIdMakesNothing) {
    Table({"Name,ID", Row("7")});
    for (int32_t id : {0, 8, 70, 199}) {
        EXPECT_EQ(Generate_Entity(id, 5050), nullptr) << id;
        EXPECT_FALSE(CheckBit(Map_Tile[5050].Flag, TFLAG_OCCUPIED)) << id;
    }
}

// Ids beyond the 200 sheet slots are refused before the table is even looked at.
TEST_F(GenerationTest, IdsOutsideTheSheetSlotsAreRefused) {
    Table({Row("200"), Row("-1"), Row("1000")});
    for (int32_t id : {200, 255, 1000, -1}) {
        EXPECT_EQ(Generate_Entity(id, 5050), nullptr) << id;
        EXPECT_FALSE(CheckBit(Map_Tile[5050].Flag, TFLAG_OCCUPIED)) << id;
    }
    fs::remove(dir_.path() / "data" / "entities.csv");
    EXPECT_EQ(FatalOf(200), "");
}

// The row of a creature cut short, or with its columns shifted by a comma too many, is refused
// and told with the table, the line and its count of fields; no creature is made from it.
TEST_F(GenerationTest, RowsCutShortOrShiftedAreRefusedWithTheirReason) {
    Table({Row("5", {{1, "Long"}, {12, "30"}, {34, "long_idle"}, {38, "long_die"}, {39, "msg (long)"}}),
           "Short,6,1,8,17,0,0,0,,0,1,12", std::string("Nul,8\0,junk", 11), "Cut,9",
           Row("10", {{1, "Wide"}}) + ",extra,fields,beyond,39",
           "\xff\xfe,11,\x01\x02,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"});
    const auto whole = Generate_Entity(5, 5050);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Script, "msg (long)");
    struct Case {
        int32_t id;
        const char* reason;
    };
    // A zero byte ends a line, so the row of id 8 is "Nul,8" and ",junk" is a line of its own.
    for (const Case c : {Case{6, "line 2: the row of creature id 6 has 12 fields, not 39"},
                         Case{8, "line 3: the row of creature id 8 has 2 fields, not 39"},
                         Case{9, "line 5: the row of creature id 9 has 2 fields, not 39"},
                         Case{10, "line 6: the row of creature id 10 has 43 fields, not 39"},
                         Case{11, "line 7: the row of creature id 11 has 59 fields, not 39"}}) {
        Expect_Told(DATpath + "entities.csv: " + c.reason, c.reason,
                    [&] { EXPECT_EQ(Generate_Entity(c.id, 5052), nullptr); });
        EXPECT_FALSE(CheckBit(Map_Tile[5052].Flag, TFLAG_OCCUPIED)) << c.id;
    }
    // An id no row holds is told too.
    Expect_Told(DATpath + "entities.csv: no row holds the creature id 12", "no row",
                [] { EXPECT_EQ(Generate_Entity(12, 5052), nullptr); });
}

// A number too large to be read would wrap into another value; the row is refused and told with
// the field, as the item table names it. The limits themselves, and a column nothing reads, pass.
TEST_F(GenerationTest, NumbersTooLargeAreRefusedWithTheirField) {
    Table({Row("13", {{12, "99999999999"}}), Row("14", {{18, "1e99"}}), Row("15", {{29, "4294967297"}}),
           Row("16", {{12, "2147483647"}, {13, "-2147483648"}, {16, "99999999999"}, {1, "99999999999"}})});
    struct Case {
        int32_t id;
        const char* reason;
    };
    for (const Case c : {Case{13, "line 1: field 12 (MAX_HP) \"99999999999\" is too large a number"},
                         Case{14, "line 2: field 18 (MoveSpeed) \"1e99\" is too large a number"},
                         Case{15, "line 3: field 29 (FLAG bit 19) \"4294967297\" is too large a number"}}) {
        Expect_Told(DATpath + "entities.csv: " + c.reason, c.reason,
                    [&] { EXPECT_EQ(Generate_Entity(c.id, 5052), nullptr); });
        EXPECT_FALSE(CheckBit(Map_Tile[5052].Flag, TFLAG_OCCUPIED)) << c.id;
    }
    const auto at_limits = Generate_Entity(16, 5050);
    ASSERT_TRUE(at_limits);
    EXPECT_EQ(at_limits->MAX_HP, 2147483647);
    EXPECT_EQ(at_limits->NET_AR, -2147483647 - 1);
    EXPECT_EQ(at_limits->Name, "99999999999");
}

TEST_F(GenerationTest, NoTableIsFatal) {
    EXPECT_EQ(FatalOf(7), "Error: No entity file found!");
    // The detail written beside the notice names the file looked for.
    try {
        Generate_Entity(7, 5050);
        ADD_FAILURE() << "no fatal error";
    } catch (const TFatalError& e) {
        EXPECT_NE(e.Detail().find(DATpath + "entities.csv"), std::string::npos) << e.Detail();
    }
}

TEST_F(GenerationTest, PlacedOnItsTile) {
    Player = std::make_shared<TEntity>();
    Player->Tile = 5050;
    Table({Row("3", {{12, "20"}}), Row("11", {{5, "15"}})});
    const auto e = Generate_Entity(3, 5153);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Tile, 5153);
    EXPECT_EQ(e->X, 53);
    EXPECT_EQ(e->Y, 51);
    EXPECT_EQ(e->IsYOdd, 1);
    EXPECT_EQ(e->HomeTile, 5153);
    EXPECT_EQ(e->Dist_To_Player, int32_t(Distance(5153, 5050)));
    EXPECT_EQ(e->Current_HP, 20);
    EXPECT_EQ(e->Action, ACTION_IDLE);
    EXPECT_EQ(e->Facing, FACING_N);  // 17 frames: north, wherever the player stands
    EXPECT_EQ(e->AreaTile[0], 5153);
    EXPECT_EQ(e->AreaTile[5], 5353);
    EXPECT_TRUE(CheckBit(Map_Tile[5153].Flag, TFLAG_OCCUPIED));
    EXPECT_EQ(Entity_List.Count(), 0);  // the caller adds it

    // 15 frames: it turns to the player, here from the cell to the player's north-east.
    const auto w = Generate_Entity(11, 4950);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Facing, FACING_SW);

    // A tile off the map stands it at 0 and marks no cell.
    const auto off = Generate_Entity(3, 20000);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->Tile, 0);
    EXPECT_FALSE(CheckBit(Map_Tile[0].Flag, TFLAG_OCCUPIED));
}

// The frame is the one random draw: 0 or 1, both seen over a few creatures.
TEST_F(GenerationTest, FrameIsZeroOrOneFromOneDraw) {
    Table({Row("3")});
    std::set<int32_t> frames;
    for (int32_t i = 0; i < 40; ++i) {
        SeedRnd(1 + i * 53987);
        const auto e = Generate_Entity(3, 5050);
        ASSERT_TRUE(e);
        frames.insert(e->Frame);
        const int32_t after = RndSeed();
        SeedRnd(1 + i * 53987);
        EXPECT_EQ(e->Frame, Rand(2, 1) - 1);
        EXPECT_EQ(RndSeed(), after);
    }
    EXPECT_EQ(frames, (std::set<int32_t>{0, 1}));
}

TEST_F(GenerationTest, SheetLoadsOncePerId) {
    Table({Row("3", {{4, "2"}, {5, "3"}, {6, "16"}, {7, "8"}, {9, "ent_test"}}),
           Row("120", {{4, "2"}, {5, "3"}, {9, "ent_test"}, {6, "16"}, {7, "8"}})});
    Sheet("ent_test", 80, 72, 3, 2);
    const auto a = Generate_Entity(3, 5050);
    ASSERT_TRUE(a);
    const auto sheet = Entity_Sprite[3];
    ASSERT_TRUE(sheet);
    EXPECT_EQ(plat::ImageWidth(sheet), 80);
    EXPECT_EQ(plat::ImageHeight(sheet), 72);
    EXPECT_EQ(sheet->Frames(), 6);
    // With the picture gone a second load would fail: the cached sheet is used instead, even
    // after the first creature died.
    fs::remove(dir_.path() / "gfx" / "ent_test.png");
    Death(*a);
    const auto b = Generate_Entity(3, 5052);
    ASSERT_TRUE(b);
    EXPECT_EQ(Entity_Sprite[3], sheet);
    // Another id has its own slot.
    EXPECT_NE(FatalOf(120), "");
}

TEST_F(GenerationTest, KindsOfOneSheetShareItsPicture) {
    const std::map<int, std::string> cut = {{4, "2"}, {5, "3"}, {6, "16"}, {7, "8"}, {9, "ent_test"}};
    std::map<int, std::string> other_cut = cut;
    other_cut[5] = "2";
    Table({Row("3", cut), Row("4", cut), Row("5", other_cut), Row("6", cut), Row("120", cut)});
    Sheet("ent_test", 80, 72, 3, 2);
    ASSERT_TRUE(Generate_Entity(3, 5050));
    const auto sheet = Entity_Sprite[3];
    ASSERT_TRUE(sheet);
    // With the file gone, only a shared picture can make the other kinds.
    const fs::path file = dir_.path() / "gfx" / "ent_test.png";
    const fs::path aside = dir_.path() / "aside.png";
    fs::rename(file, aside);
    EXPECT_NE(FatalOf(4), "");  // a file gone is not the file the picture was read from
    fs::rename(aside, file);
    ASSERT_TRUE(Generate_Entity(4, 5052));
    ASSERT_TRUE(Generate_Entity(120, 5054));
    EXPECT_EQ(Entity_Sprite[4], sheet);
    EXPECT_EQ(Entity_Sprite[120], sheet);
    // The same file cut otherwise is its own picture.
    ASSERT_TRUE(Generate_Entity(5, 5056));
    EXPECT_NE(Entity_Sprite[5], sheet);

    // Released, the shared picture is kept once and shared again when its kinds come back; the
    // kind that stays (120) keeps it meanwhile.
    Release_Entity_Sheets(1, 110);
    EXPECT_FALSE(Entity_Sprite[3]);
    EXPECT_EQ(Entity_Sprite[120], sheet);
    Entity_Sprite[120].reset();
    ASSERT_TRUE(Generate_Entity(6, 5058));
    ASSERT_TRUE(Generate_Entity(3, 5060));
    EXPECT_EQ(Entity_Sprite[6], sheet);
    EXPECT_EQ(Entity_Sprite[3], sheet);

    // A file changed since is read again, not shared.
    Sheet("ent_test", 80, 72, 3, 3);
    ASSERT_TRUE(Generate_Entity(4, 5062));
    EXPECT_NE(Entity_Sprite[4], sheet);
}

TEST_F(GenerationTest, SheetsKeptAheadAreTakenByTheirKinds) {
    const std::map<int, std::string> cut = {{4, "2"}, {5, "3"}, {6, "16"}, {7, "8"}, {9, "ent_test"}};
    std::map<int, std::string> other_cut = cut;
    other_cut[5] = "2";
    Table({Row("3", cut), Row("4", cut), Row("5", other_cut), Row("6")});
    Sheet("ent_test", 80, 72, 3, 2);
    // Kinds wearing one sheet cut the same way keep one picture; ids repeated, without a row or
    // without a sheet keep nothing.
    Keep_Entity_Sheets({3, 4, 5, 3, 6, 150, -1});
    EXPECT_EQ(Kept_Entity_Sheet_Count(), 2u);
    EXPECT_EQ(plat::PrefetchedImageCount(), 0u);

    ASSERT_TRUE(Generate_Entity(3, 5050));
    EXPECT_EQ(Kept_Entity_Sheet_Count(), 1u);
    ASSERT_TRUE(Generate_Entity(4, 5052));
    EXPECT_EQ(Entity_Sprite[4], Entity_Sprite[3]);
    ASSERT_TRUE(Generate_Entity(5, 5054));
    EXPECT_EQ(Kept_Entity_Sheet_Count(), 0u);
    EXPECT_EQ(Entity_Sprite[5]->Frames(), 4);
    // Sheets already held are not read again.
    Keep_Entity_Sheets({3, 4, 5});
    EXPECT_EQ(Kept_Entity_Sheet_Count(), 0u);
}

TEST_F(GenerationTest, ReleasedSheetsAreTakenBackWhileTheirFileIsUnchanged) {
    const std::map<int, std::string> cut = {{4, "2"}, {5, "3"}, {6, "16"}, {7, "8"}, {9, "ent_test"}};
    std::map<int, std::string> other_cut = cut;
    other_cut[5] = "2";
    Table({Row("3", cut), Row("4", cut), Row("5", other_cut)});
    Sheet("ent_test", 80, 72, 3, 2);
    ASSERT_TRUE(Generate_Entity(3, 5050));
    const auto sheet = Entity_Sprite[3];
    ASSERT_TRUE(sheet);

    Release_Entity_Sheets(1, 110);
    EXPECT_FALSE(Entity_Sprite[3]);
    // Any kind whose sheet is the same file cut the same way takes the kept one back.
    ASSERT_TRUE(Generate_Entity(4, 5052));
    EXPECT_EQ(Entity_Sprite[4], sheet);
    // The same file cut otherwise is read again.
    ASSERT_TRUE(Generate_Entity(5, 5054));
    EXPECT_NE(Entity_Sprite[5], sheet);
    EXPECT_EQ(Entity_Sprite[5]->Frames(), 4);

    // A file changed since the sheet was read is read again.
    Release_Entity_Sheets(1, 110);
    Sheet("ent_test", 80, 72, 3, 3);
    ASSERT_TRUE(Generate_Entity(3, 5056));
    EXPECT_NE(Entity_Sprite[3], sheet);

    // Forgetting drops the kept sheets: with the file gone the kind cannot load.
    Release_Entity_Sheets(1, 110);
    Forget_Kept_Entity_Sheets();
    fs::remove(dir_.path() / "gfx" / "ent_test.png");
    EXPECT_NE(FatalOf(3), "");
    EXPECT_FALSE(Entity_Sprite[3]);
}

// The decoded sheets are the data's: the reset that a load or a new game begins with lets the held
// ones go into the keeping beside those kept already, so the next game's kinds take the very
// pictures back; only the program's reset, which drops the data folders, forgets them.
TEST_F(GenerationTest, DecodedSheetsOutliveTheGameButNotTheProgram) {
    Table({Row("3", {{4, "2"}, {5, "3"}, {6, "16"}, {7, "8"}, {9, "ent_test"}}),
           Row("150", {{4, "2"}, {5, "3"}, {6, "16"}, {7, "8"}, {9, "ent_other"}}),
           Row("4", {{4, "1"}, {5, "1"}, {9, "ent_ahead"}})});
    Sheet("ent_test", 80, 72, 3, 2);
    Sheet("ent_other", 80, 72, 3, 2);
    Sheet("ent_ahead", 64, 64, 1, 1);
    ASSERT_TRUE(Generate_Entity(3, 5050));
    ASSERT_TRUE(Generate_Entity(150, 5052));  // an id above the zones' range
    Keep_Entity_Sheets({4});
    const auto held = Entity_Sprite[3], high = Entity_Sprite[150];

    Reset_Creatures_Layer(TResetScope::Game);
    EXPECT_FALSE(Entity_Sprite[3]);
    EXPECT_FALSE(Entity_Sprite[150]);
    EXPECT_EQ(Kept_Entity_Sheet_Count(), 3u);
    ASSERT_TRUE(Generate_Entity(3, 5050));
    ASSERT_TRUE(Generate_Entity(150, 5052));
    ASSERT_TRUE(Generate_Entity(4, 5054));
    EXPECT_EQ(Entity_Sprite[3], held);
    EXPECT_EQ(Entity_Sprite[150], high);
    EXPECT_EQ(Kept_Entity_Sheet_Count(), 0u);

    Reset_Creatures_Layer(TResetScope::Game);
    Reset_Creatures_Layer(TResetScope::Program);
    EXPECT_EQ(Kept_Entity_Sheet_Count(), 0u);
}

// A zone's other pictures (its backdrop, its tree sheet) are kept with the sheets: a later zone
// showing one takes the very picture instead of decoding its file again, until the file changes
// or the program's reset forgets the data's pictures.
TEST_F(GenerationTest, ZonePicturesAreKeptWhileTheirFileIsUnchanged) {
    Sheet("backdrop", 80, 72, 3, 2);
    const std::string path = GFXpath + "backdrop.png";
    const auto whole = Load_Kept_Picture({path});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Frames(), 1);
    EXPECT_EQ(Load_Kept_Picture({path}), whole);
    // The same file cut into cells is a picture of its own.
    const auto strip = Load_Kept_Picture({path, 80, 72, 0, 6});
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Frames(), 6);
    EXPECT_EQ(Load_Kept_Picture({path, 80, 72, 0, 6}), strip);
    EXPECT_EQ(Load_Kept_Picture({path}), whole);

    Sheet("backdrop", 80, 72, 3, 3);
    const auto changed = Load_Kept_Picture({path});
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, whole);

    Reset_Creatures_Layer(TResetScope::Game);
    EXPECT_EQ(Load_Kept_Picture({path}), changed);
    Reset_Creatures_Layer(TResetScope::Program);
    GFXpath = dir_.string() + "/gfx/";
    EXPECT_NE(Load_Kept_Picture({path}), changed);
    std::string error;
    EXPECT_FALSE(Load_Kept_Picture({GFXpath + "missing.png"}, &error));
    EXPECT_NE(error, "");
}

// A zone's pictures are decoded ahead beside its kinds' sheets unless they are kept already, and
// the picture made ahead is the one the load then takes (and keeps).
TEST_F(GenerationTest, ZonePicturesNotKeptAreDecodedAheadWithTheSheets) {
    Table({Row("3", {{4, "2"}, {5, "3"}, {6, "16"}, {7, "8"}, {9, "ent_test"}})});
    Sheet("ent_test", 80, 72, 3, 2);
    Sheet("backdrop", 80, 72, 3, 2);
    const plat::ImageRequest backdrop{GFXpath + "backdrop.png"};
    const plat::ImageRequest trees{GFXpath + "backdrop.png", 80, 72, 0, 6};
    Prefetch_Entity_Sheets({3}, {backdrop, trees});
    EXPECT_EQ(plat::PrefetchedImageCount(), 3u);
    const auto whole = Load_Kept_Picture(backdrop);
    ASSERT_TRUE(whole);
    EXPECT_EQ(plat::PrefetchedImageCount(), 2u);
    plat::ForgetPrefetchedImages();

    // Kept: nothing to decode again; its file changed: decoded again.
    Prefetch_Entity_Sheets({}, {backdrop});
    EXPECT_EQ(plat::PrefetchedImageCount(), 0u);
    Sheet("backdrop", 80, 72, 3, 3);
    Prefetch_Entity_Sheets({}, {backdrop});
    EXPECT_EQ(plat::PrefetchedImageCount(), 1u);
    plat::ForgetPrefetchedImages();
}

TEST_F(GenerationTest, ACreatureWithoutSheetNameLoadsNothing) {
    Table({Row("3")});
    ASSERT_TRUE(Generate_Entity(3, 5050));
    EXPECT_FALSE(Entity_Sprite[3]);
}

TEST_F(GenerationTest, SheetsThatDoNotLoadAreFatal) {
    Table({Row("3", {{1, "Wolf"}, {4, "8"}, {5, "15"}, {9, "ent_small"}}), Row("4", {{1, "Ghost"}, {9, "ent_missing"}}),
           Row("5", {{1, "Sneak"}, {9, "../data/ent_small"}}), Row("6", {{1, "Zero"}, {4, "0"}, {9, "ent_small"}}),
           Row("7", {{1, "Huge"}, {4, "2000000000"}, {5, "2000000000"}, {6, "2147483647"}, {9, "ent_small"}}),
           Row("8", {{1, "Blot"}, {9, "ent_damaged"}})});
    Sheet("ent_small", 64, 64, 10, 1);
    std::ofstream(dir_.path() / "gfx" / "ent_damaged.png", std::ios::binary) << "\x89PNG\r\n\x1a\n damaged";
    const std::string gfx = GFXpath;
    EXPECT_EQ(FatalOf(3), "Entity #3 'Wolf' - Tried to load " + gfx +
                              "ent_small.png but failed.\n"
                              "The file is present. Check Xoff/Yoff dimensions.");
    EXPECT_EQ(FatalOf(4), "Entity #4 'Ghost' - Tried to load " + gfx +
                              "ent_missing.png but failed.\n"
                              "The file is not readable or non-existant.");
    // A name that climbs out of the graphics folder is not opened.
    fs::copy_file(dir_.path() / "gfx" / "ent_small.png", dir_.path() / "data" / "ent_small.png");
    EXPECT_NE(FatalOf(5).find("' - Tried to load "), std::string::npos);
    EXPECT_FALSE(Entity_Sprite[5]);
    EXPECT_NE(FatalOf(6).find("Check Xoff/Yoff"), std::string::npos);
    EXPECT_NE(FatalOf(7).find("Check Xoff/Yoff"), std::string::npos);
    // A picture that does not decode is called damaged, not wrongly cut.
    EXPECT_EQ(FatalOf(8).rfind("Entity #8 'Blot' - Tried to load " + gfx +
                                   "ent_damaged.png but failed.\n"
                                   "The file is present but damaged: it is not a picture that can be read (",
                               0),
              0u)
        << FatalOf(8);
}

// The sample world's own table: every kind is a creature whose sheet loads from the built world.
TEST_F(GenerationTest, EverySampleKindGenerates) {
    const std::string files = std::string(QUENDRITH_FILES_DIR) + "/";
    DATpath = files + "data/";
    GFXpath = files + "gfx/";
    Player = std::make_shared<TEntity>();
    Player->Tile = 5050;
    std::ifstream in(std::string(QUENDRITH_SOURCE_DIR) + "/sample/data/entities.csv");
    ASSERT_TRUE(in);
    std::string line;
    std::getline(in, line);  // the heading
    int32_t tile = 3030, kinds = 0;
    while (std::getline(in, line)) {
        const std::string converted = ConvertLine(line);
        const size_t a = converted.find(',');
        const size_t b = converted.find(',', a + 1);
        const int32_t id = TextToInt(converted.substr(a + 1, b - a - 1));
        const std::string sprite = [&] {
            size_t p = 0;
            for (int i = 0; i < 8; ++i) p = converted.find(',', p) + 1;
            return converted.substr(p, converted.find(',', p) - p);
        }();
        SCOPED_TRACE(line);
        ++kinds;
        // A sheet the built world lacks fails the test (its creature could not be made).
        if (!fs::exists(GFXpath + sprite + ".png")) {
            ADD_FAILURE() << "the sample world has no sheet " << sprite << ".png";
            continue;
        }
        const auto e = Generate_Entity(id, tile);
        tile += 2;
        ASSERT_TRUE(e);
        EXPECT_EQ(e->ID, id);
        EXPECT_TRUE(Entity_Sprite[size_t(id)]);
        EXPECT_TRUE(e->SND_IDLE.empty() || e->SND_IDLE.find('.') == std::string::npos);
    }
    // The thirteen kinds, the summoned Risen Skeleton, ten townsfolk who talk (the Woodcutter,
    // the Goatherd and the Inn Guest among them), the cellars' three (Lucky, Karamiklan and the
    // bloated spider), the graves' three (wight, shade and idol), the final battle's ten (five
    // troops and an eye on each side, skeletons shared) and the Frostmoor's eight.
    EXPECT_EQ(kinds, 48);
}

}  // namespace
