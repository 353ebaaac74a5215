#pragma once

namespace zovar {

/// Puts food on the player's square. If something lies there, it says so and makes the command free.
void conjure_food();
/// Draws a rune on the player's square, unless something lies there.
void new_warding_rune();

// Each calls at least once for a creature beside the player, and says whether any came.
bool summon_creatures(int most);
bool summon_undead(int most);

} // namespace zovar
