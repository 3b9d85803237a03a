// The game's part of a scripted run's state dump (the platform writes the frame and its clock
// first; plat::SetDumpWriter takes this body). One "<name> <values>" line each:
//
//   screen <title|game>                 the title screen and its menus, or a running game
//   zone <file>                         the zone's file name; "-" when no zone is loaded
//   player <tile> <x> <y>               the player's tile, column and row; "player -" when none
//   hp <current> <max>                  the player's hit points (absent without a player)
//   mp <current> <max>                  the player's mana points (absent without a player)
//   challenges <bits>                   the challenges not failed yet, bit n for challenge n
//                                       (absent without a player)
//   attributes <a1> ... <a8>            the player's attributes, strength to concentration
//   skills <s1> ... <s26>               the player's skill levels by skill number
//   game_clock <days> <minute> <turns>  days elapsed, minute of the day, turns since the start
//   stage <n>                           1 the player acts, 2 the creatures act (0 before a game)
//   HL_Tile <tile>                      the map object under the pointer in the last frame, 0 none
//   HL_Entity <id>                      the creature-table id of the creature under the pointer
//                                       in the last frame; "HL_Entity -" when none
//   EntityNearPlayer <0|1>              1 when the last frame showed a creature not neutral
//   pointer <focus> <style>             the focus code under the pointer and the cursor style
//                                       (absent before the pointer is made)
//   CurrentTrack <name>                 the zone music's track last started; "-" for none
//   PInv <slot> <quantity> <name>      one line for each inventory slot holding an item, in slot
//                                       order (1 to 79 pack, 81 to 93 equipment, 94 to 103 belt)
//   Gold <n>, Keys <n>, Torches <n>     gold, keys on the ring and torches carried (these and the
//                                       PInv lines are absent without an inventory)
//   quest <id> <state>                 one line for each quest state or story flag that is not 0,
//                                       by number (0 to 300)
//   log <text>                          the newest log lines, newest first, at most
//                                       STATE_DUMP_LOG_LINES; control bytes in a line become "?"
//
// A reader looks lines up by their name and ignores names it does not know, so a new line breaks no reader.
#pragma once

#include <cstdint>
#include <string>

// How many of the newest message-log lines the dump carries.
inline constexpr int32_t STATE_DUMP_LOG_LINES = 8;

// The lines above for the game's state now.
std::string Game_State_Dump();
