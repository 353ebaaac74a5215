/*
 * Adjusts the character's timed effects through their turn counters, and drains abilities that
 * nothing sustains.
 */
#include "magic/conditions.h"

#include "base/counter.h"
#include "base/random.h"
#include "character/abilities.h"
#include "terminal/messages.h"

#include <algorithm>

namespace zovar {

bool prolong(std::int16_t& counter, int turns)
{
    // Must be read before the turns are added.
    const bool starts = counter == 0;
    add_capped(counter, turns);
    return starts;
}

bool cut_short(std::int16_t& counter)
{
    // A counter of 1 already ends next turn, so there is nothing to shorten.
    if (counter <= 1)
        return false;
    counter = 1;
    return true;
}

bool slow_poison()
{
    std::int16_t& turns = player.status.poison_turns;
    if (turns <= 0)
        return false;
    // 7 turns become 3, and 1 stays 1.
    turns = static_cast<std::int16_t>(std::max(turns / 2, 1));
    show_message("The effect of the poison has been reduced.");
    return true;
}

bool ward_against_evil()
{
    // At level 10, 31 to 55 turns.
    return prolong(player.status.prot_evil_turns, rand_1_to(25) + 3 * player.misc.level);
}

void sap_ability(ability which, const sapping& messages)
{
    if (is_sustained(which))
        return show_message(messages.if_sustained);
    drain_stat(which);
    show_message(messages.if_drained);
}

} // namespace zovar
