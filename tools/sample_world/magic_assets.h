// The spell book's and the alchemy mixer's pictures and the sounds of the spells, the spell book
// and the mixer (magic_assets.cpp).
#pragma once

#include <string>

namespace sample {

// "spell_tablet.png", "sp_journal_buttons.png", "spell_levels.png", "mixer.png" and
// "recipe_page.png" into the graphics folder.
void MakeMagicPictures(const std::string& gfx_dir);
// The sounds the spell book, the mixer, the castings and the damage spells play, into the sound
// folder.
void MakeMagicSounds(const std::string& sound_dir);

}  // namespace sample
