// A save never loses the save its slot held: a write, sync or rename failing at any point, or
// the program killed at any point, leaves the slot loading as the old save or the new one, whole;
// a load of a damaged slot changes nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/config_file.h"
#include "game/load_game.h"
#include "game/startup.h"
#include "save/save_game.h"
#include "save/save_slots.h"
#include "save/slot_dialogs.h"
#include "save_fixture.h"

namespace fs = std::filesystem;

namespace {

class SaveInterrupt : public SaveGameFixture {
protected:
    // The save name the slot's header holds; "" when it does not read whole.
    std::string Slot_Save_Name(int32_t n) {
        TSave_Folder_Read read;
        std::string why;
        if (!Check_Save_Folder(Slot(n).string(), read, why)) return "";
        return read.Header.Save_Name;
    }
};

constexpr int32_t SLOT = 3;

TEST_F(SaveInterrupt, AFailedWriteSyncOrRenameLeavesTheOldSave) {
    ASSERT_TRUE(Save_Into_Slot(SLOT, "Old"));
    const auto old_save = Snapshot(Slot(SLOT));
    ASSERT_EQ(Slot_Save_Name(SLOT), "Old");
    Sys.TGTurns = 4321;

    int32_t failed_saves = 0;
    for (int32_t k = 1;; ++k) {
        int32_t count = 0;
        bool hit = false;
        // `hit` stays set once the k-th change failed: the calls after it (the slot put back,
        // its folder synced) are not faulted.
        plat::SetFileFaultHook([&](plat::FileOp, const std::string&) {
            const bool now = ++count == k;
            hit = hit || now;
            return now;
        });
        boxes_.clear();
        const bool saved = Save_Into_Slot(SLOT, "New");
        plat::SetFileFaultHook(nullptr);
        EXPECT_TRUE(Leftovers().empty()) << "k " << k;
        if (saved) {
            // Faults the save can stand (a folder sync after the swap) or none at all.
            EXPECT_EQ(Slot_Save_Name(SLOT), "New") << "k " << k;
            EXPECT_TRUE(boxes_.empty()) << "k " << k;
            if (!hit) break;
            // The old save back for the next point of failure.
            fs::remove_all(Slot(SLOT));
            for (const auto& [name, bytes] : old_save) {
                fs::create_directories((Slot(SLOT) / name).parent_path());
                WriteFileBytes(Slot(SLOT) / name, bytes);
            }
            continue;
        }
        ++failed_saves;
        EXPECT_TRUE(hit);
        EXPECT_EQ(Snapshot(Slot(SLOT)), old_save) << "k " << k;
        ASSERT_EQ(boxes_.size(), 1u) << "k " << k;
        EXPECT_NE(boxes_[0].find("ERROR"), std::string::npos);
    }
    EXPECT_GT(failed_saves, 10);
    // The game goes on saving once the disk behaves.
    ASSERT_TRUE(Save_Into_Slot(SLOT, "New"));
    EXPECT_EQ(Slot_Save_Name(SLOT), "New");
}

TEST_F(SaveInterrupt, AFailedFirstSaveLeavesTheSlotEmpty) {
    for (int32_t k = 1; k < 100; ++k) {
        int32_t count = 0;
        plat::SetFileFaultHook(
            [&](plat::FileOp op, const std::string&) { return ++count == k && op != plat::FileOp::Sync; });
        const bool saved = Save_Into_Slot(SLOT + 1, "First");
        plat::SetFileFaultHook(nullptr);
        if (saved) break;
        EXPECT_TRUE(Snapshot(Slot(SLOT + 1)).empty()) << "k " << k;
        EXPECT_TRUE(Leftovers().empty()) << "k " << k;
    }
    EXPECT_EQ(Slot_Save_Name(SLOT + 1), "First");
}

// A save puts on the disk what a crash of the system would otherwise take: every file of the
// slot's new copy and that folder before the copy takes the slot's name, the saved-games folder
// after it. Nothing in the working folder, which the next start empties, waits for the disk.
TEST_F(SaveInterrupt, ASaveSyncsTheSlotsCopyBeforeItTakesTheSlotAndNothingElse) {
    ASSERT_TRUE(Save_Into_Slot(SLOT, "Old"));
    std::vector<std::pair<plat::FileOp, std::string>> ops;
    plat::SetFileFaultHook([&](plat::FileOp op, const std::string& path) {
        ops.emplace_back(op, fs::path(path).lexically_normal().lexically_relative(Saves()).string());
        return false;
    });
    ASSERT_TRUE(Save_Into_Slot(SLOT, "New"));
    plat::SetFileFaultHook(nullptr);
    const std::string slot = "slot" + std::to_string(SLOT);
    const std::string fresh = slot + SAVE_FRESH_SUFFIX;
    std::set<std::string> synced_before;
    bool taken = false, saves_synced_after = false;
    for (const auto& [op, path] : ops) {
        if (op == plat::FileOp::Rename && path == slot) taken = true;
        if (op != plat::FileOp::Sync) continue;
        EXPECT_TRUE(path == "." || path == fresh || path.rfind(fresh + "/", 0) == 0) << path;
        if (!taken) synced_before.insert(path);
        saves_synced_after = saves_synced_after || (taken && path == ".");
    }
    ASSERT_TRUE(taken);
    std::set<std::string> wanted{fresh};
    for (const auto& [name, bytes] : Snapshot(Slot(SLOT))) wanted.insert(fresh + "/" + name);
    EXPECT_EQ(synced_before, wanted);
    EXPECT_TRUE(saves_synced_after);
}

// The child runs the save and is killed at the k-th change of the disk; the next start, in the
// start-up's own order (the system set-up makes every missing slot folder, then the saved-games
// folder is settled), leaves the slot loading as the old save or the new one, whole.
TEST_F(SaveInterrupt, AProgramKilledMidSaveLeavesTheOldOrTheNewSave) {
    Sys.TGTurns = 500;
    ASSERT_TRUE(Save_Into_Slot(SLOT, "Old"));
    const auto old_save = Snapshot(Slot(SLOT));
    bool saw_new = false;
    bool saw_old_after_a_cut = false;
    std::set<std::map<std::string, std::string>> loaded;
    for (int32_t k = 1; k < 400; ++k) {
        Sys.TGTurns = 999;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int32_t count = 0;
            plat::SetFileFaultHook([&](plat::FileOp, const std::string&) {
                if (++count == k) ::kill(::getpid(), SIGKILL);
                return false;
            });
            Save_Into_Slot(SLOT, "New");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool finished = WIFEXITED(status);
        plat::ForgetPathIndex();
        Make_Save_Folders(Sys.SavePath);
        Settle_Save_Folders();
        EXPECT_TRUE(Leftovers().empty()) << "k " << k;
        const std::string name = Slot_Save_Name(SLOT);
        ASSERT_TRUE(name == "Old" || name == "New") << "k " << k << ": the slot holds \"" << name << "\"";
        if (name == "Old") {
            EXPECT_EQ(Snapshot(Slot(SLOT)), old_save) << "k " << k;
        }
        // Each slot the cuts leave is loaded once by the game (the load reads the same files
        // whole first, as Slot_Save_Name did, before it touches the running game).
        if (loaded.insert(Snapshot(Slot(SLOT))).second) {
            ASSERT_EQ(Load_Slot(SLOT), 1) << "k " << k;
            EXPECT_EQ(Sys.TGTurns, (name == "Old" ? 500 : 999) + 1) << "k " << k;
        }
        saw_new = saw_new || name == "New";
        saw_old_after_a_cut = saw_old_after_a_cut || (name == "Old" && !finished);
        if (finished) break;
        if (name == "New") {
            fs::remove_all(Slot(SLOT));
            for (const auto& [file, bytes] : old_save) WriteFileBytes(Slot(SLOT) / file, bytes);
        }
    }
    EXPECT_TRUE(saw_new);
    EXPECT_TRUE(saw_old_after_a_cut);
}

// Every cut of the header and of the player file, and cuts spread over the zone files: the load
// shows the invalid-game notice and the running game goes on untouched.
TEST_F(SaveInterrupt, EveryCutOfASlotGivesTheNoticeAndChangesNothing) {
    ASSERT_TRUE(Save_Into_Slot(2, "Whole"));
    const auto whole = Snapshot(Slot(2));
    Sys.TGTurns = 77;
    Player->Name = "Running";
    const auto* hero = Player.get();
    const auto work = Snapshot(Saves() / "tmp");
    int32_t cuts = 0;
    for (const auto& [file, bytes] : whole) {
        const bool small = file == SAVE_HEADER_FILE || file == SAVE_PLAYER_FILE;
        const size_t step = small ? 1 : std::max<size_t>(1, bytes.size() / 64);
        // A cut inside the last line's end leaves every value whole: that file still loads.
        const size_t whole_values = bytes.find_last_not_of("\r\n") + 1;
        // The creature file's end record is its id alone (the two bytes after it may be missing).
        const size_t end = file.find(".ent") != std::string::npos ? bytes.size() - 2 : whole_values;
        for (size_t cut = 0; cut < end; cut += step) {
            WriteFileBytes(Slot(2) / file, bytes.substr(0, cut));
            notices_.clear();
            ASSERT_EQ(Load_Slot(2), 0) << file << " cut at " << cut;
            ASSERT_EQ(notices_.size(), 1u) << file << " cut at " << cut;
            ASSERT_EQ(Player.get(), hero);
            ASSERT_EQ(Player->Name, "Running");
            ASSERT_EQ(Sys.TGTurns, 77);
            ++cuts;
        }
        WriteFileBytes(Slot(2) / file, bytes);
    }
    // A save of a build that wrote no list of its files: its readers refuse every cut of the header.
    fs::remove(Slot(2) / SAVE_MANIFEST_FILE);
    const std::string header = whole.at(SAVE_HEADER_FILE);
    for (size_t cut = 0; cut < header.size(); ++cut) {
        WriteFileBytes(Slot(2) / SAVE_HEADER_FILE, header.substr(0, cut));
        notices_.clear();
        ASSERT_EQ(Load_Slot(2), 0) << "header cut at " << cut;
        ASSERT_EQ(notices_.size(), 1u);
        ASSERT_EQ(Player.get(), hero);
        ++cuts;
    }
    WriteFileBytes(Slot(2) / SAVE_HEADER_FILE, header);
    EXPECT_EQ(Snapshot(Saves() / "tmp"), work);
    EXPECT_TRUE(Leftovers().empty());
    EXPECT_GT(cuts, 1000);
    // Whole again, it loads.
    EXPECT_EQ(Load_Slot(2), 1);
    EXPECT_EQ(Player->Name, "Tester");
}

}  // namespace

