// The slide of the view while the player steps, the end of the step, and what foraging finds
// there (turn/walk_slide.h).
//
// Between steps the player stands at column Global_Map_HandleX + 8 and row Global_Map_HandleY +
// 18; during a step the world slides under the player by a fixed amount per frame (not per tick,
// so a step lasts longer at a lower frame rate). In the frame that covers the step the handles
// move by exactly the pixels covered, and the step end takes the player's new position from them
// and sets the slide back to 0, so the picture goes on without a jump.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"
#include "turn/player_hand.h"
#include "turn/stage.h"
#include "turn/walk_function.h"
#include "turn/walk_slide.h"
#include "world/automap.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

// The player stands this many columns and rows from the view's origin between steps.
constexpr int32_t kPlayerViewColumn = 8;
constexpr int32_t kPlayerViewRow = 18;

// One travel direction's slide: the world's pixels per frame, the slide that covers the step
// (reached when the tested axis is at least, or at most, the limit), and the view handles' move.
// A diagonal moves the row handle first and then the column handle by `column_step` when the new
// row handle's parity (of its absolute value) is `column_parity`.
struct TViewSlideRow {
    int32_t dx, dy;
    bool test_x;
    bool at_least;
    int32_t limit;
    int32_t handle_dx, handle_dy;
    int32_t column_step;
    int32_t column_parity;  // 0 even, 1 odd; unused while column_step is 0
};
constexpr std::array<TViewSlideRow, 9> kSlide = {{
    {},
    {0, 1, false, true, 32, 0, -2, 0, 0},     // north
    {-2, 1, false, true, 16, 0, -1, 1, 0},    // north-east
    {-2, 0, true, false, -64, 1, 0, 0, 0},    // east
    {-2, -1, true, false, -32, 0, 1, 1, 0},   // south-east
    {0, -1, false, false, -32, 0, 2, 0, 0},   // south
    {2, -1, false, false, -16, 0, 1, -1, 1},  // south-west
    {2, 0, true, true, 64, -1, 0, 0, 0},      // west
    {2, 1, false, true, 16, 0, -1, -1, 1},    // north-west
}};
// The fog moves with the world, the cloud shadows at twice and the backdrop at half its rate.
constexpr float kCloudRate = 2.0f;
constexpr float kBackdropRate = 0.5f;

bool Covered(const TViewSlideRow& row) {
    const int32_t slide = row.test_x ? MapSlideX : MapSlideY;
    return row.at_least ? slide >= row.limit : slide <= row.limit;
}

void Move_Handles(const TViewSlideRow& row) {
    Global_Map_HandleX += row.handle_dx;
    Global_Map_HandleY += row.handle_dy;
    if (row.column_step != 0 && (std::abs(Global_Map_HandleY) & 1) == row.column_parity)
        Global_Map_HandleX += row.column_step;
}

// ---- Foraging ---------------------------------------------------------------------------------

// Foraging is tried at the turns whose remainder by (kForagePeriod - kForageSkillRate x skill)
// is 1.
constexpr int32_t kForagePeriod = 200;
constexpr int32_t kForageSkillRate = 3;
// Rolls up to this one draw again among the three commonest finds.
constexpr int32_t kForageCommonRolls = 3;
// Rolls below this find something edible; from it on a reagent.
constexpr int32_t kForageFirstReagent = 6;
// The thirst fresh water quenches, as the script that gives it.
constexpr const char* kForageWaterScript = "eat 0 160";

int32_t Run_Walk_Script(const std::string& script) {
    return Script_Request(script, 0, 0, 0);
}

// The find of a first roll r (the common finds draw a second roll).
std::string Forage_Find(int32_t r) {
    if (r <= kForageCommonRolls) return FORAGE_COMMON_FINDS[size_t(Rand(1, 3) - 1)];
    return FORAGE_FINDS[size_t(std::min<int32_t>(r, int32_t(FORAGE_FINDS.size()) - 1))];
}

