// The in-play frame: the world view, the right panel, the interface bar, the message log and
// the open windows.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;

// The creature under the pointer, set by every frame drawing; none after a zone load.
extern std::shared_ptr<TEntity> HL_Entity;
// The tile of the map object under the pointer, set by every frame drawing; 0 when none.
extern int32_t HL_Tile;
// Pixel offsets of the world view while a walking step slides it; 0 at rest.
extern int32_t MapSlideX;
extern int32_t MapSlideY;

// No creature or object under the pointer, the view at rest.
void Reset_Game_Screen_Globals();

// Draws one complete in-play frame without presenting it. Returns 0.
int32_t Draw_Game_Screen();