namespace {

// What a cut save or load leaves beside the slots is set right at the next start, in the game's
// own (marked) saved-games folder only.
TEST_F(SaveInterrupt, StartUpFinishesOrUndoesACutSwap) {
    auto put = [](const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        WriteFileBytes(file, bytes);
    };
    put(Slot(2).string() + ".old/savename", "old two");  // cut after the slot stepped aside
    put(Slot(2).string() + ".new/savename", "new two");
    put(Slot(3) / "savename", "three");  // cut after the swap, before the old one was deleted
    put(Slot(3).string() + ".old/savename", "older three");
    put(Slot(4).string() + ".new/savename", "unfinished four");  // cut before the swap
    put(Saves() / LOAD_FRESH_FOLDER / "savename", "a load's copy");
    put(Saves() / "tmp.old" / "savename", "the working folder a load moved aside");

    fs::remove(Saves() / SAVE_FOLDER_MARK);
    EXPECT_EQ(Recover_Save_Slots(), 0);  // not the game's folder: nothing is touched
    EXPECT_EQ(Leftovers().size(), 6u);

    std::ofstream(Saves() / SAVE_FOLDER_MARK) << "mark";
    EXPECT_EQ(Recover_Save_Slots(), 3);
    EXPECT_TRUE(Leftovers().empty());
    EXPECT_EQ(ReadFileBytes(Slot(2) / "savename"), "old two");
    EXPECT_EQ(ReadFileBytes(Slot(3) / "savename"), "three");
    EXPECT_FALSE(fs::exists(Slot(4)));
}

}  // namespace

