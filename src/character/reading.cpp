/*
 * Decides whether the character can read, testing blindness, then light, then confusion, and shows
 * only the first reason that applies.
 */
#include "character/reading.h"

#include "terminal/messages.h"
#include "view/sight.h"
#include "zovar/player.h"

namespace zovar {

bool can_read(const reading_excuses& excuses)
{
    if (is_blind())
        show_message(excuses.blind);
    else if (!player_stands_in_light())
        show_message("You have no light to read by.");
    else if (is_confused())
        show_message(excuses.confused);
    else
        return true;
    return false;
}

} // namespace zovar
