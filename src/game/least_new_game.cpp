#include "game/least_new_game.h"

#include <memory>

#include "core/program_state.h"
#include "creatures/entity.h"
#include "items/inventory.h"
#include "items/item.h"
#include "platform/image.h"
#include "render/player_figure.h"
#include "game/zone_loading.h"
#include "world/weather.h"

namespace {

// The hero's body sheet and its standing cell within a facing.
constexpr int32_t BODY_SHEET_CELLS = 216;
constexpr int32_t BODY_CELL = 64;
constexpr int32_t BODY_HANDLE_Y = 32;
constexpr int32_t STANDING_FRAME = 11;

}  // namespace

int32_t Start_Least_New_Game() {
    Player = std::make_shared<TEntity>();
    Player->Sex = 1;
    Player->Facing = FACING_S;
    Player->Frame = STANDING_FRAME;
    Player->Action = ACTION_IDLE;
    PInv = std::make_shared<TInventory>();
    auto cloak = std::make_shared<TItem>();
    cloak->Description = "Cloak";
    PInv->Item[CLOAK_SLOT] = cloak;
    Reset_Weather();
    Player_GFX = plat::LoadAnimImage(GFXpath + "player_male.png", BODY_CELL, BODY_CELL, 0, BODY_SHEET_CELLS);
    plat::SetImageHandle(Player_GFX, 0, BODY_HANDLE_Y);
    Load_Zone(START_ZONE, 0, ZONE_IN_PLACE);
    return 0;
}
