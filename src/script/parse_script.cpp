#include "script/parse_script.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/script_run.h"
#include "script/script_tokens.h"
#include "world/map_cells.h"

namespace {

// Runs under way, the outermost counted 1; kept by Run_Depth for exactly one run, so it is back
// at 0 whenever no script runs.
int32_t Depth = 0;

class Run_Depth {
public:
    Run_Depth() { ++Depth; }
    ~Run_Depth() { --Depth; }
    Run_Depth(const Run_Depth&) = delete;
    Run_Depth& operator=(const Run_Depth&) = delete;
};

// The text to run: the given one, else the tile's script, then the slot item's.
std::string Chosen_Script(const std::string& script, int32_t tile, int32_t slot) {
    if (!script.empty()) return script;
    std::string chosen;
    if (tile != 0) chosen = TTInfo::Get_Script(tile);
    if (slot != 0) {
        chosen.clear();
        if (PInv && slot > 0 && slot < int32_t(PInv->Item.size()) && PInv->Item[size_t(slot)])
            chosen = PInv->Item[size_t(slot)]->Script;
    }
    return chosen;
}

// Finds the keyword's row, comparing whole texts in table order; null when none matches.
const TScriptKeyword* Find_Keyword(const std::string& word) {
    for (const TScriptKeyword& k : Script_Keywords())
        if (word == k.Word) return &k;
    return nullptr;
}

// A number argument out of the 32-bit range, thrown by Int_Of out of the command that read it
// and caught by the command loop, so that no command ever acts on a wrapped value.
struct TNumber_Out_Of_Range {
    std::string text;
};

// The command loop: every token not taken as an argument is read as a keyword; the first pass
// runs even when there is no token. `script` is the text run, for the errors.
void Run_Commands(TScriptRun& run, const std::string& script) {
    do {
        const std::string word = run.Next();
        const TScriptKeyword* k = Find_Keyword(word);
        if (k == nullptr) {
            Add_Message("Did Not Find Script Keyword: " + word, 2);
            continue;
        }
        TScriptEnd end = TScriptEnd::Go_On;
        try {
            end = k->Command(run);
        } catch (const TNumber_Out_Of_Range& bad) {
            end = Script_Error(word + ": the number " + bad.text + " is out of range (" + std::to_string(INT32_MIN) +
                               " to " + std::to_string(INT32_MAX) + ") in the script: " + script);
        }
        if (end == TScriptEnd::End_Run) return;
    } while (run.Cursor < run.Count);
}

}  // namespace

const std::string& TScriptRun::Next() {
    static const std::string empty;
    ++Cursor;
    if (Cursor < 0 || Cursor > Count) return empty;
    return Token[size_t(Cursor)];
}

int32_t TScriptRun::Next_Int() {
    return Int_Of(Next());
}

int32_t TScriptRun::Int_Of(const std::string& text) const {
    if (!TextToInt_Fits(text)) throw TNumber_Out_Of_Range{text};
    return TextToInt(text);
}

TScriptEnd Script_Error(const std::string& detail) {
    Add_Message("Script Error!", 2);
    std::fprintf(stderr, "Script Error! %s\n", detail.c_str());
    return TScriptEnd::End_Run;
}

bool Script_Quest_Number(int32_t n) {
    return n >= 0 && n < SYS_QUEST_SIZE;
}

bool Script_Tile(int32_t t) {
    return t >= 0 && t < MAP_TILES;
}

bool Script_Tile_Argument(const char* word, int32_t t) {
    if (Script_Tile(t)) return true;
    Script_Error(std::string(word) + ": no tile " + std::to_string(t));
    return false;
}

bool Script_Amount_Argument(const char* word, const char* what, int32_t n) {
    if (n >= 0) return true;
    Script_Error(std::string(word) + ": a negative " + what + " " + std::to_string(n));
    return false;
}

int32_t Parse_Script(const std::string& script, int32_t tile, int32_t slot, int32_t narratives) {
    const std::string text = Chosen_Script(script, tile, slot);
    if (text.empty()) {
        Add_Message("Script Error!", 2);
        return 0;
    }
    if (text == "*") return 0;
    if (Depth >= SCRIPT_MAX_DEPTH) {
        Script_Error("scripts nested deeper than " + std::to_string(SCRIPT_MAX_DEPTH) + ": " + text);
        return 0;
    }
    const Run_Depth depth;
    TScriptRun run;
    run.Token = Script_Tokens(ConvertLine(text));
    run.Count = int32_t(run.Token.size()) - 1;
    run.Loc = tile;
    run.InvSlot = slot;
    run.AllowNarrative = narratives;
    Run_Commands(run, text);
    return 0;
}
