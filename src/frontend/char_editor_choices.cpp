#include "frontend/char_editor.h"

#include "frontend/char_editor_internal.h"

using namespace chared;

// A click on the choice grid: sex, origin or axiom, with their bonuses and
// portrait.
void TCharEd::Click_Sex_Origin_Axiom() {}

// A click on a class, and every change of title that follows a choice.
void TCharEd::Click_Class_Title() {}
