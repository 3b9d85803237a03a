// The global state every test must leave as it found it, so that no test depends on the ones run
// before it. The test main (support/test_main.cpp) takes each probe's state before the first test
// and again after every test: a test that leaves one changed fails, naming what it left and how,
// and the probe puts the start back so that the tests after it are not blamed too.
//
// The test main probes the platform's state (the clock, a scripted run and its hooks, the input,
// the audio driver, the file-fault hook, the working folder, the environment the game reads).
// The test programs above the platform add the probes of their own layers (support/
// core_probes.cpp, support/game_probes.cpp) with the registrars below.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TLeakProbe {
    std::string what;                                       // names the state in a failure
    std::function<std::string()> state;                     // the state as text
    std::function<void(const std::string& start)> restore;  // puts the start state back
};

// Adds probes to the check; returns the number added (for a registrar's static initialiser).
int Add_Leak_Probes(std::vector<TLeakProbe> probes);
// A step run once before the start state is taken: the state every test of the program starts
// from (the game programs' one reset, which every game test starts from).
int Add_Leak_Baseline(std::function<void()> step);
