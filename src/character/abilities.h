#pragma once

#include "zovar/player.h"

namespace zovar {

/// Works out an effective score afresh, and all that follows from it.
void update_stat(ability which);

// Each says whether the score changed.
bool boost_stat(ability which);
bool drain_stat(ability which);
bool restore_stat(ability which);

/// Whether something worn keeps the ability from being drained.
bool is_sustained(ability which);

int hit_bonus_from_stats();
int damage_bonus_from_strength();
int armour_bonus_from_dexterity();

/// The hit points that constitution adds for each level.
int hit_point_bonus_from_constitution();

/// The percentage that the character's looks put on prices.
int price_factor_for_charisma();

/// What intelligence or wisdom adds to a skill: 0 to 7.
int mental_bonus(ability which);

} // namespace zovar
