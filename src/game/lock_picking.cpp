// Locked objects: the key ring, then lock picks with their question and tumbler animation.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/challenges.h"
#include "core/game_stats.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "creatures/experience.h"
#include "game/obj_action.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/timers.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/stage.h"
#include "ui/message_box.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/traps.h"

// The answer Attempt takes when the view has no ask hook. Only 1 goes on to the attempt, so the
// default 2 declines every pick until something sets it; Reset_Object_Use puts 2 back.
int32_t Pick_Answer = 2;

namespace {

// The hooks for the pick's question, drawing, timing and pauses. Each call site tests its hook
// first, so an empty view still runs whole attempts: Pick_Answer answers, Now counts simulated
// ticks, and pauses and frames are skipped.
TLockView g_lock_view;

// Locks 1 to 10 can be picked; 11 and 12 only open by key.
constexpr int32_t kPickableLast = 10;
constexpr int32_t kTumblers = 5;
// One step more than there are tumblers. The loop ends after six steps, while fallen is only
// written while step is below falls, which is at most 5.
constexpr int32_t kTumblerSteps = 6;
// The tumblers start falling this many 60 Hz ticks after the start, then at least this far apart.
constexpr int32_t kFirstFallTicks = 80;
constexpr int32_t kFallSpacingTicks = 15;
// A frame lasts one 10 Hz tick: six 60 Hz ticks, counted that way when nothing is shown.
constexpr int32_t kTicksPerFrame = 6;
// The step at which a trap still on the object springs and voids the attempt.
constexpr int32_t kTrapStep = 4;
constexpr int32_t kPickExperiencePerLevel = 25;
constexpr int32_t kKeyTurnMs = 300;
constexpr int32_t kKeyReleaseMs = 200;
constexpr int32_t kNoiseBase = 50;
constexpr int32_t kNoisePerSkill = 12;

void Pause(int32_t ms) {
    if (g_lock_view.pause) g_lock_view.pause(ms);
}

// Any ring key whose name equals the object's Description2 opens it, with the key sounds and the
// open effect, and Lock drops to 0. An empty Description2 or a missing inventory matches nothing.
bool Key_Fits(const std::shared_ptr<TTInfo>& rec) {
    if (rec->Description2.empty() || !PInv) return false;
    for (const std::string& key : PInv->Keys) {
        if (key != rec->Description2) continue;
        SFX("sfx_key_unlock");
        Pause(kKeyTurnMs);
        Add_Message("The " + key + " released the lock!", 4);
        rec->Lock = 0;
        Pause(kKeyReleaseMs);
        ADVANCED_SFX("SFX_Lock_Open", rec->Tile);
        Add_Effect("Chest Open", rec->Tile, 6);
        ADVANCED_SFX("loot_sound", rec->Tile);
        return true;
    }
    return false;
}

// The lowest pack, equipment or belt slot holding lock picks, 0 for none.
int32_t Pick_Slot() {
    // Slot 0 is skipped because 0 stands for no picks. An item counts only with a non-empty
    // Description.
    if (!PInv) return 0;
    for (int32_t s = 1; s < int32_t(PInv->Item.size()); ++s) {
        const auto& item = PInv->Item[size_t(s)];
        if (item && !item->Description.empty() && item->Item_Category == IC_LOCKPICK) return s;
    }
    return 0;
}

// One attempt's rolls. chance is the shown success percentage; difficulty doubles as the
// percentage at which a failed attempt breaks the pick; falls is how many tumblers drop.
struct TAttempt {
    int32_t level = 0;
    int32_t chance = 0;
    int32_t difficulty = 0;
    int32_t falls = 0;
    bool success = false;
    bool breaks = false;
};

// Real 60 Hz ticks when the view has a clock. Otherwise each call adds 6, one frame's worth, to
// `simulated`, so the timing below still moves on.
int32_t Now(int32_t& simulated) {
    if (g_lock_view.ticks) return g_lock_view.ticks();
    return simulated += kTicksPerFrame;
}

// The tumblers turn and fall; false when a trap on the object sprang and voided the attempt.
bool Turn_Tumblers(const std::shared_ptr<TTInfo>& rec, const TAttempt& a) {
    std::array<int32_t, kTumblers> fallen{}, jiggle{};
    const std::string text = "Chance of success: " + std::to_string(a.chance) + "%";
    int32_t simulated = 0;
    const int32_t start = Now(simulated);
    int32_t last = start;
    int32_t step = 0;
    // With simulated ticks, start is 6 and each frame adds 6. The first step comes at 90, more
    // than 80 past the start, and the next at 108, more than 15 past the last, so steps land every
    // third frame.
    while (step < kTumblerSteps) {
        if (g_lock_view.frame) g_lock_view.frame(fallen.data(), jiggle.data(), text);
        // Each tumbler shows either its resting cell or the cell 5 further on, which is
        // Draw_Pick's jiggle.
        for (int32_t& j : jiggle) j = 5 * Rand(0, 1);
        const int32_t now = Now(simulated);
        if (now - start > kFirstFallTicks && now - last > kFallSpacingTicks) {
            if (step < a.falls) {
                fallen[size_t(step)] = 1;
                SFX("SFX_Tumbler_Fall");
                last = now;
            }
            ++step;
            // With a breaking pick, last moves only on a fall, so once the falls are spent the
            // remaining steps come on consecutive frames.
            if (!a.breaks) last = now;
        }
        if (g_lock_view.present) g_lock_view.present();
        // Tested every frame once the fourth step is done. A trap still on the object springs, the
        // challenge is failed, and Attempt returns 0 before the crime flag and the outcome.
        if (step == kTrapStep && rec->Trap != 0) {
            Deploy_Trap(rec, Player);
            FailChallenge(CHALLENGE_TRUE_THIEF);
            return false;
        }
    }
    return true;
}

int32_t Picked(const std::shared_ptr<TTInfo>& rec, int32_t level) {
    Add_Message("You have successfully picked the lock!", 4);
    // 25 experience per lock level: level 4 gives 100. The best-lock stat keeps the highest level
    // picked, and the result is that of using the now unlocked object.
    Gain_Experience(*Player, float(kPickExperiencePerLevel * level));
    Sys.GameStats[GAMESTAT_BEST_LOCK] = std::max(Sys.GameStats[GAMESTAT_BEST_LOCK], level);
    Alter_Map(MAP_UNLOCK, rec->Tile, rec);
    Add_Effect("Chest Open", rec->Tile, 6);
    ADVANCED_SFX("loot_sound", rec->Tile);
    return Use_Unlocked_Object();
}

int32_t Not_Picked(const TAttempt& a, int32_t slot) {
    // A broken pick reduces the stack in the pick slot. Every failure, broken pick or not,
    // advances the stage and returns 0.
    if (a.breaks) {
        Add_Message("You have broken a lockpick!", 2);
        SFX("SFX_Lockpick");
        Reduce_Quantity(slot);
    }
    Add_Message("You have failed to pick the lock on this attempt. Try again.", 1);
    Advance_Stage();
    return 0;
}

int32_t Attempt(const std::shared_ptr<TTInfo>& rec, int32_t level, int32_t slot) {
    TAttempt a;
    a.level = level;
    a.difficulty = Player->Ability_PickLock(level);
    a.chance = Pick_Chance(level);
    // Any answer but 1, such as No or the default 2, leaves with 0 before any roll, sound or turn
    // is spent.
    const int32_t answer = g_lock_view.ask ? g_lock_view.ask(Pick_Question_Text(level, a.chance)) : Pick_Answer;
    if (answer != 1) return 0;
    Sys.SetSeed(rec->Tile);
    if (g_lock_view.begin) g_lock_view.begin();
    // A failed attempt always shows fewer falls than the five tumblers, so only success drops them
    // all. Difficulty 70 gives chance 30: rolls 1 to 30 succeed, and after a failure a roll of 70
    // or less breaks the pick.
    a.falls = Rand(1, 4);
    a.success = Rand(1, 100) <= a.chance;
    if (a.success)
        a.falls = kTumblers;
    else
        a.breaks = Rand(1, 100) <= a.difficulty;
    const bool finished = Turn_Tumblers(rec, a);
    if (g_lock_view.end) g_lock_view.end();
    if (!finished) return 0;
    // Set on every attempt that ran to its end, won or lost.
    SetBit(Player->FLAG, EFLAG_CRIME);
    // Skill 2 in moving silently gives 50 - 24 = 26.
    Player->NoiseRange = kNoiseBase - kNoisePerSkill * Player->NET_SKILL[size_t(SKILL_MOVE_SILENT)];
    return a.success ? Picked(rec, level) : Not_Picked(a, slot);
}

void Locked_Line(int32_t level) {
    Add_Message(Locked_Text(level), 1);
}

}  // namespace

