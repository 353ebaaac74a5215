#pragma once

#include "zovar/position.h"

namespace zovar {

// Magic that moves rock. A result says whether the player can tell that it worked.

/// Melts the first wall, door, rubble or creature of stone in a direction.
bool stone_to_mud_along(direction way);
/// Fills a line with magma, up to and over the first creature.
bool raise_wall_along(direction way);
/// An earthquake: here and there around the player, walls fall and floors are buried.
void shake_level();
/// Leaves nothing around the player but fresh rock and bare ground, and blinds them.
void wreck_area();

} // namespace zovar
