// The dice game with Lucky: a stake on the slider, matched by him, then the come-out throw of the
// twelve-sided die (7 or 11 wins, 2, 3 or 12 loses, anything else becomes the point) and throws
// until the point comes again (a win) or a 7 (a loss). A win pays the pot and angers him; a loss
// sends him away.
#include <cstdint>
#include <string>

#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/random.h"
#include "items/inventory_transactions.h"
#include "model/inventory.h"
#include "script/goblin_dice.h"
#include "script/parse_script.h"
#include "script/story_events.h"

namespace {

// Lucky's creature id, in his ending scripts.
constexpr const char* LUCKY_ID = "136";
constexpr int32_t STAKE_PRICE = 1;

enum class TDiceOutcome { Won, Lost };

// A box with one button; every way of closing it goes on with the game.
void Say(const std::string& text, const std::string& button) {
    Request_Question(text, button, "XXX");
}

// The come-out throw: its own box for a win or a loss; any other number becomes the point (0 is
// returned for a decided throw).
int32_t Come_Out(TDiceOutcome& outcome) {
    const int32_t roll = RollGoblinDice();
    switch (roll) {
    case 7:
        Say("^You ^rolled ^a ^7! ||Lucky: \"Ah, you won! You lucky bastard. Go on, take your gold.\"", "Ok");
        outcome = TDiceOutcome::Won;
        return 0;
    case 11:
        Say("^You ^rolled ^an ^11! ||Lucky: \"Damn, you won! You lucky bastard. Go on, take your gold.\"", "Ok");
        outcome = TDiceOutcome::Won;
        return 0;
    case 2:
        Say("^You ^rolled ^a ^2. ||Lucky: \"See there, you lost. Not feelin' them dice today, eh? Well thanks for "
            "the gold...I've got to go.\"",
            "Ok");
        outcome = TDiceOutcome::Lost;
        return 0;
    case 3:
        Say("^You ^rolled ^an ^3. ||Lucky: \"Gee, sorry 'bout that. Well, ya win some and lose some. Well thanks "
            "for the gold...I've got to go.\"",
            "Ok");
        outcome = TDiceOutcome::Lost;
        return 0;
    case 12:
        Say("^You ^rolled ^a ^12. ||Lucky: \"That was a bad roll. Those dice hate you. Well thanks for the "
            "gold...I've got to go.\"",
            "Ok");
        outcome = TDiceOutcome::Lost;
        return 0;
    default: return roll;
    }
}

// Throws until the point comes again or a 7 does.
TDiceOutcome Roll_For_Point(int32_t point) {
    const std::string p = std::to_string(point);
    Say("^You ^rolled ^a ^" + p + ". ||Lucky: " + SPOKEN_QUOTE +
            "Well, neither of us won the 'come out' roll, so Now you roll until you get your point, which is &" + p +
            ". But If you roll a ^7, Then the gold is mine!" + SPOKEN_QUOTE,
        "roll");
    for (;;) {
        const int32_t roll = RollGoblinDice();
        const std::string shown = "^You ^rolled ^a ^" + std::to_string(roll);
        if (roll == point) {
            Say(shown + "! ||Lucky: " + SPOKEN_QUOTE + "Damn, you won! You lucky bastard. Go on, take your gold." +
                    SPOKEN_QUOTE,
                "Ok");
            return TDiceOutcome::Won;
        }
        if (roll == 7) {
            Say(shown + ". ||Lucky: " + SPOKEN_QUOTE +
                    "Yes! Well, you lost that game. Thanks for the gold...I've got to go." + SPOKEN_QUOTE,
                "Ok");
            return TDiceOutcome::Lost;
        }
        const std::string words = Rand(1, 2) == 1
                                      ? "The suspense is killing me! Roll again!"
                                      : "Go on, keep rolling until you one of us wins! Come on, lucky number 7!";
        Say(shown + ". ||Lucky: " + SPOKEN_QUOTE + words + SPOKEN_QUOTE, "Roll");
    }
}

}  // namespace

int32_t Scene_Dice_Game(int32_t) {
    if (!PInv) return 0;
    const int32_t stake = Request_Amount("Lucky", PInv->Gold, STAKE_PRICE, RANGE_STAKE);
    if (stake == 0) {
        Add_Message(
            "Lucky: \"Go on and get out of here. I thought you were serious about playing, but you were "
            "really just wasting my time!\"",
            5);
        return 0;
    }
    GoldTransaction(*PInv, -stake);
    const int32_t pot = 2 * stake;
    Say("Lucky: \"Okay, I'll match that. So that puts a total of &" + std::to_string(pot) +
            " &gold in the pot. Go ahead and roll for your 'point'. If you get a &7 or &11, you win. But if you get "
            "a ^2, ^3, or ^12 you lose." +
            SPOKEN_QUOTE,
        "Roll");
    TDiceOutcome outcome = TDiceOutcome::Lost;
    const int32_t point = Come_Out(outcome);
    if (point != 0) outcome = Roll_For_Point(point);
    if (outcome == TDiceOutcome::Won) {
        GoldTransaction(*PInv, pot);
        Parse_Script(std::string("npc_alignment ") + LUCKY_ID + " 2", 0, 0, 0);
        Say("Lucky appears very upset. \"Yeah, you won fair-and-square, but I can't let you leave here with all my "
            "gold.\" Lucky pulls out a dagger from his belt and advances on you...",
            "OK");
    } else {
        Parse_Script(std::string("remove_npc ") + LUCKY_ID, 0, 0, 0);
        Say("Lucky appears jubilant. \"I needed this!\" he exclaims. \"Normally I'd give you the chance to win your "
            "gold back, but not today.\" Lucky promptly crawls out a window and hops on a dingy tied to the dock. In "
            "seconds he is rowing away, laughing.",
            "OK");
    }
    return 0;
}