void Set_Lock_View(const TLockView& view) {
    g_lock_view = view;
}

void Reset_Object_Use() {
    Pick_Answer = 2;
}

int32_t Pick_Chance(int32_t level) {
    if (!Player) return 1;
    // A difficulty of 30 gives 70. The clamp keeps the chance between 1 and 99, so no lock is
    // certain or hopeless; with no player the chance is 1.
    return std::clamp(100 - Player->Ability_PickLock(level), 1, 99);
}

int32_t Use_Locked_Object() {
    const std::shared_ptr<TTInfo> rec = Selected_Ext_Tile;
    if (!rec || !Player) return 0;
    // A fitting key ends this use with 0 and leaves Lock at 0, so the next use takes the unlocked
    // path.
    if (rec->Lock > 0 && Key_Fits(rec)) return 0;
    Sys.SetSeed(rec->Tile);
    const int32_t level = rec->Lock;
    if (level <= 0) return Use_Unlocked_Object();
    if (level > kPickableLast) {
        // 11 and 12, and a damaged zone's lock past the table: no pick opens them.
        Locked_Line(level);
        SFX("SFX_Container_Latch");
        return 0;
    }
    SFX("SFX_Container_Latch");
    const int32_t slot = Pick_Slot();
    // With no picks, the key line only appears when the ring's first entry has a name.
    if (slot == 0) {
        Locked_Line(level);
        if (PInv && !PInv->Keys[0].empty()) Add_Message("None of the keys you have fit this lock.", 5);
        return 0;
    }
    if (Player->NET_SKILL[size_t(SKILL_PICK_LOCKS)] == 0) {
        Locked_Line(level);
        Add_Message(
            "You have lock picks in your inventory but you are unskilled in using them. To attempt to "
            "pick this lock, you must first learn the skill 'Pick Locks'.",
            5);
        return 0;
    }
    return Attempt(rec, level, slot);
}

