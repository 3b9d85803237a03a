#include "game/zone_loading.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/checks.h"
#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/work_probe.h"
#include "creatures/checks_search.h"
#include "creatures/experience.h"
#include "creatures/generation.h"
#include "creatures/light.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "sound/sound_engine.h"
#include "ui/wait_bar.h"
#include "world/automap.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

std::shared_ptr<plat::Image> Parallax_Image;
std::shared_ptr<plat::Image> Fog_Map;
std::shared_ptr<plat::Image> Cloud_Map;
std::array<std::shared_ptr<plat::Image>, 5> SpGFX;

void Reset_Zone_Loading_Globals() {
    Parallax_Image.reset();
    Fog_Map.reset();
    Cloud_Map.reset();
    for (auto& image : SpGFX) image.reset();
}

namespace {

// Creature sprite sheets below this id belong to zone creatures and go with the zone; the sheets
// from here up stay loaded.
constexpr int32_t ZONE_SPRITE_IDS_END = 110;

// A weather event this old winds down a few turns after the player arrives.
constexpr int32_t WEATHER_WIND_DOWN_AGE = 515;

constexpr int32_t PLAYER_ARRIVAL_FRAME = 11;

// The local ambient sound of tile codes 30 to 48 (slot = code - 29).
const char* const kLocalSoundFile[TSoundEngine::LOCAL_SOUND_SLOTS] = {
    "",
    "local_tavern.wav",
    "local_temple.wav",
    "local_gap_rumble.wav",
    "local_echo_trickle.wav",
    "local_stream.wav",
    "local_river.wav",
    "local_magick.wav",
    "local_blacksmith.wav",
    "local_swamp.wav",
    "local_town.wav",
    "local_waterfall.wav",
    "local_grotto.wav",
    "local_rift_wind.wav",
    "local_waves.wav",
    "local_techie1.wav",
    "local_lava.wav",
    "local_campfire.wav",
    "local_begging.wav",
    "local_omentor.wav",
};

// Objects of the special object images.
constexpr int32_t SPECIAL_OBJ_FIRST = 1000;
constexpr int32_t SPECIAL_OBJ_LAST = 1003;

// Everything a load reads from disk, read before anything of the zone in memory changes.
struct TZone_Files {
    TZone_Location Where;
    TZone_Map Map;
    std::vector<TZone_Creature> Creatures;
    std::vector<TFire_Tile> Fires;
};

bool Read_Zone_Files(const std::string& name, TZone_Files& out, std::string& error) {
    out.Where = Find_Zone(name);
    if (!out.Where.Found) {
        error = "The zone \"" + name + "\" has no zone map file";
        return false;
    }
    const int32_t layout = out.Where.Layout;
    return Read_Zone_Map_File(out.Where.Map_File, layout, out.Map, error) &&
           Read_Zone_Creature_File(out.Where.Creature_File, layout, out.Creatures, error) &&
           Read_Zone_Fire_File(out.Where.Fire_File, out.Fires, error);
}

// Keeps a tile index on the map: a column and row off it are brought to the nearest edge.
int32_t Onto_Map(int32_t x, int32_t y) {
    x = std::clamp(x, 0, MAP_COLUMNS - 1);
    y = std::clamp(y, 0, MAP_ROWS - 1);
    return y * MAP_COLUMNS + x;
}
int32_t Onto_Map(int32_t tile) {
    if (Valid_Tile(tile)) return tile;
    return tile < 0 ? 0 : MAP_TILES - 1;
}

// Everything the zone being left owns goes: its creatures, effects, fires, extended records,
// pictures and local sounds, and the player's target and walking on.
void Reset_Zone_State() {
    Player->Target_Entity.reset();
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 0;
    HL_Entity.reset();

    Fog_Map.reset();
    Cloud_Map.reset();
    Parallax_Image.reset();
    Map_RandSound1.clear();
    Map_RandSound2.clear();
    Entrance_Script.clear();
    Return_Script.clear();
    Exit_Script.clear();

    Ext_Tile_List.Clear();
    // A creature's target may be another creature: drop the references so none outlives the zone
    // through a cycle.
    for (const auto& e : Entity_List)
        if (e) e->Target_Entity.reset();
    Entity_List.Clear();
    FX_List.Clear();
    Projectile_List.Clear();
    Fire_List.Clear();

    Release_Entity_Sheets(1, ZONE_SPRITE_IDS_END);

    for (int32_t slot = 1; slot < TSoundEngine::LOCAL_SOUND_SLOTS; ++slot) {
        auto& channel = Sound.LocalSound_Channel[slot];
        if (!channel) continue;
        channel->Stop();
        channel.reset();
        Sound.LocalSound[slot].reset();
    }

    Sys.ConstWalk = 0;
}

// Where the player stands in the new zone: the arrival tile, the start tile or across the edge
// walked over; the map's scroll follows.
void Place_Player(int32_t entry, int32_t mode, int32_t start_tile) {
    TEntity& p = *Player;
    start_tile = Onto_Map(start_tile);
    if (mode == ZONE_TRAVEL) {
        int32_t tile = p.Tile;
        if (entry > 0) {
            // An arrival tile off the map (a damaged portal or script) falls back to the start.
            tile = Valid_Tile(entry) ? entry : start_tile;
        } else if (entry == 0) {
            tile = start_tile;
        } else if (entry >= ENTRY_FROM_EAST_EDGE) {
            // Across the edge by column and row, so a step can never wrap into another row.
            int32_t x = p.X;
            int32_t y = p.Y;
            switch (entry) {
            case ENTRY_FROM_SOUTH_EDGE: y += 196; break;
            case ENTRY_FROM_WEST_EDGE: x -= 98; break;
            case ENTRY_FROM_NORTH_EDGE: y -= 196; break;
            default: x += 98; break;
            }
            tile = Onto_Map(x, y);
        }
        p.Set_Tile(Onto_Map(tile));
    } else if (mode == ZONE_IN_PLACE) {
        p.Set_Tile(Sys.TGTurns == 0 ? start_tile : Onto_Map(p.X, p.Y));
    }
    Global_Map_HandleX = p.X - 8;
    Global_Map_HandleY = p.Y - 18;
    PALX_X = float(PALX_OFFX - 32 * Global_Map_HandleX - ((Global_Map_HandleY & 1) ? 16 : 0));
    PALX_Y = float(PALX_OFFY - 8 * Global_Map_HandleY);
}

// The cells, with their light sources and local sounds rebuilt.
void Place_Cells(const TZone_Map& map, int32_t layout) {
    bool tried[TSoundEngine::LOCAL_SOUND_SLOTS] = {};
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        const TTile& stored = map.Tiles[size_t(t)];
        TTile cell;
        cell.Barrier = stored.Barrier;
        cell.Base = stored.Base;
        cell.Base_Decal = stored.Base_Decal;
        cell.Obj = stored.Obj;
        cell.Obj_Decal = stored.Obj_Decal;
        cell.Tile_Code = stored.Tile_Code;
        cell.LUM = 255;
        if (layout == ZONE_VISITED) {
            cell.Flag = stored.Flag;
            cell.Cart = stored.Cart;
            // Occupancy is marked again as the player and the creatures are placed.
            ClearBit(cell.Flag, TFLAG_OCCUPIED);
            ClearBit(cell.Flag, TFLAG_RESERVED);
        }
        cell.Shader = Sys.Map_Coloration;
        if (t == 0) cell.Barrier = BARRIER_SOLID;

        const int32_t code = cell.Tile_Code;
        if (code >= TC_FIRST_LOCAL_SOUND && code <= TC_LAST_LOCAL_SOUND) {
            const int32_t slot = code - (TC_FIRST_LOCAL_SOUND - 1);
            if (!Sound.LocalSound[slot] && !tried[slot]) {
                tried[slot] = true;
                Sound.LocalSound[slot] = plat::LoadSound(SNDpath + kLocalSoundFile[slot], false);
            }
        }
        Set_Load_Light(cell);
        Map_Tile[size_t(t)] = cell;
    }
}

