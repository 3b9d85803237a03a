// A creature's step, frame by frame: the walk cycle, the slide toward the neighbour tile by its
// MoveSpeed, and the arrival there with the floor's splash, a known trap's click, a trap plate's
// trap and a floor trigger's script.
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "turn/creature_timelines.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/traps.h"

namespace {

// The walk cycle: frames 2 to 10. A creature of MoveSpeed 1 or more takes the next frame on every
// 60 Hz tick that is 1 past a multiple of CW_WALK_PACE; a slower one every AnimRate ticks.
constexpr int32_t CW_WALK_FIRST = 2;
constexpr int32_t CW_WALK_PAST_LAST = 11;
constexpr int32_t CW_WALK_PACE = 4;
// A MoveSpeed or AnimRate the pass cannot use (a step that would never end, a division by zero)
// is taken as this.
constexpr float CW_SPEED_FALLBACK = 1.0f;
constexpr int32_t CW_RATE_FALLBACK = 1;

// The splash of a floor, by its Base: lava, swamp, other wet floors (Footsplash variants).
constexpr int32_t CW_SPLASH_LAVA = 2;
constexpr int32_t CW_SPLASH_SWAMP = 1;
constexpr int32_t CW_SPLASH_WATER = 0;

// One row of the slide: vertical and horizontal pixels per pass in units of MoveSpeed, and the
// test of the step's end.
enum class TSlideEnd { Y_AT_OR_ABOVE, Y_PAST_ABOVE, X_AT_OR_RIGHT, Y_PAST_BELOW, Y_AT_OR_BELOW, X_AT_OR_LEFT };
struct TSlideRow {
    float dy;
    float dx;
    TSlideEnd end;
    float limit;
};
// Straight steps end on reaching the neighbour (32 pixels up or down, 64 across); diagonal ones
// only once the vertical offset is strictly beyond 16.
constexpr TSlideRow CW_SLIDE[9] = {
    {0, 0, TSlideEnd::Y_AT_OR_ABOVE, 0},     // no step
    {-1, 0, TSlideEnd::Y_AT_OR_ABOVE, -32},  // 1 north
    {-1, 2, TSlideEnd::Y_PAST_ABOVE, -16},   // 2 north-east
    {0, 2, TSlideEnd::X_AT_OR_RIGHT, 64},    // 3 east
    {1, 2, TSlideEnd::Y_PAST_BELOW, 16},     // 4 south-east
    {1, 0, TSlideEnd::Y_AT_OR_BELOW, 32},    // 5 south
    {1, -2, TSlideEnd::Y_PAST_BELOW, 16},    // 6 south-west
    {0, -2, TSlideEnd::X_AT_OR_LEFT, -64},   // 7 west
    {-1, -2, TSlideEnd::Y_PAST_ABOVE, -16},  // 8 north-west
};

float Usable_Speed(const TEntity& c) {
    return c.MoveSpeed > 0 ? c.MoveSpeed : CW_SPEED_FALLBACK;
}

void Walk_Frame(TEntity& c, int32_t now, float speed) {
    if (speed >= 1.0f) {
        if (now % CW_WALK_PACE != 1) return;
        ++c.Frame;
        if (c.Frame == CW_WALK_PAST_LAST) c.Frame = CW_WALK_FIRST;
        return;
    }
    const int32_t rate = c.AnimRate < 1 ? CW_RATE_FALLBACK : c.AnimRate;
    if (rate == 1 || now % rate == 1) ++c.Frame;
    if (c.Frame == CW_WALK_PAST_LAST) c.Frame = CW_WALK_FIRST;
}

// Moves the offsets one pass along the step; at the step's end resets them (the moved ones) and
// Travel_Dir.
void Slide(TEntity& c, float speed) {
    const TSlideRow& row = CW_SLIDE[size_t(c.Travel_Dir)];
    if (row.dy != 0) c.Ent_Slide_Y += row.dy * speed;
    if (row.dx != 0) c.Ent_Slide_X += row.dx * speed;
    bool done = false;
    switch (row.end) {
    case TSlideEnd::Y_AT_OR_ABOVE: done = c.Ent_Slide_Y <= row.limit; break;
    case TSlideEnd::Y_PAST_ABOVE: done = c.Ent_Slide_Y < row.limit; break;
    case TSlideEnd::X_AT_OR_RIGHT: done = c.Ent_Slide_X >= row.limit; break;
    case TSlideEnd::Y_PAST_BELOW: done = c.Ent_Slide_Y > row.limit; break;
    case TSlideEnd::Y_AT_OR_BELOW: done = c.Ent_Slide_Y >= row.limit; break;
    case TSlideEnd::X_AT_OR_LEFT: done = c.Ent_Slide_X <= row.limit; break;
    }
    if (!done) return;
    if (row.dy != 0) c.Ent_Slide_Y = 0;
    if (row.dx != 0) c.Ent_Slide_X = 0;
    c.Travel_Dir = 0;
}

// The creature stands on the tile it stepped to: the marks of the two cells follow it.
void Settle(TEntity& c) {
    if (Valid_Tile(c.Tile)) ClearBit(Map_Tile[size_t(c.Tile)].Flag, TFLAG_OCCUPIED);
    c.Set_Position(c.ToX, c.ToY);
    c.ToX = c.ToY = 0;
    if (Valid_Tile(c.Tile)) SetBit(Map_Tile[size_t(c.Tile)].Flag, TFLAG_OCCUPIED);
    c.Action = ACTION_IDLE;
    if (Valid_Tile(c.Tile)) ClearBit(Map_Tile[size_t(c.Tile)].Flag, TFLAG_RESERVED);
    c.UpdateZones();
}

// What the floor does to a walker's feet: a splash of lava, swamp or water, and the click of a
// known trap.
void Floor_Splash(const TEntity& c, const TTile& cell) {
    if (cell.Base == BASE_LAVA) Add_Effect("Footsplash", c.Tile, CW_SPLASH_LAVA);
    if (cell.Base == BASE_SWAMP) Add_Effect("Footsplash", c.Tile, CW_SPLASH_SWAMP);
    if (cell.Base > BASE_SWAMP) Add_Effect("Footsplash", c.Tile, CW_SPLASH_WATER);
    if (cell.Base_Decal == DECAL_TRAP_MARKER) ADVANCED_SFX("SFX_Disarm_Fail", c.Tile);
}

// A floor trigger: its trap springs on a walker, then its script runs when the record asks for
// it (XT_FLAG set). A trigger cell without a record is no trigger.
void Floor_Trigger(const std::shared_ptr<TEntity>& self, bool flies) {
    const std::shared_ptr<TTInfo> record = TTInfo::Get(self->Tile);
    if (!record) return;
    if (record->Trap != 0 && !flies) Deploy_Trap(record, self);
    if (!record->Script.empty() && record->XT_FLAG != 0) Script_Request(record->Script, record->Tile, 0, 0);
}

void Arrive(const std::shared_ptr<TEntity>& self) {
    TEntity& c = *self;
    Settle(c);
    if (!Valid_Tile(c.Tile)) return;
    const bool flies = CheckBit(c.FLAG, EFLAG_FLIES) != 0;
    const TTile& cell = Map_Tile[size_t(c.Tile)];
    if (!flies) Floor_Splash(c, cell);
    if (cell.Tile_Code == TC_FLOOR_TRIGGER) Floor_Trigger(self, flies);
}

}  // namespace

void Creature_Walk_Timeline(const std::shared_ptr<TEntity>& self, int32_t now) {
    TEntity& c = *self;
    if (c.Action != ACTION_WALK) return;
    // A walk with no step under way has nowhere to arrive: the creature stands where it is.
    if (c.Travel_Dir < 1 || c.Travel_Dir > 8) {
        c.Travel_Dir = 0;
        c.Action = ACTION_IDLE;
        return;
    }
    const float speed = Usable_Speed(c);
    Walk_Frame(c, now, speed);
    Slide(c, speed);
    // The last walk frame stays until the idle frame of the next pass.
    if (c.Travel_Dir == 0) Arrive(self);
}
