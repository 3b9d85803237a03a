// What the character editor's source files share: its layout constants, its
// tables and the small helpers each part of the editor uses. Only the editor's
// own files include this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/char_editor.h"
#include "model/entity.h"
#include "platform/image.h"
#include "ui/window_drawing.h"

namespace chared {

// A name holds at most this many characters.
inline constexpr size_t HERO_NAME_MAX = 15;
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
inline constexpr const char* CHARED_SLIDE_SOUND = "2_chared_slide";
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
    const char* Text;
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
    {0, ATT_INTELLIGENCE, 0},  {1, ATT_INTELLIGENCE, -1}, {1, ATT_INTELLIGENCE, -1},
    {-1, ATT_INTELLIGENCE, 1}, {-1, ATT_WISDOM, 1},       {1, ATT_WISDOM, -1},
};

// The skill that a title grants while a new character is made, by title number
// 1 to 25.
inline constexpr int32_t CREATION_TITLE_SKILL[26] = {0, 25, 16, 3,  23, 22, 6,  10, 3,  12, 9, 25, 22,
                                                     2, 2,  2,  23, 24, 3,  24, 23, 21, 18, 3, 2,  22};

// ---- Sex, origin, axiom, class and title (char_editor_choices.cpp) ----
// The first portrait of each sex: 1 to 6 are the men's, 7 to 12 the women's.
inline constexpr int32_t FIRST_MALE_PORTRAIT = 1;
inline constexpr int32_t FIRST_FEMALE_PORTRAIT = 7;
// The choices per column: sex 1 and 2, origin, axiom and class 1 to 5.
inline constexpr int32_t SEXES = 2;
inline constexpr int32_t CHOICES = 5;
// The bonuses of origin 1 to 5 to attributes 1 to 8 (strength to
// concentration): +2 to one attribute and +1 to another.
inline constexpr int32_t ORIGIN_BONUS[CHOICES + 1][9] = {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 2, 0, 0, 0, 0, 1},
                                                         {0, 1, 0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 2, 0},
                                                         {0, 0, 1, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 1, 2, 0, 0}};
// A title-granted skill is given its first level free; a skill learned first
// costs this much more for it, and a level that cannot be added above the
// top level is paid out as one point.
inline constexpr int32_t GRANTED_LEVEL_REFUND = 2;
inline constexpr int32_t SKILL_TOP_LEVEL = 5;

// Title number 1 to 25 of an axiom and a class, each 1 to 5; 0 while either is
// not chosen.
int32_t Title_Number(int32_t axiom, int32_t hero_class);
// The skill a new character's title grants, by title number; 0 for none.
int32_t Creation_Title_Skill(int32_t title_number);

// The skill a level-up shows and protects, by the text of the hero's class
// title.
struct TTitleSkill {
    const char* Title;
    int32_t Skill;
};
inline constexpr TTitleSkill LEVEL_UP_TITLE_SKILL[] = {
    {"Mercenary", 25}, {"Bard", 11},      {"Illusionist", 3}, {"Sawbones", 23},   {"Naturalist", 22},
    {"Preserver", 6},  {"Shadowlark", 2}, {"Conjuror", 3},    {"True Druid", 12}, {"Guardian", 22},
    {"Paladin", 25},   {"Rebel", 22},     {"Mage", 3},        {"Cleric", 2},      {"Shepherd", 2},
    {"Berserker", 23}, {"Assassin", 24},  {"Necromancer", 3}, {"Warlock", 24},    {"Blighter", 23},
    {"Barbarian", 21}, {"Thief", 16},     {"Mystic", 3},      {"Theurgist", 2},   {"Vanquisher", 22},
};

