#pragma once

// Taking off and dropping. Each action takes the turn, unless it is refused or given up.
namespace zovar {

/// Whether the player's square is free for an object.
bool has_room_to_drop();

/// Moves a worn item to the pack, or offers to drop it if that is full. Says whether it went to the pack.
bool take_off_item(int slot);

/// Moves a worn item to the floor, where there must be room.
void throw_off_item(int slot);

/// Moves a pack item to the floor, where there must be room; of a stack, one or all as the player says.
void drop_item(int pack_slot);

} // namespace zovar
