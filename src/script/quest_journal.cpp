/*
 * Shows the quest journal, either for quests under way or for finished and failed ones.
 * Build_Journal_Lines turns quest states, names and texts into a flat list of rows: each quest
 * gets a name row, its wrapped text and one blank row. Run_Journal builds that list once per
 * opening, then each frame draws the game screen, the window and the rows from `top`, reads one
 * choice and lets Journal_Scroll move `top`. The GUI_MODE_JOURNAL bit of Sys.GUI_Mode stays set
 * while the window is open.
 */
#include "script/quest_journal.h"

#include <algorithm>
#include <memory>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/quest_texts.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "script/conversation_window.h"
#include "script/quests.h"
#include "ui/pointer.h"
#include "ui/window_drawing.h"

namespace {

// The quests a journal lists: only the journal's own numbers, up to LAST_JOURNAL_QUEST.
constexpr int32_t FIRST_LISTED_QUEST = 1;

// Layout: the window's top, the header's and the close mark's rows, the text rows and the hint.
constexpr int32_t SCREEN_CENTRE_X = 512;
constexpr int32_t WINDOW_Y = 90;
constexpr int32_t JOURNAL_HEADER_Y = 109;
constexpr int32_t CLOSE_MARK_Y = 104;
constexpr int32_t CLOSE_MARK_INSET = 14;
constexpr int32_t TEXT_X = 36;
constexpr int32_t TEXT_Y = 150;
constexpr int32_t ROW_HEIGHT = 15;
constexpr int32_t MAIN_MARKER_X = 17;
constexpr int32_t RESPONSE_MARKER_X = 18;
constexpr int32_t HINT_Y = 555;
// A page key moves by a full window of rows, the wheel by two.
constexpr int32_t SCROLL_PAGE = JOURNAL_ROWS;
constexpr int32_t SCROLL_WHEEL = 2;
constexpr int32_t MESSAGE_COLOUR = 7;
// The keys the journal reads held down.
constexpr int JOURNAL_KEY_Q = 81;

// The active view lists states QUEST_ACTIVE to QUEST_LAST_STEP; the other view lists
// QUEST_COMPLETED and every negative state.
bool Quest_Listed(bool active, int32_t state) {
    if (active) return state >= QUEST_ACTIVE && state <= QUEST_LAST_STEP;
    return state == QUEST_COMPLETED || state < 0;
}

// A completed quest's name line, cut from the end until it fits with its ellipsis.
std::string Completed_Name(const std::string& name, const std::function<int32_t(const std::string&)>& width) {
    std::string line = name + " [Completed]";
    // Pops from the end of the whole line, so the " [Completed]" suffix goes first and then the
    // name, until what is left plus "...[Completed]" fits; if nothing fits, "...[Completed]"
    // stands alone.
    if (width(line) <= JOURNAL_NAME_WIDTH) return line;
    while (!line.empty() && width(line + "...[Completed]") > JOURNAL_NAME_WIDTH) line.pop_back();
    return line + "...[Completed]";
}

// Word wrap of `text` into the entries from `p` on; returns the entry holding the last word.
// Entries past the list are dropped.
int32_t Wrap(std::vector<std::string>& lines, int32_t p, const std::string& text,
             const std::function<int32_t(const std::string&)>& width) {
    // Indices outside the list give nullptr, so writes past it are dropped while `p` still
    // advances.
    const auto entry = [&](int32_t i) -> std::string* {
        return i >= 0 && i < int32_t(lines.size()) ? &lines[size_t(i)] : nullptr;
    };
    const auto place = [&](const std::string& word, bool last_word) {
        const std::string current = entry(p) ? *entry(p) : std::string();
        const int32_t w = width(current + word);
        // Each word carries its trailing space and joins the entry while the width stays under the
        // wrap width; the final word may reach it exactly.
        if (w < JOURNAL_WRAP_WIDTH || (last_word && w <= JOURNAL_WRAP_WIDTH)) {
            if (entry(p)) *entry(p) += word;
        } else {
            ++p;
            if (entry(p)) *entry(p) = word;
        }
    };
    std::string word;
    // A space closes a word, so runs of spaces give single-space words; the text's last word is
    // placed after the loop.
    for (char c : text) {
        word += c;
        if (c == ' ') {
            place(word, false);
            word.clear();
        }
    }
    place(word, true);
    return p;
}

}  // namespace

