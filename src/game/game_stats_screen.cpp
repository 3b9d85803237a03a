/*
 * Shows the statistics and challenges screen over the running game and waits there until the
 * player closes it. Before the loop it counts the found secrets in the quest table and loads three
 * pictures. Each pass redraws the game frame with a fading overlay on top: the values, the travel
 * records in developer mode, a mark for each challenge and the band over the challenge row under
 * the pointer. A left click on a row adds that challenge's description to the message log. Each
 * pass ends with Sys.Xflip, and the game-stats bit in Sys.GUI_Mode stays set until the screen
 * closes.
 */
#include "game/game_stats_screen.h"

#include <cstdio>
#include <memory>

#include "core/checks.h"
#include "core/config_file.h"
#include "core/game_stats.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "core/travel_points.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"

namespace {

// The quest-table entries of the secrets.
constexpr size_t QUEST_FIRST_SECRET = 250;
constexpr size_t QUEST_LAST_SECRET = 299;
// Bits 1 to 13 of Sys.Challenges, each shown as a check or a cross on its own row.
constexpr int32_t CHALLENGE_COUNT = 13;
// Layout: the values' column, the first value row and the pitch; the marks; the rows' area.
constexpr int32_t VALUES_X = 380;
constexpr int32_t SHARES_X = 410;
constexpr int32_t FIRST_VALUE_Y = 34;
constexpr int32_t VALUE_PITCH = 19;
constexpr int32_t MARKS_X = 372;
constexpr int32_t MARKS_Y = 291;
constexpr int32_t ROWS_AREA_LEFT = 212, ROWS_AREA_RIGHT = 420, ROWS_AREA_TOP = 298, ROWS_AREA_BOTTOM = 545;
constexpr int32_t ROW_ORIGIN = 297;
constexpr int32_t ROW_HIGHLIGHT_RIGHT = 376;
// Indexed by Challenge_Row's result, which runs from 0 to 13: y 299 gives row 0 and y 544 gives
// (544 - 297) / 19 = 13, whose width 0 draws no band.
constexpr std::array<int32_t, 14> ROW_HIGHLIGHT_W = {112, 115, 130, 124, 124, 140, 128, 107, 120, 132, 120, 90, 160, 0};
constexpr int32_t TRAVEL_LIST_X = 420, TRAVEL_TEXT_X = 525, TRAVEL_LIST_Y = 297, TRAVEL_PITCH = 20;
// Alpha rises from 0 to 1 in 20 passes.
constexpr float FADE_STEP = 0.05f;

// Returns null when the path is not a regular file or the load fails, with a line on stderr; every
// caller skips a null picture.
std::shared_ptr<plat::Image> Load_Stats_Picture(const std::string& file) {
    const std::string path = GFXpath + file;
    std::shared_ptr<plat::Image> image = plat::FileType(path) == plat::FILETYPE_FILE ? plat::LoadImage(path) : nullptr;
    if (!image) std::fprintf(stderr, "The statistics screen's picture %s is missing; it is not drawn.\n", path.c_str());
    return image;
}

void Log_Challenge(int32_t row) {
    std::string text;
    if (!Read_Challenges(text)) return;
    // Each challenge line goes to the log with the colour Challenge_Lines chose; if the text
    // cannot be read, nothing is added.
    for (const auto& [line, colour] : Challenge_Lines(text, row)) Add_Message(line, colour);
}

void Text_At(const std::string& text, int32_t x, int32_t row) {
    plat::DrawText(text, float(x), float(FIRST_VALUE_Y + VALUE_PITCH * row));
}

// Rows 0 to 11 of the values column; rows 5 to 7 hold the three kill counts from
// GAMESTAT_ARROW_KILLS on, with each one's percentage share beside it.
void Draw_Values(const std::array<int32_t, 3>& shares) {
    const auto& stats = Sys.GameStats;
    Text_At(Hours_Played_Text(Play_Seconds()), VALUES_X, 0);
    Text_At(std::to_string(Sys.TGTurns) + " turns", VALUES_X, 1);
    Text_At(std::to_string(Sys.TGDays) + " game days", VALUES_X, 2);
    Text_At(std::to_string(stats[GAMESTAT_HARDEST_BLOW]), VALUES_X, 3);
    Text_At(std::to_string(stats[GAMESTAT_KILLS]), VALUES_X, 4);
    for (size_t k = 0; k < shares.size(); ++k) {
        Text_At(std::to_string(stats[GAMESTAT_ARROW_KILLS + k]), VALUES_X, 5 + int32_t(k));
        Text_At("(" + std::to_string(shares[k]) + "%)", SHARES_X, 5 + int32_t(k));
    }
    Text_At(Best_Lock_Text(), VALUES_X, 8);
    Text_At(Best_Trap_Text(), VALUES_X, 9);
    Text_At(std::to_string(stats[GAMESTAT_QUESTS_COMPLETED]), VALUES_X, 10);
    Text_At(std::to_string(stats[GAMESTAT_SECRETS]) + " / 30", VALUES_X, 11);
}

void Draw_Travel_Records() {
    if (Sys.DevMode != 1 || !Player || Player->DNA.empty()) return;
    int32_t k = 0;
    for (const auto& [name, text] : Travel_Record_Rows(Player->DNA)) {
        plat::DrawText(name, float(TRAVEL_LIST_X), float(TRAVEL_LIST_Y + TRAVEL_PITCH * k));
        plat::DrawText(text, float(TRAVEL_TEXT_X), float(TRAVEL_LIST_Y + TRAVEL_PITCH * k));
        ++k;
    }
}

// The marks are drawn at half scale, and the scale goes back to 1 so that later drawing is full
// size.
void Draw_Marks(const std::shared_ptr<plat::Image>& check, const std::shared_ptr<plat::Image>& cross) {
    plat::SetScale(0.5f, 0.5f);
    for (int32_t i = 1; i <= CHALLENGE_COUNT; ++i) {
        const auto& mark = CheckBit(Sys.Challenges, i) != 0 ? check : cross;
        if (mark) plat::DrawImage(mark, float(MARKS_X), float(MARKS_Y + VALUE_PITCH * (i - 1)));
    }
    plat::SetScale(1.0f, 1.0f);
}

// A band aligned to its right edge at x 376, whose width comes from the row's table entry;
// afterwards alpha blending and white are set again.
void Draw_Row_Highlight(int32_t row) {
    if (row < 0) return;
    const int32_t w = ROW_HIGHLIGHT_W[size_t(row)];
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetColor(0, 50, 130);
    plat::DrawRect(float(ROW_HIGHLIGHT_RIGHT - w), float(ROWS_AREA_TOP + VALUE_PITCH * row), float(w),
                   float(VALUE_PITCH));
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetColor(255, 255, 255);
}

}  // namespace

