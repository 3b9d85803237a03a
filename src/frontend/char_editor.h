// The character editor: one modal screen that makes the hero of a new game or
// spends the points of a level-up. Its whole state is one TCharEd record held
// by the global CharEd while it is open.
//
// The caller opens it with TCharEd::NewCharEd(1) (new character) or
// NewCharEd(0) (level-up), then repeats once a frame, while CharEd is not null:
// clear the screen, CharEd->Draw(), CharEd->Update(), Sys.Xflip(). Only
// TCharEd::Destroy, called from inside Update, ends the loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"

// The editor's layout origin at rest.
inline constexpr int32_t CHARED_ORIGIN_X = 112;
inline constexpr int32_t CHARED_ORIGIN_Y = 84;
// The level-up heading starts this many pixels above its resting line.
inline constexpr float CHARED_TITLE_DROP = 60.0f;
// The cells of "gembars.png": frame 0 the pointer highlight, 1 to 4 the choice
// marks.
inline constexpr int32_t GEMBAR_W = 104;
inline constexpr int32_t GEMBAR_H = 25;
inline constexpr int32_t GEMBAR_FRAMES = 5;
// The two frames of "chared_help_msg.png".
inline constexpr int32_t HELP_MSG_W = 800;
inline constexpr int32_t HELP_MSG_H = 36;
// The attribute roll runs until RollLoop reaches this count.
inline constexpr int32_t ROLL_FRAMES = 20;
// The points a rolled new character starts with.
inline constexpr int32_t ROLL_ATTRIBUTE_POINTS = 20;
inline constexpr int32_t ROLL_SKILL_POINTS = 15;
// A level-up grants this many attribute points and skill points per level
// gained.
inline constexpr int32_t LEVEL_UP_POINTS = 3;
// The help texts cover focus codes 1 to 66.
inline constexpr int32_t HELP_LINES = 66;
// The editor's help-text file, in the data folder or the language folder.
inline constexpr const char* CHARED_HELP_FILE = "char_ed_text.txt";
// Sentinels of TCharEd::QuickLoad: no premade chosen, and a premade already
// read.
inline constexpr const char* QUICKLOAD_NONE = "XXX";
inline constexpr const char* QUICKLOAD_DONE = "YYY";
// The premade characters of keys F1 to F5, in the data folder.
inline constexpr int32_t CHARED_PREMADE_KEY = plat::KEY_F1;
inline constexpr const char* PREMADE_FILES[] = {"fighter", "rogue", "magickuser", "healer", "ranger"};
inline constexpr int32_t CHARED_HELP_KEY = plat::KEY_F7;

// Editor focus codes (TCharEd::ceFocus) of this stage's hit tests.
inline constexpr int32_t CEFOCUS_NONE = 0;
inline constexpr int32_t CEFOCUS_HEADING = 18;  // + column 0 to 3
inline constexpr int32_t CEFOCUS_PORTRAIT = 22;
inline constexpr int32_t CEFOCUS_ATTRIBUTE = 23;  // + row 0 to 7
inline constexpr int32_t CEFOCUS_CUSTOM_PORTRAIT = 31;
inline constexpr int32_t CEFOCUS_LEVEL_UP_CHOICES = 32;
inline constexpr int32_t CEFOCUS_LEVEL_UP_PORTRAIT = 33;
inline constexpr int32_t CEFOCUS_LEVEL_UP_DICE = 34;
inline constexpr int32_t CEFOCUS_ATTRIBUTE_POINTS = 35;
inline constexpr int32_t CEFOCUS_SKILL_POINTS = 36;
inline constexpr int32_t CEFOCUS_TITLE_LINE = 37;
inline constexpr int32_t CEFOCUS_DICE = 38;
inline constexpr int32_t CEFOCUS_FINISH = 39;
inline constexpr int32_t CEFOCUS_SKILL = 40;  // + skill id 1 to 26
inline constexpr int32_t CEFOCUS_ASKILL_UP = 67;
inline constexpr int32_t CEFOCUS_ASKILL_DOWN = 68;
inline constexpr int32_t CEFOCUS_KSKILL_UP = 69;
inline constexpr int32_t CEFOCUS_KSKILL_DOWN = 70;

class TCharEd {
public:
    // The record with its five pictures, gembars strip and two sounds loaded and
    // every other field at its first value (origin 112, 84). A picture that
    // cannot be loaded is fatal, naming it; a sound that cannot be loaded stays
    // null.
    TCharEd();
    ~TCharEd() = default;
    TCharEd(const TCharEd&) = delete;
    TCharEd& operator=(const TCharEd&) = delete;

