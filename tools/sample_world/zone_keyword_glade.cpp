// Elderoak's glade ("4949"), round the waystone: the wise woman Wenna, who reads the sky, tells
// the hour, throws the bones, and turns on a hero who mocks her or goes home when asked; and the
// glade's old stones, each with its own script: a sundial, a riddle stone that asks for a typed
// answer, a shrine of blessing, a scrying pool, a thorn bush, an ember pit, a trapped cage, a bone
// totem that lays the wood's dead to rest, a standing stone of insight, a lever that opens a
// little gate and turns a floor rune, a boulder to pry aside, a dreaming stone and a stone of forgetting.
#include <memory>
#include <string>

#include "sample_world.h"
#include "script/portcullis.h"
#include "world/map_cells.h"
#include "zone_placing.h"
#include "zones.h"

namespace sample {

namespace {

constexpr int32_t kWenna = 106;
constexpr int32_t kGladeX = 41, kGladeY = 96;
constexpr int32_t kOldStoneObj = 68;
constexpr int32_t kShrineObj = 65;
constexpr int32_t kLecternObj = 39;
constexpr int32_t kCageObj = 21;
constexpr int32_t kBoulderObj = 85;
constexpr int32_t kCageDartTrap = 3;
constexpr int32_t kRuneDecal = 5;  // the floor rune the lever turns, one frame at a time

// The nearest free cell to (x, y), searching outwards; throws when there is none.
int32_t Free_Tile_Near(const SampleZone& z, int32_t x, int32_t y) {
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t dy = -r; dy <= r; ++dy)
            for (int32_t dx = -r; dx <= r; ++dx)
                if (Cell_Free(z, Tile(x + dx, y + dy))) return Tile(x + dx, y + dy);
    throw SampleError(z.Name + ": no free cell near " + std::to_string(x) + "," + std::to_string(y));
}

// An object that runs its script when used, near (x, y).
TTInfo& Glade_Object(SampleZone& z, int32_t x, int32_t y, int32_t obj, const std::string& description,
                     const std::string& script) {
    const int32_t t = Free_Tile_Near(z, x, y);
    TTile& c = z.Map.Tiles[size_t(t)];
    c.Obj = obj;
    c.Barrier = BARRIER_SOLID;
    c.Tile_Code = TC_SCRIPTED_OBSTACLE;
    return Add_Record(z, t, description, script);
}

// A creature on the free cell nearest (x, y).
void Glade_Creature(SampleZone& z, int32_t id, int32_t x, int32_t y, int32_t facing) {
    Place_Nearest(
        z, id, x, y, facing, [](const SampleZone& zone, int32_t t) { return Cell_Free(zone, t); },
        z.Name + ": no free cell for creature " + std::to_string(id));
}

}  // namespace

SampleZone With_Keyword_Glade(SampleZone z) {
    const int32_t x = kGladeX, y = kGladeY;
    Glade_Creature(z, kWenna, x + 3, y + 6, 7);
    Glade_Object(z, x - 3, y - 8, kLecternObj, "a sundial of weathered bronze.", "time");
    Glade_Object(z, x + 3, y - 8, kLecternObj, "a riddle stone. Its face reads: NAME THE OLDEST TREE.",
                 "user_input (Name the oldest tree of the wood) cond_input (elderoak) zap msg (The stone hums, and a "
                 "hollow opens in its base.) drop_gold 60 destroy_script");
    Glade_Object(z, x - 5, y - 2, kShrineObj, "a shrine of the morning light.", "spell (Bless) 1");
    Glade_Object(z, x + 7, y - 2, kShrineObj, "a still scrying pool.",
                 "msg (You lean over the water and see yourself turned about.) player_face 5 updatezones");
    Glade_Object(z, x - 5, y + 4, 178, "a thorn bush heavy with black berries.",
                 "msg (The thorns are slick with a bitter sap!) poison 6");
    Glade_Object(z, x - 3, y + 10, 40, "an ember pit.", "msg (You reach into the embers.) trauma 3");
    TTInfo& cage = Glade_Object(z, x + 5, y + 10, kCageObj, "a rusted cage, something glinting inside.",
                                "trap 0 drop_item (Healing Elixir I) 100 destroy_script");
    cage.Trap = kCageDartTrap;
    Glade_Object(z, x - 1, y + 14, kOldStoneObj, "a bone totem.",
                 "msg (The totem's song unbinds the dead of this wood.) npc_die " + std::to_string(kSkeleton) +
                     " destroy_script");
    Glade_Object(z, x + 1, y - 14, kOldStoneObj, "a standing stone of insight.",
                 "msg (Old knowledge stirs in you.) player_bonus 1 1 destroy_script");
    Glade_Object(
        z, x - 5, y + 16, kOldStoneObj, "a dreaming stone.",
        "condition (Dream the forest anew? All that changed here since you last left will be as it was.) (Dream) "
        "(Wake) reload");
    Glade_Object(z, x + 5, y + 16, kOldStoneObj, "a stone of forgetting.",
                 "condition (Forget every deed done and every word spoken?) (Forget) (Keep) reset");
    // A little gate in a hedge, a lever beside it that lifts it and turns the rune at its foot.
    const int32_t gate = Free_Tile_Near(z, x, y + 20);
    TTile& g = z.Map.Tiles[size_t(gate)];
    g.Obj_Decal = PORTCULLIS_A_DOWN;
    g.Barrier = BARRIER_SOLID;
    const int32_t rune = Free_Tile_Near(z, x, y + 24);
    z.Map.Tiles[size_t(rune)].Base_Decal = kRuneDecal;
    TTInfo& lever =
        Glade_Object(z, x - 2, y + 20, kLeverObj, "a lever by the hedge gate.",
                     "toggle_switch open_port " + std::to_string(gate) + " toggle_basedecal " + std::to_string(rune));
    lever.State = kLeverUp;
    // A boulder across the path east; the old pry bar beside it rolls it aside.
    const int32_t boulder = Free_Tile_Near(z, x + 6, y + 20);
    z.Map.Tiles[size_t(boulder)].Obj = kBoulderObj;
    z.Map.Tiles[size_t(boulder)].Barrier = BARRIER_SOLID;
    Glade_Object(z, x + 6, y + 22, kOldStoneObj, "an old pry bar wedged under a boulder.",
                 "msg (You lean on the bar; the boulder rolls aside far enough to pass.) remove_barrier " +
                     std::to_string(boulder) + " destroy_script");
    // The dead the totem lays to rest, well away in the south-west of the wood.
    Glade_Creature(z, kSkeleton, 16, 170, 2);
    return z;
}

}  // namespace sample
