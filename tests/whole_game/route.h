#pragma once

#include "zovar/level.h"

#include <functional>
#include <optional>
#include <vector>

namespace zovar {

/// The steps from the player to the nearest square that is wanted, the last step first. The way may lead
/// through doors and rubble, and is found by looking at the whole level, seen or not.
std::vector<position> route_to(const std::function<bool(position)>& wanted);

/// The direction from the player to a neighbouring square.
std::optional<direction> way_to(position next);

} // namespace zovar
