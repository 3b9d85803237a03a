#include "model/master_items.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/program_state.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

// From rating 1 the factor falls by 0.05 a step to 0.80 at 5, by 0.02 to 0.52 at 19, drops to
// 0.40 at 20, falls by 0.02 to 0.30 at 25 and by 0.01 to 0.25 at 30.
const float WearRate[31] = {
    2.0f,  1.0f,  0.95f, 0.90f, 0.85f, 0.80f, 0.78f, 0.76f, 0.74f, 0.72f, 0.70f, 0.68f, 0.66f, 0.64f, 0.62f, 0.60f,
    0.58f, 0.56f, 0.54f, 0.52f, 0.40f, 0.38f, 0.36f, 0.34f, 0.32f, 0.30f, 0.29f, 0.28f, 0.27f, 0.26f, 0.25f,
};

const int32_t Accepted_Item[14] = {
    0,
    IC_QUIVER,  // 1
    IC_HELM,    // 2
    IC_CLOAK,   // 3
    IC_AMULET,  // 4
    IC_TORSO,   // 5
    IC_WEAPON,  // 6
    IC_BELT,    // 7
    IC_GAUNTS,  // 8
    IC_LEGS,    // 9
    IC_RING,    // 10
    IC_RING,    // 11
    IC_SHIELD,  // 12
    IC_BOOTS,   // 13
};

std::shared_ptr<TItem> Master_Item[MASTER_ITEM_SLOTS];
int32_t TOTAL_ITEMS = 0;

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int32_t Wear_Points(int32_t base, int32_t rating) {
    const int32_t r = std::clamp(rating, 0, 30);
    const float product = static_cast<float>(base) * WearRate[r];
    // A product outside the 32-bit range cannot be converted; such a wear destroys the item
    // either way.
    if (!(product < 2147483648.0f)) return INT32_MAX;
    return std::max(static_cast<int32_t>(product), 1);
}

int32_t Split_Item_Line(const std::string& line, TItemFields& fields) {
    for (std::string& f : fields) f.clear();
    int32_t k = 1;
    bool inside = false;
    std::string current;
    const auto store = [&] {
        if (k <= MAX_ITEM_FIELDS) fields[k] = std::move(current);
        current.clear();
    };
    for (char c : line) {
        if (c == '(')
            inside = true;
        else if (c == ')')
            inside = false;
        if (c == ',' && !inside) {
            store();
            ++k;
        } else {
            current += c;
        }
    }
    store();
    return k;
}

int32_t Field_To_Int(const std::string& field) {
    return TextToInt(field);
}

float Field_To_Float(const std::string& field) {
    // The longest prefix that is a decimal number; only that part goes to the conversion, so
    // words such as "inf" or "nan" and hexadecimal forms read as no number.
    size_t i = 0;
    const size_t n = field.size();
    while (i < n && IsSpace(field[i])) ++i;
    const size_t start = i;
    if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && IsDigit(field[i])) ++i, ++digits;
    if (i < n && field[i] == '.') {
        ++i;
        while (i < n && IsDigit(field[i])) ++i, ++digits;
    }
    if (digits == 0) return 0.0f;
    if (i < n && (field[i] == 'e' || field[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (field[j] == '+' || field[j] == '-')) ++j;
        if (j < n && IsDigit(field[j])) {
            while (j < n && IsDigit(field[j])) ++j;
            i = j;
        }
    }
    // Read in the "C" locale whatever the process's locale is: the decimal point is ".".
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string number = field.substr(start, i - start);
    return static_cast<float>(strtod_l(number.c_str(), nullptr, c_locale));
}

std::string Number_Field_Fault(int32_t k, const char* what, const std::string& text, bool real) {
    const bool fits = real ? std::isfinite(Field_To_Float(text)) : TextToInt_Fits(text);
    if (fits) return {};
    return "field " + std::to_string(k) + " (" + what + ") \"" + text + "\" is too large a number";
}

