// The game frame on the busiest sample scene: the start zone of a new game seen from its start
// tile (trees, walls, objects, the hero with his cloak, three creatures in view), the pointer on
// the cave bear. On both headless renderers:
//
// - BM_GameWork: the main loop's frame close alone (Close_Frame: the game frame with its lighting,
//   passes, picks and interface, the cursor style and the glow of what lies under the pointer, and
//   the draw calls handed to the renderer); the frame's ending is left out of the timing. Budget:
//   1 ms median.
// - BM_WholeFrame: the frame close and the frame's ending (draw_bench's EndFrame: a one-pixel
//   read that waits for the renderer, then the present).
// - BM_Replay: the same frame's draw calls recorded once and replayed with the same ending. Budget:
//   BM_WholeFrame at most 1.3 times this.
//
// Run from the release build, after the sample world is built:
//     cmake --build build --target frame_bench sample_world && build/bench/frame_bench
//
// The "/effects" runs draw the same scene with 300 effect particles on 30 cells around the hero
// and 5 projectiles in flight (each relaunched, outside the timing, when it lands), under the
// same budgets. The "/windows" runs draw it with the inventory window over a full pack, the
// equipment window beside it with every slot worn, and a chest's window with eight items. The
// "/magic" runs draw it with the spell book open on a full page with its quick keys, and the
// alchemy mixer over it with its three slots filled and the recipe page open. The "/trade" runs
// draw the trade screen over it: a full pack on the left, a restocked merchant of four deal
// groups on the right, both gold totals, and the leave button outlined. BM_Restock times one
// merchant's weekly restock with its ordering (the merchant's table line, four deal groups and
// three fixed goods), outside any frame. The "/weather" runs draw the scene under a thunderstorm's
// full rain with the drifting cloud picture and the fog over it. The "/screen" runs draw it with
// 300 screen effect particles kept alive over the frame (falling stars, journal sparkles, an
// editor's burst, a popping icon's ring, a hundred sparks: each effect asked for again as the
// last expires), stepped and drawn as the frame present does. The "/live_effects" runs draw it
// with at least 200 particles of the named effects (blasts, sparks, showers, steam, smoke, rings,
// flares, dirt, chips, sparkles, stun stars, flames, frost) made by Add_Effect on 12 cells around
// the hero and living their lives, topped up outside the timing. Every run's frame ends with the
// screen effects' pass, which has nothing to do while the list is empty. The
// interface layer is part of every frame: the bar, the vital bars and their
// numbers, the zone's name and a message log of eight wrapped rows.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "bench_support.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "creatures/projectiles.h"
#include "game/frame_close.h"
#include "game/sample_hero.h"
#include "game/zone_loading.h"
#include "items/container.h"
#include "items/forging.h"
#include "items/inventory_window.h"
#include "items/merchant.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "model/spell.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "ui/message_log.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/screen_effects.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// The pointer over the cave bear south-west of the house.
constexpr int kPointerX = 160;
constexpr int kPointerY = 360;

// A headless frame of the renderer with the game started on the sample world; false, with the
// benchmark skipped, when the renderer or the sample world is missing.
bool Use_Scene(benchmark::State& state, const std::string& renderer) {
    switch (bench::Open_Headless(state, renderer, "maps/weeping_mountain.map", "frame")) {
    case bench::TOpened::Failed: return false;
    case bench::TOpened::Kept: return true;
    case bench::TOpened::Fresh: break;
    }
    Start_Sample_Game();
    // A full message log (the interface layer draws its eight rows) of lines that wrap.
    for (int32_t i = 0; i < 8; ++i) {
        Add_Message(
            "The cave bear growls at you from the edge of the clearing; somewhere behind it a wolf answers, and the "
            "wind carries the smell of smoke from the house.",
            5);
    }
    Message_Scroller = 0;
    MSG_WINDOW_HANDLE = 0;
    Pointer->X = kPointerX;
    Pointer->Y = kPointerY;
    Pointer->Focus = 1;
    return true;
}

