#pragma once

namespace zovar {

/// Quaffs a potion.
void potion();

} // namespace zovar
