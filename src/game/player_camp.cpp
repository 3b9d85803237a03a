#include "game/player_camp.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "creatures/derived_values.h"
#include "creatures/generation.h"
#include "creatures/light.h"
#include "game/death_sequence.h"
#include "game/player_input.h"
#include "game/stats_window_open.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "turn/stage.h"
#include "ui/message_box.h"
#include "ui/stats_window.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

TCampView g_camp_view;

// The encounter comes after this many turns and a draw of up to kEncounterSpread more.
constexpr int32_t kEncounterMin = 200;
constexpr int32_t kEncounterSpread = 2500;
// One chance in these, each turn, that thirst or hunger wakes the player.
constexpr int32_t kThirstWake = 125;
constexpr int32_t kHungerWake = 175;
// Equipment is tended on turns that are multiples of this.
constexpr int32_t kTendEvery = 3;
// Each point of tending comes with this many points of Repair skill.
constexpr int32_t kTendSkillPerPoint = 4;
// Draws of one tending pass that look for a worn piece of equipment.
constexpr int32_t kTendDraws = 500;
// The encounter's creatures are placed in this box around the player: columns -6 to +7, rows
// -13 to +14, each with up to kPlaceTries tries.
constexpr int32_t kPlaceColumns = 14;
constexpr int32_t kPlaceRows = 28;
constexpr int32_t kPlaceTries = 100;
// One more creature of the encounter for every this many levels of the player.
constexpr int32_t kLevelsPerCreature = 4;
constexpr int32_t kMinutesPerHour = 60;

struct TRest {
    int32_t tent = 0;
    int32_t tent_was = 0;  // the object on the tent's cell before the camp
    int32_t rested = 0;
    int32_t countdown = 0;
    int32_t tending = 0;
    bool told = false;
};

bool Refuse_Camp(const char* text) {
    Add_Message(text, 1);
    Play_Notice();
    return false;
}

// A creature that moves stands within the view window (the column is not clamped: the index is
// compared as it is).
bool Creature_In_View() {
    const int32_t origin = Global_Map_HandleX + Global_Map_HandleY * MAP_COLUMNS;
    for (const auto& e : Entity_List) {
        if (!e || e->Mobility <= 0) continue;
        const int32_t d = e->Tile - origin;
        if (d < 0) continue;
        if (d % MAP_COLUMNS < CAMP_VIEW_COLUMNS && d / MAP_COLUMNS < CAMP_VIEW_ROWS) return true;
    }
    return false;
}

// The checks before camping, in order; false when the camp is refused.
bool Camp_Allowed(int32_t t) {
    if (Map_Filename == CAMP_BATTLE_ZONE)
        return Refuse_Camp(
            "You are currently engaged in a battle for the future of Orvelian! You cannot camp right now!");
    if (GUI_Stats) Close_Stats_Window();
    // A player on the map's last column has no cell to the right for the fire.
    const int32_t side = t + 1;
    if (!Valid_Tile(t) || !Valid_Tile(side) || side % MAP_COLUMNS == 0 || Map_Tile[size_t(side)].Barrier > 0 ||
        Map_Tile[size_t(side)].Obj > 0 || Map_Tile[size_t(t)].Obj == CAMP_CRAMPED_OBJECT)
        return Refuse_Camp(
            "It seems you may not have enough room to pitch your tent here. Find a location with more "
            "free space before camping.");
    if (Map_Tile[size_t(t)].Base > CAMP_WET_GROUND_ABOVE || Map_Tile[size_t(side)].Base > CAMP_WET_GROUND_ABOVE)
        return Refuse_Camp("This area is a bit too wet to pitch your tent. Find a drier location for a campsite.");
    if (Creature_In_View())
        return Refuse_Camp(
            "You think for a moment that this is a good area to make camp and tend to your wounds, but you "
            "are suddenly overcome with a sense of uneasiness. You conclude that resting in this area is "
            "not a good idea.");
    return true;
}