void Forage(const TEntity& p) {
    const int32_t k = p.NET_SKILL[SKILL_FORAGING];
    if (k <= 0 || !Valid_Tile(p.Tile) || Map_Tile[size_t(p.Tile)].Base >= FORAGE_FLOOR_LIMIT) return;
    // The divisor is never 0 (200 is no multiple of 3); from skill 67 on it is negative and no
    // turn leaves remainder 1.
    if (Sys.TGTurns % (kForagePeriod - kForageSkillRate * k) != 1) return;
    Sys.SetSeed(p.Tile);
    const int32_t r = Rand(1, k);
    const std::string find = Forage_Find(r);
    if (find.empty()) return;
    if (find == FORAGE_WATER) {
        Add_Message("While foraging, you found fresh water!", 4);
        Run_Walk_Script(kForageWaterScript);
        SFX("2_swallow");
        return;
    }
    Add_Message(r < kForageFirstReagent ? "While foraging, you found something edible."
                                        : "While foraging, you found a reagent.",
                4);
    Run_Walk_Script("give_item (" + find + ")");
}

// ---- The step end -----------------------------------------------------------------------------

// The player leaves the old cell for the cell under the moved view handles.
void Player_Arrives(TEntity& p) {
    if (Valid_Tile(p.X + MAP_COLUMNS * p.Y)) ClearBit(Map_Tile[size_t(p.X + MAP_COLUMNS * p.Y)].Flag, TFLAG_OCCUPIED);
    p.Set_Position(Global_Map_HandleX + kPlayerViewColumn, Global_Map_HandleY + kPlayerViewRow);
    p.UpdateZones();
    MapSlideX = 0;
    MapSlideY = 0;
    p.Travel_Dir = 0;
    if (!Valid_Tile(p.Tile)) return;
    TTile& cell = Map_Tile[size_t(p.Tile)];
    SetBit(cell.Flag, TFLAG_OCCUPIED);
    ClearBit(cell.Flag, TFLAG_RESERVED);
}

// What the new cell does to an arriving player: a known trap's warning, a splash (not while the
// left button is held), the rustle of a bush.
void Arrival_Effects(const TEntity& p, int32_t left_button) {
    if (!Valid_Tile(p.Tile)) return;
    const TTile& cell = Map_Tile[size_t(p.Tile)];
    if (cell.Base_Decal == DECAL_TRAP_MARKER) SFX("SFX_Disarm_Fail");
    if (left_button == 0) {
        if (cell.Base == BASE_LAVA) Add_Effect("Footsplash", p.Tile, SPLASH_LAVA);
        if (cell.Base == BASE_SWAMP) Add_Effect("Footsplash", p.Tile, SPLASH_MUD);
        if (cell.Base > BASE_SWAMP) Add_Effect("Footsplash", p.Tile, SPLASH_WATER);
    }
    if (Rustling_Object(cell.Obj)) ADVANCED_SFX("bush_rustle", p.Tile);
}

}  // namespace

bool Anim_View_Slide() {
    if (!Player) return false;
    const int32_t dir = Player->Travel_Dir;
    if (dir < 1 || dir > 8) return false;
    const TViewSlideRow& row = kSlide[size_t(dir)];
    const float fx = float(row.dx), fy = float(row.dy);
    GFX_Offset_X += fx;
    GFX_Offset_Y += fy;
    Cloud_Offset_X += kCloudRate * fx;
    Cloud_Offset_Y += kCloudRate * fy;
    PALX_X += kBackdropRate * fx;
    PALX_Y += kBackdropRate * fy;
    MapSlideX += row.dx;
    MapSlideY += row.dy;
    if (!Covered(row)) return false;
    Move_Handles(row);
    return true;
}

void Anim_Step_End(bool step_done, const int32_t& left_button) {
    if (!step_done || !Player) return;
    // The area search may run scripts that load a zone or end the game: the record is kept alive
    // and the later steps run on whatever player there is then.
    const std::shared_ptr<TEntity> self = Player;
    Player_Arrives(*self);
    AreaCheck(*self);
    if (!Player) return;
    TEntity& p = *Player;
    if (p.SKILL[SKILL_HIDE_SHADOWS] > 0) Check_HideInShadow(p);
    Arrival_Effects(p, left_button);
    p.Action = ACTION_IDLE;
    Advance_Stage();
    if (left_button == 0 && Sys.ConstWalk == 0 && Sys.KeyWalk == 0) p.Frame = PLAYER_FRAME_STAND;
    if (p.NET_SKILL[SKILL_CARTOGRAPHY] > 0) AutoMapUpdate(AUTOMAP_SIGHT);
    Forage(p);
}
