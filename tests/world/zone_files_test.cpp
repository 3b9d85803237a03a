/*
 * Tests that the zone files round-trip and that the readers refuse damaged files. Make_Zone fills
 * the zone globals with a sample of every kind of content. Save_World writes the zone's .map,
 * .ent, .fir and .opq files into the working folder's tmp, and Find_Zone plus the Read_* functions
 * bring them back to be compared field by field. Written captures the bytes a writer produces, and
 * View serves any prefix of those bytes as a stream, which is how the truncation tests cut files.
 * The fixture restores the path globals, the automap picture and the sound-engine callback it
 * changes, and drops the cached path index between tests.
 */
#include "world/zone_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../support/temp_folder.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "support/full_disk.h"
#include "support/game_state.h"
#include "world/automap.h"

namespace fs = std::filesystem;

namespace {

// The bytes a writer puts into a file.
std::string Written(const TempFolder& dir, const std::function<bool(plat::Stream&)>& body) {
    // Every call writes to the same file name in the folder, so the bytes returned are only those
    // of this writer.
    const std::string path = (dir / "written.bin").string();
    auto s = plat::WriteFile(path);
    EXPECT_TRUE(s);
    // If the file cannot be opened, the EXPECT above has already recorded the failure, and callers
    // get empty bytes instead of a null stream to dereference.
    if (!s) return {};
    EXPECT_TRUE(body(*s));
    // Closing is checked on its own because a stream can report failure at close as well as during
    // writing.
    EXPECT_TRUE(s->Close());
    std::string bytes;
    EXPECT_TRUE(plat::LoadBytes(path, bytes, plat::DataKind::Zone));
    return bytes;
}

// Only the first `size` bytes are visible, so passing less than the whole string makes a file cut
// short at that length.
std::unique_ptr<plat::Stream> View(const std::string& bytes, size_t size) {
    return plat::MemoryView(reinterpret_cast<const uint8_t*>(bytes.data()), size);
}

// Every stored field gets a value other than its default, and `n` varies the category, description
// and weight so that items in different slots can be told apart. BonusVal's 100000 comes back
// unchanged in the round trip, which shows that field is stored wider than Value, which is clamped
// at 16 bits.
std::shared_ptr<TItem> Sample_Item(int32_t n) {
    auto it = std::make_shared<TItem>();
    it->Item_Category = 3 + n;
    it->Quest = 1;
    it->Description = "Iron Helm " + std::to_string(n);
    it->Weight = 2.5f + float(n);
    it->Skill_Req = 21;
    it->CondMax = 40;
    it->CondCurrent = 33;
    it->MaterialType = 2;
    it->Rarity = 4;
    it->Icon = 300;
    it->Value = 1200;
    it->Combinable = 7;
    it->Quantity = 12;
    it->Base_Damage = 6;
    it->Base_AR = 3;
    it->Bonus = {1, 2, 3};
    it->BonusVal = {5, 6, 100000};
    it->Script = "say hello";
    it->Spell = "Fireball";
    it->Spell_Power = 9;
    it->Projectile = 2;
    return it;
}

// Compares only the fields an item record stores. GFXEffect is not stored, so it is checked
// separately where it matters.
void Expect_Same_Item(const TItem& a, const TItem& b) {
    EXPECT_EQ(a.Item_Category, b.Item_Category);
    EXPECT_EQ(a.Quest, b.Quest);
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_EQ(a.Weight, b.Weight);
    EXPECT_EQ(a.Skill_Req, b.Skill_Req);
    EXPECT_EQ(a.CondMax, b.CondMax);
    EXPECT_EQ(a.CondCurrent, b.CondCurrent);
    EXPECT_EQ(a.MaterialType, b.MaterialType);
    EXPECT_EQ(a.Rarity, b.Rarity);
    EXPECT_EQ(a.Icon, b.Icon);
    EXPECT_EQ(a.Value, b.Value);
    EXPECT_EQ(a.Combinable, b.Combinable);
    EXPECT_EQ(a.Quantity, b.Quantity);
    EXPECT_EQ(a.Base_Damage, b.Base_Damage);
    EXPECT_EQ(a.Base_AR, b.Base_AR);
    EXPECT_EQ(a.Bonus, b.Bonus);
    EXPECT_EQ(a.BonusVal, b.BonusVal);
    EXPECT_EQ(a.Script, b.Script);
    EXPECT_EQ(a.Spell, b.Spell);
    EXPECT_EQ(a.Spell_Power, b.Spell_Power);
    EXPECT_EQ(a.Projectile, b.Projectile);
}

// The sound engine's side of the track names, as the header written asks for them: the zone's
// music in its two slots.
std::string Zone_Music_Track(int32_t slot) {
    // Any slot other than 0 or 1 has no track name.
    return slot == 0 ? "forest.ogg" : slot == 1 ? "night.ogg" : "";
}

class ZoneFilesTest : public ::testing::Test {
protected:
    // The track-name callback supplies the two music names that Save_World writes into the header.
    void SetUp() override {
        Reset_Game_State();
        Set_Sound_Engine_Requests({.music_track_name = &Zone_Music_Track});
    }
    void TearDown() override {
        // A default-constructed request set removes the callback before the next test.
        Set_Sound_Engine_Requests(TSoundEngineRequests());
        Reset_Game_State();
        // These globals are restored from the copies taken when the fixture was constructed,
        // because several tests point them at temporary folders.
        MAPpath = saved_map_;
        MODpath = saved_mod_;
        AutoMap_Pixmap = saved_automap_;
        // Clears the cached index of paths, which otherwise would still describe this test's
        // folders after they are removed or renamed.
        plat::ForgetPathIndex();
    }

