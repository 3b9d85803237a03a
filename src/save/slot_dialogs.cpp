#include "save/slot_dialogs.h"

#include <algorithm>
#include <vector>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"

namespace {

// What a slot folder holds: `listed` false when it cannot be listed; a missing folder is made
// again and reads as empty.
struct TSlot_Folder {
    bool Listed = false;
    bool Has_Header = false;
    bool Has_Other = false;
};

TSlot_Folder Look_In_Slot(int32_t slot) {
    TSlot_Folder f;
    const std::string folder = Slot_Folder(slot);
    if (plat::FileType(folder) == plat::FILETYPE_NONE) {
        Ensure_Slot_Folder(slot);
        f.Listed = true;
        return f;
    }
    bool ok = false;
    const std::vector<std::string> names = plat::ReadDir(folder, &ok);
    f.Listed = ok;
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

// True when the header can be opened for reading.
bool Header_Opens(int32_t slot) {
    return plat::ReadFile(Header_Path(slot), plat::DataKind::Zone) != nullptr;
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
        row.State = TSlot_State::Error;
        if (!f.Listed) {
            row.Label = SLOT_UNREADABLE_LABEL;
        } else if (!f.Has_Header && !f.Has_Other) {
            row.State = TSlot_State::Empty;
            row.Label = SLOT_EMPTY_LABEL;
        } else if (!f.Has_Header) {
            row.Label = SLOT_CORRUPT_FOLDER_LABEL + std::to_string(n);
        } else if (!Header_Opens(n)) {
            row.Label = SLOT_CORRUPT_HEADER_LABEL;
        } else {
            const std::vector<std::string> lines = Read_Save_Labels(Header_Path(n), 4);
            row.Date = lines[1];
            row.Time = lines[2];
            row.Edition = lines[3];
            if (Valid_Save_Edition(lines[3])) {
                row.State = TSlot_State::Save;
                row.Label = lines[0];
            } else {
                row.Label = SLOT_INVALID_LABEL;
            }
        }
    }
    return list;
}

int32_t Slot_Dialog_X0(int32_t width) {
    return SLOT_DIALOG_SCREEN_W / 2 - width / 2;
}

int32_t Slot_Dialog_Y0(int32_t height) {
    return SLOT_DIALOG_SCREEN_H / 2 - height / 2;
}

int32_t Slot_Row_At(int32_t x0, int32_t y0, int32_t px, int32_t py) {
    if (px <= x0 + SLOT_HIT_LEFT || px >= x0 + SLOT_HIT_RIGHT) return 0;
    if (py < y0 + SLOT_ROW_TOP || py > y0 + SLOT_LIST_BOTTOM) return 0;
    return std::min(SAVE_SLOTS, 1 + (py - (y0 + SLOT_ROW_TOP)) / SLOT_ROW_STEP);
}

int32_t Slot_Row_Y(int32_t y0, int32_t row) {
    return y0 + SLOT_ROW_TOP + (row - 1) * SLOT_ROW_STEP;
}

TRGB Slot_Row_Colour(TSlot_State state) {
    switch (state) {
    case TSlot_State::Empty: return {255, 255, 255};
    case TSlot_State::Error: return {255, 5, 5};
    case TSlot_State::Save: break;
    }
    return {60, 200, 255};
}

void Draw_Slot_Rows(const TSlot_List& rows, int32_t x0, int32_t y0, int32_t hovered, int32_t skip, int32_t date_right) {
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
        plat::DrawText(when, static_cast<float>(x0 + date_right - plat::TextWidth(when)), y);
    }
    plat::SetColor(255, 255, 255);
}

TName_Key Save_Name_Key(std::string& name, int32_t c, const std::function<int32_t(const std::string&)>& width) {
    if (c == plat::KEY_ENTER) return TName_Key::Finish;
    if (c == plat::KEY_ESCAPE) return TName_Key::Cancel;
    if (plat::FieldChar(c)) {
        if (width(name) >= SAVE_NAME_WIDTH) return TName_Key::Refused;
        name.push_back(static_cast<char>(c));
        return TName_Key::Added;
    }
    if (c == plat::KEY_BACKSPACE && !name.empty()) {
        name.pop_back();
        return TName_Key::Removed;
    }
    return TName_Key::None;
}

std::string Played_Hours(int32_t total_secs) {
    return round(static_cast<float>(total_secs) / 3600.0f);
}
