#pragma once

#include "zovar/position.h"

namespace zovar {

void new_secret_door(position at);
void new_locked_door(position at);

/// A door that is open, broken, closed, stuck, locked or secret.
void new_random_door(position at);

} // namespace zovar
