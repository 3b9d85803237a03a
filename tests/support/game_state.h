// What the rule tests share: the reset of the layers the program links (support/layer_reset.h),
// the generator seeded for chosen draws, the message log read back, a plain creature, the player and
// his inventory, and the sample world's folders. Header-only; it reaches the records of model/ and
// no higher, so a program of model/ links no more than model/ for it (the zone's pieces are in
// support/world_state.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "support/layer_reset.h"

// Seeds the generator with the first seed (from 1 up) whose next draws satisfy `pred`, so that
// the code under test makes those very draws, and returns it. No such seed fails the test.
inline int32_t Seed_Where(const std::function<bool()>& pred) {
    for (int32_t s = 1; s < 200000; ++s) {
        SeedRnd(s);
        if (pred()) {
            SeedRnd(s);
            return s;
        }
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// The message log's lines, oldest first (the log keeps the newest first).
inline std::vector<std::string> Log_Lines() {
    std::vector<std::string> lines;
    for (const auto& line : Message_List) lines.insert(lines.begin(), line->TextLine);
    return lines;
}

// A line of the message log with its colour: 1 for (250, 180, *), 2 for (250, 100, *), 4 for
// (150, 250, *), 5 for a red of 222, 0 for any other colour.
struct LogLine {
    std::string text;
    int32_t colour;
    bool operator==(const LogLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const LogLine& l) {
    return os << '"' << l.text << "\" colour " << l.colour;
}

// The message log's lines with their colours, oldest first.
inline std::vector<LogLine> Log_Coloured() {
    std::vector<LogLine> lines;
    for (const auto& l : Message_List) {
        int32_t code = 0;
        if (l->mR == 250 && l->mG == 180) code = 1;
        if (l->mR == 250 && l->mG == 100) code = 2;
        if (l->mR == 150 && l->mG == 250) code = 4;
        if (l->mR == 222) code = 5;
        lines.insert(lines.begin(), LogLine{l->TextLine, code});
    }
    return lines;
}

// The whole log, oldest first, its lines joined: a message cut into lines reads whole again (each
// line but a message's last keeps the blank it was cut at).
inline std::string Log_Text() {
    std::string text;
    for (const std::string& line : Log_Lines()) text += line;
    return text;
}

// Whether any line of the log is exactly `text`.
inline bool Log_Has_Line(const std::string& text) {
    for (const auto& line : Message_List)
        if (line->TextLine == text) return true;
    return false;
}

// The newest line of the log, "" when it is empty.
inline std::string Last_Line() {
    return Message_List.IsEmpty() ? "" : Message_List.First()->TextLine;
}

// The green of the newest line's colour, -1 when the log is empty.
inline int32_t Last_Line_Green() {
    return Message_List.IsEmpty() ? -1 : Message_List.First()->mG;
}

// A creature standing idle on `tile` with `hp` of `hp` hit points, that bleeds, walks, and never
// flees on its own (no stray draws of the generator). It is not put on `Entity_List`.
inline std::shared_ptr<TEntity> Test_Creature(const std::string& name, int32_t tile, int32_t hp) {
    auto e = std::make_shared<TEntity>();
    e->ID = 7;
    e->Name = name;
    e->Tile = tile;
    e->Action = ACTION_IDLE;
    e->Current_HP = hp;
    e->MAX_HP = hp;
    e->FleeCond = 1;
    e->BloodType = 1;
    e->Mobility = 2;
    return e;
}

// A fresh `Player` standing idle on `tile` with `hp` of `hp` hit points.
inline TEntity& Test_Player(const std::string& name, int32_t tile, int32_t hp) {
    Player = std::make_shared<TEntity>();
    Player->Name = name;
    Player->Tile = tile;
    Player->Action = ACTION_IDLE;
    Player->Current_HP = hp;
    Player->MAX_HP = hp;
    return *Player;
}

// A fresh, empty `PInv`, the player's inventory, its slots made.
inline TInventory& Test_Inventory() {
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    return *PInv;
}

// Points DATpath at `folder` (named without its last "/") for its lifetime, then puts it back.
// Make it after Reset_Game_State, which puts the data folders back to their start values.
class TDataFolder {
public:
    explicit TDataFolder(const std::string& folder) { DATpath = folder + "/"; }
    ~TDataFolder() { DATpath = saved_; }
    TDataFolder(const TDataFolder&) = delete;
    TDataFolder& operator=(const TDataFolder&) = delete;

private:
    std::string saved_ = DATpath;
};

// Points DATpath and GFXpath at the built sample world for its lifetime, then puts them back.
// Make it after Reset_Game_State, which puts the data folders back to their start values.
class TSampleWorldPaths {
public:
    TSampleWorldPaths() {
        DATpath = QUENDRITH_FILES_DIR "/data/";
        GFXpath = QUENDRITH_FILES_DIR "/gfx/";
    }
    ~TSampleWorldPaths() {
        DATpath = saved_dat_;
        GFXpath = saved_gfx_;
    }
    TSampleWorldPaths(const TSampleWorldPaths&) = delete;
    TSampleWorldPaths& operator=(const TSampleWorldPaths&) = delete;

private:
    std::string saved_dat_ = DATpath;
    std::string saved_gfx_ = GFXpath;
};
