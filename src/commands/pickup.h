#pragma once

#include "zovar/position.h"

#include <cstdint>

namespace zovar {

enum class pickup : std::uint8_t { off, on };

/// The player has entered a square with an object on it: picks it up, or springs it.
void step_on_object(position at, pickup mode);

} // namespace zovar
