#include "game/interface_wiring.h"

#include "core/input_requests.h"
#include "core/script_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/derived_values.h"
#include "creatures/experience.h"
#include "creatures/generation.h"
#include "creatures/spell_resolver.h"
#include "frontend/char_editor.h"
#include "frontend/rank.h"
#include "frontend/title.h"
#include "game/clear_game.h"
#include "game/day_night.h"
#include "game/disarm_view.h"
#include "game/frame.h"
#include "game/game_screen.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/obj_action.h"
#include "game/player_bash.h"
#include "game/player_camp.h"
#include "game/player_hand.h"
#include "game/stop_sound.h"
#include "game/view_player.h"
#include "game/zone_loading.h"
#include "items/container.h"
#include "items/held_item_placing.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "magic/magick_description.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/equipment_overlays.h"
#include "render/game_screen.h"
#include "render/screen_particle.h"
#include "render/swirl_sparks.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "script/story_events.h"
#include "sound/sound_cache.h"
#include "sound/sound_engine.h"
#include "turn/animation_cast.h"
#include "turn/bash_strike.h"
#include "turn/blast.h"
#include "turn/creature_timelines.h"
#include "turn/slot_placing.h"
#include "turn/stage.h"
#include "turn/traps.h"
#include "turn/walk_function.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "ui/stats_window.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/map_changes.h"
#include "world/object_damage.h"
#include "world/screen_effects.h"
#include "world/traps.h"

