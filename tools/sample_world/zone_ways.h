// The ways through the sample world kept open and in sight: an edge of the grid's zones is closed
// where a step over it would land where nobody can stand, and nothing tall stands in front of a
// walkable cell beside a path or a building (the hero is not drawn through what is drawn after
// him: the rows below his, and in his own row the cells to his right).
#pragma once

#include <vector>

#include "zones.h"

namespace sample {

// Each walkable cell on an edge of a grid zone ("CCRR") whose step over the edge would lead to no
// zone, or land on a cell of the neighbouring zone that nobody stands on (no floor, deep water, an
// obstacle), is closed: the hero is never set down where he cannot go on, nor stands on an edge
// that leads nowhere.
void Close_Edges_Without_Footing(std::vector<SampleZone>& zones);

// Takes away the trees that would hide a walkable cell beside a path or a building, and fills
// with a yard's clutter (crates, a woodpile, a barrel) the cells of that kind that a full-height
// wall would hide: the strip behind a building's back walls and the corner behind its door.
SampleZone With_Paths_In_Sight(SampleZone zone);

}  // namespace sample
