#include "frontend/char_editor.h"

#include <cstdio>
#include <string>

#include "core/config_file.h"
#include "core/game_images.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "frontend/front_music.h"
#include "items/inventory.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "resources/tw_framework.h"
#include "save/player_file.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"

std::shared_ptr<TCharEd> CharEd;

namespace {

// A name holds at most this many characters.
constexpr size_t HERO_NAME_MAX = 15;
constexpr int32_t CHAR_BACKSPACE = 8;
constexpr int32_t CHAR_SPACE = 32;
constexpr int32_t CHAR_LAST_NAME = 122;  // "z"
// The help pictures' step of opacity per frame, and the slide's half-way point and full width.
constexpr float HELP_FADE_STEP = 0.02f;
constexpr int32_t SLIDE_HALF = -512;
constexpr int32_t SLIDE_FULL = -1024;
// The help strip's frames are centred on the screen, the lower at y 705 and the upper at y 25.
constexpr float HELP_MSG_X = 112.0f;
constexpr float HELP_MSG_LOWER_Y = 705.0f;
constexpr float HELP_MSG_UPPER_Y = 25.0f;
// The level-up heading rests on y 28 and eases down to it.
constexpr float LEVEL_HEADING_Y = 28.0f;
constexpr float TITLE_DROP_FACTOR = 0.95f;
// The scroll tracks of both skill lists: 124 pixels from ceY + 294; each list shows 10 rows.
constexpr float SCROLL_TRACK = 124.0f;
constexpr int32_t SCROLL_TRACK_TOP = 294;
constexpr int32_t SKILL_ROWS_SHOWN = 10;
// The skill rows of both lists start below ceY + 281, 15 pixels apart.
constexpr int32_t SKILL_ROWS_TOP = 281;
constexpr int32_t SKILL_ROW_H = 15;

// The skill that a title grants while a new character is made, by title number 1 to 25.
constexpr int32_t CREATION_TITLE_SKILL[26] = {0,  25, 16, 3,  23, 22, 6, 10, 3,  12, 9,  25, 22, 2,
                                              2,  2,  23, 24, 3,  24, 23, 21, 18, 3, 2,  22};

// The skill a level-up shows and protects, by the text of the hero's class title.
struct TTitleSkill {
    const char* Title;
    int32_t Skill;
};
constexpr TTitleSkill LEVEL_UP_TITLE_SKILL[] = {
    {"Mercenary", 25}, {"Bard", 11},        {"Illusionist", 3}, {"Sawbones", 23},  {"Naturalist", 22},
    {"Preserver", 6},  {"Shadowlark", 2},   {"Conjuror", 3},    {"True Druid", 12}, {"Guardian", 22},
    {"Paladin", 25},   {"Rebel", 22},       {"Mage", 3},        {"Cleric", 2},      {"Shepherd", 2},
    {"Berserker", 23}, {"Assassin", 24},    {"Necromancer", 3}, {"Warlock", 24},    {"Blighter", 23},
    {"Barbarian", 21}, {"Thief", 16},       {"Mystic", 3},      {"Theurgist", 2},   {"Vanquisher", 22},
};

// The editor's fonts for a language: "english" the game's own faces, any other the wide face.
struct TFontRow {
    const char* English;
    int32_t English_Size;
    int32_t Other_Size;
};
constexpr const char* FONT_OTHER = "incbin::resources/unifont.ttf";
constexpr TFontRow FONT_ROWS[4] = {
    {"incbin::resources/tw.ttf", 17, 16},    // Big_Font
    {"incbin::resources/tw.ttf", 13, 12},    // Stats_Font
    {"incbin::resources/tw.ttf", 14, 13},    // Window_Font
    {"incbin::resources/kelt.ttf", 32, 30},  // Title_Font
};

std::shared_ptr<plat::Font> Editor_Font(int32_t row) {
    const TFontRow& f = FONT_ROWS[row];
    if (Language == "english") return plat::LoadFont(f.English, f.English_Size, false);
    return plat::LoadFont(FONT_OTHER, f.Other_Size, false);
}

std::shared_ptr<plat::Sound> Editor_Sound(const std::string& file) { return plat::LoadSound(SNDpath + file, false); }

void Play(const std::shared_ptr<plat::Sound>& sound) {
    if (sound) plat::PlaySound(sound);
}

// Skill id of a title text in the level-up table; titles it lacks take the creation table's skill
// by title number.
int32_t Level_Up_Title_Skill(const TEntity& hero) {
    const std::string title = hero.Class_Title();
    for (const TTitleSkill& row : LEVEL_UP_TITLE_SKILL)
        if (title == row.Title) return row.Skill;
    const int32_t number = (hero.Axiom - 1) * 5 + hero.Class;
    return hero.Axiom >= 1 && hero.Axiom <= 5 && hero.Class >= 1 && hero.Class <= 5 ? CREATION_TITLE_SKILL[number] : 0;
}

// The hero's portrait picture: "port" + number, or the custom portrait; null when none loads.
std::shared_ptr<plat::Image> Portrait_Of(int32_t number) {
    if (number > 0) return plat::LoadImage(GFXpath + "port" + std::to_string(number) + ".png");
    if (number == -1) return plat::LoadImage(Application_Folder(plat::ExecutablePath()) + "/mypic.png");
    return nullptr;
}

void Open_New_Character(TCharEd& ed) {
    Player = std::make_shared<TEntity>();
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    ed.ReRoll = 1;
    ed.glw_dice = Load_Core_Image("glw_dice.png", 0, 0, 0);
    ed.Cursor = Load_Core_Image("quill.png", 0, 0, 0);
    ed.SFX_Scribble1 = Editor_Sound("sfx_scribble1.wav");
    ed.SFX_Scribble2 = Editor_Sound("sfx_scribble2.wav");
    ed.SFX_Dice = Editor_Sound("sfx_die_roll.wav");
    ed.HelpMsg = Load_Core_Image("chared_help_msg.png", HELP_MSG_W, HELP_MSG_H, 2);
    ed.HelpOverlay = Load_Core_Image("chared_help.png", 0, 0, 0);
}

void Open_Level_Up(TCharEd& ed) {
    TEntity& hero = *Player;
    ed.LevelsGained = hero.Virtual_Level() - hero.Current_Level;
    hero.Available_Attribute_Points += LEVEL_UP_POINTS * ed.LevelsGained;
    hero.Available_Skill_Points += LEVEL_UP_POINTS * ed.LevelsGained;
    for (int32_t id = 1; id <= SKILL_COUNT; ++id) ed.Known_Skill[size_t(id)] = hero.SKILL[size_t(id)];
    ed.PreviousSex = hero.Sex;
    ed.PreviousAxiom = hero.Axiom;
    ed.PreviousOrigin = hero.Origin;
    ed.PreviousClass = hero.Class;
    ed.portrait = Portrait_Of(hero.Portrait);
    hero.Current_Level = hero.Virtual_Level();
    ed.PreviousTitle = hero.Class_Title();
    ed.TITLE_SKILL = Level_Up_Title_Skill(hero);
}

}  // namespace

