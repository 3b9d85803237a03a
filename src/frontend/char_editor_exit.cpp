#include "creatures/experience.h"
#include "frontend/char_editor.h"

#include <iterator>
#include <string>
#include <utility>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "frontend/char_editor_internal.h"
#include "frontend/front_music.h"
#include "model/entity.h"
#include "platform/input.h"
#include "save/player_file.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/pointer_sounds.h"
#include "ui/range_selector.h"

using namespace chared;

namespace {

// The value of attribute 1 to 8 as the editor shows it: working value, sex
// bonus and origin bonus.
int32_t Shown_Attribute(TCharEd& ed, int32_t attribute) {
    const int32_t gen[9] = {0,
                            ed.STR_GEN_BONUS,
                            ed.DEX_GEN_BONUS,
                            ed.END_GEN_BONUS,
                            ed.SPD_GEN_BONUS,
                            ed.INT_GEN_BONUS,
                            ed.WIS_GEN_BONUS,
                            ed.PER_GEN_BONUS,
                            ed.CON_GEN_BONUS};
    const int32_t orig[9] = {0,
                             ed.STR_ORIG_BONUS,
                             ed.DEX_ORIG_BONUS,
                             ed.END_ORIG_BONUS,
                             ed.SPD_ORIG_BONUS,
                             ed.INT_ORIG_BONUS,
                             ed.WIS_ORIG_BONUS,
                             ed.PER_ORIG_BONUS,
                             ed.CON_ORIG_BONUS};
    const size_t a = size_t(attribute);
    return ed.Working_Attribute(attribute) + gen[a] + orig[a];
}

// A name of blanks only is no name.
bool Name_Missing(const std::string& name) {
    return name.find_first_not_of(' ') == std::string::npos;
}

// The refusals of a character that cannot leave yet, each a box of one button:
// the first that applies is shown and ends the attempt, however it is closed.
bool Leaving_Refused(const TEntity& hero) {
    const std::pair<bool, const char*> rows[] = {
        {hero.Available_Skill_Points < 0,
         "Because your Character's Title has changed ^after you placed "
         "additional Skill Points into the Title Granted Skill, you have "
         "^overdrawn your Available Skill Points. Before you can continue, you "
         "must ^sell ^back skill points so that your Available Skill Points "
         "equals 0."},
        {hero.Sex == 0, "You must choose your Character's ^Gender before continuing."},
        {hero.Origin == 0, "You must choose your Character's ^Origin before continuing."},
        {hero.Axiom == 0, "You must choose your Character's ^Axiom before continuing."},
        {hero.Class == 0, "You must choose your Character's ^Classification before continuing."},
        {Name_Missing(hero.Name), "You must enter your Character's ^Name before continuing."},
    };
    for (const auto& [applies, text] : rows) {
        if (applies) {
            MSGBox(text, "Ok", MSGBOX_ONE_BUTTON);
            return true;
        }
    }
    return false;
}

// The warnings a player may pass: points left to spend, a caster without the
// attribute of its first spells. The first button goes back; the second, or
// Escape, goes on.
bool Warned_Back(TCharEd& ed) {
    const TEntity& hero = *Player;
    const std::pair<bool, const char*> points[] = {
        {hero.Available_Skill_Points > 0,
         "You still have ^Skill ^Points to distribute. Press &Back to return to "
         "the Character Editor or &Save &'em to save the points for your "
         "Character's next level-up."},
        {hero.Available_Attribute_Points > 0,
         "You still have ^Attribute ^Points to distribute. Press &Back to "
         "return to the Character Editor or &Save &'em to save the points for "
         "your Character's next level-up."},
    };
    for (const auto& [applies, text] : points)
        if (applies && MSGBox(text, "Go Back", "Save 'em") == 1) return true;
    for (const TCasterWarning& row : CASTER_WARNINGS)
        if (hero.Class == row.Class && Shown_Attribute(ed, row.Attribute) < CASTER_ATTRIBUTE_MIN &&
            MSGBox(row.Text, "Go Back", "Continue") == 1)
            return true;
    return false;
}

// The hit and mana points a level-up adds for the hero's class, from the
// attributes just written.
std::pair<int32_t, int32_t> Level_Up_Gains(const TEntity& hero, int32_t levels) {
    const TLevelUpGain& g = LEVEL_UP_GAINS[hero.Class >= 1 && hero.Class <= 5 ? size_t(hero.Class) : 0];
    const auto& a = hero.ATTRIBUTE;
    const int32_t hp = (a[ATT_ENDURANCE] / 5 + a[ATT_STRENGTH] / 10) * levels + g.Hit_Step;
    const int32_t mp = (a[ATT_PERCEPTION] / 5 + a[size_t(g.Mana_Tenth)] / 10) * levels + g.Mana_Step;
    return {hp, mp};
}

void Restart_Play_Clock() {
    Sys.TotalSecs = 0;
    Sys.ClickStart = Sys._60hz ? Sys._60hz->Ticks() : 0;
}

// The confirmed character: the shown attributes, the starting or gained hit
// and mana points, the skills, and full health; then the editor starts to
// leave.
void Confirm(TCharEd& ed) {
    TEntity& hero = *Player;
    for (int32_t a = 1; a <= 8; ++a) hero.ATTRIBUTE[size_t(a)] = Shown_Attribute(ed, a);
    if (ed.NewCharacter == 1) {
        hero.GROSS_HP = 2 * hero.ATTRIBUTE[ATT_ENDURANCE] + hero.ATTRIBUTE[ATT_STRENGTH];
        hero.GROSS_MP = 2 * hero.ATTRIBUTE[ATT_PERCEPTION] + hero.ATTRIBUTE[ATT_INTELLIGENCE];
        hero.Hunger = STORE_FULL;
        hero.Thirst = STORE_FULL;
        hero.Current_Level = 1;
    } else {
        const auto [hp, mp] = Level_Up_Gains(hero, ed.LevelsGained);
        hero.GROSS_HP += hp;
        hero.GROSS_MP += mp;
        Add_Message(hero.Name + "'s maximum Hit Points have increased by " + std::to_string(hp) +
                        ". Maximum Mana Points have increased by " + std::to_string(mp),
                    LEVEL_UP_LOG_COLOUR);
        hero.Current_Level = Virtual_Level(hero);
    }
    for (int32_t s = 1; s <= SKILL_COUNT; ++s) hero.SKILL[size_t(s)] = ed.Known_Skill[size_t(s)];
    Update_Stats(hero);
    hero.Current_HP = hero.MAX_HP;
    hero.Current_MP = hero.MAX_MP;
    if (ed.NewCharacter == 1) {
        SFX(CHARED_SLIDE_SOUND);
        Restart_Play_Clock();
    }
    Sys.Level_Notify = 0;
    ed.slideoff = 1;
}

}  // namespace