// The effects scene's figures.
constexpr int32_t kParticles = 300;
constexpr int32_t kParticleCells = 30;
constexpr int32_t kProjectiles = 5;

// With `effects`, tops the scene up to its particles (which never end) and its projectiles in
// flight; without, empties both lists.
void Keep_Effects(bool effects) {
    if (!effects) {
        FX_List.Clear();
        Projectile_List.Clear();
        return;
    }
    const int32_t home = Player->Tile;
    for (int32_t i = FX_List.Count(); i < kParticles; ++i) {
        auto p = Tfx::NewFX();
        const int32_t cell = i % kParticleCells;
        p->Tile = home + (cell % 6 - 3) + (cell / 6 - 2) * 200;
        p->Bitmap = 1 + i % 20;
        p->Death = 1 << 30;
        p->FX_OriginX = float(i % 7 - 3);
        p->FX_OriginY = float(i % 5 - 10);
        p->cR = 200;
        p->Glow = i % 3 == 0 ? 1 : 0;
        SetBit(Map_Tile[p->Tile].Flag, TFLAG_PARTICLES);
        FX_List.AddLast(p);
    }
    for (int32_t k = Projectile_List.Count(); k < kProjectiles; ++k) {
        const int32_t lane = k - kProjectiles / 2;
        TLinePlot::Create(home + lane + 100, home + 3 * lane + 1000, k == 0 ? "Fireball" : "Arrow", nullptr);
    }
}

// Opens the three item windows over a full pack, all worn and a full chest (once), or closes them.
void Keep_Windows(bool windows) {
    if (!windows) {
        GUI_Inventory.gui = 0;
        GUI_Paperdoll.reset();
        GUI_Container.reset();
        return;
    }
    // A new game (another renderer's scene) brings a new inventory: the windows are set up again.
    if (GUI_Inventory.gui != 0 && GUI_Paperdoll && GUI_Container) return;
    if (TOTAL_ITEMS == 0) Load_Master_Items();
    const int32_t kinds = TOTAL_ITEMS;
    for (int32_t s = 1; s <= 79; ++s) PInv->Item[size_t(s)] = TItem::Copy_Master(1 + s * 7 % kinds);
    for (int32_t s = 81; s <= 93; ++s) {
        for (int32_t m = 1; m <= kinds; ++m) {
            const auto item = TItem::Copy_Master(m);
            if (item->Item_Category == Accepted_Item[s - 80]) {
                PInv->Item[size_t(s)] = item;
                break;
            }
        }
    }
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = Player->Tile + 1;
    for (int32_t k = 0; k < 8; ++k) chest->Item[size_t(k)] = TItem::Copy_Master(1 + k * 13 % kinds);
    Selected_Ext_Tile = chest;
    Open(GUI_Inventory);
    TPaperdoll::Create();
    TContainer::Create(CONTAINER_CHEST);
    for (int32_t k = 0; k < 12; ++k) {
        Draw_Window(GUI_Inventory, *PInv);
        GUI_Paperdoll->Draw_Window();
    }
}

// Opens the spell book (grown) and the mixer with its slots filled and its recipe page, or
// closes them.
void Keep_Magic(bool magic) {
    if (!magic) {
        GUI_Spell.reset();
        GUI_Mixer.reset();
        return;
    }
    if (GUI_Spell && GUI_Mixer) return;
    if (TOTAL_ITEMS == 0) Load_Master_Items();
    if (!Master_Spell[1]) TSpell::Initialize();
    for (int32_t i = 1; i <= 12; ++i) Sys.Spell[size_t(i)] = 1;
    for (int32_t k = 1; k <= 10; ++k) {
        Player->Readied_Spell[size_t(k)] = Master_Spell[size_t(k)]->Name;
        Player->Readied_Spell_Level[size_t(k)] = 1 + k % 6;
    }
    TSpell_Selector::Create();
    GUI_Spell->Selected_Spell = 2;
    GUI_Spell->Selected_Level = 3;
    GUI_Spell->Do_Functions();
    for (int32_t k = 0; k < 10; ++k) GUI_Spell->Draw_Window();
    TMixer::Create();
    GUI_Mixer->Mixer_Slot[MIXER_VESSEL] = Forge_Specific("Empty Flask", 0, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_1] = Forge_Specific("Willow Bark", 0, 0);
    GUI_Mixer->Mixer_Slot[MIXER_REAGENT_2] = Forge_Specific("Sulfur", 0, 0);
    GUI_Mixer->recipe_open = 1;
}

