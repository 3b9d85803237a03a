#include "game/interface_layer.h"

#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/timers.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"
#include "ui/window_drawing.h"
#include "world/effect_recipes.h"
#include "world/effects.h"
#include "world/zone_files.h"

float MenuRot1 = 0;
float MenuRot2 = 0;
TWarningPlaques Warning_Plaque;
const char* const Warning_Plaque_File[PLAQUE_COUNT] = {"warning_paralyzed.png", "warning_stunned.png"};

namespace {

// ---- Interface bar --------------------------------------------------------------------------

// The archery target's centre on the right panel's map.
constexpr float ARCHERY_TARGET_X = 864;
constexpr float ARCHERY_TARGET_Y = 162;
// The label plaque above a button: its top, the gradient rows, the stem and the text rows.
constexpr int32_t LABEL_PLAQUE_TOP = 543;
constexpr int32_t LABEL_PLAQUE_HEIGHT = 17;
constexpr int32_t LABEL_PLAQUE_ROWS = 15;
constexpr int32_t LABEL_PADDING = 10;
constexpr int32_t LABEL_STEM_HALF = 5;
constexpr int32_t LABEL_STEM_TOP = 559;
constexpr int32_t LABEL_STEM_HEIGHT = 30;
constexpr int32_t LABEL_SHADOW_Y = 547;
constexpr int32_t LABEL_TEXT_Y = 546;
// The centre column of button 0 and the row of the flare stars.
constexpr int32_t MENU_BAR_CENTRE = 39;
constexpr float MENU_FLARE_Y = 582;
// A flare's strength lost at each frame it is drawn.
constexpr float MENU_FLARE_FADE = 0.004f;
// The two flare stars and the god-mode star among the effect pictures.
using effect_recipe::FX_BLUE_STAR;
using effect_recipe::FX_RED_STAR;
using effect_recipe::FX_WHITE_STAR;
// Buttons with something of their own on the bar.
constexpr int32_t BUTTON_INVENTORY = 1;
constexpr int32_t BUTTON_EQUIPMENT = 2;
constexpr int32_t BUTTON_STATS = 3;
constexpr int32_t BUTTON_SPELL_BOOK = 6;
constexpr int32_t BUTTON_MIXER = 7;
constexpr int32_t BUTTON_COMBAT_MODE = 12;
constexpr int32_t BUTTON_CHALLENGES = 13;
constexpr int32_t BUTTON_GAME_MENU = 14;
// The torch flame on the torch button: its place, stretch and the cells it cycles through.
constexpr float BAR_FLAME_X = 51;
constexpr float BAR_FLAME_Y = 576;
constexpr float BAR_FLAME_SCALE_X = 1.75f;
constexpr float BAR_FLAME_SCALE_Y = 1.5f;
constexpr int32_t BAR_FLAME_CELLS = 5;

// ---- Belt and vitals ------------------------------------------------------------------------

// The belt: two rows of five slots, (x, y) the centre of the first and the steps between them.
constexpr int32_t BELT_X = 741;
constexpr int32_t BELT_Y = 661;
constexpr int32_t BELT_STEP_X = 61;
constexpr int32_t BELT_STEP_Y = 62;
constexpr int32_t BELT_ROW_SLOTS = 5;
// The torch count, centred on the torch button.
constexpr int32_t TORCH_COUNT_X = 54;
constexpr int32_t TORCH_COUNT_Y = 591;
constexpr float LEVEL_UP_X = 522;
constexpr float LEVEL_UP_Y = 570;
// The bars' frames in Color_Bar.
constexpr int32_t BAR_HEALTH = 0;
constexpr int32_t BAR_MANA = 1;
constexpr int32_t BAR_WEIGHT_LIGHT = 2;
constexpr int32_t BAR_WEIGHT_HEAVY = 3;
constexpr int32_t BAR_EXPERIENCE = 3;
constexpr int32_t BAR_HUNGER = 4;
constexpr int32_t BAR_THIRST = 5;
constexpr int32_t BAR_POISONED = 6;
// The weight ratios that change the weight bar's frame.
constexpr float WEIGHT_HEAVY = 0.89f;
constexpr float WEIGHT_FULL = 0.99f;
// Full hunger and thirst.
constexpr float HUNGER_FULL = 1000;
// The health bar flashes at 15 or less once the maximum is 30 or more, else at half or less.
constexpr int32_t HEALTH_FLASH_MAX = 30;
constexpr int32_t HEALTH_FLASH_AT = 15;
// The bars' left edges: left column, right column; the three rows.
constexpr float BAR_LEFT_X = 740;
constexpr float BAR_RIGHT_X = 890;
constexpr float BAR_ROW_1 = 449;
constexpr float BAR_ROW_2 = 520;
constexpr float BAR_ROW_3 = 589;
// The numbers under the bars: the centres and rows of the texts; their shadows lie 2 to the
// right and 1 below.
constexpr int32_t NUMBER_LEFT_X = 787;
constexpr int32_t NUMBER_RIGHT_X = 938;
constexpr int32_t NUMBER_ROW_1 = 471;
constexpr int32_t NUMBER_ROW_2 = 543;
constexpr int32_t NUMBER_SHADOW_DX = 2;
constexpr int32_t NUMBER_SHADOW_DY = 1;
// The warning plaque at the top left of the world view.
constexpr float PLAQUE_X = 100;
constexpr float PLAQUE_Y = 25;
// The god-mode star.
constexpr float GOD_STAR_X = 790;
constexpr float GOD_STAR_Y = 458;
constexpr int32_t FULL_TURN = 360;
// The dark of the label plaque (texts' shadows are SHADOW_GREY).
constexpr int32_t LABEL_DARK = 1;

// ---- Status icons, log, title -------------------------------------------------------------

// Status icons: the first place, the step between places, places to a row; the highlight frame
// and the frame of flag bit 1 less one; the focus code of place 0.
constexpr int32_t STATUS_ICON_X = 738;
constexpr int32_t STATUS_ICON_Y = 339;
constexpr int32_t STATUS_ICON_STEP = 32;
constexpr int32_t STATUS_ICON_ROW = 8;
constexpr int32_t STATUS_ICON_HIGHLIGHT = 63;
constexpr int32_t STATUS_FLAG_FRAME_BASE = 31;
constexpr int32_t STATUS_FIRST_FOCUS = 43;
constexpr int32_t STATUS_EFFECT_LAST = 30;
constexpr int32_t STATUS_FLAG_LAST = 26;
// The message log: the left edge, the bottom row, and how many rows it shows.
constexpr int32_t LOG_X = 15;
constexpr int32_t LOG_BOTTOM_Y = 732;
constexpr int32_t LOG_ROWS = 8;
// The title line, centred on the right panel's top edge, and the quick-spell line.
constexpr int32_t TITLE_CENTRE_X = 865;
constexpr int32_t TITLE_Y = -1;
constexpr int32_t QUICK_SPELL_X = 26;
constexpr int32_t QUICK_SPELL_Y = 5;
constexpr float QUICK_SPELL_ICON_X = 6;
constexpr float QUICK_SPELL_ICON_Y = 6;
constexpr const char* TRAVEL_LIST_TITLE = "Quick-Travel Locations";

int32_t Ticks(const std::shared_ptr<plat::Timer>& timer) {
    return timer ? timer->Ticks() : 0;
}

int32_t Button_Centre(int32_t k) {
    return MENU_BAR_CENTRE + MENU_BAR_STEP * k;
}

// The label of the button under the pointer; empty off the bar.
std::string Button_Label() {
    const int32_t k = Pointer->Focus - MENU_BAR_FOCUS;
    if (k < 0 || k >= MENU_BAR_BUTTONS) return {};
    return Menu_Bar_Button_Name[k];
}

void Draw_Archery_View() {
    if (!CheckBit(Sys.GUI_Mode, GUI_MODE_ARCHERY)) return;
    Draw_Strip_Cell(target_image, 0, ARCHERY_TARGET_X, ARCHERY_TARGET_Y);
    plat::SetAlpha(Sys.PulseAlpha);
    Draw_Strip_Cell(target_mark, 0, xpos, ypos);
    plat::SetAlpha(1);
}

// The plaque above the button under the pointer: dark border, brown gradient, stem, text.
void Draw_Button_Label(const std::string& label) {
    plat::SetImageFont(SmallFont);
    const int32_t cx = Button_Centre(Pointer->Focus - MENU_BAR_FOCUS);
    const int32_t half = Label_Plaque_Half(plat::TextWidth(label));
    plat::SetColor(LABEL_DARK, LABEL_DARK, LABEL_DARK);
    plat::DrawRect(float(cx - half - 1), float(LABEL_PLAQUE_TOP), float(2 * half + 3), float(LABEL_PLAQUE_HEIGHT));
    for (int32_t i = 0; i < LABEL_PLAQUE_ROWS; ++i) {
        plat::SetColor(60 + 5 * i, 25 + 5 * i, 5 * i);
        const float y = float(LABEL_PLAQUE_TOP + 1 + i);
        plat::DrawLine(float(cx - half), y, float(cx + half), y, true);
    }
    plat::DrawRect(float(cx - LABEL_STEM_HALF), float(LABEL_STEM_TOP), float(2 * LABEL_STEM_HALF),
                   float(LABEL_STEM_HEIGHT));
    const int32_t tw = plat::TextWidth(label);
    plat::SetColor(LABEL_DARK, LABEL_DARK, LABEL_DARK);
    plat::DrawText(label, float(cx - tw / 2), float(LABEL_SHADOW_Y));
    plat::SetColor(255, 255, 255);
    plat::DrawText(label, float(cx + 1 - tw / 2), float(LABEL_TEXT_Y));
}

// Each flaring button's two stars, turning apart and shrinking with the flare.
void Draw_Button_Flares() {
    for (int32_t k = 0; k < MENU_FLARE_COUNT; ++k) {
        if (!(MenuFlare[k] > 0)) continue;
        const float x = float(Button_Centre(k));
        plat::SetBlend(plat::LIGHTBLEND);
        plat::SetScale(MenuFlare[k], MenuFlare[k]);
        plat::SetRotation(MenuRot2);
        Draw_Strip_Cell(FX_Bitmap[FX_WHITE_STAR], 0, x, MENU_FLARE_Y);
        plat::SetRotation(MenuRot1);
        Draw_Strip_Cell(FX_Bitmap[FX_BLUE_STAR], 0, x, MENU_FLARE_Y);
        MenuFlare[k] -= MENU_FLARE_FADE;
        MenuRot1 -= 1;
        MenuRot2 += 1;
        plat::SetBlend(plat::ALPHABLEND);
        plat::SetRotation(0);
        plat::SetScale(1, 1);
    }
}

void Draw_Open_Window_Marks() {
    const auto mark = [](bool open, int32_t k) {
        if (open) Draw_Strip_Cell(menu_active, 0, float(Menu_Bar_Button_X(k)), float(MENU_BAR_Y));
    };
    mark(GUI_Inventory.gui != 0, BUTTON_INVENTORY);
    mark(GUI_Stats != nullptr, BUTTON_STATS);
    mark(GUI_Paperdoll != nullptr, BUTTON_EQUIPMENT);
    mark(CheckBit(Sys.GUI_Mode, GUI_MODE_JOURNAL) != 0, MENU_BAR_JOURNAL);
    mark(GUI_Mixer != nullptr, BUTTON_MIXER);
    mark(GUI_Spell != nullptr, BUTTON_SPELL_BOOK);
    mark(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_STATS) != 0, BUTTON_CHALLENGES);
    mark(CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) != 0, BUTTON_GAME_MENU);
}