// One exit attempt: the refusals, the warnings and the last question, in that
// order; a box that ends the attempt leaves the editor as it was. The attempt
// never closes the editor itself: a confirmed one starts the leaving.
bool TCharEd::Exit_Checks() {
    if (Player && !Leaving_Refused(*Player) && !Warned_Back(*this) &&
        MSGBox("Ready to exit the Character Editor?", "Yes", "No") == 1)
        Confirm(*this);
    EscEnd = 0;
    return true;
}

void TCharEd::Premade_Keys() {
    // The keys are read while the editor slides off after a confirmed exit too: a premade then
    // takes the place of the hero just confirmed, once (the field ends at "done").
    for (int32_t k = 0; k < int32_t(std::size(PREMADE_FILES)); ++k)
        if (plat::KeyDown(CHARED_PREMADE_KEY + k) && QuickLoad != QUICKLOAD_DONE)
            QuickLoad = DATpath + PREMADE_FILES[k];
    if (QuickLoad == QUICKLOAD_NONE || QuickLoad == QUICKLOAD_DONE || NewCharacter != 1) return;
    // A premade that cannot be read is named in a box and the editor stays as it
    // was; the key must be pressed again.
    if (AccessPlayer(QuickLoad, 1) != 0) {
        const std::string file = QuickLoad.substr(DATpath.size());
        QuickLoad = QUICKLOAD_NONE;
        MSGBox("The premade character \"" + file + "\" cannot be loaded: its file is missing or damaged.", "Ok",
               MSGBOX_ONE_BUTTON);
        plat::FlushKeys();
        return;
    }
    SFX(CHARED_SLIDE_SOUND);
    Restart_Play_Clock();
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

// A right press gives back a point spent in this editor: a skill level under
// the pointer in either list, or an attribute point; never below the value the
// editor opened with (for a new character, the roll).
void TCharEd::Right_Press() {
    if (!Pointer || Pointer->M2 != 1 || slideoff != 0 || !Player) return;
    for (const int32_t s : {Selected_aSkill, Selected_kSkill}) Sell_Back_Skill(s);
    if (ceFocus < CEFOCUS_ATTRIBUTE || ceFocus >= CEFOCUS_ATTRIBUTE + 8) return;
    const int32_t a = ceFocus - CEFOCUS_ATTRIBUTE + 1;
    if (Working_Attribute(a) > Player->ATTRIBUTE[size_t(a)]) {
        --Working_Attribute(a);
        ++Player->Available_Attribute_Points;
        plat::PlayIfLoaded(SFX_Mouse_Hover);
    } else {
        Play_Notice();
    }
}

// One level of skill s back: 3 points when it falls to not learned, else 1.
// The title's granted level stays; at its floor nothing happens.
void TCharEd::Sell_Back_Skill(int32_t s) {
    if (s < 1 || s > SKILL_COUNT) return;
    int32_t& level = Known_Skill[size_t(s)];
    if (level <= Player->SKILL[size_t(s)]) return;
    if (s == TITLE_SKILL && level == 1) {
        MSGBox("You cannot sell back your Title-granted skill.", "OK", MSGBOX_ONE_BUTTON);
        return;
    }
    --level;
    Player->Available_Skill_Points += level == 0 ? SKILL_REFUND_UNLEARN : SKILL_REFUND_LEVEL;
    plat::PlayIfLoaded(SFX_Mouse_Hover);
}

bool TCharEd::Escape_Key() {
    Typed = plat::GetChar();
    if (Typed == plat::KEY_ESCAPE) {
        if (NewCharacter == 0) {
            EscEnd = 1;
        } else if (MSGBox("Abort character and return to main menu?", "Yes", "No") == 1) {
            Stop_Front_Music();
            Player.reset();
            Destroy();
            return false;
        }
    }
    return true;
}

// The typed name of a new character.
void TCharEd::Name_Entry() {
    if (NewCharacter != 1 || !Player) return;
    const int32_t c = Typed;
    std::string& name = Player->Name;
    if (plat::FieldChar(c)) {
        if (name.size() < HERO_NAME_MAX) {
            name += char(c);
            plat::PlayIfLoaded(Rand(1, 2) == 1 ? SFX_Scribble1 : SFX_Scribble2);
        } else {
            Play_Notice();
        }
    } else if (c == plat::KEY_BACKSPACE && !name.empty()) {
        name.pop_back();
        SFX("SFX_Pickup");
    }
}

void TCharEd::Help_Key() {
    if (!plat::KeyDown(CHARED_HELP_KEY)) return;
    HelpMode = HelpMode == 1 ? 0 : 1;
    plat::FlushKeys();
}