TCharEd::TCharEd()
    : char_ed(Load_Core_Image("ch_ed_qx.png", 0, 0, 0)),
      char_ed_top(Load_Core_Image("ched_top_qx.png", 0, 0, 0)),
      rules_standin(Load_Core_Image("rules_standin.png", 0, 0, 0)),
      chicklet(Load_Core_Image("ched_chicklet.png", 0, 0, 0)),
      attr_hl(Load_Core_Image("attr_hl.png", 0, 0, 0)),
      gembars(Load_Core_Image("gembars.png", GEMBAR_W, GEMBAR_H, GEMBAR_FRAMES)),
      snd_stat(Editor_Sound("ched_stat.wav")),
      snd_skill(Editor_Sound("ched_skill.wav")),
      Dice(9, 0),
      Col_0(ceX + 16),
      Col_1(ceX + 118),
      Col_2(ceX + 225),
      Col_3(ceX + 327),
      Row_0(ceY + 89),
      Row_1(ceY + 109),
      Row_2(ceY + 129),
      Row_3(ceY + 149),
      Row_4(ceY + 169),
      aR_0(ceY + 100),
      aR_1(ceY + 126),
      aR_2(ceY + 152),
      aR_3(ceY + 178),
      aR_4(ceY + 204),
      aR_5(ceY + 230),
      aR_6(ceY + 256),
      aR_7(ceY + 282),
      scrollx_1(ceX + 215),
      scrolly_1(ceY + 281),
      scrollx_2(ceX + 489),
      scrolly_2(ceY + 419),
      Known_Skill(SKILL_COUNT + 1, 0),
      kSkill_List(SKILL_COUNT + 1, 0) {}

