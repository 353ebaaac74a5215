#pragma once

#include "zovar/position.h"

namespace zovar {

/// Sets off the trap on a square, or enters the store whose entrance it is.
void spring_trap(position at);

/// Sets off every trap of the chest on a square.
void set_off_chest(position at);

} // namespace zovar
