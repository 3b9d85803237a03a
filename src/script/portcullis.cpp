#include "script/portcullis.h"

#include <memory>

#include "creatures/damage.h"
#include "model/entity.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

void Drop_Portcullis(int32_t t, int32_t damage_type) {
    Alter_Map(MAP_PORT_DOWN, t, nullptr);
    // The list stays sound while a crushed creature and its death script take creatures out.
    for (const std::shared_ptr<TEntity>& e : Entity_List)
        if (e && e->Tile == t && e->ToX == 0 && e->ToY == 0) Crushed(*e);
    if (Player && Player->Tile == t) Trauma(*Player, PORTCULLIS_CRUSH_DAMAGE, damage_type, 0, 0, "");
    if (Map_Tile[size_t(t)].Tile_Code == TC_KEG) Alter_Map(MAP_KEG_BLOW_PORT, t, nullptr);
}
