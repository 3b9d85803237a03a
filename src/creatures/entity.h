// The creatures: the record shared by the player and every creature of the zone.
#pragma once

#include "core/tlist.h"

class TEntity;

// The creatures of the current zone (the player is never in it).
extern TList<TEntity> Entity_List;