int32_t& TCharEd::Working_Attribute(int32_t attribute) {
    int32_t* const fields[] = {&TMP_STR, &TMP_STR, &TMP_DEX, &TMP_END, &TMP_SPD,
                               &TMP_INT, &TMP_WIS, &TMP_PER, &TMP_CON};
    return *fields[attribute >= 1 && attribute <= 8 ? attribute : 0];
}

int32_t TCharEd::Destroy() {
    if (CharEd) {
        TCharEd& ed = *CharEd;
        ed.char_ed.reset();
        ed.char_ed_top.reset();
        ed.chicklet.reset();
        ed.attr_hl.reset();
        ed.gembars.reset();
        ed.Cursor.reset();
        ed.glw_dice.reset();
        ed.portrait.reset();
        ed.Big_Font.reset();
        ed.Stats_Font.reset();
        ed.Window_Font.reset();
        ed.SFX_Scribble1.reset();
        ed.SFX_Scribble2.reset();
        ed.SFX_Dice.reset();
    }
    CharEd.reset();
    Sys.CharEdOpen = 0;
    return 0;
}

int32_t TCharEd::NewCharEd(int32_t mode) {
    CharEd = std::make_shared<TCharEd>();
    Sys.CharEdOpen = 1;
    TCharEd& ed = *CharEd;
    // A level-up needs a hero; without one the editor makes a new character.
    ed.NewCharacter = mode == 0 && !Player ? 1 : mode;
    ed.Pointer_Style = POINTER_STYLE_NORMAL;
    if (Pointer) Pointer->Style = POINTER_STYLE_NORMAL;
    ed.Big_Font = Editor_Font(0);
    ed.Stats_Font = Editor_Font(1);
    ed.Window_Font = Editor_Font(2);
    ed.Title_Font = Editor_Font(3);
    if (ed.NewCharacter != 0) {
        Open_New_Character(ed);
    } else {
        Open_Level_Up(ed);
    }
    Start_Front_Music(MUSpath + "oqx_chared.wav", true);
    for (int32_t a = 1; a <= 8; ++a) ed.Working_Attribute(a) = Player->ATTRIBUTE[size_t(a)];
    ed.TextBlock = Read_Help_Texts(Language, Application_Folder(plat::ExecutablePath()));
    return 0;
}

// ---- Update ------------------------------------------------------------------------------

int32_t TCharEd::Update() {
    // Keeps the record alive for the rest of this update when Destroy lets CharEd go.
    const std::shared_ptr<TCharEd> self = CharEd;
    Frame_Start();
    Left_Press();
    if (EscEnd == 1) {
        // The exit checks belong to the editor's finish; until then a level-up closes unspent.
        if (NewCharacter == 0) slideoff = 1;
        EscEnd = 0;
    }
    Premade_Keys();
    if (!Leave_And_Fade()) return 0;
    Right_Press();
    if (!Escape_Key()) return 0;
    Help_Key();
    return 0;
}

