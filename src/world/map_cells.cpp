#include "world/map_cells.h"

TList<TTInfo> Ext_Tile_List;
TList<TFire_Tile> Fire_List;
