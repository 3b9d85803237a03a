// The utility spells: they crush an area, fill waterskins, melt a lock, read an item, make
// gruel, set and open portals, raise a decoy idol and disarm traps. Only the player casts them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/game_stats.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "creatures/derived_values.h"
#include "creatures/generation.h"
#include "items/container.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "magic/spell_book.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/object_damage.h"
#include "world/screen_effects.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// By spell level (entry 0 for a level outside 1 to 6): the highest lock "Lock Melt" melts and the
// hit points of the idol "Graven Idol" raises.
constexpr int32_t kLockMelted[] = {0, 1, 2, 3, 5, 7, 9};
constexpr int32_t kIdolHP[] = {0, 1, 5, 10, 20, 35, 60};

// "Lore" reads an item of a rarity up to this many times the spell level.
constexpr int32_t kLoreRarityPerLevel = 2;
// "Trapkill" disarms when its roll falls below this many times the spell level.
constexpr int32_t kTrapkillPerLevel = 6;

// "Malachi's Gruel": up to this level plain gruel, one per level; above it premium gruel, one
// per level beyond it, up to the top level.
constexpr int32_t kPlainGruelLevels = 3;

// "Draw Water" fills at most this many waterskins, the first found in the inventory.
constexpr int32_t kWaterskinsFilled = 3;

// The idol: its creature in the creature table, the species it is given, and the reach from the
// player within which the creatures turn to it.
constexpr int32_t kIdolCreature = 149;
constexpr int32_t kIdolSpecies = 99;
constexpr int32_t kIdolReach = 600;

// "Portal Recall" to another zone ends a falling weather event: an event younger than this many
// turns is moved back to its last turn of rain or snow.
constexpr int32_t kWeatherFallEnds = 520;

// The screen points of the springs of a trap disarmed by "Trapkill", by neighbour (1 north, then
// clockwise), about the player's place on the screen.
constexpr std::array<std::array<int32_t, 2>, 9> kTrapkillPoints = {{
    {{0, 0}},
    {{321, 255}},
    {{353, 271}},
    {{385, 287}},
    {{353, 303}},
    {{321, 319}},
    {{289, 303}},
    {{257, 287}},
    {{289, 271}},
}};

// The zone's extended tiles as they stood: a hit may change the list.
std::vector<std::shared_ptr<TTInfo>> Records_Now() {
    std::vector<std::shared_ptr<TTInfo>> all;
    for (const auto& r : Ext_Tile_List) all.push_back(r);
    return all;
}

// The nine tiles "Compress Atmosphere" crushes: the centre, its diagonal neighbours NW, NE, SE,
// SW, then W, N, E, S; as computed, without a test of the map's edges.
std::array<int32_t, 9> Compressed_Tiles(int32_t c) {
    const bool odd = (c / 100) % 2 != 0;
    if (odd) return {c, c - 100, c - 99, c + 101, c + 100, c - 1, c - 200, c + 1, c + 200};
    return {c, c - 101, c - 100, c + 100, c + 99, c - 1, c - 200, c + 1, c + 200};
}

// Every creature and every record is rolled for on every tile, hit or not.
void Compress_Atmosphere(TSpellCast& cast) {
    if (!cast.caster.Target_Entity) return;
    const TSpell& s = cast.spell;
    const int32_t c = cast.caster.Target_Entity->Tile;
    Add_Effect("Compress", c, 0);
    SFX("SFX_Compress");
    for (const int32_t t : Compressed_Tiles(c)) {
        for (const auto& e : Spell_Creatures_Now()) {
            const int32_t roll = RollDice(s.Level, s.MinVal, s.MaxVal);
            if (e->Tile == t) Trauma(*e, roll, DAMAGE_BLUDGEON, 1, 1, "");
        }
        for (const auto& r : Records_Now()) {
            const int32_t roll = RollDice(s.Level, s.MinVal, s.MaxVal);
            if (r->Tile == t) TileTrauma(r, float(roll), DAMAGE_BLUDGEON);
        }
    }
}

