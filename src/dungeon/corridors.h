#pragma once

#include "dungeon/square_list.h"

namespace zovar {

/// The squares where one corridor has run into another, or into a door.
using junction_list = square_list<100>;

/// Digs a winding corridor towards a target. It may end early, where it joins another.
void dig_corridor(position start, position target, junction_list& door_sites);

/// Puts doors beside most junctions. The rock between the corridors must be in place.
void hang_junction_doors(const junction_list& door_sites);

} // namespace zovar
