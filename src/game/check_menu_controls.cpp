/*
 * Turns this frame's pointer state into interface actions: Check_Menu_Controls reads the pointer's
 * focus code and buttons, hands a left press to Left_Press, which dispatches by focus to one
 * handler per bar button, panel row or layout button, then reads the status icons, the right-press
 * extras and the log wheel. Every handler works on the shared globals Player, PInv, Sys and
 * Pointer. A false from Left_Press (the torch blocked by the shield hand, an empty key ring, an
 * unset configuration or a busy combat-mode switch) ends the frame's handling before the status
 * icons, right presses and wheel are looked at. While the game-menu bit of Sys.GUI_Mode is set,
 * several buttons do nothing.
 */
#include "game/check_menu_controls.h"

#include <string>

#include "core/effect_texts.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "creatures/experience.h"
#include "creatures/light.h"
#include "game/game_stats_screen.h"
#include "game/interface_bar_services.h"
#include "game/player_camp.h"
#include "game/quick_travel.h"
#include "game/stats_window_open.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/quest_journal.h"
#include "turn/activity.h"
#include "turn/equipment_layout.h"
#include "turn/stage.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "ui/stats_window.h"
#include "world/screen_effects.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// The bar's buttons by focus code, left to right.
constexpr int32_t BAR_TORCH = 12;
constexpr int32_t BAR_INVENTORY = 13;
constexpr int32_t BAR_EQUIPMENT = 14;
constexpr int32_t BAR_STATS = 15;
constexpr int32_t BAR_JOURNAL = 16;
constexpr int32_t BAR_KEY_RING = 17;
constexpr int32_t BAR_SPELL_BOOK = 18;
constexpr int32_t BAR_MIXER = 19;
constexpr int32_t BAR_CAMP = 22;
constexpr int32_t BAR_LEVEL_UP = 23;
constexpr int32_t BAR_GAME_MENU = 26;
// Closes the quick-travel rows, whose first code FOCUS_TRAVEL_FIRST comes with the focus codes;
// Left_Press's default branch hands any code in between to QuickTravel.
constexpr int32_t FOCUS_TRAVEL_LAST = 40;
// Lighting a torch outdoors: it lights when Rand(1, 10) stays below the threshold.
constexpr int32_t TORCH_LIGHTS_BELOW = 11;
// Screen effects of the torch button: a smoke puff and a tossed torch.
constexpr int32_t FRAMES_PER_TOSSED_TORCH = 4;
// Status icons: the effects 1 to 30, then the flag bits 1 to 26; flags from 18 on are good.
constexpr int32_t STATUS_EFFECTS = 30;
constexpr int32_t STATUS_FLAGS = 26;
constexpr int32_t STATUS_FLAG_GOOD_FROM = 18;
// Poison is kept in steps of this many turns; Status_Icon turns steps back into turns.
constexpr int32_t POISON_TURNS_PER_STEP = 8;
// The message shown once when parrying brings no armour; a new mode shows it again.
constexpr size_t PARRY_WARNING = 1;

// Set by the game-menu button; while it holds, the inventory, statistics and journal presses are
// ignored and camp only plays the notice.
bool Options_Requested() {
    return CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) != 0;
}

