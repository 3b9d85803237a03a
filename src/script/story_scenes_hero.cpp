// The story scenes of the hero and the quests: the hero's own bed, the hand-in of the Kingspawn
// head, the Grandfather Tree's thanks, the gem's guardians and the nectar elixir.
#include <array>
#include <cstdint>
#include <string>

#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/healing.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/night_rest.h"
#include "script/parse_script.h"
#include "script/screen_fade.h"
#include "script/script_hooks.h"
#include "script/story_events.h"
#include "turn/stage.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// The gem's guardians: the gem's cell and what it shows after, the creatures and where they come.
constexpr int32_t GEM_TILE = 13247;
constexpr int32_t GEM_TAKEN_OBJ = 146;
constexpr int32_t GEM_GUARDIAN_ID = 10;
constexpr std::array<int32_t, 4> GEM_GUARDIAN_TILES = {13947, 13349, 13651, 14347};

// The nectar elixir: more than any hit or mana points, the player's afflictions (bits of FLAG)
// and the two blessings it gives.
constexpr int32_t ELIXIR_RESTORES = 1000;
constexpr int32_t ELIXIR_FIRST_AFFLICTION = EFLAG_INJURY_LEFT;
constexpr int32_t ELIXIR_LAST_AFFLICTION = EFLAG_SHAMBLES;
constexpr int32_t ELIXIR_BLESS_LEVEL = 3;
constexpr int32_t ELIXIR_PROTECTION_LEVEL = 6;
constexpr int32_t ELIXIR_EFFECT_TURNS = 10;

// Woken in the night by thirst or hunger: the veil lifted at once.
void Wake_Early(const std::string& why) {
    Add_Message(why, 2);
    Sys.ScreenFade = 0.0f;
    Update_Script_Atmosphere();
}

void Run(const std::string& script, int32_t allow_narrative) {
    Parse_Script(script, 0, 0, allow_narrative);
}

}  // namespace

int32_t Scene_Own_Bed(int32_t) {
    if (!Player) return 0;
    if (Request_Question("Ah! Your own comfy and warm bed. Do you want to go to sleep? You will awake at 8:00 am.",
                         "Yes", "No") != 1) {
        return 0;
    }
    if (Poisoned_Refusal()) return 0;
    Run_Screen_Fade(SCREEN_FADE_STEP);
    Player->Current_HP = Player->MAX_HP;
    Player->Current_MP = Player->MAX_MP;
    AdjHeartBeat(*Player);
    const int32_t night = Turns_Until_Morning();
    for (int32_t i = 0; i < night; ++i) {
        EndOfTurn(1);
        if (CheckBit(Player->FLAG, EFLAG_DEHYDRATED)) {
            Wake_Early("You have awoken due to your extreme thirst. You desperately need some water!");
            return 0;
        }
        if (CheckBit(Player->FLAG, EFLAG_STARVING)) {
            Wake_Early("You have awoken due To your extreme hunger. You desperately need some food!");
            return 0;
        }
        if (Script_Hooks().update_sound_engine) Script_Hooks().update_sound_engine();
    }
    Run_Screen_Fade(-SCREEN_FADE_STEP);
    Sys.ScreenFade = 0.0f;
    Update_Script_Atmosphere();
    return 0;
}

int32_t Scene_Kingspawn_Head(int32_t) {
    const auto carries = [](const char* name) { return PInv && PInv->Locate_Item(name) > 0; };
    if (Sys.Quest[13] == 1) {
        if (carries("Akadai Kingspawn Head"))
            Run("quest 20 1 ; quest 13 9", 1);
        else
            Run("quest 22 1 ; quest 13 -3", 1);
    }
    if (Sys.Quest[13] == -2) Run("quest 22 1 ; quest 19 9", 1);
    // The spelling differs from the test above; each test looks for its own name.
    if (Sys.Quest[21] == -2 && carries("Akadia Kingspawn Head")) Run("quest 22 1", 1);
    if (Sys.Quest[21] != 0) Run("quest 21 9 ; quest 22 1", 1);
    return 0;
}

int32_t Scene_Grandfather_Tree(int32_t) {
    Request_Question(
        "*Upon *emerging, *you *see *that *the *Grandfather *Tree *has *been *restored. *Leaves *now *fill *its "
        "*branches.|||&Ulgolek: Thank you for restoring me, human. I give to you a branch; may you find a special "
        "use for the magick it contains.",
        "Thank you", "XXX");
    Run("give_item (Ulgolek Branch)", 0);
    SFX("posi_bell");
    return 0;
}

int32_t Scene_Gem_Guardians(int32_t) {
    Map_Tile[GEM_TILE].Obj = GEM_TAKEN_OBJ;
    Add_Effect("Flare", GEM_TILE, 1);
    for (int32_t t : GEM_GUARDIAN_TILES)
        Run("drop_ent " + std::to_string(GEM_GUARDIAN_ID) + " " + std::to_string(t), 0);
    for (int32_t t : GEM_GUARDIAN_TILES) Add_Effect("Colored Smoke", t, 4);
    SFX("golem_die");
    Add_Message("A voice from behind calls out \"Do not take our gem, thief!\"", 5);
    return 0;
}

int32_t Scene_Nectar_Elixir(int32_t) {
    if (!Player) return 0;
    Add_Message(
        "This elixir tastes like nectar and is so sweet as to be nearly undrinkable. You are instantly "
        "cured of all your ailments and injuries, likewise your belly is filled and your thirst quenched.",
        5);
    Heal(*Player, ELIXIR_RESTORES, 0);
    Restore(*Player, ELIXIR_RESTORES);
    for (int32_t bit = ELIXIR_FIRST_AFFLICTION; bit <= ELIXIR_LAST_AFFLICTION; ++bit) ClearBit(Player->FLAG, bit);
    // The poison ends at once, without its ending message; its level stays.
    Player->Effect[EFFECT_POISONED] = 0;
    Player->Hunger = STORE_FULL;
    Player->Thirst = STORE_FULL;
    Apply_Effect(*Player, EFFECT_BLESS, ELIXIR_BLESS_LEVEL, ELIXIR_EFFECT_TURNS);
    Apply_Effect(*Player, EFFECT_GREAT_PROT, ELIXIR_PROTECTION_LEVEL, ELIXIR_EFFECT_TURNS);
    SFX("2_pos1");
    return 0;
}
