/*
 * Clears this layer's running-game globals and then the core layer's in the same scope; spells and
 * master items are cleared only for program scope.
 */
#include "model/model_reset.h"

#include "core/core_reset.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/master_items.h"
#include "model/spell.h"

void Reset_Model_Layer(TResetScope scope) {
    Reset_Entity_Globals();
    Reset_Inventory_Globals();
    Reset_Core_Layer(scope);
    if (scope != TResetScope::Program) return;
    Reset_Spell_Globals();
    Clear_Master_Items();
}
