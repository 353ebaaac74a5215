#pragma once

namespace zovar {

/// Decides afresh whether the player sees a creature, and redraws it if that has changed.
void update_creature_visibility(int slot);

/// Sets a creature's distance from the player.
void update_creature_range(int slot);

/// Updates every creature's range and visibility, and frees the slots of the dead.
void recheck_creatures();

/// The same without freeing any slot, as is needed in the middle of the creatures' turn.
void recheck_living_creatures();

} // namespace zovar
