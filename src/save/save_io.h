// What the saved-game files share: a stream that writes into memory (a file is built whole before
// it is put on the disk in one atomic step), the whole-file write, the bounded read of a whole
// file, and text lines read against a length bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/stream.h"

class TItem;

// A stream that collects what is written; nothing can be read from it.
class TByte_Sink final : public plat::Stream {
public:
    const std::string& Bytes() const { return bytes_; }
    bool Close() override { return !failed_; }

protected:
    bool Refill() override { return false; }
    size_t RawWrite(const void* data, size_t size) override {
        bytes_.append(static_cast<const char*>(data), size);
        return size;
    }

private:
    std::string bytes_;
};

// Builds a file's bytes through `body` and writes them as the whole of `path` (the bytes go to a
// part file beside it, renamed over it): a failed write leaves the file that was there as it was.
// The game writes these files into its working folder, which the next start empties, so they are
// not put on the disk here: a save's copies in its slot are (Commit_Save_Slot). False, with a
// message naming `what` and the reason in `error`, when `body` fails or the file cannot be written.
bool Write_Save_File(const std::string& path, const char* what, const std::function<bool(plat::Stream&)>& body,
                     std::string& error);

// Reads the whole of `path` into `bytes`: a regular file of at most `max_bytes`. False, with a
// message naming `what` in `error`, when it is missing, unreadable or larger.
bool Load_Save_File(const std::string& path, const char* what, size_t max_bytes, std::string& bytes,
                    std::string& error);

// How a saved file is read. A save that carries its list of files has been checked against it,
// so its values are only held to the ranges the rules can work with; one without the list (a save
// of an older build, or the list deleted) is read strictly: bytes after its last field, or a
// value out of its range, refuse the file, as a flipped byte shifts every field after it.
enum class TSave_Read : int32_t { Lenient, Strict };

// The bound of the counters a save holds (vital counters, cooldowns, effects, statistics): far
// beyond any game, and far enough inside an int that the rules' sums over them cannot overflow.
// The values the rules themselves carry to the int's ends (the gold, the quest states, falling
// experience) keep those ends: a value the game made loads as it was.
inline constexpr int32_t SAVE_COUNTER_LIMIT = 100'000'000;

// Holds the values of a file just read to their ranges: in a lenient read each is moved into its
// range; in a strict one the first outside refuses the file (Ok() false, the field in `error`).
class TSave_Ranges {
public:
    TSave_Ranges(TSave_Read mode, std::string& error) : strict_(mode == TSave_Read::Strict), error_(error) {}
    void Keep(int32_t& v, int32_t lo, int32_t hi, const std::string& what);
    // Within plus or minus SAVE_COUNTER_LIMIT.
    void Counter(int32_t& v, const std::string& what) { Keep(v, -SAVE_COUNTER_LIMIT, SAVE_COUNTER_LIMIT, what); }
    bool Ok() const { return ok_; }

private:
    bool strict_;
    std::string& error_;
    bool ok_ = true;
};

// Reads the whole of `path` as Load_Save_File does and parses it with `read` over the bytes in
// memory. False, with a message naming `what` and the file in `error`, when either fails, or, in
// a strict read, when bytes follow what `read` took.
bool Read_Save_File(const std::string& path, const char* what, size_t max_bytes,
                    const std::function<bool(plat::Stream&, std::string&)>& read, std::string& error,
                    TSave_Read mode = TSave_Read::Lenient);

// Reads one text line (bytes up to LF, a zero byte or the end; CR dropped). False, with a message
// naming `what`, when nothing is left to read or the line is longer than `max`.
bool Read_Save_Line(plat::Stream& s, std::string& out, size_t max, const std::string& what, std::string& error);

// The text as a line can hold it: a LF or zero byte would end the line early and shift every
// value after it, so such bytes are dropped (one line on standard error naming `what`).
std::string Storable_Line(const std::string& text, const char* what);

// The two sides of a saved file's field list. A file's fields are one list walked by a function
// templated on the side (`Walk(io, record)`), so that reader and writer agree field for field by
// construction. Bytes, ints and floats are the stream's; a line is one byte per character (the
// low eight bits of its code) up to CR LF, read back as Latin-1, so codes below 256 come back as
// written; an item is the item record.

// Reads fields into a record. After the first failure every further call does nothing, and
// `error` keeps the first reason.
class TSave_Reader {
public:
    TSave_Reader(plat::Stream& s, size_t line_max, std::string& error) : s_(s), line_max_(line_max), error_(error) {}

    // Names the part of the file being read, for the message of a file cut short.
    void Section(const char* what) { section_ = what; }
    void Byte(int32_t& v);
    void Clamped_Byte(int32_t& v, const char*) { Byte(v); }
    void Int(int32_t& v);
    void Float(float& v);
    void Line(std::string& v, const char* what);
    // A new blank item takes the slot and reads its record.
    void Item(std::shared_ptr<TItem>& slot, int32_t index);
    bool Ok() const { return ok_; }

private:
    void Check();

    plat::Stream& s_;
    size_t line_max_;
    std::string& error_;
    const char* section_ = "the file";
    bool ok_ = true;
};

// Writes the fields of a record: a byte keeps the low 8 bits of its value, a clamped byte is
// held to 0 to 255 instead (standard error); line-end and zero bytes are left out of lines; a
// null item is written blank.
class TSave_Writer {
public:
    explicit TSave_Writer(plat::Stream& s) : s_(s) {}

    void Section(const char*) {}
    void Byte(const int32_t& v);
    void Clamped_Byte(const int32_t& v, const char* what);
    void Int(const int32_t& v);
    void Float(const float& v);
    void Line(const std::string& v, const char* what);
    void Item(const std::shared_ptr<TItem>& item, int32_t index);
    bool Ok() const { return !s_.Failed(); }

private:
    plat::Stream& s_;
};
