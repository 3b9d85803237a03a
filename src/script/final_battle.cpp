// The final battle: the hero chooses a side and is sent onto the battlefield, where the first
// lines of both armies take the field; four waves of reinforcements follow on the scene timers,
// the last bringing each side's Dimensional Eye; the slaying of the enemy's eye wins the game and
// ends it with the epilogue, the final score and the title screen. The battle only places the
// troops and sets their sides; the creature rules do the fighting.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "model/entity.h"
#include "script/epilogue.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "script/story_events.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// The waves come on the scene timers of their own numbers.
constexpr int32_t FIRST_WAVE = STORY_TIMER_FIRST;

// The placements of one line: positions 1 to 12 are Erubor's, 13 to 24 Malkur's.
constexpr size_t LINE_SIZE = 24;
constexpr size_t ERUBOR_POSITIONS = 12;
using TLine = std::array<int32_t, LINE_SIZE>;

// Formation A: the two armies facing each other across the field, Erubor's to the north.
constexpr TLine FORMATION_A = {9550,  9351,  9751,  9552,  9753,  9253,  9554,  9154,  9355,  9656,  9156,  9457,
                               16154, 16355, 16056, 16257, 15957, 16158, 15758, 15959, 15559, 15760, 15561, 15261};
// Formation B: the two armies abreast, Erubor's to the west.
constexpr TLine FORMATION_B = {11844, 12043, 12245, 12343, 12242, 12643, 12842, 12641, 13041, 13142, 13540, 13741,
                               11964, 12463, 12465, 12467, 12964, 12966, 13266, 13665, 13468, 14164, 14363, 14367};
// The last wave: one eye for each side.
constexpr std::array<int32_t, 2> EYE_TILES = {9554, 16158};
constexpr std::array<int32_t, 2> EYE_ROWS = {140, 41};

// Each army marches on the other: a creature without a target walks back to its home tile.
constexpr int32_t ERUBOR_HOME = 13458;
constexpr int32_t MALKUR_HOME = 11454;
constexpr int32_t ERUBOR_FACING = 5;  // south
// The species the opposing army is given so that it fights, and the one that keeps Erubor's
// troops of the first reinforcements together when the hero fights for Erubor.
constexpr int32_t SPECIES_FOE = 1;
constexpr int32_t SPECIES_ALLY = 50;

// Where the hero arrives on each side.
constexpr const char* ERUBOR_ARRIVAL = "move_player 8753 ; areacheck";
constexpr const char* MALKUR_ARRIVAL = "move_player 16161 ; areacheck";

// One line of troops: its tiles, its creature rows in position order, the positions (1-based)
// left out on the hero's own side, and the scene timer it starts.
struct TLineUp {
    const TLine* tiles;
    TLine rows;
    std::array<int32_t, 2> left_out_erubor;  // when the hero fights for Erubor; 0 none
    std::array<int32_t, 2> left_out_malkur;  // when the hero fights for Malkur
    int32_t next_timer;
    int32_t next_passes;
};

// Dwarves of the north against goblin hackers with their archers in the middle.
constexpr TLineUp FIRST_LINE = {
    &FORMATION_A,
    {137, 137, 137, 137, 137, 137, 137, 137, 137, 137, 137, 137, 27, 27, 27, 27, 28, 28, 28, 28, 27, 27, 27, 27},
    {4, 9},
    {16, 21},
    FIRST_WAVE,
    100};
constexpr std::array<TLineUp, 3> WAVES = {{
    // Rangers against goblins and a herd of Taurax.
    {&FORMATION_A,
     {113, 113, 113, 113, 113, 113, 113, 113, 113, 113, 113, 113, 27, 27, 27, 39, 39, 39, 39, 39, 39, 27, 27, 27},
     {4, 9},
     {16, 21},
     281,
     100},
    // Mercenaries against the skeletal army, two kinds of the dead in turn.
    {&FORMATION_A,
     {139, 139, 139, 139, 139, 139, 139, 139, 139, 139, 139, 139, 18, 19, 18, 19, 18, 19, 18, 19, 18, 19, 18, 19},
     {4, 9},
     {16, 21},
     282,
     60},
    // Dwarves again against the phoenixes flanking the Taurax spearmasters, the armies abreast.
    {&FORMATION_B,
     {137, 137, 137, 137, 137, 137, 137, 137, 137, 137, 137, 137, 16, 16, 16, 16, 40, 40, 40, 40, 16, 16, 16, 16},
     {4, 0},
     {16, 0},
     STORY_WAVE_LAST,
     100},
}};

