#pragma once

#include "zovar/object.h"

#include <cstdint>

namespace zovar {

/// What a point of bonus adds to the value of arms, armour and jewellery.
inline constexpr int GOLD_PER_BONUS = 100;

/// An object's value in gold, as far as the player knows it.
std::int32_t object_worth(const object_rec& item);

} // namespace zovar