    // A zone in memory with something of every kind: header, cells, records with eight items,
    // creatures, a fire and an automap picture; the working folder under `dir`.
    void Make_Zone(const TempFolder& dir) {
        // The trailing slash is needed because paths are made by appending "tmp/..." directly to
        // SavePath.
        Sys.SavePath = dir.string() + "/";
        // Save_World writes into SavePath's tmp folder, so that folder has to exist first.
        fs::create_directories(dir / "tmp");
        Sys.TGTurns = 4321;
        Map_Filename = "5051";
        Map_Version = "v1.3";
        Map_Name = "The Old Ford";
        Entrance_Script = "narrative 3";
        Return_Script = "say back";
        Exit_Script = "say bye";
        Parallax_Map_Name = "EMPTY";
        Map_Atmosphere_Day = "atmos_day.wav";
        Map_Atmosphere_Night = "atmos_night.wav";
        Map_RandSound1 = "owl";
        Map_RandSound2 = "wolf";
        Rand_Enc_1 = 12;
        // 300 does not fit in a byte: 300 - 256 = 44.
        Rand_Enc_2 = 300;  // a byte: comes back as 44
        Map_Color = 0x6E7373;
        PALX_OFFX = -17;
        PALX_OFFY = 40;
        // Truncation toward zero turns -120.75 into -120 and 33.9 into 33.
        Cloud_Offset_X = -120.75f;  // written truncated toward zero
        Cloud_Offset_Y = 33.9f;
        Map_Flags = 0x1FE;
        Map_Treegroup = 3;
        // The player's tile is what Save_World stores as the header's Start_Tile.
        Player = std::make_shared<TEntity>();
        Player->Tile = 5050;

        // Only every 7th tile is filled, and each value is kept inside its field's range (Base
        // below 251, Obj below 1004). All other tiles stay default and must read back as defaults.
        for (int32_t t = 0; t < MAP_TILES; t += 7) {
            TTile& c = Map_Tile[size_t(t)];
            c.Barrier = t % 3;
            c.Base = t % 251;
            c.Base_Decal = (t / 7) % 200;
            c.Obj = (t * 13) % 1004;
            c.Obj_Decal = t % 99;
            c.Tile_Code = t % 49;
            c.Flag = t;
            c.Cart = t % 5;
            // Light is not written, so every tile reads back with Light 0.
            c.Light = 3;  // not stored
        }
        // Tile 1234 is not a multiple of 7, so only this flag is set on it. The flag mixes saved
        // and unsaved bits: after a save only bits 7 and 11 remain.
        Map_Tile[1234].Flag = (1 << 4) | (1 << 7) | (1 << 9) | (1 << 11) | (1 << 14);

        // Three records. A slot gets an item when slot + n is even, so record 0 fills the even
        // slots and record 1 the odd ones, and each empty slot must come back as a blank item.
        for (int32_t n = 0; n < 3; ++n) {
            auto rec = std::make_shared<TTInfo>();
            rec->Tile = 100 + n * 50;
            rec->Description = "a chest " + std::to_string(n);
            rec->Description2 = n == 1 ? "statue.png" : "";
            rec->HP = 30 - n;
            rec->MAX_HP = 30;
            rec->XT_FLAG = n;
            rec->Lock = n == 2 ? 300 : 5;  // 300 comes back as 44
            rec->Trap = 7;
            // Record 0 keeps the value -1, which must survive the round trip, unlike the 300 in
            // Lock.
            rec->Value = n == 0 ? -1 : 250;
            rec->State = 1;
            rec->Script = "open_chest";
            for (int32_t slot = 0; slot < EXT_TILE_ITEMS; ++slot)
                if ((slot + n) % 2 == 0) rec->Item[size_t(slot)] = Sample_Item(slot);
            Ext_Tile_List.AddLast(rec);
        }

        for (int32_t n = 0; n < 2; ++n) {
            auto e = std::make_shared<TEntity>();
            e->ID = 40 + n;
            e->Set_Position(10 + n, 20 + n);
            e->Facing = 3 + n;
            e->Script = n == 0 ? "talk guard" : "";
            e->Alignment = 2;
            e->Mobility = 1;
            // A current HP of 0 and of -5 are both stored as they are.
            e->Current_HP = n == 0 ? 0 : -5;
            e->Frame = 11;
            e->HomeTile = 2010 + n;
            // Effect slots 1 to 30 are filled, some with negative values (1 * 1 - 3 = -2). Slot 0
            // is left alone and is never compared.
            for (int32_t i = 1; i <= 30; ++i) e->Effect[size_t(i)] = i * (n + 1) - 3;
            Entity_List.AddLast(e);
        }

        auto fire = std::make_shared<TFire_Tile>();
        fire->Tile = 777;
        fire->Duration = 19;
        Fire_List.AddLast(fire);

        // A full-size automap with two known pixels, one of them at (199, 199), so the read-back
        // can be checked at fixed points against the zero pixels around them.
        AutoMap_Pixmap = std::make_shared<plat::Pixmap>(AUTOMAP_PIXMAP_SIZE, AUTOMAP_PIXMAP_SIZE);
        AutoMap_Pixmap->WritePixel(21, 40, 0xFF336699u);
        AutoMap_Pixmap->WritePixel(199, 199, 0xFFFFFFFFu);
    }

