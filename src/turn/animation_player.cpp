// The fireflies of a night zone, the player's standing images and the player's melee swing: the
// ordinary swing and the two Double Strike swings, with the strike on a creature, on a map object
// or, for a Great Cleave, on the three tiles in front of the player.
#include <array>
#include <memory>

#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/attack.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"
#include "turn/bash_strike.h"
#include "turn/player_hand.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// ---- Fireflies ---------------------------------------------------------------------------------

// The night in which fireflies rise, in minutes of the day (0 is 8:00): 20:30 to 7:10.
constexpr int32_t FIREFLY_NIGHT_FIRST = 750;
constexpr int32_t FIREFLY_NIGHT_LAST = 1389;
// One pass in this many gives birth to a firefly.
constexpr int32_t FIREFLY_CHANCE = 15;
// The firefly's tile is drawn about the player: columns X - 5 to X + 6, rows Y - 15 to Y + 16.
constexpr int32_t FIREFLY_COLUMNS = 12;
constexpr int32_t FIREFLY_COLUMN_BACK = 6;
constexpr int32_t FIREFLY_ROWS = 32;
constexpr int32_t FIREFLY_ROW_BACK = 16;
// The tiles a firefly may be born on, and the grounds that carry them: grass and 79 to 82.
constexpr int32_t FIREFLY_TILE_FIRST = 1;
constexpr int32_t FIREFLY_TILE_LAST = 19998;
constexpr int32_t FIREFLY_GRASS_FIRST = 1;
constexpr int32_t FIREFLY_GRASS_LAST = 12;
constexpr int32_t FIREFLY_MEADOW_FIRST = 79;
constexpr int32_t FIREFLY_MEADOW_LAST = 82;

bool Is_Firefly_Night() {
    return Sys.Cycle >= FIREFLY_NIGHT_FIRST && Sys.Cycle <= FIREFLY_NIGHT_LAST;
}

// ---- Standing images ---------------------------------------------------------------------------

// The player's two standing images, shown by turns for half a second each (five 10 Hz ticks).
constexpr int32_t IDLE_FRAME_A = 12;
constexpr int32_t IDLE_FRAME_B = 11;
constexpr int32_t IDLE_CYCLE_TICKS = 10;
constexpr int32_t IDLE_HALF_TICKS = 5;

// ---- The melee swing ---------------------------------------------------------------------------

// The stages of a swing: begun (1), swung (2, the sound played), struck (3), struck again (11).
constexpr int32_t SWING_BEGUN = 1;
constexpr int32_t SWING_SWUNG = 2;
constexpr int32_t SWING_STRUCK = 3;
constexpr int32_t SWING_STRUCK_TWICE = 11;
// The swing sound and the first blow, in ticks from the start, the same in every swing.
constexpr int32_t SWING_SOUND_TICK = 15;
constexpr int32_t SWING_STRIKE_TICK = 21;

// From this tick on, the player shows this image.
struct TSwingFrame {
    int32_t from;
    int32_t frame;
};

// One swing: its images in rising ticks, the tick of the second blow (0: none) and of the end.
struct TSwing {
    std::array<TSwingFrame, 9> frames;
    int32_t count;
    int32_t second_strike;
    int32_t end;
};

constexpr TSwing ORDINARY_SWING = {{{{1, 13}, {8, 14}, {15, 15}, {21, 16}, {25, 17}, {40, 12}}}, 6, 0, 40};
constexpr TSwing DOUBLE_STRIKE_SWING = {
    {{{1, 13}, {8, 14}, {15, 15}, {21, 16}, {25, 17}, {40, 16}, {50, 15}, {57, 14}, {70, 12}}}, 9, 45, 70};
// A spear draws back further between its two thrusts.
constexpr TSwing SPEAR_STRIKE_SWING = {
    {{{1, 13}, {8, 14}, {15, 15}, {21, 16}, {35, 14}, {45, 15}, {52, 16}, {56, 17}, {70, 12}}}, 9, 52, 70};

const TSwing& Swing_Of(int32_t feat) {
    if (feat == FEAT_DOUBLE_STRIKE) return DOUBLE_STRIKE_SWING;
    if (feat == FEAT_SPEAR_DOUBLE_STRIKE) return SPEAR_STRIKE_SWING;
    return ORDINARY_SWING;
}

// The tile of the ring of neighbours next to place k (1 to 8), going round by `turn` (1
// clockwise, -1 anticlockwise); 0 beyond the map edge.
int32_t Ring_Neighbour(const TEntity& p, int32_t k, int32_t turn) {
    const int32_t next = (k - 1 + turn + 8) % 8 + 1;
    return p.AreaTile[size_t(next)];
}

// The Great Cleave: the target's tile and the tiles beside it in the ring around the player.
// Every creature standing there is struck, in list order; the first blow that lands is the feat's
// (AI_Attack ends the feat), the others are ordinary blows.
void Great_Cleave(const std::shared_ptr<TEntity>& player, int32_t damage_type) {
    const TEntity& p = *player;
    if (!p.Target_Entity) return;
    const int32_t t = p.Target_Entity->Tile;
    int32_t clockwise = 0, anticlockwise = 0;
    for (int32_t k = 1; k <= 8; ++k) {
        if (p.AreaTile[size_t(k)] != t) continue;
        clockwise = Ring_Neighbour(p, k, 1);
        anticlockwise = Ring_Neighbour(p, k, -1);
        break;
    }
    for (const auto& c : Entity_List) {
        if (!c) continue;
        if (clockwise != 0 && c->Tile == clockwise) AI_Attack(player, c, damage_type);
        if (c->Tile == t) AI_Attack(player, c, damage_type);
        if (anticlockwise != 0 && c->Tile == anticlockwise) AI_Attack(player, c, damage_type);
    }
}

