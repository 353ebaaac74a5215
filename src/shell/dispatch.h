#pragma once

#include "terminal/display.h"

namespace zovar {

/// Carries out the command for one of the game's own keys.
void dispatch_command(key_code key);

} // namespace zovar
