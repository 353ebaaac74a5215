#pragma once

#include "combat/creature_damage.h"
#include "zovar/creature.h"

#include <cstdint>
#include <string_view>

namespace zovar {

// What magic does to one creature, whether it was aimed at it or at all around.

enum class pace : std::int8_t { slower = -1, faster = +1 };

inline constexpr hurt_report AGONY{.if_it_lives = "%s screams in agony.",
                                   .if_it_dies = "%s dies in a fit of agony."};

/// Shows a message whose %s is "The Kobold" or "It".
void tell_of(const monster_rec& creature, std::string_view format);
void tell_unaffected(const monster_rec& creature);

/// Rolls whether it keeps its wits. A kind that always does gives that away if it is seen.
bool resists_stupor(const monster_rec& creature);
/// Rolls whether it keeps its speed or its shape.
bool resists_change(const monster_rec& creature);

// Each `try_` says whether the creature gave way, and its `tell_` says the same to the player.
bool try_to_sleep(monster_rec& creature);
void tell_of_sleep(const monster_rec& creature, bool fell_asleep);
/// No creature resists being hasted. One whose speed changes wakes up.
bool try_to_change_speed(monster_rec& creature, pace change);
void tell_of_speed(const monster_rec& creature, pace change, bool changed);

/// Replaces a creature with one of any kind, and says whether that found a slot.
bool polymorph(int slot);

} // namespace zovar
