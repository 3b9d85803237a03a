// The keywords of the village's services: a night at the inn and a level of skill from a teacher.
#include <string>

#include "core/checks.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "creatures/healing.h"
#include "creatures/light.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/night_rest.h"
#include "script/place_player.h"
#include "script/screen_fade.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"
#include "turn/stage.h"
#include "world/effects.h"

namespace {

constexpr int32_t FULLY_FED = 1000;
constexpr int32_t TRAINING_PRICE_PER_LEVEL = 100;
constexpr int32_t TEACHER_LIMIT = 7;  // a base level above this is beyond every teacher
constexpr size_t FLARE_STATS = 3;     // the "Character Stats" button

// Whether the innkeeper lets the player rent: gold first, then poison. A refusal is written and
// sounded.
bool Inn_Allows(int32_t price) {
    if (PInv->Gold < price) {
        Add_Message("Hey, you don't have enough money to rent a room!", 1);
        Play_Notice();
        return false;
    }
    return !Poisoned_Refusal();
}

// The night: the clock runs on to the first minute of the next day, one upkeep pass a turn.
void Sleep_Until_Morning() {
    const int32_t night = Turns_Until_Morning();
    for (int32_t i = 0; i < night; ++i) EndOfTurn(1);
}

std::string Quoted(const std::string& teacher, const std::string& sentence) {
    return teacher + ": " + SPOKEN_QUOTE + sentence + SPOKEN_QUOTE;
}

}  // namespace

TScriptEnd Cmd_Rent_Room(TScriptRun& run) {
    const int32_t price = run.Next_Int();
    const int32_t room = run.Next_Int();
    // A negative price would pay the player for the night.
    if (!Script_Amount_Argument("rent_room", "price", price)) return TScriptEnd::End_Run;
    if (!Script_Tile(room)) return Script_Error("rent_room: no tile " + std::to_string(room));
    if (!Player || !PInv) return Script_Error("rent_room: no player");
    if (Request_Question("I can rent you a room for " + std::to_string(price) + " per night. Are you interested?",
                         "I'll take it", "No thanks") != 1) {
        return TScriptEnd::Go_On;
    }
    if (!Inn_Allows(price)) return TScriptEnd::End_Run;
    GoldTransaction(*PInv, -price);
    Add_Message("Innkeeper: Thank you!", 5);
    Add_Message("You are given a complimentary meal and then shown to your room.", 4);
    Player->Hunger = FULLY_FED;
    Player->Thirst = FULLY_FED;
    TorchOff(*Player);
    // The inn's fades set no end value: about 1.02 after the way out, just below 0 after the way back.
    Run_Screen_Fade(SCREEN_FADE_STEP);
    Place_Player(room);
    Player->Current_HP = Player->MAX_HP;
    Player->Current_MP = Player->MAX_MP;
    AdjHeartBeat(*Player);
    Sleep_Until_Morning();
    Update_Script_Atmosphere();
    Run_Screen_Fade(-SCREEN_FADE_STEP);
    Update_Script_Atmosphere();
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Teach_Skill(TScriptRun& run) {
    const std::string teacher = run.Next();
    const int32_t skill = run.Int_Of(ConvertLine(run.Next()));
    if (skill < 1 || skill > SKILL_COUNT) return Script_Error("teach_skill: no skill " + std::to_string(skill));
    if (!Player || !PInv) return Script_Error("teach_skill: no player");
    const int32_t level = Player->SKILL[size_t(skill)];
    const int32_t price = (level + 1) * TRAINING_PRICE_PER_LEVEL;
    if (level > TEACHER_LIMIT) {
        Request_Question(Quoted(teacher, "You are already more skilled than me. I cannot train you any further."), "Ok",
                         "XXX");
        return TScriptEnd::End_Run;
    }
    const std::string& name = Skill_Name[size_t(skill)];
    if (Request_Question(
            Quoted(teacher, "To train you in level " + std::to_string(level + 1) + " " + name + " will cost you " +
                                std::to_string(price) + " gold pieces. Are you ready to train?"),
            "Yes", "No") != 1) {
        return TScriptEnd::Go_On;
    }
    if (PInv->Gold < price) {
        Add_Message(Quoted(teacher, "You don't have enough gold to pay for this training."), 1);
        return TScriptEnd::End_Run;
    }
    GoldTransaction(*PInv, -price);
    Player->SKILL[size_t(skill)] += 1;
    SFX("2_pos1");
    Update_Stats(*Player);
    Add_Message("You have gained a skill level in " + name + ".", 4);
    Add_Message(teacher + ": Good job! You'll be a master in no time.", 5);
    Add_Effect("Shower", Player->Tile, 2);
    MenuFlare[FLARE_STATS] = 1.0f;
    return TScriptEnd::Go_On;
}