namespace {

// A conversation closes the spell book and pauses the game's sounds for its dramatic cue.
void Close_Spell_Book() {
    if (GUI_Spell) TSpell_Selector::Close();
}
void Pause_Game_Sound() {
    Sound.Pause_Sound();
}
void Resume_Game_Sound() {
    Sound.Resume_Sound();
}

// The inventory window's grid is tested inside an inset: 5 pixels on the left, top and bottom
// and 14 on the right.
constexpr int32_t INVENTORY_INSET = 5;
constexpr int32_t INVENTORY_INSET_RIGHT = 14;

// The inventory grid, inside an inset of its window.
void Inventory_Focus(TPointer& p) {
    if (!PInv || GUI_Inventory.gui == 0) return;
    const TInventoryWindow& w = GUI_Inventory;
    if (w.x + INVENTORY_INSET < p.X && p.X < w.x + w.WIDE - INVENTORY_INSET_RIGHT && w.y + INVENTORY_INSET < p.Y &&
        p.Y < w.y + w.HIGH - INVENTORY_INSET)
        p.Focus = FOCUS_INVENTORY;
}

// The equipment window (its corner and size are real numbers); its slots and layout buttons
// only while the pointer is inside it.
void Equipment_Focus(TPointer& p) {
    if (!GUI_Paperdoll) return;
    const TPaperdoll& w = *GUI_Paperdoll;
    const float px = float(p.X), py = float(p.Y);
    if (w.x < px && px < w.x + w.WIDE && w.y < py && py < w.y + w.HIGH) p.Focus = FOCUS_EQUIPMENT;
    if (p.Focus != FOCUS_EQUIPMENT) return;
    for (const TEquipSlot& s : EQUIPMENT_SLOTS) {
        const auto left = int32_t(float(s.x) + w.x);
        const auto top = int32_t(float(s.y) + w.y);
        if (left < p.X && p.X < left + EQUIP_SLOT_BOX && top < p.Y && p.Y < top + EQUIP_SLOT_BOX) p.Focus = s.slot;
    }
    if (w.y + 445 < py && py < w.y + 488) {
        if (w.x + 9 < px && px < w.x + 92) p.Focus = FOCUS_LAYOUT_1;
        if (w.x + 174 < px && px < w.x + 257) p.Focus = FOCUS_LAYOUT_2;
    }
}

// The statistics window; its skill list and arrows are tested even outside its rectangle.
void Stats_Focus(TPointer& p) {
    if (!GUI_Stats) return;
    const TStats& w = *GUI_Stats;
    const float px = float(p.X), py = float(p.Y);
    if (float(w.x) < px && px < float(w.x) + w.WIDTH && float(w.y) < py && py < float(w.y) + w.HEIGHT)
        p.Focus = FOCUS_STATS;
    if (w.x + 198 < p.X && p.X < w.x + 212) {
        if (w.y + 346 < p.Y && p.Y < w.y + 358) p.Focus = FOCUS_STATS_UP;
        if (w.y + 485 < p.Y && p.Y < w.y + 498) p.Focus = FOCUS_STATS_DOWN;
    }
    if (w.x + 25 < p.X && p.X < w.x + 196 && w.y + 346 < p.Y && p.Y < w.y + 498) p.Focus = FOCUS_SKILL_LIST;
}

bool Inside(const TPointer& p, int32_t x, int32_t y, int32_t w, int32_t h) {
    return x < p.X && p.X < x + w && y < p.Y && p.Y < y + h;
}

// The open windows, in the order that makes the later one win where they overlap: inventory,
// equipment, statistics, container, spell book, mixer. The container and the mixer also take
// the highlight off the map object under the pointer, wherever the pointer is.
void Window_Focus(TPointer& p) {
    Inventory_Focus(p);
    Equipment_Focus(p);
    Stats_Focus(p);
    if (GUI_Container) {
        const TContainer& c = *GUI_Container;
        if (Inside(p, c.x, c.y, c.WIDE, c.HIGH)) p.Focus = FOCUS_CONTAINER;
        HL_Tile = 0;
    }
    if (GUI_Spell && Inside(p, GUI_Spell->x, GUI_Spell->y, GUI_Spell->WIDE, GUI_Spell->HIGH))
        p.Focus = FOCUS_SPELL_BOOK;
    if (GUI_Mixer) {
        const TMixer& m = *GUI_Mixer;
        if (Inside(p, m.x, m.y, m.width, m.height)) p.Focus = FOCUS_MIXER;
        HL_Tile = 0;
    }
}

bool Item_Held() {
    return Held_Item != nullptr;
}

void No_Container_Tooltip() {
    if (GUI_Container) GUI_Container->Item_Pointer = CONTAINER_NO_SLOT;
}

bool Draw_Editor_Background() {
    if (!CharEd) return false;
    plat::Cls();
    CharEd->Draw();
    return true;
}

// The mouse for the screen effects that show at it: the input layer's position now.
void Screen_FX_Mouse(int32_t& x, int32_t& y) {
    x = plat::MouseX();
    y = plat::MouseY();
}

// The player's place and bow for the effect spawner; false while there is no player.
bool Effect_Viewer(TEffectViewer& viewer) {
    if (!Player) return false;
    viewer.X = Player->X;
    viewer.Y = Player->Y;
    if (PInv) {
        const auto& weapon = PInv->Item[size_t(SLOT_WEAPON)];
        viewer.Bow = weapon && weapon->Skill_Req == SKILL_WEAPON_BOW;
    }
    return true;
}

int32_t Atmosphere_Sound() {
    return Sound.Update_Atmosphere_Sound();
}

// "dev_map": a zone load without travel.
void Load_Zone_In_Place(const std::string& name) {
    Load_Zone(name, 0, ZONE_IN_PLACE);
}

// "learn_spell": what it reads of spell `i` of the spell table.
bool Spell_Facts(int32_t i, TScriptSpell& out) {
    if (i < 1 || i > SPELL_TABLE_SPELLS || !Master_Spell[size_t(i)]) return false;
    const TSpell& s = *Master_Spell[size_t(i)];
    out.Name = s.Name;
    out.Realm = s.Realm;
    out.Difficulty = s.Difficulty;
    out.Skill_Need = s.Skill_Req(1);
    return true;
}

// The player's cast: what its timeline reads of the spell being cast.
bool Cast_Spell_Facts(const TEntity& caster, TCastSpellFacts& out) {
    if (!caster.Casting_Spell) return false;
    const TSpell& s = *caster.Casting_Spell;
    out.realm = s.Realm;
    out.failure = s.Failure;
    out.name = s.Name;
    return true;
}

// The inn's morning: the ambient loop for the new time of day.
void Update_Atmosphere() {
    Sound.Update_Atmosphere_Sound();
}

void Update_Sound_Engine() {
    Sound.Update_SoundEngine();
}

// "map_port": a journey to the zone, arriving by the tile or entry code.
void Travel_To_Zone(const std::string& name, int32_t tile) {
    Load_Zone(name, tile, ZONE_TRAVEL);
}

// "spell": the player casts the named spell of the table at once, as at the strike of a cast.
bool Cast_Scripted_Spell(const std::string& name, int32_t level) {
    std::shared_ptr<TSpell> spell = TSpell::Fetch_Spell(name, level);
    if (!spell || !Player) return false;
    Player->Casting_Spell = std::move(spell);
    Spell_Effect(*Player, 0);
    return true;
}

// ---- The player's step ----------------------------------------------------------------------

// The inventory window or the mixer open, the spell book dragged, a creature under the pointer.
bool Walk_Held_Back() {
    return (PInv && GUI_Inventory.gui != 0) || GUI_Mixer || (GUI_Spell && GUI_Spell->Bite != 0) || HL_Entity;
}
void Walk_Ends_Viewing_Glass() {
    if (ViewingGlassFX != 1) return;
    ViewingGlassFX = 0;
    EndBlobs();
}
void Walk_Closes_Container() {
    if (GUI_Container) TContainer::Close();
}
// The game's pointer drops its pending clicks and wheel (a walk's step, a rule's request).
void Clear_Pointer_Mouse() {
    if (Pointer) Pointer->ClearMouse();
}

TWalkHooks Walk_Wiring() {
    TWalkHooks walk;
    walk.held_back = &Walk_Held_Back;
    walk.end_viewing_glass = &Walk_Ends_Viewing_Glass;
    walk.close_container = &Walk_Closes_Container;
    walk.autoload_map = &AutoLoad_Map;
    return walk;
}

}  // namespace

