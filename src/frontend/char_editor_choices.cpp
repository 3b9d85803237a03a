#include "frontend/char_editor.h"

#include "frontend/char_editor_internal.h"
#include "model/entity.h"
#include "world/screen_effects.h"

using namespace chared;

namespace chared {

int32_t Title_Number(int32_t axiom, int32_t hero_class) {
    if (axiom < 1 || axiom > CHOICES || hero_class < 1 || hero_class > CHOICES) return 0;
    return (axiom - 1) * CHOICES + hero_class;
}

int32_t Creation_Title_Skill(int32_t title_number) {
    if (title_number < 1 || title_number > CHOICES * CHOICES) return 0;
    return CREATION_TITLE_SKILL[title_number];
}

}  // namespace chared

namespace {

// The star burst at the centre of the button of `value` (1 to 5) in the column
// whose left edge is `column`.
void Star_Burst(const TCharEd& ed, int32_t column, int32_t value) {
    const int32_t rows[CHOICES] = {ed.Row_0, ed.Row_1, ed.Row_2, ed.Row_3, ed.Row_4};
    TScreenFX::Create(SCREEN_FX_CHOICE_BURST, column + GEMBAR_W / 2, rows[value - 1] + GEMBAR_H / 2, 0);
}

// Writes the choice of a click on the grid (focus 1 to 17) into the hero, even
// when it is the value already chosen.
void Take_Choice(int32_t focus, TEntity& hero) {
    if (focus >= 1 && focus <= SEXES) hero.Sex = focus;
    const int32_t origin = focus - SEXES;
    if (origin >= 1 && origin <= CHOICES) hero.Origin = origin;
    const int32_t axiom = origin - CHOICES;
    if (axiom >= 1 && axiom <= CHOICES) hero.Axiom = axiom;
    const int32_t hero_class = axiom - CHOICES;
    if (hero_class >= 1 && hero_class <= CHOICES) hero.Class = hero_class;
}

}  // namespace

// A click on the choice grid: sex, origin or axiom, with their bonuses and
// portrait. While the dice roll, the grid takes no choice: the roll would clear
// the bonuses and title number of a choice taken now but keep the choice, and
// a title skill granted in between would escape the point balance.
void TCharEd::Click_Sex_Origin_Axiom() {
    if (ReRoll != 1) Take_Choice(ceFocus, *Player);
    Sex_Change();
    Origin_Change();
    Axiom_Change();
}

// A new sex brings its gender bonus (+1 strength for a man, +1 dexterity for a
// woman, never both) and the sex's first portrait in place of any other.
void TCharEd::Sex_Change() {
    TEntity& hero = *Player;
    if (PreviousSex == hero.Sex) return;
    if (hero.Sex == 1) {
        STR_GEN_BONUS = 1;
        Star_Burst(*this, Col_0, 1);
        if (PreviousSex == 2) DEX_GEN_BONUS = 0;
        hero.Portrait = FIRST_MALE_PORTRAIT;
        portrait = Portrait_Of(FIRST_MALE_PORTRAIT);
    } else if (hero.Sex == 2) {
        DEX_GEN_BONUS = 1;
        Star_Burst(*this, Col_0, 2);
        if (PreviousSex == 1) STR_GEN_BONUS = 0;
        portrait = Portrait_Of(FIRST_FEMALE_PORTRAIT);
        hero.Portrait = FIRST_FEMALE_PORTRAIT;
    }
    plat::PlayIfLoaded(snd_stat);
    PreviousSex = hero.Sex;
}

// A new origin replaces the whole set of origin bonuses.
void TCharEd::Origin_Change() {
    TEntity& hero = *Player;
    if (PreviousOrigin == hero.Origin) return;
    int32_t* const bonus[9] = {nullptr,         &STR_ORIG_BONUS, &DEX_ORIG_BONUS, &END_ORIG_BONUS, &SPD_ORIG_BONUS,
                               &INT_ORIG_BONUS, &WIS_ORIG_BONUS, &PER_ORIG_BONUS, &CON_ORIG_BONUS};
    for (int32_t a = 1; a <= 8; ++a) *bonus[a] = 0;
    if (hero.Origin >= 1 && hero.Origin <= CHOICES) {
        Star_Burst(*this, Col_1, hero.Origin);
        for (int32_t a = 1; a <= 8; ++a) *bonus[a] = ORIGIN_BONUS[hero.Origin][a];
    }
    PreviousOrigin = hero.Origin;
    plat::PlayIfLoaded(snd_stat);
}

// A new axiom gives the title number its share; the title change follows.
void TCharEd::Axiom_Change() {
    TEntity& hero = *Player;
    if (PreviousAxiom == hero.Axiom) return;
    if (hero.Axiom >= 1 && hero.Axiom <= CHOICES) Star_Burst(*this, Col_2, hero.Axiom);
    PreviousAxiom = hero.Axiom;
    plat::PlayIfLoaded(snd_stat);
    CTN = Title_Number(hero.Axiom, hero.Class);
}

// A click on a class, and every change of title that follows a choice.
void TCharEd::Click_Class_Title() {
    TEntity& hero = *Player;
    if (PreviousClass != hero.Class) {
        if (hero.Class >= 1 && hero.Class <= CHOICES) Star_Burst(*this, Col_3, hero.Class);
        PreviousClass = hero.Class;
        plat::PlayIfLoaded(snd_stat);
        CTN = Title_Number(hero.Axiom, hero.Class);
    }
    if (PTN != CTN) Title_Change();
}

// The granted level moves from the skill of the old title to the skill of the
// new one, keeping the skill points balanced. A skill learned before it is
// granted has paid 3 points for its first level, which the grant makes free:
// 2 come back with the level it gains (3 at the top level, where it gains
// none). The old skill, when it stays known without the granted level, pays
// those 2 points again; the balance may be left overdrawn, and leaving the
// editor is refused until points are sold back.
void TCharEd::Title_Change() {
    TEntity& hero = *Player;
    const int32_t granted = Creation_Title_Skill(CTN);
    if (granted != 0) {
        int32_t& level = Known_Skill[size_t(granted)];
        const int32_t before = level;
        if (before > 0) hero.Available_Skill_Points += GRANTED_LEVEL_REFUND;
        if (before == SKILL_TOP_LEVEL) hero.Available_Skill_Points += 1;
        if (before < SKILL_TOP_LEVEL) ++level;
    }
    TITLE_SKILL = granted;
    const int32_t old = Creation_Title_Skill(PTN);
    if (old != 0) {
        int32_t& level = Known_Skill[size_t(old)];
        if (level > 0) --level;
        if (level > 0) hero.Available_Skill_Points -= GRANTED_LEVEL_REFUND;
    }
    PTN = CTN;
}
