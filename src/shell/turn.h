#pragma once

namespace zovar {

/// Plays the level until it is left, the character dies or the input ends.
void play_level();

// The parts of which `play_level` is made: the first once, then the others turn after turn.
void enter_level();
void advance_world();
void player_acts();
void finish_turn();

} // namespace zovar
