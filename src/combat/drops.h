#pragma once

#include "zovar/creature.h"

#include <cstdint>

namespace zovar {

/// Strews what the `RM_` drop bits give around a square, and wins the game for `RM_WINNER`.
/// Returns what the player saw of it, in the form that the creature memory keeps.
std::uint32_t creature_death_drops(position at, std::uint32_t flags);

/// Adds such a report to the memory of a kind.
void remember_drops(monster_memory& memory, std::uint32_t report);

} // namespace zovar
