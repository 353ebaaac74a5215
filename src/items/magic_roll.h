#pragma once

#include "zovar/object.h"

namespace zovar {

/// Makes a fresh object a particular one: its bonuses, powers, curse, charges or traps, as at a depth.
void roll_object_magic(object_rec& item, int level);

} // namespace zovar