// ---- Drawing: the layout of the second and closing stages of Draw.
// The counters of points left, centred, and their colours: red below 1, else the pulse colour
// (140, 160, 250) + (115, 95, 5) x Sys.PulseAlpha.
inline constexpr int32_t ATTRIBUTE_POINTS_X = 728, ATTRIBUTE_POINTS_Y = 332;
inline constexpr int32_t SKILL_POINTS_X = 268, SKILL_POINTS_Y = 283;
inline constexpr int32_t POINTS_SPENT_RGB[3] = {255, 50, 50};
inline constexpr float PULSE_FROM[3] = {140.0f, 160.0f, 250.0f};
inline constexpr float PULSE_SPAN[3] = {115.0f, 95.0f, 5.0f};
// The scroll thumbs: 12 wide, white at this alpha.
inline constexpr float SCROLL_THUMB_W = 12.0f;
inline constexpr float SCROLL_THUMB_ALPHA = 0.4f;
// The portrait, 64 x 64; the attribute values centred on ceX + 737 (green, white under the
// pointer) and the row highlight at ceX + 558, 2 above the row.
inline constexpr int32_t PORTRAIT_X = 470, PORTRAIT_Y = 110, PORTRAIT_SIZE = 64;
inline constexpr int32_t ATTRIBUTE_VALUE_X = 737;
inline constexpr int32_t ATTRIBUTE_GREEN[3] = {100, 255, 120};
inline constexpr int32_t ATTRIBUTE_HL_X = 558, ATTRIBUTE_HL_RISE = 2;
// The name at ceX + 95, ceY + 20; the quill after it at ceY - 18, shown 4 ticks of the 10 Hz
// timer out of 8. A level-up draws the name and the titles grey.
inline constexpr int32_t NAME_X = 95, NAME_Y = 20, QUILL_Y = -18;
inline constexpr int32_t QUILL_CYCLE = 8, QUILL_SHOWN = 4;
inline constexpr int32_t LEVEL_UP_GREY = 160;
// The class title and the title-granted skill, each over a SHADOW_GREY shadow one pixel right
// and down.
inline constexpr int32_t CLASS_TITLE_X = 70, TITLE_SKILL_X = 273, TITLE_LINE_Y = 216;
// The skill lists: the hover bar 172 x 15 in (0, 50, 160); names of the available list at
// ceX + 48; the known list's badge at ceX + 312, its value centred on ceX + 321 over a shadow,
// its name at ceX + 334; row i (1 to 10) of the texts at ceY + 264 + 15 i.
inline constexpr int32_t HOVER_BAR_RGB[3] = {0, 50, 160};
inline constexpr int32_t AVAIL_NAME_X = 48, KNOWN_NAME_X = 334;
inline constexpr int32_t SKILL_TEXT_TOP = 264, SKILL_BADGE_TOP = 266, SKILL_VALUE_TOP = 265;
inline constexpr int32_t SKILL_VALUE_X = 321;
// The new-skill effect on the badge of the learned skill's row.
inline constexpr int32_t NEW_SKILL_FX_X = 322, NEW_SKILL_FX_TOP = 273;
// The help text from ceX + 35, ceY + 465; the top layer at ceX + 35, ceY + 94.
inline constexpr int32_t HELP_TEXT_X = 35, HELP_TEXT_Y = 465;
inline constexpr int32_t TOP_LAYER_X = 35, TOP_LAYER_Y = 94;
// The focus outlines, light green, corners relative to the editor origin.
struct TFocusOutline {
    int32_t Focus;
    int32_t X1, Y1, X2, Y2;
};
inline constexpr TFocusOutline FOCUS_OUTLINES[] = {
    {CEFOCUS_FINISH, 554, 392, 799, 447},
    {CEFOCUS_PORTRAIT, 470, 110, 534, 174},
    {CEFOCUS_CUSTOM_PORTRAIT, 466, 191, 539, 214},
};
inline constexpr int32_t OUTLINE_RGB[3] = {100, 255, 100};

// Skill id of a title text in the level-up table; titles it lacks take the
// creation table's skill by title number.
int32_t Level_Up_Title_Skill(const TEntity& hero);
// The hero's portrait picture: "port" + number, or the custom portrait; null
// when none loads.
std::shared_ptr<plat::Image> Portrait_Of(int32_t number);

// ---- Pointer regions, skill-list hover and spending points (char_editor_regions.cpp) ----
// A skill's first level costs this many skill points, each further level one; while the editor
// is open a skill rises at most this many levels above its level at the opening.
inline constexpr int32_t SKILL_LEARN_COST = 3;
inline constexpr int32_t SKILL_RAISE_COST = 1;
inline constexpr int32_t SKILL_RISE_LIMIT = 5;
// The built-in portraits: 1 to 6 the men's, 7 to 12 the women's.
inline constexpr int32_t PORTRAITS_PER_SEX = 6;
// The hover zones of the two skill lists lie strictly between these offsets from ceX; the rows
// strictly between ceY + SKILL_ROWS_TOP and ceY + SKILL_ROWS_TOP + 150.
inline constexpr int32_t AVAIL_LIST_LEFT = 38;
inline constexpr int32_t AVAIL_LIST_RIGHT = 210;
inline constexpr int32_t KNOWN_LIST_LEFT = 312;
inline constexpr int32_t KNOWN_LIST_RIGHT = 484;
// The hover bar behind the row under the pointer.
inline constexpr int32_t SKILL_BAR_W = 172;
// The lists of TSkillRow::List.
inline constexpr int32_t SKILL_LIST_NONE = 0;
inline constexpr int32_t SKILL_LIST_AVAILABLE = 1;
inline constexpr int32_t SKILL_LIST_KNOWN = 2;

// The skill-list row under a pointer: the list (SKILL_LIST_*), the row 0 to 9 (-1 for none),
// the skill 1 to 26 the row shows (0 for none) and the top-left corner of the row's hover bar.
// Only a row that shows a skill is hovered: the bar is drawn, the row selected and its help
// shown only while Skill is not 0.
struct TSkillRow {
    int32_t List = SKILL_LIST_NONE;
    int32_t Row = -1;
    int32_t Skill = 0;
    int32_t Bar_X = 0;
    int32_t Bar_Y = 0;
};
// The one rule for the row under the pointer at (x, y), shared by the update's selection and the
// drawing's hover bar: row r = (y - (ceY + 281)) div 15 inside the rows' band; the available
// list's row r shows skill Avail_Skills_Hnd + r + 1, the known list's the known-list entry
// Known_Skills_Hnd + r + 1. Reads stay within entries 1 to 26 whatever the scroll positions hold.
TSkillRow Skill_Row_Under_Pointer(const TCharEd& ed, int32_t x, int32_t y);
// Entry `position` (1 to 26) of the available list (the skill of that number) and of the known
// list (kSkill_List); 0 for a position outside 1 to 26 or past the known list's end.
int32_t Avail_List_Entry(int32_t position);
int32_t Known_List_Entry(const TCharEd& ed, int32_t position);

}  // namespace chared
