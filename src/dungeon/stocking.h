#pragma once

#include "zovar/position.h"

namespace zovar {

/// Chooses the player's square, but does not mark it.
void pick_player_cell();

/// Puts traps on free squares at most so many rows and columns from a place. One that finds none is left out.
void sprinkle_traps(position centre, int row_spread, int col_spread, int count);

/// Fills a dungeon level with sleeping creatures, rubble, objects, gold and traps.
void stock_dungeon_level();

} // namespace zovar
