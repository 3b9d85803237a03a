// Little-endian byte streams over files: bytes, 16-bit and 32-bit integers, 32-bit floats and
// text lines. Zone, save and player files are made of these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"

namespace plat {

class Stream {
public:
    virtual ~Stream() = default;

    // Reads past the end give 0 (or an empty line) and set Failed(); a write that the system
    // refuses sets Failed() too. A reader checks Failed() once after a record instead of after
    // every value.
    uint8_t ReadByte();
    int16_t ReadShort();    // the 16 bits as signed
    uint16_t ReadUShort();  // the 16 bits as unsigned
    int32_t ReadInt();
    float ReadFloat();
    // A line is the bytes up to the next LF or zero byte (which ends it and belongs to no line),
    // or up to the end of the stream; CR bytes are dropped wherever they stand. Bytes come back
    // as they are (no conversion). With nothing left to read: empty, and Failed() is set.
    // So `while (!s->Eof()) s->ReadLine();` visits every line once, a last line without LF too.
    std::string ReadLine();
    // True once nothing is left to read (also on a stream opened for writing).
    bool Eof();

    void WriteByte(uint8_t v);
    void WriteShort(int16_t v);  // low 16 bits of the value
    void WriteInt(int32_t v);
    void WriteFloat(float v);
    // Writes the bytes of the text followed by CR LF.
    void WriteLine(const std::string& text);
    void WriteBytes(const void* data, size_t size);
    // Reads up to `size` bytes and returns how many were read; a short read zero-fills the rest
    // of `data` and sets Failed().
    size_t ReadBytes(void* data, size_t size);

    bool Failed() const { return failed_; }
    // Flushes and closes; false when anything failed, a write above all (the file must not be
    // trusted). Reading or writing after Close fails. Destroying an open stream closes it.
    virtual bool Close() = 0;

protected:
    // Called when the window [rpos_, rend_) is used up: makes the next bytes available there and
    // returns true, or returns false at the end of the data (a read error also sets failed_).
    virtual bool Refill() = 0;
    // Writes bytes; returns how many were written.
    virtual size_t RawWrite(const void* data, size_t size) = 0;

    const uint8_t* rpos_ = nullptr;
    const uint8_t* rend_ = nullptr;
    bool failed_ = false;

private:
    // True when at least one byte can be read.
    bool Available() { return rpos_ < rend_ || Refill(); }
};

// Opens a file of the kind for reading (after the case-insensitive look-up) through
// OpenDataFile (files.h): a regular file within the kind's size limit; nullptr, with the reason in
// `why`, when it cannot be. Reading past the limit (a file that grows meanwhile) fails.
// "incbin::<name>" opens a resource registered in resources.h, read-only, without copying it.
std::unique_ptr<Stream> ReadFile(const std::string& path, DataKind kind, std::string* why = nullptr);
// Creates or truncates a file for writing, never through a symbolic link; nullptr when it cannot
// be (incbin paths included). The folders of the path are looked up case-insensitively; a missing
// file gets the name as written (NEW_FILE_MODE).
std::unique_ptr<Stream> WriteFile(const std::string& path);
// Makes a file new for writing, as CreateNewFile (files.h) with LeftoverPart::Replace does: what a
// stopped write left under the name (a file or a link) is removed and the file created
// exclusively, so the bytes never go through a link or into a file that was there. For the part
// files the game writes before renaming them into place. Looked up as WriteFile does; nullptr,
// with the reason in `why`, when it cannot be.
std::unique_ptr<Stream> WriteNewFile(const std::string& path, std::string* why = nullptr);
// A read-only stream over bytes in memory (embedded resources, fuzzers, tests). The bytes are
// copied.
std::unique_ptr<Stream> MemoryStream(const std::string& bytes);
// A read-only stream over bytes in memory that are not copied: they must outlive the stream.
std::unique_ptr<Stream> MemoryView(const uint8_t* data, size_t size);

}  // namespace plat