void TCharEd::Frame_Start() {
    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::ALPHABLEND);
    ceFocus = CEFOCUS_NONE;
    if (Pointer) Pointer->UpdatePointer();
    kSkill_Sum = 0;
    for (int32_t i = 1; i <= SKILL_COUNT; ++i) {
        kSkill_List[size_t(i)] = 0;
        if (Known_Skill[size_t(i)] > 0) kSkill_List[size_t(++kSkill_Sum)] = i;
    }
    aSkill_Scroll_H = SCROLL_TRACK / float(SKILL_COUNT - SKILL_ROWS_SHOWN + 1);
    aSkill_Scroll_Y = float(ceY + SCROLL_TRACK_TOP) + aSkill_Scroll_H * float(Avail_Skills_Hnd);
    const int32_t known_positions = kSkill_Sum - (SKILL_ROWS_SHOWN - 1);
    kSkill_Scroll_H = SCROLL_TRACK / float(known_positions > 1 ? known_positions : 1);
    kSkill_Scroll_Y = float(ceY + SCROLL_TRACK_TOP) + kSkill_Scroll_H * float(Known_Skills_Hnd);
    if (ReRoll == 1) Roll_Step();
    Hit_Test();
}

void TCharEd::Roll_Step() {
    STR_ORIG_BONUS = DEX_ORIG_BONUS = END_ORIG_BONUS = SPD_ORIG_BONUS = 0;
    INT_ORIG_BONUS = WIS_ORIG_BONUS = PER_ORIG_BONUS = CON_ORIG_BONUS = 0;
    STR_GEN_BONUS = DEX_GEN_BONUS = 0;
    CTN = PTN = 0;
    if (RollLoop >= ROLL_FRAMES) {
        RollLoop = 1;
        ReRoll = 0;
        return;
    }
    TEntity& hero = *Player;
    if (RollLoop == 1) {
        Play(SFX_Dice);
        hero.Available_Attribute_Points = ROLL_ATTRIBUTE_POINTS;
        hero.Available_Skill_Points = ROLL_SKILL_POINTS;
        hero.Sex = hero.Origin = hero.Axiom = hero.Class = 0;
        PreviousSex = PreviousOrigin = PreviousAxiom = PreviousClass = 0;
        PreviousTitle.clear();
        TITLE_SKILL = 0;
        portrait.reset();
        for (int32_t i = 1; i <= SKILL_COUNT; ++i) Known_Skill[size_t(i)] = 0;
    }
    for (int32_t a = 1; a <= 8; ++a) {
        const int32_t value = Rand(1, 8) + 6;
        Working_Attribute(a) = value;
        hero.ATTRIBUTE[size_t(a)] = value;
    }
    ++RollLoop;
}

void TCharEd::Hit_Test() {
    const int32_t x = Pointer ? Pointer->X : 0;
    const int32_t y = Pointer ? Pointer->Y : 0;
    Choice_Block_Test(x, y);
    Attribute_Rows_Test(x, y);
    Control_Tests(x, y);
    Skill_Rows_Test(x, y);
}

