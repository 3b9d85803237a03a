#include "game/developer_keys.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "creatures/derived_values.h"
#include "creatures/experience.h"
#include "creatures/healing.h"
#include "game/player_input.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "turn/stage.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

std::string Last_Script;

void Reset_Developer_Console() {
    Last_Script.clear();
}

namespace {

constexpr const char* LEARNED_EVERYTHING = "You've just learned every spell and gained +1 in all Skills!";
constexpr int32_t LEARNED_COLOUR = 5;
constexpr const char* RESET_QUESTION = "Reset this map?";
// The working files a reset deletes; the fire file stays, and the loader reads it back.
constexpr const char* RESET_EXTENSIONS[] = {".map", ".ent", ".opq"};

// Space, 4, F, F4 and F5: the keys that move, light, hurt and level the player.
void Player_Keys() {
    if (plat::KeyDown(KEY_SPACE) && Pointer) {
        const int32_t tile = Pointer->Tile;
        Parse_Script("move_player(" + std::to_string(tile) + ")", tile, 0, 0);
    }
    if (!Player) return;
    if (plat::KeyDown(KEY_DIGIT_4)) {
        Player->Light_Falloff = Player->Light_Falloff + DEV_FALLOFF_STEP;
        std::printf("%#.9g\n", double(Player->Light_Falloff));
    }
    if (plat::KeyDown(KEY_LETTER_F)) {
        Player->Light_Falloff = Player->Light_Falloff - DEV_FALLOFF_STEP;
        std::printf("%#.9g\n", double(Player->Light_Falloff));
    }
    if (plat::KeyDown(plat::KEY_F4)) Trauma(*Player, 1, 0, 0, 0, "");
    if (Player && plat::KeyDown(plat::KEY_F5)) {
        Gain_Experience(*Player, float(Player->Next_XP_Tier - Player->Current_XP));
        FlushAll();
    }
}

// F10: every spell and recipe learned, every skill a level up, both base maxima ten up.
void Learn_Everything(TEntity& player) {
    for (int32_t i = 1; i < SYS_SPELL_SIZE; ++i) Sys.Spell[size_t(i)] = 1;
    for (int32_t i = 1; i < ENTITY_NET_SKILL_SLOTS; ++i) {
        int32_t& level = player.SKILL[size_t(i)];
        if (level < DEV_SKILL_TOP) level += DEV_SKILL_STEP;
    }
    player.GROSS_HP += DEV_MAXIMUM_STEP;
    player.GROSS_MP += DEV_MAXIMUM_STEP;
    for (int32_t i = 1; i < SYS_RECIPE_SIZE; ++i) Sys.Recipe[size_t(i)] = 1;
    Add_Message(LEARNED_EVERYTHING, LEARNED_COLOUR);
    Update_Stats(player);
    FlushAll();
}

// F11: hit and mana points to their maxima as they stand.
void Restore(TEntity& player) {
    player.Current_HP = player.MAX_HP;
    player.Current_MP = player.MAX_MP;
    AdjHeartBeat(player);
}

// One arrow key: the view origin moves by (dx, dy) under the player's figure, which leaves the
// player's cell free; a shift that would carry the figure's cell to the zone's edge is refused.
void Shift_View(int32_t key, int32_t dx, int32_t dy) {
    if (!plat::KeyDown(key)) return;
    const int32_t column = Global_Map_HandleX + dx + VIEW_PLAYER_COLUMN;
    const int32_t row = Global_Map_HandleY + dy + VIEW_PLAYER_ROW;
    if (column < DEV_VIEW_MARGIN_COLUMNS || column >= MAP_COLUMNS - DEV_VIEW_MARGIN_COLUMNS) return;
    if (row < DEV_VIEW_MARGIN_ROWS || row >= MAP_ROWS - DEV_VIEW_MARGIN_ROWS) return;
    if (Player && Valid_Tile(Player->Tile)) ClearBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);
    Global_Map_HandleX += dx;
    Global_Map_HandleY += dy;
    plat::Delay(DEV_VIEW_SHIFT_PAUSE_MS);
}

// F8 and F9: the next weather event due a few turns on, whether or not one is running.
void Bring_Weather_Near() {
    Weather.NextEvent = Sys.TGTurns + DEV_WEATHER_LEAD;
}

}  // namespace

