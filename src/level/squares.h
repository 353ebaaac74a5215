#pragma once

#include "base/geometry.h"
#include "zovar/level.h"

#include <optional>

namespace zovar {

// A full list is thinned out from afar, and step by step nearer until something gives.
inline constexpr int FIRST_THINNING_DISTANCE = 66;
inline constexpr int THINNING_STEP = 6;

/// All squares of the level.
inline rectangle level_area()
{
    return {0, 0, level_height - 1, level_width - 1};
}

/// All but the outer wall.
inline rectangle inner_area()
{
    return level_area().grown(-1);
}

/// The next square in a direction, unless that is off the level or there is no direction.
std::optional<position> step_in_direction(position from, direction way);

/// The next square in a direction, or the same one where there is none.
position step_or_stay(position from, direction way);

/// The square that a command in a direction acts on.
position target_square(direction way);

/// Moves the mark of whoever stands on a square to another, or leaves it if that is the same one.
void move_mark(position from, position to);

/// Any square of the level; the row is drawn first.
position random_square();

/// Any square inside the outer wall; the row is drawn first.
position random_inner_square();

} // namespace zovar