void Draw_Bar_Torch_Flame() {
    if (!CheckBit(Player->Light, LIGHT_TORCH)) return;
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetScale(BAR_FLAME_SCALE_X, BAR_FLAME_SCALE_Y);
    Draw_Strip_Cell(Torch_Flame, Ticks(Sys._10hz) % BAR_FLAME_CELLS, BAR_FLAME_X, BAR_FLAME_Y);
    plat::SetScale(1, 1);
    plat::SetBlend(plat::ALPHABLEND);
}

// ---- Belt and vitals ------------------------------------------------------------------------

void Draw_Belt() {
    plat::SetImageFont(SmallFont);
    for (int32_t s = SLOT_FIRST_BELT; s <= SLOT_LAST_BELT; ++s) {
        const int32_t k = s - SLOT_FIRST_BELT;
        const auto& item = PInv->Item[s];
        if (item && item->Description > "0") {
            DrawIcon(item, BELT_X + BELT_STEP_X * (k % BELT_ROW_SLOTS), BELT_Y + BELT_STEP_Y * (k / BELT_ROW_SLOTS));
        }
    }
}

void Draw_Torch_Count() {
    plat::SetColor(LABEL_DARK, LABEL_DARK, LABEL_DARK);
    plat::DrawTextCentred(std::to_string(PInv->Torches), TORCH_COUNT_X, TORCH_COUNT_Y);
    plat::SetColor(255, 255, 255);
}

