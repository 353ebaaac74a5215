#pragma once

#include "zovar/level.h"

namespace zovar {

/// The next free slot of `level_objects`. A full list is thinned out first, which draws random numbers.
int take_object_slot();

/// Frees a slot by moving the last object into it. The square that held it is the caller's to clear.
void free_object_slot(int slot);

/// Gives a square a slot of its own and returns the record in it, to be filled.
object_rec& new_floor_object(position at);

/// Puts a fresh object of a kind on a square.
object_rec& place_object(position at, object_id kind);

/// Deletes the object on a square, if there is one, unblocks the square and redraws it.
/// Says whether the square is lit.
bool clear_cell_object(position at);

/// Puts the trap with this number, 0 to `TRAP_KIND_COUNT` - 1, on a square.
object_rec& new_trap(position at, int number);

void new_rubble(position at);

/// Makes the hidden trap on a square a visible one, and redraws it.
void reveal_trap(position at);

} // namespace zovar
