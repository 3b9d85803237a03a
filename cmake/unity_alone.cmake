# Unity builds (QUENDRITH_UNITY) compile a target's sources a batch at a time, one translation unit
# a batch, so a file-local name (a helper, a constant or a view in an anonymous namespace) is seen
# by the sources after it in its batch. Each source below defines such a name that another source
# of its library or program defines too (or holds a member of a file-local type, which GCC takes
# only in the main file): it is compiled on its own. The lists hold for any batch size: with them,
# each target's sources compile as one batch (-DCMAKE_UNITY_BUILD_BATCH_SIZE=0 finds a new clash
# in one build; CI's unity build fails on one).
if(NOT QUENDRITH_UNITY)
  return()
endif()

set_source_files_properties(
  src/core/skill_names.cpp
  src/core/trap_lock_texts.cpp
  src/platform/audio.cpp
  src/platform/font.cpp
  src/platform/input.cpp
  src/platform/scripted_run.cpp
  src/platform/timers.cpp
  src/creatures/derived_values.cpp
  src/creatures/spell_casting.cpp
  src/creatures/steps.cpp
  src/frontend/char_editor.cpp
  src/frontend/char_editor_choices.cpp
  src/frontend/char_editor_exit.cpp
  src/frontend/launcher.cpp
  src/frontend/prologue.cpp
  src/frontend/rank.cpp
  src/frontend/title.cpp
  src/game/combination_lock.cpp
  src/game/fight_estimate.cpp
  src/game/frame_close.cpp
  src/game/game_stats_screen.cpp
  src/game/held_item.cpp
  src/game/interface_layer.cpp
  src/game/lock_picking.cpp
  src/game/main_loop.cpp
  src/game/new_game.cpp
  src/game/obj_use.cpp
  src/game/player_camp.cpp
  src/game/player_hand.cpp
  src/game/player_input.cpp
  src/game/player_input_keys.cpp
  src/game/tactical_overlay.cpp
  src/items/container_contents.cpp
  src/items/eqp_sfx.cpp
  src/items/held_item_placing.cpp
  src/items/inventory_window.cpp
  src/items/merchant.cpp
  src/items/paperdoll.cpp
  src/items/trade_mode.cpp
  src/items/trade_services.cpp
  src/magic/control_spells.cpp
  src/magic/damage_spells.cpp
  src/magic/recipe_fill.cpp
  src/magic/utility_spells.cpp
  src/render/equipment_overlays.cpp
  src/render/game_screen.cpp
  src/render/tile_lights.cpp
  src/script/quest_journal.cpp
  src/script/script_world_commands.cpp
  src/script/story_scene.cpp
  src/script/story_scenes_hero.cpp
  src/script/text_entry.cpp
  src/turn/animation_ranged.cpp
  src/turn/animation_shots.cpp
  src/turn/blast.cpp
  src/turn/stage.cpp
  src/turn/walk_function.cpp
  src/turn/walk_slide.cpp
  src/ui/message_box.cpp
  src/ui/range_selector.cpp
  src/ui/stats_window.cpp
  src/world/traps.cpp
  src/world/zone_files.cpp
  DIRECTORY src PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

if(QUENDRITH_FUZZ)
  return()
endif()

# The sample world's generator: its pictures, sounds and zones share short local names (Tile,
# Fill, kGold) in two sources of three; it is compiled a source at a time.
set_target_properties(make_sample_world PROPERTIES UNITY_BUILD OFF)
