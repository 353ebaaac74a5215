#pragma once

#include "zovar/position.h"

#include <string_view>

namespace zovar {

/// Attacks the creature on a square with every blow that the weapon allows.
void strike_creature(position at);

/// Deals the damage of a blow of the player's to the creature of that name, and says whether it slew it.
bool land_blow(int slot, int damage, std::string_view name);

} // namespace zovar
