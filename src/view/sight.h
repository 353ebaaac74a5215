#pragma once

#include "base/geometry.h"
#include "zovar/position.h"

namespace zovar {

/// Whether nothing but floor lies between two squares. The two themselves may be anything.
bool line_is_clear(position from, position to);

/// Whether the player's square is lit, by their own light or any other.
bool player_stands_in_light();

/// Blind, or standing in the dark.
bool player_sees_nothing();

} // namespace zovar
