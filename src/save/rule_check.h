// The rule check before saving or loading under the game rule "Limited Saves": the hero may save,
// and load another game while one runs, only when out of danger.
#pragma once

#include <cstdint>
#include <string>

// The view window of the hostile-creature test: columns 0 to 16 and rows 0 to 42 counted from the
// view origin (Global_Map_HandleX, Global_Map_HandleY).
inline constexpr int32_t RULE_CHECK_VIEW_COLUMNS = 17;
inline constexpr int32_t RULE_CHECK_VIEW_ROWS = 43;

// Runs every test on `Player` in a fixed order (low hit points; each critical injury, FLAG bits 1
// to 3; the curse, bit 6; each disease, bits 7 to 11; poison; a hostile or angered creature that
// can move standing in the view window). Each failing test writes "Rule violation! Cannot " +
// `action` + its reason to the log in colour 1; a hostile creature gives one line however many
// there are. With any failure the notice sound plays once and 0 is returned; otherwise 1, with no
// line and no sound. Changes no game state.
int32_t OkToLoadSave(const std::string& action);
