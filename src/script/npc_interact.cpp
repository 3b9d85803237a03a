/*
 * Runs a talk with a character: NPC_INTERACT turns away characters that cannot talk and falls back
 * to Canned_Reply when no dialogue file is found. With a file, Set_Up picks the start branch from
 * the character's flag in Sys.NPCHistory and splits the text into branches. Converse then loops
 * over steps, laying out and opening each page and running the picked response's script.
 * TConversation carries the character and branch state through every step.
 */
#include "script/npc_interact.h"

#include <array>
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/conversation_page.h"
#include "script/conversation_step.h"
#include "script/conversation_window.h"
#include "script/dialogue_file.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "script/special_condition.h"
#include "ui/pointer.h"

namespace {

// The character whose conversation first brings the fire sigil's quest entry up to date.
constexpr int32_t SIGIL_TALKER_ID = 110;
// Ids with a canned reply written for them; Talks_From_A_File treats them as never reading a file.
constexpr int32_t OFF_DUTY_MINER_ID = 106;
constexpr int32_t CULTIST_ID = 124;
constexpr int32_t TOLL_GUARD_ID = 133;
constexpr int32_t TOWN_GUARD_ID = 147;

// Cultist and town guard lines start with ": " because they are appended to the speaker's name;
// the toll guard's lines stand alone.
const std::array<const char*, 5> CULTIST_LINES = {
    ": The end is just the beginning! Ha ha!", ": I believe in the master. Don't you?",
    ": Set the world on fire, one of them's a liar!", ": Master knows...master knows...",
    ": Nature must take it's course, that's what master says!"};
const std::array<const char*, 3> TOLL_GUARD_LINES = {
    "He gives you a condescending smirk and motions you to continue on.",
    "\"If you wish to pass through Alundar's Realm, you must speak with him. There will be a toll.\"",
    "\"Misconduct in Alundar's Realm is punishable by death. Move on before you are charged with loitering.\""};
const std::array<const char*, 5> TOWN_GUARD_LINES = {
    ": Obey the laws and there will be no trouble.", ": Loitering is a 50gp fine. Move along.", ": I'm watching you.",
    ": Law breakers are dealt with swiftly.", ": Have you paid all the appropriate dues, fees, and taxes?"};

template <size_t N>
const char* Pick(const std::array<const char*, N>& lines) {
    // The index is the draw less one, so a draw of 1 picks the first line; one Rand call per
    // reply.
    return lines[size_t(Rand(1, int32_t(N)) - 1)];
}

// The refusal of a character that cannot talk, or null.
bool Refused(const TEntity& npc) {
    // Checked in this order, so a stunned character that also has a target gets only the
    // unconscious line; true means a line was written.
    if (npc.Action == ACTION_STUNNED) {
        Add_Message("This person is unconcious...probably because of something you did.", 1);
    } else if (npc.Action == ACTION_DEATH) {
        Add_Message("This person has died and cannot talk.", 1);
    } else if (npc.Target_Entity) {
        Add_Message("This person is too busy to talk to you.", 1);
    } else if (npc.Effect[EFFECT_CHARMED] > 0) {
        Add_Message("This target is currently charmed and dazed, unable to speak.", 4);
    } else {
        return false;
    }
    return true;
}

// The start branch from the conversation flag, which the first conversation sets.
int32_t Start_Branch(const TEntity& npc) {
    // Ids outside the flag table start at branch 0 and leave every flag untouched.
    const int32_t k = npc.ID - TALKER_FIRST_ID;
    if (k < 0 || k >= SYS_NPCHISTORY_SIZE) return 0;
    int32_t& flag = Sys.NPCHistory[size_t(k)];
    if (flag == 1) return 1;
    // Flag 0 becomes 1 while this talk still opens branch 0, so the first talk opens 0 and every
    // later one 1; any other flag value starts at 0 untouched.
    if (flag == 0) flag = 1;
    return 0;
}

// The set-up of a conversation with the file's text.
void Set_Up(TConversation& talk, const std::string& text) {
    TEntity& npc = *talk.npc;
    talk.images = Load_Conversation_Images();
    talk.Current_Branch = Start_Branch(npc);
    // Only eight-direction characters turn to face the player, and only when a player exists.
    if (npc.Directions == 8 && Player) npc.Face(Player->Tile);
    const std::vector<std::string> lines = TextBlockToLines(text);
    if (npc.ID == SIGIL_TALKER_ID) Special_Condition(1);
    talk.Branch_List = Dialogue_Branches(lines);
    if (Pointer) Pointer->Style = POINTER_STYLE_NORMAL;
}

int32_t Page_Text_Width(const std::string& text) {
    return plat::TextWidth(text);
}

// Steps until END or an empty page.
void Converse(TConversation& talk) {
    const std::string player_name = Player ? Player->Name : std::string();
    for (;;) {
        TConversationStep step =
            Select_Dialogue_Step(talk.Branch_List, talk.Current_Branch, player_name, talk.npc->Name);
        // Set on every step so the widths measured through Page_Text_Width match the font the page
        // is drawn in.
        plat::SetImageFont(GameFont);
        const TConversationPage page =
            Layout_Conversation_Page(step.Page_Text, step.Response_Count, &Page_Text_Width, talk.No_Responses);
        // A page that cannot open ends the talk at once, without the clean-up after the loop.
        if (!Open_Conversation_Page(talk, page)) {
            End_Conversation_Sound(talk, false);
            return;
        }
        const int32_t picked = Run_Conversation_Page(talk, step, page);
        if (Pointer) Pointer->ClearMouse();
        // Index 0 means no response was picked; the script runs at the character's tile with slot
        // 0 and narratives allowed.
        if (picked > 0 && !step.Response_Script[size_t(picked)].empty())
            Parse_Script(step.Response_Script[size_t(picked)], talk.npc->Tile, 0, 1);
        // Choice state 2 stops only after the picked response's script ran; any other state
        // selects the next step from talk.Current_Branch.
        if (step.Choice_State == 2) break;
    }
    End_Conversation_Sound(talk, true);
    if (Pointer) Pointer->ClearMouse();
    talk.Branch_List.clear();
    FlushAll();
    Sys.KeyPress = 0;
}

}  // namespace