    // These copies are taken when the fixture is constructed, before SetUp runs, and are put back
    // in TearDown.
    std::string saved_map_ = MAPpath;
    std::string saved_mod_ = MODpath;
    std::shared_ptr<plat::Pixmap> saved_automap_ = AutoMap_Pixmap;
};

// ---- The item record -----------------------------------------------------------------------

TEST_F(ZoneFilesTest, ItemRecordRoundTripsAndKeepsOnlyItsFieldWidths) {
    // `narrow` holds values outside the stored widths, and `blank` is all defaults, including
    // empty strings.
    TempFolder dir("zone_item");
    const auto full = Sample_Item(1);
    TItem narrow;
    narrow.Description = "Odd";
    narrow.CondCurrent = -3;
    narrow.Value = 70000;
    narrow.BonusVal = {-2, 0, -2};
    narrow.GFXEffect = 5;  // not stored
    const TItem blank;

    const std::string bytes = Written(dir, [&](plat::Stream& s) {
        full->Save_Item(s);
        narrow.Save_Item(s);
        blank.Save_Item(s);
        return !s.Failed();
    });
    // n + s + p + 39 bytes each.
    EXPECT_EQ(bytes.size(), (full->Description.size() + full->Script.size() + full->Spell.size() + 39) + (3 + 39) + 39);

    auto s = View(bytes, bytes.size());
    TItem a, b, c;
    // `c` starts with GFXEffect set to 2 to show that loading leaves unstored fields alone; `b`
    // reads 0 only because it was built with 0.
    c.GFXEffect = 2;
    ASSERT_EQ(a.Load_Item(*s), 0);
    ASSERT_EQ(b.Load_Item(*s), 0);
    ASSERT_EQ(c.Load_Item(*s), 0);
    // The three records use up the bytes exactly, with nothing left over and nothing missing.
    EXPECT_TRUE(s->Eof());
    Expect_Same_Item(a, *full);
    // A broken item comes back worn out, a value past 16 bits as the largest one, a negative
    // amount as itself.
    EXPECT_EQ(b.CondCurrent, 0);
    // A Value of 70000 is stored as 65535, and the CondCurrent of -3 comes back as 0.
    EXPECT_EQ(b.Value, 65535);
    EXPECT_EQ(b.BonusVal[0], -2);
    EXPECT_EQ(b.BonusVal[2], -2);
    EXPECT_EQ(b.GFXEffect, 0);
    Expect_Same_Item(c, blank);
    EXPECT_EQ(c.GFXEffect, 2);

    // Cut anywhere inside, the record is refused.
    for (size_t cut = 0; cut < full->Description.size() + full->Script.size() + full->Spell.size() + 39; ++cut) {
        // Every length shorter than the first record, including zero, must make Load_Item return
        // non-zero.
        auto part = View(bytes, cut);
        TItem x;
        EXPECT_NE(x.Load_Item(*part), 0) << "cut at " << cut;
    }
}

// ---- Visited zones: Save_World and the readers ---------------------------------------------

TEST_F(ZoneFilesTest, SaveWorldWritesEveryFileAndTheyReadBack) {
    TempFolder dir("zone_visited");
    Make_Zone(dir);
    std::string error;
    // Save_World returns 0 on success; otherwise it puts its reason in `error`.
    ASSERT_EQ(Save_World(&error), 0) << error;

    // After the save, the zone is found in the working folder, as a visited zone.
    const TZone_Location loc = Find_Zone("5051");
    ASSERT_TRUE(loc.Found);
    EXPECT_EQ(loc.Layout, ZONE_VISITED);
    // The map file holds every cell, so it is well over 300000 bytes.
    EXPECT_EQ(fs::file_size(loc.Map_File) > 300000u, true);
    // The files are first written under a ".part" name; after a successful save none of those
    // names remain.
    for (const char* ext : {".map", ".ent", ".fir", ".opq"})
        EXPECT_FALSE(fs::exists(dir / ("tmp/5051" + std::string(ext) + ".part")));

    TZone_Map map;
    ASSERT_TRUE(Read_Zone_Map_File(loc.Map_File, loc.Layout, map, error)) << error;
    const TZone_Header& h = map.Header;
    EXPECT_EQ(h.Map_Version, "v1.3");
    EXPECT_EQ(h.Map_Name, "The Old Ford");
    EXPECT_EQ(h.Entrance_Script, "narrative 3");
    EXPECT_EQ(h.Return_Script, "say back");
    EXPECT_EQ(h.Exit_Script, "say bye");
    EXPECT_EQ(h.Parallax_Map_Name, "EMPTY");
    EXPECT_EQ(h.Music_Track[0], "forest.ogg");
    EXPECT_EQ(h.Music_Track[1], "night.ogg");
    EXPECT_EQ(h.Map_Atmosphere_Day, "atmos_day.wav");
    EXPECT_EQ(h.Map_Atmosphere_Night, "atmos_night.wav");
    EXPECT_EQ(h.Map_RandSound1, "owl");
    EXPECT_EQ(h.Map_RandSound2, "wolf");
    // Make_Zone sets neither of these, so the record version 2 and the reserved 1 come from the
    // writer.
    EXPECT_EQ(h.Record_Version, 2);
    EXPECT_EQ(h.Reserved, 1);
    EXPECT_EQ(h.Rand_Enc_1, 12);
    EXPECT_EQ(h.Rand_Enc_2, 44);
    EXPECT_EQ(h.Map_Color, 0x6E7373);
    EXPECT_EQ(h.PALX_OFFX, -17);
    EXPECT_EQ(h.PALX_OFFY, 40);
    EXPECT_EQ(h.Cloud_X, -120);
    EXPECT_EQ(h.Cloud_Y, 33);
    EXPECT_EQ(h.Map_Flags, 0x1FE);
    EXPECT_EQ(h.Start_Tile, 5050);
    EXPECT_EQ(h.Map_Treegroup, 3);
    // Saved_Turn is taken from Sys.TGTurns at the time of the save.
    EXPECT_EQ(h.Saved_Turn, 4321);

    // All cells are compared, including the default ones that Make_Zone did not fill.
    ASSERT_EQ(map.Tiles.size(), size_t(MAP_TILES));
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        const TTile& w = Map_Tile[size_t(t)];
        const TTile& r = map.Tiles[size_t(t)];
        ASSERT_EQ(r.Barrier, w.Barrier) << t;
        ASSERT_EQ(r.Base, w.Base) << t;
        ASSERT_EQ(r.Base_Decal, w.Base_Decal) << t;
        ASSERT_EQ(r.Obj, w.Obj) << t;
        ASSERT_EQ(r.Obj_Decal, w.Obj_Decal) << t;
        ASSERT_EQ(r.Tile_Code, w.Tile_Code) << t;
        // Bits in ZONE_UNSAVED_FLAGS are cleared on writing; every other flag bit is kept.
        ASSERT_EQ(r.Flag, w.Flag & ~ZONE_UNSAVED_FLAGS) << t;
        ASSERT_EQ(r.Cart, w.Cart) << t;
        ASSERT_EQ(r.Light, 0) << t;
    }
    // The drawing's marks 4, 9 and 14 are dropped; the occupancy mark is the loader's to clear.
    EXPECT_EQ(map.Tiles[1234].Flag, (1 << 7) | (1 << 11));

    ASSERT_EQ(map.Ext_Tiles.size(), 3u);
    int32_t n = 0;
    for (const auto& w : Ext_Tile_List) {
        const TTInfo& r = *map.Ext_Tiles[size_t(n)];
        EXPECT_EQ(r.Tile, w->Tile);
        EXPECT_EQ(r.Description, w->Description);
        EXPECT_EQ(r.Description2, w->Description2);
        EXPECT_EQ(r.HP, w->HP);
        EXPECT_EQ(r.MAX_HP, w->MAX_HP);
        EXPECT_EQ(r.XT_FLAG, w->XT_FLAG);
        // Record 2's Lock of 300 comes back as 44 because it is stored in a byte.
        EXPECT_EQ(r.Lock, n == 2 ? 44 : 5);
        EXPECT_EQ(r.Trap, 7);
        EXPECT_EQ(r.Value, w->Value);  // -1 included
        EXPECT_EQ(r.State, 1);
        EXPECT_EQ(r.Script, "open_chest");
        for (size_t slot = 0; slot < size_t(EXT_TILE_ITEMS); ++slot) {
            // Every slot comes back holding an item: a slot that was empty reads as a default
            // TItem, and it is compared with one.
            ASSERT_TRUE(r.Item[slot]);
            Expect_Same_Item(*r.Item[slot], w->Item[slot] ? *w->Item[slot] : TItem());
        }
        ++n;
    }
    EXPECT_EQ(map.Ext_Tiles[0]->Value, -1);

    std::vector<TZone_Creature> creatures;
    ASSERT_TRUE(Read_Zone_Creature_File(loc.Creature_File, loc.Layout, creatures, error)) << error;
    ASSERT_EQ(creatures.size(), 2u);
    n = 0;
    for (const auto& e : Entity_List) {
        // Creatures are written and read in the order of Entity_List.
        const TZone_Creature& c = creatures[size_t(n++)];
        EXPECT_EQ(c.ID, e->ID);
        EXPECT_EQ(c.X, e->X);
        EXPECT_EQ(c.Y, e->Y);
        EXPECT_EQ(c.Facing, e->Facing);
        EXPECT_EQ(c.Script, e->Script);
        EXPECT_EQ(c.Alignment, e->Alignment);
        EXPECT_EQ(c.Mobility, e->Mobility);
        EXPECT_EQ(c.Current_HP, e->Current_HP);
        EXPECT_EQ(c.Frame, e->Frame);
        EXPECT_EQ(c.HomeTile, e->HomeTile);
        for (size_t i = 1; i <= 30; ++i) EXPECT_EQ(c.Effect[i], e->Effect[i]);
    }

