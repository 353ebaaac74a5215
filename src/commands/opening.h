#pragma once

namespace zovar {

void open_door_or_chest();
void close_adjacent_door();

/// Jams a closed door with an iron spike.
void drive_spike();

} // namespace zovar
