/*
 * Tests plat::Stream over files, memory and registered resources. Binary values are little-endian.
 * Lines split at LF or a zero byte, and every CR is dropped. A read past the end, a write in the
 * wrong direction, or any use after Close sets Failed and gives zero or empty values. StreamTest
 * gives each test a fresh folder from mkdtemp: Path builds names inside it and Bytes reads a file
 * back raw. The resource tests register a static array under a name and read it back through the
 * incbin:: scheme.
 */
#include "platform/stream.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/files.h"
#include "platform/resources.h"

namespace fs = std::filesystem;

namespace {

class StreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "stream_XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place inside the buffer, so pattern holds the created
        // folder's name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps teardown from throwing if removal fails.
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Bytes(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

std::vector<std::string> AllLines(plat::Stream& s) {
    std::vector<std::string> lines;
    while (!s.Eof()) lines.push_back(s.ReadLine());
    return lines;
}

TEST_F(StreamTest, EveryTypeRoundTripsLittleEndian) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        auto out = plat::WriteFile(Path("data.bin"));
        ASSERT_NE(out, nullptr);
        out->WriteByte(0xAB);
        out->WriteShort(-2);
        out->WriteShort(0x1234);
        out->WriteInt(0x11223344);
        out->WriteInt(std::numeric_limits<int32_t>::min());
        out->WriteFloat(0.9f);
        out->WriteFloat(-0.0f);
        out->WriteFloat(nan);
        out->WriteLine("line one");
        out->WriteBytes("xyz", 3);
        EXPECT_FALSE(out->Failed());
        EXPECT_TRUE(out->Close());
    }
    // The expected bytes are 0xAB; -2 as FE FF; 0x1234 as 34 12; 0x11223344 low byte first; and
    // INT32_MIN as 00 00 00 80.
    const std::string expected_head = std::string("\xAB\xFE\xFF\x34\x12\x44\x33\x22\x11\x00\x00\x00\x80", 13);
    const std::string bytes = Bytes("data.bin");
    // 13 integer bytes, three 4-byte floats, "line one" plus CR LF (10 bytes), then the 3 raw
    // bytes.
    ASSERT_EQ(bytes.size(), 13u + 12u + 10u + 3u);
    EXPECT_EQ(bytes.substr(0, 13), expected_head);
    EXPECT_EQ(bytes.substr(25), "line one\r\nxyz");

    auto in = plat::ReadFile(Path("data.bin"), plat::DataKind::Zone);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->ReadByte(), 0xAB);
    // The -2 written as a short reads back unsigned as 0xFFFE.
    EXPECT_EQ(in->ReadUShort(), 0xFFFE);
    EXPECT_EQ(in->ReadShort(), 0x1234);
    EXPECT_EQ(in->ReadInt(), 0x11223344);
    EXPECT_EQ(in->ReadInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(in->ReadFloat(), 0.9f);
    float negative_zero = in->ReadFloat();
    // -0.0f compares equal to 0.0f, so signbit is what shows the sign survived.
    EXPECT_EQ(negative_zero, 0.0f);
    EXPECT_TRUE(std::signbit(negative_zero));
    EXPECT_TRUE(std::isnan(in->ReadFloat()));
    EXPECT_EQ(in->ReadLine(), "line one");
    char tail[3];
    EXPECT_EQ(in->ReadBytes(tail, 3), 3u);
    EXPECT_EQ(std::string(tail, 3), "xyz");
    EXPECT_TRUE(in->Eof());
    EXPECT_FALSE(in->Failed());
    EXPECT_TRUE(in->Close());
}

