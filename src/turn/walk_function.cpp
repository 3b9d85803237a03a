#include "turn/walk_function.h"

#include <array>
#include <memory>

#include "core/checks.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/afflictions.h"
#include "creatures/checks_search.h"
#include "creatures/steps.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/disarm.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

TWalkHooks g_walk_hooks;

// The edges of the map that load the neighbouring zone: the player's position and the
// directions that cross it; the first matching row wins.
struct TEdge {
    bool (*at)(const TEntity& p);
    std::array<int32_t, 3> dirs;
    int32_t zone_dir;  // AutoLoad_Map's direction
};
constexpr int32_t kTopRows = 2;               // rows 0 and 1 lie on the top edge
constexpr int32_t kBottomRow = MAP_ROWS - 3;  // rows below it lie on the bottom edge
constexpr int32_t kLastColumn = MAP_COLUMNS - 1;
const std::array<TEdge, 4> kEdges = {{
    {[](const TEntity& p) { return p.Y < kTopRows; }, {FACING_NW, FACING_N, FACING_NE}, 1},
    {[](const TEntity& p) { return p.X == kLastColumn; }, {FACING_NE, FACING_E, FACING_SE}, 2},
    {[](const TEntity& p) { return p.Y > kBottomRow; }, {FACING_SE, FACING_S, FACING_SW}, 3},
    {[](const TEntity& p) { return p.X == 0; }, {FACING_SW, FACING_W, FACING_NW}, 4},
}};

bool Ready_To_Step(const TEntity& p) {
    // A step still sliding (the player set idle in mid-slide) would start again from the old tile.
    return p.Action == ACTION_IDLE && p.Travel_Dir == 0 && Sys.Skip_Turns <= 0 && Sys.ForceAttack == 0;
}

// A creature on the target tile: a neutral idle one that does not keep its place is asked to
// step aside. True when one stands there (the step is over for this frame).
bool Someone_In_The_Way(int32_t t) {
    if (!Valid_Tile(t) || !CheckBit(Map_Cell(t).Flag, TFLAG_OCCUPIED)) return false;
    for (const std::shared_ptr<TEntity>& e : Entity_List) {
        if (!e || e->Tile != t) continue;
        if (e->Alignment == ALIGNMENT_NEUTRAL && e->Action == ACTION_IDLE && e->Mobility != MOBILITY_STAYS)
            MoveRandom(*e);
        return true;
    }
    return false;
}

void Overloaded() {
    Add_Message("Your inventory is too heavy...you cannot move!", 1);
    Play_Notice();
    Request_Input_Flush();
    Sys.ConstWalk = 0;
}

// True when the step crosses the map's edge; the neighbouring zone is then loaded.
bool Map_Edge(const TEntity& p, int32_t d0) {
    for (const TEdge& edge : kEdges) {
        if (!edge.at(p)) continue;
        for (int32_t d : edge.dirs) {
            if (d != d0) continue;
            if (g_walk_hooks.autoload_map) g_walk_hooks.autoload_map(edge.zone_dir);
            return true;
        }
    }
    return false;
}

// A spotted trap on the floor ahead is offered for disarming. False when the player declines.
bool Pass_Known_Trap(int32_t t) {
    if (!Valid_Tile(t) || Map_Cell(t).Tile_Code != TC_FLOOR_TRIGGER) return true;
    // A floor trigger without a record holds no trap.
    Selected_Ext_Tile = TTInfo::Get(t);
    const std::shared_ptr<TTInfo> record = Selected_Ext_Tile;
    if (!record || record->Trap <= 0 || !CheckBit(Map_Cell(t).Flag, TFLAG_TRAP_KNOWN)) return true;
    return DisarmTrap(record) != -1;
}

// A scripted obstacle ahead: its script runs and one turn passes, the creatures taking no stage.
bool Scripted_Obstacle(int32_t t) {
    if (!Valid_Tile(t) || Map_Cell(t).Tile_Code != TC_SCRIPTED_OBSTACLE) return false;
    Script_Request(TTInfo::Get_Script(t), t, 0, 0);
    Request_Mouse_Clear();
    EndOfTurn(1);
    if (Player) AreaCheck(*Player);
    return true;
}

