#pragma once

#include "zovar/player.h"

// The rolls that make a new character, in the order in which creation needs them. Race and sex come first.
namespace zovar {

/// Rolls the ability scores, and gives the race's skills and traits. It may be repeated.
void roll_character_stats();

/// Rolls the history and the social class. It may be repeated.
void build_background();

/// Rolls age, height and weight. It may be repeated.
void roll_physique();

/// Adds a class to the scores and skills, and rolls the hit points for every level.
void join_class(class_id profession);

void roll_starting_gold();

} // namespace zovar
