// What the character editor's source files share: its layout constants, its
// tables and the small helpers each part of the editor uses. Only the editor's
// own files include this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "creatures/entity.h"
#include "frontend/char_editor.h"
#include "platform/audio.h"
#include "platform/image.h"

namespace chared {

// A name holds at most this many characters.
inline constexpr size_t HERO_NAME_MAX = 15;
inline constexpr int32_t CHAR_BACKSPACE = 8;
inline constexpr int32_t CHAR_SPACE = 32;
inline constexpr int32_t CHAR_LAST_NAME = 122; // "z"
// The help pictures' step of opacity per frame, and the slide's half-way point
// and full width.
inline constexpr float HELP_FADE_STEP = 0.02f;
inline constexpr int32_t SLIDE_HALF = -512;
inline constexpr int32_t SLIDE_FULL = -1024;
// The help strip's frames are centred on the screen, the lower at y 705 and the
// upper at y 25.
inline constexpr float HELP_MSG_X = 112.0f;
inline constexpr float HELP_MSG_LOWER_Y = 705.0f;
inline constexpr float HELP_MSG_UPPER_Y = 25.0f;
// The level-up heading rests on y 28 and eases down to it.
inline constexpr float LEVEL_HEADING_Y = 28.0f;
inline constexpr float TITLE_DROP_FACTOR = 0.95f;
// The scroll tracks of both skill lists: 124 pixels from ceY + 294; each list
// shows 10 rows.
inline constexpr float SCROLL_TRACK = 124.0f;
inline constexpr int32_t SCROLL_TRACK_TOP = 294;
inline constexpr int32_t SKILL_ROWS_SHOWN = 10;
// The skill rows of both lists start below ceY + 281, 15 pixels apart.
inline constexpr int32_t SKILL_ROWS_TOP = 281;
inline constexpr int32_t SKILL_ROW_H = 15;

// ---- Leaving the editor, premades, sell-back and name (char_editor_exit.cpp)
// The sound of a character leaving the editor for the game.
inline constexpr const char *CHARED_SLIDE_SOUND = "2_chared_slide";
// A skill level sold back returns 1 point; the last one, which unlearns the
// skill, returns the 3 that learning it cost.
inline constexpr int32_t SKILL_REFUND_LEVEL = 1;
inline constexpr int32_t SKILL_REFUND_UNLEARN = 3;
// The log colour of a level-up's gains (222, 222, 222).
inline constexpr int32_t LEVEL_UP_LOG_COLOUR = 5;
// A Magick User or a Healer below this shown attribute is warned on leaving.
inline constexpr int32_t CASTER_ATTRIBUTE_MIN = 15;
struct TCasterWarning {
  int32_t Class;
  int32_t Attribute;
  const char *Text;
};
inline constexpr TCasterWarning CASTER_WARNINGS[] = {
    {3, ATT_INTELLIGENCE,
     "You have chosen to be a Magick User. To learn even the most basic "
     "Elemental spell requires an *Intelligence of at least 15."},
    {4, ATT_WISDOM,
     "You have chosen to be a Healer. To learn even the most basic Divination "
     "spell requires a *Wisdom of at least 15."},
};
// A level-up's gains by class 1 to 5 (row 0 for a class out of range): hit
// points (endurance / 5 + strength / 10) x levels + Hit_Step, mana points
// (perception / 5 + Mana_Tenth / 10) x levels + Mana_Step.
struct TLevelUpGain {
  int32_t Hit_Step;
  int32_t Mana_Tenth;
  int32_t Mana_Step;
};
inline constexpr TLevelUpGain LEVEL_UP_GAINS[6] = {
    {0, ATT_INTELLIGENCE, 0},  {1, ATT_INTELLIGENCE, -1},
    {1, ATT_INTELLIGENCE, -1}, {-1, ATT_INTELLIGENCE, 1},
    {-1, ATT_WISDOM, 1},       {1, ATT_WISDOM, -1},
};

// The skill that a title grants while a new character is made, by title number
// 1 to 25.
inline constexpr int32_t CREATION_TITLE_SKILL[26] = {
    0, 25, 16, 3,  23, 22, 6,  10, 3,  12, 9, 25, 22,
    2, 2,  2,  23, 24, 3,  24, 23, 21, 18, 3, 2,  22};

// The skill a level-up shows and protects, by the text of the hero's class
// title.
struct TTitleSkill {
  const char *Title;
  int32_t Skill;
};
inline constexpr TTitleSkill LEVEL_UP_TITLE_SKILL[] = {
    {"Mercenary", 25},  {"Bard", 11},       {"Illusionist", 3},
    {"Sawbones", 23},   {"Naturalist", 22}, {"Preserver", 6},
    {"Shadowlark", 2},  {"Conjuror", 3},    {"True Druid", 12},
    {"Guardian", 22},   {"Paladin", 25},    {"Rebel", 22},
    {"Mage", 3},        {"Cleric", 2},      {"Shepherd", 2},
    {"Berserker", 23},  {"Assassin", 24},   {"Necromancer", 3},
    {"Warlock", 24},    {"Blighter", 23},   {"Barbarian", 21},
    {"Thief", 16},      {"Mystic", 3},      {"Theurgist", 2},
    {"Vanquisher", 22},
};

// Plays a loaded sound once; a sound that did not load stays silent.
void Play(const std::shared_ptr<plat::Sound> &sound);
// Skill id of a title text in the level-up table; titles it lacks take the
// creation table's skill by title number.
int32_t Level_Up_Title_Skill(const TEntity &hero);
// The hero's portrait picture: "port" + number, or the custom portrait; null
// when none loads.
std::shared_ptr<plat::Image> Portrait_Of(int32_t number);

} // namespace chared
