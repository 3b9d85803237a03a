#include "game/state_dump.h"

#include <initializer_list>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/game_screen.h"
#include "sound/sound_engine.h"
#include "ui/pointer.h"
#include "world/zone_files.h"

namespace {

// One line of the dump: the log's text may hold any byte but a line end must not split it.
std::string One_Line(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return text;
}

// Appends "<name><rest>\n".
void Line(std::string& out, const char* name, const std::string& rest) {
    out.append(name).append(rest).push_back('\n');
}

std::string Values(std::initializer_list<int32_t> values) {
    std::string out;
    for (int32_t v : values) out.append(" ").append(std::to_string(v));
    return out;
}

// The inventory's lines: each slot holding an item, then the gold, keys and torches carried.
void Inventory_Lines(std::string& out) {
    if (!PInv) return;
    for (int32_t slot = 1; slot < INVENTORY_SLOTS; ++slot) {
        const auto& item = PInv->Item[static_cast<size_t>(slot)];
        if (item && !item->Description.empty())
            Line(out, "PInv", Values({slot, item->Quantity}) + " " + One_Line(item->Description));
    }
    Line(out, "Gold", Values({PInv->Gold}));
    int32_t keys = 0;
    for (const auto& key : PInv->Keys)
        if (!key.empty()) ++keys;
    Line(out, "Keys", Values({keys}));
    Line(out, "Torches", Values({PInv->Torches}));
}

// The hero's eight attributes and twenty-six skill levels, each in its number's order.
void Hero_Lines(std::string& out, const TEntity& hero) {
    std::string attributes, skills;
    for (size_t a = 1; a <= 8; ++a) attributes += Values({hero.ATTRIBUTE[a]});
    for (size_t s = 1; s < hero.SKILL.size(); ++s) skills += Values({hero.SKILL[s]});
    Line(out, "attributes", attributes);
    Line(out, "skills", skills);
}

// One line for each entry of the quest states and story flags that is not 0, by number.
void Quest_Lines(std::string& out) {
    for (int32_t id = 0; id < SYS_QUEST_SIZE; ++id)
        if (Sys.Quest[size_t(id)] != 0) Line(out, "quest", Values({id, Sys.Quest[size_t(id)]}));
}

}  // namespace

std::string Game_State_Dump() {
    std::string out;
    Line(out, "screen ", InGame ? "game" : "title");
    Line(out, "zone ", Map_Filename.empty() ? std::string("-") : One_Line(Map_Filename));
    if (Player) {
        Line(out, "player", Values({Player->Tile, Player->X, Player->Y}));
        Line(out, "hp", Values({Player->Current_HP, Player->MAX_HP}));
        Line(out, "mp", Values({Player->Current_MP, Player->MAX_MP}));
        Line(out, "challenges", Values({Sys.Challenges}));
        Hero_Lines(out, *Player);
    } else {
        Line(out, "player -", "");
    }
    Line(out, "game_clock", Values({Sys.TGDays, Sys.Cycle, Sys.TGTurns}));
    Line(out, "stage", Values({Sys.STAGE}));
    // The generator's state, which a script's "seed" line sets back.
    Line(out, "rnd", Values({RndSeed()}));
    Line(out, "HL_Tile", Values({HL_Tile}));
    Line(out, "HL_Entity ", HL_Entity ? std::to_string(HL_Entity->ID) : std::string("-"));
    Line(out, "EntityNearPlayer", Values({Sys.EntityNearPlayer}));
    if (Pointer) Line(out, "pointer", Values({Pointer->Focus, Pointer->Style}));
    Line(out, "CurrentTrack ", Sound.CurrentTrack.empty() ? std::string("-") : One_Line(Sound.CurrentTrack));
    Inventory_Lines(out);
    Quest_Lines(out);
    int32_t lines = 0;
    for (const auto& line : Message_List) {
        if (lines++ == STATE_DUMP_LOG_LINES) break;
        Line(out, "log ", One_Line(line->TextLine));
    }
    return out;
}