    // Closes the open editor: gives up its pictures, fonts and the new
    // character's sounds, then sets CharEd (and Sys.CharEdOpen) to null. The
    // editor music plays on. Returns 0.
    static int32_t Destroy();
    // Opens the editor: mode 0 for a level-up, any other value for a new
    // character. Replaces CharEd; a new character also replaces Player and PInv.
    // Starts the editor music. Returns 0.
    static int32_t NewCharEd(int32_t mode);
    // One frame of the editor's logic: drawing state and focus reset, pointer poll, known-skill
    // list and scroll thumbs, the attribute roll, the hit tests and the skill-list hover; then a
    // left press (sex, origin, axiom and class with their bonuses, portrait and title skill, taken
    // only once the dice have stopped; the dice, the scroll arrows; a skill learned or raised, an
    // attribute raised, the portrait, the custom portrait, the exit button), the exit checks, the
    // premade keys, the slide-off, the help fades, a right press (a point sold back), Escape, the
    // typed name and F7. Returns 0.
    int32_t Update();
    // Draws the editor over what is there: background (and, while sliding off,
    // the rules screen's stand-in), help pictures or level heading, layout,
    // pointer highlight and choice marks; points left, scroll thumbs, portrait,
    // attributes, name and titles; both skill lists with the hover bar and the
    // new-skill effect; the help text of the element under the pointer, the top
    // layer and the focus outline. Draw runs before the frame's Update, so it
    // shows the focus and pointer the previous update left. Returns 0.
    int32_t Draw();

    // ---- Fields, in declared order
    // -------------------------------------------------------
    std::shared_ptr<plat::Image> char_ed;
    std::shared_ptr<plat::Image> char_ed_top;
    std::shared_ptr<plat::Image> rules_standin;
    std::shared_ptr<plat::Image> chicklet;
    std::shared_ptr<plat::Image> attr_hl;
    std::shared_ptr<plat::Image> gembars;
    std::shared_ptr<plat::Image> Cursor;
    std::shared_ptr<plat::Image> glw_dice;
    std::shared_ptr<plat::Image> portrait;
    std::shared_ptr<plat::Image> HelpMsg;
    std::shared_ptr<plat::Image> HelpOverlay;
    std::shared_ptr<plat::Font> Big_Font;
    std::shared_ptr<plat::Font> Stats_Font;
    std::shared_ptr<plat::Font> Window_Font;
    std::shared_ptr<plat::Font> Title_Font;
    float helpfade1 = 0.0f;
    float helpfade2 = 0.0f;
    float helpfade3 = 0.0f;
    int32_t HelpMode = 0;
    std::string QuickLoad = QUICKLOAD_NONE;
    std::shared_ptr<plat::Sound> SFX_Scribble1;
    std::shared_ptr<plat::Sound> SFX_Scribble2;
    std::shared_ptr<plat::Sound> SFX_Dice;
    std::shared_ptr<plat::Sound> snd_stat;
    std::shared_ptr<plat::Sound> snd_skill;
    float TitleDrop = CHARED_TITLE_DROP;
    int32_t slideoff = 0;
    int32_t slidebump = 0;
    int32_t slide_currenttime = 0;
    int32_t slide_endtime = 1024;
    float slide_distance = 1024.0f;
    std::vector<std::string> TextBlock;
    int32_t ceX = CHARED_ORIGIN_X;
    int32_t ceY = CHARED_ORIGIN_Y;
    int32_t ceFocus = 0;
    int32_t Pointer_Style = 0;
    int32_t NewSkillFX = 0;
    int32_t NewCharacter = 0;
    int32_t EscEnd = 0;
    int32_t LevelsGained = 0;
    int32_t EXEC = 0;
    int32_t BUILD_STAGE = 0;
    int32_t PreviousSex = 0;
    int32_t PreviousOrigin = 0;
    int32_t PreviousAxiom = 0;
    int32_t PreviousClass = 0;
    std::string PreviousTitle;
    int32_t CTN = 0;
    int32_t PTN = 0;
    int32_t TITLE_SKILL = 0;
    int32_t ERROR_MSG = 0;
    std::vector<int32_t> Dice;
    int32_t ReRoll = 0;
    int32_t RollLoop = 0;
    int32_t TMP_STR = 0, TMP_DEX = 0, TMP_END = 0, TMP_SPD = 0;
    int32_t TMP_INT = 0, TMP_WIS = 0, TMP_PER = 0, TMP_CON = 0;
    int32_t STR_GEN_BONUS = 0, DEX_GEN_BONUS = 0, END_GEN_BONUS = 0, SPD_GEN_BONUS = 0;
    int32_t INT_GEN_BONUS = 0, WIS_GEN_BONUS = 0, PER_GEN_BONUS = 0, CON_GEN_BONUS = 0;
    int32_t STR_ORIG_BONUS = 0, DEX_ORIG_BONUS = 0, END_ORIG_BONUS = 0, SPD_ORIG_BONUS = 0;
    int32_t INT_ORIG_BONUS = 0, WIS_ORIG_BONUS = 0, PER_ORIG_BONUS = 0, CON_ORIG_BONUS = 0;
    int32_t Col_0 = 0, Col_1 = 0, Col_2 = 0, Col_3 = 0;
    int32_t Row_0 = 0, Row_1 = 0, Row_2 = 0, Row_3 = 0, Row_4 = 0;
    int32_t aR_0 = 0, aR_1 = 0, aR_2 = 0, aR_3 = 0, aR_4 = 0, aR_5 = 0, aR_6 = 0, aR_7 = 0;
    int32_t scrollx_1 = 0, scrolly_1 = 0, scrollx_2 = 0, scrolly_2 = 0;
    int32_t Avail_Skills_Hnd = 0;
    int32_t Known_Skills_Hnd = 0;
    std::vector<int32_t> Known_Skill;
    std::vector<int32_t> kSkill_List;
    int32_t kSkill_Sum = 0;
    float aSkill_Scroll_Y = 0.0f;
    float aSkill_Scroll_H = 0.0f;
    float kSkill_Scroll_Y = 0.0f;
    float kSkill_Scroll_H = 0.0f;
    int32_t Selected_aSkill = 0;
    int32_t Selected_kSkill = 0;

