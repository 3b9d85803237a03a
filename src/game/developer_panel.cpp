/*
 * Draws the developer diagnostics column. Draw_Developer_Panel writes most lines through Row,
 * which shares one row counter starting at DEV_PANEL_FIRST_ROW; the rules text and the action line
 * are drawn at positions of their own without advancing it. Rules_Text and Action_Line only build
 * strings from the tables below, so they can be checked without drawing. Developer_Frame_End
 * stands apart and only slows the frame.
 */
#include "game/developer_panel.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/zone_files.h"

namespace {

// The action codes' names, by code.
constexpr const char* ACTION_NAMES[] = {
    "DEATH", "IDLE",   "WALK",    "MELEE", "RANGED",  "BOW",   "HIT",     "CAST", "WAND",
    "HELD",  "FROZEN", "STUNNED", "BASH",  "CAMPING", "DYING", "RETREAT", "SWAP",
};
// Bounds the lookup in Action_Line: a code past the table, such as 17, yields an empty line
// instead of reading beyond it.
constexpr int32_t ACTION_NAME_COUNT = int32_t(std::size(ACTION_NAMES));

struct TRuleText {
    int32_t bit;
    const char* text;
};
// The table's order is the text's order, and only the last entry has no trailing spaces; with food
// required and not-random both set the text is "*Food Required  *Not-random".
constexpr TRuleText RULE_TEXTS[] = {
    {RULE_FOOD_REQUIRED, "*Food Required  "},
    {RULE_EQUIPMENT_DEGRADES, "*Equipment degrades  "},
    {RULE_LIMITED_SAVES, "*Limited Saves  "},
    {RULE_NOT_RANDOM, "*Not-random"},
};

// A real number as the panel writes it: single precision, nine significant digits, the point kept.
std::string Real_Text(double value) {
    char text[64];
    // Narrowing to float first shows the single-precision value, and "#" keeps the point: a
    // distance of 3 prints as "3.00000000".
    std::snprintf(text, sizeof text, "%#.9g", double(float(value)));
    return text;
}

void Row(int32_t& row, const std::string& text) {
    // Draws at the current row, then advances it: row 2 lands at y 28, row 3 at y 42.
    plat::DrawText(text, float(DEV_PANEL_X), float(DEV_PANEL_ROW_HEIGHT * row));
    ++row;
}

}  // namespace

std::string Rules_Text(int32_t rules) {
    std::string text;
    for (const TRuleText& rule : RULE_TEXTS)
        if (CheckBit(rules, rule.bit) == 1) text += rule.text;
    return text;
}

std::string Action_Line(const TEntity* highlighted, int32_t player_action) {
    const int32_t action = highlighted ? highlighted->Action : player_action;
    if (action < 0 || action >= ACTION_NAME_COUNT) return "";
    const std::string said = std::string(" Action = ") + ACTION_NAMES[action];
    // The creature's name runs straight into " Action = ", so the word "Player" stands only when
    // nothing is highlighted.
    return highlighted ? highlighted->Name + said : "Player" + said;
}

void Draw_Developer_Panel() {
    if (Sys.DevMode != 1 || !Player || !Pointer) return;
    const TEntity& p = *Player;
    const int32_t pointer_tile = Pointer->Tile;
    plat::SetImageFont(SmallFont);
    plat::SetColor(255, 255, 255);
    int32_t row = DEV_PANEL_FIRST_ROW;
    Row(row, "Mouse Distance from player: " + Real_Text(Distance(p.Tile, pointer_tile)));
    Row(row, "Total Turns: " + std::to_string(Sys.TGTurns) + " - Day Cycle (Mod 1440): " + std::to_string(Sys.Cycle));
    Row(row, "Player X, Y, Tile: " + std::to_string(p.X) + ", " + std::to_string(p.Y) + ", " + std::to_string(p.Tile));
    // The pointer's column and row are derived from its tile by division and remainder over the
    // zone's width.
    Row(row, "Mouse X, Y, Tile: " + std::to_string(pointer_tile % MAP_COLUMNS) + ", " +
                 std::to_string(pointer_tile / MAP_COLUMNS) + ", " + std::to_string(pointer_tile));
    Row(row, "Map Filename: " + Map_Filename + " - Map Name: " + Map_Name);
    // Drawn at a fixed y and left out of the row count. After five rows the counter stands at 7,
    // so the next two lines take y 98 and 112, and the rules fill the slot of row 9.
    plat::DrawText(Rules_Text(Sys.Rules), float(DEV_PANEL_X), float(DEV_PANEL_RULES_Y));
    Row(row, "Player Is Targeted?: " + std::to_string(p.IsTargeted));
    // A null highlighted entity falls back to the player's own action.
    const std::string action = Action_Line(HL_Entity.get(), p.Action);
    if (!action.empty()) plat::DrawText(action, float(DEV_PANEL_X), float(DEV_PANEL_ROW_HEIGHT * row));
}

void Developer_Frame_End() {
    if (Sys.DevMode == 1 && plat::KeyDown(KEY_LETTER_O)) plat::Delay(DEV_SLOW_FRAME_MS);
}