// A ratio below 0, or undefined, becomes 0.
float At_Least_0(float r) {
    return r >= 0 ? r : 0;
}
// A ratio above 1, or undefined, becomes 1.
float At_Most_1(float r) {
    return r <= 1 ? r : 1;
}

void Draw_Bar(int32_t frame, float ratio, float x, float y) {
    plat::SetScale(ratio, 1);
    Draw_Strip_Cell(Color_Bar, frame, x, y);
}

void Draw_Vital_Bars() {
    const TEntity& p = *Player;
    const float health = At_Least_0(float(p.Current_HP) / float(p.MAX_HP));
    const float mana = At_Least_0(float(p.Current_MP) / float(p.MAX_MP));
    const float weight = At_Most_1(p.Current_Weight / p.Maximum_Weight);
    const float experience =
        At_Most_1(float(p.Current_XP - p.Current_XP_Tier) / float(p.Next_XP_Tier - p.Current_XP_Tier));
    const float hunger = At_Least_0(float(p.Hunger) / HUNGER_FULL);
    const float thirst = At_Least_0(float(p.Thirst) / HUNGER_FULL);

    if (Health_Bar_Flashes(p.Current_HP, p.MAX_HP)) plat::SetAlpha(Sys.PulseAlpha);
    Draw_Bar(p.Effect[EFFECT_POISONED] != 0 ? BAR_POISONED : BAR_HEALTH, health, BAR_LEFT_X, BAR_ROW_1);
    plat::SetAlpha(1);
    Draw_Bar(BAR_MANA, mana, BAR_RIGHT_X, BAR_ROW_1);
    if (weight < WEIGHT_HEAVY) Draw_Bar(BAR_WEIGHT_LIGHT, weight, BAR_LEFT_X, BAR_ROW_2);
    if (weight > WEIGHT_HEAVY && weight < 1) Draw_Bar(BAR_WEIGHT_HEAVY, weight, BAR_LEFT_X, BAR_ROW_2);
    if (weight > WEIGHT_FULL) Draw_Bar(BAR_HEALTH, weight, BAR_LEFT_X, BAR_ROW_2);
    Draw_Bar(BAR_EXPERIENCE, experience, BAR_RIGHT_X, BAR_ROW_2);
    Draw_Bar(BAR_HUNGER, hunger, BAR_LEFT_X, BAR_ROW_3);
    Draw_Bar(BAR_THIRST, thirst, BAR_RIGHT_X, BAR_ROW_3);
    plat::SetScale(1, 1);
}

