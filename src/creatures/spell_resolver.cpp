/*
 * Keeps one resolver the game sets and forwards every resolve call to it.
 */
#include "creatures/spell_resolver.h"

namespace {

TSpellResolver resolver_ = nullptr;

}  // namespace

void Set_Spell_Resolver(TSpellResolver resolver) {
    resolver_ = resolver;
}

int32_t Resolve_Spell(TEntity& caster, int32_t quiet) {
    // Without a resolver nothing happens; the resolver's own result is discarded and 0 returned.
    if (resolver_) resolver_(caster, quiet);
    return 0;
}
