#include "script/conversation_step.h"

#include <cstdint>
#include <memory>

#include "core/system.h"
#include "model/inventory.h"
#include "resources/tw_framework.h"
#include "script/literal_text.h"

namespace {

// The child node of the last branch numbered `branch`, or `none` when there is no such branch.
int32_t Child_Of(const std::vector<TBranch>& list, int32_t branch, int32_t none) {
    int32_t node = none;
    for (const TBranch& b : list)
        if (b.BRANCH_ID == branch) node = b.Child_Node;
    return node;
}

// The quest state of n, or false when n names no quest.
bool Quest_State(int32_t n, int32_t& state) {
    if (n < 0 || n >= SYS_QUEST_SIZE) return false;
    state = Sys.Quest[size_t(n)];
    return true;
}

}  // namespace

bool Branch_Gates_Pass(const TBranch& b) {
    int32_t state = 0;
    if (b.QuestNum_Req > 0 && (!Quest_State(b.QuestNum_Req, state) || state != b.QuestLev_Req)) return false;
    if (b.QuestNum_Deny > 0 && (!Quest_State(b.QuestNum_Deny, state) || state == b.QuestLev_Deny)) return false;
    if (b.Item_Req.empty()) return true;
    if (!PInv) return false;
    if (b.Item_Req.compare(0, 4, "gold") == 0) {
        const int32_t need = b.Item_Req.size() > 5 ? TextToInt(b.Item_Req.substr(5)) : 0;
        return PInv->Gold >= need;
    }
    return PInv->Locate_Item(b.Item_Req) > 0;
}

std::string Dialogue_Names(const std::string& text, const std::string& player_name, const std::string& npc_name) {
    // One pass, so that a name holding "<en>" or "<pn>" is put in as it is.
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 4, "<pn>") == 0) {
            out += player_name;
            i += 4;
        } else if (text.compare(i, 4, "<en>") == 0) {
            out += npc_name;
            i += 4;
        } else {
            out += text[i++];
        }
    }
    return out;
}

TConversationStep Select_Dialogue_Step(const std::vector<TBranch>& list, int32_t& current_branch,
                                       const std::string& player_name, const std::string& npc_name) {
    TConversationStep step;
    step.Current_Node = Child_Of(list, current_branch, 0);
    if (step.Current_Node < 0) {
        // The lowest integer has no positive counterpart; no branch is numbered so high anyway.
        current_branch = step.Current_Node == INT32_MIN ? INT32_MAX : -step.Current_Node;
        step.Current_Node = Child_Of(list, current_branch, step.Current_Node);
    }
    for (const TBranch& b : list) {
        if (b.BRANCH_ID == current_branch) {
            step.Dialogue_Text[0] = Dialogue_Names(b.Statement, player_name, npc_name);
            step.Page_Text[0] = Dialogue_Names(b.Statement, Literal_Text(player_name), npc_name);
        }
        if (b.NODE_ID != step.Current_Node || step.Response_Count >= DIALOGUE_MAX_RESPONSES) continue;
        if (!Branch_Gates_Pass(b)) continue;
        const size_t k = size_t(++step.Response_Count);
        step.Response_Branch[k] = b.BRANCH_ID;
        step.Dialogue_Text[k] = Dialogue_Names(b.Response, player_name, npc_name);
        step.Page_Text[k] = Dialogue_Names(b.Response, Literal_Text(player_name), npc_name);
        step.Response_Script[k] = b.Script;
    }
    return step;
}
