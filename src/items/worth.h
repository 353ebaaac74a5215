#pragma once

#include "zovar/object.h"

#include <cstdint>

namespace zovar {

/// An object's value in gold, as far as the player knows it.
std::int32_t object_worth(const object_rec& item);

} // namespace zovar
