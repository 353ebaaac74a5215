#pragma once

#include "zovar/object.h"
#include "zovar/position.h"

#include <cstdint>

namespace zovar {

enum class object_size : std::uint8_t { any, small };

/// A random kind for a depth.
object_id object_kind_for_level(int level, object_size size);

/// Puts a random object of this depth, with its magic, on a square.
void new_depth_object(position at, object_size size = object_size::any);

/// Puts gold or gems of this depth on a square.
void new_gold(position at);

/// Now and then something turns up on a square that has just been cleared of rubble.
void sift_cleared_rubble(position at);

/// Puts so many objects or heaps of gold on free squares near a place.
void scatter_objects(position centre, int count);

} // namespace zovar
