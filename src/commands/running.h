#pragma once

#include "zovar/position.h"

namespace zovar {

/// Sizes up the walls on either side, and makes the first step of a run.
void start_running(direction way);

/// Looks ahead from the square just reached: stops the run, or chooses its next step.
void run_lookahead(position at);

} // namespace zovar
