#pragma once

#include "zovar/creature.h"

#include <cstdint>
#include <string_view>

namespace zovar {

/// Who dealt a blow.
enum class striker : std::uint8_t { the_player, the_creature };

/// If the player's hands glow, a blow has spent them: they may confuse the creature, which goes by this name.
void discharge_glowing_hands(monster_rec& creature, std::string_view name, striker who);

} // namespace zovar
