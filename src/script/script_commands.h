// The commands of the script keywords built so far, each entered with the command index on its
// keyword (script_run.h). The keyword table binds them.
#pragma once

#include "script/script_run.h"

// "quest" n s: 1 starts quest n, 9 completes it, a negative s fails it, any other s is stored.
TScriptEnd Cmd_Quest(TScriptRun& run);
// "cond_detected": accepted, does nothing.
TScriptEnd Cmd_Cond_Detected(TScriptRun& run);
// "condition" question first second: goes on only when the box's first button is chosen.
TScriptEnd Cmd_Condition(TScriptRun& run);
// "cond_gold" amount: goes on while the player holds at least that much gold.
TScriptEnd Cmd_Cond_Gold(TScriptRun& run);
// "cond_health": goes on unless the player's hit points are exactly at their maximum.
TScriptEnd Cmd_Cond_Health(TScriptRun& run);
// "cond_mana": goes on unless the player's mana is exactly at its maximum.
TScriptEnd Cmd_Cond_Mana(TScriptRun& run);
// "cond_input" answer penalty: goes on when the text typed last (its apostrophes taken out for
// good) is the answer, capitals aside; a wrong answer ends the run, after a shock ("zap") or a
// burn ("fire"); nothing typed ends it quietly.
TScriptEnd Cmd_Cond_Input(TScriptRun& run);
// "cond_spot": goes on, announced with a flare on the script's tile, when a roll of 1 to 50 is at
// most the player's spotting score; "cond_touch": goes on while the player stands on the script's
// tile or beside it.
TScriptEnd Cmd_Cond_Spot(TScriptRun& run);
TScriptEnd Cmd_Cond_Touch(TScriptRun& run);
// "convert_item" name: the item whose script runs (slot 0 outside an item's script) replaced by
// the item of that name; "convert_obj" tile object: the cell's object picture; "convert_tile"
// tile code (tile 0: the script's place): the cell's tile code.
TScriptEnd Cmd_Convert_Item(TScriptRun& run);
TScriptEnd Cmd_Convert_Obj(TScriptRun& run);
TScriptEnd Cmd_Convert_Tile(TScriptRun& run);
// "init_trade" (id): the trade screen of the merchant with that id; the run goes on when it closes.
TScriptEnd Cmd_Init_Trade(TScriptRun& run);
// "cleric_heal" healer: the healer's examination, fee and treatment.
TScriptEnd Cmd_Cleric_Heal(TScriptRun& run);
// "cleric_dehex" cleric: a cursed player offered the lifting of the curse for 250 gold.
TScriptEnd Cmd_Cleric_Dehex(TScriptRun& run);
// "cond_quest" / "cond_not_quest" quest state: goes on while the quest is / is not in that state.
TScriptEnd Cmd_Cond_Quest(TScriptRun& run);
TScriptEnd Cmd_Cond_Not_Quest(TScriptRun& run);
// "cond_state" tile state: goes on while the tile's extended record is in that state.
TScriptEnd Cmd_Cond_State(TScriptRun& run);
// "cond_item" name: goes on while an item slot or the key ring holds the name.
TScriptEnd Cmd_Cond_Item(TScriptRun& run);
// "cond_not_item" name: goes on while no item slot holds the name.
TScriptEnd Cmd_Cond_Not_Item(TScriptRun& run);
// "drop_item" name chance, "drop_gold" amount, "drop_loot" level: a dropped container beside Loc.
TScriptEnd Cmd_Drop_Item(TScriptRun& run);
TScriptEnd Cmd_Drop_Gold(TScriptRun& run);
TScriptEnd Cmd_Drop_Loot(TScriptRun& run);
// "drop_keg", "drop_fusedkeg" tile, "det_keg" tile: powder kegs set down and blown up.
TScriptEnd Cmd_Drop_Keg(TScriptRun& run);
TScriptEnd Cmd_Drop_Fusedkeg(TScriptRun& run);
TScriptEnd Cmd_Det_Keg(TScriptRun& run);
// "destroy_obj" tile, "destroy_script", "drop_ent" kind tile (a kind outside 0 to 199 refused
// before the drop tile is sought), "dev_map" zone.
TScriptEnd Cmd_Destroy_Obj(TScriptRun& run);
TScriptEnd Cmd_Destroy_Script(TScriptRun& run);
TScriptEnd Cmd_Drop_Ent(TScriptRun& run);
TScriptEnd Cmd_Dev_Map(TScriptRun& run);
// "areacheck": the player's area check where the player stands; "blast" tile power: an explosion
// at the tile (0: the script's place; a negative power is refused); "delay" n: n turns pass, each
// with the whole upkeep and no creature acting (at most ten days: a longer delay passes ten days,
// says so on standard error and goes on).
TScriptEnd Cmd_Areacheck(TScriptRun& run);
TScriptEnd Cmd_Blast(TScriptRun& run);
TScriptEnd Cmd_Delay(TScriptRun& run);
// "gfx" name tile variant: the named map effect on the tile (0: the script's place).
TScriptEnd Cmd_Gfx(TScriptRun& run);
// "msg" text: the text in the log, in light grey.
TScriptEnd Cmd_Msg(TScriptRun& run);
// "special_event" id: the story event, for the script's place.
TScriptEnd Cmd_Special_Event(TScriptRun& run);
// "cond_special" n: goes on while the numbered puzzle condition answers 1.
TScriptEnd Cmd_Cond_Special(TScriptRun& run);
// "npc_interact" name: a conversation with every creature of the zone of that name, in turn.
TScriptEnd Cmd_Npc_Interact(TScriptRun& run);
// "drama": the next conversation page opens with the dramatic cue.
TScriptEnd Cmd_Drama(TScriptRun& run);
// "narrative" n (only on runs that allow narratives), "kill_narrative" n, "note" n, "book" n.
TScriptEnd Cmd_Narrative(TScriptRun& run);
TScriptEnd Cmd_Kill_Narrative(TScriptRun& run);
TScriptEnd Cmd_Note(TScriptRun& run);
TScriptEnd Cmd_Book(TScriptRun& run);
// "add_gold" amount (negative takes gold away, below 0 if need be); "alter_light" tile code: the
// cell's tile code, and its light the one that code gives (none but for 25 to 29; a tile off the
// zone is a script error, and the run goes on); "asfx" name tile: the sound as heard from the
// tile; "alert_npcs": the player heard from 1000 away.
TScriptEnd Cmd_Add_Gold(TScriptRun& run);
TScriptEnd Cmd_Alter_Light(TScriptRun& run);
TScriptEnd Cmd_Asfx(TScriptRun& run);
TScriptEnd Cmd_Alert_Npcs(TScriptRun& run);
// "to_flask": one unit of the running item used up and an "Empty Flask" left, in its slot when it
// was the last, else added to the inventory; "strip_items": every pack, equipment and belt slot
// emptied, the torch out and none carried.
TScriptEnd Cmd_To_Flask(TScriptRun& run);
TScriptEnd Cmd_Strip_Items(TScriptRun& run);
// "restore" amount: the player's mana, up to its maximum (a negative amount refused);
// "player_effect" id level duration: a timed effect on the player.
TScriptEnd Cmd_Restore(TScriptRun& run);
TScriptEnd Cmd_Player_Effect(TScriptRun& run);
// "cure_poison" level, "cure_disease" level: the player's cures at that level (1 to 6).
TScriptEnd Cmd_Cure_Poison(TScriptRun& run);
TScriptEnd Cmd_Cure_Disease(TScriptRun& run);
// "full_restore": every disease cured, the poison cured at level 6, full hit points and mana.
TScriptEnd Cmd_Full_Restore(TScriptRun& run);
// "disease" n: the player exposed to disease n (7 to 11; any other picks one by level); "curse":
// the player's Wisdom check against a curse; "bonus_att" name amount: a base attribute raised (or
// lowered) for good; a name it does not know ends the run.
TScriptEnd Cmd_Disease(TScriptRun& run);
TScriptEnd Cmd_Curse(TScriptRun& run);
TScriptEnd Cmd_Bonus_Att(TScriptRun& run);
// "cure_ailment": the first of the diseases, the concussion and the broken arms that the player
// suffers from is cured, with the elixir's line, effects and sound.
TScriptEnd Cmd_Cure_Ailment(TScriptRun& run);
// "learn_recipe" n: recipe n into the recipe book (99: every recipe, and the run ends);
// "learn_skill" skill: a skill book's lesson, once per game and skill (read before: the run ends).
TScriptEnd Cmd_Learn_Recipe(TScriptRun& run);
TScriptEnd Cmd_Learn_Skill(TScriptRun& run);
// "npc_die" kind: every creature of the kind dies; "npc_alignment" kind alignment: their attitude
// (hostile frees one that keeps its place); "remove_npc" kind: they leave the zone, no death.
TScriptEnd Cmd_Npc_Die(TScriptRun& run);
TScriptEnd Cmd_Npc_Alignment(TScriptRun& run);
TScriptEnd Cmd_Remove_Npc(TScriptRun& run);
// "player_bonus" kind amount: points for the next level-up (kind 1 attribute, else skill);
// "poison" duration; "player_face" direction 1 to 8; "trauma" amount: plain injury;
// "updatezones": the player's neighbourhood from its place.
TScriptEnd Cmd_Player_Bonus(TScriptRun& run);
TScriptEnd Cmd_Poison(TScriptRun& run);
TScriptEnd Cmd_Player_Face(TScriptRun& run);
TScriptEnd Cmd_Trauma(TScriptRun& run);
TScriptEnd Cmd_Updatezones(TScriptRun& run);
// "open_port" tile, "remove_barrier" tile; "toggle_basedecal" tile: its floor decal one up while
// the running object's state is 5, else one down; "trap" (one token skipped): the running
// object's trap sprung with no victim; "reload": the zone read again, then one turn.
TScriptEnd Cmd_Open_Port(TScriptRun& run);
TScriptEnd Cmd_Remove_Barrier(TScriptRun& run);
TScriptEnd Cmd_Toggle_Basedecal(TScriptRun& run);
TScriptEnd Cmd_Trap(TScriptRun& run);
TScriptEnd Cmd_Reload(TScriptRun& run);
// "time": the time of day in the log; "reset": every quest state and conversation flag cleared;
// "weather_report": the forecast in a message box.
TScriptEnd Cmd_Time(TScriptRun& run);
TScriptEnd Cmd_Reset(TScriptRun& run);
TScriptEnd Cmd_Weather_Report(TScriptRun& run);
// "spell" name level: the player casts the spell at once (levels 1 to 6); "roll": the gambling
// die thrown for show; "user_input" prompt: the text-entry window.
TScriptEnd Cmd_Spell(TScriptRun& run);
TScriptEnd Cmd_Roll(TScriptRun& run);
TScriptEnd Cmd_User_Input(TScriptRun& run);
// "gain_xp" amount, "heal" amount quiet (a negative amount refused), "give_item" name level (a
// full pack: a pile beside the player holding the name).
TScriptEnd Cmd_Gain_Xp(TScriptRun& run);
// "eat" food water: each amount above 0 lifts its store (Hunger, Thirst) to at least 0, adds to
// it and holds it at full (1000); nothing is said.
TScriptEnd Cmd_Eat(TScriptRun& run);
// "drink": one drink (250 water) from the water skin in the script's item slot, or "This Water
// Skin is empty.".
TScriptEnd Cmd_Drink(TScriptRun& run);
// "visit_well": every water skin carried filled, the thirst quenched, a splash at the well.
TScriptEnd Cmd_Visit_Well(TScriptRun& run);
TScriptEnd Cmd_Heal(TScriptRun& run);
TScriptEnd Cmd_Give_Item(TScriptRun& run);
// "map_port" zone tile (goes on only in the zone named), "move_player" tile, "port_to" tile (a
// teleport: effect, sound, the player idle, one round), "portfx".
TScriptEnd Cmd_Map_Port(TScriptRun& run);
TScriptEnd Cmd_Move_Player(TScriptRun& run);
TScriptEnd Cmd_Port_To(TScriptRun& run);
TScriptEnd Cmd_Portfx(TScriptRun& run);
// "activate_qt" n: activates quick-travel point n (1 to 11) with a log line, a sound, a shower on
// the script's place and a star burst on the point's row of the list, which it opens, and adds the
// point's entry to the player's progress record; the run goes on. A point already active ends the
// run silently; 99 activates every point, says so and ends the run; any other number is a script
// error.
TScriptEnd Cmd_Activate_Qt(TScriptRun& run);
// "learn_spell": the scroll in the script's slot teaches its spell, or says why not and ends.
TScriptEnd Cmd_Learn_Spell(TScriptRun& run);
// "remove": one unit of the item whose script runs leaves the inventory.
TScriptEnd Cmd_Remove(TScriptRun& run);
// "screen_fade_out" / "screen_fade_in": the world view fades to black / back, leaving exactly 1 / 0.
// "fade_out" / "fade_in": the same fades, leaving the value where the last step put it.
// "sound" name: the sound effect of that name.
TScriptEnd Cmd_Screen_Fade_Out(TScriptRun& run);
TScriptEnd Cmd_Screen_Fade_In(TScriptRun& run);
TScriptEnd Cmd_Fade_Out(TScriptRun& run);
TScriptEnd Cmd_Fade_In(TScriptRun& run);
TScriptEnd Cmd_Sound(TScriptRun& run);
// "quest_step" n: entry n one higher, nothing said; "quest_info": entries 1 to 250 not 0 in the
// log; "rank": the final score screen; "all_quests": every quest 1 to 30 not yet known started;
// "find_secret" n: secret area n (1 to 30) marked found, the first time with sparkles, a sound and
// 50 experience per secret found so far.
TScriptEnd Cmd_All_Quests(TScriptRun& run);
TScriptEnd Cmd_Find_Secret(TScriptRun& run);
TScriptEnd Cmd_Quest_Step(TScriptRun& run);
TScriptEnd Cmd_Quest_Info(TScriptRun& run);
TScriptEnd Cmd_Rank(TScriptRun& run);
// "remove_gold" n; "remove_item" name (the whole stack; not held, the run ends); "rename_item"
// old new. A name held only on the key ring names no slot.
TScriptEnd Cmd_Remove_Gold(TScriptRun& run);
TScriptEnd Cmd_Remove_Item(TScriptRun& run);
TScriptEnd Cmd_Rename_Item(TScriptRun& run);
// "rent_room" price tile: the innkeeper's offer, the night and the morning in the room (a
// negative price refused).
// "teach_skill" teacher skill: the next level of the skill for (level + 1) x 100 gold, up to 8.
TScriptEnd Cmd_Rent_Room(TScriptRun& run);
TScriptEnd Cmd_Teach_Skill(TScriptRun& run);
// "no_crime": the next taking from a container object is no crime; "no_disease": the script's cell
// is free of disease.
TScriptEnd Cmd_No_Crime(TScriptRun& run);
// "commit_crime": the player's crime mark for this turn, unless hidden in shadows and unheard.
TScriptEnd Cmd_Commit_Crime(TScriptRun& run);
TScriptEnd Cmd_No_Disease(TScriptRun& run);
// "toggle_port" tile: a portcullis raised, or dropped on whatever stands beneath; "toggle_switch":
// the running object's lever thrown; "toggle_obj" tile: a barrier object hidden or shown;
// "toggle_zapper" tile: a zapper switched.
TScriptEnd Cmd_Toggle_Port(TScriptRun& run);
// "close_port" tile: a raised portcullis dropped on whatever stands beneath (not while a step onto
// the cell is under way: the run ends); "close_door" tile: the open door of the record of that
// tile closed.
TScriptEnd Cmd_Close_Port(TScriptRun& run);
TScriptEnd Cmd_Close_Door(TScriptRun& run);
TScriptEnd Cmd_Toggle_Switch(TScriptRun& run);
TScriptEnd Cmd_Toggle_Obj(TScriptRun& run);
TScriptEnd Cmd_Toggle_Zapper(TScriptRun& run);
// "display" name: the picture of the graphics folder over the game screen until dismissed; a
// picture that does not load ends the run.
TScriptEnd Cmd_Display(TScriptRun& run);
