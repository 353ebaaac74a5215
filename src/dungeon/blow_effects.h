#pragma once

#include "zovar/creature.h"

#include <cstdint>

namespace zovar {

/// Whether the player can tell what a blow does.
enum class blow_outcome : std::uint8_t { unnoticed, noticed };

/// Does to the player what a creature's blow does once it has landed.
blow_outcome suffer_blow(int slot, blow_effect effect, int damage);

} // namespace zovar
