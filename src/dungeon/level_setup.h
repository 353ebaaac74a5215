#pragma once

namespace zovar {

/// Wipes the level and builds a new one for `dungeon_level`. The player gets a square, but not yet a mark.
void prepare_level();

} // namespace zovar
