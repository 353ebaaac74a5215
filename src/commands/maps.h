#pragma once

namespace zovar {

/// Shows the whole level, reduced to fit the screen.
void show_dungeon_overview();

/// Lets the player move the view over the level.
void locate_on_map();

} // namespace zovar
