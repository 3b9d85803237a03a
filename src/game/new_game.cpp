#include "game/new_game.h"

#include <memory>
#include <string>

#include "core/fatal.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/checks_search.h"
#include "creatures/derived_values.h"
#include "creatures/experience.h"
#include "frontend/title.h"
#include "game/zone_loading.h"
#include "items/forging.h"
#include "magic/spell_book.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/spell.h"
#include "platform/font.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "save/player_file.h"
#include "script/parse_script.h"
#include "turn/stage.h"
#include "world/automap.h"
#include "world/map_cells.h"
#include "world/weather.h"

namespace {

// The hero's class whose spell book opens on the Divination page.
constexpr int32_t HERO_CLASS_HEALER = 4;
// Colour codes of the welcome lines.
constexpr int32_t WELCOME_COLOUR = 4;
constexpr int32_t ARRIVAL_COLOUR = 5;

// The story progress of an earlier game, element 0 of the 1-based tables kept.
void Clear_Progress_Tables() {
    for (size_t i = 1; i < Sys.Narrative_Exp.size(); ++i) Sys.Narrative_Exp[i] = 0;
    for (size_t i = 1; i < Sys.Quest.size(); ++i) Sys.Quest[i] = 0;
    for (size_t i = 0; i < Sys.NPCHistory.size(); ++i) Sys.NPCHistory[i] = 0;
    for (size_t i = 1; i < Sys.Recipe.size(); ++i) Sys.Recipe[i] = 0;
    for (size_t i = 1; i < Sys.Spell.size(); ++i) Sys.Spell[i] = 0;
}

void Starting_Pose() {
    Player->Facing = NEW_GAME_FACING;
    Player->Frame = NEW_GAME_FRAME;
    Player->Action = ACTION_IDLE;
    Player->Mobility = 1;
}

void Apply_Food_Rule() {
    const bool food = CheckBit(Sys.Rules, RULE_FOOD_REQUIRED) != 0;
    Player->Hunger = food ? NEW_GAME_HUNGER : NEW_GAME_FULL;
    Player->Thirst = food ? NEW_GAME_THIRST : NEW_GAME_FULL;
}

// Every challenge stands at the start but those earned in play, and True Ranger needs food.
void Arm_Challenges() {
    for (int32_t bit = 1; bit <= CHALLENGE_JACK_OF_ALL_TRADES; ++bit) SetBit(Sys.Challenges, bit);
    ClearBit(Sys.Challenges, CHALLENGE_WEALTHY_LORD);
    ClearBit(Sys.Challenges, CHALLENGE_HELLBRINGER);
    ClearBit(Sys.Challenges, CHALLENGE_JACK_OF_ALL_TRADES);
    if (CheckBit(Sys.Rules, RULE_FOOD_REQUIRED) == 0) ClearBit(Sys.Challenges, CHALLENGE_TRUE_RANGER);
}

// Blank screen, progress, sheet, weather, pose, start zone, food, clocks, log, stage, seed,
// challenges.
void Set_Up_World_And_Hero() {
    plat::Cls();
    Sys.Xflip();
    Clear_Progress_Tables();
    Load_Player_Sheet();
    Weather = TWeather();
    Starting_Pose();
    Map_Filename = START_ZONE;
    // There is no zone to stay in: a start zone that cannot be read would leave a black world.
    std::string failure;
    Load_Zone(Map_Filename, 0, 0, &failure);
    if (!failure.empty()) Fatal("The start zone cannot be loaded: " + failure);
    SFX("SFX_Chimes");
    Apply_Food_Rule();
    Overlay_Update();
    Sys.TGTurns = 0;
    Sys.ClickStart = Sys._60hz ? int32_t(Sys._60hz->Ticks()) : 0;
    Message_List.Clear();
    Sys.STAGE = 1;
    if (CheckBit(Sys.Rules, RULE_NOT_RANDOM) != 0)
        Sys.Seed = New_Game_Seed(Player->Name, Player->ATTRIBUTE[1], Player->ATTRIBUTE[5]);
    Arm_Challenges();
}

void Write_Welcome_Lines() {
    for (int i = 0; i < 3; ++i) Add_Message(" ", WELCOME_COLOUR);
    Add_Message(Welcome_Line(), WELCOME_COLOUR);
    Add_Message("", WELCOME_COLOUR);
    Add_Message(WELCOME_HINT, WELCOME_COLOUR);
    Add_Message("", WELCOME_COLOUR);
    Add_Message(WELCOME_ARRIVAL, ARRIVAL_COLOUR);
}

void Choose_Spell_Book_Page() {
    if (Player->Class == HERO_CLASS_HEALER) SpellSelectorRealm = REALM_DIVINATION;
    if (Player->SKILL[SKILL_ARCANE_ELEMENTAL] == 0 && Player->SKILL[SKILL_ARCANE_DIVINATION] > 0)
        SpellSelectorRealm = REALM_DIVINATION;
}

// The kit of the hero's title in slots 5 and 6 of the starting chest, when the zone has one.
void Fill_Starting_Chest() {
    const std::shared_ptr<TTInfo> chest = TTInfo::Get(STARTING_CHEST_TILE);
    if (!chest) return;
    chest->Item[STARTING_CHEST_SLOT_1] = std::make_shared<TItem>();
    chest->Item[STARTING_CHEST_SLOT_2] = std::make_shared<TItem>();
    const int32_t title = ::Title_Number(Player->Axiom, Player->Class);
    if (title < 1 || title > TITLE_COUNT) return;
    const TStartingKit& kit = STARTING_KIT[title];
    chest->Item[STARTING_CHEST_SLOT_1] = Forge_Specific(kit.Item, Sys.Rules, 0);
    if (!kit.Arrows) return;
    chest->Item[STARTING_CHEST_SLOT_2] = Forge_Specific(STARTING_ARROWS, Sys.Rules, 0);
    chest->Item[STARTING_CHEST_SLOT_2]->Quantity = STARTING_ARROW_COUNT;
}

// First weather event, artifact, welcome lines, spell-book page, kit, Virtuous spell.
void Give_Starting_Things() {
    Weather.NextEvent = WEATHER_FIRST_EVENT + WEATHER_EVENT_SPACING_STEP * Rand(1, WEATHER_EVENT_SPACING_STEPS);
    PInv->Item[SLOT_FIRST_PACK] = Forge_Specific(STARTING_ARTIFACT, 0, 0);
    Write_Welcome_Lines();
    Choose_Spell_Book_Page();
    Fill_Starting_Chest();
    if (Player->Axiom == AXIOM_VIRTUOUS) Sys.Spell[VIRTUOUS_START_SPELL] = 1;
}

void Closing_Upkeep() {
    Gain_Experience(*Player, 0.0f);
    FlushAutomap();
    Update_Stats(*Player);
    Sys.Update_Map_Color();
    EndOfTurn(1);
    AreaCheck(*Player);
    InGame = 1;
    Parse_Script("narrative 2", 0, 0, 1);
}

}  // namespace