// The pictures of the special map objects 1000 to 1003, named by their records.
void Load_Special_Images() {
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        const TTile& cell = Map_Tile[size_t(t)];
        if (cell.Tile_Code != TC_SPECIAL_IMAGE) continue;
        if (cell.Obj < SPECIAL_OBJ_FIRST || cell.Obj > SPECIAL_OBJ_LAST) continue;
        const auto record = TTInfo::Get(t);
        if (!record) continue;  // no record: no picture name
        auto& image = SpGFX[size_t(cell.Obj - SPECIAL_OBJ_FIRST + 1)];
        if (!Safe_File_Name(record->Description2, "special object image")) {
            image.reset();
            continue;
        }
        image = plat::LoadImage(GFXpath + record->Description2);
        if (image)
            plat::SetImageHandle(image, float(plat::ImageWidth(image) / 2 - 32), float(plat::ImageHeight(image) - 64));
    }
}

// The creatures of the creature file; a visited zone gives back their state, and on a return
// after long enough they are found at home again.
void Place_Creatures(const std::vector<TZone_Creature>& creatures, int32_t layout, int32_t mode, int32_t saved_turn) {
    const bool gone_home = saved_turn < Sys.TGTurns - ZONE_GO_HOME_TURNS;
    for (const TZone_Creature& c : creatures) {
        auto e = Generate_Entity(c.ID, c.X + MAP_COLUMNS * c.Y);
        if (!e) continue;
        // A creature stored on the outermost columns or rows is not put into the zone; the cell
        // its making marked occupied is freed again.
        if (c.X < 1 || c.X > MAP_COLUMNS - 2 || c.Y < 1 || c.Y > MAP_ROWS - 2) {
            if (Valid_Tile(e->Tile)) ClearBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);
            continue;
        }
        e->Facing = c.Facing;
        if (!c.Script.empty()) e->Script = c.Script;
        if (layout == ZONE_VISITED) {
            e->Alignment = c.Alignment;
            e->Mobility = c.Mobility;
            e->Current_HP = c.Current_HP;
            e->Frame = c.Frame;
            e->HomeTile = c.HomeTile;
            for (size_t i = 1; i < e->Effect.size(); ++i) e->Effect[i] = c.Effect[i];
            if (e->Current_HP == 0) e->Action = ACTION_DEATH;
            if (mode == ZONE_TRAVEL) {
                e->Current_HP = Returning_HP(e->Current_HP, e->MAX_HP);
                if (gone_home && Valid_Tile(e->HomeTile)) {
                    ClearBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);
                    e->Set_Tile(e->HomeTile);
                    e->Dist_To_Player = int32_t(Distance(e->Tile, Player->Tile));
                    e->UpdateZones();
                    SetBit(Map_Tile[size_t(e->Tile)].Flag, TFLAG_OCCUPIED);
                }
            }
        }
        for (const std::string* snd : {&e->SND_IDLE, &e->SND_WALK, &e->SND_ATTACK, &e->SND_HURT, &e->SND_DIE})
            if (!snd->empty()) PREPSFX(*snd);
        Entity_List.AddLast(e);
    }
}

