#pragma once

#include "zovar/object.h"

namespace zovar {

/// The heaviest weapon that can be wielded with ease. Each tenth of a pound more costs a point to hit.
int heaviest_weapon();

/// Whether a weapon of this weight is too heavy for the character's arm.
bool too_heavy_to_wield(const object_rec& weapon);

} // namespace zovar