std::string Hours_Played_Text(int32_t seconds) {
    // Seconds are turned into hours before rounding: 5400 seconds gives 1.5.
    return round(float(seconds) / 3600.0f) + " hours";
}

// Bounds are strict, and the row is counted from y 297: y 316 gives (316 - 297) / 19 = 1. Anywhere
// outside the area gives -1.
int32_t Challenge_Row(int32_t x, int32_t y) {
    if (ROWS_AREA_LEFT < x && x < ROWS_AREA_RIGHT && ROWS_AREA_TOP < y && y < ROWS_AREA_BOTTOM)
        return (y - ROW_ORIGIN) / VALUE_PITCH;
    return -1;
}

// The text is split into sections by "---" lines, and section k belongs to row k; section 0 is
// what comes before the first separator. Empty lines stay blank in colour 3, lines starting with
// 'T' keep their text in colour 5, and any other line gets "- " in front, in colour 3.
std::vector<std::pair<std::string, int32_t>> Challenge_Lines(const std::string& text, int32_t row) {
    std::vector<std::pair<std::string, int32_t>> out;
    int32_t section = 0;
    for (const std::string& line : TextBlockToLines(text)) {
        if (line == "---") {
            ++section;
            continue;
        }
        if (section != row) continue;
        if (line.empty())
            out.emplace_back("", 3);
        else if (line[0] == 'T')
            out.emplace_back(line, 5);
        else
            out.emplace_back("- " + line, 3);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> Travel_Record_Rows(const std::string& dna) {
    std::vector<std::pair<std::string, std::string>> rows;
    // Entries have a fixed length, and a shorter piece left at the end is skipped. Each field is
    // its byte minus DNA_BASE: the point (1 to QT_COUNT), the level, the hours, and the minutes in
    // steps of 5, so DNA_BASE + 3 gives 15m.
    for (size_t k = 0; k + DNA_ENTRY_LENGTH <= dna.size(); k += DNA_ENTRY_LENGTH) {
        const int32_t point = static_cast<unsigned char>(dna[k]) - DNA_BASE;
        if (point < 1 || point > QT_COUNT) continue;  // names no point: no row
        const int32_t level = static_cast<unsigned char>(dna[k + 1]) - DNA_BASE;
        const int32_t hours = static_cast<unsigned char>(dna[k + 2]) - DNA_BASE;
        const int32_t minutes = (static_cast<unsigned char>(dna[k + 3]) - DNA_BASE) * 5;
        rows.emplace_back(
            QT_Location[size_t(point - 1)],
            "Lev: " + std::to_string(level) + ", Time: " + std::to_string(hours) + "h" + std::to_string(minutes) + "m");
    }
    return rows;
}

// Returns 0 at once when no player exists. The intro box is shown only while its quest entry is 0,
// and the entry is then set so it is not shown again.
int32_t Game_Stats_Screen() {
    if (!Player) return 0;
    if (!Pointer) TPointer::Create();
    if (Sys.Quest[QUEST_STATS_INTRO_SHOWN] == 0) {
        MSGBox(
            "You are about to view a screen that displays various game statistics and 'Challenges'. These stats "
            "and challenges have no effect on the general game- instead they are designed to give players "
            "additional goals upon replaying the game.",
            "OK", MSGBOX_ONE_BUTTON);
        Sys.Quest[QUEST_STATS_INTRO_SHOWN] = 1;
    }
    Pointer->ClearMouse();
    SetBit(Sys.GUI_Mode, GUI_MODE_GAME_STATS);
    Add_Message("Viewing statistics and challenges for " + Player->Name +
                    ". Press ESC or click the Game Stats icon again to exit.",
                4);
    const auto screen = Load_Stats_Picture("gamestats.png");
    const auto check = Load_Stats_Picture("checkmark.png");
    const auto cross = Load_Stats_Picture("xmark.png");
    float alpha = 0.0f;
    const std::array<int32_t, 3> shares = Kill_Shares();
    int32_t secrets = 0;
    // Entries 250 to 299 that hold 1 are counted afresh on each opening and the count is stored as
    // the secrets statistic.
    for (size_t q = QUEST_FIRST_SECRET; q <= QUEST_LAST_SECRET; ++q) secrets += Sys.Quest[q] == 1 ? 1 : 0;
    Sys.GameStats[GAMESTAT_SECRETS] = secrets;
    bool close = false;
    while (!close) {
        plat::Cls();
        Draw_Game_Screen();
        plat::SetImageFont(GameFont);
        // Alpha is set once per pass, so the values, the marks and the band are drawn at the
        // overlay's current alpha as well.
        plat::SetAlpha(alpha);
        plat::SetColor(255, 255, 255);
        if (screen) plat::DrawImage(screen, 0, 0);
        if (alpha < 1.0f) alpha += FADE_STEP;
        Draw_Values(shares);
        Draw_Travel_Records();
        Draw_Marks(check, cross);
        const int32_t row = Challenge_Row(Pointer->X, Pointer->Y);
        Draw_Row_Highlight(row);
        // A left click on a row logs that row's challenge and keeps the screen open; a left click
        // outside the rows closes it.
        if (Pointer->M1 == 1) {
            if (row < 0)
                close = true;
            else
                Log_Challenge(row);
        }
        if (Pointer->M2 == 2 && row < 0) close = true;
        if (plat::KeyDown(plat::KEY_ESCAPE)) close = true;
        Pointer->UpdatePointer();
        Sys.Xflip();
    }
    // Alpha goes back to 1 so that the frames drawn after this screen are not faded.
    plat::SetAlpha(1.0f);
    FlushAll();
    // The Escape that closed the screen acts nowhere else (its last frame read it).
    Sys.KeyPress = 0;
    Pointer->ClearMouse();
    // The game-stats bit is cleared only here, after the loop, so it stays set for every pass of
    // the screen.
    ClearBit(Sys.GUI_Mode, GUI_MODE_GAME_STATS);
    return 0;
}

// Reads challenges.txt in the current language from the application folder; returns false when it
// cannot be read.
bool Read_Challenges(std::string& text) {
    return Read_Language_Text("challenges.txt", Language, plat::AppDir(), "challenges' descriptions", text);
}