    std::vector<TFire_Tile> fires;
    ASSERT_TRUE(Read_Zone_Fire_File(loc.Fire_File, fires, error)) << error;
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0].Tile, 777);
    EXPECT_EQ(fires[0].Duration, 19);

    const auto automap = Load_Zone_Automap(loc.Automap_File, error);
    ASSERT_TRUE(automap) << error;
    EXPECT_EQ(automap->ReadPixel(21, 40), 0xFF336699u);
    EXPECT_EQ(automap->ReadPixel(199, 199), 0xFFFFFFFFu);
    // A pixel that was never written reads back as 0.
    EXPECT_EQ(automap->ReadPixel(0, 0), 0u);
}

TEST_F(ZoneFilesTest, RewritingWithoutCreaturesOrFiresLeavesNoneBehind) {
    TempFolder dir("zone_rewrite");
    Make_Zone(dir);
    ASSERT_EQ(Save_World(), 0);
    ASSERT_TRUE(fs::exists(dir / "tmp/5051.fir"));

    Entity_List.Clear();
    Fire_List.Clear();
    ASSERT_EQ(Save_World(), 0);
    // With no creatures, the .ent file is still written, with zero bytes; with no fires, the .fir
    // file is removed.
    EXPECT_EQ(fs::file_size(dir / "tmp/5051.ent"), 0u);
    EXPECT_FALSE(fs::exists(dir / "tmp/5051.fir"));

    const TZone_Location loc = Find_Zone("5051");
    // Each vector starts with one element so the test shows that the readers clear what they are
    // given.
    std::vector<TZone_Creature> creatures{TZone_Creature()};
    std::vector<TFire_Tile> fires{TFire_Tile()};
    std::string error;
    // A missing fire file and an empty creature file both read as success with no records.
    EXPECT_TRUE(Read_Zone_Creature_File(loc.Creature_File, loc.Layout, creatures, error));
    EXPECT_TRUE(creatures.empty());
    EXPECT_TRUE(Read_Zone_Fire_File(loc.Fire_File, fires, error));
    EXPECT_TRUE(fires.empty());
}

TEST_F(ZoneFilesTest, AFailedWriteIsReportedAndKeepsTheFilesBefore) {
    TempFolder dir("zone_fail");
    Make_Zone(dir);
    ASSERT_EQ(Save_World(), 0);
    const auto before = fs::file_size(dir / "tmp/5051.map");

    // The working folder is gone: nothing can be written.
    Sys.SavePath = (dir / "missing").string() + "/";
    std::string error;
    EXPECT_EQ(Save_World(&error), 1);
    // The error message names the path that failed.
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // A zone name that is not a plain file name is refused before any path is made.
    Sys.SavePath = dir.string() + "/";
    // A name containing a path part is refused: nothing is created outside tmp, and the earlier
    // map file keeps its size.
    Map_Filename = "../escape";
    error.clear();
    EXPECT_EQ(Save_World(&error), 1);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(dir / "escape.map"));
    EXPECT_EQ(fs::file_size(dir / "tmp/5051.map"), before);

    // A writer whose stream refuses the bytes says so.
    if (fs::exists("/dev/full")) {
        auto s = plat::WriteFile("/dev/full");
        ASSERT_TRUE(s);
        // Write_Tile_Records reports the stream's failure by returning false.
        EXPECT_FALSE(Write_Tile_Records(*s, Map_Tile.data(), ZONE_VISITED));
        EXPECT_FALSE(s->Close());
    }
}

TEST_F(ZoneFilesTest, AZoneFileThatCannotBeWrittenSaysTheSystemsReason) {
    TempFolder dir("zone_full");
    Make_Zone(dir);
    std::string error;
    {
        // Writing fails while the FullDisk guard is in scope; the guard ends at the closing brace,
        // before the message is checked.
        const FullDisk full;
        EXPECT_EQ(Save_World(&error), 1);
    }
    // The rfind(…, 0) == 0 form checks that the message starts with the prefix; the file's
    // extension and the system's reason follow it.
    EXPECT_EQ(error.rfind("Cannot write the zone file " + Sys.SavePath + "tmp/5051.", 0), 0u) << error;
    EXPECT_NE(error.find(": File too large"), std::string::npos) << error;
}

// Every file is written before any old one is replaced: a writing that fails half-way leaves the
// zone on disk as it was, all of one moment.
TEST_F(ZoneFilesTest, AFailedWriteLeavesEveryOldFileAsItWas) {
    TempFolder dir("zone_all_or_nothing");
    Make_Zone(dir);
    ASSERT_EQ(Save_World(), 0);
    // The order of `exts` fixes the indexes into `before`: .opq is 0, .ent 1, .map 2 and .fir 3.
    const std::vector<std::string> exts = {".opq", ".ent", ".map", ".fir"};
    auto bytes_of = [&](const std::string& ext) {
        std::string bytes;
        EXPECT_TRUE(plat::LoadBytes((dir / ("tmp/5051" + ext)).string(), bytes, plat::DataKind::Zone)) << ext;
        return bytes;
    };
    std::vector<std::string> before;
    for (const auto& ext : exts) before.push_back(bytes_of(ext));

    // The zone changes everywhere, but its map file cannot be written (a folder stands where
    // its part would go).
    AutoMap_Pixmap->WritePixel(0, 0, 0xFF010203u);
    Entity_List.Clear();
    Fire_List.Clear();
    Map_Name = "Later";
    // A folder standing at the map file's part path makes that one write fail.
    fs::create_directory(dir / "tmp/5051.map.part");
    // The folder layout changed, so the cached path index is dropped before the next look-up.
    plat::ForgetPathIndex();
    std::string error;
    EXPECT_EQ(Save_World(&error), 1);
    EXPECT_NE(error.find("5051.map"), std::string::npos) << error;
    // All four files keep their old bytes, including .fir, which a successful save with no fires
    // would delete.
    for (size_t i = 0; i < exts.size(); ++i) EXPECT_EQ(bytes_of(exts[i]), before[i]) << exts[i];
    // Part files that were written before the failure are removed as well.
    EXPECT_FALSE(fs::exists(dir / "tmp/5051.opq.part"));
    EXPECT_FALSE(fs::exists(dir / "tmp/5051.ent.part"));

    // Once the way is clear, all of them move on together.
    fs::remove(dir / "tmp/5051.map.part");
    // The cached index is dropped again, after the blocking folder is removed.
    plat::ForgetPathIndex();
    ASSERT_EQ(Save_World(&error), 0) << error;
    EXPECT_NE(bytes_of(".opq"), before[0]);
    // Now the changes land together: the creature file is empty and the fire file is gone.
    EXPECT_EQ(fs::file_size(dir / "tmp/5051.ent"), 0u);
    EXPECT_NE(bytes_of(".map"), before[2]);
    EXPECT_FALSE(fs::exists(dir / "tmp/5051.fir"));
}

