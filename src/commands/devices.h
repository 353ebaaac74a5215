#pragma once

namespace zovar {

/// Uses a staff.
void staffs();

/// Aims a wand.
void wands();

} // namespace zovar