// ---- The view in play ----------------------------------------------------------------------

namespace {

constexpr int32_t kTumblerCellW = 50;
constexpr int32_t kTumblerCellH = 100;
constexpr int32_t kTumblerCells = 15;
constexpr int32_t kFallenCell = 10;
constexpr float kTumblerX = 48.0f, kTumblerY = 60.0f;
constexpr int32_t kLockFrameX = 28, kLockFrameY = 40;
constexpr float kChanceTextY = 60.0f;

struct TLockPictures {
    std::shared_ptr<plat::Image> tumblers;
    std::shared_ptr<plat::Image> frame;
    std::shared_ptr<plat::Sound> jiggle;
    std::shared_ptr<plat::Channel> channel;
};
TLockPictures g_lock;

int32_t Ask_Pick(const std::string& text) {
    return MSGBox(text, "Yes", "No");
}

void Begin_Pick() {
    // Any of them may be missing: the attempt runs all the same.
    g_lock.tumblers = plat::LoadAnimImage(GFXpath + "tumbler_a.png", kTumblerCellW, kTumblerCellH, 0, kTumblerCells);
    g_lock.frame = plat::LoadImage(GFXpath + "tumbler_f.png");
    g_lock.jiggle = plat::LoadSound(SNDpath + "sfx_tumbler_jiggle.wav", false);
    // The jiggle sound plays for the whole attempt until End_Pick stops its channel.
    if (g_lock.jiggle) g_lock.channel = plat::PlaySound(g_lock.jiggle);
}

void Draw_Pick(const int32_t* fallen, const int32_t* jiggle, const std::string& text) {
    if (Player) Draw_Game_Screen();
    plat::SetColor(255, 255, 255);
    for (int32_t k = 0; k < kTumblers; ++k) {
        // Cells 0 to 4 rest, 5 to 9 jiggle and 10 to 14 have fallen, so tumbler 2 shows cell 2, 7
        // or 12.
        const int32_t cell = fallen[k] ? k + kFallenCell : k + jiggle[k];
        if (g_lock.tumblers) plat::DrawImage(g_lock.tumblers, kTumblerX + float(kTumblerCellW * k), kTumblerY, cell);
    }
    if (g_lock.frame) {
        const int32_t w = plat::ImageWidth(g_lock.frame);
        plat::DrawImage(g_lock.frame, float(kLockFrameX), float(kLockFrameY), 0);
        GUI_SHADE(kLockFrameX, kLockFrameY, w - 1, plat::ImageHeight(g_lock.frame) - 1);
        plat::SetColor(255, 255, 255);
        // Centred on the frame: a width of 300 and a text width of 120 put the text at 28 + 150 -
        // 60 = 118. No text is drawn without the frame picture.
        plat::DrawText(text, float(kLockFrameX + w / 2 - plat::TextWidth(text) / 2), kChanceTextY);
    }
    // The 10 Hz wait paces the frames at six 60 Hz ticks each, the same count that kTicksPerFrame
    // simulates.
    if (Sys._10hz) Sys._10hz->Wait();
}

void Present_Pick() {
    Sys.Xflip();
}

int32_t Pick_Ticks() {
    return Sys._60hz ? Sys._60hz->Ticks() : 0;
}

void Pause_Pick(int32_t ms) {
    plat::Delay(ms);
}

void End_Pick() {
    if (g_lock.channel) g_lock.channel->Stop();
    // Clearing g_lock drops this file's references to the pictures and the sound once the channel
    // has stopped.
    g_lock = {};
}

}  // namespace

// The hooks used in play. Set_Lock_View installs them; until then the view stays empty.
TLockView Lock_View() {
    TLockView v;
    v.ask = &Ask_Pick;
    v.begin = &Begin_Pick;
    v.frame = &Draw_Pick;
    v.present = &Present_Pick;
    v.ticks = &Pick_Ticks;
    v.pause = &Pause_Pick;
    v.end = &End_Pick;
    return v;
}
