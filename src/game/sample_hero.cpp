#include "game/sample_hero.h"

#include <memory>
#include <string>

#include "core/system.h"
#include "creatures/derived_values.h"
#include "game/new_game.h"
#include "model/entity.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"

namespace {

// The sample hero: a Virtuous Fighter of the first origin, every attribute 12, trained with the
// sword and the bow.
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

// The sample hero's magick: a few spells of both realms known (Sys.Spell by spell number: Spark,
// Firetouch, Fireball, Bless, Fleshboil), the realm skills to ready them at level 1
// ("Fireball" needs Elemental 5) and enough Alchemy for the simplest potions. The set-up of a new
// game forgets every spell a hero knew, so the spells are taught once it has run.
constexpr int32_t HERO_SPELLS[] = {1, 3, 11, 25, 27};
constexpr THeroSkill HERO_MAGICK_SKILLS[] = {
    {SKILL_ARCANE_ELEMENTAL, 5}, {SKILL_ARCANE_DIVINATION, 3}, {SKILL_ALCHEMY, 2}};

// The master item named exactly `name`; a blank item when the table has none.
std::shared_ptr<TItem> Master_Named(const std::string& name) {
    for (int32_t i = 1; i <= TOTAL_ITEMS; ++i) {
        if (Master_Item[i] && Master_Item[i]->Description == name) return TItem::Copy_Master(i);
    }
    return std::make_shared<TItem>();
}

void Make_Hero_Record() {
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
    for (const THeroSkill& s : HERO_MAGICK_SKILLS) hero.SKILL[size_t(s.Skill)] = s.Rating;
    hero.GROSS_HP = SAMPLE_HERO_HP;
    hero.GROSS_MP = SAMPLE_HERO_MP;
    hero.Current_Level = 1;
}

void Pack_Sample_Kit() {
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    for (const TKitEntry& entry : SAMPLE_KIT) {
        auto item = Master_Named(entry.Name);
        if (item->Description.empty()) continue;
        item->Quantity = entry.Quantity;
        PInv->Item[size_t(entry.Slot)] = item;
    }
    PInv->Gold = SAMPLE_GOLD;
    PInv->Torches = SAMPLE_TORCHES;
}

}  // namespace

int32_t Make_Sample_Hero() {
    Make_Hero_Record();
    Pack_Sample_Kit();
    // The derived values from the kit, then full health.
    Update_Stats(*Player);
    Player->Current_HP = Player->MAX_HP;
    Player->Current_MP = Player->MAX_MP;
    return 0;
}

int32_t Start_Sample_Game() {
    Make_Sample_Hero();
    INIT_NEW_GAME();
    for (const int32_t spell : HERO_SPELLS) Sys.Spell[size_t(spell)] = 1;
    return 0;
}
