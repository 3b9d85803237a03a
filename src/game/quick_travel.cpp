/*
 * Moves the player to a known quick-travel point. QuickTravel checks the point's bit in
 * Sys.QuickTravel and the refusals, then closes the container and inventory windows and presents
 * fifteen frames. It then passes game time for the trip's steps: the distance between the two
 * zones' grid places, read from their names. In the same zone the player is only moved; otherwise
 * the zone is loaded first and every timed effect ends. Afterwards, as the rules allow, thirst and
 * hunger drop, boots wear by the steps, and the travel challenge fails.
 */
#include "game/quick_travel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/challenges.h"
#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "creatures/checks_search.h"
#include "creatures/derived_values.h"
#include "creatures/timed_effects.h"
#include "game/new_game.h"
#include "game/zone_loading.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/stage.h"
#include "ui/pointer.h"
#include "world/cell_queries.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

// The start zone lies on the world grid at this column and row.
constexpr int32_t START_ZONE_GRID = 50;
// A hostile creature nearer than this many columns and rows stops the trip.
constexpr int32_t ENEMY_COLUMNS = 9;
constexpr int32_t ENEMY_ROWS = 25;
// Frames drawn and presented before the trip's time passes.
constexpr int32_t TRAVEL_FRAMES = 15;
// Thirst, hunger and boot wear per step; wear varies by Rand(-WEAR_SPREAD, WEAR_SPREAD), so three
// steps wear 30 plus that.
constexpr int32_t THIRST_PER_STEP = 100;
constexpr int32_t HUNGER_PER_STEP = 80;
constexpr int32_t WEAR_PER_STEP = 10;
constexpr int32_t WEAR_SPREAD = 5;
// The challenge of never quick travelling, "The Journeymaster".
constexpr int32_t CHALLENGE_JOURNEYMASTER = 6;
// The second argument of Add_Message for refusals, the travel notice and the boot messages.
constexpr int32_t REFUSAL = 1;
constexpr int32_t TRAVEL_LINE = 5;
constexpr int32_t WEAR_LINE = 7;
// The view's top-left cell is put this many columns left of and rows above the player's new tile.
constexpr int32_t VIEW_COLUMN_OFFSET = 8;
constexpr int32_t VIEW_ROW_OFFSET = 18;
// Cloud offset in pixels per column and row of distance travelled.
constexpr float CLOUD_PIXELS_PER_COLUMN = 64.0f;
constexpr float CLOUD_PIXELS_PER_ROW = 32.0f;

// The grid column and row of a zone name: the first two characters, then the rest, each read as
// the decimal number at its start (0 when it starts with none).
void Grid_Of(const std::string& zone, int32_t& column, int32_t& row) {
    // For example "0512" gives column 5 and row 12; a name of two characters or fewer gives row 0.
    column = int32_t(std::strtol(zone.substr(0, 2).c_str(), nullptr, 10));
    row = zone.size() > 2 ? int32_t(std::strtol(zone.substr(2).c_str(), nullptr, 10)) : 0;
}

// Every entity that is not neutral counts when strictly within 9 columns and 25 rows on each side
// of the player's X and Y.
bool Enemy_Near(const TEntity& player) {
    bool near = false;
    for (const auto& e : Entity_List) {
        if (!e || e->Alignment == ALIGNMENT_NEUTRAL) continue;
        if (player.X - ENEMY_COLUMNS < e->X && e->X < player.X + ENEMY_COLUMNS && player.Y - ENEMY_ROWS < e->Y &&
            e->Y < player.Y + ENEMY_ROWS)
            near = true;
    }
    return near;
}

// The first refusal that holds, or an empty text when the trip may go.
std::string Refusal(const TEntity& player) {
    // Tested in this order, so the zone flag's refusal wins over all others.
    if (CheckBit(Map_Flags, ZONE_FLAG_QUICK_TRAVEL) == 0) return "You cannot Quick Travel from here.";
    if (Enemy_Near(player)) return "You cannot Quick Travel when enemies are near!";
    if (CheckBit(player.FLAG, EFLAG_STARVING) != 0) return "You cannot Quick Travel when you are starving!";
    if (CheckBit(player.FLAG, EFLAG_DEHYDRATED) != 0) return "You cannot Quick Travel when you are dehydrated!";
    if (CheckBit(player.FLAG, EFLAG_OVERBURDENED) != 0) return "You cannot Quick Travel when you are overburdened!";
    if (player.Effect[EFFECT_POISONED] > 0) return "You cannot Quick Travel while poisoned! Seek aid before traveling.";
    return std::string();
}

// Puts the player on the free tile nearest the arrival tile, with the view and the clouds moved
// by the distance covered.
void Place_Player(TEntity& player, int32_t arrival) {
    // The offsets are set, not added, from the arrival tile: an arrival three columns and two rows
    // away gives 192 and 64 pixels.
    Cloud_Offset_X = float(std::abs(arrival % MAP_COLUMNS - player.X)) * CLOUD_PIXELS_PER_COLUMN;
    Cloud_Offset_Y = float(std::abs(arrival / MAP_COLUMNS - player.Y)) * CLOUD_PIXELS_PER_ROW;
    // The view is placed from the tile Get_Drop_Space returns, not from the arrival tile.
    const int32_t t = Get_Drop_Space(arrival);
    // The old tile loses its occupied bit before the move, and the new tile gains it afterwards.
    ClearBit(Map_Tile[size_t(player.Tile)].Flag, TFLAG_OCCUPIED);
    Global_Map_HandleX = t % MAP_COLUMNS - VIEW_COLUMN_OFFSET;
    Global_Map_HandleY = t / MAP_COLUMNS - VIEW_ROW_OFFSET;
    player.Set_Tile(t);
    player.UpdateZones();
    SetBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED);
}

