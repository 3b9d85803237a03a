/*
 * Fills the mixer from a recipe page entry. Recipe_Reagents matches the recipe text against the
 * keyword table to find two inventory slots, and Recipe_Fill adds the flask and empty-mixer
 * checks. Move_One_Unit then shifts one unit of each into the mixer only when every check passes.
 * Every refusal comes before any item moves, so a refused fill leaves both the inventory and the
 * mixer as they were.
 */
#include "magic/recipe_fill.h"

#include <memory>

#include "core/message_log.h"
#include "core/recipes.h"
#include "core/system.h"
#include "items/forging.h"
#include "magic/mixer.h"
#include "model/inventory.h"
#include "model/item.h"

const std::array<TReagentKeyword, REAGENT_KEYWORD_COUNT> Reagent_Keywords = {{
    {"Mandrake", "Mandrake Root"},
    {"Brimstone", "Brimstone"},
    {"Sulfur", "Sulfur"},
    {"Venom", "Noximander Venom"},
    {"Spider", "Spider Silk"},
    {"Mercury", "Mercury"},
    {"Belladonna", "Belladonna"},
    {"Ambergris", "Ambergris"},
    {"Willow", "Willow Bark"},
    {"Corpse", "Corpse Ash"},
    {"Raven's", "Raven's Heart"},
    {"Mellowleaf", "Dwarvish Mellowleaf"},
    {"Brainstem", "Dried Brainstem"},
    {"Stinkroot", "Stinkroot"},
    {"Wormleaf", "Wormleaf"},
    {"Anise", "Anise"},
    {"Shroom", "Black-spotted Shroom"},
    {"Toadis", "Toadis Pollen"},
    {"Ectoplasm", "Ectoplasm"},
    {"Auricflax", "Auricflax"},
    {"Wick", "Cotton Wick"},
}};

namespace {

// A new item of the name of what inventory slot `slot` holds into `into`; the slot gives up one
// unit (the name read first).
void Move_One_Unit(int32_t slot, std::shared_ptr<TItem>& into) {
    // The name is copied before Remove, so the new item does not depend on what the slot holds
    // after it gives up a unit.
    const std::string name = PInv->Item[size_t(slot)]->Description;
    into = Forge_Specific(name, Sys.Rules, 0);
    PInv->Remove(slot);
}

}  // namespace

TRecipeReagents Recipe_Reagents(int32_t recipe) {
    TRecipeReagents found;
    const std::string& text = Recipe_Text(recipe);
    size_t count = 0;
    for (const TReagentKeyword& row : Reagent_Keywords) {
        // Keywords match as substrings in table order. Once two places are taken, later keywords
        // are skipped, and a keyword that is in the text but missing from the inventory still
        // takes a place, holding slot 0.
        if (text.find(row.keyword) == std::string::npos || count == found.slot.size()) continue;
        found.slot[count++] = PInv->Slot_Holding(row.item);
    }
    // A text naming fewer than two keywords also leaves a zero slot, so it is refused in the same
    // way.
    if (found.slot[0] == 0 || found.slot[1] == 0) {
        Add_Message("One or more ingredients needed to make this mixture were not found. Please check your inventory.",
                    1);
        found.failed = true;
    }
    return found;
}

bool Recipe_Needs_Flask(const std::string& text) {
    for (const char* word : Product_Words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

int32_t Recipe_Fill(TMixer& mixer, int32_t recipe) {
    if (!PInv) return 0;
    TRecipeReagents reagents = Recipe_Reagents(recipe);
    const int32_t flask = PInv->Slot_Holding(NAME_EMPTY_FLASK);
    // A product word anywhere in the text makes the flask required. A missing flask then refuses
    // the fill with no message of its own.
    const bool needs_flask = Recipe_Needs_Flask(Recipe_Text(recipe));
    if (flask == 0 && needs_flask) reagents.failed = true;
    for (int32_t s = MIXER_VESSEL; s <= MIXER_REAGENT_2; ++s) {
        // Each occupied slot logs its own line, so two occupied slots repeat the same message.
        if (!mixer.Mixer_Slot[size_t(s)]) continue;
        Add_Message(
            "The mixer window already contains one or more items. It must be empty before you can use the "
            "recipe window to mix items.",
            1);
        reagents.failed = true;
    }
    if (reagents.failed) return 0;
    Move_One_Unit(reagents.slot[0], mixer.Mixer_Slot[MIXER_REAGENT_1]);
    Move_One_Unit(reagents.slot[1], mixer.Mixer_Slot[MIXER_REAGENT_2]);
    // A potion's flask comes with its reagents; the other recipes treat an item the player places.
    if (flask != 0 && needs_flask) {
        PInv->Remove(flask);
        mixer.Mixer_Slot[MIXER_VESSEL] = Forge_Specific(NAME_EMPTY_FLASK, Sys.Rules, 0);
    }
    // Only a recipe that needs no flask reaches this with an empty vessel slot, because the loop
    // above refused any occupied mixer.
    if (!mixer.Mixer_Slot[MIXER_VESSEL])
        Add_Message(
            "Ingredients have been added to mixer. You must add the 'vessel' item needed to complete the action.", 4);
    return 0;
}