// The automap picture of the zone: the saved one of a visited zone, else a blank one.
void Load_Automap(const TZone_Location& where) {
    FlushAutomap();
    if (where.Layout == ZONE_VISITED) {
        std::string why;
        auto pixmap = Load_Zone_Automap(where.Automap_File, why);
        AutoMap_Pixmap = pixmap ? pixmap : std::make_shared<plat::Pixmap>(AUTOMAP_PIXMAP_SIZE, AUTOMAP_PIXMAP_SIZE);
    }
    AutoMap_Image = plat::LoadImage(*AutoMap_Pixmap, 0);
}

// The zone being left runs its exit script and is written with what the script changed. Before
// the first zone of a game there is nothing to leave. False when the zone could not be written:
// leaving would lose everything that happened in it, so the player stays.
bool Leave_Current_Zone(int32_t mode) {
    if (mode != ZONE_TRAVEL || Map_Filename.empty()) return true;
    if (!Exit_Script.empty()) Parse_Script(Exit_Script, 0, 0, 1);
    std::string error;
    if (Save_World(&error) != 0) {
        Add_Message(error, 2);
        return false;
    }
    return true;
}

// The pictures the zone's header names: its tree sheet, its backdrop, its fog and its clouds. A
// request whose path is empty names none.
struct TScenery_Pictures {
    plat::ImageRequest Trees;
    // Named, but refused as a file name: the zone shows no backdrop, which ends the program as a
    // backdrop missing does.
    bool Backdrop_Named = false;
    plat::ImageRequest Backdrop, Fog, Clouds;

    std::vector<plat::ImageRequest> Named() const {
        std::vector<plat::ImageRequest> named;
        for (const plat::ImageRequest* cut : {&Trees, &Backdrop, &Fog, &Clouds})
            if (!cut->path.empty()) named.push_back(*cut);
        return named;
    }
};

TScenery_Pictures Scenery_Pictures() {
    TScenery_Pictures p;
    p.Trees = {GFXpath + "iso_trees" + std::to_string(Map_Treegroup) + ".png", TREE_CELL_W, TREE_CELL_H, 0, TREE_CELLS};
    if (!Parallax_Map_Name.empty() && Parallax_Map_Name != "EMPTY") {
        p.Backdrop_Named = true;
        if (Safe_File_Name(Parallax_Map_Name, "zone backdrop")) p.Backdrop.path = GFXpath + Parallax_Map_Name;
    }
    if (CheckBit(Map_Flags, ZONE_FLAG_FOG)) p.Fog.path = GFXpath + "atmo_fog.png";
    if (CheckBit(Map_Flags, ZONE_FLAG_CLOUDS)) p.Clouds.path = GFXpath + "cloud_a.png";
    return p;
}

