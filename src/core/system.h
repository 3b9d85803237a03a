// The system object: the one run-wide record every subsystem reads and writes. It holds the two
// timers, the typed key and the held modifier keys of the current frame, the saved-games folder,
// the interface-mode bits, the combat mode, the game rules and challenges, the game seed and
// statistics, the view bounds, the in-game options, the game clock, the turn stage, the progress
// tables of the running game and the key bindings.
//
// `Sys` is a plain global object, so it is never absent: the start-up makes it afresh with
// `Sys = TSystem();` (which stamps WalkMS with the clock at that moment) and then calls
// Sys.Init_System(). Until Init_System the timers are absent, options and keys are 0 and the
// saved-games folder is empty.
//
// Bit-set fields (GUI_Mode, Rules, Challenges, QuickTravel) use bit n = 2^n, read with CheckBit
// and changed with SetBit, ClearBit and ToggleBit (resources/tw_framework.h).
//
// Arrays are indexed from 1 where noted; index 0 is then unused.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/timers.h"

// Sizes of the system object's tables.
inline constexpr int32_t SYS_NUMBER_OF_OPTIONS = 11;
// Option "[Volume] Sound Effects": 0 to 100 in steps of 10; times 0.01 the effects volume.
inline constexpr int32_t OPTION_EFFECTS_VOLUME = 1;
// Option "[Volume] Music" and "[Volume] Atmosphere", like the effects.
inline constexpr int32_t OPTION_MUSIC_VOLUME = 2;
inline constexpr int32_t OPTION_ATMOSPHERE_VOLUME = 3;
// Option "[Volume] Footsteps": 0 to 100 in steps of 10 (default 30); times 0.01 the footstep volume.
inline constexpr int32_t OPTION_FOOTSTEP_VOLUME = 4;
// Option "Combat music during battles?": 0 off, else on.
inline constexpr int32_t OPTION_COMBAT_MUSIC = 5;
// Option "Graphics Detail Level": 0 "High" (the default), above 0 "Low" (fewer smoke particles).
inline constexpr int32_t OPTION_DETAIL = 6;
// Option "Tactical Grid always on?" and "Brightness Booster" (0 to 20, five per cent a step).
inline constexpr int32_t OPTION_GRID = 7;
inline constexpr int32_t OPTION_BRIGHTNESS = 10;
inline constexpr int32_t SYS_GAMESTATS_SIZE = 10;    // 1 to 9
inline constexpr int32_t SYS_MESSAGE_SIZE = 4;       // 1 and 2
inline constexpr int32_t SYS_NARRATIVE_SIZE = 256;   // 0 to 255
inline constexpr int32_t SYS_QUEST_SIZE = 301;       // quest numbers 0 to 300
inline constexpr int32_t SYS_NPCHISTORY_SIZE = 100;  // character id - 100: 0 to 99
inline constexpr int32_t SYS_SPELL_SIZE = 49;        // spell numbers 1 to 48, 0 blank
inline constexpr int32_t SYS_RECIPE_SIZE = 40;       // recipe numbers 1 to 39
// The game clock stops here (some 3,800 years of play) rather than wrap negative; what the rules
// add to it (the next weather event, a zone's return time) still fits an int.
inline constexpr int32_t SYS_CLOCK_TURNS_MAX = 2'000'000'000;

// Bits of TSystem::Rules.
inline constexpr int32_t RULE_FOOD_REQUIRED = 1;
inline constexpr int32_t RULE_EQUIPMENT_DEGRADES = 2;
inline constexpr int32_t RULE_LIMITED_SAVES = 3;
inline constexpr int32_t RULE_NOT_RANDOM = 4;

// Bits of TSystem::GUI_Mode.
inline constexpr int32_t GUI_MODE_TRADE = 1;        // the trade screen is open
inline constexpr int32_t GUI_MODE_GAME_MENU = 2;    // the game menu is requested or open
inline constexpr int32_t GUI_MODE_TITLE = 3;        // the title screen and main menu run
inline constexpr int32_t GUI_MODE_TRAVEL_LIST = 4;  // the right panel shows the quick-travel list
inline constexpr int32_t GUI_MODE_JOURNAL = 5;      // a quest journal window is open
inline constexpr int32_t GUI_MODE_CAMPING = 6;      // the player is camping
inline constexpr int32_t GUI_MODE_GAME_STATS = 7;   // the statistics and challenges screen is open
inline constexpr int32_t GUI_MODE_ARCHERY = 8;      // the right panel shows the archery target

