#pragma once

#include "terminal/display.h"

namespace zovar {

/// Writes what the player remembers of a kind over the top of the screen, and returns the key that ends it.
key_code recall_creature(int kind);

} // namespace zovar
