#pragma once

#include "magic/bewitching.h"
#include "terminal/prompts.h"
#include "zovar/position.h"

namespace zovar {

/// Asks for a direction and works an effect in it, unless the player backs out.
template <typename Effect>
void aim(Effect effect)
{
    if (const std::optional<direction> way = ask_direction())
        effect(*way);
}

// Magic aimed at the first creature in a direction. Each says whether the player can tell that it worked.

bool change_speed_along(direction way, pace change);
bool confuse_along(direction way);
bool sleep_along(direction way);
bool heal_along(direction way);
bool drain_life_along(direction way);
bool clone_along(direction way);

/// Passes over those that resist, and takes the first that does not.
bool polymorph_along(direction way);
/// Takes every creature on the line.
bool teleport_other_along(direction way);

} // namespace zovar
