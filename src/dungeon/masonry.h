#pragma once

#include "base/geometry.h"
#include "zovar/level.h"

// What the builders of the town and of the dungeon lay terrain with.
namespace zovar {

/// Gives every square of a rectangle a terrain.
void fill(const rectangle& area, terrain_type terrain);

/// The same for its four edges alone.
void outline(const rectangle& area, terrain_type terrain);

/// Gives a terrain to all that is still unbuilt inside the outer wall, and to the builders' temporary walls.
void fill_unbuilt(terrain_type terrain);

/// Makes the outer wall permanent.
void seal_level_edges();

} // namespace zovar