// The merchant's line of the trade scene and of the restock benchmark.
const char* const kMerchantLine = "Hilde,600,4,7,8,1,1,3,Torch,Healing Elixir I,Lock Pick";

// Opens the trade screen over a full pack and a restocked merchant (once), or closes it.
void Keep_Trade(bool trade) {
    if (!trade) {
        if (Merchant) {
            Merchant.reset();
            ClearBit(Sys.GUI_Mode, GUI_MODE_TRADE);
        }
        return;
    }
    if (Merchant && CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE) != 0) return;
    if (TOTAL_ITEMS == 0) Load_Master_Items();
    for (int32_t s = 1; s <= 79; ++s) PInv->Item[size_t(s)] = TItem::Copy_Master(1 + s * 11 % TOTAL_ITEMS);
    Merchant = std::make_shared<TMerchant>();
    Restock_Merchant(*Merchant, Split_Merchant_Line(kMerchantLine), 0);
    Order_Merchant_Stock(*Merchant);
    Merchant->Gold = 600;
    Repair_Function = 1;
    Inventory_Window = Load_Core_Image("inventory_window.png", 0, 0, 0);
    Trade_Menu = Load_Core_Image("trade_menu.png", 0, 0, 0);
    Trade_Menu_HL = Load_Core_Image("trade_menu_hl.png", 0, 0, 0);
    Trade_Highlight = TRADE_LEAVE_BUTTON;
    SetBit(Sys.GUI_Mode, GUI_MODE_TRADE);
}

// With `weather`, the start zone under a thunderstorm's full rain (150 drops) with its cloud
// picture and full fog over it; without, the zone's own clear sky.
void Keep_Weather(bool weather) {
    constexpr int32_t kWeatherFlags = (1 << ZONE_FLAG_FOG) | (1 << ZONE_FLAG_RAIN) | (1 << ZONE_FLAG_CLOUDS);
    if (!weather) {
        Map_Flags &= ~kWeatherFlags;
        Weather.EventEnd();
        return;
    }
    Map_Flags |= kWeatherFlags;
    if (!Cloud_Map) Cloud_Map = plat::LoadImage(GFXpath + "cloud_a.png");
    if (!Fog_Map) Fog_Map = plat::LoadImage(GFXpath + "atmo_fog.png");
    Sys.FogFade = 1.0f;
    Weather.EventType = WEATHER_THUNDERSTORM;
    Weather.IsElementsActive = 1;
    Weather.num_of_elem = WEATHER_ELEMENTS[WEATHER_THUNDERSTORM];
    while (int32_t(Weather.ElementList.size()) < Weather.num_of_elem) Weather.Add_Event_Element();
}

// The screen scene's figures: the live screen particles kept up, made by these kinds in turn
// (stars falling, journal sparkles, an editor burst, a popping icon, a hundred sparks).
constexpr int32_t kScreenParticles = 300;
constexpr int32_t kScreenKinds[] = {SCREEN_FX_STAR_BURST, SCREEN_FX_QUEST_STARTED, SCREEN_FX_CHOICE_BURST,
                                    SCREEN_FX_POP_SPARKS, SCREEN_FX_BIG_BURST};

// With `screen`, tops the screen effects up to their particles, asked for as the game asks;
// without, empties them.
void Keep_Screen(bool screen) {
    if (!screen) {
        TScreenFX::List.Clear();
        return;
    }
    static size_t next = 0;
    while (TScreenFX::List.Count() < kScreenParticles) {
        const size_t k = next++;
        TScreenFX::Create(kScreenKinds[k % std::size(kScreenKinds)], 200 + int32_t(k % 4) * 100, 300, 0);
    }
}

