/*
 * Shared plumbing of the saved-game files. A file is built whole in a TByte_Sink and then passed
 * to WriteFileWhole. A read loads the whole file under a size bound and parses it from a memory
 * stream. TSave_Reader and TSave_Writer are the two sides a field walk runs with: the reader goes
 * quiet after its first failure and keeps that single reason, while the writer stores lines as
 * Latin-1 with line-ending bytes dropped. TSave_Ranges then either clamps the values read or
 * refuses the file, by the read mode.
 */
#include "save/save_io.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/notes.h"
#include "model/item.h"
#include "platform/files.h"
#include "world/zone_files.h"

bool Write_Save_File(const std::string& path, const char* what, const std::function<bool(plat::Stream&)>& body,
                     std::string& error) {
    TByte_Sink sink;
    // A failure in body or a failed sink returns before WriteFileWhole, so a half-built file never
    // replaces the old one.
    if (!body(sink) || !sink.Close()) {
        error = std::string("Cannot write the ") + what + " " + path;
        return false;
    }
    std::string why;
    if (!plat::WriteFileWhole(path, sink.Bytes(), &why, plat::LeftoverPart::Replace, plat::WriteSync::Scratch)) {
        error = std::string("Cannot write the ") + what + " " + path + ": " + why;
        return false;
    }
    return true;
}

bool Load_Save_File(const std::string& path, const char* what, size_t max_bytes, std::string& bytes,
                    std::string& error) {
    const std::string too_large = std::string("The ") + what + " " + path + " is larger than " +
                                  std::to_string(max_bytes) + " bytes: not a saved game's";
    // The size is looked at before reading, so that a huge file is never read into memory, and
    // again after, for a file that grew meanwhile.
    const plat::FileStamp stamp = plat::StampOf(path);
    if (stamp.size > static_cast<int64_t>(max_bytes)) {
        error = too_large;
        return false;
    }
    std::string why;
    if (!plat::LoadBytes(path, bytes, plat::DataKind::Zone, &why)) {
        error = std::string("Cannot read the ") + what + " " + path + ": " + why;
        return false;
    }
    if (bytes.size() > max_bytes) {
        error = too_large;
        return false;
    }
    return true;
}

void TSave_Ranges::Keep(int32_t& v, int32_t lo, int32_t hi, const std::string& what) {
    // A value already in range, or any call after a strict refusal, changes nothing, so error_
    // keeps the first field named.
    if (!ok_ || (v >= lo && v <= hi)) return;
    if (strict_) {
        error_ = what + " is " + std::to_string(v) + ", not " + std::to_string(lo) + " to " + std::to_string(hi);
        ok_ = false;
        return;
    }
    // Lenient: the value moves to the nearer end; with range 0 to 255, 300 becomes 255 and -4
    // becomes 0.
    v = v < lo ? lo : hi;
}

bool Read_Save_File(const std::string& path, const char* what, size_t max_bytes,
                    const std::function<bool(plat::Stream&, std::string&)>& read, std::string& error, TSave_Read mode) {
    std::string bytes;
    if (!Load_Save_File(path, what, max_bytes, bytes, error)) return false;
    auto s = plat::MemoryStream(bytes);
    std::string why;
    bool ok = read(*s, why);
    // Only a strict read refuses leftover bytes; a lenient one ignores what read did not consume.
    if (ok && mode == TSave_Read::Strict && !s->Eof()) {
        why = "bytes follow its last field";
        ok = false;
    }
    if (!ok) {
        error = std::string("Damaged ") + what + " " + path + ": " + why;
        return false;
    }
    return true;
}

bool Read_Save_Line(plat::Stream& s, std::string& out, size_t max, const std::string& what, std::string& error) {
    // Read_Zone_Line answers 1 when nothing is left and 2 for a line over max; any other code
    // counts as a line read.
    const int32_t r = Read_Zone_Line(s, out, max);
    if (r == 1) {
        error = "the file ends before " + what;
        return false;
    }
    if (r == 2) {
        error = what + " is longer than " + std::to_string(max) + " bytes";
        return false;
    }
    return true;
}

std::string Storable_Line(const std::string& text, const char* what) {
    // Text without LF or NUL is returned unchanged and nothing is printed.
    if (text.find('\n') == std::string::npos && text.find('\0') == std::string::npos) return text;
    std::string kept;
    for (char c : text)
        if (c != '\n' && c != '\0') kept.push_back(c);
    std::fprintf(stderr, "Left line-end and zero bytes out of %s: a saved line cannot hold them\n", what);
    return kept;
}

void TSave_Reader::Check() {
    // Only the first failure sets the message, naming the section last given to Section().
    if (ok_ && s_.Failed()) {
        error_ = std::string("the file ends inside ") + section_;
        ok_ = false;
    }
}

void TSave_Reader::Byte(int32_t& v) {
    if (ok_) v = s_.ReadByte();
    Check();
}

void TSave_Reader::Int(int32_t& v) {
    if (ok_) v = s_.ReadInt();
    Check();
}

void TSave_Reader::Float(float& v) {
    if (ok_) v = s_.ReadFloat();
    Check();
}

void TSave_Reader::Line(std::string& v, const char* what) {
    if (!ok_) return;
    // Lines are stored as Latin-1 bytes, so conversion to UTF-8 happens only after a successful
    // read.
    if (Read_Save_Line(s_, v, line_max_, what, error_))
        v = plat::Latin1ToUtf8(v);
    else
        ok_ = false;
}

void TSave_Reader::Item(std::shared_ptr<TItem>& slot, int32_t index) {
    if (!ok_) return;
    auto item = std::make_shared<TItem>();
    // A fresh item is filled and moved into the slot only when its record loads, so a failed read
    // leaves the slot's previous item.
    if (item->Load_Item(s_) != 0) {
        error_ = "the item record of slot " + std::to_string(index) + " is cut short or damaged";
        ok_ = false;
        return;
    }
    slot = std::move(item);
}

void TSave_Writer::Byte(const int32_t& v) {
    // The casts keep the low eight bits: -1 is written as 255 and 256 as 0.
    s_.WriteByte(static_cast<uint8_t>(static_cast<uint32_t>(v)));
}

void TSave_Writer::Clamped_Byte(const int32_t& v, const char* what) {
    // For example, 300 is stored as 255, with one line on standard error.
    const int32_t kept = std::clamp(v, 0, 255);
    if (kept != v) std::fprintf(stderr, "%s %d does not fit a byte: stored as %d\n", what, v, kept);
    Byte(kept);
}

void TSave_Writer::Int(const int32_t& v) {
    s_.WriteInt(v);
}

void TSave_Writer::Float(const float& v) {
    s_.WriteFloat(v);
}

void TSave_Writer::Line(const std::string& v, const char* what) {
    s_.WriteLine(Storable_Line(plat::Utf8ToLatin1(v), what));
}

void TSave_Writer::Item(const std::shared_ptr<TItem>& item, int32_t) {
    std::vector<std::string> notes;
    // A null item still writes a default TItem's record, so the reader, which reads one record per
    // item call, stays aligned.
    if (item)
        item->Save_Item(s_, &notes);
    else
        TItem().Save_Item(s_);
    Write_Notes(notes);
}
