// The sample world's zones: the start zone "weeping_mountain" and the grid zones around it,
// written with the game's own zone writer in the layout the game reads from its maps folder.
//
// The creature ids the zones place are the "ID" column of the sample creature table,
// sample/data/entities.csv, which names each kind.
#pragma once

#include <string>
#include <vector>

#include "world/zone_files.h"

namespace sample {

// One zone as the generator makes it: the map file's contents and the creatures.
struct SampleZone {
    std::string Name;
    TZone_Map Map;
    std::vector<TZone_Creature> Creatures;
};

// The zone's land sounds: its ambient loops by day and night and its random sounds; on the coast
// also its weather (rain, fog, clouds), a waterfall and a campfire (zone_assets.cpp).
SampleZone With_Land_Sounds(SampleZone zone);

// Every sample zone, made from fixed numbers only (the same zones on every run).
std::vector<SampleZone> BuildZones();

// "weeping_mountain" with the objects whose scripts show the script keywords (quest board, grave,
// chest, shrine, kegs); zone_script_objects.cpp.
SampleZone With_Script_Objects(SampleZone zone);

// Whether a cell is open floor with nothing on it: no object, tile code, barrier, record or
// creature (zone_merchants.cpp).
bool Cell_Free(const SampleZone& z, int32_t tile);

// "5050" with its traders' counters (init_trade) and a row of "RANDOM" containers of every kind
// the loot tables know; zone_merchants.cpp.
SampleZone With_Merchants(SampleZone zone);
// "4950" with Corwen's counter in the guild hall, where thrown weapons and flasks are sold.
SampleZone With_Quartermaster(SampleZone zone);

// The story and service objects (zone_story_objects.cpp): the mountain's notice post, Rockhammer's
// inn counter and teacher's board, and the ruin in the woods with its mechanisms.
SampleZone With_Notice_Post(SampleZone zone);
SampleZone With_Inn_And_Teacher(SampleZone zone);
SampleZone With_Ruin(SampleZone zone);
// The ruin's trials (zone_ruin_trials.cpp): the objects whose scripts test, curse, reward and
// stage, and the secret areas 1 and 2.
SampleZone With_Ruin_Trials(SampleZone zone);

// The waystones, one by each quick-travel point the sample world has (Rockhammer, the Seawardens'
// hall, Elderoak Forest): touched, a stone activates its point ("activate_qt"), and the first and
// last of them start and finish the quest of the waystones; zone_waystones.cpp.
std::vector<SampleZone> With_Waystones(std::vector<SampleZone> zones);

// "smugglers_cellars", under the mountain: the story's scenes, each on the cells it acts on, with
// the objects, triggers and people that start them; `way_up` is the mountain's cell the steps
// lead back to (zone_cellars.cpp).
SampleZone SmugglersCellars(int32_t way_up);

// "4949" with the glade's wise woman and old stones, whose scripts show the last keywords of the
// interpreter; zone_keyword_glade.cpp.
SampleZone With_Keyword_Glade(SampleZone zone);

// maps/: "<name>.map" and "<name>.ent" of every sample zone.
void MakeZones(const std::string& maps_dir);

}  // namespace sample
