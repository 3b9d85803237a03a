// The item record's bytes and the numbers an item's fields turn into: prices, repair costs and
// the value left after wear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/item.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "support/temp_folder.h"

namespace {

// The bytes of the items' records, written one after the other; the notes of the writes go to
// `notes` when given.
std::string Record_Bytes(const std::vector<const TItem*>& items, std::vector<std::string>* notes = nullptr) {
    // Writes through a real file in a temporary folder and reads it back with LoadBytes, so the
    // bytes compared are those the platform file layer produced.
    TempFolder dir("item_record");
    const std::string path = (dir / "record.bin").string();
    auto s = plat::WriteFile(path);
    EXPECT_TRUE(s);
    // Stops before any write when the file could not be opened.
    if (!s) return {};
    for (const TItem* item : items) item->Save_Item(*s, notes);
    EXPECT_FALSE(s->Failed());
    EXPECT_TRUE(s->Close());
    std::string bytes;
    EXPECT_TRUE(plat::LoadBytes(path, bytes, plat::DataKind::Zone));
    return bytes;
}

// One item written and read back into a blank item.
TItem Round_Trip(const TItem& item) {
    const std::string bytes = Record_Bytes({&item});
    auto in = plat::MemoryStream(bytes);
    TItem back;
    EXPECT_EQ(back.Load_Item(*in), 0);
    // Eof after one Load_Item shows that it consumed exactly the bytes Save_Item wrote, so writer
    // and reader agree on the record's length.
    EXPECT_TRUE(in->Eof());
    return back;
}

// Texts are stored as their bytes followed by CR LF, so a blank item is 2 + 2 + 4 + 25 + 4 + 2 =
// 39 bytes.
TEST(ItemRecord, BlankItemIsThirtyNineBytes) {
    const TItem blank;
    std::string expected;
    expected += std::string(2, '\0') + "\r\n";  // category, quest, empty name
    expected += std::string(4, '\0');           // weight
    expected += std::string(25, '\0');          // Skill_Req to BonusVal[2]
    expected += "\r\n\r\n";                     // empty script and spell
    expected += std::string(2, '\0');           // spell power, projectile
    EXPECT_EQ(Record_Bytes({&blank}), expected);
}

// The expected bytes give each field's width. Category, quest, Skill_Req, material, rarity,
// Combinable, Base_Damage, Base_AR, each Bonus and the first two BonusVal take one byte. CondMax,
// CondCurrent, Icon, Value and Quantity take two. Weight and BonusVal[2] take four. All are stored
// low byte first, with Bonus and BonusVal entries alternating.
TEST(ItemRecord, FieldsStandAtTheirOffsetsLittleEndian) {
    TItem item;
    item.Item_Category = 9;
    item.Quest = 1;
    item.Description = "Buckler";
    item.Weight = 1.5f;  // 0x3FC00000
    item.Skill_Req = 6;
    item.CondMax = 0x0102;
    item.CondCurrent = 0x0304;
    item.MaterialType = 3;
    item.Rarity = 4;
    item.Icon = 0x0506;
    item.Value = 0x0708;
    item.Combinable = 0x0A;
    item.Quantity = 0x0B0C;
    item.Base_Damage = 0x0D;
    item.Base_AR = 0x0E;
    item.Bonus = {0x11, 0x13, 0x15};
    item.BonusVal = {0x12, 0x14, 0x16171819};
    item.Script = "go";
    item.Spell = "x";
    item.Spell_Power = 0x1A;
    item.Projectile = 0x1B;
    const unsigned char expected[] = {
        9,    1,    'B',  'u',  'c',  'k',  'l',  'e',  'r',  0x0D, 0x0A,  // d = 7 + 4 = 11
        0x00, 0x00, 0xC0, 0x3F,                                            // d: Weight
        6,    0x02, 0x01, 0x04, 0x03, 3,    4,                             // d+4 to d+10
        0x06, 0x05, 0x08, 0x07, 0x0A, 0x0C, 0x0B,                          // d+11 to d+17
        0x0D, 0x0E, 0x11, 0x12, 0x13, 0x14, 0x15,                          // d+18 to d+24
        0x19, 0x18, 0x17, 0x16,                                            // d+25: BonusVal[2]
        'g',  'o',  0x0D, 0x0A, 'x',  0x0D, 0x0A, 0x1A, 0x1B,              // d+29 on
    };
    EXPECT_EQ(Record_Bytes({&item}), std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    EXPECT_EQ(sizeof expected, size_t(7 + 2 + 1 + 39));  // n + s + p + 39
}

// Values at the top of their field's width come back unchanged: Value and Quantity at 65535,
// Base_Damage at 255, and BonusVal[2] at a number wider than 16 bits.
TEST(ItemRecord, EveryFieldComesBack) {
    TItem item;
    item.Item_Category = IC_WEAPON;
    item.Quest = 1;
    item.Description = "Steel Long Sword +2";
    item.Weight = 3.8999998569488525f;
    item.Skill_Req = SKILL_WEAPON_SWORD;
    item.CondMax = 2000;
    item.CondCurrent = 1999;
    item.MaterialType = 2;
    item.Rarity = 10;
    item.Icon = 300;
    item.Value = 65535;
    item.Combinable = 1;
    item.Quantity = 65535;
    item.Base_Damage = 255;
    item.Base_AR = 7;
    item.Bonus = {37, 36, 34};
    item.BonusVal = {127, -128, 1 << 20};
    item.Script = "msg (hello, there)";
    item.Spell = "Spark";
    item.Spell_Power = 3;
    item.Projectile = 4;
    item.GFXEffect = 9;  // not stored
    const TItem back = Round_Trip(item);
    EXPECT_EQ(back.Item_Category, IC_WEAPON);
    EXPECT_EQ(back.Quest, 1);
    EXPECT_EQ(back.Description, item.Description);
    EXPECT_EQ(back.Weight, item.Weight);
    EXPECT_EQ(back.Skill_Req, SKILL_WEAPON_SWORD);
    EXPECT_EQ(back.CondMax, 2000);
    EXPECT_EQ(back.CondCurrent, 1999);
    EXPECT_EQ(back.MaterialType, 2);
    EXPECT_EQ(back.Rarity, 10);
    EXPECT_EQ(back.Icon, 300);
    EXPECT_EQ(back.Value, 65535);
    EXPECT_EQ(back.Combinable, 1);
    EXPECT_EQ(back.Quantity, 65535);
    EXPECT_EQ(back.Base_Damage, 255);
    EXPECT_EQ(back.Base_AR, 7);
    EXPECT_EQ(back.Bonus, item.Bonus);
    EXPECT_EQ(back.BonusVal, item.BonusVal);
    EXPECT_EQ(back.Script, item.Script);
    EXPECT_EQ(back.Spell, "Spark");
    EXPECT_EQ(back.Spell_Power, 3);
    EXPECT_EQ(back.Projectile, 4);
    EXPECT_EQ(back.GFXEffect, 0);
}

// Negative conditions come back as 0, and Value or Quantity past 65535 as 65535. Icon and Rarity
// keep only their low bits, so 65541 gives 5 and 258 gives 2. Negative BonusVal entries come back
// as written.
TEST(ItemRecord, NumbersPastTheirWidthComeBackNoBetterThanTheyWere) {
    struct Case {
        const char* what;
        void (*set)(TItem&);
        int32_t (*get)(const TItem&);
        int32_t back;
    };
    const Case cases[] = {
        {"broken condition", [](TItem& i) { i.CondCurrent = -3; }, [](const TItem& i) { return i.CondCurrent; }, 0},
        {"negative full condition", [](TItem& i) { i.CondMax = -1; }, [](const TItem& i) { return i.CondMax; }, 0},
        {"value past 16 bits", [](TItem& i) { i.Value = 70000; }, [](const TItem& i) { return i.Value; }, 65535},
        {"stack past 16 bits", [](TItem& i) { i.Quantity = 65536; }, [](const TItem& i) { return i.Quantity; }, 65535},
        {"negative first amount", [](TItem& i) { i.BonusVal[0] = -2; }, [](const TItem& i) { return i.BonusVal[0]; },
         -2},
        {"negative second amount", [](TItem& i) { i.BonusVal[1] = -20; }, [](const TItem& i) { return i.BonusVal[1]; },
         -20},
        {"negative third amount", [](TItem& i) { i.BonusVal[2] = -2; }, [](const TItem& i) { return i.BonusVal[2]; },
         -2},
        {"icon keeps its low 16 bits", [](TItem& i) { i.Icon = 65536 + 5; }, [](const TItem& i) { return i.Icon; }, 5},
        {"rarity keeps its low byte", [](TItem& i) { i.Rarity = 258; }, [](const TItem& i) { return i.Rarity; }, 2},
    };
    for (const Case& c : cases) {
        TItem item;
        item.Description = "Odd";
        c.set(item);
        EXPECT_EQ(c.get(Round_Trip(item)), c.back) << c.what;
    }
}

// A value cut to the field's width is noted for the writer's caller to tell; the record itself
// writes nothing on standard error.
TEST(ItemRecord, ACutValueIsNotedForTheCaller) {
    // Two items are written and only the first is out of range. It gives one note per cut field,
    // in field order, each naming the item.
    TItem item;
    item.Description = "Hoard";
    item.Value = 70000;
    item.Quantity = 65536;
    const TItem fits;
    std::vector<std::string> notes;
    testing::internal::CaptureStderr();
    Record_Bytes({&item, &fits}, &notes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<std::string> expected = {"Item \"Hoard\": Value 70000 is stored as 65535.",
                                               "Item \"Hoard\": Quantity 65536 is stored as 65535."};
    EXPECT_EQ(notes, expected);
}

// An item of the given value and condition.
TItem Priced(int32_t value, int32_t cond_max = 0, int32_t cond_current = 0) {
    TItem item;
    item.Description = "Hauberk";
    item.Value = value;
    item.CondMax = cond_max;
    item.CondCurrent = cond_current;
    return item;
}

// The cost is the value plus the value times (200 - 7 x rating) / 200, cut toward zero. Rating 0
// gives 100 + 100 = 200. At rating 10 the factor in single precision lies just under 0.65, so
// 164.99... cuts to 164.
TEST(ItemPrices, CostBySingleStepsOfTheRating) {
    const TItem hundred = Priced(100);
    const int32_t cost[][2] = {{0, 200}, {1, 196}, {10, 164}, {14, 150}, {20, 129}, {28, 101}, {30, 95}};
    for (const auto& c : cost) EXPECT_EQ(hundred.Cost(float(c[0])), c[1]) << "rating " << c[0];
    EXPECT_EQ(Priced(1000).Cost(10.0f), 1649);
}

// Worth is the value minus the value times (100 - 5 x rating) / 200. Rating 0 gives 100 - 50 = 50,
// and rating 20 makes the factor 0 for the full 100. Past 20 the factor turns negative, so rating
// 30 gives 125.
TEST(ItemPrices, WorthByRating) {
    const TItem hundred = Priced(100);
    const int32_t worth[][2] = {{0, 50}, {1, 52}, {10, 75}, {20, 100}, {25, 112}, {30, 125}};
    for (const auto& c : worth) EXPECT_EQ(hundred.Worth(float(c[0])), c[1]) << "rating " << c[0];
    // 7 - 3.5 cuts to 3.
    EXPECT_EQ(Priced(7).Worth(0.0f), 3);
}

// The price v + sign x v x f cut toward zero, in integers: f is the single-precision factor of
// twice `points` hundredths (the double product is exact), taken apart as m / 2^k.
int64_t Exact_Trade_Price(int64_t v, int64_t twice_points, int64_t sign) {
    // Builds the factor as twice_points times the double of 0.01f, halves it and rounds it to
    // float, so it matches the single-precision factor bit for bit.
    const float f = static_cast<float>(static_cast<double>(twice_points) * double(0.01f) / 2.0);
    int exponent = 0;
    // frexp splits f into a mantissa in [0.5, 1) and a power of two. Scaling the mantissa by 2^24
    // gives an integer m, because a float's significand has 24 bits, so f is exactly m / 2^k.
    const double mantissa = std::frexp(static_cast<double>(f), &exponent);
    const int64_t m = static_cast<int64_t>(std::ldexp(mantissa, 24));
    const int32_t k = 24 - exponent;
    // Multiplying through by 2^k keeps every step an integer, and integer division cuts toward
    // zero. A twice_points of 0 (worth at rating 20) gives m = 0 and returns v unchanged.
    return ((v << k) + sign * v * m) / (int64_t(1) << k);
}

// Ratings 1 to 40 make both factors negative, cost past rating 28 and worth past 20. Values up to
// 1000003 make v x m exceed 32 bits, which the 64-bit reference still holds exactly.
TEST(ItemPrices, CostAndWorthAgreeWithExactArithmeticOverWholeRatings) {
    for (int32_t value : {1, 7, 50, 99, 100, 101, 333, 999, 1000, 4999, 65535, 1000003}) {
        const TItem item = Priced(value);
        for (int32_t rating = 1; rating <= 40; ++rating) {
            EXPECT_EQ(item.Cost(float(rating)), Exact_Trade_Price(value, 200 - 7 * rating, +1))
                << value << " at " << rating;
            EXPECT_EQ(item.Worth(float(rating)), Exact_Trade_Price(value, 100 - 5 * rating, -1))
                << value << " at " << rating;
        }
    }
}

// A half-worn item of value 100 costs 50 to repair at rating 0 and less as the rating rises,
// reaching 1 from rating 29 on. A full item costs 0 and one at zero condition the whole 100.
TEST(ItemPrices, RepairCost) {
    const TItem half = Priced(100, 100, 50);
    const int32_t repair[][2] = {{0, 50}, {10, 33}, {14, 26}, {20, 16}, {29, 1}, {30, 1}, {45, 1}};
    for (const auto& c : repair) EXPECT_EQ(half.Repair_Cost(c[0]), c[1]) << "rating " << c[0];
    EXPECT_EQ(Priced(100, 100, 100).Repair_Cost(0), 0);
    EXPECT_EQ(Priced(100, 100, 0).Repair_Cost(0), 100);
    EXPECT_EQ(Priced(50, 10, 9).Repair_Cost(11), 3);   // double arithmetic gives 2
    EXPECT_EQ(Priced(100, 0, 0).Repair_Cost(0), 0);    // never wears
    EXPECT_EQ(Priced(100, 10, 12).Repair_Cost(0), 1);  // above full condition
}

TEST(ItemPrices, ValueLeftAfterWear) {
    const int32_t left[][2] = {{50, 50}, {1, 1}, {0, 1}, {-5, 1}};
    for (const auto& c : left) EXPECT_EQ(Priced(100, 100, c[0]).NET_VALUE(), c[1]) << c[0];
    EXPECT_EQ(Priced(250, 120, 119).NET_VALUE(), 247);
    EXPECT_EQ(Priced(0, 10, 5).NET_VALUE(), 1);
    // A Lantern by name, a waterskin by category and a combinable item each keep their full value
    // despite the wear set here.
    TItem lantern = Priced(80, 100, 3);
    lantern.Description = "Lantern";
    EXPECT_EQ(lantern.NET_VALUE(), 80);
    TItem skin = Priced(30, 9, 2);
    skin.Item_Category = IC_WATERSKIN;
    EXPECT_EQ(skin.NET_VALUE(), 30);
    TItem stack = Priced(12, 10, 1);
    stack.Combinable = 1;
    EXPECT_EQ(stack.NET_VALUE(), 12);
    // The prices start from the value after wear.
    EXPECT_EQ(Priced(200, 100, 50).Cost(10.0f), 164);
}

// A material word in the name sets the level: Dwarven Steel 4, Tempered Steel 3, Studded Reptile
// Hide 5. Without such a word the level follows the damage and armour numbers, as the Club and
// Tower Shield rows show.
TEST(ItemRequirements, SkillLevelByMaterialWordOrDamage) {
    struct Case {
        int32_t material;
        const char* name;
        int32_t damage, ar, level;
    };
    const Case cases[] = {
        {2, "Dwarven Steel Axe", 0, 0, 4},
        {2, "Tempered Steel Mace", 0, 0, 3},
        {3, "Studded Reptile Hide Vest", 0, 0, 5},
        {1, "Plain Staff", 9, 9, 0},
        {0, "Club", 7, 2, 3},
        {0, "Tower Shield", 0, 6, 6},
    };
    for (const Case& c : cases) {
        TItem item;
        item.MaterialType = c.material;
        item.Description = c.name;
        item.Base_Damage = c.damage;
        item.Base_AR = c.ar;
        EXPECT_EQ(item.Skill_Level_Req(), c.level) << c.name;
    }
    // Material_Word gives the word for a material and grade, and an empty string for material 0 or
    // for grade 11 of wood.
    EXPECT_STREQ(Material_Word(MATERIAL_METAL, 5), "Tempered Steel");
    EXPECT_STREQ(Material_Word(MATERIAL_LEATHER, 10), "Ancient Dragon Skin");
    EXPECT_STREQ(Material_Word(0, 1), "");
    EXPECT_STREQ(Material_Word(MATERIAL_WOOD, 11), "");
}

TEST(ItemWear, BaseOfAHundredAtSkillTenTakesSeventy) {
    // 100 x 0.7f is 69.9999988, which single precision rounds to 70 before the cut.
    TItem vessel;
    vessel.Description = "Mixing Flask";
    vessel.Skill_Req = SKILL_WEAPON_PIERCING;
    vessel.CondMax = vessel.CondCurrent = 1000;
    vessel.Wear_Weapon(2, 10);  // a bash with a piercing weapon: base 50
    EXPECT_EQ(vessel.CondCurrent, 1000 - 35);
    TItem feat;
    feat.Description = "Pine Club";
    feat.MaterialType = 1;
    feat.Skill_Req = SKILL_WEAPON_BLUDGEONING;
    feat.CondMax = feat.CondCurrent = 250;  // 250 x 0.4f: base 100
    feat.Wear_Weapon(4, 10);
    EXPECT_EQ(feat.CondCurrent, 250 - 70);
    feat.CondCurrent = 250;
    // At skill 3 the factor is 0.90, so the same base of 100 loses 90.
    feat.Wear_Weapon(4, 3);
    EXPECT_EQ(feat.CondCurrent, 250 - 90);
}

}  // namespace