namespace {

// A load that fails after the game was cleared leaves no half-built game: from the title screen
// the title goes on with no game; the slot is as it was.
TEST_F(SaveInterrupt, ALoadFailingAfterTheClearingLeavesNoHalfBuiltGame) {
    ASSERT_TRUE(Save_Into_Slot(2, "Whole"));
    const auto slot = Snapshot(Slot(2));
    SetBit(Sys.GUI_Mode, GUI_MODE_TITLE);
    plat::SetFileFaultHook([](plat::FileOp op, const std::string& path) {
        return op == plat::FileOp::Rename && path.find("/tmp") != std::string::npos;
    });
    EXPECT_EQ(Load_Slot(2), 0);
    plat::SetFileFaultHook(nullptr);
    EXPECT_EQ(Player, nullptr);
    EXPECT_EQ(PInv, nullptr);
    EXPECT_TRUE(fs::is_directory(Saves() / "tmp"));
    EXPECT_EQ(Snapshot(Slot(2)), slot);
    EXPECT_TRUE(Leftovers().empty());
}

}  // namespace

namespace {

// A file under one slot's name stops nothing at the start: that slot shows as unusable in both
// lists and refuses a save, leaving the file as it was; the other slots save and load.
TEST_F(SaveInterrupt, ASlotThatIsAFileIsUnusableAndTheOthersServe) {
    fs::remove_all(Slot(7));
    WriteFileBytes(Slot(7), "the player's");
    Make_Save_Folders(Sys.SavePath);
    Settle_Save_Folders();
    for (const TSlot_List& list : {Read_Save_Slot_List(), Read_Load_Slot_List()}) {
        EXPECT_EQ(list[7].State, TSlot_State::Error);
        EXPECT_EQ(list[7].Label, SLOT_UNREADABLE_LABEL);
        EXPECT_EQ(list[8].State, TSlot_State::Empty);
    }
    EXPECT_FALSE(Save_Into_Slot(7, "Seven"));
    EXPECT_EQ(ReadFileBytes(Slot(7)), "the player's");
    EXPECT_TRUE(Leftovers().empty());
    ASSERT_TRUE(Save_Into_Slot(8, "Eight"));
    Sys.TGTurns = 5;
    EXPECT_EQ(Load_Slot(8), 1);
    EXPECT_EQ(Read_Load_Slot_List()[8].Label, "Eight");
}

}  // namespace
