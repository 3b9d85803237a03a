// The slot lists of the save and load dialogs over an arbitrary header ("savename"): the labels,
// dates, times and edition line are read as the dialogs read them, for a slot holding only the
// header and for one holding a save beside it, and a label then edited as the save dialog edits
// a name it fills in. No line holds a line end or passes the line bound, and a character is typed
// only onto a name narrower than the box.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/system.h"
#include "fuzz_files.h"
#include "fuzz_fonts.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "render/startup_assets.h"
#include "save/header_file.h"
#include "save/save_slots.h"
#include "save/slot_dialogs.h"

namespace {

// Slot 2 holds the header alone; slot 3 the header and a saved file beside it; the others are
// empty folders.
constexpr int32_t HEADER_ONLY_SLOT = 2;
constexpr int32_t FULL_SLOT = 3;
// Keys typed into the filled-in name: the input's bytes, at most this many.
constexpr size_t KEYS_TYPED = 48;

void Check_Row(const TSlot_Row& row) {
    for (const std::string* line : {&row.Label, &row.Date, &row.Time, &row.Edition})
        if (line->size() > SAVE_HEADER_LINE_MAX || line->find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            std::abort();
}

int32_t Width(const std::string& text) {
    return plat::TextWidth(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool fixture = [] {
        fuzz_fonts::Load_Once();
        Sys.SavePath = fuzz_files::Folder();
        for (int32_t slot : {HEADER_ONLY_SLOT, FULL_SLOT})
            if (!plat::CreateDir(Slot_Folder(slot))) std::abort();
        const uint8_t none = 0;
        fuzz_files::Write("slot" + std::to_string(FULL_SLOT) + "/char", &none, 0);
        return true;
    }();
    (void)fixture;
    for (int32_t slot : {HEADER_ONLY_SLOT, FULL_SLOT})
        fuzz_files::Write("slot" + std::to_string(slot) + "/" + SAVE_HEADER_FILE, data, size);

    const TSlot_List save_rows = Read_Save_Slot_List();
    const TSlot_List load_rows = Read_Load_Slot_List();
    for (int32_t n = 1; n <= SAVE_SLOTS; ++n) {
        Check_Row(save_rows[size_t(n)]);
        Check_Row(load_rows[size_t(n)]);
    }
    // A header whose folder holds it is a save in the save dialog whatever it says.
    if (save_rows[HEADER_ONLY_SLOT].State != TSlot_State::Save) std::abort();
    if (save_rows[FULL_SLOT].Label != save_rows[HEADER_ONLY_SLOT].Label) std::abort();

    // The slots with nothing in them read the same in both lists, whatever the header holds.
    if (save_rows[QUICKSAVE_SLOT].Label != QUICKSAVE_NAME || load_rows[SAVE_SLOTS].Label != SLOT_EMPTY_LABEL)
        std::abort();

    plat::SetImageFont(GameFont);
    const std::string label = save_rows[FULL_SLOT].Label;
    std::string name = label;
    for (size_t i = 0; i < size && i < KEYS_TYPED; ++i) {
        const int32_t before = Width(name);
        const TName_Key key = Save_Name_Key(name, data[i], Width);
        if (key == TName_Key::Added && before >= SAVE_NAME_WIDTH) std::abort();
    }
    if (name.size() > label.size() + KEYS_TYPED) std::abort();
    return 0;
}
