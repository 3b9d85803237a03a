// The gates that let a script go on only when the player answers yes, types the right answer,
// carries enough gold, is hurt or short of mana, spots something, or stands by the script's tile.
#include <cstdint>
#include <string>
#include <vector>

#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"
#include "world/effects.h"
#include "world/geometry.h"

namespace {

// A wrong typed answer costs this many hit points, drawn anew each time.
constexpr int32_t WRONG_ANSWER_DAMAGE_MIN = 15;
constexpr int32_t WRONG_ANSWER_DAMAGE_MAX = 20;
// The spotting roll: a score of this much or more always spots.
constexpr int32_t SPOT_ROLL_MAX = 50;
// Standing on the script's tile or on one of its eight neighbours: a straight step measures 64.
constexpr float TOUCH_DISTANCE = 64.0f;

// A stat at its maximum ends the run with the message and the notice; below (or above) it, the
// run goes on.
TScriptEnd Go_On_Unless_Full(int32_t current, int32_t maximum, const char* message) {
    if (current != maximum) return TScriptEnd::Go_On;
    Add_Message(message, 4);
    Play_Notice();
    return TScriptEnd::End_Run;
}

// The text as code points; a byte that starts no well-formed UTF-8 character stands for itself.
std::vector<uint32_t> Code_Points(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t n = Utf8_Char_Length(lead);
        uint32_t c = n == 1 ? lead : lead & (0xFFu >> (n + 1));
        bool whole = i + n <= text.size();
        for (size_t k = 1; whole && k < n; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            whole = (b & 0xC0u) == 0x80u;
            c = (c << 6) | (b & 0x3Fu);
        }
        out.push_back(whole ? c : lead);
        i += whole ? n : 1;
    }
    return out;
}

// The capital of a character, as far as it can meet a typed one: the typed text holds only the
// characters 32 to 122, so of the other characters only those whose capital is a Latin letter
// (the dotless i and the long s) can match; every other stays as it is and never matches.
uint32_t Capital(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - ('a' - 'A');
    if (c == 0x131) return 'I';  // dotless i
    if (c == 0x17F) return 'S';  // long s
    return c;
}

bool Same_Capitals(const std::string& a, const std::string& b) {
    const std::vector<uint32_t> x = Code_Points(a), y = Code_Points(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (Capital(x[i]) != Capital(y[i])) return false;
    return true;
}

}  // namespace

TScriptEnd Cmd_Condition(TScriptRun& run) {
    const std::string question = run.Next();
    const std::string first = run.Next();
    const std::string second = run.Next();
    return Request_Question(question, first, second) == 1 ? TScriptEnd::Go_On : TScriptEnd::End_Run;
}

TScriptEnd Cmd_Cond_Gold(TScriptRun& run) {
    const int32_t amount = run.Next_Int();
    const int32_t gold = PInv ? PInv->Gold : 0;
    if (gold >= amount) return TScriptEnd::Go_On;
    Add_Message("You do not have enough gold!", 1);
    return TScriptEnd::End_Run;
}

TScriptEnd Cmd_Cond_Health(TScriptRun& /*run*/) {
    if (!Player) return TScriptEnd::Go_On;
    return Go_On_Unless_Full(Player->Current_HP, Player->MAX_HP, "Your Hit Points are currently at maximum.");
}

TScriptEnd Cmd_Cond_Mana(TScriptRun& /*run*/) {
    if (!Player) return TScriptEnd::Go_On;
    return Go_On_Unless_Full(Player->Current_MP, Player->MAX_MP, "Your Mana Points are currently at maximum.");
}

TScriptEnd Cmd_Cond_Input(TScriptRun& run) {
    const std::string answer = run.Next();
    const std::string penalty = run.Next();
    // Nothing typed (or the window left with Escape): the player declined.
    if (Sys.user_input.empty()) return TScriptEnd::End_Run;
    std::string typed;
    for (char c : Sys.user_input)
        if (c != '\'') typed += c;
    Sys.user_input = typed;
    if (Same_Capitals(typed, answer)) return TScriptEnd::Go_On;
    if (!Player) return TScriptEnd::End_Run;
    if (penalty == "zap") {
        Add_Effect("Electric", Player->Tile, 0);
        Trauma(*Player, Rand(WRONG_ANSWER_DAMAGE_MIN, WRONG_ANSWER_DAMAGE_MAX), DAMAGE_ELECTRIC, 1, 0, "");
    } else if (penalty == "fire") {
        Trauma(*Player, Rand(WRONG_ANSWER_DAMAGE_MIN, WRONG_ANSWER_DAMAGE_MAX), DAMAGE_FIRE, 1, 0, "");
    }
    return TScriptEnd::End_Run;
}

TScriptEnd Cmd_Cond_Spot(TScriptRun& run) {
    const int32_t roll = Rand(1, SPOT_ROLL_MAX);
    if (!Player || roll > Player->Ability_Spot()) return TScriptEnd::End_Run;
    Add_Message("[Spot Hidden: SUCCESS!]", 4);
    Add_Effect("Flare", run.Loc, 4);
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Cond_Touch(TScriptRun& run) {
    if (!Player || !Script_Tile(run.Loc)) return TScriptEnd::End_Run;
    return Distance(Player->Tile, run.Loc) <= TOUCH_DISTANCE ? TScriptEnd::Go_On : TScriptEnd::End_Run;
}