void Reset_Current_Zone() {
    if (!Player) return;
    const std::string folder = Zone_Work_Folder();
    for (const char* extension : RESET_EXTENSIONS) plat::DeleteFile(folder + Map_Filename + extension);
    Load_Zone(Map_Filename, Player->Tile, ZONE_IN_PLACE);
    for (int32_t i = 1; i < SYS_NARRATIVE_SIZE; ++i) Sys.Narrative_Exp[size_t(i)] = 0;
    EndOfTurn(1);
}

void Developer_Key_Block() {
    if (Sys.DevMode != 1) return;
    Player_Keys();
    if (!Player || !PInv) return;
    if (plat::KeyDown(plat::KEY_F6)) PInv->Gold = DEV_PURSE;
    if (plat::KeyDown(plat::KEY_F7) && MSGBox(RESET_QUESTION, "Yes", "No") == 1) Reset_Current_Zone();
    if (plat::KeyDown(plat::KEY_F8)) {
        Bring_Weather_Near();
        FlushAll();
    }
    if (plat::KeyDown(plat::KEY_F9)) Bring_Weather_Near();
    if (plat::KeyDown(plat::KEY_F10)) Learn_Everything(*Player);
    if (plat::KeyDown(plat::KEY_F11)) Restore(*Player);
    // Up and Down move the origin two rows, one whole cell: an odd shift would also move the
    // picture half a cell sideways.
    Shift_View(plat::KEY_LEFT, -1, 0);
    Shift_View(plat::KEY_UP, 0, -2);
    Shift_View(plat::KEY_RIGHT, 1, 0);
    Shift_View(plat::KEY_DOWN, 0, 2);
    if (plat::KeyDown(KEY_LETTER_G)) {
        Sys.GodMode = Sys.GodMode != 0 ? 0 : 1;
        plat::FlushKeys();
    }
    if (plat::KeyDown(KEY_CONSOLE)) Developer_Console();
}

// ---- The script console -----------------------------------------------------------------------

namespace {

constexpr const char* LEAVE_WORD = "exit";
constexpr const char* ECHO_MARK = ">> ";
constexpr int32_t ECHO_COLOUR = 5;
// The band across the bottom of the world view and its prompt line.
constexpr int32_t CONSOLE_BAND_TOP = 540;
constexpr int32_t CONSOLE_BAND_BOTTOM = 557;
constexpr int32_t CONSOLE_BAND_RIGHT = 704;
constexpr int32_t CONSOLE_BAND_SHADE = 10;
constexpr int32_t PROMPT_R = 255, PROMPT_G = 255, PROMPT_B = 25;

void Draw_Console_Band(const std::string& typed) {
    plat::SetColor(CONSOLE_BAND_SHADE, CONSOLE_BAND_SHADE, CONSOLE_BAND_SHADE);
    for (int32_t y = CONSOLE_BAND_TOP; y <= CONSOLE_BAND_BOTTOM; ++y)
        plat::DrawLine(0, float(y), float(CONSOLE_BAND_RIGHT), float(y));
    plat::SetColor(PROMPT_R, PROMPT_G, PROMPT_B);
    // The cursor blinks five times a second with the 10 Hz timer.
    const bool cursor = Sys._10hz && Sys._10hz->Ticks() % 2 == 1;
    plat::DrawText(">" + typed + (cursor ? "_" : ""), 0, float(CONSOLE_BAND_TOP));
}

}  // namespace

void Developer_Console() {
    std::string typed;
    plat::FlushKeys();
    for (;;) {
        Draw_Game_Screen();
        const int32_t c = plat::GetChar();
        if (plat::KeyDown(plat::KEY_UP) && !Last_Script.empty()) typed = Last_Script;
        if (plat::KeyDown(plat::KEY_LEFT) && !Last_Script.empty()) typed = Last_Script;
        if (c == plat::KEY_ENTER) {
            Add_Message(ECHO_MARK + typed, ECHO_COLOUR);
            if (!typed.empty()) {
                Last_Script = typed;
                if (typed != LEAVE_WORD && Player) Parse_Script(typed, Player->Tile, 0, 1);
                break;
            }
        }
        if (c == plat::KEY_ESCAPE) break;
        if (plat::FieldChar(c)) typed += char(c);
        if (c == plat::KEY_BACKSPACE && !typed.empty()) typed.pop_back();
        plat::FlushKeys();
        Draw_Console_Band(typed);
        Sys.Xflip();
    }
    plat::FlushKeys();
}
