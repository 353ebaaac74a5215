#pragma once

#include "zovar/creature.h"

// How a reference character fights: soundly, but without flight, missiles, wands or any trick of the ground.
namespace zovar::duels {

/// Teaches a Mage the bolts and balls of their level, with books and full mana.
void learn_attack_spells();

/// Drinks an antidote if the poison is worth one. It is for after the fight, which would only renew it.
void tend_poison();

/// Spends the player's turn on a potion that is needed, a spell, a blow or a step.
void act_against(const monster_rec& foe);

} // namespace zovar::duels