void Draw_Water(TSpellCast& cast) {
    if (!Player) return;
    Add_Effect("Draw Water", Player->Tile, 0);
    SFX("2_draw_water");
    std::vector<std::shared_ptr<TItem>> skins;
    if (PInv) {
        for (int32_t i = 1; i < INVENTORY_SLOTS && int32_t(skins.size()) < kWaterskinsFilled; ++i) {
            const auto& item = PInv->Item[size_t(i)];
            if (item && item->Item_Category == IC_WATERSKIN) skins.push_back(item);
        }
    }
    if (skins.empty()) {
        Add_Message(
            "The spell draws water out of the humidity in the air but the water has nowhere to go. It "
            "gathers and soaks your clothes.",
            1);
    } else {
        for (int32_t n = 0; n < cast.spell.Level; ++n) {
            for (const auto& skin : skins) {
                if (skin->CondCurrent >= skin->CondMax) continue;
                ++skin->CondCurrent;
                break;
            }
        }
        Add_Message(skins.size() > 1 ? "The spell draws water out of the humidity which fills your water skins."
                                     : "The spell draws water out of the humidity which fills your water skin.",
                    4);
    }
    Update_Stats(*Player);
}

void Lock_Melt(TSpellCast& cast) {
    const std::shared_ptr<TTInfo> object = cast.caster.Target_Object;
    if (!object) return;
    const int32_t level = cast.spell.Level;
    if (object->Lock == 0) {
        SFX("SFX_Spellfail");
        Add_Message("This object is not locked, so this spell had no effect.", 1);
        return;
    }
    // Melting a lock is a crime, whether or not it melts.
    if (Player) SetBit(Player->FLAG, EFLAG_CRIME);
    if (object->Lock <= kLockMelted[In_Spell_Book(level) ? level : 0]) {
        SFX("2_pos1");
        SFX("SFX_Lock_Open");
        Alter_Map(MAP_UNLOCK, object->Tile, object);
        Add_Message("The lock begins glowing red until it melts into globs of molten metal!", 5);
        Add_Effect("Flare", object->Tile, 3);
        Add_Effect("Sparks", object->Tile, 0);
        return;
    }
    SFX("SFX_Negative");
    Add_Message("Although the lock begins to glow red, casting the spell at level " + std::to_string(level) +
                    " was not enough to melt it.",
                1);
}

void Lore(TSpellCast& cast) {
    SFX("Spell_Lore");
    const TSpell& s = cast.spell;
    if (!PInv || s.Target_Item < 1 || s.Target_Item >= INVENTORY_SLOTS) return;
    const std::shared_ptr<TItem> item = PInv->Item[size_t(s.Target_Item)];
    if (!item) return;
    if (int64_t(item->Rarity) <= int64_t(kLoreRarityPerLevel) * s.Level) {
        item->Rarity = 1;
        Add_Message("The spell was able to identify this rare item.", 5);
    } else {
        Add_Message("You will need to cast this spell at a higher level to determine what this item is.", 5);
    }
    TScreenFX::Create(SCREEN_FX_LORE_FLARE, s.ItemX, s.ItemY, 0);
    Request_Mouse_Clear();
}

// An item that finds no room in the pack is lost: the pack reports it.
void Malachis_Gruel(TSpellCast& cast) {
    Add_Effect("MagSparks", cast.caster.Tile, 0);
    const int32_t level = cast.spell.Level;
    if (!In_Spell_Book(level) || !PInv) return;
    const bool premium = level > kPlainGruelLevels;
    const std::string name = premium ? "Premium Gruel" : "Gruel";
    const int32_t count = premium ? level - kPlainGruelLevels : level;
    for (int32_t n = 0; n < count; ++n) {
        const std::shared_ptr<TItem> item = Forge_Specific(name, Sys.Rules, 0);
        if (item) AddToInventory(*PInv, item);
    }
}

// A level outside 1 to 6 (a script's) has no anchor.
void Portal_Set(TSpellCast& cast) {
    TEntity& caster = cast.caster;
    const int32_t level = cast.spell.Level;
    SFX("2_pos1");
    Add_Effect("Shower", caster.Tile, 2);
    if (In_Spell_Book(level)) {
        caster.Portal_Tile[size_t(level)] = caster.Tile;
        caster.Portal_MapFile[size_t(level)] = Map_Filename;
        caster.Portal_MapName[size_t(level)] = Map_Name;
    }
    Add_Message(
        "A Portal has been set for this location. You may Recall it at any time by casting 'Portal' "
        "again.",
        5);
}

