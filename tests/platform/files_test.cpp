/*
 * Tests the platform files layer: case-insensitive path lookup backed by a cached folder index,
 * creating, deleting, copying and swapping folders, whole-file writes through a part file,
 * creation that refuses links, the permission modes of what is made, text decoding by byte order
 * mark, and read limits for each kind of data. Each FilesTest gets a fresh mkdtemp folder and
 * clears the process-wide path index in SetUp, so no lookup reuses an earlier test's folders. Put
 * and Get read and write through std::filesystem and fstream, not the layer, so tests can compare
 * what the layer sees with the disk. SetFileFaultHook lets tests fail chosen writes, syncs and
 * renames. When run as root, one test drops two capabilities in a thread of its own.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/stream.h"
#include "support/full_disk.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, through the writable buffer data() gives.
        std::string pattern = (fs::path(::testing::TempDir()) / "files_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        root_ = dir_.string() + "/";
        // Called with no argument, ForgetPathIndex clears the whole index, so no entry from an
        // earlier test's folder survives.
        plat::ForgetPathIndex();
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
            // Owner permissions are added back first, so remove_all can enter folders a test set
            // to mode 0.
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        // The error_code overloads keep teardown from throwing.
        fs::remove_all(dir_, ec);
    }
    // Writes a file behind the back of the files layer.
    void Put(const std::string& name, const std::string& bytes) {
        // Put creates missing parent folders, so nested names can be written directly.
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream out(dir_ / name, std::ios::binary);
        out << bytes;
    }
    std::string Get(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
    std::string root_;
};

TEST_F(FilesTest, FileTypeAndSortedListing) {
    Put("b.txt", "b");
    Put("a.txt", "a");
    Put("C/inner.txt", "c");
    EXPECT_EQ(plat::FileType(root_ + "a.txt"), plat::FILETYPE_FILE);
    EXPECT_EQ(plat::FileType(root_ + "C"), plat::FILETYPE_DIR);
    EXPECT_EQ(plat::FileType(root_ + "none"), plat::FILETYPE_NONE);
    EXPECT_EQ(plat::FileType(""), plat::FILETYPE_NONE);

    bool ok = false;
    // The listing is in byte order: "C" (0x43) sorts before "a" (0x61).
    EXPECT_EQ(plat::ReadDir(root_, &ok), (std::vector<std::string>{"C", "a.txt", "b.txt"}));
    EXPECT_TRUE(ok);
    // Both a missing folder and a file give an empty list with ok set to false.
    EXPECT_TRUE(plat::ReadDir(root_ + "none", &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(plat::ReadDir(root_ + "a.txt", &ok).empty());
    EXPECT_FALSE(ok);
}

TEST_F(FilesTest, CreateDirOneLevelAndRecursive) {
    EXPECT_TRUE(plat::CreateDir(root_ + "one"));
    EXPECT_TRUE(fs::is_directory(dir_ / "one"));
    EXPECT_TRUE(plat::CreateDir(root_ + "one"));  // already there
    // Without the recursive flag, missing parents are not created. With it, a trailing slash is
    // accepted.
    EXPECT_FALSE(plat::CreateDir(root_ + "x/y/z"));
    EXPECT_FALSE(fs::exists(dir_ / "x"));
    EXPECT_TRUE(plat::CreateDir(root_ + "x/y/z/", true));
    EXPECT_TRUE(fs::is_directory(dir_ / "x/y/z"));
    Put("file", "");
    // A file already under the name makes folder creation fail, whether the call is recursive or
    // not.
    EXPECT_FALSE(plat::CreateDir(root_ + "file"));
    EXPECT_FALSE(plat::CreateDir(root_ + "file/sub", true));
}

TEST_F(FilesTest, DeleteDirAndDeleteFile) {
    Put("full/sub/deep.txt", "x");
    // A missing folder counts as deleted, even with a missing parent.
    EXPECT_TRUE(plat::DeleteDir(root_ + "missing"));
    EXPECT_TRUE(plat::DeleteDir(root_ + "missing/deeper", true));
    EXPECT_FALSE(plat::DeleteDir(root_ + "full"));  // not empty
    EXPECT_TRUE(fs::exists(dir_ / "full/sub/deep.txt"));
    EXPECT_FALSE(plat::DeleteDir(root_ + "full/sub/deep.txt", true));  // a file
    EXPECT_TRUE(fs::exists(dir_ / "full/sub/deep.txt"));
    EXPECT_TRUE(plat::DeleteDir(root_ + "full", true));
    EXPECT_FALSE(fs::exists(dir_ / "full"));
    EXPECT_TRUE(plat::CreateDir(root_ + "empty"));
    EXPECT_TRUE(plat::DeleteDir(root_ + "empty"));
    EXPECT_FALSE(fs::exists(dir_ / "empty"));

    Put("f.txt", "x");
    EXPECT_FALSE(plat::DeleteFile(root_));           // a folder is not a file
    // DeleteFile finds the file regardless of case.
    EXPECT_TRUE(plat::DeleteFile(root_ + "F.TXT"));  // found case-insensitively
    EXPECT_FALSE(fs::exists(dir_ / "f.txt"));
    EXPECT_TRUE(plat::DeleteFile(root_ + "f.txt"));  // missing counts as deleted
}

TEST_F(FilesTest, CopyDirCopiesTreeAndOverwrites) {
    Put("src/a.txt", "alpha");
    Put("src/sub/b.bin", std::string("\0\1\2", 3));
    Put("src/sub/empty/.keep", "");
    // The old content is longer than "alpha", so an exact "alpha" afterwards shows the copy
    // replaced the file rather than writing over its start.
    Put("dst/a.txt", "old contents that are longer");
    Put("dst/extra.txt", "kept");
    std::string error;
    ASSERT_TRUE(plat::CopyDir(root_ + "src", root_ + "dst", &error)) << error;
    EXPECT_EQ(Get("dst/a.txt"), "alpha");
    EXPECT_EQ(Get("dst/sub/b.bin"), std::string("\0\1\2", 3));
    EXPECT_TRUE(fs::exists(dir_ / "dst/sub/empty/.keep"));
    // The copy merges: files found only in the destination are kept.
    EXPECT_EQ(Get("dst/extra.txt"), "kept");

    // Missing parents of the destination are created.
    ASSERT_TRUE(plat::CopyDir(root_ + "src", root_ + "new/deeper", &error)) << error;
    EXPECT_EQ(Get("new/deeper/a.txt"), "alpha");
}

TEST_F(FilesTest, CopyDirReportsTheFirstFailure) {
    Put("src/a.txt", "alpha");
    std::string error;
    EXPECT_FALSE(plat::CopyDir(root_ + "missing", root_ + "dst", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // A folder stands where a file must go: that write fails whoever runs the test.
    fs::create_directories(dir_ / "dst/a.txt");
    // The file from src cannot be written over the folder, and the message names the file.
    error.clear();
    EXPECT_FALSE(plat::CopyDir(root_ + "src", root_ + "dst", &error));
    EXPECT_NE(error.find("a.txt"), std::string::npos) << error;

    error.clear();
    // Copying a folder into itself is refused, and nothing is created inside it.
    EXPECT_FALSE(plat::CopyDir(root_ + "src", root_ + "src/inside", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(dir_ / "src/inside"));
}

// Takes from the calling thread (capabilities belong to a thread) the two capabilities that let
// root pass over permission bits, so that root, too, is refused a folder it may not read. The
// other threads, and the test's own clean-up, keep them.
bool Obey_Permissions_In_This_Thread() {
    // capget with the version 3 header fills two 32-bit words. Each capability clears bit cap % 32
    // of word cap / 32 in the effective set.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) data[cap / 32].effective &= ~(1u << (cap % 32));
    // The raw capset call changes only the calling thread.
    return ::syscall(SYS_capset, &header, data) == 0;
}

TEST_F(FilesTest, UnreadableFolder) {
    Put("locked/secret.txt", "x");
    // Mode 0 denies reading and searching the folder.
    ASSERT_EQ(::chmod((dir_ / "locked").c_str(), 0), 0);
    const auto checks = [&] {
        bool ok = true;
        EXPECT_TRUE(plat::ReadDir(root_ + "locked", &ok).empty());
        EXPECT_FALSE(ok);
        std::string error;
        EXPECT_FALSE(plat::CopyDir(root_ + "locked", root_ + "copy", &error));
        EXPECT_NE(error.find("locked"), std::string::npos) << error;
        // The locked folder cannot be listed, so no file inside it is found, whatever case is
        // used.
        EXPECT_EQ(plat::FileType(root_ + "LOCKED/secret.txt"), plat::FILETYPE_NONE);
    };
    // A non-root user already obeys permission bits, so the checks run directly.
    if (::geteuid() != 0) return checks();
    // Root (as in CI) runs the checks in a thread that obeys permissions.
    std::thread obeying([&] {
        // ASSERT here returns from the lambda only, and the thread still reaches join.
        ASSERT_TRUE(Obey_Permissions_In_This_Thread()) << std::strerror(errno);
        checks();
    });
    obeying.join();
}

TEST_F(FilesTest, CaseInsensitiveLookUp) {
    Put("gfx/floor.png", "png");
    Put("Data/Items.TXT", "items");
    // The result carries the case found on disk.
    EXPECT_EQ(plat::ResolvePath(root_ + "GFX/Floor.PNG"), root_ + "gfx/floor.png");
    EXPECT_EQ(plat::FileType(root_ + "GFX/Floor.PNG"), plat::FILETYPE_FILE);
    EXPECT_EQ(plat::FileType(root_ + "DATA"), plat::FILETYPE_DIR);
    std::string text;
    ASSERT_TRUE(plat::LoadText(root_ + "data/items.txt", text, plat::DataKind::Text));
    EXPECT_EQ(text, "items");
    auto s = plat::ReadFile(root_ + "gFx/FLOOR.png", plat::DataKind::Picture);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ReadLine(), "png");
    EXPECT_EQ(plat::ReadDir(root_ + "GFX"), std::vector<std::string>{"floor.png"});
    // Existing folders are matched, the missing rest is kept as written.
    EXPECT_EQ(plat::ResolvePath(root_ + "GFX/New.png"), root_ + "gfx/New.png");
    // "." and ".." are kept as written, and the names around them are matched.
    EXPECT_EQ(plat::ResolvePath(root_ + "gfx/./../GFX/floor.PNG"), root_ + "gfx/./../gfx/floor.png");
    // A path with the incbin:: prefix is returned unchanged.
    EXPECT_EQ(plat::ResolvePath("incbin::GFX"), "incbin::GFX");

    // Writing through a mixed-case path lands in the existing folder.
    auto out = plat::WriteFile(root_ + "GFX/Wall.png");
    ASSERT_NE(out, nullptr);
    out->WriteLine("wall");
    ASSERT_TRUE(out->Close());
    EXPECT_TRUE(fs::exists(dir_ / "gfx/Wall.png"));
    // The write reuses the existing lowercase folder and creates no second folder.
    EXPECT_FALSE(fs::exists(dir_ / "GFX"));
    EXPECT_EQ(plat::FileType(root_ + "gfx/WALL.PNG"), plat::FILETYPE_FILE);
}

TEST_F(FilesTest, LookUpPrefersExactNamesThenByteOrder) {
    Put("Abc/x", "upper");
    Put("abc/x", "lower");
    Put("\xC3\x84rger.txt", "umlaut");  // "Ärger"
    std::string text;
    // An exact name is preferred: "abc/X" goes to the folder "abc" as written.
    ASSERT_TRUE(plat::LoadBytes(root_ + "abc/X", text, plat::DataKind::Text));
    EXPECT_EQ(text, "lower");
    ASSERT_TRUE(plat::LoadBytes(root_ + "ABC/X", text, plat::DataKind::Text));
    EXPECT_EQ(text, "upper");                                                              // "Abc" sorts before "abc"
    // Case matching also covers the two-byte UTF-8 letters, lower and upper.
    ASSERT_TRUE(plat::LoadBytes(root_ + "\xC3\xA4RGER.TXT", text, plat::DataKind::Text));  // "äRGER.TXT"
    EXPECT_EQ(text, "umlaut");
}

TEST_F(FilesTest, IndexIsCachedAndRefreshedByThisLayer) {
    Put("gfx/floor.png", "png");
    EXPECT_EQ(plat::FileType(root_ + "MAPS"), plat::FILETYPE_NONE);  // indexes the root
    ASSERT_TRUE(plat::CreateDir(root_ + "maps"));
    // A folder made through the layer is in the index at once.
    EXPECT_EQ(plat::FileType(root_ + "MAPS"), plat::FILETYPE_DIR);

    // Changes behind the layer's back are not seen until the index is forgotten: the folder is
    // not searched again on every open.
    EXPECT_EQ(plat::FileType(root_ + "GFX/FLOOR.PNG"), plat::FILETYPE_FILE);
    Put("gfx/late.png", "late");
    EXPECT_EQ(plat::FileType(root_ + "GFX/LATE.PNG"), plat::FILETYPE_NONE);
    // Forgetting one path is enough to find the file added behind the layer's back.
    plat::ForgetPathIndex(root_ + "gfx/late.png");
    EXPECT_EQ(plat::FileType(root_ + "GFX/LATE.PNG"), plat::FILETYPE_FILE);

    // Deleting through a mixed-case path also drops the file from the index.
    ASSERT_TRUE(plat::DeleteFile(root_ + "GFX/late.PNG"));
    EXPECT_EQ(plat::FileType(root_ + "GFX/LATE.PNG"), plat::FILETYPE_NONE);

    // CopyDir, DeleteDir and recursive CreateDir keep the index in step, so a recreated copy does
    // not show the deleted Floor.png.
    ASSERT_TRUE(plat::CopyDir(root_ + "Gfx", root_ + "copy"));
    EXPECT_EQ(plat::FileType(root_ + "COPY/Floor.png"), plat::FILETYPE_FILE);
    ASSERT_TRUE(plat::DeleteDir(root_ + "Copy", true));
    EXPECT_EQ(plat::FileType(root_ + "COPY/Floor.png"), plat::FILETYPE_NONE);
    ASSERT_TRUE(plat::CreateDir(root_ + "copy/Sub", true));
    EXPECT_EQ(plat::FileType(root_ + "COPY/SUB"), plat::FILETYPE_DIR);
    EXPECT_EQ(plat::FileType(root_ + "COPY/Floor.png"), plat::FILETYPE_NONE);
}

TEST_F(FilesTest, RelativePathsResolveFromTheWorkingFolder) {
    Put("Sub/File.txt", "rel");
    std::string before = fs::current_path().string();
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    // Both results are stored and checked only after the working folder is restored.
    std::string resolved = plat::ResolvePath("sub/file.TXT");
    int type = plat::FileType("./SUB");
    ASSERT_EQ(::chdir(before.c_str()), 0);
    // A relative path stays relative, with its case taken from the disk.
    EXPECT_EQ(resolved, "Sub/File.txt");
    EXPECT_EQ(type, plat::FILETYPE_DIR);
}

TEST_F(FilesTest, SwapDirReplacesTheTarget) {
    Put("save/old.txt", "old");
    Put("save.new/new.txt", "new");
    std::string error;
    // The first argument is the fresh folder and the second is the target it replaces.
    ASSERT_TRUE(plat::SwapDir(root_ + "save.new", root_ + "save", &error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(Get("save/new.txt"), "new");
    EXPECT_FALSE(fs::exists(dir_ / "save/old.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "save.new"));
    // After a successful swap, neither the fresh folder nor an aside copy of the old target
    // remains.
    EXPECT_FALSE(fs::exists(dir_ / "save.old"));

    // No previous target: the fresh folder is renamed.
    Put("first.new/a.txt", "a");
    ASSERT_TRUE(plat::SwapDir(root_ + "first.new", root_ + "first", &error)) << error;
    EXPECT_EQ(Get("first/a.txt"), "a");

    // A leftover of an interrupted swap is never overwritten.
    Put("slot.old/older.txt", "older");
    // The leftover slot.old is kept, and no slot.old2 appears.
    Put("slot/old.txt", "old");
    Put("slot.new/new.txt", "new");
    // Trailing slashes and a different case in the names are accepted.
    ASSERT_TRUE(plat::SwapDir(root_ + "slot.new/", root_ + "SLOT/", &error)) << error;
    EXPECT_EQ(Get("slot/new.txt"), "new");
    EXPECT_EQ(Get("slot.old/older.txt"), "older");
    EXPECT_FALSE(fs::exists(dir_ / "slot.old2"));
}

TEST_F(FilesTest, SwapDirRestoresTheTargetOnFailure) {
    Put("save/old.txt", "old");
    std::string error;
    // A missing fresh folder fails the swap before the target is touched.
    EXPECT_FALSE(plat::SwapDir(root_ + "missing", root_ + "save", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Get("save/old.txt"), "old");

    // The fresh folder inside the target moves aside with it, so putting it in place fails
    // after the target was moved: the target must come back whole.
    Put("save/fresh/new.txt", "new");
    error.clear();
    EXPECT_FALSE(plat::SwapDir(root_ + "save/fresh", root_ + "save", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Get("save/old.txt"), "old");
    EXPECT_EQ(Get("save/fresh/new.txt"), "new");
    // No aside copy is left after the target comes back.
    EXPECT_FALSE(fs::exists(dir_ / "save.old"));
}

// The test hook fails the write, sync or rename it names; SwapDir fails on either rename with
// the target back in place.
TEST_F(FilesTest, FaultHookFailsTheChangeItNames) {
    std::vector<std::pair<plat::FileOp, std::string>> asked;
    plat::FileOp failing = plat::FileOp::Write;
    // The hook records each operation and path it is asked about, and returns true to fail that
    // operation.
    plat::SetFileFaultHook([&](plat::FileOp op, const std::string& path) {
        asked.emplace_back(op, path);
        return op == failing;
    });
    std::string error;
    EXPECT_FALSE(plat::WriteFileWhole(root_ + "a.txt", "a", &error));
    // A failed write leaves neither the name nor its part file.
    EXPECT_FALSE(fs::exists(dir_ / "a.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "a.txt.part"));
    Put("from/b.txt", "b");
    EXPECT_FALSE(plat::CopyDir(root_ + "from", root_ + "to", &error));
    // WriteFile returns null when its write fails.
    EXPECT_EQ(plat::WriteFile(root_ + "c.txt"), nullptr);

    failing = plat::FileOp::Sync;
    EXPECT_FALSE(plat::SyncFile(root_ + "from/b.txt"));
    EXPECT_FALSE(plat::SyncDir(root_ + "from"));
    // WriteFileWhole syncs as well, so a failing sync fails it.
    EXPECT_FALSE(plat::WriteFileWhole(root_ + "a.txt", "a", &error));

    failing = plat::FileOp::Rename;
    EXPECT_FALSE(plat::RenameFile(root_ + "from/b.txt", root_ + "from/c.txt", &error));
    Put("save/old.txt", "old");
    Put("save.new/new.txt", "new");
    EXPECT_FALSE(plat::SwapDir(root_ + "save.new", root_ + "save", &error));
    // When the first rename fails, both folders stay exactly as they were.
    EXPECT_EQ(Get("save/old.txt"), "old");
    EXPECT_EQ(Get("save.new/new.txt"), "new");

    // Only the second rename (the fresh folder into place) fails: the target comes back.
    int renames = 0;
    plat::SetFileFaultHook(
        [&](plat::FileOp op, const std::string&) { return op == plat::FileOp::Rename && ++renames == 2; });
    EXPECT_FALSE(plat::SwapDir(root_ + "save.new", root_ + "save", &error));
    EXPECT_EQ(Get("save/old.txt"), "old");
    EXPECT_FALSE(fs::exists(dir_ / "save.old"));
    plat::SetFileFaultHook(nullptr);
    EXPECT_TRUE(plat::SwapDir(root_ + "save.new", root_ + "save", &error)) << error;
    EXPECT_EQ(Get("save/new.txt"), "new");
    // The recorded calls show the hook was consulted.
    EXPECT_FALSE(asked.empty());
}

// One case for DecodeText: the raw bytes and the UTF-8 text they must decode to.
struct TextCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST_F(FilesTest, SyncFileAndSyncDir) {
    Put("Sub/data.bin", "bytes");
    EXPECT_TRUE(plat::SyncFile(root_ + "sub/DATA.bin"));  // found case-insensitively
    EXPECT_EQ(Get("Sub/data.bin"), "bytes");
    EXPECT_FALSE(plat::SyncFile(root_ + "sub/none.bin"));
    // An empty path fails.
    EXPECT_FALSE(plat::SyncFile(""));
    EXPECT_TRUE(plat::SyncDir(root_ + "sub/"));
    EXPECT_TRUE(plat::SyncDir(root_));
    EXPECT_FALSE(plat::SyncDir(root_ + "none"));
    EXPECT_FALSE(plat::SyncDir(root_ + "Sub/data.bin"));  // a file is not a folder
}

// A whole-file write either puts every byte under the name or leaves the name as it was, and
// never leaves its part file behind.
TEST_F(FilesTest, WriteFileWholeWritesAllOrNothing) {
    // These are the existing file and folder the "replaces a file" and "a folder" cases write
    // over.
    Put("old.txt", "before");
    Put("folder/inside", "x");
    struct Case {
        const char* name;
        std::string path;
        bool ok;
        std::string after;  // what the name holds afterwards ("-": nothing)
    };
    const Case cases[] = {
        {"new file", root_ + "new.txt", true, "fresh bytes"},
        {"replaces a file", root_ + "old.txt", true, "fresh bytes"},
        {"missing folder", root_ + "missing/new.txt", false, "-"},
        {"a folder", root_ + "folder", false, "-"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(plat::WriteFileWhole(c.path, "fresh bytes", &error), c.ok) << c.name;
        if (!c.ok) {
            // Failure messages begin with the path followed by ": ".
            EXPECT_EQ(error.rfind(c.path + ": ", 0), 0u) << c.name << ": " << error;
        }
        if (c.after != "-") {
            EXPECT_EQ(Get(c.path.substr(root_.size())), c.after) << c.name;
        }
        // The part file is gone after every case, whether the write succeeded or failed.
        EXPECT_FALSE(fs::exists(c.path + ".part")) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // A full disk, imitated with a file size limit: the file keeps its earlier bytes.
    Put("full.txt", "earlier");
    std::string error;
    bool written = true;
    {
        // The limit lasts only for this block, so the check that follows reads the file normally.
        FullDisk full;
        // 10000 bytes are more than the imitated full disk takes, so the write fails.
        written = plat::WriteFileWhole(root_ + "full.txt", std::string(10000, 'z'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("full.txt"), std::string::npos) << error;
    EXPECT_EQ(Get("full.txt"), "earlier");
    EXPECT_FALSE(fs::exists(dir_ / "full.txt.part"));
}

// The part file is always made afresh: a link or a file already under its name is never written
// through. The game's own writes remove such a leftover; a refusing write leaves it and fails.
TEST_F(FilesTest, WriteFileWholeNeverWritesThroughALeftoverPart) {
    // Both policies face both kinds of link, four rounds in all. Each round rebuilds precious.txt
    // and clears out.txt and its part.
    for (const plat::LeftoverPart leftover : {plat::LeftoverPart::Replace, plat::LeftoverPart::Refuse}) {
        const bool replace = leftover == plat::LeftoverPart::Replace;
        for (const bool link : {true, false}) {
            const std::string what = std::string(replace ? "replace, " : "refuse, ") + (link ? "link" : "file");
            Put("precious.txt", "precious");
            fs::remove(dir_ / "out.txt");
            fs::remove(dir_ / "out.txt.part");
            if (link)
                fs::create_symlink(dir_ / "precious.txt", dir_ / "out.txt.part");
            else
                fs::create_hard_link(dir_ / "precious.txt", dir_ / "out.txt.part");
            std::string error;
            // The write succeeds exactly when the policy is Replace.
            EXPECT_EQ(plat::WriteFileWhole(root_ + "out.txt", "fresh", &error, leftover), replace) << what;
            EXPECT_EQ(Get("precious.txt"), "precious") << what;
            EXPECT_EQ(fs::exists(dir_ / "out.txt"), replace) << what;
            if (replace) {
                EXPECT_EQ(Get("out.txt"), "fresh") << what;
            }
            // A refused part stays where it was, and the message names it.
            EXPECT_EQ(fs::exists(fs::symlink_status(dir_ / "out.txt.part")), !replace) << what;
            if (!replace) {
                EXPECT_NE(error.find("out.txt.part is already there"), std::string::npos) << error;
            }
        }
    }
    // The exclusive creation alone refuses a link, even one to nothing.
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    std::string error;
    // The dangling link is refused, and its target is not created through it.
    EXPECT_EQ(plat::CreateFileExclusive(root_ + "dangling", &error), nullptr);
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
    std::FILE* fresh = plat::CreateFileExclusive(root_ + "fresh.txt", &error);
    ASSERT_NE(fresh, nullptr) << error;
    std::fclose(fresh);
    // A second exclusive creation of an existing name fails.
    EXPECT_EQ(plat::CreateFileExclusive(root_ + "fresh.txt", &error), nullptr);
}

// The part streams the game writes before renaming them into place, and copied files, are made
// new: a link (or a second name of another file) already under the name is removed, never written
// through, and a stale part a stopped write left is replaced. A folder under the name stays and
// the write fails, naming it. The truncating WriteFile refuses to follow a link.
TEST_F(FilesTest, PartStreamsAndCopiesNeverWriteThroughALink) {
    Put("src/out.txt", "fresh");
    struct Writer {
        const char* name;
        std::string target;
        std::function<bool(std::string&)> write;
    };
    // Each writer must leave "fresh" at its target: the part stream by itself, CopyDir by copying
    // src/out.txt.
    const std::vector<Writer> writers = {
        {"WriteNewFile", "out.txt.part",
         [&](std::string& why) {
             auto s = plat::WriteNewFile(root_ + "out.txt.part", &why);
             if (s) s->WriteBytes("fresh", 5);
             return s && s->Close();
         }},
        {"CopyDir", "dst/out.txt", [&](std::string& why) { return plat::CopyDir(root_ + "src", root_ + "dst", &why); }},
    };
    enum class Before { Link, HardLink, StalePart, Folder };
    for (const Writer& w : writers) {
        for (const Before before : {Before::Link, Before::HardLink, Before::StalePart, Before::Folder}) {
            SCOPED_TRACE(std::string(w.name) + " " + std::to_string(int(before)));
            const fs::path target = dir_ / w.target;
            // Whatever the previous round left at the target is cleared.
            fs::remove_all(target);
            fs::create_directories(target.parent_path());
            Put("precious.txt", "precious");
            if (before == Before::Link) fs::create_symlink(dir_ / "precious.txt", target);
            if (before == Before::HardLink) fs::create_hard_link(dir_ / "precious.txt", target);
            if (before == Before::StalePart) Put(w.target, "a longer part a stopped write left");
            if (before == Before::Folder) fs::create_directories(target / "inside");
            std::string why;
            const bool written = w.write(why);
            EXPECT_EQ(Get("precious.txt"), "precious");
            if (before == Before::Folder) {
                EXPECT_FALSE(written);
                // The message names the folder that stands in the way, and the folder and its
                // contents stay.
                EXPECT_NE(why.find(target.string() + " is already there"), std::string::npos) << why;
                EXPECT_TRUE(fs::is_directory(target / "inside"));
                continue;
            }
            ASSERT_TRUE(written) << why;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            // A link count of 1 shows a new file was made rather than written through the second
            // name of precious.txt.
            EXPECT_EQ(fs::hard_link_count(target), 1u);
            EXPECT_EQ(Get(w.target), "fresh");
        }
    }
    fs::remove(dir_ / "out.bin");
    fs::create_symlink(dir_ / "precious.txt", dir_ / "out.bin");
    // The truncating WriteFile refuses a link and leaves its target untouched.
    EXPECT_EQ(plat::WriteFile(root_ + "out.bin"), nullptr);
    EXPECT_EQ(Get("precious.txt"), "precious");
}

// What this layer makes is the user's alone (folders 0700, files 0600), even where the umask
// would let everyone in.
TEST_F(FilesTest, FoldersAndFilesMadeAreTheUsersAloneWhateverTheUmask) {
    Put("src/sub/a.txt", "a");
    // With the umask at 0, any mode tighter than the default has to come from the layer itself.
    const mode_t umask_before = ::umask(0);
    std::string why;
    EXPECT_TRUE(plat::CreateDir(root_ + "one", false, &why)) << why;
    EXPECT_TRUE(plat::CreateDir(root_ + "x/y", true, &why)) << why;
    EXPECT_TRUE(plat::WriteFileWhole(root_ + "whole.txt", "w", &why)) << why;
    auto part = plat::WriteNewFile(root_ + "new.part", &why);
    EXPECT_TRUE(part && part->Close()) << why;
    auto truncated = plat::WriteFile(root_ + "truncated.bin");
    EXPECT_TRUE(truncated && truncated->Close());
    std::FILE* exclusive = plat::CreateFileExclusive(root_ + "exclusive.txt", &why);
    EXPECT_NE(exclusive, nullptr) << why;
    if (exclusive) std::fclose(exclusive);
    EXPECT_TRUE(plat::CopyDir(root_ + "src", root_ + "copy", &why)) << why;
    ::umask(umask_before);

    auto mode = [&](const std::string& name) {
        struct stat st {};
        ::lstat((dir_ / name).c_str(), &st);
        // The 07777 mask keeps the permission bits plus setuid, setgid and sticky, and drops the
        // file type.
        return st.st_mode & 07777;
    };
    for (const char* folder : {"one", "x", "x/y", "copy", "copy/sub"}) EXPECT_EQ(mode(folder), 0700u) << folder;
    for (const char* file : {"whole.txt", "new.part", "truncated.bin", "exclusive.txt", "copy/sub/a.txt"})
        EXPECT_EQ(mode(file), 0600u) << file;
}

TEST_F(FilesTest, RenameFileSameFileAndCanonicalPath) {
    Put("a.txt", "a");
    Put("b.txt", "b");
    fs::create_symlink(dir_ / "a.txt", dir_ / "link.txt");
    EXPECT_TRUE(plat::SameFile(root_ + "a.txt", root_ + "link.txt"));
    // A path that goes up and comes back in through the parent folder names the same file.
    EXPECT_TRUE(plat::SameFile(root_ + "a.txt", root_ + "../" + dir_.filename().string() + "/a.txt"));
    EXPECT_FALSE(plat::SameFile(root_ + "a.txt", root_ + "b.txt"));
    EXPECT_FALSE(plat::SameFile(root_ + "a.txt", root_ + "none"));
    EXPECT_EQ(plat::CanonicalPath(root_ + "link.txt"), fs::canonical(dir_ / "a.txt").string());
    // A path that does not exist gives an empty string.
    EXPECT_EQ(plat::CanonicalPath(root_ + "none"), "");

    std::string error;
    // The rename replaces an existing target.
    EXPECT_TRUE(plat::RenameFile(root_ + "b.txt", root_ + "a.txt", &error)) << error;
    EXPECT_EQ(Get("a.txt"), "b");
    EXPECT_FALSE(fs::exists(dir_ / "b.txt"));
    // A missing source fails, and the message names it.
    EXPECT_FALSE(plat::RenameFile(root_ + "b.txt", root_ + "c.txt", &error));
    EXPECT_NE(error.find("b.txt"), std::string::npos) << error;
}

TEST(FilesText, DecodeTextHonoursTheByteOrderMark) {
    // Without a mark, each byte is taken as Latin-1 and turned into UTF-8, so even UTF-8 text and
    // a cut mark double in size. A UTF-8 mark is stripped. UTF-16 follows its mark's byte order,
    // and unpaired surrogates become U+FFFD. An odd last byte is dropped, and a NUL is kept.
    const std::vector<TextCase> cases = {
        {"empty", "", ""},
        {"ascii", "abc\r\n", "abc\r\n"},
        {"latin-1 without mark", "caf\xE9 \xFF", "caf\xC3\xA9 \xC3\xBF"},
        {"utf-8 without mark is latin-1", "\xC3\xA9", "\xC3\x83\xC2\xA9"},
        {"utf-8 mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "caf\xC3\xA9"},
        {"utf-8 mark only", "\xEF\xBB\xBF", ""},
        {"cut utf-8 mark is latin-1", "\xEF\xBB", "\xC3\xAF\xC2\xBB"},
        {"utf-16 le", std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
        {"utf-16 be", std::string("\xFE\xFF\0h\x20\xAC", 6), "h\xE2\x82\xAC"},
        {"utf-16 mark only", "\xFF\xFE", ""},
        {"utf-16 le pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"utf-16 be pair", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "\xF0\x9F\x98\x80"},
        {"lone high at end", "\xFF\xFE\x3D\xD8", "\xEF\xBF\xBD"},
        {"high then letter",
         std::string("\xFF\xFE\x3D\xD8"
                     "a\0",
                     6),
         "\xEF\xBF\xBD"
         "a"},
        {"lone low",
         std::string("\xFF\xFE\x00\xDC"
                     "a\0",
                     6),
         "\xEF\xBF\xBD"
         "a"},
        {"two highs", std::string("\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE", 8), "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"odd last byte ignored",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         "a"},
        {"zero kept", std::string("\xFF\xFE\0\0", 4), std::string("\0", 1)},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plat::DecodeText(c.bytes), c.text);
    }
}

TEST_F(FilesTest, LoadTextAndLoadBytes) {
    Put("u16.txt", std::string("\xFF\xFEo\0k\0", 6));
    // The "stale" value shows that LoadText replaces the output rather than appending to it.
    std::string out = "stale";
    ASSERT_TRUE(plat::LoadText(root_ + "U16.TXT", out, plat::DataKind::Text));
    EXPECT_EQ(out, "ok");
    ASSERT_TRUE(plat::LoadBytes(root_ + "u16.txt", out, plat::DataKind::Text));
    // LoadBytes returns the raw bytes, mark included.
    EXPECT_EQ(out, std::string("\xFF\xFEo\0k\0", 6));
    EXPECT_FALSE(plat::LoadText(root_ + "missing.txt", out, plat::DataKind::Text));
    // A failed load leaves the output empty.
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(plat::LoadBytes(root_, out, plat::DataKind::Text));  // a folder
}

TEST_F(FilesTest, DataIsReadOnlyFromRegularFilesWithinTheLimitOfItsKind) {
    // Every kind has one limit, and the largest file allowed is read whole.
    for (const plat::ReadLimit& limit : plat::READ_LIMITS) {
        // ReadLimitOf returns the very entry from READ_LIMITS, compared by address.
        EXPECT_EQ(&plat::ReadLimitOf(limit.kind), &limit);
        // Every limit is at least 1 MiB.
        EXPECT_GE(limit.max_bytes, 1u << 20) << limit.what;
    }
    const uint64_t max = plat::ReadLimitOf(plat::DataKind::Config).max_bytes;
    Put("fits.cfg", std::string(max, 'x'));
    // One byte over the settings limit.
    Put("huge.cfg", std::string(max + 1, 'x'));
    // A named pipe with no writer, to check that opening it does not wait.
    ASSERT_EQ(::mkfifo((dir_ / "pipe.cfg").c_str(), 0600), 0);
    std::string out;
    ASSERT_TRUE(plat::LoadBytes(root_ + "fits.cfg", out, plat::DataKind::Config));
    EXPECT_EQ(out.size(), max);
    // The same file is small for a bigger kind.
    EXPECT_TRUE(plat::LoadBytes(root_ + "huge.cfg", out, plat::DataKind::Table));

    struct Refused {
        std::string path;
        std::string reason;
    };
    const Refused cases[] = {
        {root_ + "huge.cfg", "larger than 1048576 bytes, the limit for a settings file"},
        // Neither never-ending devices nor pipes are read, and a pipe without a writer does not
        // hold up the opening.
        {"/dev/zero", "not a regular file (a device, a pipe or a socket)"},
        {root_ + "pipe.cfg", "not a regular file (a device, a pipe or a socket)"},
        {root_, "a folder, not a file"},
        {root_ + "missing.cfg", "No such file or directory"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        out = "stale";
        EXPECT_FALSE(plat::LoadBytes(c.path, out, plat::DataKind::Config, &why));
        EXPECT_EQ(why, c.reason);
        // The output is cleared on failure.
        EXPECT_TRUE(out.empty());
        why.clear();
        // ReadFile must refuse with the same reasons as LoadBytes.
        EXPECT_EQ(plat::ReadFile(c.path, plat::DataKind::Config, &why), nullptr);
        EXPECT_EQ(why, c.reason);
    }

    // A file that grows past the limit while it is read fails at the limit.
    auto s = plat::ReadFile(root_ + "fits.cfg", plat::DataKind::Config);
    // The stream is opened while the file is still exactly at the limit.
    ASSERT_TRUE(s);
    // Bytes appended after opening push the file past the limit.
    std::ofstream(dir_ / "fits.cfg", std::ios::binary | std::ios::app) << std::string(100000, 'y');
    std::string all;
    while (!s->Eof()) all += s->ReadLine();
    EXPECT_LE(all.size(), max);
    // Close reports that the read stopped at the limit.
    EXPECT_FALSE(s->Close());
}

class EnvVar {
public:
    // EnvVar remembers the variable's current value, or that it was unset.
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvVar() {
        // On destruction the variable is restored, or unset again if it was unset before.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    void Set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FilesFolders, UserDataDirAndAppDir) {
    EnvVar xdg("XDG_DATA_HOME");
    EnvVar home("HOME");
    home.Set("/home/someone");
    xdg.Set("/data/here");
    // UserDataDir ends with '/', adding one when the variable lacks it.
    EXPECT_EQ(plat::UserDataDir(), "/data/here/");
    xdg.Set("/data/slash/");
    EXPECT_EQ(plat::UserDataDir(), "/data/slash/");
    xdg.Set("relative/path");  // not absolute: ignored
    EXPECT_EQ(plat::UserDataDir(), "/home/someone/.local/share/");
    // An empty or unset XDG_DATA_HOME falls back to HOME followed by .local/share/.
    xdg.Set("");
    EXPECT_EQ(plat::UserDataDir(), "/home/someone/.local/share/");
    xdg.Set(nullptr);
    EXPECT_EQ(plat::UserDataDir(), "/home/someone/.local/share/");

    const std::string app = plat::AppDir();
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.back(), '/');
    EXPECT_EQ(app.front(), '/');
    // AppDir is absolute, ends with '/', and the test_platform binary is found in it.
    EXPECT_EQ(plat::FileType(app + "test_platform"), plat::FILETYPE_FILE);
}

}  // namespace