void Draw_Vital_Numbers() {
    const TEntity& p = *Player;
    const std::string health = std::to_string(p.Current_HP) + "/" + std::to_string(p.MAX_HP);
    const std::string mana = std::to_string(p.Current_MP) + "/" + std::to_string(p.MAX_MP);
    const std::string weight = round(p.Current_Weight) + "/" + round(p.Maximum_Weight) + " lbs";
    const std::string experience = std::to_string(p.Current_XP) + "/" + std::to_string(p.Next_XP_Tier);
    plat::SetImageFont(StatFont);
    const auto draw_all = [&](int32_t dx, int32_t dy) {
        plat::DrawTextCentred(health, NUMBER_LEFT_X + dx, NUMBER_ROW_1 + dy);
        plat::DrawTextCentred(mana, NUMBER_RIGHT_X + dx, NUMBER_ROW_1 + dy);
        plat::DrawTextCentred(weight, NUMBER_LEFT_X + dx, NUMBER_ROW_2 + dy);
        plat::DrawTextCentred(experience, NUMBER_RIGHT_X + dx, NUMBER_ROW_2 + dy);
    };
    plat::SetColor(SHADOW_GREY, SHADOW_GREY, SHADOW_GREY);
    draw_all(NUMBER_SHADOW_DX, NUMBER_SHADOW_DY);
    plat::SetColor(255, 255, 255);
    draw_all(0, 0);
}

