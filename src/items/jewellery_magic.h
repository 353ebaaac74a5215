#pragma once

#include "items/magic_odds.h"
#include "zovar/object.h"

namespace zovar {

/// The magic roll for a ring or an amulet: how much it gives, and whether a curse reverses that.
void roll_jewellery(object_rec& jewel, const magic_odds& odds);

} // namespace zovar
