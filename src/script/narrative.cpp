/*
 * Shows one numbered line of the story file or the books file, either in the message log or in a
 * paged window, then runs any bracketed script the line carries. Show_Narrative reads the file and
 * splits the chosen line into text and script with the player's name put in. The text is then
 * logged, or laid out by Layout_Narrative and drawn by Window_Frame until the close choice. A
 * reader set with Set_Narrative_Reader is handed the layout instead, and no frame is drawn. Each
 * story line is shown only once, as marked in Sys.Narrative_Exp.
 */
#include "script/narrative.h"

#include <algorithm>
#include <memory>

#include "core/checks.h"
#include "core/config_file.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "script/dialogue_file.h"
#include "script/literal_text.h"
#include "script/parse_script.h"
#include "script/script_run.h"
#include "ui/pointer.h"
#include "ui/window_drawing.h"
#include "world/screen_effects.h"

namespace {

constexpr int32_t SCREEN_MID_X = 512;
constexpr int32_t SCREEN_MID_Y = 384;
constexpr int32_t BUTTON_W = 128;
constexpr int32_t BUTTON_H = 30;
constexpr int32_t BUTTON_X = 449;            // 512 - 127 / 2
constexpr int32_t NARRATIVE_BUTTON_UP = 60;  // the button's top above the window's bottom edge
constexpr int32_t LABEL_DOWN = 5;
constexpr int32_t NARRATIVE_ROW_LEFT = 30;
constexpr int32_t ROW_TOP = 15;
constexpr int32_t NARRATIVE_ROW_PITCH = 16;
constexpr int32_t COUNTER_LEFT = 25;
constexpr int32_t COUNTER_UP = 40;
constexpr int32_t NARRATIVE_TEXT_SHADE = 5;
constexpr int32_t NORMAL_CURSOR = 9;
// The lower-case m and o as typed; together with Enter they press the window's button.
constexpr int32_t KEY_M = 109;
constexpr int32_t KEY_O = 111;

// When set, Run_Window passes its layout here and returns at once instead of drawing;
// Reset_Narrative_Globals clears it.
TNarrativeReader g_reader;

// Any source other than the story, not only books, reads books.txt.
const char* File_Of(int32_t source) {
    return source == NARRATIVE_SOURCE_STORY ? "narrative.txt" : "books.txt";
}

// The story file's text from the language folder, else the data folder; false when neither reads.
bool Read_Story_File(int32_t source, std::string& text) {
    const std::string file = File_Of(source);
    const char* kind = source == NARRATIVE_SOURCE_STORY ? "narrative" : "book";
    // The language folder is tried only for a language other than English whose name passes
    // Plain_File_Name; a failed read there falls back to the data folder.
    if (Language != "english" && Plain_File_Name(Language) &&
        Read_Dialogue_File(plat::AppDir() + Language + "/" + file, text, kind)) {
        return true;
    }
    return Read_Dialogue_File(DATpath + file, text, kind);
}

// The window's pictures, loaded at every opening; a missing one is not drawn.
struct TNarrativeImages {
    std::shared_ptr<plat::Image> back, frame, buttons;
    int32_t W = 0, H = 0;
};

// A note loads only its sheet, while every other form loads a back and a frame. The buttons are
// two frames of 128 by 30: up, then down. W and H stay 0 without a back picture.
TNarrativeImages Open_Window(int32_t form) {
    TNarrativeImages im;
    if (form == NARRATIVE_FORM_NOTE) {
        im.back = plat::LoadImage(GFXpath + "note_sheet.png");
        SFX("2_pagesound");
    } else {
        im.back = plat::LoadImage(GFXpath + "text_window_back.png");
        im.frame = plat::LoadImage(GFXpath + "text_window_frame.png");
        SFX("equip_small");
    }
    im.buttons = plat::LoadAnimImage(GFXpath + "buttons.png", BUTTON_W, BUTTON_H, 0, 2);
    if (im.back) {
        im.W = plat::ImageWidth(im.back);
        im.H = plat::ImageHeight(im.back);
    }
    return im;
}

// The state of one open window.
struct TNarrativeWindow {
    int32_t Form = 0;
    TNarrativeImages Im;
    TNarrativeLayout Layout;
    int32_t Offset = 0;
    float Fade = 0.0f;
    bool Pressed = false;
    // L and T centre the back picture on 512,384; a 601-wide back gives L = 512 - 300 = 212.
    int32_t L() const { return SCREEN_MID_X - (Im.W - 1) / 2; }
    int32_t T() const { return SCREEN_MID_Y - (Im.H - 1) / 2; }
    int32_t B() const { return T() + (Im.H - 1) - NARRATIVE_BUTTON_UP; }
    // True once the shown rows reach Count, the last line index the layout used.
    bool Last_Page() const { return Offset + NARRATIVE_PAGE_ROWS >= Layout.Count; }
};

void Draw_Page(const TNarrativeWindow& w) {
    plat::SetImageFont(GameFont);
    plat::SetColor(NARRATIVE_TEXT_SHADE, NARRATIVE_TEXT_SHADE, NARRATIVE_TEXT_SHADE);
    // Rows are numbered from 1 because the layout fills its table from index 1; index 0 is never
    // drawn.
    for (int32_t r = 1; r <= NARRATIVE_PAGE_ROWS; ++r) {
        const int32_t i = w.Offset + r;
        if (i >= int32_t(w.Layout.Line.size())) break;
        const std::string& line = w.Layout.Line[size_t(i)];
        // Centred lines are centred on the window's middle; the rest start 30 pixels in.
        const int32_t x = w.Layout.Centred[size_t(i)] ? w.L() + (w.Im.W - 1) / 2 - plat::TextWidth(line) / 2
                                                      : w.L() + NARRATIVE_ROW_LEFT;
        plat::DrawText(line, float(x), float(w.T() + ROW_TOP + NARRATIVE_ROW_PITCH * r));
    }
}

void Draw_Button(const TNarrativeWindow& w, const std::string& label, bool down) {
    // Frame 1 is the pressed look, and the label moves one pixel right and down with it.
    Draw_Loaded(w.Im.buttons, BUTTON_X, w.B(), down ? 1 : 0);
    plat::SetColor(NARRATIVE_TEXT_SHADE, NARRATIVE_TEXT_SHADE, NARRATIVE_TEXT_SHADE);
    const int32_t x = SCREEN_MID_X - plat::TextWidth(label) / 2 + (down ? 1 : 0);
    const int32_t y = w.B() + LABEL_DOWN + (down ? 1 : 0);
    plat::DrawText(label, float(x), float(y));
    // Underlines only the label's first letter, on the label's bottom pixel row.
    const float under = float(y + plat::TextHeight(label) - 1);
    plat::DrawLine(float(x), under, float(x + plat::TextWidth(label.substr(0, 1))), under, true);
}

// One frame of the window; returns the choice: 0 none, 1 next page, 2 close.
int32_t Window_Frame(TNarrativeWindow& w) {
    // The fade grows by one step each frame until it reaches 1, so the window fades in over its
    // first frames.
    if (Pointer) Pointer->UpdatePointer();
    if (w.Fade < 1.0f) w.Fade += NARRATIVE_FADE_STEP;
    Draw_Game_Screen();
    plat::SetAlpha(w.Fade);
    plat::SetColor(255, 255, 255);
    Draw_Loaded(w.Im.back, w.L(), w.T());
    if (w.Form == NARRATIVE_FORM_WINDOW) {
        Draw_Loaded(w.Im.frame, w.L(), w.T());
        GUI_SHADE(w.L(), w.T(), w.Im.W - 1, w.Im.H - 1);
    }
    Draw_Page(w);
    const std::string label = w.Last_Page() ? "OK" : "MORE";
    const int32_t px = Pointer ? Pointer->X : 0, py = Pointer ? Pointer->Y : 0;
    // The bounds are strict, so the button's edge pixels do not count as hovering.
    const bool hover = BUTTON_X < px && px < BUTTON_X + BUTTON_W - 1 && w.B() < py && py < w.B() + BUTTON_H - 1;
    plat::SetColor(255, 255, 255);
    const int32_t key = Sys.KeyPress;
    int32_t choice = 0;
    const int32_t pick = w.Last_Page() ? 2 : 1;
    // A pick happens on release, not on press. Pressing over the button sets Pressed and plays the
    // page sound once. Holding while off the button keeps Pressed, so releasing back over it still
    // picks, while releasing elsewhere clears it.
    if (Pointer && Pointer->M1 != 0 && hover) {
        Draw_Button(w, label, true);
        if (!w.Pressed) SFX("2_pagesound");
        w.Pressed = true;
    } else if (Pointer && Pointer->M1 != 0) {
        Draw_Button(w, label, false);
    } else {
        Draw_Button(w, label, false);
        if (hover && w.Pressed) choice = pick;
        w.Pressed = false;
    }
    // The page number comes from Offset: an Offset of two pages of rows shows "3 of" the page
    // count.
    if (w.Layout.Pages() > 1) {
        plat::SetColor(NARRATIVE_TEXT_SHADE, NARRATIVE_TEXT_SHADE, NARRATIVE_TEXT_SHADE);
        const std::string counter =
            std::to_string(w.Offset / NARRATIVE_PAGE_ROWS + 1) + " of " + std::to_string(w.Layout.Pages());
        plat::DrawText(counter, float(w.L() + COUNTER_LEFT), float(w.T() + (w.Im.H - 1) - COUNTER_UP));
    }
    if (Pointer) Pointer->Style = NORMAL_CURSOR;
    // These keys pick whatever the button would, wherever the pointer is; flushing keeps the same
    // key from acting again on the next frame.
    if (key == plat::KEY_ENTER || key == KEY_M || key == KEY_O) {
        choice = pick;
        plat::FlushKeys();
    }
    // Only a next-page choice moves the offset; 2 leaves it for the caller, which stops.
    if (choice == 1) w.Offset += NARRATIVE_PAGE_ROWS;
    Sys.Xflip();
    return choice;
}

void Run_Window(int32_t form, const std::string& text, bool story) {
    TNarrativeWindow w;
    w.Form = form;
    w.Im = Open_Window(form);
    if (story) SFX("sfx_narration");
    // The font is set before the layout because the width function measures text with the current
    // font.
    const int32_t wrap = w.Im.W - NARRATIVE_WRAP_MARGIN;
    plat::SetImageFont(GameFont);
    w.Layout = Layout_Narrative(text, wrap, [](const std::string& s) { return int32_t(plat::TextWidth(s)); });
    // A reader gets the layout and nothing is drawn or waited on; it sees only the layout's
    // address, which lives no longer than this call.
    if (g_reader) {
        g_reader(TNarrativeView{form, &w.Layout});
        return;
    }
    // Frames repeat until the last page's OK, or its key, closes the window.
    while (Window_Frame(w) != 2) {
    }
}

// Every "<pn>" of the text replaced by the name.
std::string Put_Name(const std::string& text, const std::string& name) {
    // The name is appended and never rescanned, so a name that holds "<pn>" is not replaced again.
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 4, "<pn>") == 0) {
            out += name;
            i += 4;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

TNarrativeLine Split_Narrative_Line(const std::string& line, const std::string& player_name) {
    // The brackets are the file's own: they are taken out before the name goes in, so that a
    // name holding "[" never becomes a script.
    TNarrativeLine out;
    // Brackets do not nest, and an unclosed "[" sends the rest of the line to the script. For "Hi
    // <pn>[give 5]" with the name Al, Text is "Hi Al" and Script is "give 5".
    bool in_script = false;
    for (const char c : line) {
        if (c == '[')
            in_script = true;
        else if (c == ']')
            in_script = false;
        else if (in_script)
            out.Script += c;
        else
            out.Text += c;
    }
    // Only the window text gets the marked name, since the layout alone reads tags; the log and
    // the script take the name as typed.
    out.Window_Text = Put_Name(out.Text, Literal_Text(player_name));
    out.Text = Put_Name(out.Text, player_name);
    out.Script = Put_Name(out.Script, player_name);
    return out;
}

TNarrativeLayout Layout_Narrative(const std::string& text, int32_t wrap,
                                  const std::function<int32_t(const std::string&)>& width) {
    // Lines are counted from 1, so index 0 stays empty; Centred marks 1 for lines started by a "c"
    // tag.
    TNarrativeLayout lay;
    lay.Line.assign(size_t(NARRATIVE_MAX_LINES), std::string());
    lay.Centred.assign(size_t(NARRATIVE_MAX_LINES), 0);
    int32_t index = 1;
    std::string word, tag;
    bool tag_open = false;
    bool literal = false;  // inside a name put in as typed
    // Lines past the table are dropped: the index stays on its last line.
    const auto grow = [&](int32_t by) { index = std::min(index + by, NARRATIVE_MAX_LINES - 1); };
    // A word ends at a space and keeps it. It goes to a new line when it would overflow the
    // current one, even if it is wider than the wrap on its own.
    const auto place = [&]() {
        std::string& line = lay.Line[size_t(index)];
        if (width(line + word) > wrap) {
            grow(1);
            lay.Line[size_t(index)] = word;
        } else {
            line += word;
        }
        word.clear();
    };
    for (const char c : text) {
        if (c == LITERAL_OPEN || c == LITERAL_CLOSE) {
            literal = c == LITERAL_OPEN;
        } else if (literal && !tag_open) {
            word += c;
            if (c == ' ') place();
        } else if (c == '<' && !tag_open) {
            tag_open = true;
            tag.clear();
            // A pending word is placed first so that it stays on the line before the tag.
            if (!word.empty()) place();
        } else if (c == '>' && tag_open) {
            if (tag == "cr" || tag == "c") {
                grow(1);
                lay.Line[size_t(index)].clear();
                if (tag == "c") lay.Centred[size_t(index)] = 1;
            } else if (tag == "pb") {
                grow(2);
                lay.Line[size_t(index)].clear();
            }
            tag_open = false;
        } else if (tag_open) {
            tag += c;
        } else {
            word += c;
            if (c == ' ') place();
        }
    }
    // Places the last word, which has no space after it.
    place();
    lay.Count = index;
    return lay;
}

// The script-command form: any failure is reported by Show_Narrative, and 0 is always returned.
int32_t Narrative(int32_t number, int32_t source, int32_t form) {
    Show_Narrative(number, source, form);
    return 0;
}

bool Show_Narrative(int32_t number, int32_t source, int32_t form) {
    const bool story = source == NARRATIVE_SOURCE_STORY;
    if (story) {
        // A story line is marked as seen before the file is read, so a read failure still keeps it
        // from showing again; a line already seen returns true without showing.
        if (number < 0 || number > NARRATIVE_LAST_NUMBER) {
            Script_Error("narrative: no narrative " + std::to_string(number));
            return false;
        }
        if (Sys.Narrative_Exp[size_t(number)] != 0) return true;
        Sys.Narrative_Exp[size_t(number)] = 1;
    }
    std::string whole;
    if (!Read_Story_File(source, whole)) {
        Script_Error("cannot read " + DATpath + File_Of(source));
        return false;
    }
    const std::vector<std::string> lines = TextBlockToLines(whole);
    // Numbers are 1-based line numbers in the file, so a story number of 0 passes the range check
    // above but fails here.
    if (number < 1 || size_t(number) > lines.size()) {
        Script_Error(std::string(File_Of(source)) + " has no line " + std::to_string(number));
        return false;
    }
    const TNarrativeLine line = Split_Narrative_Line(lines[size_t(number) - 1], Player ? Player->Name : "");
    // Text longer than the log's limit is shown in a window instead.
    if (form == NARRATIVE_FORM_LOG && line.Text.size() > NARRATIVE_LOG_LIMIT) form = NARRATIVE_FORM_WINDOW;
    if (form == NARRATIVE_FORM_LOG) {
        if (story) SFX("sfx_narration");
        TScreenFX::Create(SCREEN_FX_LOG_SPARKLES, 0, 0, 0);
        Add_Message(" ", 5);
        Add_Message(line.Text, 5);
    } else {
        Run_Window(form, line.Window_Text, story);
    }
    // The script runs only after the window closes, or after the reader returns.
    if (!line.Script.empty()) Parse_Script(line.Script, 0, 0, 1);
    // Redraws the game screen without the window; this is skipped when a reader is set.
    if (!g_reader) Draw_Game_Screen();
    return true;
}

void Set_Narrative_Reader(TNarrativeReader reader) {
    g_reader = std::move(reader);
}

void Reset_Narrative_Globals() {
    g_reader = nullptr;
}