// While the effect lasts: the plaque, once its picture is loaded. The first frame that needs it
// loads it and shows nothing; a missing picture is tried once in the run and never shown.
void Draw_Warning_Plaque(int32_t effect, int32_t plaque) {
    if (Player->Effect[effect] == 0) return;
    auto& image = Warning_Plaque.image[plaque];
    if (!image) {
        if (!Warning_Plaque.tried[plaque]) {
            Warning_Plaque.tried[plaque] = true;
            image = plat::LoadImage(GFXpath + Warning_Plaque_File[plaque]);
        }
        return;
    }
    Draw_Strip_Cell(image, 0, PLAQUE_X, PLAQUE_Y);
}

void Draw_God_Star() {
    if (Sys.GodMode == 0) return;
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetRotation(float(Ticks(Sys._10hz) % FULL_TURN));
    Draw_Strip_Cell(FX_Bitmap[FX_RED_STAR], 0, GOD_STAR_X, GOD_STAR_Y);
    plat::SetRotation(0);
    plat::SetBlend(plat::ALPHABLEND);
}

// ---- Status icons, log, title -------------------------------------------------------------

void Draw_Status_Icon(int32_t& n, int32_t frame) {
    const float x = float(STATUS_ICON_X + STATUS_ICON_STEP * (n % STATUS_ICON_ROW));
    const float y = float(STATUS_ICON_Y + STATUS_ICON_STEP * (n / STATUS_ICON_ROW));
    Draw_Strip_Cell(StatusIcons, frame, x, y);
    if (Pointer->Focus == STATUS_FIRST_FOCUS + n) Draw_Strip_Cell(StatusIcons, STATUS_ICON_HIGHLIGHT, x, y);
    ++n;
}

// The active effects, then the set flag bits, on one run of places (the same walk as the click
// answer of the right panel).
void Draw_Status_Icons() {
    int32_t n = 0;
    for (int32_t i = 1; i <= STATUS_EFFECT_LAST; ++i) {
        if (Player->Effect[i] > 0) Draw_Status_Icon(n, i);
    }
    for (int32_t b = 1; b <= STATUS_FLAG_LAST; ++b) {
        if (CheckBit(Player->FLAG, b)) Draw_Status_Icon(n, b + STATUS_FLAG_FRAME_BASE);
    }
}

// The log eases one step toward the requested offset, then shows the rows its offset leaves in
// view: at rest the newest eight, scrolled back seven with the bottom row empty.
void Draw_Message_Log() {
    plat::SetImageFont(GameFont);
    Ease_Message_Scroller();
    const int32_t s = Message_Scroller / MESSAGE_ROW_HEIGHT;
    int32_t j = 0;
    for (const auto& line : Message_List) {
        plat::SetColor(line->mR, line->mG, line->mB);
        if (s < j && j < s + LOG_ROWS) {
            plat::DrawKeptText(line->TextLine, float(LOG_X),
                               float(LOG_BOTTOM_Y - MESSAGE_ROW_HEIGHT * j + Message_Scroller));
        }
        if (Message_Scroller == 0 && j == 0) plat::DrawKeptText(line->TextLine, float(LOG_X), float(LOG_BOTTOM_Y));
        ++j;
    }
}

