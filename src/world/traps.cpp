#include "world/traps.h"

#include "world/map_cells.h"
#include "world/map_changes.h"

int32_t Deploy_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& /*victim*/) {
    // A sprung trap never stays armed, whatever its effect on the victim.
    if (record) Alter_Map(MAP_REMOVE_TRAP, record->Tile, record);
    return 0;
}