constexpr std::array<const char*, 4> WAVE_TEXTS = {
    "Reinforcements on both sides are arriving. Erubor has called on the Rangers of Elderoak to aid his cause; "
    "Malkur has brought in a herd of Taurax!",
    "Another wave from both sides! Erubor has bought the allegiance of the Dark Steel Mercenaries; Malkur summons "
    "a skeletal army that Baizel crafted for him!",
    "The battle continues! Erubor receives another company of Dwarves from the north. Malkur summons a murder of "
    "Phoenix backed by a herd Taurax Spearmasters!",
    "With both sides depleated of forces, each brings in their final combatant. Erubor has summoned a Dimensional "
    "Eye from the Etherplane, and Malkur brings forth a Dimensional Eye from the Realm of Flame!",
};

bool For_Erubor() {
    return Sys.Quest[QUEST_FINAL_SIDE] == FINAL_SIDE_ERUBOR;
}

bool Left_Out(const TLineUp& line, size_t position) {
    for (int32_t p : For_Erubor() ? line.left_out_erubor : line.left_out_malkur)
        if (p == int32_t(position)) return true;
    return false;
}

// The side settings a troop gets after it is made. With the hero for Erubor, Erubor's troops keep
// the table's alignment and species (but for the first reinforcements, made neutral allies) and
// Malkur's become the foe's species; with the hero for Malkur, Erubor's troops turn hostile foes
// and Malkur's neutral allies.
void Side_Settings(TEntity& e, bool erubor_troop, bool first_reinforcements) {
    e.HomeTile = erubor_troop ? ERUBOR_HOME : MALKUR_HOME;
    if (erubor_troop) e.Facing = ERUBOR_FACING;
    if (For_Erubor()) {
        if (!erubor_troop) {
            e.Species = SPECIES_FOE;
        } else if (first_reinforcements) {
            e.Alignment = ALIGNMENT_NEUTRAL;
            e.Species = SPECIES_ALLY;
        }
    } else if (erubor_troop) {
        e.Alignment = ALIGNMENT_HOSTILE;
        e.Species = SPECIES_FOE;
    } else {
        e.Alignment = ALIGNMENT_NEUTRAL;
        e.Species = SPECIES_ALLY;
    }
}

// A creature that may flee when critically hurt never flees on the field.
void Hold_Ground(TEntity& e) {
    if (e.FleeCond == FLEE_WHEN_HURT) e.FleeCond = FLEE_NEVER;
}

// A troop made only to show its arrival: its cell is free again.
void Discard(const TEntity& e) {
    if (!Valid_Tile(e.Tile)) return;
    TTile& cell = Map_Tile[size_t(e.Tile)];
    ClearBit(cell.Flag, TFLAG_OCCUPIED);
    cell.Barrier = BARRIER_OPEN;
}

// A wave's troop: made, set to its side, flashed in, and kept unless its place is left out.
// A row missing from the creature table (reported by the maker) leaves its place empty.
void Arrive(int32_t row, int32_t tile, bool erubor_troop, bool left_out, bool first_reinforcements) {
    const std::shared_ptr<TEntity> e = Generate_Entity(row, tile);
    if (!e) return;
    Side_Settings(*e, erubor_troop, first_reinforcements);
    Add_Effect("Port", e->Tile, 0);
    Hold_Ground(*e);
    if (left_out)
        Discard(*e);
    else
        Entity_List.AddLast(e);
}

// The victory: the epilogue, the final score and the title screen, from which the player starts or
// loads another game.
void Win(const char* text) {
    Add_Message("Loading...", 5);
    Request_Question(text, "Hooray!", "XXX");
    Special_Event(21, 0);
    if (Script_Hooks().show_rank) Script_Hooks().show_rank();
    if (Script_Hooks().end_to_menu) Script_Hooks().end_to_menu();
}

}  // namespace

