// Damage to breakable map objects: doors, containers, barrels and ceramics, powder kegs and
// special objects, known by their extended records.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;
class TTInfo;

// Deals `damage` of damage type `type` (a DAMAGE_ code, or 20 for the plasma wand) to the object
// of `record`: scales it by the object's kind and the type, shows the blow, marks a crime on a
// door or container, and destroys the object through the map changes once its hit points run
// out. A blow that leaves the object standing may spring its trap on the player or let a creature
// out of a special object. Objects already broken or without hit points take no damage. Returns 0.
//
// It re-enters itself through exploding kegs; the keg's hit points are spent before it goes off,
// so a blast coming back to the keg's cell cannot set it off again.
int32_t TileTrauma(const std::shared_ptr<TTInfo>& record, float damage, int32_t type);

// What makes the creature a special object lets out: the creatures' maker (Generate_Entity), which
// sits above the world, so the game's wiring sets it. It is wiring, not game state: no reset drops
// it. While none is set no creature comes out.
using TCreatureMaker = std::shared_ptr<TEntity> (*)(int32_t id, int32_t tile);
void Set_Creature_Maker(TCreatureMaker maker);
