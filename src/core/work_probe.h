// Named spans of the game's work that a benchmark may time: each span tells the probe, when one is
// set, as it begins and as it ends. No probe is set in play, and a span then costs one test.
#pragma once

#include <string>

// The spans watched.
enum class TWorkSpan {
    Launcher,   // the launcher, from its opening to the launch
    TitleMenu,  // the title screen and its menus, from their entry until a game starts
    ZoneLoad,   // entering a zone (the name is the zone's)
    Save,       // saving into a slot (the name is the save's)
    Load,       // loading a slot (the name is the slot's number)
};

// Called with the span, true at its beginning and false at its end, and the span's name.
using TWorkProbe = void (*)(TWorkSpan span, bool begins, const std::string& name);

// Sets the probe (nullptr for none).
void Set_Work_Probe(TWorkProbe probe);
// No probe.
void Reset_Work_Probe();

// Tells the probe that a span begins, and at the end of the scope that it ends (however the scope
// is left).
class TWorkSpanScope {
public:
    TWorkSpanScope(TWorkSpan span, const std::string& name);
    ~TWorkSpanScope();
    TWorkSpanScope(const TWorkSpanScope&) = delete;
    TWorkSpanScope& operator=(const TWorkSpanScope&) = delete;

private:
    TWorkSpan span_;
    std::string name_;
};