// Torch on or off; the press costs a round unless something is held in the shield hand.
bool Torch_Button() {
    // With no torches the message is shown but the branch falls through, so Advance_Stage still
    // spends the round.
    if (PInv->Torches <= 0) {
        Add_Message(
            "You have no torches in your inventory. You can take torches from walls, find them in chests or "
            "cabinets, or purchase them from vendors.",
            1);
        Play_Notice();
    } else if (!PInv->Item[SLOT_SHIELD]->Description.empty()) {
        Add_Message(PInv->Item[SLOT_SHIELD]->Description == "Lantern"
                        ? "You cannot equip a torch while holding a lantern."
                        : "You cannot equip a torch while holding a shield.",
                    1);
        Play_Notice();
        return false;
    } else if (CheckBit(Player->Light, LIGHT_TORCH) != 0) {
        TorchOff(*Player);
    } else {
        int32_t threshold = TORCH_LIGHTS_BELOW;
        if (Weather.IsElementsActive == 1) {
            switch (Weather.EventType) {
            case WEATHER_RAIN: threshold = 5; break;
            case WEATHER_THUNDERSTORM: threshold = 3; break;
            case WEATHER_SNOW: threshold = 6; break;
            case WEATHER_WINTER_STORM: threshold = 3; break;
            default: break;
            }
        }
        // With no weather the threshold 11 lights on every roll from 1 to 10; rain's 5 lights only
        // on 1 to 4, a thunderstorm's 3 only on 1 or 2. Indoors the torch always lights, whatever
        // the roll.
        const int32_t r = Rand(1, 10);
        if (r < threshold || CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS) == 0) {
            TorchOn(*Player);
        } else {
            TScreenFX::Create(SCREEN_FX_TORCH, 0, 0, 0);
            SFX("flint");
            // Snow and winter storm get the wind message; only rain and thunderstorm count as
            // damp.
            const bool wet = Weather.EventType == WEATHER_RAIN || Weather.EventType == WEATHER_THUNDERSTORM;
            Add_Message(wet ? "The air is damp and your torches are difficult to light...try again."
                            : "The wind has made your torches difficult to light...try again.",
                        6);
        }
    }
    Advance_Stage();
    return true;
}

void Throw_Torches() {
    if (PInv->Torches == 0) return;
    const int32_t n = Range_Selector("", PInv->Torches, 0, RANGE_TORCHES);
    // A selection of zero or a cancelled selector throws nothing away and plays no sound.
    if (n <= 0) return;
    SFX("2_pickup");
    Add_Message(n > 1 ? std::to_string(n) + " torches removed from inventory." : "1 torch removed from inventory.", 1);
    // Each torch is taken off singly and the screen is redrawn for four frames, so throwing n
    // torches blocks for 4 x n presents.
    for (int32_t k = 0; k < n; ++k) {
        PInv->Torches -= 1;
        TScreenFX::Create(SCREEN_FX_TOSSED_TORCH, 0, 0, 0);
        for (int32_t f = 0; f < FRAMES_PER_TOSSED_TORCH; ++f) {
            Draw_Game_Screen();
            Sys.Xflip();
        }
    }
    // Throwing away the last torch also puts out a lit one.
    if (PInv->Torches == 0) TorchOff(*Player);
    Update_Stats(*Player);
}

// Lists the key ring; false when it is empty.
bool Key_Ring() {
    Add_Message("You look at your key ring:", 5);
    // Only the first entry is tested, so the ring counts as empty when Keys[0] is blank.
    if (PInv->Keys[0].empty()) {
        Add_Message("Your key ring is empty.", 1);
        SFX("sfx_closewin");
        return false;
    }
    SFX("keychain");
    int32_t count = 0;
    for (const std::string& key : PInv->Keys) count += key.empty() ? 0 : 1;
    std::string text;
    // Keys A, B, C at the front give count 3 and the text "A : B : C"; the separator goes after
    // every key but the last counted.
    for (int32_t k = 0; k < count; ++k) {
        const std::string& key = PInv->Keys[size_t(k)];
        if (key.empty()) continue;
        text += key;
        if (count > 1 && k < count - 1) text += " : ";
    }
    Add_Message(text, 4);
    return true;
}

void Store_Layout(size_t k) {
    auto& layout = PInv->Layout[k];
    const std::string number = "#" + std::to_string(k + 1);
    // The first entry being set marks the configuration as stored; any answer but the first button
    // (1) keeps the old preset.
    if (!layout[0].empty() &&
        MSGBox("You already have an equipment preset for Configuration " + number + ". Do you want to overwrite it?",
               "Yes", "No") != 1)
        return;
    // Layout entry n copies the slot SLOT_QUIVER + n, so the layout's size sets how many slots
    // from the quiver on are saved.
    for (size_t n = 0; n < layout.size(); ++n) {
        const std::string& name = PInv->Item[size_t(SLOT_QUIVER) + n]->Description;
        // An empty slot is stored as LAYOUT_EMPTY_SLOT rather than blank, so that a stored layout
        // whose first slot is empty still tests as stored in Put_On_Layout.
        layout[n] = name.empty() ? LAYOUT_EMPTY_SLOT : name;
    }
    Add_Message("You have set equipment Configuration " + number, 3);
}

