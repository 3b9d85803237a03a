// The trials of the ruin in the woods, on the ruin's own floor around its gate: a ledger of
// contracts, a powder charge, a sage's statue, a grinning idol and the chapel altar that lifts its
// curse, a rat-gnawed corpse, a mana font, a humming crystal, a riddling skull, a well of shadows,
// the ruin's old map, a doorway that shuts behind the hero, a plate that drops the gate, a heap of
// rubble, a cracked wall that hides a hollow and a trapdoor lever that drops the hero onto a loose
// flagstone: the secret areas 1 and 2.
#include <memory>
#include <string>

#include "world/map_cells.h"
#include "zone_placing.h"
#include "zones.h"

namespace sample {

namespace {

constexpr int32_t kDoorClosed = 256 + 12;  // the stone walls' door, closed; + 1 open
constexpr int32_t kDoorOpen = 2;           // a door's State

std::string At(int32_t x, int32_t y) {
    return std::to_string(Tile(x, y));
}

TTInfo& Used(SampleZone& z, int32_t x, int32_t y, int32_t obj, const std::string& description,
             const std::string& script) {
    return Place_Object(z, x, y, obj, BARRIER_SOLID, TC_SCRIPTED_OBSTACLE, description, script);
}

void Plate(SampleZone& z, int32_t x, int32_t y, const std::string& script) {
    Place_Object(z, x, y, 0, 0, TC_FLOOR_TRIGGER, "", script);
}

}  // namespace

SampleZone With_Ruin_Trials(SampleZone z) {
    Used(z, 66, 56, 150, "a guild's ledger of open contracts.",
         "condition (*Sign the ledger and take up every open contract at once?) (Sign) (Leave it) all_quests "
         "destroy_script");
    Used(z, 68, 56, 40, "a sputtering powder charge.",
         "condition (The charge's fuse is still dry. Light it?) (Light) (Leave) msg (The charge goes off across the "
         "ruin!) blast " +
             At(74, 56) + " 30 destroy_script");
    Used(z, 72, 58, 65, "a weathered statue of a sage.",
         "msg (You read the sage's words carved at its feet.) bonus_att (Wisdom) 1 destroy_script");
    Used(z, 66, 60, 72, "a grinning idol.", "curse");
    Used(z, 74, 60, 65, "the chapel altar.", "cleric_dehex (Brother Aldous)");
    Used(z, 66, 62, 72, "a rat-gnawed corpse.", "msg (Rats scatter from the corpse.) disease 7 destroy_script");
    Used(z, 74, 62, 65, "a glowing mana font.", "cond_mana msg (You drink from the font.) restore 10");
    Used(z, 66, 64, 65, "a humming crystal.", "cond_touch msg (The crystal hums under your hand.) restore 2");
    Used(z, 68, 66, 72, "a riddling skull.",
         "user_input (What has roots nobody sees, is taller than trees, yet never grows?) cond_input mountain zap "
         "msg (The skull's jaw falls open: right!) gain_xp 50 destroy_script");
    Used(z, 70, 66, 40, "a well of shadows.", "fade_out delay 60 fade_in msg (An hour slips by in the dark.)");
    Used(z, 66, 66, 168, "the ruin's old map.", "display ruin_map.png");
    // A doorway left open: stepping past it, the hero hears it shut.
    Place_Object(z, 66, 68, kDoorClosed + 1, 0, TC_DOOR, "a ruined doorway.", "").State = kDoorOpen;
    Plate(z, 66, 67, "close_door " + At(66, 68) + " msg (The door slams shut behind you.)");
    // Past the raised gate a worn plate drops it again, once.
    Plate(z, 70, 58, "close_port " + At(70, 60) + " destroy_script");
    // Rubble that clears away to bare floor.
    Place_Object(z, 70, 56, 33, 0, TC_SCRIPTED_OBSTACLE, "a heap of rubble.",
                 "convert_obj " + At(70, 56) + " 0 convert_tile 0 0 msg (You clear the rubble away.)");
    // The secret areas: a hollow behind a cracked wall that a sharp eye spots, and the loose
    // flagstone that the trapdoor lever drops the hero onto.
    Place_Object(z, 74, 64, 54, BARRIER_SOLID, TC_PROXIMITY_TRIGGER, "a cracked wall.",
                 "cond_spot msg (Behind a loose brick lies a hollow!) find_secret 2 destroy_script");
    Plate(z, 74, 68, "find_secret 1 destroy_script");
    Used(z, 68, 58, 60, "a trapdoor lever.", "move_player " + At(74, 68) + " areacheck");
    return z;
}

}  // namespace sample
