#pragma once

#include "zovar/position.h"

namespace zovar {

/// Builds a room around a square. The deeper the level, the likelier it is to be dark, or of an unusual kind.
void carve_room(position centre);

} // namespace zovar