// Puts on a stored configuration; false when it was never stored.
bool Put_On_Layout(size_t k) {
    if (PInv->Layout[k][0].empty()) {
        MSGBox(
            "^You ^have ^not ^set ^this ^equipment ^layout! ||Before you can switch to this configuration, you "
            "must open the *Equip *Items window and click the *Set *Config *#" +
                std::to_string(k + 1) + " button.",
            "OK", MSGBOX_ONE_BUTTON);
        return false;
    }
    SetLayout(int32_t(k));
    return true;
}

// Cycles the combat mode; false while anything is busy.
bool Combat_Mode() {
    if (Player->Action != ACTION_IDLE || AnyActivity() == 1) return false;
    // The mode steps 0, 1, 2, 3 and wraps from 3 back to 0.
    Sys.CombatMode = (Sys.CombatMode + 1) % 4;
    switch (Sys.CombatMode) {
    case COMBAT_NORMAL: Add_Message("You are now in NORMAL combat mode.", 6); break;
    case COMBAT_POWER_STRIKE:
        Add_Message("You are now in POWER combat mode. (-30% ToHit Ability, +30% Max Damage)", 6);
        break;
    case COMBAT_FINESSE_STRIKE:
        Add_Message("You are now in FINESSE combat mode. (+30% ToHit Ability, -30% Max Damage)", 6);
        break;
    default: {
        const int32_t skill = PInv->Item[SLOT_WEAPON]->Skill_Req;
        // The weapon's skill requirement indexes NET_SKILL only inside 1 to ENTITY_NET_SKILL_SLOTS
        // - 1; outside that range parry gives no bonus.
        const int32_t net = skill > 0 && skill < ENTITY_NET_SKILL_SLOTS ? Player->NET_SKILL[size_t(skill)] : 0;
        if (net > 0) {
            Add_Message("You are now in PARRY mode. (+" + std::to_string(net) + " Armor Rating, Cannot Attack)", 6);
        } else if (PInv->Item[SLOT_WEAPON]->Description.empty()) {
            Add_Message("You are now in PARRY mode. NO defense benefit as you are not holding a weapon.", 2);
            Play_Notice();
        }
    }
    }
    // Leaving parry clears the parry warning's shown mark, so returning to parry without armour
    // shows the warning again.
    if (Sys.CombatMode != COMBAT_PARRY) Sys.Message[PARRY_WARNING] = 0;
    SFX("2_combat_mode_swap");
    Update_Stats(*Player);
    return true;
}

void Level_Up() {
    // The editor opens only when experience has reached a level above the current one; otherwise
    // the press just explains the icon.
    if (Player->Current_Level < Virtual_Level(*Player)) {
        Level_Up_Editor();
        return;
    }
    Play_Notice();
    Add_Message("This icon will flash when you have gained enough experience to advance to the next level.", 4);
    Pointer->ClearMouse();
}

void Inventory_Button() {
    if (Player->Effect[EFFECT_PARALYZED] != 0) {
        Play_Notice();
        Add_Message("You are paralyzed and cannot get into your inventory.", 1);
        Pointer->ClearMouse();
        return;
    }
    if (Options_Requested()) return;
    // The press toggles: it closes an open inventory window and opens a closed one.
    if (GUI_Inventory.gui != 0)
        Close(GUI_Inventory);
    else
        Open(GUI_Inventory);
}

