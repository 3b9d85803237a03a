#include "resources/qx_consts.h"

#include <algorithm>
#include <vector>

namespace {

bool qx_consts_started = false;

// The six families as runs of QX_Constants; every name of a run begins with the run's prefix.
struct TFamily {
    std::string_view Prefix;
    int32_t First;  // index into QX_Constants
    int32_t End;    // one past the last
};

constexpr TFamily Families[] = {
    {"IC_", 0, 29},      {"SKILL_", 29, 55},   {"ACTION_", 55, 59},
    {"DAMAGE_", 59, 75}, {"EFFECT_", 75, 101}, {"GROUP_", 101, 108},
};

constexpr bool Families_Cover_Table() {
    int32_t next = 0;
    for (const TFamily& f : Families) {
        if (f.First != next) return false;
        for (int32_t i = f.First; i < f.End; ++i) {
            const std::string_view name = QX_Constants[i].Name;
            if (name.substr(0, f.Prefix.size()) != f.Prefix) return false;
        }
        next = f.End;
    }
    return next == QX_CONSTANT_COUNT;
}
static_assert(Families_Cover_Table());

// Values are written as one or two digits.
constexpr bool Values_Have_Two_Digits_At_Most() {
    for (const TSymbolicConstant& c : QX_Constants)
        if (c.Value < 0 || c.Value > 99) return false;
    return true;
}
static_assert(Values_Have_Two_Digits_At_Most());

constexpr size_t Longest_Name() {
    size_t longest = 0;
    for (const TSymbolicConstant& c : QX_Constants) longest = std::max(longest, c.Name.size());
    return longest;
}
constexpr size_t LONGEST_NAME = Longest_Name();

// No two families share a first letter and every prefix ends in its only underscore, so at most
// one prefix ends at any underscore of a text and at most one starts at any position.
constexpr bool Prefixes_Are_Distinct() {
    for (const TFamily& a : Families) {
        if (a.Prefix.find('_') != a.Prefix.size() - 1) return false;
        for (const TFamily& b : Families)
            if (&a != &b && a.Prefix[0] == b.Prefix[0]) return false;
    }
    return true;
}
static_assert(Prefixes_Are_Distinct());

// So at most one name of a family starts at any position.
constexpr bool No_Name_Inside_Another() {
    for (const TSymbolicConstant& a : QX_Constants)
        for (const TSymbolicConstant& b : QX_Constants)
            if (&a != &b && a.Name.find(b.Name) != std::string_view::npos) return false;
    return true;
}
static_assert(No_Name_Inside_Another());

// One occurrence of a name in the text as given.
struct TOccurrence {
    size_t Start;
    size_t End;
    int32_t Pass;  // index into QX_Constants
    bool Replaced;
};

// The family whose prefix ends with the underscore at `underscore`, or nullptr.
const TFamily* Prefix_Ending_At(std::string_view text, size_t underscore) {
    for (const TFamily& f : Families) {
        const size_t size = f.Prefix.size();
        if (underscore + 1 >= size && text.substr(underscore + 1 - size, size) == f.Prefix) return &f;
    }
    return nullptr;
}

}  // namespace

// The passes are not run one after another over the text. Replacements are digits and names hold
// none, so an occurrence that a pass finds in the text left by earlier passes is exactly an
// occurrence in the original text that overlaps no occurrence replaced by an earlier pass. Hence:
// find every occurrence of every name in the original text once (each starts with a family prefix,
// found from the underscores), then take the passes in order, each replacing its occurrences from
// left to right that overlap nothing replaced before, and build the result in one go.
std::string ConvertLine(std::string_view line) {
    if (line.find('_') == std::string_view::npos) return std::string(line);

    std::vector<TOccurrence> found;
    for (size_t u = line.find('_'); u != std::string_view::npos; u = line.find('_', u + 1)) {
        const TFamily* family = Prefix_Ending_At(line, u);
        if (!family) continue;
        const size_t start = u + 1 - family->Prefix.size();
        // No name stands inside another, so at most one name of the family starts here.
        for (int32_t i = family->First; i < family->End; ++i) {
            const std::string_view name = QX_Constants[i].Name;
            if (line.substr(start, name.size()) == name) {
                found.push_back(TOccurrence{start, start + name.size(), i, false});
                break;
            }
        }
    }
    if (found.empty()) return std::string(line);

    // `found` is in order of start (one prefix per underscore, none inside another); visit it in
    // pass order, left to right within a pass.
    std::vector<size_t> order(found.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return found[a].Pass != found[b].Pass ? found[a].Pass < found[b].Pass : a < b;
    });
    for (const size_t k : order) {
        TOccurrence& o = found[k];
        // Only occurrences starting less than one name's length apart can overlap.
        bool free = true;
        for (size_t j = k; j-- > 0 && found[j].Start + LONGEST_NAME > o.Start;)
            if (found[j].Replaced && found[j].End > o.Start) free = false;
        for (size_t j = k + 1; j < found.size() && found[j].Start < o.End; ++j)
            if (found[j].Replaced) free = false;
        o.Replaced = free;
    }

    std::string text;
    text.reserve(line.size());
    size_t copied = 0;
    for (const TOccurrence& o : found) {
        if (!o.Replaced) continue;
        text.append(line.substr(copied, o.Start - copied));
        const int32_t value = QX_Constants[o.Pass].Value;
        if (value >= 10) text.push_back(static_cast<char>('0' + value / 10));
        text.push_back(static_cast<char>('0' + value % 10));
        copied = o.End;
    }
    text.append(line.substr(copied));
    return text;
}

int32_t Init_QX_Consts() {
    if (qx_consts_started) return 0;
    qx_consts_started = true;
    return 0;
}

void Reset_QX_Consts() {
    qx_consts_started = false;
}

bool QX_Consts_Started() {
    return qx_consts_started;
}
