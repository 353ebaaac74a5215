#pragma once

namespace zovar {

/// Tries to disarm a trap on the floor or on a chest.
void disarm_in_direction();

} // namespace zovar