// The look-ups ignore case, so a zone entered under another spelling of its name (or of the
// working folder) must be written over the files already there, never beside them.
TEST_F(ZoneFilesTest, WritingUnderAnotherCaseReplacesTheFilesThere) {
    TempFolder dir("zone_case");
    Make_Zone(dir);
    Map_Filename = "weeping_mountain";
    ASSERT_EQ(Save_World(), 0);
    // The working folder is renamed to a different case; the look-ups ignore case.
    fs::rename(dir / "tmp", dir / "Tmp");
    plat::ForgetPathIndex();

    // The zone name is also spelled differently from the existing files.
    Map_Filename = "Weeping_Mountain";
    Map_Name = "Changed";
    Entity_List.Clear();
    Fire_List.Clear();
    std::string error;
    ASSERT_EQ(Save_World(&error), 0) << error;

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "Tmp")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the original lower-case names remain, still inside "Tmp". There is no .fir because the
    // fire list is empty.
    EXPECT_EQ(names,
              (std::vector<std::string>{"weeping_mountain.ent", "weeping_mountain.map", "weeping_mountain.opq"}));
    EXPECT_FALSE(fs::exists(dir / "tmp"));

    // Both spellings find the same files and read the rewritten contents.
    for (const char* name : {"weeping_mountain", "WEEPING_MOUNTAIN"}) {
        SCOPED_TRACE(name);
        const TZone_Location loc = Find_Zone(name);
        ASSERT_TRUE(loc.Found);
        TZone_Map map;
        ASSERT_TRUE(Read_Zone_Map_File(loc.Map_File, loc.Layout, map, error)) << error;
        EXPECT_EQ(map.Header.Map_Name, "Changed");
        std::vector<TZone_Creature> creatures;
        ASSERT_TRUE(Read_Zone_Creature_File(loc.Creature_File, loc.Layout, creatures, error));
        EXPECT_TRUE(creatures.empty());
        std::vector<TFire_Tile> fires;
        ASSERT_TRUE(Read_Zone_Fire_File(loc.Fire_File, fires, error));
        EXPECT_TRUE(fires.empty());
    }

    // The automap picture on its own keeps the spelling too.
    ASSERT_TRUE(Save_Zone_Automap(*AutoMap_Pixmap, dir.string() + "/TMP/WEEPING_MOUNTAIN.opq", error)) << error;
    EXPECT_TRUE(fs::exists(dir / "Tmp/weeping_mountain.opq"));
    EXPECT_FALSE(fs::exists(dir / "Tmp/WEEPING_MOUNTAIN.opq"));
}

// ---- Fresh zones and the record version ----------------------------------------------------

TEST_F(ZoneFilesTest, FreshLayoutStoresShortTileRecordsAndSlotNames) {
    TempFolder dir("zone_fresh");
    TZone_Map map;
    map.Header.Map_Name = "Weeping Mountain";
    map.Header.Start_Tile = 9050;
    map.Tiles.assign(MAP_TILES, TTile());
    map.Tiles[5].Obj = 1003;
    // The fresh layout stores neither Flag nor Cart, so both read back as 0.
    map.Tiles[5].Flag = 64;  // not part of a fresh file
    map.Tiles[5].Cart = 2;
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = 5;
    rec->Description = "a leaked, rotted barrel.";
    rec->Value = -1;
    // A new TTInfo already holds an item in every slot, so slots can be named without assigning
    // items first.
    rec->Item[0]->Description = "RANDOM";
    rec->Item[3]->Description = "Iron Helm";
    map.Ext_Tiles.push_back(rec);
    auto rec2 = std::make_shared<TTInfo>();
    rec2->Tile = 6;
    rec2->Description = "A Leaked, Rotted Barrel.";
    map.Ext_Tiles.push_back(rec2);

    const std::string bytes = Written(dir, [&](plat::Stream& s) { return Write_Zone_Map(s, map, ZONE_FRESH); });
    TZone_Map back;
    std::string error;
    auto s = View(bytes, bytes.size());
    ASSERT_TRUE(Read_Zone_Map(*s, ZONE_FRESH, back, error)) << error;
    EXPECT_EQ(back.Header.Map_Name, "Weeping Mountain");
    EXPECT_EQ(back.Header.Start_Tile, 9050);
    EXPECT_EQ(back.Tiles[5].Obj, 1003);
    EXPECT_EQ(back.Tiles[5].Flag, 0);
    EXPECT_EQ(back.Tiles[5].Cart, 0);
    ASSERT_EQ(back.Ext_Tiles.size(), 2u);
    // Reading a fresh file replaces this exact lower-case text; the same words in other letter
    // case are left as they are.
    EXPECT_EQ(back.Ext_Tiles[0]->Description, "a leaking, rotted barrel.");
    EXPECT_EQ(back.Ext_Tiles[1]->Description, "A Leaked, Rotted Barrel.");
    EXPECT_EQ(back.Ext_Tiles[0]->Value, -1);
    EXPECT_EQ(back.Ext_Tiles[0]->Item[0]->Description, "RANDOM");
    EXPECT_EQ(back.Ext_Tiles[0]->Item[3]->Description, "Iron Helm");
    // In the fresh layout only the item's name travels, so the rest of the item stays default.
    EXPECT_EQ(back.Ext_Tiles[0]->Item[3]->Item_Category, 0);
    EXPECT_EQ(back.Ext_Tiles[0]->Item[1]->Description, "");

    // The same bytes taken as a visited zone do not fit: the records are read wrongly and end
    // cut short, which is reported, not read past.
    auto wrong = View(bytes, bytes.size());
    // `back` may be partly filled by this failed read; it is not checked afterwards.
    EXPECT_FALSE(Read_Zone_Map(*wrong, ZONE_VISITED, back, error));

    // Header of 12 lines + 4 bytes + 9 ints + 3 empty lines, then 7-byte records.
    size_t header = 4 + 9 * 4 + 3 * 2;
    for (const std::string* line :
         {&map.Header.Map_Version, &map.Header.Map_Name, &map.Header.Entrance_Script, &map.Header.Return_Script,
          &map.Header.Exit_Script, &map.Header.Parallax_Map_Name, &map.Header.Music_Track[0],
          &map.Header.Music_Track[1], &map.Header.Map_Atmosphere_Day, &map.Header.Map_Atmosphere_Night,
          &map.Header.Map_RandSound1, &map.Header.Map_RandSound2})
        header += line->size() + 2;
    // Tile 5's record starts 5 * 7 bytes into the cells, and its Obj is the little-endian 16-bit
    // value at offset 3 in the record: 1003 = 3 * 256 + 0xEB.
    EXPECT_EQ(bytes.substr(header + 5 * 7 + 3, 2), std::string("\xEB\x03", 2));  // Obj 1003
    // 20000 cells of 7 bytes make at least 140000 bytes after the header.
    EXPECT_GE(bytes.size(), header + 140000u);
}

TEST_F(ZoneFilesTest, VisitedRecordsCarryCartOnlyAtRecordVersionTwo) {
    TempFolder dir("zone_version");
    TZone_Map map;
    // At record version 1 a visited record carries the flags but not Cart, so Cart 3 comes back as
    // 0.
    map.Header.Record_Version = 1;
    map.Tiles.assign(MAP_TILES, TTile());
    map.Tiles[42].Flag = 1 << 11;
    map.Tiles[42].Cart = 3;
    const std::string bytes = Written(dir, [&](plat::Stream& s) { return Write_Zone_Map(s, map, ZONE_VISITED); });
    TZone_Map back;
    std::string error;
    auto s = View(bytes, bytes.size());
    ASSERT_TRUE(Read_Zone_Map(*s, ZONE_VISITED, back, error)) << error;
    EXPECT_EQ(back.Header.Record_Version, 1);
    EXPECT_EQ(back.Tiles[42].Flag, 1 << 11);
    EXPECT_EQ(back.Tiles[42].Cart, 0);
}

