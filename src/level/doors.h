#pragma once

#include "zovar/position.h"

namespace zovar {

/// Makes the door on a square an open one, and redraws it.
void open_door(position at);

/// Opens a door by force, which breaks it one time in two. It does not redraw the square.
void burst_door(position at);

/// Makes the open door on a square a closed one, and redraws it.
void close_door(position at);

/// Makes the secret door on a square a plain closed one, and redraws it.
void reveal_secret_door(position at);

/// Turns a wall into floor if the digging power exceeds the difficulty, and says whether it did.
/// Left out, the two always remove it.
bool remove_wall(position at, int digging = 1, int difficulty = 0);

} // namespace zovar
