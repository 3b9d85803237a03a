// The story scenes that change the map of the zone built for them, on fixed cells: the row of
// fires, the path through the woods, the viewing glass, the clam of the Crux of Terra, the lava
// path, the blast chain, the floor combination, the wet trap and the chain of blasts and fires.
#include <array>
#include <cstdint>
#include <memory>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/generation.h"
#include "items/container.h"
#include "items/inventory_window.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "render/swirl_sparks.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/story_events.h"
#include "script/story_scene.h"
#include "turn/scatter.h"
#include "world/blast.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

// The row of fires, lit in this order.
constexpr std::array<int32_t, 7> FIRE_TILES = {6651, 6851, 6751, 6652, 6951, 6852, 6752};

// The path through the woods, opened in this order, and the cell of the word that opens it.
constexpr std::array<int32_t, 27> WOOD_PATH_TILES = {5112, 5213, 5512, 5413, 5313, 5613, 5513, 5414, 5713,
                                                     5614, 5514, 5814, 5714, 5615, 5914, 5815, 5715, 6015,
                                                     5915, 5816, 6115, 6016, 5916, 6216, 6116, 6017, 6117};
constexpr int32_t WOOD_WORD_TILE = 4711;
constexpr int32_t QUEST_WOOD_WORD = 16;  // active while the word is to be scribed
constexpr int32_t QUEST_AFTER_WOOD = 17;

// The viewing glass brings this character, once the quest of the Crux is done.
constexpr int32_t KORREN_ID = 101;
constexpr int32_t QUEST_OF_THE_CRUX = 27;

// The clam of the Crux of Terra and the mist round it, in order.
constexpr int32_t CRUX_CLAM_TILE = 7585;
constexpr std::array<int32_t, 5> CRUX_MIST_TILES = {7686, 7785, 7586, 7685, 7486};

// The lava path: floor codes and cells, from the north-west end.
constexpr int32_t FLOOR_LAVA = 109;
constexpr int32_t FLOOR_GROUND = 67;
constexpr std::array<int32_t, 8> LAVA_PATH_TILES = {14211, 14311, 14412, 14512, 14613, 14713, 14814, 14914};

// The blast chain: a fan along three diagonals from its centre, which goes off twice; the decal
// cleared at the end.
constexpr int32_t CHAIN_BLAST_POWER = 100;
constexpr std::array<int32_t, 13> CHAIN_BLAST_TILES = {13847, 13746, 13946, 13847, 13646, 14046, 14048,
                                                       13545, 14148, 14145, 13445, 14245, 14249};
constexpr int32_t CHAIN_DECAL_TILE = 14448;

// The floor combination: four digits of 2 to 9 drawn on the floor, most significant first, each
// in a block of 5 rows of 3 cells hung from its base cell (an odd row), and the lock that opens at
// the same number.
constexpr int32_t CODE_DIGIT_LOW = 2;
constexpr int32_t CODE_DIGIT_HIGH = 9;
constexpr std::array<int32_t, 4> CODE_DIGIT_BASES = {12704, 12306, 11908, 11510};
constexpr int32_t CODE_LOCK_TILE = 13610;
// The block cells cleared to show each digit, as offsets from the base cell, in order.
struct TDigitMask {
    std::array<int32_t, 8> Offsets;
    size_t Count;
};
constexpr std::array<TDigitMask, 8> DIGIT_MASKS = {{
    {{101, 1, 202, 103}, 4},                      // 2
    {{101, 1, 302, 202}, 4},                      // 3
    {{-99, 1, 302, 202, 402, 303}, 6},            // 4
    {{1, -98, 302, 202}, 4},                      // 5
    {{1, -98, 202}, 3},                           // 6
    {{101, 1, 201, 102, 302, 202, 402, 303}, 8},  // 7
    {{1, 202}, 2},                                // 8
    {{1, 302, 202}, 3},                           // 9
}};