TEST_F(StreamTest, ShortKeepsTheLow16Bits) {
    // The bytes 00 80 read little-endian as 0x8000, which as a signed short is -32768; FF 7F is
    // 32767.
    auto s = plat::MemoryStream(std::string("\x00\x80\xFF\x7F", 4));
    EXPECT_EQ(s->ReadShort(), -32768);
    EXPECT_EQ(s->ReadShort(), 32767);
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(StreamLines, SplitAtLfOrZeroAndDropEveryCr) {
    // A zero byte ends a line just as LF does, so "a\0\nb" has an empty line between them. A CR
    // anywhere is removed and never ends a line.
    const std::vector<LineCase> cases = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lone lf", "a\nb\n", {"a", "b"}},
        {"last line without newline", "a\nbc", {"a", "bc"}},
        {"zero byte ends a line", std::string("a\0b\n", 4), {"a", "b"}},
        {"zero byte then lf", std::string("a\0\nb", 4), {"a", "", "b"}},
        {"cr in the middle", "a\rb\r\n", {"ab"}},
        {"lone cr at the end", "a\r", {"a"}},
        {"only crs", "\r\r", {""}},
        {"empty lines", "\r\n\n\r\n", {"", "", ""}},
        {"empty file", "", {}},
        {"high bytes kept", "caf\xE9\r\n", {"caf\xE9"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = plat::MemoryStream(c.bytes);
        EXPECT_EQ(AllLines(*s), c.lines);
        EXPECT_FALSE(s->Failed());
        // Using up the lines leaves Failed clear. Only a ReadLine past the end fails, and it
        // returns an empty string.
        EXPECT_EQ(s->ReadLine(), "");
        EXPECT_TRUE(s->Failed());
    }
}

TEST_F(StreamTest, LinesCrossTheReadBuffer) {
    // Many lines plus one long line with CRs on both sides of every 64 KiB boundary.
    std::string long_line;
    for (int i = 0; i < 300000; ++i) long_line.push_back(static_cast<char>('a' + i % 26));
    std::string long_with_cr;
    for (size_t i = 0; i < long_line.size(); ++i) {
        // The CRs all have to be dropped, so lines[50000] must equal long_line without them, even
        // where a CR and its neighbours fall in different read buffers.
        if (i % 65535 == 0 || i % 65536 == 0) long_with_cr.push_back('\r');
        long_with_cr.push_back(long_line[i]);
    }
    {
        auto out = plat::WriteFile(Path("lines.txt"));
        ASSERT_NE(out, nullptr);
        for (int i = 0; i < 50000; ++i) out->WriteLine("line " + std::to_string(i));
        out->WriteLine(long_with_cr);
        out->WriteLine("");
        out->WriteBytes("end", 3);
        ASSERT_TRUE(out->Close());
    }
    auto in = plat::ReadFile(Path("lines.txt"), plat::DataKind::Zone);
    ASSERT_NE(in, nullptr);
    std::vector<std::string> lines = AllLines(*in);
    // 50000 numbered lines, the long line, the empty line, and "end" without a newline make 50003.
    ASSERT_EQ(lines.size(), 50003u);
    EXPECT_EQ(lines[0], "line 0");
    EXPECT_EQ(lines[49999], "line 49999");
    EXPECT_EQ(lines[50000], long_line);
    EXPECT_EQ(lines[50001], "");
    EXPECT_EQ(lines[50002], "end");
    EXPECT_FALSE(in->Failed());
}

TEST(StreamTruncated, ReadsPastTheEndGiveZeroAndFail) {
    auto s = plat::MemoryStream("\x01\x02\x03");
    EXPECT_EQ(s->ReadShort(), 0x0201);
    EXPECT_FALSE(s->Failed());
    EXPECT_EQ(s->ReadInt(), 0);  // one byte left: not enough
    EXPECT_TRUE(s->Failed());
    EXPECT_TRUE(s->Eof());
    EXPECT_EQ(s->ReadByte(), 0);
    EXPECT_EQ(s->ReadFloat(), 0.0f);
    EXPECT_EQ(s->ReadLine(), "");

    auto short_read = plat::MemoryStream("ab");
    char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(short_read->ReadBytes(buffer, 5), 2u);
    // ReadBytes copies the two bytes that are left and zeroes the rest of the buffer.
    EXPECT_EQ(std::string(buffer, 5), std::string("ab\0\0\0", 5));
    EXPECT_TRUE(short_read->Failed());

    auto empty = plat::MemoryStream("");
    EXPECT_TRUE(empty->Eof());
    EXPECT_EQ(empty->ReadUShort(), 0);
    EXPECT_TRUE(empty->Failed());
    // After the failed read on an empty stream, Close also returns false.
    EXPECT_FALSE(empty->Close());
}

TEST_F(StreamTest, MissingAndUnopenableFiles) {
    EXPECT_EQ(plat::ReadFile(Path("missing.bin"), plat::DataKind::Zone), nullptr);
    // A folder path and an empty path give null, like a missing file.
    EXPECT_EQ(plat::ReadFile(dir_.string(), plat::DataKind::Zone), nullptr);  // a folder
    EXPECT_EQ(plat::ReadFile("", plat::DataKind::Zone), nullptr);
    EXPECT_EQ(plat::WriteFile(Path("no/such/folder.bin")), nullptr);
    EXPECT_EQ(plat::WriteFile(dir_.string()), nullptr);
}

TEST_F(StreamTest, WrongDirectionAndClosedStreamsFail) {
    auto in = plat::MemoryStream("abc");
    in->WriteInt(5);
    EXPECT_TRUE(in->Failed());

    auto out = plat::WriteFile(Path("w.bin"));
    ASSERT_NE(out, nullptr);
    // A write stream reports Eof.
    EXPECT_TRUE(out->Eof());
    out->WriteByte(1);
    EXPECT_TRUE(out->Close());
    // The write after Close fails, and the file keeps only the first byte.
    out->WriteByte(2);
    EXPECT_TRUE(out->Failed());
    EXPECT_EQ(Bytes("w.bin"), "\x01");

    auto reread = plat::ReadFile(Path("w.bin"), plat::DataKind::Zone);
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(reread->Close());
    EXPECT_EQ(reread->ReadByte(), 0);
    EXPECT_TRUE(reread->Failed());
}

TEST(StreamWriteFailure, RefusedWriteMakesCloseFail) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    auto out = plat::WriteFile("/dev/full");
    ASSERT_NE(out, nullptr);
    for (int i = 0; i < 1000; ++i) out->WriteInt(i);  // buffered: the refusal shows on flush
    EXPECT_FALSE(out->Close());
    EXPECT_TRUE(out->Failed());
}

TEST(StreamResources, IncbinReadsRegisteredBytesInPlace) {
    static uint8_t data[] = {'h', 'i', '\r', '\n', 7, 0, 0, 0};
    static uint8_t other[] = {'x'};
    // A new name returns 1. A name already registered returns 0 and keeps its first bytes.
    EXPECT_EQ(plat::RegisterResource("test/stream.bin", data, sizeof data), 1);
    // A name registered again adds nothing: the first entry stays.
    EXPECT_EQ(plat::RegisterResource("test/stream.bin", other, sizeof other), 0);
    // data is static, so the bytes stay alive for as long as the registry refers to them.
    data[1] = 'o';  // the registry refers to the bytes, so the change shows

    // The scheme is matched regardless of case.
    for (const char* path : {"incbin::test/stream.bin", "Incbin::test/stream.bin", "INCBIN::test/stream.bin"}) {
        SCOPED_TRACE(path);
        auto s = plat::ReadFile(path, plat::DataKind::Zone);
        ASSERT_NE(s, nullptr);
        // 'h' 'o' CR LF reads as "ho", then 7 0 0 0 reads as the little-endian int 7.
        EXPECT_EQ(s->ReadLine(), "ho");
        EXPECT_EQ(s->ReadInt(), 7);
        EXPECT_TRUE(s->Eof());
        EXPECT_FALSE(s->Failed());
        EXPECT_EQ(plat::FileType(path), plat::FILETYPE_FILE);
    }
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes("incBin::test/stream.bin", bytes, plat::DataKind::Zone));
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(data), sizeof data));

    // The name after the scheme is matched exactly.
    EXPECT_EQ(plat::ReadFile("incbin::TEST/stream.bin", plat::DataKind::Zone), nullptr);
    EXPECT_EQ(plat::ReadFile("incbin::test/missing.bin", plat::DataKind::Zone), nullptr);
    // A single colon is not the scheme, so the name is treated as an ordinary path and is not
    // found.
    EXPECT_EQ(plat::ReadFile("incbin:test/stream.bin", plat::DataKind::Zone), nullptr);
    EXPECT_EQ(plat::FileType("incbin::test/missing.bin"), plat::FILETYPE_NONE);
    EXPECT_FALSE(plat::LoadBytes("incbin::test/missing.bin", bytes, plat::DataKind::Zone));
    EXPECT_EQ(plat::WriteFile("incbin::test/stream.bin"), nullptr);

    const uint8_t* found = nullptr;
    size_t size = 0;
    ASSERT_TRUE(plat::FindResource("test/stream.bin", &found, &size));
    // The same address comes back, so the registry hands out the registered bytes themselves, with
    // the size given at registration.
    EXPECT_EQ(found, data);
    EXPECT_EQ(size, sizeof data);
}

}  // namespace