// Acts on a left press; false for the four outcomes that end the call at once.
bool Left_Press(int32_t focus) {
    switch (focus) {
    case BAR_TORCH: return Torch_Button();
    case BAR_INVENTORY: Inventory_Button(); break;
    case BAR_EQUIPMENT:
        if (!GUI_Paperdoll)
            TPaperdoll::Create();
        else
            TPaperdoll::Close();
        break;
    case BAR_STATS:
        if (Options_Requested()) break;
        if (GUI_Stats)
            Close_Stats_Window();
        else
            Create_Stats_Window();
        break;
    case BAR_JOURNAL:
        if (!Options_Requested()) Quest_Journal_Active();
        break;
    case BAR_KEY_RING: return Key_Ring();
    case BAR_SPELL_BOOK:
        if (!GUI_Spell)
            TSpell_Selector::Create();
        else
            TSpell_Selector::Close();
        break;
    case BAR_MIXER:
        if (GUI_Mixer)
            TMixer::Close();
        else
            TMixer::Create();
        break;
    case FOCUS_BAR_LAYOUT_1: return Put_On_Layout(0);
    case FOCUS_BAR_LAYOUT_2: return Put_On_Layout(1);
    case BAR_CAMP:
        if (!Options_Requested())
            Player_Camp();
        else
            Play_Notice();
        break;
    case BAR_LEVEL_UP: Level_Up(); break;
    case FOCUS_BAR_COMBAT_MODE: return Combat_Mode();
    case FOCUS_BAR_GAME_STATS: Game_Stats_Screen(); break;
    case BAR_GAME_MENU: ToggleBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU); break;
    case FOCUS_AUTOMAP:
        // While archery mode is on, the map press only leaves archery; the travel list toggles on
        // a later press.
        if (CheckBit(Sys.GUI_Mode, GUI_MODE_ARCHERY) != 0)
            ClearBit(Sys.GUI_Mode, GUI_MODE_ARCHERY);
        else
            ToggleBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
        break;
    case FOCUS_LAYOUT_1: Store_Layout(0); break;
    case FOCUS_LAYOUT_2: Store_Layout(1); break;
    default:
        if (focus >= FOCUS_TRAVEL_FIRST && focus <= FOCUS_TRAVEL_LAST) QuickTravel(focus);
        break;
    }
    return true;
}

void Status_Icon(int32_t focus) {
    // i counts only the icons shown, active effects first and then set flags, so focus
    // FOCUS_STATUS_FIRST + i names the i-th icon on screen; with effects 2 and 5 active and flag
    // 20 set, FOCUS_STATUS_FIRST + 2 is flag 20.
    int32_t i = 0;
    for (int32_t e = 1; e <= STATUS_EFFECTS; ++e) {
        const int32_t turns = Player->Effect[size_t(e)];
        if (turns <= 0) continue;
        if (focus == FOCUS_STATUS_FIRST + i) {
            // Poison shows turns left: 3 steps at Sys.TGTurns 13 give 3 x 8 - 13 % 8 = 24 - 5 =
            // 19.
            const int32_t shown =
                e == EFFECT_POISONED ? turns * POISON_TURNS_PER_STEP - Sys.TGTurns % POISON_TURNS_PER_STEP : turns;
            Add_Message(EFFECT_DESCRIPTION[size_t(e)] + std::to_string(shown), 3);
        }
        ++i;
    }
    for (int32_t b = 1; b <= STATUS_FLAGS; ++b) {
        if (CheckBit(Player->FLAG, b) == 0) continue;
        if (focus == FOCUS_STATUS_FIRST + i)
            Add_Message(BitFlag_Description[size_t(b)], b < STATUS_FLAG_GOOD_FROM ? 1 : 3);
        ++i;
    }
}

void Scroll_Log(int32_t wheel) {
    // Wheel 1 moves the log window one row while below MESSAGE_SCROLL_MAX, wheel -1 moves it back
    // while above 0; other wheel values do nothing.
    if (wheel == 1 && MSG_WINDOW_HANDLE < MESSAGE_SCROLL_MAX) MSG_WINDOW_HANDLE += MESSAGE_ROW_HEIGHT;
    if (wheel == -1 && MSG_WINDOW_HANDLE > 0) MSG_WINDOW_HANDLE -= MESSAGE_ROW_HEIGHT;
}

}  // namespace

int32_t Check_Menu_Controls() {
    if (!Pointer || !Player || !PInv) return 0;
    const int32_t focus = Pointer->Focus;
    // Focus codes below FOCUS_LOG_UP belong to the world view or to nothing, so the call leaves
    // them alone.
    if (focus < FOCUS_LOG_UP) return 0;
    if (Pointer->M1 == 1 && !Left_Press(focus)) return 0;
    // Status icon codes pass through Left_Press's default branch first, which does nothing for
    // them unless they fall in the travel range.
    if (Pointer->M1 == 1 && focus >= FOCUS_STATUS_FIRST) Status_Icon(focus);
    if (Pointer->M2 == 1) {
        if (focus == BAR_JOURNAL && !Options_Requested()) Quest_Journal_Inactive();
        if (focus == BAR_TORCH) Throw_Torches();
    }
    if (focus == FOCUS_LOG) Scroll_Log(Pointer->Wheel);
    return 0;
}
