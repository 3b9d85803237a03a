// Little-endian byte streams over files: bytes, 16-bit and 32-bit integers, 32-bit floats and
// text lines. Zone, save and player files are made of these.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace plat {

class Stream {
public:
    virtual ~Stream() = default;

    // Reads past the end give 0 (or an empty line) and set Failed(); a write that the system
    // refuses sets Failed() too. A reader checks Failed() once after a record instead of after
    // every value.
    uint8_t ReadByte();
    int16_t ReadShort();   // the 16 bits as signed
    uint16_t ReadUShort(); // the 16 bits as unsigned
    int32_t ReadInt();
    float ReadFloat();
    // A line is the bytes up to the next LF or zero byte (which ends it and belongs to no line),
    // or up to the end of the stream; CR bytes are dropped wherever they stand. Bytes come back
    // as they are (no conversion).
    std::string ReadLine();
    // True once nothing is left to read.
    bool Eof();

    void WriteByte(uint8_t v);
    void WriteShort(int16_t v);  // low 16 bits of the value
    void WriteInt(int32_t v);
    void WriteFloat(float v);
    // Writes the bytes of the text followed by CR LF.
    void WriteLine(const std::string& text);
    void WriteBytes(const void* data, size_t size);
    size_t ReadBytes(void* data, size_t size);

    bool Failed() const { return failed_; }
    // Flushes and closes; false when any write failed (the file must not be trusted).
    virtual bool Close() = 0;

protected:
    virtual size_t RawRead(void* data, size_t size) = 0;
    virtual size_t RawWrite(const void* data, size_t size) = 0;
    virtual bool RawEof() = 0;
    bool failed_ = false;
};

// Opens a file for reading (after the case-insensitive look-up); nullptr when it cannot be.
std::unique_ptr<Stream> ReadFile(const std::string& path);
// Creates or truncates a file for writing; nullptr when it cannot be.
std::unique_ptr<Stream> WriteFile(const std::string& path);
// A read-only stream over bytes in memory (embedded resources, fuzzers, tests). The bytes are
// copied.
std::unique_ptr<Stream> MemoryStream(const std::string& bytes);

}  // namespace plat