void Portal_Recall(TSpellCast& cast) {
    TEntity& caster = cast.caster;
    const int32_t level = cast.spell.Level;
    if (!In_Spell_Book(level) || caster.Portal_MapFile[size_t(level)].empty()) return;
    const int32_t tile = caster.Portal_Tile[size_t(level)];
    const std::string zone = caster.Portal_MapFile[size_t(level)];
    if (GUI_Container) TContainer::Close();
    if (zone != Map_Filename) {
        // Leaving the zone ends its rain or snow: the fall stops at the next end of turn.
        if (Weather.EventType != 0 && Sys.TGTurns - Weather.EventStart < kWeatherFallEnds)
            Weather.EventStart = Sys.TGTurns - (kWeatherFallEnds - 1);
        SFX("sfx_energize");
        if (Script_Hooks().travel_to_zone) Script_Hooks().travel_to_zone(zone, tile);
        Parse_Script("portfx", tile, 0, 1);
    } else {
        Parse_Script("port_to " + std::to_string(tile), tile, 0, 1);
    }
    SFX("SFX_Portal");
    Add_Effect("Port", caster.Tile, 0);
}

void Graven_Idol(TSpellCast& cast) {
    if (!Player) return;
    const int32_t t = Get_Drop_Space(Player->Tile);
    const int32_t level = cast.spell.Level;
    const int32_t hp = In_Spell_Book(level) ? kIdolHP[level] : 0;
    const std::shared_ptr<TEntity> idol = Generate_Entity(kIdolCreature, t);
    if (!idol) return;  // a creature table without the idol raises none
    idol->MAX_HP = hp;
    idol->Current_HP = hp;
    idol->Species = kIdolSpecies;
    for (const auto& e : Entity_List)
        if (e->Dist_To_Player < kIdolReach) e->Target_Entity = idol;
    Entity_List.AddLast(idol);
    Add_Message("You have crafted a Graven Idol!", 4);
    Add_Effect("Port", t, 0);
    Add_Effect("Spirit Rise", t, 0);
    ADVANCED_SFX("idol_create", t);
}

// The tried traps are those of objects on the player's eight neighbours; the player's own tile
// is not tried.
void Trapkill(TSpellCast& cast) {
    if (!Player) return;
    const int32_t level = cast.spell.Level;
    Add_Effect("Trapkill", Player->Tile, 0);
    SFX("trapkill");
    for (int32_t k = 1; k <= 8; ++k) {
        const int32_t t = Player->AreaTile[size_t(k)];
        if (t < 1 || !Valid_Tile(t)) continue;
        const int32_t code = Map_Tile[size_t(t)].Tile_Code;
        if (code < 1 || code > 18) continue;
        const std::shared_ptr<TTInfo> record = TTile::GetExtTile(t);
        if (!record || record->Trap <= 0) continue;
        const int32_t trap = record->Trap;
        const int32_t roll = Rand(5 * trap / 4, 5 * trap);
        if (int64_t(roll) >= int64_t(kTrapkillPerLevel) * level) {
            Add_Message("A neaby trap was disturbed but was not disarmed.", 1);
            continue;
        }
        SFX("SFX_Disarm_Success");
        Add_Message("A trap has been successfuly disarmed!", 5);
        Add_Effect("Flare Burst", record->Tile, 3);
        TScreenFX::Create(SCREEN_FX_SPRINGS, kTrapkillPoints[size_t(k)][0], kTrapkillPoints[size_t(k)][1], 0);
        int32_t& best = Sys.GameStats[GAMESTAT_BEST_TRAP];
        best = std::max(best, trap);
        Alter_Map(MAP_REMOVE_TRAP, record->Tile, record);
    }
}

using TUtilityBranch = void (*)(TSpellCast&);

struct TUtilitySpell {
    const char* name;
    TUtilityBranch branch;
};

constexpr TUtilitySpell kUtilitySpells[] = {
    {"Compress Atmosphere", &Compress_Atmosphere},
    {"Draw Water", &Draw_Water},
    {"Lock Melt", &Lock_Melt},
    {"Lore", &Lore},
    {"Malachi's Gruel", &Malachis_Gruel},
    {"Portal Set", &Portal_Set},
    {"Portal Recall", &Portal_Recall},
    {"Graven Idol", &Graven_Idol},
    {"Trapkill", &Trapkill},
};

}  // namespace

int32_t Utility_Spell(TSpellCast& cast) {
    for (const TUtilitySpell& u : kUtilitySpells) {
        if (cast.spell.Name != u.name) continue;
        u.branch(cast);
        break;
    }
    return SPELL_TO_TAIL;
}
