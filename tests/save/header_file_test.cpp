// The saved-game header: its exact length and order, signed quest states, byte fields, the
// edition test, the date and time lines, headers cut short or out of range refused, the slot
// list's labels, and the running game's values written and put back.
#include "save/header_file.h"
#include "world/weather.h"
#include "world/zone_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/stream.h"
#include "save/save_io.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace {

// Every field gets a distinct value, with quest states below zero and one above 65535, a negative
// seed and a full weather block, so a misplaced or narrowed field shows up in the byte checks.
TSave_Header Sample_Header() {
    TSave_Header h;
    h.Save_Name = "Before the crypt";
    h.Date = "05 Mar 14";
    h.Time = "13:05";
    h.Edition = "quendrith-1.021 [TW]";
    h.Zone = "weeping_mountain";
    h.TotalSecs = 5400;
    h.TGTurns = 3000;
    h.TGDays = 2;
    h.Map_Coloration = 0x806040;
    // Options 1 to 11 become the bytes 10 to 110, which the layout test finds at v+16 through
    // v+26.
    for (int32_t i = 1; i <= SYS_NUMBER_OF_OPTIONS; ++i) h.GameOption[i] = 10 * i;
    h.Narrative_Exp[0] = 1;
    h.Narrative_Exp[255] = 1;
    h.Quest[1] = -1;
    h.Quest[2] = -2;
    h.Quest[3] = -3;
    h.Quest[300] = 70000;
    h.NPCHistory[99] = 1;
    h.QuickTravel = 0x16;
    h.CombatMode = 3;
    h.Rules = 0x1E;
    h.Seed = -123456789;
    h.Challenges = 0x3FFE;
    for (int32_t i = 1; i <= SAVE_HEADER_LAST_STAT; ++i) h.GameStats[i] = 100 + i;
    // These eight weather values close the file, four bytes each: the layout test reads the kind
    // 32 bytes from the end, the cloud alpha (the sixth) at 12 and the last value at 4.
    h.Weather = {4, 90, 2910, 5000, -40, 0.75f, 300, 1};
    return h;
}

// EXPECT rather than ASSERT: a failed write is recorded, but the bytes written so far are still
// returned.
std::string Bytes_Of(const TSave_Header& h) {
    TByte_Sink sink;
    EXPECT_TRUE(Write_Save_Header(sink, h));
    return sink.Bytes();
}

bool Read_Bytes(const std::string& bytes, TSave_Header& out, std::string& error) {
    auto s = plat::MemoryStream(bytes);
    return Read_Save_Header(*s, out, error);
}