// The zone's tree sheet; the combat music stops; the backdrop, fog and cloud pictures the
// header names. A backdrop named but missing ends the program.
void Load_Scenery(const TScenery_Pictures& pictures) {
    // A tree sheet that cannot be loaded leaves the one held before, so the trees still show.
    std::string error;
    // The zone's pictures are the data's: kept, so a later zone showing them takes them decoded.
    auto sheet = Load_Kept_Picture(pictures.Trees, &error);
    if (sheet) {
        Iso_Trees = sheet;
    } else {
        std::fprintf(stderr, "Cannot load the tree sheet %s (%s); the trees before stay.\n",
                     pictures.Trees.path.c_str(), error.c_str());
    }

    if (Sound.Combat_Channel) {
        Sound.Combat_Channel->Stop();
        Sound.Combat_Channel.reset();
    }

    if (pictures.Backdrop_Named) {
        if (!pictures.Backdrop.path.empty()) Parallax_Image = Load_Kept_Picture(pictures.Backdrop);
        if (!Parallax_Image) Fatal("No parallax image: " + GFXpath + Parallax_Map_Name);
    }

    if (!pictures.Fog.path.empty()) Fog_Map = Load_Kept_Picture(pictures.Fog);
    if (!pictures.Clouds.path.empty()) Cloud_Map = Load_Kept_Picture(pictures.Clouds);
}

// The zone's two music tracks; a name shorter than four characters is none.
void Start_Zone_Music(const TZone_Header& header) {
    std::string track1 = header.Music_Track[0];
    std::string track2 = header.Music_Track[1];
    if (track1.size() < 4) track1.clear();
    if (track2.size() < 4) track2.clear();
    WaitBar();
    Sound.MUSIC_INIT(track1, track2);
}

// The player's light and the zone's tint, the weather, the fog's fade, the ambience, the
// arrival frame and the level-up notice.
void Settle_Arrival(int32_t mode) {
    Player->UpdateZones();
    Adjust_Light(*Player);
    Sys.Update_Map_Color();

    // A weather event in progress winds down in an outdoor zone without weather of its own.
    if (Weather.EventDuration >= 1 && Weather.EventDuration <= WEATHER_WIND_DOWN_AGE - 1 &&
        CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS) && !CheckBit(Map_Flags, ZONE_FLAG_RAIN) &&
        !CheckBit(Map_Flags, ZONE_FLAG_SNOW))
        Weather.EventStart = Sys.TGTurns - WEATHER_WIND_DOWN_AGE;

    // A zone entered in place shows at once, without the fog fading in.
    if (mode == ZONE_IN_PLACE) Sys.FogFade = 1.0f;
    Sound.Update_Atmosphere_Sound();

    Player->Frame = PLAYER_ARRIVAL_FRAME;
    MapSlideX = 0;
    MapSlideY = 0;

    if (Player->Current_Level < Virtual_Level(*Player)) Sys.Level_Notify = 1;
}

// The zone's name in the log, the player's cell occupied, the first picture drawn; then the
// player's surroundings are checked (areas, hiding in shadows) and a haste that ran out leaves
// one round per turn.
void Show_Arrival() {
    Add_Message("Entering '" + Map_Name + "'", 4);
    SetBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);

    Draw_Game_Screen();
    AreaCheck(*Player);
    Check_HideInShadow(*Player);

    if (Player->Effect[EFFECT_HASTE] < 1) Player->RoundsPerTurn = 1;
}

// A fresh zone runs its entrance script, a visited one its return script.
void Run_Arrival_Script(int32_t layout) {
    if (layout == ZONE_FRESH) {
        if (!Entrance_Script.empty()) Parse_Script(Entrance_Script, 0, 0, 1);
    } else {
        if (!Return_Script.empty()) Parse_Script(Return_Script, Player->Tile, 0, 1);
    }
}

}  // namespace

int32_t Returning_HP(int32_t current, int32_t max) {
    if (current >= max) return current;
    return current + int32_t((int64_t(max) - current) / 2);
}