TEST_F(ZoneFilesTest, FreshCreatureFileStopsAtItsEndRecord) {
    TempFolder dir("zone_fresh_ent");
    std::vector<TZone_Creature> shipped(2);
    shipped[0].ID = 7;
    shipped[0].X = 30;
    shipped[0].Y = 60;
    shipped[0].Facing = 5;
    shipped[0].Script = "talk elder";
    shipped[1].ID = 255;
    shipped[1].Facing = 8;
    std::string bytes = Written(dir, [&](plat::Stream& s) { return Write_Zone_Creatures(s, shipped, ZONE_FRESH); });
    // Anything after the end record must be ignored.
    bytes += "junk after the end";

    std::vector<TZone_Creature> back;
    std::string error;
    auto s = View(bytes, bytes.size());
    ASSERT_TRUE(Read_Zone_Creatures(*s, ZONE_FRESH, back, error)) << error;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].ID, 7);
    EXPECT_EQ(back[0].X, 30);
    EXPECT_EQ(back[0].Y, 60);
    EXPECT_EQ(back[0].Facing, 5);
    EXPECT_EQ(back[0].Script, "talk elder");
    EXPECT_EQ(back[1].ID, 255);
    EXPECT_EQ(back[1].Script, "");
    EXPECT_EQ(back[1].Current_HP, 0);

    // An end record cut to its first byte (or its first two) still ends the list, read from a
    // file as well as from a stream.
    for (size_t cut : {2u, 1u}) {
        SCOPED_TRACE(cut);
        // The junk string is 18 bytes long. Removing it and a further 2 or 1 bytes leaves only the
        // first one or two bytes of the end record.
        const std::string short_end = bytes.substr(0, bytes.size() - 18 - cut);
        auto s2 = View(short_end, short_end.size());
        EXPECT_TRUE(Read_Zone_Creatures(*s2, ZONE_FRESH, back, error)) << error;
        EXPECT_EQ(back.size(), 2u);

        const std::string path = (dir / "short.ent").string();
        auto out = plat::WriteFile(path);
        ASSERT_TRUE(out);
        out->WriteBytes(short_end.data(), short_end.size());
        ASSERT_TRUE(out->Close());
        back.clear();
        error.clear();
        EXPECT_TRUE(Read_Zone_Creature_File(path, ZONE_FRESH, back, error)) << error;
        EXPECT_EQ(back.size(), 2u);
    }
}

// A visited zone's creature file has no end record: read strictly (a saved game without its list
// of files), an id of 0 or a record off the map or facing no direction is damage, not the end, so
// a picture put in its place or a flipped byte never reads as fewer creatures. A lenient read
// keeps stopping at an id of 0.
TEST_F(ZoneFilesTest, AStrictReadOfAVisitedCreatureFileRefusesWhatTheGameNeverWrites) {
    TempFolder dir("zone_strict_ent");
    std::vector<TZone_Creature> kept(3);
    for (size_t i = 0; i < kept.size(); ++i) {
        kept[i].ID = int32_t(6 + i);
        kept[i].X = 10 + int32_t(i);
        kept[i].Y = 20;
        kept[i].Facing = FACING_S;
        kept[i].HomeTile = 2010;
    }
    const std::string whole =
        Written(dir, [&](plat::Stream& s) { return Write_Zone_Creatures(s, kept, ZONE_VISITED); });
    // Visited creature records are all the same size, so the file splits evenly into three.
    const size_t record = whole.size() / kept.size();
    // Returns a copy of the file with the single byte at `at` replaced.
    auto with = [&](size_t at, char byte) { return std::string(whole).replace(at, 1, 1, byte); };
    std::string png;
    {
        plat::Pixmap picture(4, 4);
        std::string why;
        ASSERT_TRUE(plat::EncodePixmapPNG(picture, 5, png, &why)) << why;
    }
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"the second id flipped to 0", with(record, 0), "creature record 2 has the id 0 of an end record"},
        {"a column off the map", with(record + 1, char(100)),
         "creature record 2 stands at column 100, row 20 facing 5"},
        {"a row off the map", with(2 * record + 2, char(200)), "creature record 3 stands at column 12, row 200"},
        {"no direction", with(3, 0), "creature record 1 stands at column 10, row 20 facing 0"},
        {"a picture in its place", png, "creature record 1 stands at column 80, row 78 facing 71"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TZone_Creature> back;
        std::string error;
        auto strict = View(c.bytes, c.bytes.size());
        EXPECT_FALSE(Read_Zone_Creatures(*strict, ZONE_VISITED, back, error, TZone_Read::Strict));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::vector<TZone_Creature> back;
    std::string error;
    // A lenient read of the file whose second id is 0 stops there and returns just the first
    // creature.
    auto lenient = View(cases[0].bytes, cases[0].bytes.size());
    EXPECT_TRUE(Read_Zone_Creatures(*lenient, ZONE_VISITED, back, error)) << error;
    EXPECT_EQ(back.size(), 1u);
    auto s = View(whole, whole.size());
    // The undamaged file passes the strict checks and returns all three creatures.
    ASSERT_TRUE(Read_Zone_Creatures(*s, ZONE_VISITED, back, error, TZone_Read::Strict)) << error;
    EXPECT_EQ(back.size(), kept.size());
}

// ---- Damaged files -------------------------------------------------------------------------

// A reader of a zone file over the first bytes of a file; the number of records read in `n`.
using Zone_Reader = std::function<bool(plat::Stream&, std::string&, size_t&)>;

// The cuts of `bytes` (lengths, among `cuts`) that `read` takes as a whole file; every other cut
// must be refused with a message.
std::vector<size_t> Accepted_Cuts(const std::string& bytes, const std::vector<size_t>& cuts, const Zone_Reader& read,
                                  const std::string& what) {
    // The record count the reader reports is collected but not used; only success and the error
    // message are checked.
    std::vector<size_t> good;
    for (size_t cut : cuts) {
        auto s = View(bytes, cut);
        std::string error;
        size_t records = 0;
        if (read(*s, error, records)) {
            good.push_back(cut);
        } else {
            EXPECT_FALSE(error.empty()) << what << " cut at " << cut;
        }
    }
    return good;
}

std::vector<size_t> Every_Cut(size_t size) {
    // Holds the lengths 0 through `size` inclusive, so both the empty file and the whole file are
    // tried.
    std::vector<size_t> cuts(size + 1);
    for (size_t n = 0; n <= size; ++n) cuts[n] = n;
    return cuts;
}

