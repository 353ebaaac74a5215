#pragma once

#include "zovar/position.h"

namespace zovar {

/// One turn of tunnelling into a wall or rubble.
void dig_in_direction(direction way);

} // namespace zovar
