// Creature generation: one creature of the zone from its row of the creature table
// "entities.csv", placed on a tile, with its kind's animation sheet in Entity_Sprite.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/startup_assets.h"
#include "creatures/entity.h"
#include "creatures/entity_table.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The row of creature id `id`: the first line whose second field is exactly its decimal text.
// False at the end of the table. A table that cannot be opened ends the program.
bool Find_Table_Row(int32_t id, TEntity_Row& f) {
    auto s = plat::ReadFile(DATpath + ENTITY_TABLE_FILE, plat::DataKind::Table);
    if (!s) Fatal("Error: No entity file found!");
    return Find_Entity_Row(*s, id, f);
}

// The kind's sheet into its slot of Entity_Sprite, once per id. A sheet named but not loadable
// ends the program: every creature of the kind would be invisible.
void Load_Entity_Sheet(const TEntity& e) {
    auto& slot = Entity_Sprite[size_t(e.ID)];
    if (e.Sprite.empty() || slot) return;
    const std::string path = GFXpath + e.Sprite + ".png";
    // Sizes from the table are formed wide, so no value of it can overflow; anything the loader
    // cannot take counts as a sheet that does not load.
    const int64_t w = 64 + int64_t(e.XoFF);
    const int64_t h = 64 + int64_t(e.YoFF);
    const int64_t cells = int64_t(e.Directions) * int64_t(e.FrameCount);
    const bool sizes_ok = w >= 1 && w <= INT32_MAX && h >= 1 && h <= INT32_MAX && cells >= 1 &&
                          cells <= INT32_MAX;
    if (sizes_ok && Safe_File_Name(e.Sprite + ".png", ENTITY_TABLE_FILE))
        slot = plat::LoadAnimImage(path, int(w), int(h), 0, int(cells));
    if (slot) return;
    const std::string first = "Entity #" + std::to_string(e.ID) + " '" + e.Name +
                              "' - Tried to load " + path + " but failed.";
    const std::string second = plat::FileType(path) == 1
                                   ? "The file is present. Check Xoff/Yoff dimensions."
                                   : "The file is not readable or non-existant.";
    Fatal(first + "\n" + second);
}

}  // namespace

void Prefetch_Entity_Sheets(const std::vector<int32_t>& ids) {
    std::vector<std::string> keys;  // decimal ids still looked for, each once
    for (int32_t id : ids) {
        if (id < 0 || id >= ENTITY_ID_LIMIT || size_t(id) >= Entity_Sprite.size()) continue;
        if (Entity_Sprite[size_t(id)]) continue;
        std::string key = std::to_string(id);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    if (keys.empty()) return;
    // A missing table is reported by Generate_Entity, exactly as without the prefetch.
    auto s = plat::ReadFile(DATpath + ENTITY_TABLE_FILE, plat::DataKind::Table);
    if (!s) return;
    std::vector<std::string> paths;
    TEntity_Row f;
    while (!keys.empty() && !s->Eof()) {
        Read_Entity_Row(*s, f);
        // The first row of an id is the one Find_Table_Row gives.
        auto it = std::find(keys.begin(), keys.end(), f[ENTITY_COLUMN_ID]);
        if (it == keys.end()) continue;
        keys.erase(it);
        const std::string& sprite = f[ENTITY_COLUMN_SPRITE];
        if (sprite.empty() || !Plain_File_Name(sprite + ".png")) continue;
        paths.push_back(GFXpath + sprite + ".png");
    }
    plat::PrefetchPNGs(paths);
}

std::shared_ptr<TEntity> Generate_Entity(int32_t id, int32_t tile) {
    if (id < 0 || id >= ENTITY_ID_LIMIT) {
        std::fprintf(stderr, "Refused creature id %d: creature ids run from 0 to %d\n", int(id),
                     int(ENTITY_ID_LIMIT - 1));
        return nullptr;
    }
    TEntity_Row f;
    if (!Find_Table_Row(id, f)) {
        std::fprintf(stderr, "No creature made: id %d has no row in %s\n", int(id),
                     ENTITY_TABLE_FILE);
        return nullptr;
    }
    auto e = std::make_shared<TEntity>();
    Fill_Entity_From_Row(*e, f);

    const bool on_map = Valid_Tile(tile);
    if (!on_map) tile = 0;
    e->X = tile % MAP_COLUMNS;
    e->Y = tile / MAP_COLUMNS;
    e->IsYOdd = e->Y % 2;
    e->Tile = tile;
    e->Dist_To_Player = Player ? int32_t(Distance(e->Tile, Player->Tile)) : 0;
    e->HomeTile = tile;

    e->Current_HP = e->MAX_HP;
    e->Action = ACTION_IDLE;
    e->Frame = Rand(2, 1) - 1;  // the only random draw of generation
    if (e->FrameCount == 15 && Player) e->Face(Player->Tile);
    else e->Facing = FACING_N;
    e->UpdateZones();
    if (on_map) SetBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);

    Load_Entity_Sheet(*e);
    return e;
}