// The curse's warning replaces the disease's.
void Warn() {
    const int32_t flag = Player->FLAG;
    const char* text = nullptr;
    for (const int32_t bit : {EFLAG_TAPEWORMS, EFLAG_DEADMANS_THIRST, EFLAG_BLOODBOIL, EFLAG_BRAIN_MOLD})
        if (CheckBit(flag, bit) != 0)
            text = "You are diseased. This may have an effect on how quickly you regain Hit Points and Mana Points.";
    if (CheckBit(flag, EFLAG_CURSED) != 0)
        text =
            "You are cursed. Your wounds will continue to fester until this hex is lifted. Resting will not help you.";
    if (text) Add_Message(text, 2);
}

const std::string& Slot_Description(int32_t slot) {
    static const std::string kNoName;
    const auto& item = PInv->Item[size_t(slot)];
    return item ? item->Description : kNoName;
}

bool Worn(int32_t slot) {
    const auto& item = PInv->Item[size_t(slot)];
    return item && item->CondCurrent < item->CondMax;
}

void Mend(int32_t slot, int32_t amount) {
    TItem& item = *PInv->Item[size_t(slot)];
    item.CondCurrent = std::min(item.CondCurrent + amount, item.CondMax);
}

void Redraw() {
    if (g_camp_view.redraw) g_camp_view.redraw();
}

void Pitch(TRest& rest) {
    if (g_camp_view.begin) g_camp_view.begin();
    Add_Message(Player->NET_SKILL[SKILL_REPAIR] > 0 ? "You make a camp. Time to rest and tend to your equipment."
                                                    : "You make a campsite.",
                5);
    TorchOff(*Player);
    // TorchOff presents a frame: the game is looked at again.
    if (!Player || !PInv) return;
    if (Slot_Description(SLOT_SHIELD) == NAME_LANTERN) PInv->Item[SLOT_SHIELD]->Description = NAME_LANTERN_OFF;
    rest.tending = Player->NET_SKILL[SKILL_REPAIR] / kTendSkillPerPoint + 1;
    rest.tent = Player->Tile;
    TTile& tent = Map_Tile[size_t(rest.tent)];
    TTile& fire = Map_Tile[size_t(rest.tent + 1)];
    rest.tent_was = tent.Obj;
    tent.Obj = CAMP_TENT_OBJECT;
    fire.Obj = CAMP_FIRE_OBJECT;
    SetBit(fire.Light, CLIGHT_FIRE);
    SetBit(fire.Flag, TFLAG_FLAME);
    Sys.SetSeed(Player->Tile);
    rest.countdown = Rand(1, kEncounterSpread) + kEncounterMin;
}

// One tending pass: one worn piece of equipment, or once none is worn the whole inventory.
void Tend(int32_t amount) {
    const bool lantern_off = Slot_Description(SLOT_SHIELD) == NAME_LANTERN_OFF;
    bool worn_equipment = false;
    for (int32_t s = SLOT_HELM; s <= SLOT_BOOTS; ++s)
        if (Worn(s) && !(s == SLOT_SHIELD && lantern_off)) worn_equipment = true;
    if (worn_equipment) {
        int32_t slot = 0;
        for (int32_t draw = 0; draw < kTendDraws; ++draw) {
            slot = Rand(SLOT_HELM, SLOT_BOOTS);
            if (slot == SLOT_SHIELD && Slot_Description(SLOT_SHIELD) == NAME_LANTERN_OFF) slot = SLOT_WEAPON;
            if (slot == SLOT_RING_1 || slot == SLOT_RING_2) slot = SLOT_WEAPON;
            if (slot == SLOT_WEAPON && PInv->Item[SLOT_WEAPON] && PInv->Item[SLOT_WEAPON]->Item_Category == IC_WAND)
                slot = SLOT_HELM;
            if (Worn(slot)) break;
        }
        if (Worn(slot)) Mend(slot, amount);
        return;
    }
    for (int32_t s = SLOT_FIRST_PACK; s <= SLOT_LAST_BELT; ++s) {
        if (!Worn(s)) continue;
        const TItem& item = *PInv->Item[size_t(s)];
        const bool lantern = item.Description == NAME_LANTERN || (s == SLOT_SHIELD && lantern_off);
        if (lantern || item.Item_Category == IC_WATERSKIN || item.Item_Category == IC_WAND) continue;
        Mend(s, amount);
    }
}

