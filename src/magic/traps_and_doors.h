#pragma once

#include "zovar/position.h"

namespace zovar {

// Magic that makes and unmakes traps, doors and locks. A result says whether the player can tell that it
// worked.

/// Removes traps, unlocks doors and chests and finds secret doors, up to the first obstacle.
bool defuse_along(direction way);
/// Destroys traps and doors and unlocks chests, up to the first obstacle that is no door.
bool smash_traps_doors_along(direction way);
/// The same on the player's square and those around it.
bool clear_adjacent_traps_doors();

// Both replace whatever lies around the player.
void ring_with_traps();
bool ring_with_doors();

} // namespace zovar
