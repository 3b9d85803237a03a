// "learn_spell": a scroll teaches the spell it names, when the realm's skill, attribute and room
// for spells allow it.
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "script/script_commands.h"
#include "script/script_hooks.h"
#include "world/screen_effects.h"

namespace {

// Spells 1 to 48 are the only ones searched by name and counted per realm; each lookup goes
// through the spell_facts hook, and a number whose lookup fails is skipped.
constexpr int32_t FIRST_SPELL = 1;
constexpr int32_t LAST_SPELL = 48;
constexpr int32_t REALM_ELEMENTAL_ID = 1;
constexpr int32_t REALM_DIVINATION_ID = 2;
constexpr int32_t SPELLS_PER_ATTRIBUTE = 3;  // room: one spell of a realm for every 3 points
constexpr size_t FLARE_SPELL_BOOK = 6;

// What each realm tests and how its messages name it.
struct TRealm {
    const char* Word;
    int32_t Skill;
    int32_t Attribute;
    const char* Attribute_Text;  // the attribute message
    const char* Room_Attribute;  // the attribute named in the room message
};
const TRealm kElemental = {
    "Elemental", SKILL_ARCANE_ELEMENTAL, ATT_INTELLIGENCE,
    "This writing on this scroll is too complex for you to read. You need an Intelligence of at least ",
    "Intelligence"};
const TRealm kDivination = {
    "Divination", SKILL_ARCANE_DIVINATION, ATT_WISDOM,
    "This writing on this scroll is too complex for you to understand. You need a Wisdom of at least ", "Wisdom"};

// The realm attribute a spell of the difficulty needs.
int32_t Attribute_Need(int32_t difficulty) {
    // Only difficulties 1, 3 and 5 set a need; any other difficulty needs 0, so the attribute test
    // then fails only for an attribute below 0.
    switch (difficulty) {
    case 1: return 15;
    case 3: return 20;
    case 5: return 25;
    default: return 0;
    }
}

std::string Without_Scroll_Words(std::string name) {
    static const std::string words = "Scroll of ";
    // Every occurrence is erased, not just a leading one, and the search resumes at the same
    // position because the erased text closed the gap: "Scroll of Light" becomes "Light", which
    // must then equal a spell's name exactly.
    for (size_t at = name.find(words); at != std::string::npos; at = name.find(words, at)) name.erase(at, words.size());
    return name;
}

// The number of known spells of the realm.
int32_t Known_In_Realm(int32_t realm) {
    int32_t count = 0;
    // One record is reused for every lookup; a spell counts only when Sys.Spell holds exactly 1
    // for it.
    TScriptSpell s;
    for (int32_t j = FIRST_SPELL; j <= LAST_SPELL; ++j)
        if (Script_Hooks().spell_facts(j, s) && s.Realm == realm && Sys.Spell[size_t(j)] == 1) ++count;
    return count;
}

// The three tests, each writing its refusal; true when all pass.
bool Realm_Allows(const TScriptSpell& spell) {
    const TRealm* realm = spell.Realm == REALM_ELEMENTAL_ID    ? &kElemental
                          : spell.Realm == REALM_DIVINATION_ID ? &kDivination
                                                               : nullptr;
    // A spell of any other realm passes with no test, no message and no limit on room.
    if (!realm) return true;
    // All three tests run even after one fails, so the player reads every reason at once; they use
    // the NET_ values, not the base ones.
    bool allowed = true;
    const int32_t skill = Player->NET_SKILL[size_t(realm->Skill)];
    const int32_t attribute = Player->NET_ATT[size_t(realm->Attribute)];
    if (spell.Skill_Need > skill) {
        Add_Message(std::string("This incantation is above your skill level. Your ") + realm->Word +
                        " Skill needs to be at least level " + std::to_string(spell.Skill_Need) +
                        " for you to comprehend this spell.",
                    1);
        allowed = false;
    }
    const int32_t need = Attribute_Need(spell.Difficulty);
    if (attribute < need) {
        const std::string tail = spell.Realm == REALM_ELEMENTAL_ID
                                     ? " to be able to read this Elemental scroll."
                                     : " to be able to understand this Divination scroll.";
        Add_Message(realm->Attribute_Text + std::to_string(need) + tail, 2);
        allowed = false;
    }
    // Room is the attribute divided by 3, rounded down: with an attribute of 17 the room is 5, so
    // once 5 spells of the realm are known a sixth is refused.
    if (Known_In_Realm(spell.Realm) >= attribute / SPELLS_PER_ATTRIBUTE) {
        Add_Message(std::string("Your mind is full of spells that you've already learned. You cannot learn any more ") +
                        realm->Word + " spells until your " + realm->Room_Attribute + " is raised.",
                    2);
        allowed = false;
    }
    return allowed;
}

}  // namespace

TScriptEnd Cmd_Learn_Spell(TScriptRun& run) {
    // The hook is checked here because Realm_Allows and Known_In_Realm call it without a check of
    // their own.
    if (!Player || !PInv || !Script_Hooks().spell_facts) return Script_Error("learn_spell: no player or spell table");
    // InvSlot is the slot whose item runs the script, 0 for none, so a script run outside the
    // inventory is refused here.
    if (run.InvSlot <= 0 || size_t(run.InvSlot) >= PInv->Item.size() || !PInv->Item[size_t(run.InvSlot)])
        return Script_Error("learn_spell: no scroll in slot " + std::to_string(run.InvSlot));
    const std::string name = Without_Scroll_Words(PInv->Item[size_t(run.InvSlot)]->Description);
    TScriptSpell spell;
    int32_t index = 0;
    // The loop stops at the first matching number, so `spell` keeps that spell's facts for the
    // tests below; with no match the error returns before they are used.
    for (int32_t i = FIRST_SPELL; i <= LAST_SPELL && index == 0; ++i)
        if (Script_Hooks().spell_facts(i, spell) && spell.Name == name) index = i;
    if (index == 0) return Script_Error("learn_spell: no spell named '" + name + "'");
    // A spell already known ends the run before the realm tests, so no refusal reasons are shown.
    if (Sys.Spell[size_t(index)] == 1) {
        Add_Message("You are already familiar with this spell.", 1);
        return TScriptEnd::End_Run;
    }
    // Realm_Allows has already written each reason; only the notice sound is added here.
    if (!Realm_Allows(spell)) {
        Play_Notice();
        return TScriptEnd::End_Run;
    }
    Sys.Spell[size_t(index)] = 1;
    SFX("sfx_chimes");
    int32_t mouse_x = 0, mouse_y = 0;  // the burst shows at the mouse
    Screen_FX_Mouse_Position(mouse_x, mouse_y);
    TScreenFX::Create(SCREEN_FX_STAR_BURST, mouse_x, mouse_y, 0);
    Add_Message("You have learned the spell '" + spell.Name + "'", 5);
    // Lights the spell book button, as teach_skill lights the stats button.
    MenuFlare[FLARE_SPELL_BOOK] = 1.0f;
    return TScriptEnd::Go_On;
}
