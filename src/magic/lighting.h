#pragma once

#include "zovar/position.h"

namespace zovar {

/// Lights the squares around the player for good, and their room with them.
void surround_with_light();
/// Darkens the player's room or the corridor around them, and says whether any light went out.
bool surround_with_darkness();
/// Lights a line for good, and burns the creatures on it that cannot bear light.
void shine_along(direction way);

} // namespace zovar
