#pragma once

#include "zovar/position.h"

namespace zovar {

inline constexpr int PHASE_DOOR_DISTANCE = 10;
inline constexpr int TELEPORT_DISTANCE = 100; ///< of a scroll or a staff

/// Moves the player and their mark to a square, or to their own. It draws nothing.
void move_player(position to);

/// Teleports the player at most so far.
void relocate_player(int distance);

/// Teleports the player next to a square, or as near as there is room.
void pull_player_near(position centre);

/// Teleports a creature about so far.
void send_creature_away(int slot, int distance);

} // namespace zovar
