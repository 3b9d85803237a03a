// The keywords of recipe pages and skill books: a recipe into the player's recipe book, or the
// lesson of a skill book, which teaches once per game and skill.
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/recipes.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/script_commands.h"
#include "world/effects.h"

namespace {

// "learn_recipe" 99 fills the whole recipe book.
constexpr int32_t ALL_RECIPES = 99;
// The interface-bar buttons that flare: the statistics window and the alchemy mixer.
constexpr size_t FLARE_STATS_WINDOW = 3;
constexpr size_t FLARE_MIXER = 7;

}  // namespace

TScriptEnd Cmd_Learn_Recipe(TScriptRun& run) {
    const int32_t n = run.Next_Int();
    if (n == ALL_RECIPES) {
        for (int32_t r = 1; r < SYS_RECIPE_SIZE; ++r)
            if (!Recipe_Description[size_t(r)].empty()) Sys.Recipe[size_t(r)] = 1;
        Add_Message("Your recipe book has been filled with all known recipes.", 5);
        return TScriptEnd::End_Run;
    }
    // Entry 0 and the entries past the last recipe name none, but are kept like any other.
    if (n < 0 || n >= SYS_RECIPE_SIZE) return Script_Error("learn_recipe: no recipe " + std::to_string(n));
    int32_t& entry = Sys.Recipe[size_t(n)];
    if (entry != 0) {
        Add_Message("This recipe is already in your recipe book.", 1);
        return TScriptEnd::Go_On;
    }
    entry = 1;
    Add_Message("A new recipe has been added to your Alchemy Recipes book!", 4);
    MenuFlare[FLARE_MIXER] = 1.0f;
    SFX("sfx_magic");
    return TScriptEnd::Go_On;
}

TScriptEnd Cmd_Learn_Skill(TScriptRun& run) {
    // The script was converted before it was cut; this second pass finds a constant only in a
    // token that still spells one.
    const int32_t s = run.Int_Of(ConvertLine(run.Next()));
    // Skill 0 names no skill, yet a constant written in small letters reads as 0 and teaches it.
    if (s < 0 || s > SKILL_COUNT) return Script_Error("learn_skill: no skill " + std::to_string(s));
    if (!Player) return Script_Error("learn_skill: no player");
    int32_t& mark = Sys.Quest[size_t(QUEST_SKILL_BOOK_MARKS + s)];
    if (mark > 0) {
        Add_Message("You've already read this and can gain no further knowledge from it.", 1);
        return TScriptEnd::End_Run;
    }
    SFX("2_pos1");
    int32_t& level = Player->SKILL[size_t(s)];
    if (level == 0) {
        level = 1;
        Add_Message("You have gained the skill " + Skill_Name[size_t(s)] + ".", 5);
    } else {
        level += 2;
        Add_Message("You have gained two levels in " + Skill_Name[size_t(s)] + ".", 5);
    }
    mark = 1;
    Add_Effect("Shower", Player->Tile, 2);
    MenuFlare[FLARE_STATS_WINDOW] = 1.0f;
    return TScriptEnd::Go_On;
}
