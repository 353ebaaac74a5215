#pragma once

#include "base/geometry.h"
#include "zovar/position.h"

namespace zovar {

/// The sector-sized block that holds a square. No room reaches beyond its block.
rectangle room_block(position at);

/// Lights, for good, the room in whose block a square lies.
void brighten_room(position at);

/// Lights the lit room that the player stands in or at the door of.
void light_room_at_player();

/// Moves the player's light and redraws what it changes; in the dark or blind, moves only the player.
void move_player_light(position from, position to);

/// Takes the player's light off the squares around a place, and redraws them.
void remove_light_around(position centre);

/// Brings sector, light and room up to date with where the player is.
void settle_view();

/// Ends a run, if one is under way.
void stop_running();

} // namespace zovar
