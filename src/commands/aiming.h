#pragma once

#include "zovar/position.h"

namespace zovar {

/// The direction that the player has chosen or, with a message, any at all if they are confused.
direction unless_confused(direction chosen);

} // namespace zovar