// The wet trap's power, and the gore thrown from its cell and the four straight neighbours.
constexpr int32_t WET_TRAP_POWER = 100;
constexpr int32_t GIBS_GREEN = 2;
constexpr std::array<int32_t, 5> WET_TRAP_OFFSETS = {0, -200, 200, -1, 1};

// The chain of blasts and fires: a pause, then each cell in turn with a pause between.
constexpr int32_t FIRE_CHAIN_PAUSE = 30;
constexpr int32_t FIRE_CHAIN_STEP_FRAMES = 5;
constexpr int32_t FIRE_CHAIN_POWER = 200;
constexpr int32_t FIRE_CHAIN_RADIUS = 3;
constexpr std::array<int32_t, 12> FIRE_CHAIN_TILES = {8741, 8842, 8942, 9043, 9143, 9244,
                                                      9344, 9445, 9545, 9646, 9745, 9546};

// The inventory window and the container window closed, in that order.
void Close_Item_Windows() {
    if (PInv && GUI_Inventory.gui == 1) Close(GUI_Inventory);
    if (GUI_Container) TContainer::Close();
}

void Present_Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Present_Scene_Frame();
}

}  // namespace

int32_t Scene_Fires_Lit(int32_t) {
    if (Sys.Quest[QUEST_FLAG_FIRES_LIT] == 1) return 0;
    for (int32_t t : FIRE_TILES) {
        Add_Effect("Flare Burst", t, 1);
        TTile& cell = Map_Tile[size_t(t)];
        SetBit(cell.Light, CLIGHT_FIRE);
        SetBit(cell.Flag, TFLAG_FLAME);
        ADVANCED_SFX("sfx_torchon", t);
        Flip_Scene_Frame();
    }
    Sys.Quest[QUEST_FLAG_FIRES_LIT] = 1;
    return 0;
}

int32_t Scene_Woodland_Path(int32_t) {
    Add_Effect("Shower", WOOD_WORD_TILE, 1);
    for (int32_t t : WOOD_PATH_TILES) {
        TTile& cell = Map_Tile[size_t(t)];
        SetBit(cell.Flag, TFLAG_HIDDEN);
        cell.Barrier = 0;
        Add_Effect("Spirit Rise", t, 1);
        Add_Effect("Secret Shower", t, 2);
        ADVANCED_SFX("3_magblip", t);
        Present_Scene_Frame();
    }
    SFX("2_pos1");
    Add_Message("Upon scribing the magick word, a path opens through the woods!", 4);
    Sys.Quest[QUEST_FLAG_WOOD_PATH] = 1;
    if (Sys.Quest[QUEST_WOOD_WORD] == 1) {
        Parse_Script("quest " + std::to_string(QUEST_WOOD_WORD) + " 9", 0, 0, 1);
        Parse_Script("quest " + std::to_string(QUEST_AFTER_WOOD) + " 1", 0, 0, 1);
    }
    return 0;
}

int32_t Scene_Viewing_Glass(int32_t) {
    if (ViewingGlassFX == 1) return 0;
    if (Sys.Quest[QUEST_OF_THE_CRUX] == 9 && Sys.Quest[QUEST_FLAG_KORREN_BROUGHT] == 0) {
        Close_Item_Windows();
        const int32_t t = Get_Drop_Space(Player ? Player->Tile : 0);
        Add_Effect("Flare", t, 3);
        Add_Effect("Port", t, 3);
        Add_Message(
            "The energy of the Crux allows the Viewing Glass to open a portal to Korren. In a matter of "
            "seconds, he is brought into the Crux chamber with you.",
            5);
        Entity_List.AddLast(Generate_Entity(KORREN_ID, t));
        SFX("2_vglass");
        Sys.Quest[QUEST_FLAG_KORREN_BROUGHT] = 1;
        return 0;
    }
    ViewingGlassFX = 1;
    Close_Item_Windows();
    StartBlobs();
    return 0;
}