int32_t Load_Zone(const std::string& name, int32_t entry, int32_t mode, std::string* failure) {
    const TWorkSpanScope span(TWorkSpan::ZoneLoad, name);
    // The zone left's freed textures stay for the next zone's to take, and the load's frames
    // touch no memory ahead for the next load.
    const plat::MemoryUpkeepHold hold_upkeep;
    // Without a zone map file nothing changes. A zone map name taken by a folder is told with
    // its reason first.
    const TZone_Location where = Find_Zone(name);
    if (!where.Refused.empty()) Report_Data_Fault(where.Refused);
    if (!where.Found) {
        Add_Message(NO_ZONE_MESSAGE, 2);
        FlushAll();
        if (failure) *failure = "The zone \"" + name + "\" has no map file " + MAPpath + name + ".map";
        return 0;
    }
    if (!Player) {
        // A zone entered with no game loaded: a player record as play keeps it (peaceful and
        // able to move), so creatures do not drop it as a dead target.
        Player = std::make_shared<TEntity>();
        Player->Alignment = ALIGNMENT_NEUTRAL;
        Player->Mobility = 1;
    }

    plat::SetColor(255, 255, 255);
    WaitBar();

    if (!Leave_Current_Zone(mode)) {
        Abandon_Loading_Bar();
        if (failure) *failure = "The zone \"" + Map_Filename + "\" could not be written before leaving it";
        return 0;
    }

    // Every file is read before anything changes, so a damaged zone leaves the zone in memory.
    // The look-up is made again: the zone just written may be the one being loaded.
    TZone_Files files;
    std::string error;
    if (!Read_Zone_Files(name, files, error)) {
        Report_Data_Fault(error);
        Abandon_Loading_Bar();
        if (failure) *failure = error;
        return 0;
    }
    const int32_t layout = files.Where.Layout;
    const TZone_Header& header = files.Map.Header;

    WaitBar();

    Reset_Zone_State();
    Apply_Zone_Header(header);
    Map_Filename = name;
    // The zone's pictures and its kinds' sheets are decoded together on worker threads first
    // (decoding is most of a first visit's load); the scenery and the creatures then take them
    // ready-made, one by one as always. What nothing took is dropped, also on a fatal error.
    const TScenery_Pictures scenery = Scenery_Pictures();
    std::vector<int32_t> ids;
    ids.reserve(files.Creatures.size());
    for (const TZone_Creature& c : files.Creatures) ids.push_back(c.ID);
    struct DropUntaken {
        ~DropUntaken() { plat::ForgetPrefetchedImages(); }
    } drop_untaken;
    Prefetch_Entity_Sheets(ids, scenery.Named());
    Load_Scenery(scenery);
    Place_Player(entry, mode, header.Start_Tile);

    // The cells, the extended records in file order, the burning tiles.
    Place_Cells(files.Map, layout);
    for (const auto& rec : files.Map.Ext_Tiles) Ext_Tile_List.AddLast(rec);
    for (const TFire_Tile& f : files.Fires) Fire_List.AddLast(std::make_shared<TFire_Tile>(f));

    WaitBar();
    Load_Special_Images();
    Place_Creatures(files.Creatures, layout, mode, header.Saved_Turn);
    plat::ForgetPrefetchedImages();

    WaitBar();
    Load_Automap(files.Where);
    Start_Zone_Music(header);
    Settle_Arrival(mode);

    WaitBar();
    Show_Arrival();

    // Scripts come last: they may load another zone, so nothing after them reads this one.
    Run_Arrival_Script(layout);
    return 0;
}

std::string Neighbour_Zone_Name(const std::string& name, int32_t direction, int32_t& entry) {
    // Wide enough that a step past the largest number a name can hold cannot overflow.
    int64_t column = TextToInt(name.substr(0, std::min<size_t>(2, name.size())));
    int64_t row = name.size() > 2 ? TextToInt(name.substr(2)) : 0;
    entry = 0;
    switch (direction) {
    case 1:
        row -= 1;
        entry = ENTRY_FROM_SOUTH_EDGE;
        break;
    case 2:
        column += 1;
        entry = ENTRY_FROM_WEST_EDGE;
        break;
    case 3:
        row += 1;
        entry = ENTRY_FROM_NORTH_EDGE;
        break;
    case 4:
        column -= 1;
        entry = ENTRY_FROM_EAST_EDGE;
        break;
    default: break;
    }
    return std::to_string(column) + std::to_string(row);
}

int32_t AutoLoad_Map(int32_t direction) {
    int32_t entry = 0;
    const std::string next = Neighbour_Zone_Name(Map_Filename, direction, entry);
    Load_Zone(next, entry, ZONE_TRAVEL);
    return 0;
}