// The zone's name (or the quick-travel heading) and the readied quick spell, each over a shadow
// one pixel to the right and below.
void Draw_Title_Lines() {
    const std::string title = CheckBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST) ? TRAVEL_LIST_TITLE : Map_Name;
    const int32_t half = plat::TextWidth(title) / 2;
    const int32_t q = Sys.SelectQuickSpell;
    std::string spell;
    if (q >= 0 && q < ENTITY_QUICK_SPELL_SLOTS && !Player->Readied_Spell[q].empty()) {
        spell = Player->Readied_Spell[q] + ", L" + std::to_string(Player->Readied_Spell_Level[q]);
    }
    plat::SetColor(SHADOW_GREY, SHADOW_GREY, SHADOW_GREY);
    // An empty title (a zone without a name) is drawn as nothing at all.
    if (!title.empty()) plat::DrawText(title, float(TITLE_CENTRE_X + 1 - half), float(TITLE_Y + 1));
    if (!spell.empty()) plat::DrawText(spell, float(QUICK_SPELL_X + 1), float(QUICK_SPELL_Y + 1));
    plat::SetColor(255, 255, 255);
    if (!spell.empty()) {
        plat::DrawText(spell, float(QUICK_SPELL_X), float(QUICK_SPELL_Y));
        Draw_Strip_Cell(minispell, 0, QUICK_SPELL_ICON_X, QUICK_SPELL_ICON_Y);
    }
    if (!title.empty()) plat::DrawText(title, float(TITLE_CENTRE_X - half), float(TITLE_Y));
}

}  // namespace

int32_t Label_Plaque_Half(int32_t text_width) {
    return (text_width + LABEL_PADDING) / 2;
}

bool Health_Bar_Flashes(int32_t current_hp, int32_t max_hp) {
    if (max_hp >= HEALTH_FLASH_MAX) return current_hp <= HEALTH_FLASH_AT;
    return current_hp <= max_hp / 2;
}

void Draw_Interface_Bar() {
    Draw_Archery_View();
    const std::string label = Button_Label();
    if (!label.empty()) Draw_Button_Label(label);
    Draw_Button_Flares();
    Draw_Open_Window_Marks();
    if (Sys.Quest[QUEST_JOURNAL_NEWS] != 0) Draw_Menu_Bar_Hilite(MENU_BAR_JOURNAL, Sys.PulseAlpha);
    for (int32_t k = 0; k < MENU_BAR_BUTTONS; ++k) {
        if (!label.empty() && k == Pointer->Focus - MENU_BAR_FOCUS) Draw_Menu_Bar_Hilite(k, 1);
        Draw_Menu_Bar_Button(k);
    }
    Draw_Strip_Cell(menu_combatmode, Sys.CombatMode, float(Menu_Bar_Button_X(BUTTON_COMBAT_MODE)), float(MENU_BAR_Y));
    Draw_Bar_Torch_Flame();
}

void Draw_Belt_And_Vitals() {
    Draw_Belt();
    Draw_Torch_Count();
    if (Sys.Level_Notify != 0) {
        plat::SetAlpha(Sys.PulseAlpha);
        Draw_Strip_Cell(LevelUp, 0, LEVEL_UP_X, LEVEL_UP_Y);
        plat::SetAlpha(1);
    }
    Draw_Vital_Bars();
    Draw_Vital_Numbers();
    Draw_Warning_Plaque(EFFECT_PARALYZED, PLAQUE_PARALYZED);
    Draw_Warning_Plaque(EFFECT_STUNNED, PLAQUE_STUNNED);
    Draw_God_Star();
}

void Draw_Status_And_Log() {
    Draw_Status_Icons();
    Draw_Message_Log();
    Draw_Title_Lines();
}

void Reset_Interface_Layer_Globals() {
    MenuRot1 = 0;
    MenuRot2 = 0;
    Warning_Plaque = TWarningPlaques{};
}
