#pragma once

#include "commands/pickup.h"
#include "zovar/position.h"

namespace zovar {

/// One step, or a turn on the spot; into a creature, it is an attack.
void step_player(direction way, pickup mode);

} // namespace zovar
