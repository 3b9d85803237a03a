/*
 * Builds the save and load dialogs' slot lists from what each slot folder holds, and supplies the
 * geometry, colours and name typing those dialogs use. Look_In_Slot sorts a folder into not
 * listable, holding the header, or holding other entries, and the two list readers turn that into
 * a row state and label, reading the header's lines only once it opens. Slot_Row_At and Slot_Row_Y
 * both count from SLOT_ROW_TOP in steps of SLOT_ROW_STEP, so the highlight Draw_Slot_Rows paints
 * lies under the row the pointer hits.
 */
#include "save/slot_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"

namespace {

// What a slot folder holds: `listed` false when it cannot be listed (or is no folder); a missing
// folder is made again and reads as empty.
struct TSlot_Folder {
    bool Listed = false;
    bool Has_Header = false;
    bool Has_Other = false;
};

// A missing folder is made again and reported as listed and empty whatever Ensure_Slot_Folder
// returns; a name taken by something other than a folder returns at once with Listed false.
TSlot_Folder Look_In_Slot(int32_t slot) {
    TSlot_Folder f;
    const std::string folder = Slot_Folder(slot);
    // Something of the player's under the slot's name is left alone: the slot cannot be listed.
    if (plat::TakenByNonFolder(folder)) return f;
    if (plat::FileType(folder) == plat::FILETYPE_NONE) {
        Ensure_Slot_Folder(slot);
        f.Listed = true;
        return f;
    }
    bool ok = false;
    const std::vector<std::string> names = plat::ReadDir(folder, &ok);
    f.Listed = ok;
    // Every entry other than the header, folders included, counts as other content; only the load
    // list tells such a folder apart from an empty one.
    for (const std::string& name : names) {
        if (name == SAVE_HEADER_FILE)
            f.Has_Header = true;
        else
            f.Has_Other = true;
    }
    return f;
}

std::string Header_Path(int32_t slot) {
    return Slot_Folder(slot) + "/" + SAVE_HEADER_FILE;
}

// True when the header can be opened for reading; otherwise the system's reason is in `why`.
bool Header_Opens(int32_t slot, std::string* why = nullptr) {
    return plat::ReadFile(Header_Path(slot), plat::DataKind::Zone, why) != nullptr;
}

// A row the load list shows as an error says which file and why, on standard error.
void Tell_Slot_Error(int32_t slot, const std::string& why) {
    std::fprintf(stderr, "Saved-game slot %d cannot be loaded: %s\n", slot, why.c_str());
}

}  // namespace

TSlot_List Read_Save_Slot_List() {
    TSlot_List list;
    for (int32_t n = 1; n <= SAVE_SLOTS; ++n) {
        TSlot_Row& row = list[static_cast<size_t>(n)];
        const TSlot_Folder f = Look_In_Slot(n);
        if (!f.Listed) {
            row.State = TSlot_State::Error;
            row.Label = SLOT_UNREADABLE_LABEL;
        } else if (!f.Has_Header) {
            row.State = TSlot_State::Empty;
            row.Label = n == QUICKSAVE_SLOT ? QUICKSAVE_NAME : SLOT_EMPTY_LABEL;
        } else if (!Header_Opens(n)) {
            row.State = TSlot_State::Error;
            row.Label = SLOT_CORRUPT_HEADER_LABEL;
        } else {
            const std::vector<std::string> lines = Read_Save_Labels(Header_Path(n), 3);
            row.State = TSlot_State::Save;
            row.Label = lines[0];
            row.Date = lines[1];
            row.Time = lines[2];
        }
    }
    return list;
}

TSlot_List Read_Load_Slot_List() {
    TSlot_List list;
    for (int32_t n = 1; n <= SAVE_SLOTS; ++n) {
        TSlot_Row& row = list[static_cast<size_t>(n)];
        const TSlot_Folder f = Look_In_Slot(n);
        // Error is the starting state; only an empty folder or a header passing the edition test
        // replaces it.
        row.State = TSlot_State::Error;
        std::string why;
        if (!f.Listed) {
            row.Label = SLOT_UNREADABLE_LABEL;
            Tell_Slot_Error(n, plat::TakenByNonFolder(Slot_Folder(n))
                                   ? Slot_Folder(n) + " is not a folder"
                                   : "the folder " + Slot_Folder(n) + " cannot be read");
        } else if (!f.Has_Header && !f.Has_Other) {
            row.State = TSlot_State::Empty;
            row.Label = SLOT_EMPTY_LABEL;
        } else if (!f.Has_Header) {
            row.Label = SLOT_CORRUPT_FOLDER_LABEL + std::to_string(n);
            Tell_Slot_Error(n, "the folder " + Slot_Folder(n) + " holds files but no " + SAVE_HEADER_FILE);
        } else if (!Header_Opens(n, &why)) {
            row.Label = SLOT_CORRUPT_HEADER_LABEL;
            Tell_Slot_Error(n, Header_Path(n) + " cannot be opened: " + why);
        } else {
            // Date, time and edition are filled before the edition test, so a save refused as
            // invalid still shows when it was made.
            const std::vector<std::string> lines = Read_Save_Labels(Header_Path(n), 4);
            row.Date = lines[1];
            row.Time = lines[2];
            row.Edition = lines[3];
            if (Valid_Save_Edition(lines[3])) {
                row.State = TSlot_State::Save;
                row.Label = lines[0];
            } else {
                row.Label = SLOT_INVALID_LABEL;
                Tell_Slot_Error(n, Invalid_Edition_Reason(Header_Path(n), lines[3]));
            }
        }
    }
    return list;
}