    // The working value of attribute 1 to 8 (TMP_STR to TMP_CON).
    int32_t& Working_Attribute(int32_t attribute);

private:
    // ---- Update, in the order it runs them ----
    // Per-frame set-up, the dice roll and the first hit tests (choice grid,
    // attribute rows).
    void Frame_Start();
    void Roll_Step();
    void Hit_Test();
    void Choice_Block_Test(int32_t x, int32_t y);
    void Attribute_Rows_Test(int32_t x, int32_t y);
    // The remaining hit tests and the skill-list hover (char_editor_regions.cpp).
    void Region_Tests();
    void Control_Tests(int32_t x, int32_t y);
    void Skill_Rows_Test(int32_t x, int32_t y);
    // The left-click step, only while the left button is newly pressed and the
    // editor is not sliding off: sex, origin, axiom (char_editor_choices.cpp);
    // class and title (same file); the dice and the scroll arrows; the skill
    // rows, attribute rows, portrait, custom portrait and exit button
    // (char_editor_regions.cpp).
    void Click_Sex_Origin_Axiom();
    void Sex_Change();
    void Origin_Change();
    void Axiom_Change();
    void Click_Class_Title();
    void Title_Change();
    void Click_Dice_And_Arrows();
    void Click_Points_Portrait_Exit();
    // The exit checks while EscEnd is not 0 (char_editor_exit.cpp). False once
    // the editor has closed in this update.
    bool Exit_Checks();
    // The premade keys F1 to F5 (char_editor_exit.cpp).
    void Premade_Keys();
    // The slide-off and the help fades; false once the editor has closed in this
    // update.
    bool Leave_And_Fade();
    // The right-click refunds: a skill level of either list, an attribute point.
    void Right_Press();
    void Sell_Back_Skill(int32_t skill);
    // Escape: a level-up asks for the exit checks, a new character the abort
    // question. False once the editor has closed in this update.
    bool Escape_Key();
    // The typed name of a new character, and the help key F7.
    void Name_Entry();
    void Help_Key();
    // The character typed this frame, taken off the queue once by Escape_Key (0
    // for none).
    int32_t Typed = 0;

    // ---- Draw, in the order it runs them (char_editor_draw.cpp) ----
    void Draw_Top();
    void Draw_Choices();
    // Points left, scroll thumbs, portrait, attribute values, name and quill, class title and
    // the title-granted skill's shadow.
    void Draw_Points();
    void Draw_Portrait_Attributes();
    void Draw_Name_Titles();
    // White for a new character, grey for a level-up.
    void Set_Title_Line_Color() const;
    // The title-granted skill's name, the hover bar and both skill lists
    // (char_editor_lists.cpp).
    void Draw_Skill_Lists();
    void Draw_Available_Skills();
    void Draw_Known_Skills();
    void Draw_Help();
    // The light-green outline of the portrait, custom-portrait or finish button under the
    // pointer.
    void Draw_Outline();
};

// One word of a help line as the editor draws it: its text (with the blank that
// ended it), the top-left corner and the colour.
struct THelpWord {
    std::string Text;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t R = 255, G = 255, B = 255;
};
// Help lines wrap at this width and their rows lie this far apart.
inline constexpr int32_t HELP_ROW_WIDTH = 727;
inline constexpr int32_t HELP_ROW_STEP = 17;
// Lays out a help line from (left, top): words separated by blanks, colour tags
// ("<white>",
// "<red>", "<orange>", "<green>", "<blue>", "<violet>", "</>"), "<cr>" for a
// paragraph break two rows down; any other tag is dropped, and a "<" without
// its ">" swallows the rest of the line. A word goes to the next row when the
// row's text and the word together would be wider than the row width. `width`
// measures a text in pixels.
std::vector<THelpWord> Layout_Help_Line(const std::string& line, int32_t left, int32_t top,
                                        const std::function<int32_t(const std::string&)>& width);

// The open character editor; null while it is closed.
extern std::shared_ptr<TCharEd> CharEd;

// The help-text file's lines for `language`: for "english" only the data
// folder's file, else the language folder's (`app_folder` + "/" + language +
// "/") and, when that cannot be read, the data folder's. A file found in
// neither place, or one that holds no text (empty, binary), gives no lines and
// is told with its reason on standard error and in the message log.
std::vector<std::string> Read_Help_Texts(const std::string& language, const std::string& app_folder);

// Closes the editor (CharEd null, Sys.CharEdOpen 0).
void Reset_Char_Editor_Globals();
