#include "ui/stats_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/program_state.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "ui/pointer.h"
#include "ui/window_drawing.h"

std::shared_ptr<TStats> GUI_Stats;

namespace {

constexpr const char* STATS_WINDOW_FILE = "stats_window.png";
// The player's own portrait, in the program's folder, and its one accepted size.
constexpr int32_t STATS_PORTRAIT_SIDE = 64;
constexpr int32_t PORTRAIT_CUSTOM = -1;
constexpr int32_t PORTRAIT_MAN = 1;
constexpr int32_t PORTRAIT_WOMAN = 7;
constexpr int32_t SEX_WOMAN = 2;  // Sex 1 is a man

// The glide toward the window's place: this share of the way each frame.
constexpr float GLIDE_SHARE = 0.4f;

// The skill list: rows 17 apart from y + 346, the scroll track 125 long from y + 359.
constexpr int32_t STATS_ROW_PITCH = 17;
constexpr int32_t STATS_ROW_TOP = 346;
constexpr float TRACK_LENGTH = 125;
constexpr int32_t TRACK_TOP = 359;
constexpr float LIST_BOX_ALPHA = 0.75f;
// The level line falls back to the tooltip font when wider than this in the game font.
constexpr int32_t LEVEL_LINE_ROOM = 198;
// The identity line ("Female Atheistic Magick User"), centred on x + 171, does the same when it
// would reach the portrait's frame (its right edge at x + 77) or the window's rim on the right.
constexpr int32_t IDENTITY_LINE_ROOM = 188;
// A skill's name, from x + 32 to its box's end at x + 173, does the same, so that a long name
// ("Bludgeoning Weapons") does not run into the number beside it.
constexpr int32_t SKILL_NAME_ROOM = 141;

// Colours of a number against its base value, by the equipment's condition, and of a resisted
// element carrying a bonus.
struct TStatColour {
    int r, g, b;
};
constexpr TStatColour WHITE{255, 255, 255};
constexpr TStatColour BELOW_BASE{255, 120, 120};
constexpr TStatColour SKILL_ABOVE_BASE{140, 160, 255};
constexpr TStatColour ATTRIBUTE_ABOVE_BASE{120, 160, 255};
constexpr TStatColour BONUS_BLUE{120, 160, 255};
constexpr TStatColour WORN_RED{250, 0, 0};
constexpr TStatColour WORN_ORANGE{240, 180, 0};
constexpr float WORN_BADLY = 0.5f;
constexpr float WORN_SOMEWHAT = 0.8f;

constexpr const char* SEX_WORDS[] = {"", "Male", "Female"};
constexpr const char* AXIOM_WORDS[] = {"", "Atheistic", "Druidic", "Virtuous", "Nefarious", "Agnostic"};
constexpr const char* CLASS_WORDS[] = {"", "Fighter", "Rogue", "Magick User", "Healer", "Ranger"};

template <size_t N>
std::string Word(const char* const (&words)[N], int32_t n) {
    return n >= 1 && size_t(n) < N ? words[n] : "";
}

void Set_Stat_Colour(TStatColour c) {
    plat::SetColor(c.r, c.g, c.b);
}

TStatColour Against_Base(int32_t net, int32_t base, TStatColour above) {
    if (net < base) return BELOW_BASE;
    if (net > base) return above;
    return WHITE;
}

TStatColour By_Condition(float wear) {
    if (wear < WORN_BADLY) return WORN_RED;
    if (wear < WORN_SOMEWHAT) return WORN_ORANGE;
    return WHITE;
}

TStatColour Resistance_Colour(int32_t bonus_flag) {
    return bonus_flag == 1 ? BONUS_BLUE : WHITE;
}

void Centred_Number(int32_t n, TStatColour c, int32_t cx, int32_t y) {
    Set_Stat_Colour(c);
    plat::DrawTextCentred(std::to_string(n), cx, y);
}

int32_t Glide(int32_t at, int32_t target) {
    if (at > target) at = int32_t(float(at) - float(at - target) * GLIDE_SHARE);
    if (at < target) at = int32_t(float(at) + float(target - at) * GLIDE_SHARE);
    return at;
}

std::shared_ptr<plat::Image> Load_Portrait(const TEntity& hero) {
    if (hero.Portrait != PORTRAIT_CUSTOM)
        return plat::LoadImage(GFXpath + "port" + std::to_string(hero.Portrait) + ".png");
    if (plat::FileType(CUSTOM_PORTRAIT_FILE) == plat::FILETYPE_FILE) {
        auto own = plat::LoadImage(CUSTOM_PORTRAIT_FILE);
        if (own && own->Width() == STATS_PORTRAIT_SIDE && own->Height() == STATS_PORTRAIT_SIDE) return own;
    }
    const int32_t stock = hero.Sex == SEX_WOMAN ? PORTRAIT_WOMAN : PORTRAIT_MAN;
    return plat::LoadImage(GFXpath + "port" + std::to_string(stock) + ".png");
}

// The skills the hero knows now (a net value above 0), in skill order.
int32_t Known_Skills(const TEntity& hero, std::array<int32_t, SKILL_COUNT>& known) {
    int32_t n = 0;
    for (int32_t s = 1; s <= SKILL_COUNT; ++s)
        if (hero.NET_SKILL[size_t(s)] > 0) known[size_t(n++)] = s;
    return n;
}

// Selects the game font, or the smaller tooltip font when the text is wider than its room in the
// game font.
void Fitting_Font(const std::string& text, int32_t room) {
    plat::SetImageFont(GameFont);
    if (plat::TextWidth(text) > room) plat::SetImageFont(TooltipFont);
}

void Draw_Header(const TStats& w, const TEntity& hero) {
    plat::SetImageFont(GameFont);
    plat::SetColor(SHADOW_GREY, SHADOW_GREY, SHADOW_GREY);
    plat::DrawTextCentred(hero.Name + " the " + Class_Title(hero), w.x + 137, w.y + 7);
    plat::SetColor(32, 26, 10);
    const std::string identity =
        Word(SEX_WORDS, hero.Sex) + " " + Word(AXIOM_WORDS, hero.Axiom) + " " + Word(CLASS_WORDS, hero.Class);
    Fitting_Font(identity, IDENTITY_LINE_ROOM);
    plat::DrawTextCentred(identity, w.x + 171, w.y + 29);
    const std::string level = "Level " + std::to_string(hero.Current_Level) + " (" + Level_Title(hero) + ")";
    Fitting_Font(level, LEVEL_LINE_ROOM);
    plat::DrawTextCentred(level, w.x + 171, w.y + 45);
}

void Draw_Skill_List(TStats& w, const TEntity& hero) {
    std::array<int32_t, SKILL_COUNT> known{};
    w.Total_Known_Skills = Known_Skills(hero, known);
    if (w.Skills_Scroll > w.Total_Known_Skills - STATS_SKILL_ROWS)
        w.Skills_Scroll = std::max(w.Total_Known_Skills - STATS_SKILL_ROWS, 0);
    const float h = TRACK_LENGTH / float(std::max(w.Total_Known_Skills - (STATS_SKILL_ROWS - 1), 1));
    plat::SetColor(247, 223, 181);
    plat::SetAlpha(LIST_BOX_ALPHA);
    plat::DrawRect(float(w.x + 200), float(w.y + TRACK_TOP) + h * float(w.Skills_Scroll), 10, h);
    plat::SetAlpha(1.0f);
    for (int32_t k = 0; k < STATS_SKILL_ROWS; ++k) {
        const int32_t n = w.Skills_Scroll + k;
        if (n >= w.Total_Known_Skills) break;
        const size_t s = size_t(known[size_t(n)]);
        const int32_t top = w.y + STATS_ROW_TOP + STATS_ROW_PITCH * k;
        plat::SetColor(0, 0, 0);
        plat::SetAlpha(LIST_BOX_ALPHA);
        plat::DrawRect(float(w.x + 175), float(top), 21, 16);
        plat::DrawRect(float(w.x + 26), float(top), 147, 16);
        plat::SetAlpha(1.0f);
        // The number in the game font, whatever font the name above it took.
        plat::SetImageFont(GameFont);
        Centred_Number(hero.NET_SKILL[s], Against_Base(hero.NET_SKILL[s], hero.SKILL[s], SKILL_ABOVE_BASE), w.x + 185,
                       top - 1);
        Set_Stat_Colour(WHITE);
        Fitting_Font(Skill_Name[s], SKILL_NAME_ROOM);
        plat::DrawText(Skill_Name[s], float(w.x + 32), float(top - 2));
    }
}

// The attributes, resistances and combat values are drawn in the drawing layer's plain face; ours
// has no built-in font, so the game font stands for it.
void Draw_Stat_Values(const TStats& w, const TEntity& hero) {
    plat::SetImageFont(GameFont);
    for (size_t i = 1; i < ENTITY_ATTRIBUTE_SLOTS; ++i) {
        Centred_Number(hero.NET_ATT[i], Against_Base(hero.NET_ATT[i], hero.ATTRIBUTE[i], ATTRIBUTE_ABOVE_BASE),
                       w.x + 192, w.y + 70 + 20 * int32_t(i - 1));
    }
    const int32_t rx = w.x + 240;
    Centred_Number(hero.NET_ELM_RESIST, Resistance_Colour(hero.FLAG_BONUS_R1), rx, w.y + 259);
    Centred_Number(hero.NET_TOX_RESIST, Resistance_Colour(hero.FLAG_BONUS_R2), rx, w.y + 277);
    Centred_Number(hero.NET_MAG_RESIST, Resistance_Colour(hero.FLAG_BONUS_R3), rx, w.y + 295);
    Centred_Number(hero.NET_DIS_RESIST, Resistance_Colour(hero.FLAG_BONUS_R4), rx, w.y + 313);
    const int32_t cx = w.x + 115;
    Centred_Number(hero.NET_TOHIT, WHITE, cx, w.y + 259);
    Centred_Number(hero.NET_DAMAGE, By_Condition(hero.Mean_Weapon_Wear), cx, w.y + 277);
    Centred_Number(hero.BONUS_DAMAGE, WHITE, w.x + 143, w.y + 277);
    const TStatColour armour = By_Condition(hero.Mean_Armor_Wear);
    Centred_Number(hero.NET_AR, armour, cx, w.y + 295);
    Centred_Number(hero.DamageRed, armour, cx, w.y + 313);
}

// One row up or down by the arrows' clicks and the wheel over the list; the frame of the press
// only.
void Scroll_Input(TStats& w) {
    if (!Pointer) return;
    const bool can_go_up = w.Skills_Scroll > 0;
    const bool can_go_down = w.Skills_Scroll < w.Total_Known_Skills - STATS_SKILL_ROWS;
    if (Pointer->M1 == BUTTON_PRESSED) {
        if (Pointer->Focus == FOCUS_STATS_UP && can_go_up) --w.Skills_Scroll;
        if (Pointer->Focus == FOCUS_STATS_DOWN && can_go_down) ++w.Skills_Scroll;
    }
    if (Pointer->Focus == FOCUS_SKILL_LIST) {
        if (Pointer->Wheel == 1 && can_go_up) --w.Skills_Scroll;
        if (Pointer->Wheel == -1 && can_go_down) ++w.Skills_Scroll;
    }
}

}  // namespace