int32_t Title_Number(int32_t axiom, int32_t cls) {
    const int32_t base = axiom >= 1 && axiom <= 5 ? (axiom - 1) * 5 : 0;
    return base + (cls >= 1 && cls <= 5 ? cls : 0);
}

int32_t New_Game_Seed(const std::string& name, int32_t strength, int32_t intelligence) {
    // Each character counts its UTF-16 code unit (two units, a surrogate pair, past U+FFFF).
    constexpr uint32_t kPlaneOne = 0x10000, kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00;
    uint32_t sum = 0;
    size_t pos = 0;
    while (pos < name.size()) {
        const uint32_t cp = plat::Font::NextCodepoint(name, pos);
        if (cp < kPlaneOne) {
            sum += cp;
        } else {
            sum += kHighSurrogate + ((cp - kPlaneOne) >> 10);
            sum += kLowSurrogate + ((cp - kPlaneOne) & 0x3FF);
        }
    }
    const uint32_t seed = sum * uint32_t(strength) * uint32_t(intelligence);
    return int32_t(seed);
}

std::string Welcome_Line() {
    return "Welcome to Orvelian: Quendrith " + VersionString + ", by Tarnwick Games.";
}

int32_t INIT_NEW_GAME() {
    if (!Player) return 0;
    if (!PInv) {
        PInv = std::make_shared<TInventory>();
        PInv->Init();
    }
    Set_Up_World_And_Hero();
    Give_Starting_Things();
    Closing_Upkeep();
    return 0;
}