// The entry of TSystem::Quest that is 1 while the quest journal holds unread news.
inline constexpr int32_t QUEST_JOURNAL_NEWS = 104;

// Values of TSystem::CombatMode.
inline constexpr int32_t COMBAT_NORMAL = 0;
inline constexpr int32_t COMBAT_POWER_STRIKE = 1;
inline constexpr int32_t COMBAT_FINESSE_STRIKE = 2;
inline constexpr int32_t COMBAT_PARRY = 3;

// Bits of TSystem::Challenges.
inline constexpr int32_t CHALLENGE_TRUE_THIEF = 1;
inline constexpr int32_t CHALLENGE_PURE_MAGE = 2;
inline constexpr int32_t CHALLENGE_TRUE_WARRIOR = 3;
inline constexpr int32_t CHALLENGE_TRUE_RANGER = 4;
inline constexpr int32_t CHALLENGE_TRUE_HEALER = 5;
inline constexpr int32_t CHALLENGE_UNTOUCHABLE = 7;
inline constexpr int32_t CHALLENGE_IMMACULATE = 9;
inline constexpr int32_t CHALLENGE_WEALTHY_LORD = 10;
inline constexpr int32_t CHALLENGE_HELLBRINGER = 11;
inline constexpr int32_t CHALLENGE_PACIFIST = 12;
inline constexpr int32_t CHALLENGE_JACK_OF_ALL_TRADES = 13;

// Story flags kept in TSystem::Quest beside the quest states.
inline constexpr int32_t QUEST_FLAG_CRUX_LIFTED = 125;       // the Crux of Terra was picked up
inline constexpr int32_t QUEST_FLAG_AKADAI_HEAD_HINT = 126;  // the withered head's hint was given
// Entry QUEST_SKILL_BOOK_MARKS + skill id (200 to 225) is 1 once a book of that skill was read.
inline constexpr int32_t QUEST_SKILL_BOOK_MARKS = 199;

class TSystem {
public:
    // The construction values; WalkMS takes the millisecond clock.
    TSystem();
    ~TSystem() = default;
    TSystem(const TSystem&) = delete;
    TSystem& operator=(const TSystem&) = delete;
    TSystem(TSystem&&) = default;
    TSystem& operator=(TSystem&&) = default;

    // ---- Fields, in declared order -----------------------------------------------------------