void Canned_Reply(const TEntity& npc) {
    switch (npc.ID) {
    case OFF_DUTY_MINER_ID:
        Add_Message(
            "This dwarvish miner is off-duty. He is not interested in chatting with strangers and acts "
            "as if he doesn't notice you.",
            5);
        break;
    case CULTIST_ID: Add_Message(npc.Name + Pick(CULTIST_LINES), 5); break;
    case TOLL_GUARD_ID: Add_Message(Pick(TOLL_GUARD_LINES), 5); break;
    case TOWN_GUARD_ID: Add_Message(npc.Name + Pick(TOWN_GUARD_LINES), 5); break;
    default: Add_Message("This person just ignores you. Perhaps they are too busy to chat.", 3); break;
    }
}

namespace {

// True for a character that is meant to talk from a dialogue file: a talker's id that no canned
// reply of its own is written for.
bool Talks_From_A_File(const TEntity& npc) {
    // Same range test as Start_Branch; an id in range with a canned reply, such as 133, still
    // returns false.
    const int32_t k = npc.ID - TALKER_FIRST_ID;
    if (k < 0 || k >= SYS_NPCHISTORY_SIZE) return false;
    for (const int32_t id : {OFF_DUTY_MINER_ID, CULTIST_ID, TOLL_GUARD_ID, TOWN_GUARD_ID})
        if (npc.ID == id) return false;
    return true;
}

}  // namespace

int32_t NPC_INTERACT(const std::shared_ptr<TEntity>& creature) {
    if (!creature || Refused(*creature)) return 0;
    if (Script_Hooks().close_spell_book) Script_Hooks().close_spell_book();
    std::string text;
    bool present = false;
    // `present` is set by the lookup; a missing file and an unreadable one both land here and are
    // told apart only by it.
    if (!Find_Dialogue_File(*creature, text, &present)) {
        // No file at all is no fault: the canned reply stands in. A talker's file that is there
        // but cannot be read is a data fault to mend, reported before the canned reply.
        if (present && Talks_From_A_File(*creature))
            Report_Data_Fault("No dialogue file for " + creature->Name + " (character " + std::to_string(creature->ID) +
                              "): " + DATpath + Dialogue_File_Name(creature->Name) + " cannot be read");
        Canned_Reply(*creature);
        return 0;
    }
    TConversation talk;
    talk.npc = creature;
    Set_Up(talk, text);
    Converse(talk);
    return 0;
}
