#pragma once

#include "terminal/display.h"

namespace zovar {

/// Writes what the player remembers of a kind over the top of the screen, and returns the key that ends it.
key_code recall_creature(int kind);

/// The same, and puts back what the page has covered.
key_code recall_over_screen(int kind);

} // namespace zovar