// The memcpy avoids an unaligned read, and the four bytes are taken in host byte order.
int32_t Int_At(const std::string& bytes, size_t at) {
    int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

TEST(SaveHeader, FiveLinesThenTheValuesInOrder) {
    const TSave_Header h = Sample_Header();
    const std::string bytes = Bytes_Of(h);
    const std::string lines = "Before the crypt\r\n05 Mar 14\r\n13:05\r\nquendrith-1.021 [TW]\r\nweeping_mountain\r\n";
    // The values block has a fixed length, so the whole size is the five CR LF lines plus
    // SAVE_HEADER_VALUE_BYTES.
    ASSERT_EQ(bytes.size(), lines.size() + SAVE_HEADER_VALUE_BYTES);
    EXPECT_EQ(bytes.substr(0, lines.size()), lines);
    const size_t v = lines.size();
    EXPECT_EQ(Int_At(bytes, v), 5400);
    // Map coloration comes after the total seconds and two more ints, at v+12.
    EXPECT_EQ(Int_At(bytes, v + 12), 0x806040);
    EXPECT_EQ(bytes[v + 16], 10);   // option 1
    EXPECT_EQ(bytes[v + 26], 110);  // option 11
    EXPECT_EQ(bytes[v + 27], 1);    // narrative 0
    // Four ints (16 bytes), 11 option bytes and 256 narrative bytes come before the quests. Quests
    // start at index 1, so quest 300 sits at 4 * 299 and the 300 ints end at quests + 1200, where
    // the conversation bytes begin at index 0.
    const size_t quests = v + 16 + 11 + 256;
    EXPECT_EQ(Int_At(bytes, quests), -1);
    EXPECT_EQ(Int_At(bytes, quests + 4 * 299), 70000);
    EXPECT_EQ(bytes[quests + 1200 + 99], 1);         // conversation 99
    EXPECT_EQ(Int_At(bytes, quests + 1300 + 4), 3);  // combat mode
    // The weather ends the file: kind first, active flag last.
    EXPECT_EQ(Int_At(bytes, bytes.size() - 32), 4);
    float alpha;
    std::memcpy(&alpha, bytes.data() + bytes.size() - 12, 4);
    EXPECT_EQ(alpha, 0.75f);
    EXPECT_EQ(Int_At(bytes, bytes.size() - 4), 1);
}

// Out-of-range values show the two ways byte fields are narrowed: options and narrative flags keep
// their low 8 bits (300 becomes 44), while conversation history is clamped to 0..255.
TEST(SaveHeader, ReadBackWithSignedQuestsAndByteFields) {
    TSave_Header h = Sample_Header();
    h.GameOption[2] = 300;    // low 8 bits: 44
    h.Narrative_Exp[7] = -1;  // 255
    h.NPCHistory[3] = 300;    // clamped: 255
    h.NPCHistory[4] = -5;     // clamped: 0
    TSave_Header back;
    std::string error;
    ASSERT_TRUE(Read_Bytes(Bytes_Of(h), back, error)) << error;
    EXPECT_EQ(back.Quest[1], -1);
    EXPECT_EQ(back.Quest[2], -2);
    EXPECT_EQ(back.Quest[3], -3);
    EXPECT_EQ(back.Seed, -123456789);
    EXPECT_EQ(back.GameOption[2], 44);
    EXPECT_EQ(back.Narrative_Exp[7], 255);
    EXPECT_EQ(back.NPCHistory[3], 255);
    EXPECT_EQ(back.NPCHistory[4], 0);
    EXPECT_EQ(back.Weather.CloudAlpha, 0.75f);
    EXPECT_EQ(back.Zone, "weeping_mountain");
    // Once h holds what the narrowing gives, writing what was read must produce identical bytes,
    // which covers every field not checked one by one.
    h.GameOption[2] = 44;
    h.Narrative_Exp[7] = 255;
    h.NPCHistory[3] = 255;
    h.NPCHistory[4] = 0;
    EXPECT_EQ(Bytes_Of(back), Bytes_Of(h));
}

TEST(SaveHeader, ShortOrOutOfRangeHeadersAreRefused) {
    const std::string bytes = Bytes_Of(Sample_Header());
    // The text lines take up whatever the file holds beyond the fixed values block.
    const size_t lines = bytes.size() - SAVE_HEADER_VALUE_BYTES;
    TSave_Header back;
    std::string error;
    // Cuts fall at the start, inside the first line, inside the lines, right after them, inside
    // the values and one byte short of the end, and each must fail with a message.
    for (size_t cut : {size_t{0}, size_t{10}, lines - 20, lines, lines + 15, bytes.size() - 1}) {
        EXPECT_FALSE(Read_Bytes(bytes.substr(0, cut), back, error)) << cut;
        EXPECT_FALSE(error.empty()) << cut;
    }
    // Bytes after a complete header are ignored.
    EXPECT_TRUE(Read_Bytes(bytes + "more", back, error)) << error;

    struct Case {
        const char* what;
        void (*change)(TSave_Header&);
        bool ok;
    };
    // Bounds shown here: combat mode 0..3, weather kind 0..4, element count 0..300, and a zone
    // that is non-empty and stays inside its folder (a grid name like 5050 is accepted). The save
    // name may have at most SAVE_HEADER_LINE_MAX characters, and an all-zero weather block is
    // accepted.
    const Case cases[] = {
        {"zone outside its folder", [](TSave_Header& h) { h.Zone = "../slot2/x"; }, false},
        {"empty zone", [](TSave_Header& h) { h.Zone.clear(); }, false},
        {"grid zone", [](TSave_Header& h) { h.Zone = "5050"; }, true},
        {"combat mode 4", [](TSave_Header& h) { h.CombatMode = 4; }, false},
        {"combat mode -1", [](TSave_Header& h) { h.CombatMode = -1; }, false},
        {"weather kind 5", [](TSave_Header& h) { h.Weather.EventType = 5; }, false},
        {"weather kind -1", [](TSave_Header& h) { h.Weather.EventType = -1; }, false},
        {"301 elements", [](TSave_Header& h) { h.Weather.num_of_elem = 301; }, false},
        {"-1 elements", [](TSave_Header& h) { h.Weather.num_of_elem = -1; }, false},
        {"no weather", [](TSave_Header& h) { h.Weather = {}; }, true},
        {"long name", [](TSave_Header& h) { h.Save_Name.assign(SAVE_HEADER_LINE_MAX + 1, 'x'); }, false},
    };
    // Each case starts from a fresh sample, so only the one changed field can decide the result.
    for (const Case& c : cases) {
        TSave_Header h = Sample_Header();
        c.change(h);
        EXPECT_EQ(Read_Bytes(Bytes_Of(h), back, error), c.ok) << c.what << ": " << error;
    }
}

// The edition check is a case-sensitive prefix test on "quendrith"; the date line keeps the last
// two digits of the year, and the time line drops the seconds.
TEST(SaveHeader, EditionDateAndTimeLines) {
    EXPECT_TRUE(Valid_Save_Edition("quendrith-1.021 [TW]"));
    EXPECT_TRUE(Valid_Save_Edition("quendrith-0.9"));
    EXPECT_TRUE(Valid_Save_Edition("quendrith"));
    EXPECT_FALSE(Valid_Save_Edition("quendrit"));
    EXPECT_FALSE(Valid_Save_Edition(""));
    EXPECT_FALSE(Valid_Save_Edition("Quendrith-1.021"));
    EXPECT_FALSE(Valid_Save_Edition("orvelian-1.021 [TW]"));
    EXPECT_EQ(Save_Edition_Line(), "quendrith-" + VersionString);
    EXPECT_EQ(Save_Date_Line("05 Mar 2014"), "05 Mar 14");
    EXPECT_EQ(Save_Date_Line("14 Dec 2026"), "14 Dec 26");
    EXPECT_EQ(Save_Time_Line("13:05:09"), "13:05");
    EXPECT_EQ(Save_Time_Line("00:00:00"), "00:00");
}

// A missing file gives the asked count of empty labels, a short file is padded with empty ones,
// and a last line without CR LF still counts.
TEST(SaveHeader, LabelsOfASlotList) {
    TempFolder folder("save_labels");
    const std::string path = (folder.path() / "savename").string();
    EXPECT_EQ(Read_Save_Labels(path, 3), (std::vector<std::string>{"", "", ""}));
    std::ofstream(path, std::ios::binary) << "Mine\r\n01 Jan 26";
    EXPECT_EQ(Read_Save_Labels(path, 4), (std::vector<std::string>{"Mine", "01 Jan 26", "", ""}));
    std::string error;
    ASSERT_TRUE(Write_Save_Header_At(path, Sample_Header(), error)) << error;
    EXPECT_EQ(Read_Save_Labels(path, 4),
              (std::vector<std::string>{"Before the crypt", "05 Mar 14", "13:05", "quendrith-1.021 [TW]"}));
}

TEST(SaveHeader, RunningGameWrittenAndPutBack) {
    // Globals are reset here and again before the read, so every value checked afterwards must
    // come from the file.
    Reset_Game_State();
    TempFolder folder("save_header");
    const std::string path = (folder.path() / "savename").string();
    Map_Filename = "5050";
    Sys.TotalSecs = 77;
    // 1440 * 3 + 61 = 4381 turns; after Apply_Save_Header, Sys.Cycle is 61, the remainder left
    // after three whole 1440-turn blocks.
    Sys.TGTurns = 1440 * 3 + 61;
    Sys.TGDays = 3;
    Sys.GameOption[5] = 1;
    Sys.Quest[125] = -2;
    Sys.NPCHistory[10] = 1;
    Sys.CombatMode = COMBAT_PARRY;
    Sys.GameStats[8] = 9;
    Sys.GameStats[9] = 50;  // recomputed by the statistics screen: not stored
    Weather.EventType = WEATHER_SNOW;
    Weather.EventStart = 4000;
    Weather.NextEvent = 7300;
    Weather.CloudAlpha = 0.5f;
    Weather.num_of_elem = 150;
    std::string error;
    const TSave_Header written = Save_Header_Of_Game("QuickSave");
    EXPECT_EQ(written.Edition, Save_Edition_Line());
    // The date has the nine characters of "dd Mon yy" and the time the five of "hh:mm", as in the
    // sample header.
    EXPECT_EQ(written.Date.size(), 9u);
    EXPECT_EQ(written.Time.size(), 5u);
    ASSERT_TRUE(Write_Save_Header_At(path, written, error)) << error;

    Reset_Game_State();
    TSave_Header back;
    ASSERT_TRUE(Read_Save_Header_At(path, back, error)) << error;
    EXPECT_EQ(back.Save_Name, "QuickSave");
    EXPECT_EQ(back.Zone, "5050");
    Apply_Save_Header(back);
    EXPECT_EQ(Sys.TotalSecs, 77);
    EXPECT_EQ(Sys.TGTurns, 1440 * 3 + 61);
    EXPECT_EQ(Sys.Cycle, 61);
    EXPECT_EQ(Sys.Quest[125], -2);
    EXPECT_EQ(Sys.NPCHistory[10], 1);
    EXPECT_EQ(Sys.CombatMode, COMBAT_PARRY);
    EXPECT_EQ(Sys.GameOption[5], 1);
    EXPECT_EQ(Sys.GameStats[8], 9);
    EXPECT_EQ(Sys.GameStats[9], 0);
    EXPECT_EQ(Weather.EventType, WEATHER_SNOW);
    EXPECT_EQ(Weather.EventStart, 4000);
    EXPECT_EQ(Weather.NextEvent, 7300);
    EXPECT_EQ(Weather.CloudAlpha, 0.5f);
    EXPECT_EQ(Weather.num_of_elem, 150);
    // Resetting again keeps the changed globals from leaking into later tests.
    Reset_Game_State();
}

}  // namespace
