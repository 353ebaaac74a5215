/*
 * Replaces the chosen direction by a random one for a confused player; the choice then has no
 * influence at all.
 */
#include "commands/aiming.h"

#include "base/random.h"
#include "terminal/messages.h"
#include "zovar/player.h"

namespace zovar {

direction unless_confused(direction chosen)
{
    if (!is_confused())
        return chosen;
    show_message("You are confused.");
    return random_compass_direction();
}

} // namespace zovar
