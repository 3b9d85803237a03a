/*
 * Defines Create and Close again in a shorter form. Create publishes a fresh book in GUI_Spell,
 * placed from its WIDE and HIGH around (400, 300), with the two hints and the sound. Close drops
 * the book and clears pending mouse input without saving the page.
 */
#include <memory>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "magic/spell_book.h"
#include "ui/pointer.h"

int32_t TSpell_Selector::Create() {
    auto book = std::make_shared<TSpell_Selector>();
    book->x = 400 - book->WIDE / 2;
    book->y = 300 - book->HIGH / 2;
    GUI_Spell = book;
    Add_Message("Left-click to select a spell and casting level. Right-click on a Spell for a description.", 7);
    Add_Message("Press a number key (0-9) to Quick Set the spell into the corresponding hotkey.", 7);
    SFX("SFX_Magic");
    return 0;
}

int32_t TSpell_Selector::Close() {
    GUI_Spell.reset();
    if (Pointer) Pointer->ClearMouse();
    return 0;
}