    int32_t DevMode = 0;  // 1 while developer mode is on (Backspace + Page Down toggle it)
    int32_t GodMode = 0;  // 1 while god mode is on (developer key G)
    // Character typed during the current frame, A to Z folded to a to z; 0 when none. Written by
    // Xflip.
    int32_t KeyPress = 0;
    // Control key held this frame: 0, 9 (Tab), 162 (Left Ctrl), 112 to 115 (F1 to F4). Written by
    // the pointer update.
    int32_t CntlKey = 0;
    int32_t ForceAttack = 0;  // 1 while Left Shift is held (pointer update)
    std::string SavePath;     // saved-games folder, ending in "/"
    int32_t KillSound = 0;    // 1 while the sound engine's per-frame update must do nothing
    // 1 while the character editor is open (the front end sets and clears it): the frame end then
    // asks before quitting, and the sound upkeep and the map's local sound loops wait.
    int32_t CharEdOpen = 0;
    std::shared_ptr<plat::Timer> _60hz;  // animation, action timelines, pacing, play time
    std::shared_ptr<plat::Timer> _10hz;  // idle and icon animation, flicker, random map sounds
    int32_t WalkMS = 0;                  // millisecond clock at the last walking-frame step
    // Interface modes: 1 trade, 2 options requested, 3 main menu, 4 quick-travel list, 5 quest
    // journal, 6 camping, 7 game statistics, 8 bash-target panel.
    int32_t GUI_Mode = 0;
    int32_t CombatMode = 0;  // COMBAT_*
    // Game rules: 1 "Food Required", 2 "Equipment degrades", 3 "Limited Saves", 4 "Not-random".
    int32_t Rules = 0;
    int32_t Challenges = 0;   // end-game challenges still standing, bits 1 to 13
    int32_t Seed = 0;         // the game seed (rule "Not-random")
    int32_t OldTileSeed = 0;  // tile of the last per-tile reseeding
    int32_t SeedAttempt = 0;  // repeated reseedings for that tile
    // Game statistics 1 to 9: greatest physical hit, slain, slain by arrows, by spells, by
    // portcullis, highest lock picked, highest trap disarmed, quests completed, secrets found.
    std::array<int32_t, SYS_GAMESTATS_SIZE> GameStats{};
    int32_t TurnDelay = 0;         // 60 Hz tick of the last paid round or passed turn
    int32_t Skip_Turns = 0;        // rounds still owed for equipment changes
    int32_t Level_Notify = 0;      // 1 while a level-up is waiting
    int32_t ConstWalk = 0;         // 1 while the walk lock is on
    int32_t KeyWalk = 0;           // 1 when this frame's walk step comes from a walking key
    int32_t EntityNearPlayer = 0;  // 1 when this frame showed a creature that is not neutral
    int32_t RendXmin = 0;          // tile columns and rows drawn, relative to the view origin
    int32_t RendXmax = 0;
    int32_t RendYmin = 0;
    int32_t RendYmax = 0;
    int32_t Offset_Tick = 0;  // pixels still to run of the map view's slide
    int32_t TipCount = 0;     // last playing tip shown
    int32_t RendXOffset = 0;  // horizontal shift of the map view, 0 to 192
    int32_t NumberOfOptions = SYS_NUMBER_OF_OPTIONS;
    std::array<int32_t, SYS_NUMBER_OF_OPTIONS + 1> GameOption{};      // options 1 to 11
    std::array<std::string, SYS_NUMBER_OF_OPTIONS + 1> OptionText{};  // their captions
    int32_t SelectQuickSpell = 0;                                     // quick-spell slot: 1 to 10, 0 none
    int32_t Old_SelectedQuickSpell = 0;                               // the previous choice
    int32_t QuickTravel = 0;                                          // quick-travel points activated (bit set)
    float ScreenFade = 0.0f;                                          // opacity of the black fade over the map view
    float PulseAlpha = 0.0f;    // pulse factor 0 to 1, written by Xflip each frame
    float TorchFlicker = 0.0f;  // last torch flicker factor
    // One-shot warnings shown: 1 the parry warning, 2 "Your weapon is nearly worn out!".
    std::array<int32_t, SYS_MESSAGE_SIZE> Message{};
    int32_t LastFloatie = 0;     // 60 Hz tick of the latest floating text
    int32_t barpos = 0;          // step of the loading bar, 0 to 7
    int32_t Map_Coloration = 0;  // the map's tint, red x 65536 + green x 256 + blue
    float FogFade = 0.0f;        // strength of the fog layer, 0 to 1
    int32_t TGTurns = 0;         // game turns (minutes) since the game began; at most SYS_CLOCK_TURNS_MAX
    int32_t Cycle = 0;           // minute of the day: TGTurns mod 1440
    int32_t TGDays = 0;          // game days elapsed
    int32_t TotalSecs = 0;       // seconds of play before ClickStart
    int32_t ClickStart = 0;      // 60 Hz tick at which the current stretch of play began
    int32_t STAGE = 0;           // 1 the player acts, 2 the creatures act
    int32_t RoundCount = 0;      // rounds used in the current turn
    float DayPhase = 0.0f;       // Cycle / 4, whole numbers: the day dial's angle
    std::array<int32_t, SYS_NARRATIVE_SIZE> Narrative_Exp{};  // 1 per narrative shown
    std::array<int32_t, SYS_QUEST_SIZE> Quest{};              // quest states and story flags
    std::array<int32_t, SYS_NPCHISTORY_SIZE> NPCHistory{};    // 1 once spoken to
    std::array<int32_t, SYS_SPELL_SIZE> Spell{};              // 1 per known spell
    std::array<int32_t, SYS_RECIPE_SIZE> Recipe{};            // 1 per known recipe
    std::string user_input;                                   // last text typed in the script text-entry window

