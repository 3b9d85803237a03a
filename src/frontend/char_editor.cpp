/*
 * Runs the character editor, whose one record lives in CharEd. NewCharEd builds the record and
 * opens it either for a new character, with fresh Player and inventory records and attributes
 * rolled over several frames, or for a level-up, which grants points for the levels gained. Update
 * then runs each frame: Frame_Start rebuilds the known-skill list and scroll bars, takes a roll
 * step and sets ceFocus from the pointer, and the later steps act on that focus. Destroy lets go
 * of the record's resources, clears CharEd and lowers Sys.CharEdOpen, which NewCharEd raised.
 */
#include "frontend/char_editor.h"

#include "creatures/experience.h"
#include "frontend/char_editor_internal.h"

#include <cstdio>
#include <string>

#include "core/checks.h"
#include "core/config_file.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "frontend/front_music.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "render/game_images.h"
#include "resources/tw_framework.h"
#include "save/player_file.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"

// The open editor, or null when none is open; Sys.CharEdOpen is raised and lowered alongside it.
std::shared_ptr<TCharEd> CharEd;

using namespace chared;

namespace {

// The editor's fonts for a language: "english" the game's own faces, any other
// the wide face.
struct TFontRow {
    const char* English;
    int32_t English_Size;
    int32_t Other_Size;
};
constexpr const char* FONT_OTHER = "incbin::resources/unifont.ttf";
// Taken by index in NewCharEd's order: 0 big, 1 stats, 2 window, 3 title.
constexpr TFontRow FONT_ROWS[4] = {
    {"incbin::resources/tw.ttf", 17, 16},    // Big_Font
    {"incbin::resources/tw.ttf", 13, 12},    // Stats_Font
    {"incbin::resources/tw.ttf", 14, 13},    // Window_Font
    {"incbin::resources/kelt.ttf", 32, 30},  // Title_Font
};

std::shared_ptr<plat::Font> Editor_Font(int32_t row) {
    const TFontRow& f = FONT_ROWS[row];
    // Row 3 gives kelt.ttf at 32 in English, and in any other language the wide face at 30.
    if (Language == "english") return plat::LoadFont(f.English, f.English_Size, false);
    return plat::LoadFont(FONT_OTHER, f.Other_Size, false);
}

std::shared_ptr<plat::Sound> Editor_Sound(const std::string& file) {
    return plat::LoadSound(SNDpath + file, false);
}

// Replaces any existing Player and inventory. ReRoll = 1 makes the following frames' Frame_Start
// run Roll_Step until the roll ends.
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
    // The difference is taken before Current_Level is raised further down; raising it first would
    // grant nothing. With a virtual level of 5 and a current level of 3, two levels each add
    // LEVEL_UP_POINTS to both attribute and skill points.
    ed.LevelsGained = Virtual_Level(hero) - hero.Current_Level;
    hero.Available_Attribute_Points += LEVEL_UP_POINTS * ed.LevelsGained;
    hero.Available_Skill_Points += LEVEL_UP_POINTS * ed.LevelsGained;
    for (int32_t id = 1; id <= SKILL_COUNT; ++id) ed.Known_Skill[size_t(id)] = hero.SKILL[size_t(id)];
    ed.PreviousSex = hero.Sex;
    ed.PreviousAxiom = hero.Axiom;
    ed.PreviousOrigin = hero.Origin;
    ed.PreviousClass = hero.Class;
    ed.portrait = Portrait_Of(hero.Portrait);
    // Class_Title is asked only after this, so the title matches the new level.
    hero.Current_Level = Virtual_Level(hero);
    ed.PreviousTitle = Class_Title(hero);
    ed.TITLE_SKILL = Level_Up_Title_Skill(hero);
}

}  // namespace

namespace chared {

int32_t Level_Up_Title_Skill(const TEntity& hero) {
    const std::string title = Class_Title(hero);
    for (const TTitleSkill& row : LEVEL_UP_TITLE_SKILL)
        if (title == row.Title) return row.Skill;
    const int32_t number = (hero.Axiom - 1) * 5 + hero.Class;
    // Axiom 2, class 3 gives entry (2 - 1) * 5 + 3 = 8; an axiom or class outside 1 to 5 gives 0
    // without reading the table.
    return hero.Axiom >= 1 && hero.Axiom <= 5 && hero.Class >= 1 && hero.Class <= 5 ? CREATION_TITLE_SKILL[number] : 0;
}

// The hero's portrait picture: "port" + number, or the custom portrait; null
// when none loads.
std::shared_ptr<plat::Image> Portrait_Of(int32_t number) {
    // 0 and negatives other than -1 give no portrait.
    if (number > 0) return plat::LoadImage(GFXpath + "port" + std::to_string(number) + ".png");
    if (number == -1) return plat::LoadImage(Custom_Portrait_Path());
    return nullptr;
}

}  // namespace chared

