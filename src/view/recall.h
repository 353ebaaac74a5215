#pragma once

#include "terminal/display.h"

namespace zovar {

/// Shows what the player remembers of a kind over the top of the screen until a key is pressed, and returns
/// that key.
key_code recall_creature(int kind);

} // namespace zovar
