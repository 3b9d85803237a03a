// The player's attribute checks and skill scores, the passive search of the surrounding cells for
// traps and triggers, and hiding in shadows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/challenges.h"
#include "core/checks.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/map_cells.h"
#include "world/traps.h"

namespace {

// Objects numbered this or higher (big objects, walls) give cover to hide behind.
constexpr int32_t COVER_OBJECT = 250;
constexpr int32_t COVER_PER_NEIGHBOUR = 9;
constexpr int32_t SPOT_DIE = 40;

// Tile codes above this are not searched.
constexpr int32_t CODE_LAST_SEARCHED = TC_SPECIAL;

std::string Attribute_Name(int32_t attribute) {
    static const std::array<const char*, 9> names = {
        "", "STRENGTH", "DEXTERITY", "ENDURANCE", "SPEED", "INTELLIGENCE", "WISDOM", "PERCEPTION", "CONCENTRATION"};
    if (attribute < 1 || attribute > 8) return "";
    return names[size_t(attribute)];
}

std::string Difficulty_Word(int32_t difficulty) {
    switch (difficulty) {
    case 25: return "Easy";
    case 50: return "Somewhat";
    case 75: return "Very";
    case 99: return "Extremely";
    default: return "";
    }
}

}  // namespace

int32_t Attribute_Check(TEntity& self, int32_t attribute, int32_t difficulty) {
    if (self.ID > 0) return -1;
    // A difficulty below 1 has no meaningful percentage (and would divide by zero): it counts as 1.
    const int32_t d = difficulty < 1 ? 1 : difficulty;
    // An unknown attribute id names no attribute: it rolls against 0.
    const int32_t value = (attribute >= 1 && attribute <= 8) ? self.ATTRIBUTE[size_t(attribute)] : 0;
    const int64_t percent = int64_t(100) * value / d;
    const int32_t r = Rand(1, d);
    const bool success = r <= value;
    const std::string line = "Attribute Check: " + Attribute_Name(attribute) +
                             "  Difficulty: " + Difficulty_Word(difficulty) + " (" + std::to_string(percent) + "%) = ";
    if (success)
        Add_Message(line + "SUCCESS!", 4);
    else
        Add_Message(line + "FAILED!", 2);
    return success ? 1 : 0;
}

int32_t AreaCheck(TEntity& self) {
    // Scripts and traps may clear the game or replace the player: keep this record alive and stop
    // searching once it is no longer the player.
    const std::shared_ptr<TEntity> keep = Player;
    const int32_t s = self.Ability_Spot();
    for (size_t i = 0; i <= 8; ++i) {
        if (Player.get() != &self) break;
        const int32_t t = self.AreaTile[i];
        if (t <= 0 || !Valid_Tile(t)) continue;
        const int32_t code = Map_Tile[size_t(t)].Tile_Code;
        if (code < 1 || code > CODE_LAST_SEARCHED) continue;
        const std::shared_ptr<TTInfo> x = TTile::GetExtTile(t);
        if (!x) continue;
        const int32_t r = Rand(1, SPOT_DIE);
        if (i == 0) {
            if (x->Trap > 0) {
                if (Valid_Tile(x->Tile)) Map_Tile[size_t(x->Tile)].Base_Decal = DECAL_TRAP_MARKER;
                Deploy_Trap(x, Player);
                FailChallenge(CHALLENGE_TRUE_THIEF);
            }
            if (Player.get() != &self) break;
            if (Map_Tile[size_t(t)].Tile_Code == TC_FLOOR_TRIGGER && !x->Script.empty())
                Script_Request(x->Script, x->Tile, 0, 1);
        } else {
            if (code == TC_PROXIMITY_TRIGGER && !x->Script.empty()) {
                Script_Request(x->Script, x->Tile, 0, 1);
                if (Player.get() != &self) break;
            }
            TTile& cell = Map_Tile[size_t(t)];
            if (x->Trap > 0 && !CheckBit(cell.Flag, TFLAG_TRAP_KNOWN) && r <= s) {
                SetBit(cell.Flag, TFLAG_TRAP_KNOWN);
                if (Valid_Tile(x->Tile) && Map_Tile[size_t(x->Tile)].Obj == 0)
                    Map_Tile[size_t(x->Tile)].Base_Decal = DECAL_TRAP_MARKER;
                Play_Notice();
                Add_Message("[Spot Hidden: SUCCESS!] You have discovered a trap nearby!", 1);
                Request_Input_Flush();
                Sys.ConstWalk = 0;
            }
        }
    }
    return 0;
}

int32_t Check_HideInShadow(TEntity& self) {
    int32_t cover = 0;
    for (size_t i = 1; i <= 8; ++i) {
        const int32_t t = self.AreaTile[i];
        // 0 marks a neighbour beyond the map edge, which hides nothing.
        if (t > 0 && Valid_Tile(t) && Map_Tile[size_t(t)].Obj >= COVER_OBJECT) cover += COVER_PER_NEIGHBOUR;
    }
    ClearBit(self.FLAG, EFLAG_HIDDEN);
    const int32_t skill = self.NET_SKILL[SKILL_HIDE_SHADOWS];
    if (skill == 0) return 0;
    // A torch, the red flame, the blue orb or a lit lantern gives the player away; the light of a
    // radiant item does not.
    if (CheckBit(self.Light, LIGHT_TORCH) || CheckBit(self.Light, LIGHT_GRAVEFLAME) ||
        CheckBit(self.Light, LIGHT_GUIDING_LIGHT) || CheckBit(self.Light, LIGHT_LANTERN))
        return 0;
    if (!Valid_Tile(self.Tile)) return 0;
    if (Map_Tile[size_t(self.Tile)].LUM < 5 * skill + cover && self.IsTargeted == 0) SetBit(self.FLAG, EFLAG_HIDDEN);
    return 0;
}
