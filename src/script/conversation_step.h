// One step of a conversation: the character's statement and the player's responses whose quest,
// gold and item gates hold, chosen from the dialogue branches and the current branch.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/dialogue_file.h"

// Entries of a step's arrays: 0 the statement, 1 to 10 the responses.
inline constexpr size_t DIALOGUE_RESPONSE_SLOTS = 11;
inline constexpr int32_t DIALOGUE_MAX_RESPONSES = 10;

// What one step shows and what the player chose (Choice_State 0 nothing yet, 1 a response
// picked, 2 END pressed).
struct TConversationStep {
    int32_t Current_Node = 0;
    int32_t Response_Count = 0;
    int32_t Choice_State = 0;
    std::array<std::string, DIALOGUE_RESPONSE_SLOTS> Dialogue_Text{};
    // The same texts for the page's layout, the player's name in them marked to be shown as
    // typed (script/literal_text.h).
    std::array<std::string, DIALOGUE_RESPONSE_SLOTS> Page_Text{};
    std::array<int32_t, DIALOGUE_RESPONSE_SLOTS> Response_Branch{};
    std::array<std::string, DIALOGUE_RESPONSE_SLOTS> Response_Script{};
};

// Whether the branch's gates hold for the player: the required quest state (QuestNum_Req above
// 0), the denying state (QuestNum_Deny above 0), and the item: "gold" and an amount from the
// sixth character on asks for that much gold, any other text an item of exactly that name in a
// slot or on the key ring. A quest number above 300 names no quest: the gate fails.
bool Branch_Gates_Pass(const TBranch& branch);

// Every "<pn>" replaced by the player's name and every "<en>" by the character's, in one pass:
// a name holding either marker is put in as it is.
std::string Dialogue_Names(const std::string& text, const std::string& player_name, const std::string& npc_name);

// Chooses one step from the branches: the child node of the last branch numbered
// current_branch; a negative child node -n makes n the current branch (one jump per step); the
// statement of the last branch numbered current_branch; the responses of that node, in list
// order, whose gates hold, the first ten of them.
TConversationStep Select_Dialogue_Step(const std::vector<TBranch>& list, int32_t& current_branch,
                                       const std::string& player_name, const std::string& npc_name);