    // Key bindings. All but the eight walking keys hold typed character codes (compared with
    // KeyPress, so a letter binding works only in lower case); the walking keys hold key codes
    // (tested with the key-down query).
    int32_t Key_Equip = 0;
    int32_t Key_Inventory = 0;
    int32_t Key_SpellBook = 0;
    int32_t Key_OpenAll = 0;
    int32_t Key_QuestJournal = 0;
    int32_t Key_Stats = 0;
    int32_t Key_Torch = 0;
    int32_t Key_WalkLock = 0;
    int32_t Key_WalkN = 0;
    int32_t Key_WalkE = 0;
    int32_t Key_WalkS = 0;
    int32_t Key_WalkW = 0;
    int32_t Key_WalkNE = 0;
    int32_t Key_WalkSE = 0;
    int32_t Key_WalkSW = 0;
    int32_t Key_WalkNW = 0;
    int32_t Key_ScreenCap = 0;
    int32_t Key_Alchemy = 0;
    int32_t Key_CombatMode = 0;
    int32_t Key_PassTurn = 0;
    int32_t Key_Camp = 0;
    int32_t Key_GetAll = 0;
    int32_t Key_Layout1 = 0;
    int32_t Key_Layout2 = 0;
    int32_t Key_Gamestats = 0;

    // ---- Methods -----------------------------------------------------------------------------

    // End of every frame of every frame loop: the game's Xflip (game/frame.h) through the hook
    // (TSystemHooks). It waits while the application is in the background, reads the typed key,
    // runs the sound upkeep, draws the screen effects and the pointer, answers the quit requests,
    // takes a screen capture on the capture key, presents the frame at most 60 times a second and
    // advances the pulse. Returns 0; does not return when the player quits. Unhooked, nothing.
    int32_t Xflip();
    // The flicker factor of a glowing lamp for the current tenth of a second
    // (core/tile_randomness.cpp): 1.0, but a random 0.7 to 1.0 when (10 Hz ticks + offset) mod 10
    // is 3 and 0.6 to 1.0 when it is 6; the lamp's tile index as the offset staggers the lamps.
    // Also stored in TorchFlicker.
    float FlickerAlpha(int32_t offset);
    // One-time set-up after construction (core/system_setup.cpp): timers, the default
    // saved-games folder, view bounds, options and key bindings, then "general.cfg" from the
    // working folder, the saved-games folders, and the generator seeded from the clock. A folder
    // that cannot be made is fatal. Returns 0.
    int32_t Init_System();
    // Repeatable per-tile randomness under the rule "Not-random" (core/tile_randomness.cpp);
    // nothing without the rule. A tile other than OldTileSeed reseeds the generator with Seed +
    // tile and throws one draw away; the same tile again reseeds with Seed + tile + SeedAttempt,
    // the count growing by one each time. Returns 0.
    int32_t SetSeed(int32_t tile);
    // The day and night tint Map_Coloration: the game's Update_Map_Color (game/day_night.h)
    // through the hook (TSystemHooks). The zone's Map_Color indoors; outdoors by the minute
    // Cycle: day, dusk (700 to 799), night (800 to 1339), dawn (1340 to 1439). Relights the
    // sconces asked for at minute 760 and switches the ambience at 751 and 1391. Returns 0.
    // Unhooked, nothing.
    int32_t Update_Map_Color();
};

// The frame's end and the day's tint reach the pointer, the windows, the sound and the map, far
// above this layer, so the game gives them at start-up (`Connect_Interface`); an unset hook is
// skipped and its call returns 0.
struct TSystemHooks {
    int32_t (*Xflip)() = nullptr;
    int32_t (*Update_Map_Color)() = nullptr;
};
// Sets the hooks; calling it again replaces them. It is wiring: no reset drops them.
void Set_System_Hooks(const TSystemHooks& hooks);

// The one system object.
extern TSystem Sys;

// Makes Sys a freshly constructed object again (timers dropped, everything at its construction
// value), and the launcher's settings below back to 0.
void Reset_System_Globals();

// 1 while a game runs, 0 from start-up and on the title screen: the main menu sets 0 on entry, a
// load from it or a new game's set-up sets 1. With no character editor open a close request of
// the window then ends the program at once.
extern int32_t InGame;
// InGame back to 0: no game runs.
void Reset_In_Game();

// Set by the launcher: 1 when the player held left shift as it closed (the intro is skipped).
extern int32_t SkipIntro;
// Set by the launcher: 1 when the game window opened windowed.
extern int32_t Windowed;
// The refresh rate in Hz that the opened game window reports; 0 until it is open. Above 60 the
// frame present paces itself by the 60 Hz timer.
extern int32_t RefreshRate;