TStatsPlace Stats_Window_Place(bool inventory_open, bool equipment_open) {
    if (inventory_open && equipment_open) return {730, 40};
    if (inventory_open) return {450, 20};
    if (equipment_open) return {330, 20};
    return {15, 20};
}

void TStats::Open(TStatsPlace place) {
    Stats_Window = plat::LoadImage(GFXpath + STATS_WINDOW_FILE);
    WIDTH = Stats_Window ? float(Stats_Window->Width() - 1) : 0.0f;
    HEIGHT = Stats_Window ? float(Stats_Window->Height() - 1) : 0.0f;
    x = place.x;
    y = place.y;
    X1 = X2 = float(x) + WIDTH / 2;
    Y1 = Y2 = float(y) + HEIGHT / 2;
    XStep = WIDTH / 2 / float(STATS_POP_UP_FRAMES);
    YStep = HEIGHT / 2 / float(STATS_POP_UP_FRAMES);
    if (Player) Player_Port = Load_Portrait(*Player);
}

int32_t TStats::Draw_Window(TStatsPlace target) {
    if (Draw_Pop_Up_Outline(*this, STATS_POP_UP_FRAMES)) return 0;
    if (!Player) return 0;
    const TEntity& hero = *Player;
    x = Glide(x, target.x);
    y = Glide(y, target.y);
    Set_Stat_Colour(WHITE);
    if (Stats_Window) plat::DrawImage(Stats_Window, float(x), float(y));
    GUI_SHADE(x, y, int32_t(WIDTH), int32_t(HEIGHT));
    if (Player_Port) plat::DrawImage(Player_Port, float(x + 10), float(y + 32));
    Draw_Header(*this, hero);
    Draw_Skill_List(*this, hero);
    Draw_Stat_Values(*this, hero);
    Scroll_Input(*this);
    return 0;
}

void Reset_Stats_Window_Globals() {
    GUI_Stats.reset();
}