// Columns and rows are fixed offsets from ceX and ceY. The skill vectors hold SKILL_COUNT + 1
// slots, so skill ids 1 to SKILL_COUNT index them directly and slot 0 goes unused.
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
      kSkill_List(SKILL_COUNT + 1, 0) {
}

int32_t& TCharEd::Working_Attribute(int32_t attribute) {
    int32_t* const fields[] = {&TMP_STR, &TMP_STR, &TMP_DEX, &TMP_END, &TMP_SPD,
                               &TMP_INT, &TMP_WIS, &TMP_PER, &TMP_CON};
    // Attributes 1 to 8 pick their TMP_ field; any other number falls on slot 0, which is TMP_STR
    // again.
    return *fields[attribute >= 1 && attribute <= 8 ? attribute : 0];
}

// Update keeps its own reference to the record, so releasing it here in the middle of a frame
// leaves that frame's record alive.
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
    // Both opening paths leave a Player, so the working attributes can be copied from it.
    for (int32_t a = 1; a <= 8; ++a) ed.Working_Attribute(a) = Player->ATTRIBUTE[size_t(a)];
    ed.TextBlock = Read_Help_Texts(Language, Application_Folder(plat::ExecutablePath()));
    return 0;
}

// ---- Update
// ------------------------------------------------------------------------------

// The steps of one frame, in their fixed order. Closing the editor (Destroy)
// ends the update at once: each step that can close it reports so.
int32_t TCharEd::Update() {
    // Keeps the record alive for the rest of this update when Destroy lets CharEd
    // go.
    const std::shared_ptr<TCharEd> self = CharEd;
    // Frame_Start sets ceFocus, which the click handlers below read, so it must run first. Clicks
    // count only on the press frame (M1 == 1) and while slideoff is 0.
    Frame_Start();
    Region_Tests();
    if (Pointer && Pointer->M1 == 1 && slideoff == 0) {
        Click_Sex_Origin_Axiom();
        Click_Class_Title();
        Click_Dice_And_Arrows();
        Click_Points_Portrait_Exit();
    }
    // A false answer means the editor was closed, and no later step may touch it.
    if (EscEnd != 0 && !Exit_Checks()) return 0;
    Premade_Keys();
    if (!Leave_And_Fade()) return 0;
    Right_Press();
    if (!Escape_Key()) return 0;
    Name_Entry();
    Help_Key();
    return 0;
}

void TCharEd::Frame_Start() {
    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::ALPHABLEND);
    // Cleared each frame so that a focus from the last frame never lingers once the pointer leaves
    // every region.
    ceFocus = CEFOCUS_NONE;
    if (Pointer) Pointer->UpdatePointer();
    kSkill_Sum = 0;
    for (int32_t i = 1; i <= SKILL_COUNT; ++i) {
        kSkill_List[size_t(i)] = 0;
        // Packs the known skill ids into positions 1 to kSkill_Sum: known skills 3 and 7 give
        // list[1] = 3, list[2] = 7 and a sum of 2.
        if (Known_Skill[size_t(i)] > 0) kSkill_List[size_t(++kSkill_Sum)] = i;
    }
    aSkill_Scroll_H = SCROLL_TRACK / float(SKILL_COUNT - SKILL_ROWS_SHOWN + 1);
    aSkill_Scroll_Y = float(ceY + SCROLL_TRACK_TOP) + aSkill_Scroll_H * float(Avail_Skills_Hnd);
    const int32_t known_positions = kSkill_Sum - (SKILL_ROWS_SHOWN - 1);
    // With fewer known skills than rows shown, the position count is 1 or less and the bar takes
    // the whole track, which also keeps the divisor above zero.
    kSkill_Scroll_H = SCROLL_TRACK / float(known_positions > 1 ? known_positions : 1);
    kSkill_Scroll_Y = float(ceY + SCROLL_TRACK_TOP) + kSkill_Scroll_H * float(Known_Skills_Hnd);
    if (ReRoll == 1) Roll_Step();
    Hit_Test();
}

