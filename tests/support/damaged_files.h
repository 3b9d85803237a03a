// Data files as a careless or hostile user leaves them, for the tables of damaged files that each
// reader's tests run through: the file's name taken by a folder or a pipe, a file past its kind's
// size limit, a picture or binary bytes in place of text, an empty file. Each case carries the
// words of the reason the reader must pass on.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "platform/files.h"
#include "support/temp_folder.h"

enum class Damage { Folder, Pipe, Oversized, Picture, Binary, Empty };

struct DamagedFile {
    Damage kind;
    const char* name;
    std::string reason;  // found in the reader's report
};

// The first bytes of a PNG picture: its mark ("\x89PNG\r\n\x1A\n") and the start of its header.
inline const std::string PICTURE_BYTES("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40\x08\x06", 24);

// Every damage, for a file of `kind` (whose size limit Oversized passes).
inline std::vector<DamagedFile> Damaged_Files(plat::DataKind kind) {
    return {
        {Damage::Folder, "a folder", "a folder, not a file"},
        {Damage::Pipe, "a pipe", "not a regular file"},
        {Damage::Oversized, "past the size limit", plat::TooLarge(kind)},
        {Damage::Picture, "a picture", "line 2: it holds the byte \\x1A, which is not text"},
        {Damage::Binary, "binary bytes", "line 1: it holds the byte \\x01, which is not text"},
        {Damage::Empty, "empty", "it is empty"},
    };
}

// Puts the damage at `path`, in place of whatever was there (its folder made when missing). An oversized file is
// sparse: one byte past the limit of `kind`, without writing them.
inline void Make_Damaged(const std::filesystem::path& path, Damage damage, plat::DataKind kind) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path.parent_path(), ec);
    switch (damage) {
    case Damage::Folder: std::filesystem::create_directories(path); break;
    case Damage::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Damage::Oversized:
        WriteFileBytes(path, "");
        std::filesystem::resize_file(path, plat::ReadLimitOf(kind).max_bytes + 1);
        break;
    case Damage::Picture: WriteFileBytes(path, PICTURE_BYTES); break;
    case Damage::Binary: WriteFileBytes(path, std::string("\x01\x02\x03\0\xFF\xFE\n\x04", 8)); break;
    case Damage::Empty: WriteFileBytes(path, ""); break;
    }
}

// The message log's lines, oldest first, joined: a message cut into lines reads whole again.
inline std::string Joined_Log() {
    std::string text;
    for (const auto& line : Message_List) text.insert(0, line->TextLine);
    return text;
}

// Runs `read` on a fresh message log and checks that `told` (the file and the reason) reaches
// both standard error and the message log; `what` names the case in a failure.
inline void Expect_Told(const std::string& told, const std::string& what, const std::function<void()>& read) {
    Message_List.Clear();
    testing::internal::CaptureStderr();
    read();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(told), std::string::npos) << what << ": standard error has\n" << err;
    EXPECT_NE(Joined_Log().find(told), std::string::npos) << what << ": the log has\n" << Joined_Log();
}
