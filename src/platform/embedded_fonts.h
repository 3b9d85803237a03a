// The five fonts compiled into the program, registered as in-memory resources and opened as
// "incbin::resources/<name>" (tw.ttf, unifont.ttf, smallfont.ttf, celtic.ttf, kelt.ttf).
#pragma once

namespace plat {

// Registers the embedded fonts. The program body calls it once at start-up, before any font is
// loaded; later calls do nothing. Calling it is also what keeps the font bytes in the program:
// the linker takes the object that holds them only because this function is used.
void RegisterEmbeddedFonts();

}  // namespace plat
