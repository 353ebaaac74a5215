#pragma once

#include "base/geometry.h"
#include "zovar/level.h"

#include <optional>

namespace zovar {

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

/// Any square of the level; the row is drawn first.
position random_square();

/// Any square inside the outer wall; the row is drawn first.
position random_inner_square();

} // namespace zovar