// The live effects scene: at least this many particles of the named effects around the hero,
// made by the spawner itself (so they move, fade, turn, grow and die as in play), topped up
// outside the timing from the names below in turn.
constexpr int32_t kLiveParticles = 200;
struct TLiveEffect {
    const char* name;
    int32_t variant;
};
constexpr TLiveEffect kLiveEffects[] = {{"Blast", 0},       {"Sparks", 0},         {"Secret Shower", 1}, {"Shower", 7},
                                        {"Floor Steam", 0}, {"Vaporize", 0},       {"Firering", 0},      {"Flare", 2},
                                        {"Dirt", 0},        {"Big Wood Chips", 0}, {"Sparkles", 5},      {"Stunned", 0},
                                        {"FireDamage", 0},  {"Frost", 0},          {"Power", 0}};

void Keep_Live_Effects(bool live) {
    static bool started = false;
    if (!live) {
        started = false;
        return;
    }
    // The endless particles of the "/effects" scene go first.
    if (!started) FX_List.Clear();
    started = true;
    static size_t next = 0;
    const int32_t home = Player->Tile;
    while (FX_List.Count() < kLiveParticles) {
        const TLiveEffect& e = kLiveEffects[next % std::size(kLiveEffects)];
        const int32_t k = int32_t(next % 12);
        Add_Effect(e.name, home + (k % 4 - 2) + (k / 4 - 1) * 200, e.variant);
        ++next;
    }
}

enum class Scene { Plain, Effects, Windows, Magic, Trade, Weather, Screen, LiveEffects };

void Keep_Scene(Scene scene) {
    Keep_Weather(scene == Scene::Weather);
    if (scene == Scene::LiveEffects)
        Projectile_List.Clear();
    else
        Keep_Effects(scene == Scene::Effects);
    Keep_Live_Effects(scene == Scene::LiveEffects);
    Keep_Windows(scene == Scene::Windows);
    Keep_Magic(scene == Scene::Magic);
    Keep_Trade(scene == Scene::Trade);
    Keep_Screen(scene == Scene::Screen);
}

// One frame: the game's frame and, as the frame present runs them, the screen effects over it.
void Frame_With_Screen_Effects() {
    Close_Frame(0);
    if (!TScreenFX::List.IsEmpty()) TScreenFX::Draw();
}

void BM_Restock(benchmark::State& state) {
    if (TOTAL_ITEMS == 0) {
        DATpath = std::string(QUENDRITH_FILES_DIR) + "/data/";
        Load_Master_Items();
    }
    const TMerchantLine line = Split_Merchant_Line(kMerchantLine);
    for (auto _ : state) {
        TMerchant merchant;
        Restock_Merchant(merchant, line, 0);
        Order_Merchant_Stock(merchant);
        benchmark::DoNotOptimize(merchant.item[1]);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_Restock", BM_Restock)->Unit(benchmark::kMicrosecond);
    for (const Scene scene : {Scene::Plain, Scene::Effects, Scene::Windows, Scene::Magic, Scene::Trade, Scene::Weather,
                              Scene::Screen, Scene::LiveEffects}) {
        const char* suffix = scene == Scene::Effects       ? "/effects"
                             : scene == Scene::LiveEffects ? "/live_effects"
                             : scene == Scene::Weather     ? "/weather"
                             : scene == Scene::Windows     ? "/windows"
                             : scene == Scene::Magic       ? "/magic"
                             : scene == Scene::Trade       ? "/trade"
                             : scene == Scene::Screen      ? "/screen"
                                                           : "";
        bench::Register_Frame_Triple({"BM_GameWork", "BM_WholeFrame", "BM_Replay"},
                                     {Use_Scene, &Frame_With_Screen_Effects, [scene] { Keep_Scene(scene); }}, suffix);
    }
    return true;
}();

}  // namespace