int32_t Scene_Choice_Of_Side(int32_t) {
    int32_t side = Request_Question(
        "Do you choose to side with Erubor and fight to stop the approaching cataclysm, or do you side with Malkur "
        "and fight to repair the timeline and let the cataclysm occur?",
        "Erubor", "Malkur");
    if (side == 0) side = FINAL_SIDE_ERUBOR;
    Sys.Quest[QUEST_FINAL_SIDE] = side;
    if (For_Erubor()) {
        Request_Question(
            "When you arrive, Erubor's first line is already on the move. A Regiment of Dwarves from the Northern "
            "Alliance is beginning to march south to the river. Malkur's forces will be targeting you, but you "
            "must survive or all will be lost!",
            "Ok", "XXX");
        Parse_Script(ERUBOR_ARRIVAL, 0, 0, 1);
    } else {
        Request_Question(
            "When you arrive, Malkur's first line is already in place. A division of Goblin Hackers and Archers "
            "are moving north to secure the river. Erubor has charged you with treason and notified his troops; "
            "all of his forces will be targeting you, but you must survive!",
            "Ok", "XXX");
        Parse_Script(MALKUR_ARRIVAL, 0, 0, 1);
    }
    Sys.Quest[size_t(FIRST_LINE.next_timer)] = FIRST_LINE.next_passes;
    // The first lines are already on the field: nothing flashes, and the left-out places stay empty.
    for (size_t p = 1; p <= LINE_SIZE; ++p) {
        if (Left_Out(FIRST_LINE, p)) continue;
        const std::shared_ptr<TEntity> e = Generate_Entity(FIRST_LINE.rows[p - 1], (*FIRST_LINE.tiles)[p - 1]);
        if (!e) continue;
        Side_Settings(*e, p <= ERUBOR_POSITIONS, false);
        Hold_Ground(*e);
        Entity_List.AddLast(e);
    }
    // The waves' kinds have their sheets decoded now, together on worker threads, so that a wave
    // arriving in the middle of the battle takes them ready-made instead of stalling the field.
    std::vector<int32_t> coming(EYE_ROWS.begin(), EYE_ROWS.end());
    for (const TLineUp& line : WAVES) coming.insert(coming.end(), line.rows.begin(), line.rows.end());
    Keep_Entity_Sheets(coming);
    return 0;
}

int32_t Scene_Reinforcements(int32_t wave, int32_t) {
    if (wave < FIRST_WAVE || wave > STORY_WAVE_LAST) return 0;
    SFX("rand_warhorn");
    Request_Question(WAVE_TEXTS[size_t(wave - FIRST_WAVE)], "Ok", "XXX");
    if (wave == STORY_WAVE_LAST) {
        for (size_t side = 0; side < EYE_TILES.size(); ++side)
            Arrive(EYE_ROWS[side], EYE_TILES[side], side == 0, false, false);
        return 0;
    }
    const TLineUp& line = WAVES[size_t(wave - FIRST_WAVE)];
    for (size_t p = 1; p <= LINE_SIZE; ++p)
        Arrive(line.rows[p - 1], (*line.tiles)[p - 1], p <= ERUBOR_POSITIONS, Left_Out(line, p), wave == FIRST_WAVE);
    Sys.Quest[size_t(line.next_timer)] = line.next_passes;
    return 0;
}

int32_t Scene_Erubor_Eye_Slain(int32_t) {
    if (Sys.Quest[QUEST_FINAL_SIDE] != FINAL_SIDE_MALKUR) return 0;
    Win("Erubor's Dimensional Eye has been slain! Malkur's forces are victorious!");
    return 0;
}

int32_t Scene_Malkur_Eye_Slain(int32_t) {
    if (Sys.Quest[QUEST_FINAL_SIDE] != FINAL_SIDE_ERUBOR) return 0;
    Win("Malkur's Dimensional has been slain! Erubor's forces are victorious!");
    return 0;
}