// The scroll arrows, the portrait and its custom button, the two counters, the title line, the
// dice and the finish control; all bounds excluded.
void TCharEd::Control_Tests(int32_t x, int32_t y) {
    auto in = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) { return x0 < x && x < x1 && y0 < y && y < y1; };
    const int32_t bars[2][3] = {{scrollx_1, CEFOCUS_ASKILL_UP, CEFOCUS_ASKILL_DOWN},
                                {scrollx_2, CEFOCUS_KSKILL_UP, CEFOCUS_KSKILL_DOWN}};
    for (const auto& bar : bars) {
        if (!(bar[0] - 1 < x && x < bar[0] + 13)) continue;
        if (scrolly_1 < y && y < scrolly_1 + 12) ceFocus = bar[1];
        if (scrolly_2 < y && y < scrolly_2 + 12) ceFocus = bar[2];
    }
    if (in(ceX + 465, ceX + 540, ceY + 190, ceY + 215)) ceFocus = CEFOCUS_CUSTOM_PORTRAIT;
    if (in(ceX + 469, ceX + 535, ceY + 110, ceY + 175))
        ceFocus = NewCharacter == 0 ? CEFOCUS_LEVEL_UP_PORTRAIT : CEFOCUS_PORTRAIT;
    if (in(ceX + 624, ceX + 746, ceY + 323, ceY + 373)) ceFocus = CEFOCUS_ATTRIBUTE_POINTS;
    if (in(ceX + 240, ceX + 304, ceY + 291, ceY + 362)) ceFocus = CEFOCUS_SKILL_POINTS;
    if (in(ceX + 15, ceX + 437, ceY + 214, ceY + 238)) ceFocus = CEFOCUS_TITLE_LINE;
    if (in(ceX + 579, ceX + 651, ceY + 20, ceY + 67)) {
        if (NewCharacter == 0) {
            ceFocus = CEFOCUS_LEVEL_UP_DICE;
        } else {
            ceFocus = CEFOCUS_DICE;
            plat::SetBlend(plat::LIGHTBLEND);
            plat::DrawImage(glw_dice, float(ceX + 576), float(ceY + 2));
            plat::SetBlend(plat::ALPHABLEND);
        }
    }
    if (x > ceX + 554 && ceY + 392 < y && y < ceY + 447) ceFocus = CEFOCUS_FINISH;
}

// The rows of the two skill lists, 15 pixels each: the available list shows every skill from its
// scroll offset, the known list the known skills from its own.
void TCharEd::Skill_Rows_Test(int32_t x, int32_t y) {
    if (!(ceY + SKILL_ROWS_TOP < y && y < ceY + SKILL_ROWS_TOP + SKILL_ROW_H * SKILL_ROWS_SHOWN)) return;
    const int32_t row = (y - (ceY + SKILL_ROWS_TOP + 1)) / SKILL_ROW_H;
    if (ceX + 38 < x && x < ceX + 210) {
        const int32_t id = row + Avail_Skills_Hnd + 1;
        if (id >= 1 && id <= SKILL_COUNT) ceFocus = CEFOCUS_SKILL + id;
    }
    if (ceX + 312 < x && x < ceX + 484) {
        const int32_t entry = row + Known_Skills_Hnd + 1;
        if (entry >= 1 && entry <= SKILL_COUNT && kSkill_List[size_t(entry)] != 0)
            ceFocus = CEFOCUS_SKILL + kSkill_List[size_t(entry)];
    }
}

// A left press: an attribute raised for a point, the dice rolled again, a list scrolled.
void TCharEd::Left_Press() {
    if (!Pointer || Pointer->M1 != 1 || slideoff != 0) return;
    if (ceFocus >= CEFOCUS_ATTRIBUTE && ceFocus < CEFOCUS_ATTRIBUTE + 8) {
        if (Player->Available_Attribute_Points >= 1) {
            ++Working_Attribute(ceFocus - CEFOCUS_ATTRIBUTE + 1);
            --Player->Available_Attribute_Points;
        } else {
            Play(SFX_Notice);
        }
    }
    if (ceFocus == CEFOCUS_DICE) ReRoll = 1;
    if (ceFocus == CEFOCUS_ASKILL_UP && Avail_Skills_Hnd > 0) --Avail_Skills_Hnd;
    if (ceFocus == CEFOCUS_KSKILL_UP && Known_Skills_Hnd > 0) --Known_Skills_Hnd;
    if (ceFocus == CEFOCUS_ASKILL_DOWN && Avail_Skills_Hnd < SKILL_COUNT - SKILL_ROWS_SHOWN) ++Avail_Skills_Hnd;
    if (ceFocus == CEFOCUS_KSKILL_DOWN && Known_Skills_Hnd < kSkill_Sum - SKILL_ROWS_SHOWN) ++Known_Skills_Hnd;
}