void TCharEd::Roll_Step() {
    // The bonuses are cleared on every frame of the roll and also on the frame that ends it.
    STR_ORIG_BONUS = DEX_ORIG_BONUS = END_ORIG_BONUS = SPD_ORIG_BONUS = 0;
    INT_ORIG_BONUS = WIS_ORIG_BONUS = PER_ORIG_BONUS = CON_ORIG_BONUS = 0;
    STR_GEN_BONUS = DEX_GEN_BONUS = 0;
    CTN = PTN = 0;
    // The last roll's values stay as the result; RollLoop goes back to 1, ready for the next roll.
    if (RollLoop >= ROLL_FRAMES) {
        RollLoop = 1;
        ReRoll = 0;
        return;
    }
    TEntity& hero = *Player;
    // Only the first frame of a roll plays the dice and wipes the choices, points, title skill,
    // portrait and known skills.
    if (RollLoop == 1) {
        plat::PlayIfLoaded(SFX_Dice);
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
        // Each frame shows new values, kept in both the working field and the hero.
        const int32_t value = Rand(1, 8) + 6;
        Working_Attribute(a) = value;
        hero.ATTRIBUTE[size_t(a)] = value;
    }
    ++RollLoop;
}

// The first hit tests: the choice grid and the attribute rows (codes 1 to 30
// and 32).
void TCharEd::Hit_Test() {
    // With no pointer, the tests run at 0, 0.
    const int32_t x = Pointer ? Pointer->X : 0;
    const int32_t y = Pointer ? Pointer->Y : 0;
    Choice_Block_Test(x, y);
    Attribute_Rows_Test(x, y);
}

void TCharEd::Choice_Block_Test(int32_t x, int32_t y) {
    if (!(Col_0 < x && x < Col_3 + GEMBAR_W && ceY + 70 < y && y < Row_4 + 20)) return;
    int32_t c = 0;
    // Later tests override earlier ones, so the rightmost threshold passed decides the column.
    if (x > Col_1) c = 1;
    if (x > Col_2) c = 2;
    if (x > Col_3) c = 3;
    // The option codes of each column: 1, 2 for sex; 2 + n, 7 + n, 12 + n for the
    // others.
    const int32_t base[4] = {0, 2, 7, 12};
    if (ceY + 70 < y && y < ceY + 85) ceFocus = CEFOCUS_HEADING + c;
    const int32_t rows[5] = {Row_0, Row_1, Row_2, Row_3, Row_4};
    const int32_t options = c == 0 ? 2 : 5;
    for (int32_t n = 1; n <= options; ++n) {
        // Options 1 to 4 fall between consecutive rows, and option 5 anywhere below Row_4. In
        // column 1 (base 2), y between Row_1 and Row_2 gives n = 2 and focus 4. The sex column has
        // only two options, so its lower rows focus nothing.
        const bool in_row = n < 5 ? rows[n - 1] < y && y <= rows[n] : y > Row_4;
        if (in_row) ceFocus = base[c] + n;
    }
    // In a level-up, the whole block has a single focus.
    if (NewCharacter == 0) ceFocus = CEFOCUS_LEVEL_UP_CHOICES;
}

void TCharEd::Attribute_Rows_Test(int32_t x, int32_t y) {
    if (!(ceX + 580 < x && x < ceX + 756)) return;
    const int32_t tops[8] = {aR_0, aR_1, aR_2, aR_3, aR_4, aR_5, aR_6, aR_7};
    for (int32_t k = 0; k < 8; ++k)
        if (tops[k] - 3 < y && y <= tops[k] + 23) ceFocus = CEFOCUS_ATTRIBUTE + k;
}

std::vector<std::string> Read_Help_Texts(const std::string& language, const std::string& app_folder) {
    std::string text;
    // Returns no lines when the language file cannot be read.
    if (!Read_Language_Text(CHARED_HELP_FILE, language, app_folder, "character editor's help texts", text)) return {};
    return TextBlockToLines(text);
}

// Drops the record and lowers the flag without Destroy's resource releases.
void Reset_Char_Editor_Globals() {
    CharEd.reset();
    Sys.CharEdOpen = 0;
}