int32_t Slot_Dialog_X0(int32_t width) {
    // A width of 640 gives 512 - 320 = 192; an odd width's half is truncated, so 641 gives 192 as
    // well.
    return SLOT_DIALOG_SCREEN_W / 2 - width / 2;
}

int32_t Slot_Dialog_Y0(int32_t height) {
    return SLOT_DIALOG_SCREEN_H / 2 - height / 2;
}

int32_t Slot_Row_At(int32_t x0, int32_t y0, int32_t px, int32_t py) {
    // Both x bounds are exclusive: with x0 = 0 only pointer columns 162 to 484 hit a row.
    if (px <= x0 + SLOT_HIT_LEFT || px >= x0 + SLOT_HIT_RIGHT) return 0;
    if (py < y0 + SLOT_ROW_TOP || py > y0 + SLOT_LIST_BOTTOM) return 0;
    // The row is the offset below row 1's top divided by 19, plus one: py = y0 + 156 gives 1 + 57
    // / 19 = 4. The last line, y0 + 479, gives 1 + 380 / 19 = 21, which the clamp turns into 20.
    return std::min(SAVE_SLOTS, 1 + (py - (y0 + SLOT_ROW_TOP)) / SLOT_ROW_STEP);
}

int32_t Slot_Row_Y(int32_t y0, int32_t row) {
    return y0 + SLOT_ROW_TOP + (row - 1) * SLOT_ROW_STEP;
}

TRGB Slot_Row_Colour(TSlot_State state) {
    switch (state) {
    case TSlot_State::Empty: return {255, 255, 255};
    case TSlot_State::Error: return {255, 5, 5};
    // Save leaves the switch to share the final return, as does any value outside the three
    // listed.
    case TSlot_State::Save: break;
    }
    return {60, 200, 255};
}

void Draw_Slot_Rows(const TSlot_List& rows, int32_t x0, int32_t y0, int32_t hovered, int32_t skip, int32_t date_right) {
    // The highlight is drawn before any text so the labels stay on top of it.
    if (hovered > 0) {
        plat::SetColor(0, 60, 200);
        plat::DrawRect(static_cast<float>(x0 + SLOT_HIT_LEFT), static_cast<float>(Slot_Row_Y(y0, hovered)),
                       SLOT_HIGHLIGHT_W, SLOT_ROW_STEP);
    }
    plat::SetImageFont(GameFont);
    for (int32_t n = 1; n <= SAVE_SLOTS; ++n) {
        if (n == skip) continue;
        const TSlot_Row& row = rows[static_cast<size_t>(n)];
        const TRGB c = Slot_Row_Colour(row.State);
        plat::SetColor(c.r, c.g, c.b);
        const float y = static_cast<float>(Slot_Row_Y(y0, n));
        plat::DrawText(row.Label, static_cast<float>(x0 + SLOT_LABEL_X), y);
        const std::string when = row.Date + "  " + row.Time;
        // Right-aligns date and time: the text starts its own width to the left of x0 +
        // date_right.
        plat::DrawText(when, static_cast<float>(x0 + date_right - plat::TextWidth(when)), y);
    }
    // White is restored so whatever is drawn after the rows is not tinted with the last row's
    // colour.
    plat::SetColor(255, 255, 255);
}

TName_Key Save_Name_Key(std::string& name, int32_t c, const std::function<int32_t(const std::string&)>& width) {
    // Enter and Escape are tested first, so they finish or cancel whatever FieldChar says of them.
    if (c == plat::KEY_ENTER) return TName_Key::Finish;
    if (c == plat::KEY_ESCAPE) return TName_Key::Cancel;
    if (plat::FieldChar(c)) {
        // The width is measured before the character is appended, so the last accepted character
        // can carry the name past SAVE_NAME_WIDTH; only the next one is refused.
        if (width(name) >= SAVE_NAME_WIDTH) return TName_Key::Refused;
        name.push_back(static_cast<char>(c));
        return TName_Key::Added;
    }
    // Backspace on an empty name falls through and returns None.
    if (c == plat::KEY_BACKSPACE && !name.empty()) {
        name.pop_back();
        return TName_Key::Removed;
    }
    return TName_Key::None;
}

std::string Played_Hours(int32_t total_secs) {
    return round(static_cast<float>(total_secs) / 3600.0f);
}
