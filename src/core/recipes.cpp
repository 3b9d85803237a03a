/*
 * Builds the recipe-book texts at indices 1 to RECIPE_COUNT and answers lookups by index.
 * Recipe_Text checks the range and hands back kNoText outside the array. Is_Recipe treats an empty
 * text as no recipe, and Known_Recipe_List combines the player's flags with Is_Recipe, so the list
 * holds only indices that Init_Recipe_Descriptions filled. Before the init, or after a reset,
 * every lookup is empty and no recipe is listed.
 */
#include "core/recipes.h"

#include "core/no_text.h"

std::array<std::string, SYS_RECIPE_SIZE> Recipe_Description;

void Init_Recipe_Descriptions() {
    // Cleared first, so entry 0 and the entries above RECIPE_COUNT are empty even when the array
    // held other texts.
    Recipe_Description.fill(std::string());
    // The short forms ("Mandrake Rt.", "Nox. Venom") and both "Willowbark" and "Willow Bark" are
    // the book's own wording; the mixer's quick-mix still finds its reagent words in them.
    const char* const texts[RECIPE_COUNT] = {
        "Cat's Eyes Brew (Noximander Venom & Brimstone)",            // 1
        "Detox Serum (Belladonna & Spider Silk)",                    // 2
        "Demon Oil (Corpse Ash & Brimstone)",                        // 3
        "Elixir of Cure Ailment (Wormleaf & Willowbark)",            // 4
        "Flask of Charm Cloud (Dwarvish Mellowleaf & Ambergris)",    // 5
        "Flask of Toxic Aura (Black-spotted Shroom & Sulfur)",       // 6
        "Healing Elixir (Willow Bark & Sulfur)",                     // 7
        "Invisibility Brew (Ectoplasm & Noximander Venom)",          // 8
        "Mana Potion (Ambergris & Mandrake Root)",                   // 9
        "Potion of Fortify Mana (Dried Brainstem & Raven's Heart)",  // 10
        "Potion of Greater Protection (Anise & Wormleaf)",           // 11
        "Potion of Haste (Dried Brainstem & Mercury)",               // 12
        "Potion of Keensight (Dwarvish Mellowleaf & Mandrake Rt.)",  // 13
        "Potion of Leatherskin (Brimstone & Raven's Heart)",         // 14
        "Potion of Nimbleness (Stinkroot & Mercury)",                // 15
        "Potion of Ogre Strength (Anise & Spider Silk)",             // 16
        "Potion of Predator Sight (Stinkroot & Corpse Ash)",         // 17
        "Potion of Restoration (Anise & Willow Bark)",               // 18
        "Potion of Stone Skin (Black-spotted Shroom & Stinkroot)",   // 19
        "Imbue ToHit (Auricflax & Mercury)",                         // 20
        "Imbue Damage (Auricflax & Ambergris)",                      // 21
        "Harden Armor (Ectoplasm & Ambergris)",                      // 22
        "Imbue with Fire (Ectoplasm & Sulfur)",                      // 23
        "Imbue with Cold (Ectoplasm & Corpse Ash)",                  // 24
        "Imbue with Poison (Black-spotted Shroom & Nox. Venom)",     // 25
        "Create Fused Keg (Cotton Wick, Sulfur & Powder Keg)",       // 26
        "Refill Lantern (Cotton Wick, Lamp Oil & Lantern)",          // 27
    };
    // texts[n - 1] lands at index n: the fourth text (Elixir of Cure Ailment) becomes recipe 4,
    // and entry 0 stays empty.
    for (int32_t n = 1; n <= RECIPE_COUNT; ++n) Recipe_Description[static_cast<size_t>(n)] = texts[n - 1];
}

void Reset_Recipe_Descriptions() {
    Recipe_Description.fill(std::string());
}

const std::string& Recipe_Text(int32_t n) {
    // A negative index is rejected before the size_t cast, which would otherwise turn -1 into a
    // huge index.
    if (n < 0 || n >= SYS_RECIPE_SIZE) return kNoText;
    return Recipe_Description[static_cast<size_t>(n)];
}

bool Is_Recipe(int32_t n) {
    return !Recipe_Text(n).empty();
}

std::vector<int32_t> Known_Recipe_List(std::span<const int32_t> known) {
    std::vector<int32_t> list;
    const size_t slots = static_cast<size_t>(SYS_RECIPE_SIZE);
    // Only the shorter of the flags and the list is scanned: 20 flags scan indices 1 to 19, and
    // 100 flags stop at SYS_RECIPE_SIZE - 1. Index 0 is never scanned.
    const size_t end = known.size() < slots ? known.size() : slots;
    for (size_t n = 1; n < end; ++n) {
        // A flag of 2 or -1 does not count; only exactly 1 does, and only for an index that has a
        // text.
        if (known[n] == 1 && Is_Recipe(static_cast<int32_t>(n))) list.push_back(static_cast<int32_t>(n));
    }
    return list;
}
