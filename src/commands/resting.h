#pragma once

namespace zovar {

/// Rests for as many turns as the repeat count says, or else asks how long.
void start_resting();

/// Spends a turn on the spot; with a count, rests for the remainder of it.
void stand_still();

} // namespace zovar