std::string Item_Field_Fault(const TItemFields& f) {
    for (int32_t k = 1; k < MAX_ITEM_FIELDS; ++k) {
        if (k == 3 || k == 20) continue;  // texts
        std::string fault = Number_Field_Fault(k, ITEM_FIELD_NAMES[k], f[k], k == 4);
        if (!fault.empty()) return fault;
    }
    return {};
}

int32_t Item_From_Line(const std::string& line, TItem& item, std::string* fault) {
    std::string text = ConvertLine(line);
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    TItemFields f;
    const int32_t count = Split_Item_Line(text, f);
    if (fault) *fault = Item_Field_Fault(f);

    item = TItem();
    item.Item_Category = Field_To_Int(f[1]);
    item.Quest = Field_To_Int(f[2]);
    item.Description = f[3];
    item.Weight = Field_To_Float(f[4]);
    item.Skill_Req = Field_To_Int(f[5]);
    item.CondMax = Field_To_Int(f[6]);
    item.CondCurrent = item.CondMax;
    item.MaterialType = Field_To_Int(f[7]);
    item.Rarity = Field_To_Int(f[8]);
    item.Icon = Field_To_Int(f[9]);
    item.Value = Field_To_Int(f[10]);
    item.Combinable = Field_To_Int(f[11]);
    item.Base_Damage = Field_To_Int(f[12]);
    item.Base_AR = Field_To_Int(f[13]);
    for (int32_t b = 0; b < 3; ++b) {
        item.Bonus[b] = Field_To_Int(f[14 + 2 * b]);
        item.BonusVal[b] = Field_To_Int(f[15 + 2 * b]);
    }
    item.Script = f[20];
    // Scripts that begin with a blank, "*", a digit below "3" or other early punctuation are
    // placeholders in the table, not scripts.
    if (!item.Script.empty() && item.Script < "3") item.Script.clear();
    item.Quantity = 1;
    return count;
}

void Clear_Master_Items() {
    for (auto& slot : Master_Item) slot.reset();
    TOTAL_ITEMS = 0;
}

void Read_Master_Items(plat::Stream& in, const std::string& file_name) {
    Clear_Master_Items();
    Master_Item[0] = std::make_shared<TItem>();
    // Every line makes an item, an empty one and the only line of an empty file too; a line feed
    // after the last line makes none.
    do {
        if (TOTAL_ITEMS + 1 >= MASTER_ITEM_SLOTS) {
            Fatal("The item table \"" + file_name + "\" has more than " + std::to_string(MASTER_ITEM_SLOTS - 1) +
                  " lines.");
        }
        ++TOTAL_ITEMS;
        const std::string line = in.Eof() ? std::string() : in.ReadLine();
        const std::string where = "The item table \"" + file_name + "\" ";
        const std::string at = " at line " + std::to_string(TOTAL_ITEMS) + ": ";
        std::string fault;
        if (Damaged_Text_At(line, &fault) >= 0) Fatal(where + "is damaged" + at + fault + ".");
        auto item = std::make_shared<TItem>();
        const int32_t fields = Item_From_Line(line, *item, &fault);
        if (!fault.empty()) Fatal(where + "cannot be used" + at + fault + ".");
        if (fields > MAX_ITEM_FIELDS) {
            Fatal("The item table \"" + file_name + "\" has more than " + std::to_string(MAX_ITEM_FIELDS) +
                  " fields in line " + std::to_string(TOTAL_ITEMS) + ".");
        }
        Master_Item[TOTAL_ITEMS] = std::move(item);
    } while (!in.Eof());
    if (in.Failed()) Fatal("The item table \"" + file_name + "\" could not be read.");
}

void Load_Master_Items() {
    const std::string path = DATpath + ITEM_TABLE_FILE;
    std::string why;
    auto in = plat::ReadFile(path, plat::DataKind::Table, &why);
    if (!in) Fatal("The item table \"" + path + "\" could not be opened: " + why + ".");
    Read_Master_Items(*in, path);
    in->Close();
}
