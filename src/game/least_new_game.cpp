#include "game/least_new_game.h"

#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/entity.h"
#include "game/zone_loading.h"
#include "items/item.h"
#include "items/master_items.h"
#include "platform/image.h"
#include "render/player_figure.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "turn/stage.h"
#include "world/weather.h"

namespace {

// The hero's body sheet and its standing cell within a facing.
constexpr int32_t BODY_SHEET_CELLS = 216;
constexpr int32_t BODY_CELL = 64;
constexpr int32_t BODY_HANDLE_Y = 32;
constexpr int32_t STANDING_FRAME = 11;

// The sample hero: a young fighter, every attribute 12, trained with the sword and the bow.
constexpr int32_t HERO_ATTRIBUTE = 12;
constexpr int32_t HERO_ORIGIN = 1;
constexpr int32_t HERO_AXIOM = 3;
constexpr int32_t HERO_CLASS = 1;
constexpr int32_t HERO_PORTRAIT = 1;
struct THeroSkill {
    int32_t Skill;
    int32_t Rating;
};
constexpr THeroSkill HERO_SKILLS[] = {
    {SKILL_WEAPON_SWORD, 6}, {SKILL_WEAPON_BOW, 4}, {SKILL_ARMOR_LIGHT, 4},
    {SKILL_DODGE, 3},        {SKILL_LORE, 2},       {SKILL_FORAGING, 2},
};

// The master item named exactly `name`; a blank item when the table has none.
std::shared_ptr<TItem> Master_Named(const std::string& name) {
    for (int32_t i = 1; i <= TOTAL_ITEMS; ++i) {
        if (Master_Item[i] && Master_Item[i]->Description == name) return TItem::Copy_Master(i);
    }
    return std::make_shared<TItem>();
}

void Make_Sample_Hero() {
    Player = std::make_shared<TEntity>();
    TEntity& hero = *Player;
    hero.Name = SAMPLE_HERO_NAME;
    hero.Sex = 1;
    hero.Origin = HERO_ORIGIN;
    hero.Axiom = HERO_AXIOM;
    hero.Class = HERO_CLASS;
    hero.Portrait = HERO_PORTRAIT;
    hero.Alignment = ALIGNMENT_NEUTRAL;
    for (int32_t a = 1; a < ENTITY_ATTRIBUTE_SLOTS; ++a) hero.ATTRIBUTE[size_t(a)] = HERO_ATTRIBUTE;
    for (const THeroSkill& s : HERO_SKILLS) hero.SKILL[size_t(s.Skill)] = s.Rating;
    hero.GROSS_HP = SAMPLE_HERO_HP;
    hero.GROSS_MP = SAMPLE_HERO_MP;
    hero.Current_Level = 1;
    hero.Facing = NEW_GAME_FACING;
    hero.Frame = STANDING_FRAME;
    hero.Action = ACTION_IDLE;
}

void Pack_Sample_Kit() {
    PInv = std::make_shared<TInventory>();
    for (const TKitEntry& entry : SAMPLE_KIT) {
        auto item = Master_Named(entry.Name);
        if (item->Description.empty()) continue;
        item->Quantity = entry.Quantity;
        PInv->Item[size_t(entry.Slot)] = item;
    }
    PInv->Gold = SAMPLE_GOLD;
    PInv->Torches = SAMPLE_TORCHES;
}

// The sample hero's magick: a few spells of both realms known (Sys.Spell by spell number: Spark,
// Firetouch, Fireball, Divine Heal, Cat's Eyes), the realm skills to ready them at level 1
// ("Fireball" needs Elemental 5) and enough Alchemy for the simplest potions.
constexpr int32_t HERO_SPELLS[] = {1, 3, 11, 25, 27};
constexpr THeroSkill HERO_MAGICK_SKILLS[] = {
    {SKILL_ARCANE_ELEMENTAL, 5}, {SKILL_ARCANE_DIVINATION, 3}, {SKILL_ALCHEMY, 2}};
void Teach_Sample_Magick() {
    for (const int32_t spell : HERO_SPELLS) Sys.Spell[size_t(spell)] = 1;
    for (const THeroSkill& s : HERO_MAGICK_SKILLS) Player->SKILL[size_t(s.Skill)] = s.Rating;
}

// The clock and the turn of a game that has not begun.
void Start_Clock_And_Turn() {
    Sys.TGTurns = 0;
    Sys.Cycle = 0;
    Sys.TGDays = 0;
    Sys.STAGE = 1;
    Sys.RoundCount = 0;
    Sys.ConstWalk = 0;
    Sys.KeyWalk = 0;
    Sys.Skip_Turns = 0;
}

}  // namespace

int32_t INIT_NEW_GAME() {
    Make_Sample_Hero();
    Pack_Sample_Kit();
    Teach_Sample_Magick();
    Reset_Weather();
    Start_Clock_And_Turn();
    Weather.NextEvent = WEATHER_FIRST_EVENT + WEATHER_EVENT_SPACING_STEP * Rand(1, WEATHER_EVENT_SPACING_STEPS);
    Player_GFX = plat::LoadAnimImage(GFXpath + "player_male.png", BODY_CELL, BODY_CELL, 0, BODY_SHEET_CELLS);
    plat::SetImageHandle(Player_GFX, 0, BODY_HANDLE_Y);
    Load_Zone(START_ZONE, 0, ZONE_IN_PLACE);
    // The derived values from the kit, then full health.
    Player->Update_Stats();
    Player->Current_HP = Player->MAX_HP;
    Player->Current_MP = Player->MAX_MP;
    InGame = 1;
    Sys.Update_Map_Color();
    EndOfTurn(1);
    // Every game opens with the story's first words.
    Parse_Script("narrative 2", 0, 0, 1);
    return 0;
}