// Every cut inside a record is refused with a message; a cut between records is a shorter,
// valid file. The record boundaries are found as the lengths at which a read succeeds.
TEST_F(ZoneFilesTest, TruncatedFilesAreRefusedNeverReadPast) {
    TempFolder dir("zone_cut");
    Make_Zone(dir);
    ASSERT_EQ(Save_World(), 0);
    const auto bytes_of = [&](const char* ext) {
        std::string bytes;
        EXPECT_TRUE(plat::LoadBytes((dir / ("tmp/5051" + std::string(ext))).string(), bytes, plat::DataKind::Zone));
        return bytes;
    };

    // Creatures 2 (plus the empty file), fires 1 (plus the empty file): small files, cut at
    // every byte.
    const Zone_Reader read_creatures = [](plat::Stream& s, std::string& e, size_t& n) {
        std::vector<TZone_Creature> c;
        const bool ok = Read_Zone_Creatures(s, ZONE_VISITED, c, e);
        n = c.size();
        return ok;
    };
    const Zone_Reader read_fires = [](plat::Stream& s, std::string& e, size_t& n) {
        std::vector<TFire_Tile> f;
        const bool ok = Read_Zone_Fires(s, f, e);
        n = f.size();
        return ok;
    };
    // The accepted cut counts: the creature file is accepted empty, after one record and after two
    // (3 cuts); the fire file empty and whole (2 cuts).
    for (const auto& [ext, read, expected] :
         {std::tuple{".ent", read_creatures, 3u}, std::tuple{".fir", read_fires, 2u}}) {
        const std::string bytes = bytes_of(ext);
        const auto good = Accepted_Cuts(bytes, Every_Cut(bytes.size()), read, ext);
        EXPECT_EQ(good.size(), size_t(expected)) << ext;
        ASSERT_FALSE(good.empty());
        // The last accepted cut must be the whole file, so the final record ends exactly at the
        // end of the file.
        EXPECT_EQ(good.back(), bytes.size()) << ext;
    }

    // The map file: header, 20000 fixed-size cells, then 3 extended tile records. Its records
    // alone are cut at every byte; the whole file is cut at every byte of the header, at points
    // through the cells, and at each record boundary and the two bytes either side of it.
    const std::string bytes = bytes_of(".map");
    // The extended records are written again on their own to learn their bytes, which must match
    // the tail of the map file.
    const std::string records = Written(dir, [](plat::Stream& s) {
        for (const auto& rec : Ext_Tile_List)
            if (!Write_Ext_Tile(s, *rec, ZONE_VISITED)) return false;
        return true;
    });
    ASSERT_LT(records.size(), bytes.size());
    const size_t records_at = bytes.size() - records.size();
    ASSERT_EQ(bytes.substr(records_at), records);
    const auto record_ends = Accepted_Cuts(
        records, Every_Cut(records.size()),
        [](plat::Stream& s, std::string& e, size_t& n) {
            std::vector<std::shared_ptr<TTInfo>> recs;
            const bool ok = Read_Ext_Tiles(s, ZONE_VISITED, recs, e);
            n = recs.size();
            return ok;
        },
        "the records");
    // The accepted ends: no records, then the end of each of the 3 records.
    ASSERT_EQ(record_ends.size(), 4u);  // none, then after each of the 3 records
    EXPECT_EQ(record_ends.back(), records.size());

    std::vector<size_t> cuts;
    // Every cut up to 200 bytes falls in the header. Past that, a step of 9973, a prime, spreads
    // the cuts across different offsets within the cells' records.
    for (size_t cut = 0; cut <= 200; ++cut) cuts.push_back(cut);
    for (size_t cut = 201; cut < records_at - 2; cut += 9973) cuts.push_back(cut);
    std::vector<size_t> expected;
    for (size_t end : record_ends) {
        expected.push_back(records_at + end);
        // For each record boundary, cuts from 2 before to 2 after are added, skipping any beyond
        // the file or not past the last cut, so the list stays ascending with no duplicates.
        for (size_t cut = records_at + end - 2; cut <= records_at + end + 2; ++cut)
            if (cut <= bytes.size() && (cuts.empty() || cut > cuts.back())) cuts.push_back(cut);
    }
    const Zone_Reader read_map = [](plat::Stream& s, std::string& e, size_t& n) {
        TZone_Map m;
        const bool ok = Read_Zone_Map(s, ZONE_VISITED, m, e);
        n = m.Ext_Tiles.size();
        return ok;
    };
    // Exactly the record boundaries are accepted, starting with the header and cells followed by
    // no extended records.
    EXPECT_EQ(Accepted_Cuts(bytes, cuts, read_map, ".map"), expected);
}

TEST_F(ZoneFilesTest, OversizedContentIsRefusedOffMapRecordsDropped) {
    std::string error;
    {  // A header line longer than any zone line.
        // One character longer than ZONE_LINE_MAX is enough for the line to be refused.
        const std::string bytes = std::string(ZONE_LINE_MAX + 1, 'x') + "\r\n";
        auto s = View(bytes, bytes.size());
        TZone_Map m;
        EXPECT_FALSE(Read_Zone_Map(*s, ZONE_FRESH, m, error));
        EXPECT_NE(error.find("longer"), std::string::npos) << error;
    }
    {  // More fire records than the map has tiles.
        std::string bytes;
        // ZONE_RECORDS_MAX + 1 records of 8 bytes each, one record too many for the reader to
        // accept.
        for (int32_t i = 0; i <= ZONE_RECORDS_MAX; ++i) bytes += std::string("\x05\0\0\0\x01\0\0\0", 8);
        auto s = View(bytes, bytes.size());
        std::vector<TFire_Tile> f;
        EXPECT_FALSE(Read_Zone_Fires(*s, f, error));
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
    }
    {  // More creatures than the map has tiles.
        std::string bytes;
        // Again one record over ZONE_RECORDS_MAX, this time for creatures in the fresh layout.
        for (int32_t i = 0; i <= ZONE_RECORDS_MAX; ++i) bytes += std::string("\x01\x02\x03\x04\r\n", 6);
        auto s = View(bytes, bytes.size());
        std::vector<TZone_Creature> c;
        EXPECT_FALSE(Read_Zone_Creatures(*s, ZONE_FRESH, c, error));
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
    }
    // Records naming a tile off the map are written by the game itself: they are dropped, and
    // the records around them kept, rather than making the zone impossible to enter.
    {  // Fires: off the map (20000), on it (7), off it (-1).
        // Each fire record is a duration followed by a tile, as four-byte little-endian values:
        // 0x4E20 is tile 20000, and FF FF FF FF is -1.
        const std::string bytes(
            "\x05\0\0\0\x20\x4E\0\0"
            "\x06\0\0\0\x07\0\0\0"
            "\x07\0\0\0\xFF\xFF\xFF\xFF",
            24);
        auto s = View(bytes, bytes.size());
        std::vector<TFire_Tile> f;
        error.clear();
        ASSERT_TRUE(Read_Zone_Fires(*s, f, error)) << error;
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].Tile, 7);
        EXPECT_EQ(f[0].Duration, 6);
    }
    for (int32_t layout : {ZONE_FRESH, ZONE_VISITED}) {  // Extended records, in both layouts.
        SCOPED_TRACE(layout);
        TempFolder dir("zone_offmap");
        TZone_Map map;
        map.Tiles.assign(MAP_TILES, TTile());
        // Tiles -4 and MAP_TILES are both off the map; only 321 is on it.
        for (int32_t tile : {-4, 321, MAP_TILES}) {
            auto rec = std::make_shared<TTInfo>();
            rec->Tile = tile;
            rec->Description = "at " + std::to_string(tile);
            rec->Item[0] = Sample_Item(1);
            map.Ext_Tiles.push_back(rec);
        }
        const std::string bytes = Written(dir, [&](plat::Stream& s) { return Write_Zone_Map(s, map, layout); });
        auto s = View(bytes, bytes.size());
        TZone_Map back;
        error.clear();
        ASSERT_TRUE(Read_Zone_Map(*s, layout, back, error)) << error;
        ASSERT_EQ(back.Ext_Tiles.size(), 1u);
        EXPECT_EQ(back.Ext_Tiles[0]->Tile, 321);
        EXPECT_EQ(back.Ext_Tiles[0]->Description, "at 321");
        ASSERT_TRUE(back.Ext_Tiles[0]->Item[0]);
        EXPECT_EQ(back.Ext_Tiles[0]->Item[0]->Description, "Iron Helm 1");
    }
    {  // A zone the game saved with such records reads back whole.
        TempFolder dir("zone_offmap_saved");
        Make_Zone(dir);
        // A record and the only fire are moved off the map before the save; on reading, 2 of the 3
        // records remain and no fires.
        Ext_Tile_List.First()->Tile = MAP_TILES + 5;
        Fire_List.First()->Tile = -2;
        ASSERT_EQ(Save_World(), 0);
        const TZone_Location loc = Find_Zone("5051");
        TZone_Map map;
        ASSERT_TRUE(Read_Zone_Map_File(loc.Map_File, loc.Layout, map, error)) << error;
        EXPECT_EQ(map.Ext_Tiles.size(), 2u);
        std::vector<TFire_Tile> fires{TFire_Tile()};
        ASSERT_TRUE(Read_Zone_Fire_File(loc.Fire_File, fires, error)) << error;
        EXPECT_TRUE(fires.empty());
    }
}

