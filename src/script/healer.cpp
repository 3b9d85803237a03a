// The clerics' services: the healer's examination of the player priced as one fee, offered in a
// box, then the treatment of every ailment it priced; and the lifting of a curse for a donation.
#include <string>

#include "core/challenges.h"
#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/afflictions.h"
#include "creatures/derived_values.h"
#include "creatures/healing.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"

namespace {

// What each ailment adds to the fee.
constexpr int32_t FEE_PER_MANA_POINT = 2;
constexpr int32_t FEE_PER_DISEASE = 50;
constexpr int32_t FEE_CONCUSSION = 100;
// The donation a cleric asks for lifting a curse.
constexpr int32_t DEHEX_FEE = 250;
// Heal and Restore give back up to this many points: all of them.
constexpr int32_t HEAL_EVERYTHING = 1000;

struct TExamination {
    int32_t Fee = 0;
    int32_t Ailments = 0;
};

TExamination Examine(const TEntity& p) {
    TExamination x;
    const int32_t hp = p.MAX_HP - p.Current_HP;
    x.Fee = hp;
    if (hp != 0) ++x.Ailments;
    const int32_t mp = p.MAX_MP - p.Current_MP;
    x.Fee += FEE_PER_MANA_POINT * mp;
    if (mp != 0) ++x.Ailments;
    if (p.Effect[EFFECT_POISONED] > 0) {
        x.Fee += p.Effect[EFFECT_POISONED];
        ++x.Ailments;
    }
    for (int32_t bit = EFLAG_TAPEWORMS; bit <= EFLAG_SHAMBLES; ++bit) {
        if (CheckBit(p.FLAG, bit) == 0) continue;
        x.Fee += FEE_PER_DISEASE;
        ++x.Ailments;
    }
    if (CheckBit(p.FLAG, EFLAG_CONCUSSION) != 0) {
        x.Fee += FEE_CONCUSSION;
        ++x.Ailments;
    }
    return x;
}

const char* Verdict(int32_t ailments) {
    if (ailments == 1) return "Yes, you have a few injuries.";
    if (ailments <= 3) return "Oh yes, you are in need of help.";
    return "Oh my, you are in poor shape!";
}

std::string Offer(const std::string& healer, const TExamination& x) {
    return healer + " examines you carefully and responds " + SPOKEN_QUOTE + Verdict(x.Ailments) + SPOKEN_QUOTE +
           " ||" + SPOKEN_QUOTE + "Restorative services for your ailments will require a donation of ^" +
           std::to_string(x.Fee) + " ^gold pieces." + SPOKEN_QUOTE;
}

// The healer's refusal of the player's axiom, or null when the healer serves it.
const char* Axiom_Refusal(int32_t axiom) {
    if (axiom == AXIOM_ATHEISTIC)
        return "I am sorry, but non-believers are immune to faith-based healing. You will need to purchase "
               "elixirs and potions to heal yourself.";
    if (axiom == AXIOM_NEFARIOUS)
        return "Hmm...Nefarious persons such as yourself are immune to the altruistic act of healing from "
               "another person. You will need to seek aid elsewhere.";
    return nullptr;
}

// Cures every ailment the fee paid for: hit points, mana, poison, diseases and concussion.
void Cure_Everything(TEntity& p) {
    Heal(p, HEAL_EVERYTHING, 0);
    Restore(p, HEAL_EVERYTHING);
    p.Effect[EFFECT_POISONED] = 0;
    p.Effect_Level[EFFECT_POISONED] = 0;
    for (int32_t bit = EFLAG_TAPEWORMS; bit <= EFLAG_SHAMBLES; ++bit) {
        if (CheckBit(p.FLAG, bit) != 0)
            Add_Message(DiseaseName[size_t(bit - EFLAG_TAPEWORMS)] + " is no longer infecting your body.", 5);
        ClearBit(p.FLAG, bit);
    }
    if (CheckBit(p.FLAG, EFLAG_CONCUSSION) != 0) {
        ClearBit(p.FLAG, EFLAG_CONCUSSION);
        Add_Message("Your concussion has been healed.", 5);
    }
}

// The treatment the player accepted and can pay: refused for the axiom (the run ends), or paid
// and given.
TScriptEnd Treat(const std::string& healer, int32_t fee) {
    if (!Player || !PInv) return TScriptEnd::End_Run;  // the game ended inside the box
    if (const char* refusal = Axiom_Refusal(Player->Axiom)) {
        Add_Message(healer + ": " + SPOKEN_QUOTE + refusal + SPOKEN_QUOTE, 1);
        SFX("sfx_negative");
        return TScriptEnd::End_Run;
    }
    GoldTransaction(*PInv, -fee);
    Cure_Everything(*Player);
    SFX("sfx_bless");
    Update_Stats(*Player);
    FailChallenge(CHALLENGE_TRUE_HEALER);
    return TScriptEnd::Go_On;
}

}  // namespace

TScriptEnd Cmd_Cleric_Heal(TScriptRun& run) {
    const std::string healer = run.Next();
    if (!Player || !PInv) return Script_Error("cleric_heal: no player");
    const TExamination x = Examine(*Player);
    if (x.Ailments == 0) {
        Request_Question(healer + ": " + SPOKEN_QUOTE +
                             "Hmm, there doesn't seem to be a thing wrong with you! Go on, my time is better spent "
                             "serving the sick and needy." +
                             SPOKEN_QUOTE,
                         "Ok", MSGBOX_ONE_BUTTON);
        return TScriptEnd::End_Run;
    }
    if (Request_Question(Offer(healer, x), "OK", "No thanks.") != 1) return TScriptEnd::Go_On;
    if (PInv->Gold < x.Fee) {
        Request_Question(
            "I am sorry, but you do not have enough gold to afford these healing services. Perhaps you could "
            "sell your equipment of war.",
            "Ok", MSGBOX_ONE_BUTTON);
        return TScriptEnd::Go_On;
    }
    return Treat(healer, x.Fee);
}

TScriptEnd Cmd_Cleric_Dehex(TScriptRun& run) {
    const std::string cleric = run.Next();
    if (!Player || !PInv) return Script_Error("cleric_dehex: no player");
    if (CheckBit(Player->FLAG, EFLAG_CURSED) == 0) {
        Request_Question(
            cleric + ": You are not cursed! Now move along- there are people with real needs waiting to be served!",
            "OK", MSGBOX_ONE_BUTTON);
        return TScriptEnd::Go_On;
    }
    if (Request_Question(cleric + ": Removing Hexes and Curses will require a donation of " +
                             std::to_string(DEHEX_FEE) + " gold pieces.",
                         "Ok", "No way!") != 1)
        return TScriptEnd::Go_On;
    // The box may have ended the game (a quit answered from inside it).
    if (!Player || !PInv) return TScriptEnd::End_Run;
    if (PInv->Gold < DEHEX_FEE) {
        Request_Question("I am sorry, but you lack the funds needed for this service.", "Ok", MSGBOX_ONE_BUTTON);
        return TScriptEnd::Go_On;
    }
    Remove_Curse(*Player);
    GoldTransaction(*PInv, -DEHEX_FEE);
    return TScriptEnd::Go_On;
}
