#pragma once

namespace zovar {

/// Builds a level of the dungeon on the empty grid.
void build_dungeon_level();

} // namespace zovar
