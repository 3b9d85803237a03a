// One run of the script interpreter as its commands see it: the token list, the command index and
// the three context values, and the table of the 117 keywords with the command of each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The state of one run of Parse_Script; every run has its own, so runs nest.
struct TScriptRun {
    std::vector<std::string> Token;  // slot 0 empty, the tokens from slot 1 on
    int32_t Count = 0;               // the number of tokens
    int32_t Cursor = 0;              // the slot read last
    int32_t Loc = 0;                 // the tile where the script acts, 0 none
    int32_t InvSlot = 0;             // the inventory slot whose item runs it, 0 none
    int32_t AllowNarrative = 0;      // not 0: "narrative" shows its text

    // Takes the next argument: raises the command index by one and reads that slot, the empty
    // text past the last token.
    const std::string& Next();
    // The next argument read as a number (TextToInt: no digits give 0).
    int32_t Next_Int();
    // A text read as a number, as Next_Int reads its token. A number that does not fit in 32 bits
    // (TextToInt_Fits) is never taken wrapped: the command stops at once, before it acts, and the
    // run ends with a script error naming the keyword, the number and the script.
    int32_t Int_Of(const std::string& text) const;
};

// How a command ends: the run goes on with the next token, or the whole run ends at once.
enum class TScriptEnd { Go_On, End_Run };

using TScriptCommand = TScriptEnd (*)(TScriptRun& run);

// One row of the keyword table; every row has its command.
struct TScriptKeyword {
    const char* Word;
    int32_t Arguments;  // tokens taken after the keyword
    TScriptCommand Command;
};

inline constexpr size_t SCRIPT_KEYWORD_COUNT = 117;

// The keyword table in the order of comparison.
const std::array<TScriptKeyword, SCRIPT_KEYWORD_COUNT>& Script_Keywords();

// The refusal of a bad argument: "Script Error!" in colour 2, `detail` on standard error. Returns
// End_Run, so a command ends its run with `return Script_Error(...)`.
TScriptEnd Script_Error(const std::string& detail);

// Whether a number taken from a script names a quest (0 to 300), a tile of the zone (0 to 19999).
bool Script_Quest_Number(int32_t n);
bool Script_Tile(int32_t t);
// A tile the command `word` read: true on the zone, else refused as a script error naming the
// command and the number.
bool Script_Tile_Argument(const char* word, int32_t t);
// An amount the command `word` read that only counts upwards (hit points to add, a price): true
// when it is 0 or more, else refused as a script error naming the command, `what` and the number.
bool Script_Amount_Argument(const char* word, const char* what, int32_t n);