// Of the two neighbouring directions, each open one replaces the blocked one: the second wins.
int32_t Side_Step(int32_t d0, const TStepCodes& code) {
    int32_t d = d0;
    if (code[size_t(WALK_SIDE_FIRST[d0])] < MOVE_BLOCKED) d = WALK_SIDE_FIRST[d0];
    if (code[size_t(WALK_SIDE_SECOND[d0])] < MOVE_BLOCKED) d = WALK_SIDE_SECOND[d0];
    return d;
}

// The cell being left: splashes, the swamp's leeches and the rustle of a bush.
void Leave_Cell(TEntity& p) {
    if (!Valid_Tile(p.Tile)) return;
    const TTile& cell = Map_Cell(p.Tile);
    const int32_t tile = p.Tile;
    if (cell.Base == BASE_LAVA) Add_Effect("Footsplash", tile, SPLASH_LAVA);
    if (cell.Base == BASE_SWAMP) {
        Add_Effect("Footsplash", tile, SPLASH_MUD);
        if (Rand(1, LEECH_CHANCE) == LEECH_ROLL && !CheckBit(p.FLAG, EFLAG_BLOODBOIL)) {
            Add_Message("You have found Vampire Leeches on your legs after passing through the swamp!", 1);
            Catch_Disease(p, EFLAG_BLOODBOIL);
        }
    }
    if (cell.Base > BASE_SWAMP) Add_Effect("Footsplash", tile, SPLASH_WATER);
    if (Rustling_Object(cell.Obj)) ADVANCED_SFX("bush_rustle", tile);
}

void Start_Step(TEntity& p, int32_t d) {
    p.Travel_Dir = d;
    SetBit(Map_Cell(p.AreaTile[size_t(d)]).Flag, TFLAG_RESERVED);
    p.Action = ACTION_WALK;
    Leave_Cell(p);
}

}  // namespace

TStepCodes Step_Codes(const TEntity& p) {
    TStepCodes code{};
    for (size_t i = 1; i <= 8; ++i) {
        const int32_t t = p.AreaTile[i];
        code[i] = (t == 0 || t == MAP_TILES - 1 || !Valid_Tile(t)) ? MOVE_BLOCKED : Map_Cell(t).ClearToMove(0);
    }
    const auto wall = [&](int32_t dir) {
        const int32_t t = p.AreaTile[size_t(dir)];
        return Valid_Tile(t) && Map_Cell(t).Barrier == BARRIER_WALL;
    };
    if (wall(FACING_NE) || wall(FACING_NW)) code[FACING_N] = MOVE_BLOCKED;
    if (wall(FACING_SE) || wall(FACING_SW)) code[FACING_S] = MOVE_BLOCKED;
    return code;
}

void Set_Walk_Hooks(const TWalkHooks& hooks) {
    g_walk_hooks = hooks;
}

const TWalkHooks& Walk_Hooks() {
    return g_walk_hooks;
}

int32_t Walk_Function(int32_t d0) {
    if (!Player || !Ready_To_Step(*Player)) return 0;
    // 0 until the pointer has first been over the world view: no direction, no step.
    if (d0 < 1 || d0 > 8) return 0;
    const int32_t t = Player->AreaTile[size_t(d0)];
    if (Someone_In_The_Way(t)) return 0;
    if (g_walk_hooks.end_viewing_glass) g_walk_hooks.end_viewing_glass();
    if (g_walk_hooks.held_back && g_walk_hooks.held_back()) return 0;
    if (CheckBit(Player->FLAG, EFLAG_OVERBURDENED)) {
        Overloaded();
        return 0;
    }
    if (g_walk_hooks.close_container) g_walk_hooks.close_container();
    ClearBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
    ClearBit(Sys.GUI_Mode, GUI_MODE_ARCHERY);
    if (Map_Edge(*Player, d0)) return 0;

    const TStepCodes code = Step_Codes(*Player);
    if (!Pass_Known_Trap(t)) return 0;
    // The trap's question runs frames of its own and a failed attempt may have ended the game.
    if (!Player) return 0;
    int32_t d = d0;
    if (code[size_t(d0)] == MOVE_BLOCKED) {
        if (Scripted_Obstacle(t)) return 0;
        d = Side_Step(d0, code);
    }
    TEntity& p = *Player;
    if (code[size_t(d)] < MOVE_BLOCKED) {
        Start_Step(p, d);
    } else {
        p.Facing = d;
        p.Frame = PLAYER_FRAME_STAND_ALT;
    }
    return 0;
}
