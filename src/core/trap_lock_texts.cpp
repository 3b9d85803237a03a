/*
 * Holds the trap and lock text tables and builds the game's messages from them. Init fills the
 * tables by kind and Reset empties them. Every lookup checks the range first, so the message
 * builders accept any kind value: one outside 1 to TRAP_KINDS or 1 to LOCK_KINDS gets kNoText
 * instead of reading past an array.
 */
#include "core/trap_lock_texts.h"

#include "core/no_text.h"

std::array<std::string, TRAP_KINDS + 1> Trap_Name;
std::array<std::string, TRAP_KINDS + 1> Trap_Description;
std::array<std::string, LOCK_KINDS + 1> Lock_Name;

namespace {

// Kind 0 fails this check along with out-of-range values, so it resolves to kNoText rather than to
// index 0 of a table.
bool Is_Trap_Kind(int32_t kind) {
    return kind >= 1 && kind <= TRAP_KINDS;
}

bool Is_Lock_Kind(int32_t kind) {
    return kind >= 1 && kind <= LOCK_KINDS;
}

// Capital letters for the ASCII letters only: the result must not depend on the locale, and the
// names are plain ASCII (apostrophes stay as they are).
std::string Ascii_Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string Quoted_Or_None(const std::string& name) {
    if (name.empty()) return "None";
    return "\"" + name + "\"";
}

}  // namespace

void Init_Trap_Lock_Texts() {
    // The list has exactly TRAP_KINDS + 1 entries, with the empty one first, so kind k lands at
    // index k.
    Trap_Name = {
        "",
        "Steam Bath",             // 1
        "The Hobbler",            // 2
        "Barbed Darts",           // 3
        "Bixby's Noxious Cloud",  // 4
        "Festering Stew",         // 5
        "Thieves' Surprise",      // 6
        "Wicked Sunrise",         // 7
        "Yara's Vengeance",       // 8
        "Dragonbite",             // 9
        "Sublime Armageddon",     // 10
    };

    Trap_Description = {
        "",
        "A burst of hot steam blasts your torso and face!",
        "A steel bar snaps out towards your kneecaps!",
        "Several barbed darts shoot out at your arms and neck!",
        "A cloud of Nightshade spores fills your lungs!",
        "A splash of rancid, green fluid sprays out at you!",
        "A fiery blast of black powder explodes around you!",
        "A brilliant flash of magnesium explodes!",
        "A burst of searing acid sprays at you!",
        "A large, toothy steel trap snaps upon your legs!",
        "A shower of bomblets rain down around you!",
    };

    // The names of 11 to 13 carry a full stop inside and none at the end: the sentences that use
    // them add the final one.
    Lock_Name = {
        "",
        "a rusted, damaged lock",
        "a flimsy, loose lock",
        "a lock of moderate quality",
        "a somewhat good brass lock",
        "a good iron lock",
        "a very good steel lock",
        "an excellent Dwarven-steel lock",
        "a superior Dwarvish-steel lock",
        "a masterful adamantium lock",
        "a wondrous lock of unknown design",
        "an unlockable lock. The mechanism has been melted and permanently fused",
        "a magickally bound lock. It can only be released via a spell or designated key",
        "a combination lock that cannot be picked. A proper code is needed to release it",
    };
}

// After this every lookup yields an empty name, so Best_Lock_Text and Best_Trap_Text show "None"
// for any kind until Init runs again.
void Reset_Trap_Lock_Texts() {
    Trap_Name.fill(std::string());
    Trap_Description.fill(std::string());
    Lock_Name.fill(std::string());
}

const std::string& Trap_Name_Of(int32_t kind) {
    return Is_Trap_Kind(kind) ? Trap_Name[static_cast<size_t>(kind)] : kNoText;
}

const std::string& Trap_Description_Of(int32_t kind) {
    return Is_Trap_Kind(kind) ? Trap_Description[static_cast<size_t>(kind)] : kNoText;
}

const std::string& Lock_Name_Of(int32_t kind) {
    return Is_Lock_Kind(kind) ? Lock_Name[static_cast<size_t>(kind)] : kNoText;
}

// For kind 4 this gives "A trap has been sprung: BIXBY'S NOXIOUS CLOUD", and Ascii_Upper leaves
// the apostrophe as it is.
std::string Trap_Sprung_Text(int32_t kind) {
    return "A trap has been sprung: " + Ascii_Upper(Trap_Name_Of(kind));
}

// The two variants differ only in the opening sentence and the chance label; the name and the
// chance, written as a plain integer followed by %, sit in the same places.
std::string Disarm_Question_Text(int32_t kind, bool on_object, int32_t chance) {
    // The floor variant's "successfull" is the game's own wording and stays as it is.
    std::string text =
        on_object ? "^This ^object ^is ^trapped! ||*Trap *Name: " : "^The ^floor ^is ^trapped! ||*Trap *Name: ";
    text += Trap_Name_Of(kind);
    text += on_object ? " |*Chance *of *successful *disarm: " : " |*Chance *of *successfull *disarm: ";
    text += std::to_string(chance);
    text += "% ||Are you sure you want to attempt to disarm this trap?";
    return text;
}

// Kind 5 gives "[LOCKED] This object is secured with a good iron lock."
std::string Locked_Text(int32_t kind) {
    return "[LOCKED] This object is secured with " + Lock_Name_Of(kind) + ".";
}

// The rating is printed from kind itself, so a kind out of range still shows its number beside
// whatever Lock_Name_Of returned.
std::string Pick_Question_Text(int32_t kind, int32_t chance) {
    return "This object is secured with " + Lock_Name_Of(kind) +
           " and you have lockpicks in your inventory. ||       *Lock *Rating: " + std::to_string(kind) +
           "      *Chance *to *pick: " + std::to_string(chance) + "% ||Do you want to attempt to pick this lock?";
}

// Kind 0, any kind outside the table, and every kind while the tables are empty give an empty name
// and so "None".
std::string Best_Lock_Text(int32_t kind) {
    return Quoted_Or_None(Lock_Name_Of(kind));
}

std::string Best_Trap_Text(int32_t kind) {
    return Quoted_Or_None(Trap_Name_Of(kind));
}