// A right press on an attribute gives back a point spent in this editor, never below the roll.
void TCharEd::Right_Press() {
    if (!Pointer || Pointer->M2 != 1 || slideoff != 0) return;
    if (ceFocus < CEFOCUS_ATTRIBUTE || ceFocus >= CEFOCUS_ATTRIBUTE + 8) return;
    const int32_t a = ceFocus - CEFOCUS_ATTRIBUTE + 1;
    if (Working_Attribute(a) > Player->ATTRIBUTE[size_t(a)]) {
        --Working_Attribute(a);
        ++Player->Available_Attribute_Points;
        Play(SFX_Mouse_Hover);
    } else {
        Play(SFX_Notice);
    }
}

void TCharEd::Choice_Block_Test(int32_t x, int32_t y) {
    if (!(Col_0 < x && x < Col_3 + GEMBAR_W && ceY + 70 < y && y < Row_4 + 20)) return;
    int32_t c = 0;
    if (x > Col_1) c = 1;
    if (x > Col_2) c = 2;
    if (x > Col_3) c = 3;
    // The option codes of each column: 1, 2 for sex; 2 + n, 7 + n, 12 + n for the others.
    const int32_t base[4] = {0, 2, 7, 12};
    if (ceY + 70 < y && y < ceY + 85) ceFocus = CEFOCUS_HEADING + c;
    const int32_t rows[5] = {Row_0, Row_1, Row_2, Row_3, Row_4};
    const int32_t options = c == 0 ? 2 : 5;
    for (int32_t n = 1; n <= options; ++n) {
        const bool in_row = n < 5 ? rows[n - 1] < y && y <= rows[n] : y > Row_4;
        if (in_row) ceFocus = base[c] + n;
    }
    if (NewCharacter == 0) ceFocus = CEFOCUS_LEVEL_UP_CHOICES;
}

void TCharEd::Attribute_Rows_Test(int32_t x, int32_t y) {
    if (!(ceX + 580 < x && x < ceX + 756)) return;
    const int32_t tops[8] = {aR_0, aR_1, aR_2, aR_3, aR_4, aR_5, aR_6, aR_7};
    for (int32_t k = 0; k < 8; ++k)
        if (tops[k] - 3 < y && y <= tops[k] + 23) ceFocus = CEFOCUS_ATTRIBUTE + k;
}

void TCharEd::Premade_Keys() {
    for (int32_t k = 0; k < 5; ++k)
        if (plat::KeyDown(CHARED_PREMADE_KEY + k) && QuickLoad != QUICKLOAD_DONE) QuickLoad = DATpath + PREMADE_FILES[k];
    if (QuickLoad == QUICKLOAD_NONE || QuickLoad == QUICKLOAD_DONE || NewCharacter != 1) return;
    // A premade that cannot be read keeps the editor open with the character as it was.
    if (AccessPlayer(QuickLoad, 1) != 0) {
        QuickLoad = QUICKLOAD_NONE;
        Play(SFX_Notice);
        return;
    }
    SFX("2_chared_slide");
    Sys.TotalSecs = 0;
    Sys.ClickStart = Sys._60hz ? Sys._60hz->Ticks() : 0;
    slideoff = 1;
    QuickLoad = QUICKLOAD_DONE;
}

bool TCharEd::Leave_And_Fade() {
    if (slideoff == 1) {
        if (NewCharacter == 0) {
            Stop_Front_Music();
            Destroy();
            return false;
        }
        if (Pointer) Pointer->Style = 0;
        for (float* fade : {&helpfade1, &helpfade2, &helpfade3})
            if (*fade > 0.0f) *fade -= HELP_FADE_STEP;
        slidebump += ceX - CHARED_ORIGIN_X > SLIDE_HALF ? 1 : -1;
        ceX -= slidebump;
        if (ceX - CHARED_ORIGIN_X <= SLIDE_FULL) {
            Destroy();
            return false;
        }
        return true;
    }
    if (NewCharacter != 1) return true;
    if (helpfade1 < 1.0f) helpfade1 += HELP_FADE_STEP;
    if (HelpMode == 0) {
        if (helpfade2 < 1.0f) helpfade2 += HELP_FADE_STEP;
        if (helpfade3 > 0.0f) helpfade3 -= HELP_FADE_STEP;
    } else {
        if (helpfade2 > 0.0f) helpfade2 -= HELP_FADE_STEP;
        if (helpfade3 < 1.0f) helpfade3 += HELP_FADE_STEP;
    }
    return true;
}

