#pragma once

#include "zovar/element.h"

#include <string_view>

namespace zovar {

/// The only way that the player takes damage. The first cause to kill is the one on the tombstone.
void hurt_player(int damage, std::string_view cause);

/// Heals, with a message, and says whether there was anything to heal.
bool heal_wounds(int amount);

/// Lets an element strike the player: resistances, armour, the damage itself, the pack and, for gas, the
/// poison that follows. Magic missiles and holy orbs do nothing.
void element_strikes_player(element_type element, int damage, std::string_view cause);

/// Corrosive gas eats at the armour, or else at the player, and then at the pack.
void acid_gas_damage(std::string_view cause);

} // namespace zovar
