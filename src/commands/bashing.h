#pragma once

namespace zovar {

/// Bashes a creature, a door or a chest.
void bash_in_direction();

} // namespace zovar
