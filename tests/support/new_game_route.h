// The one route of the scripted runs into a new game of the sample hero: the launcher's launch
// button, then New Game on the title screen and the screens that follow it, as a player clicks
// them. Runs written for a title that started a game on one key press keep their frame numbers
// for what happens before the game and shift the rest by NEW_GAME_SHIFT.
#pragma once

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/playthrough_folder.h"

// The frames from the frame in which New Game is clicked to the first frame of play, minus the
// one frame the old single key press took.
inline constexpr int64_t NEW_GAME_SHIFT = 527;
// After the click: F1 in the character editor (the premade fighter, the sample hero, whose
// editor then slides off), the rules screen's continue arrow, and Escape on the prologue's card.
inline constexpr int64_t ROUTE_PREMADE_KEY = 255;
inline constexpr int64_t ROUTE_RULES_ARROW = 335;
inline constexpr int32_t RULES_ARROW_X = 800;
inline constexpr int32_t RULES_ARROW_Y = 550;
inline constexpr int64_t ROUTE_PROLOGUE_ESCAPE = 515;
// Where the menu's New Game entry lies.
inline constexpr int32_t NEW_GAME_X = 300;
inline constexpr int32_t NEW_GAME_Y = 380;

// The launcher's launch click (frames 0 to 2; the title's first frame is 4).
inline std::string Launch_Click() {
    return "0 move 250 430\n1 buttondown 1\n2 buttonup 1\n";
}

// New Game clicked on the title in frame `frame` (the button goes down after it is presented) and
// what the screens that follow it need; play begins NEW_GAME_SHIFT + 1 frames later.
inline std::string New_Game_Click(int64_t frame) {
    std::ostringstream s;
    s << frame << " move " << NEW_GAME_X << " " << NEW_GAME_Y << "\n"
      << frame << " buttondown 1\n"
      << frame + 1 << " buttonup 1\n"
      << frame + ROUTE_PREMADE_KEY << " keydown 112\n"
      << frame + ROUTE_PREMADE_KEY + 2 << " keyup 112\n"
      << frame + ROUTE_RULES_ARROW - 10 << " move " << RULES_ARROW_X << " " << RULES_ARROW_Y << "\n"
      << frame + ROUTE_RULES_ARROW << " buttondown 1\n"
      << frame + ROUTE_RULES_ARROW + 1 << " buttonup 1\n"
      << frame + ROUTE_PROLOGUE_ESCAPE << " keydown 27\n"
      << frame + ROUTE_PROLOGUE_ESCAPE + 1 << " keyup 27\n";
    return s.str();
}

// The same as lines of a frame script (frame, command).
inline std::vector<std::pair<int, std::string>> New_Game_Click_Lines(int64_t frame) {
    std::vector<std::pair<int, std::string>> lines;
    std::istringstream in(New_Game_Click(frame));
    std::string line;
    while (std::getline(in, line)) {
        const auto blank = line.find(' ');
        lines.push_back({std::stoi(line.substr(0, blank)), line.substr(blank + 1)});
    }
    return lines;
}

// From the program's start to play: the launch, then New Game in frame 5; play begins in frame
// 6 + NEW_GAME_SHIFT.
inline std::string New_Game_Route() {
    return Launch_Click() + New_Game_Click(5);
}

// The script with every frame number from `from` on moved `by` frames later (comment and blank
// lines kept).
inline std::string Shift_Frames(const std::string& script, int64_t from, int64_t by) {
    std::istringstream in(script);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int64_t frame = 0;
        if (line.empty() || line[0] == '#' || !(words >> frame)) {
            out << line << "\n";
            continue;
        }
        std::string rest;
        std::getline(words, rest);
        out << (frame >= from ? frame + by : frame) << rest << "\n";
    }
    return out.str();
}

// A script written from the first frame of play (frame numbers as if play began at frame 0),
// preceded by the route into a new game.
inline std::string Via_New_Game(const std::string& script_from_play) {
    return New_Game_Route() + Shift_Frames(script_from_play, 0, NEW_GAME_SHIFT);
}

// The script's lines in the order of their frames (support/playthrough_folder.h).
using playthrough::Sorted_Script;