void Connect_Interface() {
    Connect_Message_Panel();
    Set_Pointer_Window_Focus(&Window_Focus);
    TMSGBoxHooks hooks;
    hooks.item_held = &Item_Held;
    hooks.each_frame = &No_Container_Tooltip;
    hooks.editor_background = &Draw_Editor_Background;
    Set_MSGBox_Hooks(hooks);
    Set_Effect_Viewer_Source(&Effect_Viewer);
    Set_View_Player(&Play_View);
    Set_Overlay_Chooser(&Update_Equipment_Overlays);
    Set_Screen_FX_Drawer(&Draw_Screen_Particle);
    Set_Screen_FX_Mouse(&Screen_FX_Mouse);
    TSystemHooks system_hooks;
    system_hooks.Xflip = &Xflip;
    system_hooks.Update_Map_Color = &Update_Map_Color;
    Set_System_Hooks(system_hooks);
    Set_Game_Screen_Drawer(&Draw_Whole_Game_Screen);
    Set_Blast_Rule(&Blast_At);
    Set_Trap_Rule(&Spring_Trap);
    Set_Lock_View(Lock_View());
    Set_Combination_View(Combination_View());
    Set_Camp_View(Camp_View());
    Set_Bash_Strike(&Player_Bash);
    Set_Player_Hand_Hooks(Player_Hand_Hooks());
    Connect_Sound_Cache();
    TScriptRequestPlayers script_players;
    script_players.script = &Parse_Script;
    script_players.story_event = &Special_Event;
    script_players.stage_close = &Advance_Stage;
    script_players.scene_timers = &Run_Scene_Timers;
    Set_Script_Request_Players(script_players);
    TInputRequestPlayers input_players;
    input_players.flush_input = &FlushAll;
    input_players.clear_mouse = &Clear_Pointer_Mouse;
    input_players.question = &MSGBox;
    input_players.amount = &Range_Selector;
    Set_Input_Request_Players(input_players);
    Connect_Sound_Engine();
    TScriptHooks script_hooks;
    script_hooks.load_zone_in_place = &Load_Zone_In_Place;
    script_hooks.travel_to_zone = &Travel_To_Zone;
    script_hooks.spell_facts = &Spell_Facts;
    script_hooks.cast_spell = &Cast_Scripted_Spell;
    script_hooks.show_rank = &Rank;
    script_hooks.end_to_menu = &EndToMenu;
    script_hooks.update_atmosphere = &Update_Atmosphere;
    script_hooks.update_sound_engine = &Update_Sound_Engine;
    script_hooks.close_spell_book = &Close_Spell_Book;
    script_hooks.pause_sound = &Pause_Game_Sound;
    script_hooks.resume_sound = &Resume_Game_Sound;
    script_hooks.stop_sound = &Stop_Engine_Sound;
    Set_Script_Hooks(script_hooks);
    TFrontEndHooks front_end;
    front_end.init_new_game = &INIT_NEW_GAME;
    front_end.load_game = &Load_Game;
    Set_Front_End_Hooks(front_end);
    Set_Creature_Maker(&Generate_Entity);
    Set_Experience_Rule(&Gain_Experience);
    Set_Spell_Resolver(&Spell_Effect);
    Set_Stats_Updater(&Update_Stats);
    Set_Cast_Spell_Reader(&Cast_Spell_Facts);
    Set_Spell_Description_Reader(&Magick_Description);
    Set_Slot_Placer(&Put_Held_Item_In_Slot);
    TUpkeepHooks upkeep;
    upkeep.overlay_update = &Overlay_Update;
    upkeep.atmosphere_sound = &Atmosphere_Sound;
    Set_Upkeep_Hooks(upkeep);
    Set_Walk_Hooks(Walk_Wiring());
}
