#include "game/state_dump.h"

#include <initializer_list>

#include "core/system.h"
#include "creatures/entity.h"
#include "frontend/title.h"
#include "ui/message_log.h"
#include "world/zone_files.h"

namespace {

// One line of the dump: the log's text may hold any byte but a line end must not split it.
std::string One_Line(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return text;
}

std::string Values(std::initializer_list<int32_t> values) {
    std::string out;
    for (int32_t v : values) out += " " + std::to_string(v);
    return out;
}

}  // namespace

std::string Game_State_Dump() {
    std::string out;
    out += std::string("screen ") + (InGame ? "game" : "title") + "\n";
    out += "zone " + (Map_Filename.empty() ? std::string("-") : One_Line(Map_Filename)) + "\n";
    if (Player) {
        out += "player" + Values({Player->Tile, Player->X, Player->Y}) + "\n";
        out += "hp" + Values({Player->Current_HP, Player->MAX_HP}) + "\n";
        out += "mp" + Values({Player->Current_MP, Player->MAX_MP}) + "\n";
    } else {
        out += "player -\n";
    }
    out += "game_clock" + Values({Sys.TGDays, Sys.Cycle, Sys.TGTurns}) + "\n";
    out += "stage" + Values({Sys.STAGE}) + "\n";
    int32_t lines = 0;
    for (const auto& line : Message_List) {
        if (lines++ == STATE_DUMP_LOG_LINES) break;
        out += "log " + One_Line(line->TextLine) + "\n";
    }
    return out;
}
