#pragma once

#include "catalogue/creatures.h"
#include "zovar/level.h"

#include <cstdint>

namespace zovar {

/// Whether a creature stands in a wall and is not of a kind that passes through them.
inline bool is_caught_in_rock(const monster_rec& creature)
{
    return cell_at(creature.where()).is_wall() && !race_of(creature).behaves(RM_PASSES_WALLS);
}

/// One move of a creature that is awake and not stunned. Returns the `RM_` bits that it showed.
std::uint32_t creature_acts(int slot);

} // namespace zovar
