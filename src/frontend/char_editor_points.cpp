// The left-press actions on the skill rows, attribute rows, portrait, custom-portrait button and
// exit button: points spent provisionally (the exit stores them), the portrait cycled or the
// player's own picture taken.
#include "frontend/char_editor.h"

#include <string>

#include "core/program_state.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "frontend/char_editor_internal.h"
#include "model/entity.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ui/message_box.h"
#include "ui/pointer_sounds.h"

using namespace chared;

namespace {

constexpr const char* MSG_LEARN_POINTS =
    "You need ^3 ^Skill ^Points to learn a new skill. You do not have enough "
    "available Skill Points.";
constexpr const char* MSG_RAISE_POINTS =
    "You need at least ^1 ^available ^Skill ^Point in order to raise the level "
    "of this Skill.";
constexpr const char* MSG_MYPIC_MISSING =
    "&mypic.png not found. Verify the filename is all lower-case and that it "
    "is placed in the ^root ^folder of your Orvelian: Quendrith installation "
    "folder.";
constexpr const char* MSG_MYPIC_SIZE =
    "The system has found a file called &mypic.png, however it doesn't appear "
    "to be the proper size. Verify that the image is ^64 ^x ^64 ^pixels in "
    "size.";

void Refuse(const char* text) {
    Play_Notice();
    MSGBox(text, "OK", MSGBOX_ONE_BUTTON);
}

bool Below_Limit(const TCharEd& ed, int32_t skill) {
    return ed.Known_Skill[size_t(skill)] < Player->SKILL[size_t(skill)] + SKILL_RISE_LIMIT;
}

// A press on a row of the available list: 3 points learn the skill, 1 raises
// a learned one. The points are tested before the limit; a skill at its limit
// had its notice from the hover.
void Spend_On_Available(TCharEd& ed, int32_t skill) {
    const bool learn = ed.Known_Skill[size_t(skill)] == 0;
    const int32_t cost = learn ? SKILL_LEARN_COST : SKILL_RAISE_COST;
    if (Player->Available_Skill_Points < cost) {
        Refuse(learn ? MSG_LEARN_POINTS : MSG_RAISE_POINTS);
        return;
    }
    if (!Below_Limit(ed, skill)) return;
    plat::PlayIfLoaded(learn ? ed.snd_skill : SFX_Mouse_Hover);
    Player->Available_Skill_Points -= cost;
    ++ed.Known_Skill[size_t(skill)];
    if (learn) ed.NewSkillFX = skill;
}

// A press on a row of the known list: every skill there is learned, so one
// point raises it.
void Spend_On_Known(TCharEd& ed, int32_t skill) {
    if (Player->Available_Skill_Points <= 0) {
        Refuse(MSG_RAISE_POINTS);
        return;
    }
    if (!Below_Limit(ed, skill)) return;
    ++ed.Known_Skill[size_t(skill)];
    Player->Available_Skill_Points -= SKILL_RAISE_COST;
    plat::PlayIfLoaded(SFX_Mouse_Hover);
}

// One attribute point into the working value of attribute 1 to 8; no upper
// bound.
void Spend_On_Attribute(TCharEd& ed, int32_t attribute) {
    if (Player->Available_Attribute_Points <= 0) {
        Play_Notice();
        return;
    }
    ++ed.Working_Attribute(attribute);
    --Player->Available_Attribute_Points;
    plat::PlayIfLoaded(SFX_Mouse_Hover);
}

// The next built-in portrait of the hero's sex: men 1 to 6, women 7 to 12,
// each round again; from the custom picture the sex's first. With no sex
// chosen nothing changes, but the click sounds all the same.
void Next_Portrait(TCharEd& ed) {
    TEntity& hero = *Player;
    const int32_t first = hero.Sex == 1 ? 1 : 7;
    const int32_t last = hero.Sex == 1 ? PORTRAITS_PER_SEX : 2 * PORTRAITS_PER_SEX;
    if (hero.Sex == 1 || hero.Sex == 2) {
        if (hero.Portrait < 0 || hero.Portrait >= last)
            hero.Portrait = first;
        else
            ++hero.Portrait;
    }
    if (hero.Portrait >= 1) ed.portrait = Portrait_Of(hero.Portrait);
    plat::PlayIfLoaded(MouseClick);
}

// The player's own picture, "mypic.png" in the application folder and no
// other: refused with a message when it is missing, or is not a readable
// picture of 64 x 64 pixels; a refusal changes nothing.
void Take_Custom_Portrait(TCharEd& ed) {
    const std::string path = Custom_Portrait_Path();
    if (plat::FileType(path) == plat::FILETYPE_NONE) {
        MSGBox(MSG_MYPIC_MISSING, "OK", MSGBOX_ONE_BUTTON);
        return;
    }
    const std::shared_ptr<plat::Pixmap> picture =
        plat::FileType(path) == plat::FILETYPE_FILE ? plat::LoadPixmapPNG(path) : nullptr;
    if (!picture || picture->Width() != CUSTOM_PORTRAIT_SIDE || picture->Height() != CUSTOM_PORTRAIT_SIDE) {
        MSGBox(MSG_MYPIC_SIZE, "OK", MSGBOX_ONE_BUTTON);
        return;
    }
    std::shared_ptr<plat::Image> image = plat::LoadImage(*picture);
    if (!image) {
        MSGBox(MSG_MYPIC_SIZE, "OK", MSGBOX_ONE_BUTTON);
        return;
    }
    ed.portrait = std::move(image);
    Player->Portrait = -1;
}

}  // namespace

// The skill rows, attribute rows, portrait, custom-portrait button and exit
// button of a left press. The focus has one value, so at most one acts.
void TCharEd::Click_Points_Portrait_Exit() {
    if (!Player) return;
    if (Selected_aSkill != 0) Spend_On_Available(*this, Selected_aSkill);
    if (Selected_kSkill != 0) Spend_On_Known(*this, Selected_kSkill);
    if (ceFocus >= CEFOCUS_ATTRIBUTE && ceFocus < CEFOCUS_ATTRIBUTE + 8)
        Spend_On_Attribute(*this, ceFocus - CEFOCUS_ATTRIBUTE + 1);
    if (ceFocus == CEFOCUS_PORTRAIT) Next_Portrait(*this);
    if (ceFocus == CEFOCUS_CUSTOM_PORTRAIT) Take_Custom_Portrait(*this);
    if (ceFocus == CEFOCUS_FINISH) EscEnd = 1;
}
