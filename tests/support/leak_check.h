// The global state every test must leave as it found it, so that no test depends on the ones run
// before it. The test main (support/test_main.cpp) takes each probe's state before the first test
// and again after every test: a test that leaves one changed fails, naming what it left and how,
// and the probe puts the start back so that the tests after it are not blamed too.
//
// The test main probes the platform's state (the clock, a scripted run and its hooks, the input,
// the audio driver, the file-fault hook, the working folder, the environment the game reads).
// Each test program above the platform adds the probes of the layers it links with the registrars
// below: support/<folder>_probes.cpp for each folder of src/ up to its top layer that has such a
// file (tests/CMakeLists.txt), core_probes.cpp first, which also sets the start state as the
// reset of the layers the program links (support/layer_reset.h).
#pragma once

#include <cstdint>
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
// from (the reset of the layers the program links, which every rule test starts from).
int Add_Leak_Baseline(std::function<void()> step);

// A probe of an answer that stands in for a window a player would answer: "set" or "none"; `clear`
// puts back none.
inline TLeakProbe Answer_Probe(const char* what, std::function<bool()> set, std::function<void()> clear) {
    return {what, [set] { return set() ? std::string("set") : std::string("none"); },
            [clear](const std::string&) { clear(); }};
}

// A probe of a number global.
inline TLeakProbe Number_Probe(const char* what, int32_t& number) {
    return {what, [&number] { return std::to_string(number); },
            [&number](const std::string& start) { number = std::stoi(start); }};
}