// The camp is struck: the lantern named again, the cells as they were, the player's values.
void Close_Camp(const TRest& rest) {
    if (g_camp_view.end) g_camp_view.end();
    if (!Player || !PInv) return;
    if (Slot_Description(SLOT_SHIELD) == NAME_LANTERN_OFF) PInv->Item[SLOT_SHIELD]->Description = NAME_LANTERN;
    TTile& fire = Map_Tile[size_t(rest.tent + 1)];
    Map_Tile[size_t(rest.tent)].Obj = rest.tent_was;
    fire.Obj = 0;
    ClearBit(fire.Light, CLIGHT_FIRE);
    ClearBit(fire.Flag, TFLAG_FLAME);
    Update_Stats(*Player);
    Redraw();
    Check_HideInShadow(*Player);
    Sound.Update_Atmosphere_Sound();
}

// Creatures of one of the zone's two encounter kinds come near, each on a free cell in sight of
// the player, facing it.
void Encounter(const TRest& rest) {
    const int32_t kind = Rand(1, 2) == 1 ? Rand_Enc_1 : Rand_Enc_2;
    const int32_t count = Rand(1, 2) + Player->Current_Level / kLevelsPerCreature;
    for (int32_t n = 0; n < count; ++n) {
        for (int32_t tries = 0; tries < kPlaceTries;) {
            const int32_t column = Player->X - kPlaceColumns / 2 + Rand(1, kPlaceColumns);
            const int32_t row = Player->Y - kPlaceRows / 2 + Rand(1, kPlaceRows);
            const int32_t cell = column + row * MAP_COLUMNS;
            if (cell < 1 || cell > MAP_TILES - 2) continue;
            ++tries;
            if (Map_Tile[size_t(cell)].ClearToMove(0) != 0 || LineOfSight(cell, Player->Tile, 0) != 0) continue;
            if (const auto e = Generate_Entity(kind, cell)) {
                e->Face(Player->Tile);
                Entity_List.AddLast(e);
                ADVANCED_SFX(e->SND_IDLE, cell);
            }
            break;
        }
    }
    Add_Message("You have been startled awake by a nearby sound!", 1);
    Player->Action = ACTION_IDLE;
    Close_Camp(rest);
    plat::FlushKeys();
}

enum class TStepEnd { Go, Stop, Over };

// One turn of the rest.
TStepEnd Rest_Step(TRest& rest) {
    Player->Action = ACTION_CAMPING;
    EndOfTurn(1);
    if (!Player || !PInv) return TStepEnd::Over;
    Sound.Update_Atmosphere_Sound();
    if (g_camp_view.frame) g_camp_view.frame();
    if (!Player || !PInv) return TStepEnd::Over;
    bool stop = Player->Current_HP < 1;
    if (g_camp_view.stop_held && g_camp_view.stop_held()) stop = true;
    if (Player->Current_HP == Player->MAX_HP && Player->Current_MP == Player->MAX_MP && !rest.told) {
        Add_Message("You have restored all of your Mana and Hit Points. Press ESC to end resting.", 5);
        rest.told = true;
    }
    ++rest.rested;
    --rest.countdown;
    if (CheckBit(Player->FLAG, EFLAG_DEHYDRATED) != 0 && Rand(1, kThirstWake) == 1) {
        Add_Message("You have awoken due to your extreme thirst. You desperately need some water!", 2);
        stop = true;
    }
    if (CheckBit(Player->FLAG, EFLAG_STARVING) != 0 && Rand(1, kHungerWake) == 1) {
        Add_Message("You have awoken due to your extreme hunger. You desperately need some food!", 2);
        stop = true;
    }
    if (Player->NET_SKILL[SKILL_REPAIR] > 0 && Sys.TGTurns % kTendEvery == 0) Tend(rest.tending);
    if (rest.countdown == 0 && Rand_Enc_1 > 0 && Rand_Enc_2 > 0) {
        Encounter(rest);
        return TStepEnd::Over;
    }
    return stop ? TStepEnd::Stop : TStepEnd::Go;
}

}  // namespace