TJournalLines Build_Journal_Lines(bool active, const std::function<int32_t(const std::string&)>& width) {
    TJournalLines out;
    // Sized once by journal kind; `put` drops rows beyond this size, as Wrap does.
    out.Line.assign(size_t(active ? JOURNAL_ACTIVE_LINES : JOURNAL_INACTIVE_LINES), std::string());
    const auto put = [&](int32_t p, const std::string& text) {
        if (p >= 0 && p < int32_t(out.Line.size())) out.Line[size_t(p)] = text;
    };
    int32_t p = 0;
    for (int32_t n = FIRST_LISTED_QUEST; n <= LAST_JOURNAL_QUEST; ++n) {
        const int32_t state = Sys.Quest[size_t(n)];
        // A quest with no text is left out entirely, name row included.
        if (!Quest_Listed(active, state) || Quest_TX[size_t(n)].empty()) continue;
        const std::string& name = Quest_NA[size_t(n)];
        if (active)
            put(p++, name);
        else if (state == QUEST_COMPLETED)
            put(p++, Completed_Name(name, width));
        else if (state == QUEST_LOST)
            put(p++, name + " [Cannot complete]");
        else if (state == QUEST_ABANDONED)
            put(p++, name + " [Quest abandoned]");
        // The +2 leaves one blank row before the next quest: with the name on row 0 and text on
        // rows 1 to 3, Wrap returns 3 and p becomes 5.
        p = Wrap(out.Line, p, Quest_TX[size_t(n)], width) + 2;
    }
    // Last is the final text row; with nothing listed, p stays 0 and Last is 0.
    out.Last = std::max(p - 2, 0);
    return out;
}

int32_t Journal_Scroll(TJournalChoice choice, int32_t top, int32_t bottom, int32_t last) {
    // Rows hidden below the view cap downward moves, and `top` caps upward ones, so `top` never
    // goes negative; with top 1, WheelUp moves only to 0.
    const int32_t below = last - bottom;
    switch (choice) {
    case TJournalChoice::PageUp: return top > 0 ? top - std::min(SCROLL_PAGE, top) : top;
    case TJournalChoice::PageDown: return below > 0 ? top + std::min(SCROLL_PAGE, below) : top;
    case TJournalChoice::LineUp: return top > 0 ? top - 1 : top;
    case TJournalChoice::LineDown: return below > 0 ? top + 1 : top;
    case TJournalChoice::WheelDown: return below > 0 ? top + std::min(SCROLL_WHEEL, below) : top;
    case TJournalChoice::WheelUp: return top > 0 ? top - std::min(SCROLL_WHEEL, top) : top;
    default: return top;
    }
}

