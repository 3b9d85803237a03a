/*
 * Shows the F1 shortcut panel over the game screen until the player dismisses it. SHORTCUT_LIST
 * gives each entry a label and a key source, Shortcut_Key_Text turns that source into text, and
 * Draw_Panel lays the rows out. Keyboard_Shortcut_List first makes sure Pointer exists and flushes
 * the keys. Each frame it then redraws the panel, updates the pointer and presents, until Closing
 * sees a character, F1 or a mouse button.
 */
#include "game/keyboard_shortcuts.h"

#include "core/message_log.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"

// Entries with neither a binding nor a text fall back to their fixed Code through Key_Name, so 9
// shows as "Tab"; bound entries always show Sys's current binding.
const TShortcutEntry SHORTCUT_LIST[SHORTCUT_ENTRIES] = {
    {"Torch On/Off", &TSystem::Key_Torch, 0, nullptr},
    {"Inventory Window Toggle", &TSystem::Key_Inventory, 0, nullptr},
    {"Equip (Paperdoll) Window Toggle", &TSystem::Key_Equip, 0, nullptr},
    {"Stats Window Toggle", &TSystem::Key_Stats, 0, nullptr},
    {"Quest Journal", &TSystem::Key_QuestJournal, 0, nullptr},
    {"Magick Spell Journal", &TSystem::Key_SpellBook, 0, nullptr},
    {"Alchemy Mixer", &TSystem::Key_Alchemy, 0, nullptr},
    {"Camp", &TSystem::Key_Camp, 0, nullptr},
    {"Cycle Combat Mode", &TSystem::Key_CombatMode, 0, nullptr},
    {"Screen Capture", &TSystem::Key_ScreenCap, 0, nullptr},
    {"Walk Lock", &TSystem::Key_WalkLock, 0, nullptr},
    {"Passively wait one turn", &TSystem::Key_PassTurn, 0, nullptr},
    {"Tactical display", nullptr, 9, nullptr},
    {"Close all Windows / Options Menu", nullptr, 120, nullptr},
    {"Get all items from container", &TSystem::Key_GetAll, 0, nullptr},
    {"Select Layout #1", &TSystem::Key_Layout1, 0, nullptr},
    {"Select Layout #2", &TSystem::Key_Layout2, 0, nullptr},
    {"View Game Stats", &TSystem::Key_Gamestats, 0, nullptr},
    {"Force Combat (Bash Object, strike NPC)", nullptr, 0, "Left Shift"},
    {"Display keyboard shortcuts", nullptr, 0, "F1"},
    {"Quick-save current game", nullptr, 0, "F2"},
    {"Quick-load a game", nullptr, 0, "F3"},
    {"Display helpful playing tips", nullptr, 0, "F4"},
    {"Walk / Use Highlighted Object", nullptr, 0, "Left Mouse"},
    {"Cast Readied Spell", nullptr, 0, "Right Mouse"},
};

namespace {

// A key code as one character (UTF-8 for codes past ASCII); the three named ones by name.
std::string Key_Name(int32_t code) {
    if (code == 9) return "Tab";
    if (code == 13) return "Enter";
    if (code == 32) return "Space";
    std::string out;
    const uint32_t c = uint32_t(code);
    // Codes below 0x80 are one byte, below 0x800 two, otherwise three; for example 233 (0xE9)
    // becomes 0xC3 then 0xA9.
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xE0 | ((c >> 12) & 0x0F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
    return out;
}

void Draw_Panel() {
    plat::Cls();
    Draw_Game_Screen();
    plat::SetImageFont(GameFont);
    plat::SetAlpha(1.0f);
    // Rows alternate between two greys; the 29 rows of 19 pixels run 551 pixels down from y 80.
    for (int32_t r = 0; r < SHORTCUT_ROWS; ++r) {
        if (r % 2 == 0)
            plat::SetColor(35, 35, 35);
        else
            plat::SetColor(30, 30, 30);
        plat::DrawRect(float(SHORTCUT_PANEL_X), float(SHORTCUT_PANEL_Y + SHORTCUT_ROW_PITCH * r),
                       float(SHORTCUT_PANEL_W), float(SHORTCUT_ROW_PITCH));
    }
    GUI_SHADE(SHORTCUT_PANEL_X, SHORTCUT_PANEL_Y, SHORTCUT_PANEL_W - 1, SHORTCUT_ROWS * SHORTCUT_ROW_PITCH - 1);
    plat::SetColor(255, 220, 40);
    plat::SetAlpha(1.0f);
    // Centred on the panel's middle (170 + 400/2); it is drawn twice, one pixel apart, to thicken
    // the title.
    const float title_x = float(SHORTCUT_PANEL_X + SHORTCUT_PANEL_W / 2 - plat::TextWidth(SHORTCUT_TITLE) / 2);
    const float title_y = float(SHORTCUT_PANEL_Y + SHORTCUT_ROW_PITCH);
    plat::DrawText(SHORTCUT_TITLE, title_x, title_y);
    plat::DrawText(SHORTCUT_TITLE, title_x + 1.0f, title_y);
    for (int32_t n = 1; n <= SHORTCUT_ENTRIES; ++n) {
        const TShortcutEntry& e = SHORTCUT_LIST[n - 1];
        // Entries start at row 3 (n + 2), so entry 1 is at y 137 and entry 25 at row 27, inside
        // the 29 rows.
        const float y = float(SHORTCUT_PANEL_Y + SHORTCUT_ROW_PITCH * (n + 2));
        const std::string key = Shortcut_Key_Text(e);
        plat::SetColor(255, 160, 100);
        plat::DrawText(e.Label, float(SHORTCUT_LABEL_X), y);
        plat::SetColor(255, 255, 255);
        // Key text is right-aligned to x 280, and labels start at 290, leaving a 10-pixel gap
        // between them.
        plat::DrawText(key, float(SHORTCUT_KEY_RIGHT - plat::TextWidth(key)), y);
    }
}

// A character still waiting after the present, F1 down, or either mouse button down. The
// character must come from a fresh press, not from the auto-repeat of a key held since before.
bool Closing() {
    if (plat::GetPressedChar() != 0) return true;
    if (plat::KeyDown(plat::KEY_F1)) return true;
    // Any button state other than BUTTON_UP counts, so a button held when the panel opens closes
    // it on the first check.
    return Pointer->M1 != BUTTON_UP || Pointer->M2 != BUTTON_UP;
}

}  // namespace

std::string Shortcut_Key_Text(const TShortcutEntry& entry) {
    if (entry.Text) return entry.Text;
    // The binding is a member pointer, read from Sys at call time, so a remapped key is shown as
    // it now stands.
    return Key_Name(entry.Binding ? Sys.*entry.Binding : entry.Code);
}

int32_t Keyboard_Shortcut_List() {
    // Closing and the loop use Pointer without a check, so it must exist first.
    if (!Pointer) TPointer::Create();
    // Drops characters typed before opening, so they cannot close the panel on its first frame.
    plat::FlushKeys();
    Add_Message(SHORTCUT_OPENING_LINE, 5);
    Pointer->Style = POINTER_STYLE_NORMAL;
    do {
        Draw_Panel();
        Pointer->UpdatePointer();
        Sys.Xflip();
    } while (!Closing());
    // The key or click that closed the panel is flushed so the game does not act on it too.
    plat::FlushKeys();
    Pointer->ClearMouse();
    return 0;
}