bool TCharEd::Escape_Key() {
    const int32_t c = plat::GetChar();
    if (c == KEY_CODE_ESCAPE) {
        if (NewCharacter == 0) {
            EscEnd = 1;
        } else if (MSGBox("Abort character and return to main menu?", "Yes", "No") == 1) {
            Stop_Front_Music();
            Player.reset();
            Destroy();
            return false;
        }
    }
    if (NewCharacter != 1 || !Player) return true;
    std::string& name = Player->Name;
    if (c >= CHAR_SPACE && c <= CHAR_LAST_NAME) {
        if (name.size() < HERO_NAME_MAX) {
            name += char(c);
            Play(Rand(1, 2) == 1 ? SFX_Scribble1 : SFX_Scribble2);
        } else {
            Play(SFX_Notice);
        }
    } else if (c == CHAR_BACKSPACE && !name.empty()) {
        name.pop_back();
        SFX("SFX_Pickup");
    }
    return true;
}

void TCharEd::Help_Key() {
    if (!plat::KeyDown(CHARED_HELP_KEY)) return;
    HelpMode = HelpMode == 1 ? 0 : 1;
    plat::FlushKeys();
}

// ---- Draw --------------------------------------------------------------------------------

int32_t TCharEd::Draw() {
    plat::SetColor(255, 255, 255);
    if (slideoff == 0) {
        plat::DrawImage(char_ed, 0, 0);
    } else {
        plat::DrawImage(char_ed, float(ceX - CHARED_ORIGIN_X), 0);
        plat::DrawImage(rules_standin, float(ceX - CHARED_ORIGIN_X - SLIDE_FULL), 0);
    }
    Draw_Top();
    Col_0 = ceX + 13;
    Col_1 = ceX + 118;
    Col_2 = ceX + 225;
    Col_3 = ceX + 329;
    scrollx_1 = ceX + 215;
    scrolly_1 = ceY + 281;
    scrollx_2 = ceX + 489;
    scrolly_2 = ceY + 419;
    Draw_Choices();
    Draw_Help();
    plat::SetColor(255, 255, 255);
    plat::DrawImage(char_ed_top, float(ceX + 35), float(ceY + 94));
    return 0;
}

void TCharEd::Draw_Top() {
    if (NewCharacter != 0) {
        plat::SetAlpha(helpfade1);
        plat::DrawImage(HelpMsg, HELP_MSG_X, HELP_MSG_LOWER_Y, 1);
        plat::SetAlpha(helpfade2);
        plat::DrawImage(HelpMsg, HELP_MSG_X, HELP_MSG_UPPER_Y, 0);
        plat::SetAlpha(helpfade3);
        plat::DrawImage(HelpOverlay, 0, 0);
        plat::SetAlpha(1.0f);
        return;
    }
    const std::string text =
        "Level " + std::to_string(Player ? Player->Current_Level : 0) + " - " + (Player ? Player->Level_Title() : "");
    plat::SetImageFont(Title_Font);
    plat::DrawText(text, float(512 - plat::TextWidth(text) / 2), LEVEL_HEADING_Y - TitleDrop);
    if (TitleDrop > 0.0f) TitleDrop *= TITLE_DROP_FACTOR;
}