namespace {

struct TJournalImages {
    std::shared_ptr<plat::Image> back, frame, header, response, main_marker, close;
};

// One row's entry with its marker and colour.
void Draw_Journal_Row(const TJournalImages& im, int32_t x0, int32_t y, const std::string& entry) {
    // entry[0] is read unchecked, so entries must be non-empty; the caller skips empty ones. A '*'
    // as second character marks a main-quest row.
    const bool starred = entry.size() > 1 && entry[1] == '*';
    if (entry[0] == '"') {
        plat::SetColor(255, 255, 255);
        if (starred) {
            // Quoted rows get a marker: the main-quest one when starred, else the response marker
            // with brown text.
            Draw_Loaded(im.main_marker, x0 + MAIN_MARKER_X, y);
        } else {
            if (im.response) plat::DrawImage(im.response, float(x0 + RESPONSE_MARKER_X), float(y), 0);
            plat::SetColor(100, 33, 0);
        }
    } else {
        plat::SetColor(5, 5, 5);
    }
    if (starred) {
        std::string plain = entry;
        // Every '*' is removed before drawing, and starred rows are green whatever colour was set
        // above.
        plain.erase(std::remove(plain.begin(), plain.end(), '*'), plain.end());
        plat::SetColor(0, 70, 0);
        plat::DrawText(plain, float(x0 + TEXT_X), float(y));
    } else {
        plat::DrawText(entry, float(x0 + TEXT_X), float(y));
    }
}

// The choice of this frame's input, the last of the window's order deciding.
TJournalChoice Read_Choice() {
    // Later tests overwrite earlier ones, so a click or JOURNAL_KEY_Q closes even with a scroll
    // key held, and the wheel beats the arrows. Pointer must exist here.
    TJournalChoice choice = TJournalChoice::None;
    if (plat::KeyDown(plat::KEY_ESCAPE)) choice = TJournalChoice::Close;
    if (plat::KeyDown(plat::KEY_PAGE_UP)) choice = TJournalChoice::PageUp;
    if (plat::KeyDown(plat::KEY_PAGE_DOWN)) choice = TJournalChoice::PageDown;
    if (plat::KeyDown(plat::KEY_UP)) choice = TJournalChoice::LineUp;
    if (plat::KeyDown(plat::KEY_DOWN)) choice = TJournalChoice::LineDown;
    if (Pointer->Wheel == -1) choice = TJournalChoice::WheelDown;
    if (Pointer->Wheel == 1) choice = TJournalChoice::WheelUp;
    if (Pointer->M1 == 1 || Pointer->M2 == 1 || plat::KeyDown(JOURNAL_KEY_Q)) choice = TJournalChoice::Close;
    return choice;
}

int32_t Run_Journal(bool active) {
    TJournalImages im;
    const auto load = [](const char* file) { return plat::LoadImage(GFXpath + file); };
    im.back = load("text_window_back.png");
    im.frame = load("text_window_frame.png");
    im.header = load(active ? "journalheader.png" : "journalheader_inactive.png");
    im.response = plat::LoadAnimImage(GFXpath + "response_marker.png", RESPONSE_MARKER_W, RESPONSE_MARKER_H, 0, 2);
    im.main_marker = load("mainquest_marker.png");
    im.close = load("close_x.png");
    const int32_t x0 = SCREEN_CENTRE_X - plat::ImageWidth(im.back) / 2;
    SFX("sfx_openwin");
    Pointer->ClearMouse();
    plat::FlushKeys();
    SetBit(Sys.GUI_Mode, GUI_MODE_JOURNAL);
    // Opening the active view clears the news flag.
    if (active) Sys.Quest[QUEST_JOURNAL_NEWS] = 0;
    plat::SetImageFont(GameFont);
    // Built once per opening with the current font's widths, so the rows stay fixed while the
    // window is open.
    const TJournalLines lines = Build_Journal_Lines(active, [](const std::string& t) { return plat::TextWidth(t); });
    int32_t top = 0;
    Add_Message(active ? "Viewing Quest Journal. Right-click the Journal Icon to see completed or inactive quests."
                       : "Viewing completed and inactive quests. Left-click Journal Icon to see all currently active "
                         "quests.",
                MESSAGE_COLOUR);
    for (;;) {
        Pointer->UpdatePointer();
        Draw_Game_Screen();
        if (active)
            plat::SetColor(255, 255, 255);
        else
            plat::SetColor(255, 255, 245);
        Draw_Loaded(im.back, x0, WINDOW_Y);
        Draw_Loaded(im.frame, x0, WINDOW_Y);
        Draw_Loaded(im.header, SCREEN_CENTRE_X - plat::ImageWidth(im.header) / 2, JOURNAL_HEADER_Y);
        Draw_Loaded(im.close, x0 + plat::ImageWidth(im.back) - plat::ImageWidth(im.close) - CLOSE_MARK_INSET,
                    CLOSE_MARK_Y);
        if (active) GUI_SHADE(x0, WINDOW_Y, plat::ImageWidth(im.frame) - 1, plat::ImageHeight(im.frame) - 1);
        plat::SetImageFont(GameFont);
        int32_t bottom = top;
        // Draws at most JOURNAL_ROWS rows and stops at Last, skipping blank gap rows; `bottom`
        // ends as the last index shown, which picks the foot text and caps scrolling down.
        for (int32_t r = 0;; ++r) {
            const int32_t i = top + r;
            bottom = i;
            if (i < int32_t(lines.Line.size()) && !lines.Line[size_t(i)].empty())
                Draw_Journal_Row(im, x0, TEXT_Y + ROW_HEIGHT * r, lines.Line[size_t(i)]);
            if (r >= JOURNAL_ROWS - 1 || i >= lines.Last) break;
        }
        plat::SetColor(5, 5, 5);
        const std::string foot = bottom < lines.Last ? "Mouse Wheel, Arrows or Page Up/Down for more..."
                                 : active            ? "[ End of Active Quests ]"
                                                     : "[ End of Inactive Quests ]";
        plat::DrawText(foot, float(SCREEN_CENTRE_X - plat::TextWidth(foot) / 2), float(HINT_Y));
        Pointer->Style = POINTER_STYLE_NORMAL;
        const TJournalChoice choice = Read_Choice();
        Sys.Xflip();
        if (choice == TJournalChoice::None) continue;
        plat::FlushKeys();
        if (choice == TJournalChoice::Close) break;
        top = Journal_Scroll(choice, top, bottom, lines.Last);
    }
    // The loop leaves only by Close, so the closing sound and clearing the journal bit always
    // follow.
    FlushAll();
    SFX("sfx_closewin");
    ClearBit(Sys.GUI_Mode, GUI_MODE_JOURNAL);
    return 0;
}

}  // namespace

// Opens the journal of quests under way.
int32_t Quest_Journal_Active() {
    return Run_Journal(true);
}

// Opens the journal of completed quests and those with negative states.
int32_t Quest_Journal_Inactive() {
    return Run_Journal(false);
}
