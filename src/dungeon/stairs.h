#pragma once

#include "zovar/object_ids.h"
#include "zovar/position.h"

namespace zovar {

/// Puts an `UP_STAIRCASE` or a `DOWN_STAIRCASE` on a square, in place of whatever lies there.
void new_stairs(position at, object_id kind);

/// Puts staircases on free squares that have so many walls beside them, or fewer as the search goes on.
void sprinkle_stairs(object_id kind, int count, int walls);

} // namespace zovar
