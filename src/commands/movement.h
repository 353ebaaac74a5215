#pragma once

#include "commands/pickup.h"
#include "zovar/position.h"

namespace zovar {

/// One step, or a turn on the spot; into a creature, it is an attack.
void step_player(direction way, pickup mode);

/// Asks for a direction and steps that way, leaving whatever lies there.
void walk_without_pickup();

/// Rolls whether confusion sends a step or a dig astray: three times in four, for one who is confused.
bool goes_astray();

/// Says that the creature on a square is in the way.
void report_in_the_way(position at);

/// Attacks the creature on a square, if the player dares.
void attack_unless_afraid(position at);

} // namespace zovar
