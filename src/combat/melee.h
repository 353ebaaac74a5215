#pragma once

#include "zovar/position.h"

namespace zovar {

/// Attacks the creature on a square with every blow that the weapon allows.
void strike_creature(position at);

} // namespace zovar