TEST_F(ZoneFilesTest, AutomapPictureMustBeTheAutomapsSize) {
    TempFolder dir("zone_opq");
    std::string error;
    // A missing picture file fails with a message.
    EXPECT_FALSE(Load_Zone_Automap((dir / "none.opq").string(), error));
    EXPECT_FALSE(error.empty());
    // A picture of the wrong size is refused, and the message gives its size.
    const plat::Pixmap wrong(64, 200);
    ASSERT_TRUE(plat::SavePixmapPNG(wrong, (dir / "wrong.opq").string()));
    error.clear();
    EXPECT_FALSE(Load_Zone_Automap((dir / "wrong.opq").string(), error));
    EXPECT_NE(error.find("64 x 200"), std::string::npos) << error;
}

// ---- Look-up and the header globals --------------------------------------------------------

TEST_F(ZoneFilesTest, ZonesAreFoundInWorkingThenMapsThenModsFolder) {
    TempFolder dir("zone_find");
    Sys.SavePath = dir.string() + "/";
    fs::create_directories(dir / "tmp");
    fs::create_directories(dir / "maps");
    fs::create_directories(dir / "mods");
    MAPpath = dir.string() + "/maps/";
    MODpath = dir.string() + "/mods/";
    // Creates an empty file at the given name under the test folder.
    auto touch = [&](const std::string& name) { plat::WriteFile((dir / name).string())->Close(); };
    touch("mods/extra.map");
    touch("maps/town.map");
    touch("mods/town.map");

    // Found only in the mods folder: the layout is fresh, the map and creature files come from
    // mods, the fire file points into the working tmp folder, and there is no automap.
    TZone_Location loc = Find_Zone("extra");
    EXPECT_TRUE(loc.Found);
    EXPECT_EQ(loc.Layout, ZONE_FRESH);
    EXPECT_EQ(loc.Map_File, MODpath + "extra.map");
    EXPECT_EQ(loc.Creature_File, MODpath + "extra.ent");
    EXPECT_EQ(loc.Fire_File, Sys.SavePath + "tmp/extra.fir");
    EXPECT_EQ(loc.Automap_File, "");

    // When both the maps and mods folders hold the zone, the maps folder wins.
    EXPECT_EQ(Find_Zone("town").Map_File, MAPpath + "town.map");
    // A copy in the working folder takes precedence over both; the zone is then visited, and all
    // its files come from tmp.
    touch("tmp/town.map");
    plat::ForgetPathIndex();
    loc = Find_Zone("town");
    EXPECT_EQ(loc.Layout, ZONE_VISITED);
    EXPECT_EQ(loc.Creature_File, Sys.SavePath + "tmp/town.ent");
    EXPECT_EQ(loc.Automap_File, Sys.SavePath + "tmp/town.opq");

    EXPECT_FALSE(Find_Zone("nowhere").Found);
    // A name with a path part is not found, and neither is an empty name.
    EXPECT_FALSE(Find_Zone("../maps/town").Found);
    EXPECT_FALSE(Find_Zone("").Found);
}

TEST_F(ZoneFilesTest, ApplyingAHeaderFillsTheGlobals) {
    TZone_Header h;
    h.Map_Name = "Ford";
    h.Map_Atmosphere_Day = "day.wav";
    h.Cloud_X = 0;
    h.Cloud_Y = 0;
    // Only part of the tree group value is kept: 0x1203 comes back as 3.
    h.Map_Treegroup = 0x1203;
    h.Map_Flags = 8;
    Apply_Zone_Header(h);
    EXPECT_EQ(Map_Name, "Ford");
    // An empty night atmosphere falls back to the day one.
    EXPECT_EQ(Map_Atmosphere_Night, "day.wav");
    // When both cloud offsets are zero, Y becomes -400 and X some whole number between -300 and
    // 200.
    EXPECT_EQ(Cloud_Offset_Y, -400.0f);
    EXPECT_GE(Cloud_Offset_X, -300.0f);
    EXPECT_LE(Cloud_Offset_X, 200.0f);
    EXPECT_EQ(Cloud_Offset_X, float(int32_t(Cloud_Offset_X)));
    EXPECT_EQ(Map_Treegroup, 3);
    EXPECT_EQ(Map_Flags, 8);

    h.Map_Atmosphere_Night = "night.wav";
    h.Cloud_X = 5;
    Apply_Zone_Header(h);
    EXPECT_EQ(Map_Atmosphere_Night, "night.wav");
    // With X non-zero, both offsets are taken as they are, so the Y of 0 stays 0.
    EXPECT_EQ(Cloud_Offset_X, 5.0f);
    EXPECT_EQ(Cloud_Offset_Y, 0.0f);
}

}  // namespace
