#pragma once

#include "magic/bewitching.h"

#include <cstdint>

namespace zovar {

// Magic on many creatures at once. Where there is a result, it says whether the player can tell that it
// worked.

bool sleep_adjacent_creatures();
bool sleep_in_sight();
bool change_speed_in_sight(pace change);
/// Deals 1 to `most_damage` to each creature that is `RD_EVIL` or `RD_UNDEAD`.
bool dispel_in_sight(std::uint16_t nature, int most_damage);
bool rout_undead_in_sight();

// These pass through walls, and spare the creature whose death wins the game.
bool polymorph_nearby();
void exterminate_nearby();
/// Asks for a symbol, and removes all creatures on the level that have it.
void exterminate_symbol();

} // namespace zovar
