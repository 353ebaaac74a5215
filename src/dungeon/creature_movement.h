#pragma once

#include "zovar/creature.h"

#include <array>
#include <cstdint>
#include <span>

namespace zovar {

inline constexpr int WAYS_PER_MOVE = 5;

/// The directions that a creature tries in one move, the best first.
using way_list = std::array<direction, WAYS_PER_MOVE>;

/// Straight at the player, and then further and further to either side.
way_list chase_directions(const monster_rec& creature);

/// Away from the player, or failing that anywhere.
way_list flight_directions(const monster_rec& creature);

way_list random_directions();

/// Tries each direction until one leads to a step, a door or the player. Returns the `RM_` bits that showed.
std::uint32_t creature_step(int slot, std::span<const direction> ways);

} // namespace zovar
