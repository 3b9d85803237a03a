// Making creatures from the creature table, and the animation sheets kept between zones.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class TEntity;

// The creatures' sprite sheets by creature id, empty at start; creature generation fills them.
inline constexpr int32_t ENTITY_SPRITE_COUNT = 200;
extern std::array<std::shared_ptr<plat::Image>, ENTITY_SPRITE_COUNT> Entity_Sprite;
// Empties the Entity_Sprite table: creature generation fills it again as creatures appear.
void Reset_Entity_Sprites();

// Makes the creature of table id `id` from the first row of
// DATpath "entities.csv" whose second field is that id, standing on `tile` (column, row, home
// tile, full hit points, idle, frame 0 or 1, facing north or, with 15 frames, the player), marks
// the cell occupied and loads the kind's sheet into Entity_Sprite once (kinds whose sheet is the
// same unchanged file cut the same way share one picture). The caller adds it to
// Entity_List. A tile off the map places it at 0 without marking a cell. An id outside 0 to 199
// or without a row is reported on standard error and gives nullptr. No table, or a sheet that
// cannot be loaded, is fatal (TFatalError).
std::shared_ptr<TEntity> Generate_Entity(int32_t id, int32_t tile);
// Decodes and cuts ahead, on worker threads, the sheets that Generate_Entity of these ids would
// load (ids whose Entity_Sprite slot is empty, whose row names a usable sheet and whose sheet is
// neither kept nor held by another kind), reading the creature table once. Changes nothing the
// game sees: each Generate_Entity still loads and checks its own, taking the image made ahead
// (plat::PrefetchImages). With them, the `pictures` (a zone's backdrop and tree sheet) that
// Load_Kept_Picture would not find kept: a zone's pictures and its kinds' sheets decode side by
// side. Reports nothing; the loads do.
void Prefetch_Entity_Sheets(const std::vector<int32_t>& ids, const std::vector<plat::ImageRequest>& pictures = {});
// Reads now, on worker threads, the sheets Prefetch_Entity_Sheets would make ahead for these ids
// and keeps them as Release_Entity_Sheets keeps a zone's, so that a zone of these kinds entered
// later takes them instead of reading them: for the start, where the first zone is known. Their
// textures are left to their first draw (a kind may stay out of sight). A sheet that cannot be
// read is left to its kind's own load.
void Keep_Entity_Sheets(const std::vector<int32_t>& ids);
// A picture of the data other than a kind's sheet (a zone's backdrop, its tree sheet): what
// plat::LoadAnimImage of the request makes, or with cell_w 0 what plat::LoadImage makes, kept
// with the kinds' sheets while its file is unchanged, so that the next zone showing it takes the
// very same picture instead of decoding it again. nullptr, with the reason in `error`, as the
// load gives it.
std::shared_ptr<plat::Image> Load_Kept_Picture(const plat::ImageRequest& cut, std::string* error = nullptr);
// How many sheets and pictures are kept (tests).
size_t Kept_Entity_Sheet_Count();
// Empties the Entity_Sprite slots of ids first_id to end_id - 1 (a zone's kinds going with it),
// keeping their sheets aside, the most recent up to a bound, so that Generate_Entity of a kind
// whose sheet is the same file, unchanged, and cut the same way takes it back instead of reading
// the file again. What is drawn does not change: a kept sheet is the very picture a read would
// make.
void Release_Entity_Sheets(int32_t first_id, int32_t end_id);
// Drops every kept sheet and picture. They are the data's: the program's reset drops them with
// the data folders, and a game's reset (a load, a new game) lets the held ones go into the
// keeping.
void Forget_Kept_Entity_Sheets();
