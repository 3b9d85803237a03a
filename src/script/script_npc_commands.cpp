// The keywords on the creatures of one kind in the zone: all of them killed, their attitude to the
// player changed, or all of them taken out of the zone without a death.
#include <memory>
#include <string>

#include "core/checks.h"
#include "creatures/damage.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"
#include "world/map_cells.h"

namespace {

// The cell the creature's step under way leads to, -1 when it is not stepping.
int32_t Step_Destination(const TEntity& e) {
    if (e.ToX == 0 && e.ToY == 0) return -1;
    return e.ToY * MAP_COLUMNS + e.ToX;
}

// Whoever chose `gone` as a target lets it go: it has left the zone without dying, so no mark of
// death would tell them.
void Drop_As_Target(const std::shared_ptr<TEntity>& gone) {
    for (const auto& e : Entity_List)
        if (e->Target_Entity == gone) e->Target_Entity.reset();
    if (Player && Player->Target_Entity == gone) Player->Target_Entity.reset();
}

}  // namespace

TScriptEnd Cmd_Npc_Die(TScriptRun& run) {
    const int32_t id = run.Next_Int();
    // A creature already dying ignores the blow, so a second "npc_die" kills nobody twice.
    for (const auto& e : Entity_List)
        if (e->ID == id) Trauma(*e, e->Current_HP, 0, 0, 0, "");
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Npc_Alignment(TScriptRun& run) {
    // The kind is compared as written: "007" or "+7" names no creature.
    const std::string kind = run.Next();
    const int32_t alignment = run.Next_Int();
    for (const auto& e : Entity_List) {
        if (std::to_string(e->ID) != kind) continue;
        e->Alignment = alignment;
        if (e->Mobility == MOBILITY_STAYS && alignment == ALIGNMENT_HOSTILE) e->Mobility = MOBILITY_WANDERS;
    }
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Remove_Npc(TScriptRun& run) {
    const int32_t id = run.Next_Int();
    for (auto it = Entity_List.begin(); it != Entity_List.end(); ++it) {
        const std::shared_ptr<TEntity> e = *it;
        if (e->ID != id) continue;
        if (Valid_Tile(e->Tile)) ClearBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);
        // The cell its step was taking would stay barred to every other step until the zone is
        // loaded again.
        const int32_t to = Step_Destination(*e);
        if (Valid_Tile(to)) ClearBit(Map_Tile[size_t(to)].Flag, TFLAG_RESERVED);
        it.Remove();
        Drop_As_Target(e);
    }
    return TScriptEnd::Go_On;
}
