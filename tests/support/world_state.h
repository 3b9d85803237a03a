// What the tests of the zone's rules share beside support/game_state.h: the sample world's mouse
// map loaded for the tile conversions, a zone object's record found by its description, and an
// object standing on a floor cell to be struck.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pixmap.h"
#include "support/game_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

// The extended record of the zone loaded whose description is `description`; none when no
// record has it.
inline std::shared_ptr<TTInfo> Described_Object(const std::string& description) {
    for (const auto& r : Ext_Tile_List)
        if (r && r->Description == description) return r;
    return nullptr;
}

// Loads the sample world's "iso_mousemap.png" into `MouseMap`, which the tile conversions read.
// Call it after Reset_Game_State (that drops the mouse map). A failure fails the test.
inline void Load_Mouse_Map() {
    std::string error;
    MouseMap = plat::LoadPixmapPNG(QUENDRITH_FILES_DIR "/gfx/iso_mousemap.png", &error);
    ASSERT_NE(MouseMap, nullptr) << error;
}

// An object of tile code `code` (its picture `obj`) with `hp` hit points on the floor cell
// `tile`, a barrier, standing (state 1); its record is added to Ext_Tile_List and returned.
inline std::shared_ptr<TTInfo> Standing_Object(int32_t tile, int32_t code, int32_t hp, int32_t obj) {
    Map_Tile[size_t(tile)] = {.Barrier = 1, .Base = 1, .Obj = obj, .Tile_Code = code};
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = tile;
    rec->HP = hp;
    rec->MAX_HP = hp;
    rec->State = 1;
    Ext_Tile_List.AddLast(rec);
    return rec;
}