// The blow of an ordinary swing. On a creature, one whole frame is shown first, so the blow
// lands on the image of the swing.
void Ordinary_Strike(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    p.ActionStage = SWING_STRUCK;
    if (Anim_Aims_At_Object(p)) {
        Strike_Map_Object();
        return;
    }
    const int32_t damage_type = Player_Weapon_Hand().Damage_Type;
    if (p.SkillFeat == FEAT_GREAT_CLEAVE) {
        Great_Cleave(player, damage_type);
        return;
    }
    Request_View(TViewMoment::SWING_BLOW);
    AI_Attack(player, p.Target_Entity, damage_type);
    // A Fury Strike is spent even when the blow could not be made.
    if (p.SkillFeat == FEAT_FURY_STRIKE) ClearBit(p.FLAG, EFLAG_FURY_READY);
}

// The first blow of a Double Strike.
void First_Double_Strike(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    p.ActionStage = SWING_STRUCK;
    if (Anim_Aims_At_Object(p)) {
        Strike_Map_Object();
        return;
    }
    AI_Attack(player, p.Target_Entity, Player_Weapon_Hand().Damage_Type);
}

// The second blow of a Double Strike, with the rapid strokes shown over the player.
void Second_Double_Strike(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    if (Anim_Aims_At_Object(p)) {
        Strike_Map_Object();
    } else {
        Add_Effect("Attack Message", p.Tile, FX_BITMAP_RAPID_STRIKE);
        AI_Attack(player, p.Target_Entity, Player_Weapon_Hand().Damage_Type);
    }
    p.ActionStage = SWING_STRUCK_TWICE;
}

// The end of a swing: the player stands idle and the round is spent. A Double Strike is over
// too: its ready mark goes and its cool-down starts.
void End_Swing(TEntity& p, bool double_strike) {
    p.Action = ACTION_IDLE;
    p.ActionStage = 0;
    Advance_Stage();
    if (!double_strike) return;
    p.SkillFeat = 0;
    ClearBit(p.FLAG, EFLAG_DSTRIKE_READY);
    Update_Stats(p);
}

}  // namespace

void Anim_Fireflies() {
    if (!Player) return;
    if (!CheckBit(Map_Flags, ZONE_FLAG_FIREFLIES) || Weather.IsElementsActive != 0 || !Is_Firefly_Night()) return;
    if (Rand(1, FIREFLY_CHANCE) != 1) return;
    const int32_t x = Player->X - FIREFLY_COLUMN_BACK + Rand(1, FIREFLY_COLUMNS);
    const int32_t y = Player->Y - FIREFLY_ROW_BACK + Rand(1, FIREFLY_ROWS);
    const int32_t t = y * MAP_COLUMNS + x;
    if (t < FIREFLY_TILE_FIRST || t > FIREFLY_TILE_LAST) return;
    const int32_t base = Map_Tile[size_t(t)].Base;
    if (base >= FIREFLY_GRASS_FIRST && base <= FIREFLY_GRASS_LAST) Add_Effect("FireFly", t, 0);
    if (base >= FIREFLY_MEADOW_FIRST && base <= FIREFLY_MEADOW_LAST) Add_Effect("FireFly", t, 0);
}

void Anim_Player_Idle_Frames(int32_t left_button) {
    if (!Player || Player->Action != ACTION_IDLE || left_button != 0) return;
    const int32_t ticks = Sys._10hz ? Sys._10hz->Ticks() : 0;
    Player->Frame = ticks % IDLE_CYCLE_TICKS < IDLE_HALF_TICKS ? IDLE_FRAME_A : IDLE_FRAME_B;
}

void Anim_Player_Melee(int32_t elapsed) {
    if (!Player || Player->Action != ACTION_MELEE) return;
    const std::shared_ptr<TEntity> player = Player;
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_MELEE;
    const TSwing& swing = Swing_Of(p.SkillFeat);
    const bool double_strike = swing.second_strike != 0;

    for (int32_t i = 0; i < swing.count; ++i)
        if (elapsed >= swing.frames[size_t(i)].from) p.Frame = swing.frames[size_t(i)].frame;

    if (p.ActionStage == SWING_BEGUN && elapsed >= SWING_SOUND_TICK) {
        SFX("combat_miss");
        p.ActionStage = SWING_SWUNG;
    }
    if (p.ActionStage == SWING_SWUNG && elapsed >= SWING_STRIKE_TICK) {
        if (double_strike)
            First_Double_Strike(player);
        else
            Ordinary_Strike(player);
    }
    if (double_strike && p.ActionStage == SWING_STRUCK && elapsed >= swing.second_strike) Second_Double_Strike(player);
    const int32_t last_stage = double_strike ? SWING_STRUCK_TWICE : SWING_STRUCK;
    if (p.ActionStage == last_stage && elapsed >= swing.end) End_Swing(p, double_strike);
}
