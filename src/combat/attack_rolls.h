#pragma once

#include "catalogue/characters.h"
#include "zovar/creature.h"
#include "zovar/object.h"

namespace zovar {

/// Rolls whether an attack lands. Whoever attacks, it interrupts the player.
bool roll_to_hit(int skill, int level, int plus, int armour_class, skill_column column);

/// Rolls whether a creature's blow, or a trap of level 0, gets through the player's armour.
bool roll_to_hit_player(int power, int level);

/// Rolls whether the player hits a creature. One that is not seen is harder to hit, the more so from afar:
/// `flight` is the number of squares that a missile has flown.
bool roll_to_hit_creature(const monster_rec& creature, int skill, int plus, skill_column column,
                          int flight = 0);

/// The damage after the chance of a critical hit, which it announces.
int roll_critical(int weight, int plus, int damage, skill_column column);

/// The damage after a weapon's slays and brands, from which the player learns about the kind.
int slay_damage(const object_rec& weapon, int damage, int kind);

} // namespace zovar
