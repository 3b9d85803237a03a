/*
 * Keeps the rule Set_Trap_Rule gives; Deploy_Trap forwards each call to it, returning 0 without
 * one.
 */
#include "world/traps.h"

namespace {

TTrapRule g_trap_rule = nullptr;

}  // namespace

void Set_Trap_Rule(TTrapRule rule) {
    g_trap_rule = rule;
}

int32_t Deploy_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim) {
    return g_trap_rule ? g_trap_rule(record, victim) : 0;
}
