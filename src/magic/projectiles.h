#pragma once

#include "zovar/element.h"
#include "zovar/position.h"

#include <string_view>

namespace zovar {

/// Flies from the player and strikes the first creature in its way.
void launch_bolt(element_type element, direction way, int damage, std::string_view name);

/// Flies from the player and bursts on the first creature or obstacle.
void launch_ball(element_type element, direction way, int damage, std::string_view name);

/// Bursts on a square and hurts whoever is caught in it, the player above all.
void creature_breath(element_type element, position centre, int damage, std::string_view cause, int breather);

} // namespace zovar
