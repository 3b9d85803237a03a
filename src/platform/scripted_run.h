// Scripted and recorded runs.
//
// QUENDRITH_SCRIPT=<file>: the program runs headless (no window unless QUENDRITH_WINDOW=1, no
// sound device) on the virtual clock and takes its input from the file (format: run_script.h).
// Everything a line names for frame N happens when the N-th frame is presented: "shot" and "dump"
// capture that frame just before it is shown; input lines and "quit" are fed just after it, so
// the game sees them while it builds frame N + 1. Relative file names are taken from the folder
// the program was started in. Shots and dumps are written whole (WriteFileWhole): one that cannot
// be written ends the run at once with a message and exit status 4 (kOutputFailedStatus). When
// the script has ended and the program still runs 60 seconds of virtual time later, the run ends
// with a message and exit status 3 (kStuckStatus), so a stuck screen never hangs a test.
// QUENDRITH_CLOCK=<ms> sets where the virtual clock starts (default 100000), so a replay can be
// seeded. QUENDRITH_INTRO=1 lets a scripted or recorded run play the intro.
//
// QUENDRITH_RECORD=<file>: every input the program reads is written, per frame, in the same
// format, so a session played by hand replays as a script. A recording's first line is the
// comment kRecordHeader; that is how a recording is recognised. The record file is refused when
// it is the script being played, or exists and is not a recording (a folder, or a file whose
// first line is not the header). The recording is written to "<file>.part", a file made new (one
// already there is refused), and moved into place when the run ends; a run that ends before its
// first frame recorded nothing and leaves an earlier recording as it was. No shot or dump may
// name the script being played, and their part files are made new as well.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// Exit status of a scripted run stopped because its script ended and the program still ran.
inline constexpr int kStuckStatus = 3;
// Exit status of a scripted run stopped because a shot or dump could not be written.
inline constexpr int kOutputFailedStatus = 4;
// The first line of every recording.
inline constexpr std::string_view kRecordHeader = "# Quendrith recorded run";
// The zlib level of a scripted run's screenshots.
inline constexpr int kShotCompression = 6;

// Reads the environment once at start-up, before any window opens. Returns false (with the
// reason in `error`) when the script cannot be read or parsed or the record file cannot be made.
bool StartScriptedRun(std::string& error);
// Stops recording (flushing the file) and forgets the script. Called at exit; safe to repeat.
void EndScriptedRun();

// True while a script drives the program.
bool ScriptedRun();
// True when windows must not open on a display: a script runs without QUENDRITH_WINDOW=1.
bool ScriptedHeadless();
// True when a scripted or recorded run leaves the intro out, as it does unless QUENDRITH_INTRO=1:
// scripts and recordings then reach the title screen on the same frame whether or not the intro
// would play, and a recording replays with the setting it was made with.
bool ScriptedRunSkipsIntro();

// The game adds its own lines to the state dump (screen, zone, player, ...). The platform writes
// the frame number and the clock first.
void SetDumpWriter(std::function<std::string()> writer);

// The game writes the text of a "message" command to its message log.
void SetMessageWriter(std::function<void(const std::string&)> writer);

// The game sets its random generator to a script's "seed" state, just before the frame of the
// line is presented (after that frame's dumps).
void SetSeedSetter(std::function<void(int32_t)> setter);

// Whether the dump writer, the message writer and the seed setter are set (tests check that they
// leave none behind).
bool DumpWriterSet();
bool MessageWriterSet();
bool SeedSetterSet();

// Runs a script given as text (tests). `base_dir` resolves relative file names.
bool StartScriptText(const std::string& text, const std::string& base_dir, std::string& error);

// Called by Flip around presenting: the shots and dumps of the frame about to be presented, and
// then, after it, the input of that frame, the quit request, the record and the stuck check.
void ScriptBeforePresent();
void ScriptAfterPresent();

}  // namespace plat