void End_Timed_Effects(TEntity& player) {
    // Slot 0 is skipped; each positive effect is zeroed before Remove_Effect is called with its
    // id.
    for (int32_t id = 1; id < ENTITY_EFFECT_SLOTS; ++id) {
        if (player.Effect[size_t(id)] <= 0) continue;
        player.Effect[size_t(id)] = 0;
        Remove_Effect(player, id);
    }
}

void Wear_Boots(TEntity& player, int32_t steps) {
    const int32_t wear = steps * WEAR_PER_STEP + Rand(-WEAR_SPREAD, WEAR_SPREAD);
    std::shared_ptr<TItem>& boots = PInv->Item[size_t(SLOT_BOOTS)];
    // An empty description means no boots: no wear and no message.
    if (boots->Description.empty()) return;
    boots->CondCurrent -= wear;
    Add_Message("Your " + boots->Description + " wore out " + std::to_string(wear) + " points during your travels.",
                WEAR_LINE);
    // For example, condition 20 with wear 30 falls to -10, so the boots are replaced by an empty
    // item and the stats are recomputed.
    if (boots->CondCurrent >= 0) return;
    Add_Message("Your " + boots->Description + " fell apart before you reached your destination!", WEAR_LINE);
    boots = std::make_shared<TItem>();
    Update_Stats(player);
}

}  // namespace

// Sums the column and row differences. The start zone counts as 50,50, and as 51 when the target
// is also 50,50, so that trip costs one step; from the start zone to "5248" is 2 + 2 = 4.
int32_t Quick_Travel_Steps(const std::string& from, const std::string& to) {
    int32_t column = 0, row = 0, to_column = 0, to_row = 0;
    Grid_Of(to, to_column, to_row);
    if (from == START_ZONE) {
        column = row = START_ZONE_GRID;
        if (to_column == START_ZONE_GRID && to_row == START_ZONE_GRID) column = START_ZONE_GRID + 1;
    } else {
        Grid_Of(from, column, row);
    }
    return std::abs(column - to_column) + std::abs(row - to_row);
}

int32_t QuickTravel(int32_t code) {
    // FOCUS_TRAVEL_FIRST itself gives point 1.
    const int32_t point = code - FOCUS_TRAVEL_FIRST + 1;
    if (point < 1 || point > QT_COUNT || !Player || !PInv) return 0;
    TEntity& player = *Player;
    // An unknown point just closes the travel list, with no message.
    if (CheckBit(Sys.QuickTravel, point) == 0) {
        ClearBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
        return 0;
    }
    const std::string refusal = Refusal(player);
    if (!refusal.empty()) {
        ClearBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
        Add_Message(refusal, REFUSAL);
        Play_Notice();
        return 0;
    }
    if (GUI_Container) TContainer::Close();
    if (GUI_Inventory.gui != 0) Close(GUI_Inventory);

    const std::string& name = QT_Location[size_t(point - 1)];
    const std::string& zone = QT_Map[size_t(point - 1)];
    const int32_t arrival = QT_Tile[size_t(point - 1)];
    const int32_t steps = Quick_Travel_Steps(Map_Filename, zone);
    SFX("sfx_qt");
    Add_Message("Quick Traveling to " + name + "...", TRAVEL_LINE);
    for (int32_t f = 0; f < TRAVEL_FRAMES; ++f) {
        plat::Cls();
        Draw_Game_Screen();
        Sys.Xflip();
    }
    // A trip within one zone other than the start zone has 0 steps, so no turns pass here.
    EndOfTurn(steps * QUICK_TRAVEL_TURNS_PER_STEP);

    // Same zone: no load, and timed effects stay.
    if (zone == Map_Filename) {
        Place_Player(player, arrival);
        EndOfTurn(1);
        AreaCheck(player);
    } else {
        std::string failure;
        Load_Zone(zone, 0, ZONE_TRAVEL, &failure);
        // On a failed load the time is already spent; no food or wear cost follows, and the
        // challenge stays intact.
        if (!failure.empty()) {
            // The point's zone is missing or damaged: the player stays where the trip began,
            // having spent the time, and nothing else of the trip happens.
            Add_Message("The way to " + name + " is lost: " + failure, REFUSAL);
            std::fprintf(stderr, "Quick travel to %s failed: %s\n", zone.c_str(), failure.c_str());
            ClearBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
            return 0;
        }
        TEntity& arrived = *Player;
        Place_Player(arrived, arrival);
        ClearBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
        EndOfTurn(1);
        AreaCheck(arrived);
        End_Timed_Effects(arrived);
    }
    // The player is taken from Player again after any load, not through the reference held before
    // it.
    TEntity& traveller = *Player;
    if (CheckBit(Sys.Rules, RULE_FOOD_REQUIRED) != 0) {
        // Clamped at 0: four steps take 400 thirst and 320 hunger.
        traveller.Thirst = std::max(traveller.Thirst - steps * THIRST_PER_STEP, 0);
        traveller.Hunger = std::max(traveller.Hunger - steps * HUNGER_PER_STEP, 0);
    }
    if (CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES) != 0 && steps > 0) Wear_Boots(traveller, steps);
    // Reached after every completed trip, whether within a zone or not; refusals and failed loads
    // return earlier.
    FailChallenge(CHALLENGE_JOURNEYMASTER);
    return 0;
}
