#pragma once

namespace zovar {

// Each looks over the part of the level that is in view, and says whether it found anything new.

bool sense_gold();
bool sense_objects();
/// Also tells what is on the chests, which does not count as a find.
bool sense_traps();
bool sense_doors_stairs();

// These show their creatures only until the player has pressed a key.
bool sense_creatures();
bool sense_invisible();
bool sense_evil();

/// Maps the walls and landmarks in view, and some way beyond.
void reveal_map_nearby();

} // namespace zovar