void Set_Camp_View(const TCampView& view) {
    g_camp_view = view;
}

int32_t Player_Camp() {
    if (!Player || !PInv) return 0;
    if (!Camp_Allowed(Player->Tile)) return 0;
    Warn();
    const int32_t answer = MSGBox(
        "You are about to camp. Time will advance rapidly allowing you to regain ^Hit ^Points and ^Mana "
        "^Points quicker. Press &ESC at anytime to end resting. The longer you rest, the greater chance you "
        "have of being caught by a random encounter.",
        "Rest", "Cancel");
    // The box ran frames of its own: the game is looked at again.
    if (!Player || !PInv) return 0;
    if (answer != 1) {
        FlushAll();
        Update_Stats(*Player);
        Redraw();
        Check_HideInShadow(*Player);
        Sound.Update_Atmosphere_Sound();
        return 0;
    }
    TRest rest;
    Pitch(rest);
    if (!Player || !PInv) return 0;
    TStepEnd end = TStepEnd::Go;
    while (end == TStepEnd::Go) end = Rest_Step(rest);
    if (end == TStepEnd::Over) return 0;
    if (Player->Current_HP < 1) {
        if (g_camp_view.end) g_camp_view.end();
        Death_Sequence();
        return 0;
    }
    Add_Message("You have rested for " + std::to_string(rest.rested / kMinutesPerHour) + " hours, " +
                    std::to_string(rest.rested % kMinutesPerHour) + " minutes.",
                5);
    Player->Action = ACTION_IDLE;
    FlushAll();
    Close_Camp(rest);
    return 0;
}

// ---- The view in play ----------------------------------------------------------------------

namespace {

constexpr int32_t kHourglassCell = 60;
constexpr int32_t kHourglassCells = 10;
constexpr float kHourglassX = 30.0f, kHourglassY = 30.0f;

std::shared_ptr<plat::Image> g_hourglass;

void Begin_Rest() {
    // A missing hourglass leaves the rest without it.
    g_hourglass = plat::LoadAnimImage(GFXpath + "hourglass.png", kHourglassCell, kHourglassCell, 0, kHourglassCells);
}

void Rest_Frame() {
    Draw_Game_Screen();
    plat::SetColor(255, 255, 255);
    const int32_t ticks = Sys._10hz ? Sys._10hz->Ticks() : 0;
    if (g_hourglass) plat::DrawImage(g_hourglass, kHourglassX, kHourglassY, ticks % kHourglassCells);
    Sys.Xflip();
}

bool Stop_Held() {
    return plat::KeyDown(plat::KEY_ESCAPE) || plat::KeyDown(KEY_SPACE) || plat::MouseDown(plat::MOUSE_LEFT) ||
           plat::MouseDown(plat::MOUSE_RIGHT);
}

void Redraw_Game() {
    Draw_Game_Screen();
}

void End_Rest() {
    g_hourglass.reset();
}

}  // namespace

TCampView Camp_View() {
    TCampView v;
    v.begin = &Begin_Rest;
    v.frame = &Rest_Frame;
    v.stop_held = &Stop_Held;
    v.redraw = &Redraw_Game;
    v.end = &End_Rest;
    return v;
}