int32_t Scene_Crux_Lifted(int32_t) {
    Sys.Quest[QUEST_FLAG_CRUX_LIFTED] = 1;
    // Without the clam's record there is nothing to crumble; the show goes on.
    if (auto clam = TTile::GetExtTile(CRUX_CLAM_TILE)) Alter_Map(MAP_COLLAPSE, CRUX_CLAM_TILE, clam);
    SFX("thunder5");
    Add_Effect("MagSparks", CRUX_CLAM_TILE, 0);
    Flip_Scene_Frame();
    Add_Effect("Colored Mist", CRUX_MIST_TILES[0], 3);
    Flip_Scene_Frame();
    Add_Effect("Colored Mist", CRUX_MIST_TILES[1], 3);
    Add_Effect("Colored Mist", CRUX_MIST_TILES[2], 3);
    Flip_Scene_Frame();
    Add_Effect("Colored Mist", CRUX_MIST_TILES[3], 3);
    Add_Effect("Colored Mist", CRUX_MIST_TILES[4], 3);
    Add_Message("As the Crux of Terra is lifted out of the clam, the shell crumbles to dust.", 5);
    return 0;
}

int32_t Scene_Lava_Path(int32_t) {
    const bool to_lava = Sys.Quest[QUEST_FLAG_LAVA_PATH_GROUND] == 1;
    for (int32_t t : LAVA_PATH_TILES) {
        if (to_lava) {
            Map_Tile[size_t(t)].Base = FLOOR_LAVA;
            Add_Effect("Chest Open", t, 6);
            Add_Effect("Floor Steam", t, 2);
            ADVANCED_SFX("lava_step", t);
            Present_Scene_Frame();
        } else {
            Map_Tile[size_t(t)].Base = FLOOR_GROUND;
            Add_Effect("Colored Mist", t, 6);
            Present_Scene_Frame();
            ADVANCED_SFX("step_mud1", t);
        }
    }
    Sys.Quest[QUEST_FLAG_LAVA_PATH_GROUND] = to_lava ? 0 : 1;
    return 0;
}

int32_t Scene_Blast_Chain(int32_t) {
    for (int32_t t : CHAIN_BLAST_TILES) {
        Blast(t, CHAIN_BLAST_POWER);
        Present_Scene_Frame();
    }
    Map_Tile[CHAIN_DECAL_TILE].Obj_Decal = 0;
    return 0;
}

int32_t Scene_Floor_Code(int32_t) {
    std::array<int32_t, 4> digits{};
    for (int32_t& d : digits) d = Rand(CODE_DIGIT_LOW, CODE_DIGIT_HIGH);
    int32_t code = 0;
    for (size_t k = 0; k < digits.size(); ++k) {
        const TDigitMask& mask = DIGIT_MASKS[size_t(digits[k] - CODE_DIGIT_LOW)];
        for (size_t i = 0; i < mask.Count; ++i) Map_Tile[size_t(CODE_DIGIT_BASES[k] + mask.Offsets[i])].Base = 0;
        code = code * 10 + digits[k];
    }
    // A zone without the lock's record keeps the floor's digits and nothing opens at them.
    if (auto lock = TTInfo::Get(CODE_LOCK_TILE)) lock->Value = code;
    return 0;
}

int32_t Scene_Trap_Burst(int32_t tile) {
    SFX("wet_trap");
    for (int32_t offset : WET_TRAP_OFFSETS) {
        // A trap too near the zone's edge throws no gore off the map.
        if (Valid_Tile(tile + offset)) Add_Effect("Gibs", tile + offset, GIBS_GREEN);
    }
    Blast(tile, WET_TRAP_POWER);
    return 0;
}

int32_t Scene_Blasts_And_Fires(int32_t) {
    Present_Frames(FIRE_CHAIN_PAUSE);
    for (int32_t t : FIRE_CHAIN_TILES) {
        Blast(t, FIRE_CHAIN_POWER);
        ScatterEffect(t, SCATTER_FIRE, FIRE_CHAIN_RADIUS);
        Present_Frames(FIRE_CHAIN_STEP_FRAMES);
    }
    return 0;
}
