// The zone's cells: the extended records of object cells and the burning tiles.
#pragma once

#include "core/tlist.h"

class TTInfo;      // the extended record of one object cell
class TFire_Tile;  // one burning tile or lit fuse

// The extended records of the current zone's object cells.
extern TList<TTInfo> Ext_Tile_List;
// The burning tiles and lit fuses of the current zone.
extern TList<TFire_Tile> Fire_List;