void TCharEd::Draw_Choices() {
    const int32_t cols[4] = {Col_0, Col_1, Col_2, Col_3};
    const int32_t rows[5] = {Row_0, Row_1, Row_2, Row_3, Row_4};
    if (ceFocus >= 1 && ceFocus <= 17) {
        const int32_t c = ceFocus <= 2 ? 0 : (ceFocus - 3) / 5 + 1;
        const int32_t r = ceFocus <= 2 ? ceFocus - 1 : (ceFocus - 3) % 5;
        plat::DrawImage(gembars, float(cols[c]), float(rows[r]), 0);
    }
    if (!Player) return;
    const int32_t values[4] = {Player->Sex, Player->Origin, Player->Axiom, Player->Class};
    for (int32_t c = 0; c < 4; ++c) {
        const int32_t last = c == 0 ? 2 : 5;
        if (values[c] < 1 || values[c] > last) continue;
        plat::DrawImage(gembars, float(cols[c]), float(rows[values[c] - 1]), NewCharacter != 0 ? c + 1 : 0);
    }
}

void TCharEd::Draw_Help() {
    if (ceFocus < 1 || ceFocus > HELP_LINES || size_t(ceFocus) > TextBlock.size()) return;
    const std::string& line = TextBlock[size_t(ceFocus - 1)];
    if (line.empty()) return;
    plat::SetImageFont(Window_Font);
    plat::SetAlpha(1.0f);
    for (const THelpWord& w : Layout_Help_Line(line, ceX + 35, ceY + 465, plat::TextWidth)) {
        plat::SetColor(w.R, w.G, w.B);
        plat::DrawText(w.Text, float(w.X), float(w.Y));
    }
}

// ---- Help texts --------------------------------------------------------------------------

namespace {

struct THelpTag {
    const char* Tag;
    int32_t R, G, B;
};
constexpr THelpTag HELP_COLOURS[] = {
    {"<white>", 255, 255, 255}, {"<red>", 255, 100, 100},  {"<orange>", 255, 200, 10}, {"<green>", 10, 255, 80},
    {"<blue>", 140, 180, 255},  {"<violet>", 255, 180, 255}, {"</>", 255, 255, 255},
};
constexpr const char* HELP_BREAK = "<cr>";

}  // namespace

std::vector<THelpWord> Layout_Help_Line(const std::string& line, int32_t left, int32_t top,
                                        const std::function<int32_t(const std::string&)>& width) {
    std::vector<THelpWord> words;
    THelpWord colour;
    std::string row_text, word, tag;
    int32_t row = 0;
    bool in_tag = false;
    auto place = [&]() {
        if (word.empty()) return;
        if (width(row_text + word) > HELP_ROW_WIDTH) {
            ++row;
            row_text.clear();
        }
        THelpWord w = colour;
        w.Text = word;
        w.X = left + width(row_text);
        w.Y = top + HELP_ROW_STEP * row;
        words.push_back(w);
        row_text += word;
        word.clear();
    };
    auto apply = [&]() {
        for (const THelpTag& t : HELP_COLOURS)
            if (tag == t.Tag) {
                colour.R = t.R;
                colour.G = t.G;
                colour.B = t.B;
            }
        if (tag == HELP_BREAK) {
            row += 2;
            row_text.clear();
        }
        tag.clear();
    };
    for (char c : line) {
        if (c == '<') {
            place();
            in_tag = true;
        }
        if (in_tag) {
            tag += c;
            if (c == '>') {
                in_tag = false;
                apply();
            }
            continue;
        }
        word += c;
        if (c == ' ') place();
    }
    place();
    return words;
}

std::vector<std::string> Read_Help_Texts(const std::string& language, const std::string& app_folder) {
    std::string text;
    bool found = false;
    if (language != "english")
        found = plat::LoadText(app_folder + "/" + language + "/" + CHARED_HELP_FILE, text, plat::DataKind::Text);
    if (!found) found = plat::LoadText(DATpath + CHARED_HELP_FILE, text, plat::DataKind::Text);
    if (!found) {
        std::fprintf(stderr, "The character editor's help texts \"%s\" could not be read; the editor shows no help.\n",
                     CHARED_HELP_FILE);
        return {};
    }
    return TextBlockToLines(text);
}

void Reset_Char_Editor_Globals() {
    CharEd.reset();
    Sys.CharEdOpen = 0;
}
